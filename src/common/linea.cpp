/*
 * Turns the bytes of a file into lines: it splits them on CR LF, LF or a lone CR and converts them
 * from Windows-1252 to UTF-8. LectorLineas keeps the lines and a position. LeerLinea takes the
 * next line and types it, through ValorLeido, as a number when LeerNumero reads it and as text
 * otherwise. CitaLinea cuts any text that a message quotes.
 */
#include "common/linea.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/numero.h"

#include <algorithm>

namespace trazel {

double Valor::Numero() const
{
    if (auto p = std::get_if<double>(&v_)) return *p;
    // The quoted text is cut by CitaLinea, so a damaged line of megabytes does not swell the
    // message.
    throw Error(Clave("Se esperaba un número y se leyó \"%1\""), {CitaLinea(std::get<std::string>(v_))});
}

std::string Valor::Texto() const
{
    if (auto p = std::get_if<double>(&v_)) return TextoNumero(*p);
    return std::get<std::string>(v_);
}

std::string CitaLinea(std::string_view linea)
{
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        // A byte that continues a UTF-8 sequence starts no character.
        if ((static_cast<unsigned char>(linea[i]) & 0xC0) == 0x80) continue;
        // Once 80 characters are counted and another one starts, the quote is cut before it. A
        // line of exactly 80 characters comes back whole, with no "...".
        if (caracteres == kMaximoCita) return std::string(linea.substr(0, i)) + "...";
        ++caracteres;
    }
    return std::string(linea);
}

std::vector<std::string> CitasLineas(std::vector<std::string> datos)
{
    for (std::string& d : datos) d = CitaLinea(d);
    return datos;
}

std::vector<std::string> PartirLineas(const std::string& texto, size_t hasta)
{
    std::vector<std::string> lineas;
    // Counted first, the lines go into their final place at once: a file of
    // millions of empty lines would otherwise be moved again at every growth.
    size_t finales = 0;
    // A CR followed by LF is counted once, at the LF. Counting stops once `hasta` line ends are
    // seen.
    for (size_t i = 0; i < texto.size() && finales < hasta; ++i)
        if (texto[i] == '\n' || (texto[i] == '\r' && (i + 1 == texto.size() || texto[i + 1] != '\n'))) ++finales;
    // The extra one is for a last line with no line end. It is kept within `hasta`.
    lineas.reserve(std::min(hasta, finales + 1));
    std::string actual;
    // Set while characters have come since the last line end. Because of it, "a\n" gives one line,
    // while "a\n\nb" gives "a", "" and "b".
    bool pendiente = false;
    for (size_t i = 0; i < texto.size() && lineas.size() < hasta; ++i) {
        char c = texto[i];
        if (c == '\r' || c == '\n') {
            lineas.push_back(std::move(actual));
            // After a move the string's contents are unspecified, so the line being built is
            // emptied explicitly.
            actual.clear();
            pendiente = false;
            // Skips the LF of a CR LF pair so the pair ends one line only.
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            actual.push_back(c);
            pendiente = true;
        }
    }
    if (pendiente && lineas.size() < hasta) lineas.push_back(std::move(actual));
    return lineas;
}

LectorLineas::LectorLineas(const std::filesystem::path& ruta)
    : lineas_(PartirLineas(Cp1252AUtf8(LeerBytes(ruta)))), nombre_(ruta.string())
{
}

LectorLineas LectorLineas::Primeras(const std::filesystem::path& ruta, size_t cuantas)
{
    // Windows-1252 keeps every line end as it is, so the lines split before
    // the conversion are the same; only the lines wanted are converted.
    LectorLineas l;
    // Only the `cuantas` lines kept are converted, so a long file costs one split of its bytes and
    // no full conversion.
    for (const std::string& linea : PartirLineas(LeerBytes(ruta), cuantas)) l.lineas_.push_back(Cp1252AUtf8(linea));
    l.nombre_ = ruta.string();
    return l;
}

LectorLineas LectorLineas::DesdeTexto(const std::string& utf8, std::string nombre)
{
    LectorLineas l;
    // The text is already UTF-8 and is split without conversion.
    l.lineas_ = PartirLineas(utf8);
    l.nombre_ = std::move(nombre);
    return l;
}

std::string LectorLineas::SiguienteTexto()
{
    if (Fin()) throw ErrorArchivo(nombre_, Clave("Se leyó más allá del final del archivo"));
    // Each call moves the position on by one line. Fin() turns true after the last line.
    return lineas_[pos_++];
}

Valor ValorLeido(std::string linea)
{
    // "  .5 " becomes the number 0.5; "12 kW" stays a text.
    if (auto n = LeerNumero(linea)) return Valor(*n);
    return Valor(std::move(linea));
}

void EscribirComoLeido(EscritorLineas& e, const Valor& v)
{
    // A number is written through the writer's number form, and a text is written as it stands.
    if (v.EsNumero()) e.Numero(v.Numero());
    else e.Texto(v.Texto());
}

void LeerLinea(LectorLineas& archivo, Valor& valor) { valor = ValorLeido(archivo.SiguienteTexto()); }

Valor LeerLinea(LectorLineas& archivo)
{
    Valor v;
    LeerLinea(archivo, v);
    return v;
}

} // namespace trazel
