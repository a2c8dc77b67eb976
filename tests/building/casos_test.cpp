// The building's reference cases (tests/cases/building, run with every other
// kind by tests/tools/trazel_case_test.cpp): what holds for all of them, and
// trazel-case run as a program on a building.

#include "building/caso_edificio.h"
#include "common/cp1252.h"
#include "support/casos.h"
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

fs::path CarpetaCasos() { return prueba::CarpetaCasos("building"); }
std::vector<fs::path> Casos() { return prueba::Casos("building"); }
using prueba::SinFinDeLinea;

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
