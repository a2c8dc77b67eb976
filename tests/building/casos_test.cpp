// Reference cases of the building calculation: one folder per case under
// tests/cases/building, each with design.tz1, an optional sistema/ folder, an
// optional lang.txt ("1" or "2"), and either the eight expected files of
// `trazel-case` or warning.txt with the expected warning. A README in each
// folder names where its figures come from.

#include "building/caso_edificio.h"
#include "common/cp1252.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;

const char* const kArchivos[] = {"resuelto.tm$", "cab_tierra.tm$",  "resp_edi.tm$",   "cab_tierraT.tm$",
                                 "cab_tierraE.tm$", "xxtmp.tm$", "alim_pisos.txt", "alim_torres.txt"};

fs::path CarpetaCasos() { return fs::path(TRAZEL_TEST_DATA) / "cases" / "building"; }

std::vector<fs::path> Casos()
{
    std::vector<fs::path> casos;
    std::error_code ec;
    for (fs::directory_iterator it(CarpetaCasos(), ec), fin; !ec && it != fin; it.increment(ec))
        if (it->is_directory()) casos.push_back(it->path());
    std::sort(casos.begin(), casos.end());
    return casos;
}

std::string SinFinDeLinea(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Where two files differ, line by line, line ends made visible.
std::string Diferencia(const std::string& esperado, const std::string& obtenido)
{
    auto partir = [](const std::string& bytes) {
        std::vector<std::string> lineas;
        std::string actual;
        for (char c : Cp1252AUtf8(bytes)) {
            if (c == '\n') {
                lineas.push_back(actual + "\\n");
                actual.clear();
            } else if (c == '\r') {
                actual += "\\r";
            } else {
                actual.push_back(c);
            }
        }
        if (!actual.empty()) lineas.push_back(actual + " (no line end)");
        return lineas;
    };
    auto a = partir(esperado), b = partir(obtenido);
    std::ostringstream s;
    s << "expected " << a.size() << " lines, got " << b.size() << "\n";
    int mostradas = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) && mostradas < 20; ++i) {
        std::string x = i < a.size() ? a[i] : "(none)";
        std::string y = i < b.size() ? b[i] : "(none)";
        if (x == y) continue;
        s << "  line " << i + 1 << ": expected [" << x << "] got [" << y << "]\n";
        ++mostradas;
    }
    return s.str();
}

OpcionesCaso OpcionesDe(const fs::path& caso, const fs::path& salida)
{
    OpcionesCaso o;
    o.Diseno = caso / "design.tz1";
    o.Salida = salida;
    if (fs::is_directory(caso / "sistema")) o.Sistema = caso / "sistema";
    if (fs::exists(caso / "lang.txt") && SinFinDeLinea(Bytes(caso / "lang.txt")) == "2") o.Lengua = Idioma::Ingles;
    return o;
}

class CasoEdificio : public ::testing::TestWithParam<fs::path> {};

// The same path as trazel-case: the design file, its kind, the calculation
// and the files.
TEST_P(CasoEdificio, GivesTheExpectedFiles)
{
    const fs::path caso = GetParam();
    prueba::CarpetaTemporal dir;
    const fs::path salida = dir.Ruta() / "salida";
    auto r = EjecutarCasoDiseno(OpcionesDe(caso, salida));

    if (fs::exists(caso / "warning.txt")) {
        EXPECT_EQ(r.Codigo, kCasoAviso);
        EXPECT_EQ(r.Mensaje, SinFinDeLinea(Bytes(caso / "warning.txt")));
        EXPECT_FALSE(fs::exists(salida)) << "a refused calculation writes nothing";
        return;
    }
    ASSERT_EQ(r.Codigo, kCasoBien) << r.Mensaje;
    for (const char* nombre : kArchivos) {
        ASSERT_TRUE(fs::exists(caso / nombre)) << "a case needs warning.txt or every expected file: " << caso / nombre;
        const std::string esperado = Bytes(caso / nombre);
        const std::string obtenido = Bytes(salida / nombre);
        EXPECT_TRUE(esperado == obtenido) << nombre << " differs from " << (caso / nombre) << "\n"
                                          << Diferencia(esperado, obtenido);
    }
}

std::string NombreCaso(const ::testing::TestParamInfo<fs::path>& info)
{
    std::string n = info.param.filename().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoEdificio, ::testing::ValuesIn(Casos()), NombreCaso);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CasoEdificio);

TEST(CasosEdificio, FolderHoldsTheReferenceCases) { EXPECT_FALSE(Casos().empty()) << CarpetaCasos(); }

TEST(CasosEdificio, ResultsFileHasFortyLines)
{
    prueba::CarpetaTemporal dir;
    for (const fs::path& caso : Casos()) {
        if (fs::exists(caso / "warning.txt")) continue;
        const auto lineas = PartirLineas(Cp1252AUtf8(Bytes(caso / "resp_edi.tm$")));
        EXPECT_EQ(lineas.size(), 40u) << caso;
    }
}

#if defined(TRAZEL_CASE_EXE) && !defined(_WIN32)
std::string Ejecutar(const std::vector<std::string>& argumentos, const fs::path& errores, int& codigo)
{
    std::string linea = "'" TRAZEL_CASE_EXE "'";
    for (const auto& a : argumentos) linea += " '" + a + "'";
    linea += " 2>'" + errores.string() + "'";
    int estado = std::system(linea.c_str());
    codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return fs::exists(errores) ? Bytes(errores) : std::string();
}

TEST(TrazelCaseEdificio, WritesTheEightFilesOrTheWarningOnStandardError)
{
    prueba::CarpetaTemporal dir;
    int codigo = -1;
    const fs::path bien = CarpetaCasos() / "torre-4x4-120-208";
    const fs::path salida = dir.Ruta() / "salida";
    Ejecutar({(bien / "design.tz1").string(), salida.string(), "--lang", "1"}, dir.Ruta() / "e1", codigo);
    EXPECT_EQ(codigo, 0);
    for (const char* nombre : kArchivos) EXPECT_EQ(Bytes(salida / nombre), Bytes(bien / nombre)) << nombre;

    const fs::path aviso = CarpetaCasos() / "perdida-cero";
    const fs::path otra = dir.Ruta() / "aviso";
    const std::string err = Ejecutar({(aviso / "design.tz1").string(), otra.string()}, dir.Ruta() / "e2", codigo);
    EXPECT_EQ(codigo, 2);
    EXPECT_EQ(SinFinDeLinea(err), SinFinDeLinea(Bytes(aviso / "warning.txt")));
    EXPECT_FALSE(fs::exists(otra));
}
#endif

} // namespace
} // namespace trazel
