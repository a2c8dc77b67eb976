#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trazel {

class EscritorLineas;

// What one line of a text file holds once read: a number when the line reads
// as one, the text otherwise.
class Valor {
public:
    Valor() = default;
    Valor(double n) : v_(n) {}
    Valor(std::string t) : v_(std::move(t)) {}
    Valor(const char* t) : v_(std::string(t)) {}

    bool EsNumero() const { return std::holds_alternative<double>(v_); }
    // Throws Error naming the line when the value is a text.
    double Numero() const;
    // A number comes back in its shortest text ("0.5", "250").
    std::string Texto() const;

    bool operator==(const Valor&) const = default;

private:
    std::variant<std::string, double> v_;
};

// Reads the lines of one text file (Windows-1252, CR LF, LF or lone CR) and
// hands them out one at a time, as the program's readers expect.
class LectorLineas {
public:
    // Throws ErrorArchivo when the file cannot be opened.
    explicit LectorLineas(const std::filesystem::path& ruta);
    // The first `cuantas` lines of a file only (a header read before the
    // whole file is).
    static LectorLineas Primeras(const std::filesystem::path& ruta, size_t cuantas);
    // For text already in memory (UTF-8).
    static LectorLineas DesdeTexto(const std::string& utf8, std::string nombre = "");

    bool Fin() const { return pos_ >= lineas_.size(); }
    size_t Posicion() const { return pos_; }
    size_t Total() const { return lineas_.size(); }
    const std::string& Nombre() const { return nombre_; }
    const std::vector<std::string>& Lineas() const { return lineas_; }

    // The next line as a raw text; throws ErrorArchivo past the last line.
    std::string SiguienteTexto();

private:
    LectorLineas() = default;
    std::vector<std::string> lineas_;
    size_t pos_ = 0;
    std::string nombre_;
};

// One line's text as the line reader takes it: a number when it reads as one,
// the text otherwise.
Valor ValorLeido(std::string linea);
// Writes a value back as one line that the line reader reads as the same
// value: a number in the program's own writing, a text as it stands (a text
// that happens to read as a number stays as typed, unlike NumeroOTexto).
void EscribirComoLeido(EscritorLineas& e, const Valor& v);

// The line reader: the next line into valor, as a number when it reads as one.
// Reading past the last line throws ErrorArchivo.
void LeerLinea(LectorLineas& archivo, Valor& valor);
Valor LeerLinea(LectorLineas& archivo);

// Splits text on CR LF, LF or a lone CR; a final line end adds no empty line.
// Only the first `hasta` lines when a file's opening is all that is wanted.
std::vector<std::string> PartirLineas(const std::string& texto,
                                      std::size_t hasta = std::numeric_limits<std::size_t>::max());

// A line of a file as a message quotes it: a damaged file's line can be
// megabytes long, so at most the first 80 characters (UTF-8 is cut between
// characters, never inside one), then "..." when there was more.
inline constexpr std::size_t kMaximoCita = 80;
std::string CitaLinea(std::string_view linea);
// The data of a message, each cut as CitaLinea cuts a line: for the checks
// whose data mix values read from a file or a box with numbers of their own.
std::vector<std::string> CitasLineas(std::vector<std::string> datos);

} // namespace trazel
