#include "support/casos.h"

#include "support/core_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace trazel::prueba {

namespace fs = std::filesystem;

namespace {
// The error code ends the loop at the first failure, so a missing folder gives an empty list.
// Sorting fixes the order, which directory iteration leaves unspecified.
std::vector<fs::path> Subcarpetas(const fs::path& carpeta)
{
    std::vector<fs::path> r;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->is_directory()) r.push_back(it->path());
    std::sort(r.begin(), r.end());
    return r;
}
} // namespace

fs::path CarpetaCasos(const std::string& tipo) { return fs::path(TRAZEL_TEST_DATA) / "cases" / tipo; }

std::vector<fs::path> Casos(const std::string& tipo) { return Subcarpetas(CarpetaCasos(tipo)); }

std::vector<fs::path> TodosLosCasos()
{
    std::vector<fs::path> todos;
    for (const auto& tipo : Subcarpetas(fs::path(TRAZEL_TEST_DATA) / "cases"))
        for (auto& caso : Subcarpetas(tipo)) todos.push_back(std::move(caso));
    return todos;
}

OpcionesCaso OpcionesDe(const fs::path& caso, const fs::path& salida)
{
    OpcionesCaso o;
    o.Diseno = caso / "design.tz1";
    o.Salida = salida;
    if (fs::is_directory(caso / "sistema")) o.Sistema = caso / "sistema";
    // Line ends are stripped first, so "2\r\n" also selects English; any other content keeps the
    // default language.
    if (fs::exists(caso / "lang.txt") && SinFinDeLinea(Bytes(caso / "lang.txt")) == "2") o.Lengua = Idioma::Ingles;
    return o;
}

std::vector<std::string> ArchivosEsperados(const fs::path& caso)
{
    // These are inputs or notes, not outputs; the sistema folder drops out anyway, since only
    // regular files count.
    static const std::set<std::string> kNoSalida = {"design.tz1", "lang.txt", "warning.txt", "README.md"};
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(caso))
        if (e.is_regular_file() && !kNoSalida.count(e.path().filename().string()))
            r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

std::string SinFinDeLinea(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

std::string MensajeComoEnCaso(std::string mensaje, const fs::path& caso)
{
    const std::string carpeta = (caso / "sistema").string() + static_cast<char>(fs::path::preferred_separator);
    const std::string enCaso = "\\sistema\\";
    // The search resumes after the inserted "\sistema\", so replaced text is never rescanned;
    // every occurrence of the case's own sistema path is replaced.
    for (auto i = mensaje.find(carpeta); i != std::string::npos; i = mensaje.find(carpeta, i + enCaso.size()))
        mensaje.replace(i, carpeta.size(), enCaso);
    return mensaje;
}

#if defined(TRAZEL_CASE_EXE) && !defined(_WIN32)
int EjecutarTrazelCase(const std::vector<std::string>& argumentos, std::string* errores)
{
    CarpetaTemporal dir;
    const fs::path salidaErrores = dir.Ruta() / "errores.txt";
    // Each argument is wrapped in single quotes for the shell, and standard error is redirected to
    // a file in the temporary folder.
    std::string linea = "'" TRAZEL_CASE_EXE "'";
    for (const auto& a : argumentos) linea += " '" + a + "'";
    linea += " 2>'" + salidaErrores.string() + "'";
    const int estado = std::system(linea.c_str());
    if (errores) *errores = fs::exists(salidaErrores) ? Bytes(salidaErrores) : std::string();
    // The exit code when the program ended normally; -1 when it did not, for example when a signal
    // stopped it.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}
#endif

} // namespace trazel::prueba
