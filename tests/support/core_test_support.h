#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace trazel::prueba {

// A fresh folder under the build's temporary area, removed when the test ends.
class CarpetaTemporal {
public:
    CarpetaTemporal();
    ~CarpetaTemporal();
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

// What a test's program folder holds besides its "tmp" and "sistema", as
// flags to combine.
enum ContenidoPrograma : unsigned {
    kCarpetas = 0,
    // Every table with its built-in contents, as start-up writes the missing ones.
    kTablas = 1u << 0,
    // The NEC 1996 preset, as every start writes it.
    kPresetNec96 = 1u << 1,
};

// Makes `programa` a program folder as start-up leaves one: "tmp" and
// "sistema", what `contenido` adds, and the files `aTmp` copied into "tmp"
// under their own names (results a window shows).
void PrepararCarpetaPrograma(const std::filesystem::path& programa, unsigned contenido = kCarpetas,
                             const std::vector<std::filesystem::path>& aTmp = {});

// A program folder of the test's own, removed when the test ends.
class CarpetaPrograma : public CarpetaTemporal {
public:
    explicit CarpetaPrograma(unsigned contenido = kCarpetas, const std::vector<std::filesystem::path>& aTmp = {})
    {
        PrepararCarpetaPrograma(Ruta(), contenido, aTmp);
    }
    // A file of the folder by its relative name ("\tmp\...").
    std::filesystem::path R(const char* relativo) const;
};

std::string Bytes(const std::filesystem::path& ruta);
// The lines of a golden text file, split at LF only: a CR stays on its line.
std::vector<std::string> LineasArchivo(const std::filesystem::path& ruta);
void PonerBytes(const std::filesystem::path& ruta, const std::string& bytes);

// Lines joined with CR LF after each, the way every file of the program ends them.
std::string ConCrLf(std::initializer_list<std::string> lineas);

// Where two texts part, line by line, with tabs and line ends made visible: a
// missing CR, a tab for blanks or a blank after a number is as wrong as a
// digit. The first lines that differ are shown.
std::string Diferencia(const std::vector<std::string>& esperadas, const std::vector<std::string>& obtenidas);
// The same for two files' bytes (Windows-1252), each line with its line end.
std::string Diferencia(const std::string& esperado, const std::string& obtenido);

// The conduit texts the program writes, in either language, and whether each
// is non-metallic (a copper grounding conductor goes with it).
struct TuberiaAceptada {
    const char* tuberia;
    bool conTierra;
};
inline constexpr TuberiaAceptada kTuberiasAceptadas[] = {
    {"Metálica", false}, {"Metallic", false}, {"No Metálica", true}, {"NonMetallic", true}};

} // namespace trazel::prueba
