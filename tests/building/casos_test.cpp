// The building's reference cases (tests/cases/building, run with every other
// kind by tests/tools/trazel_case_test.cpp): what holds for all of them, and
// trazel-case run as a program on a building.

#include "building/caso_edificio.h"
#include "common/cp1252.h"
#include "support/casos.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;

const char* const kArchivos[] = {"resuelto.tm$", "cab_tierra.tm$",  "resp_edi.tm$",   "cab_tierraT.tm$",
                                 "cab_tierraE.tm$", "xxtmp.tm$", "alim_pisos.txt", "alim_torres.txt"};

fs::path CarpetaCasos() { return prueba::CarpetaCasos("building"); }
std::vector<fs::path> Casos() { return prueba::Casos("building"); }
using prueba::SinFinDeLinea;

TEST(CasosEdificio, ElArchivoDeResultadosTieneCuarentaLineas)
{
    prueba::CarpetaTemporal dir;
    for (const fs::path& caso : Casos()) {
        if (fs::exists(caso / "warning.txt")) continue;
        const auto lineas = PartirLineas(Cp1252AUtf8(Bytes(caso / "resp_edi.tm$")));
        EXPECT_EQ(lineas.size(), 40u) << caso;
    }
}

#if defined(TRAZEL_CASE_EXE) && !defined(_WIN32)
TEST(TrazelCaseEdificio, EscribeLosOchoArchivosOElAvisoEnLaSalidaDeErrores)
{
    prueba::CarpetaTemporal dir;
    const fs::path bien = CarpetaCasos() / "torre-4x4-120-208";
    const fs::path salida = dir.Ruta() / "salida";
    EXPECT_EQ(prueba::EjecutarTrazelCase({(bien / "design.tz1").string(), salida.string(), "--lang", "1"}), 0);
    for (const char* nombre : kArchivos) EXPECT_EQ(Bytes(salida / nombre), Bytes(bien / nombre)) << nombre;

    const fs::path aviso = CarpetaCasos() / "perdida-cero";
    const fs::path otra = dir.Ruta() / "aviso";
    std::string err;
    EXPECT_EQ(prueba::EjecutarTrazelCase({(aviso / "design.tz1").string(), otra.string()}, &err), 2);
    EXPECT_EQ(SinFinDeLinea(err), SinFinDeLinea(Bytes(aviso / "warning.txt")));
    EXPECT_FALSE(fs::exists(otra));
}

// A folder where a table should be is a table the program cannot read: the
// run is refused as the program refuses it, never calculated with the
// built-in table in its place.
TEST(TrazelCaseEdificio, UnaCarpetaEnLugarDeUnaTablaSeRechaza)
{
    const struct {
        fs::path diseno;
        const char* carpeta;  // the name as a copy from Windows may spell it
        const char* aviso;
    } casos[] = {
        {prueba::CarpetaCasos("dwelling") / "horno-240v-no-metalica", "tipo_bk.bak",
         "No se puede leer la tabla: \\sistema\\tipo_bk.bak"},
        {CarpetaCasos() / "torre-4x4-120-208", "RESIST.BAK", "No se puede leer la tabla: \\sistema\\resist.bak"},
        {CarpetaCasos() / "torre-4x4-120-208", "paneles.bak", "No se puede leer la tabla: \\sistema\\paneles.bak"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.carpeta);
        prueba::CarpetaTemporal dir;
        fs::create_directories(dir.Ruta() / "sistema" / c.carpeta);
        const fs::path salida = dir.Ruta() / "salida";
        std::string err;
        EXPECT_EQ(prueba::EjecutarTrazelCase({(c.diseno / "design.tz1").string(), salida.string(), "--sistema",
                                              (dir.Ruta() / "sistema").string()},
                                             &err),
                  2);
        EXPECT_EQ(SinFinDeLinea(err), c.aviso);
        EXPECT_FALSE(fs::exists(salida));
    }
}
#endif

} // namespace
} // namespace trazel
