/*
 * Tests the engineering tables built into the program. EscribirTablasFaltantes must write the
 * seven tables into "sistema" byte for byte as the fixtures hold them, each ending in CRLF. It
 * must leave any existing table file alone, even an empty or odd one. LineasIntegradas must give
 * each table's lines so that, joined with CRLF and converted from UTF-8 to CP1252, they equal the
 * disk file. It also gives the fifteen lines of the NEC preset and throws Error for an unknown
 * name. TablasIngenieria fixes the order of writing.
 */
#include "config/tablas_integradas.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace trazel {
namespace {

using prueba::Bytes;
using prueba::CarpetaTemporal;
using prueba::PonerBytes;

std::filesystem::path Fixture(const std::string& nombre)
{
    return std::filesystem::path(TRAZEL_TEST_DATA) / "config" / "fixtures" / nombre;
}

// Each line ends in CRLF, so counting '\n' counts the lines.
size_t ContarLineas(const std::string& bytes) { return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')); }

struct CasoTabla {
    const char* relativo;
    const char* fixture;
    size_t lineas;
};

// Each entry gives a table's name in the program, its fixture and its line count. The order is
// also the writing order that OrdenDeEscritura checks.
const CasoTabla kTablas[] = {
    {archivos::kConductores, "Conductor.amp", 244},
    {archivos::kCargaGeneral, "carga_gen.bak", 7},
    {archivos::kBreakers, "tipo_bk.bak", 43},
    {archivos::kPaneles, "paneles.bak", 96},
    {archivos::kTierra, "tierra.bak", 22},
    {archivos::kDemandaSecadoras, "f_dem_1.bak", 34},
    {archivos::kResistencias, "resist.bak", 194},
};

TEST(TablasIntegradas, UnaCarpetaVaciaRecibeLasSieteTablasByteAByte)
{
    CarpetaTemporal dir;
    // The folder starts empty, so the count of entries below measures only what
    // EscribirTablasFaltantes wrote.
    std::filesystem::create_directories(dir.Ruta() / "sistema");
    EscribirTablasFaltantes(dir.Ruta());

    for (const auto& caso : kTablas) {
        SCOPED_TRACE(caso.fixture);
        auto escrito = Bytes(RutaReal(dir.Ruta(), caso.relativo));
        auto esperado = Bytes(Fixture(caso.fixture));
        ASSERT_FALSE(esperado.empty());
        EXPECT_EQ(ContarLineas(escrito), caso.lineas);
        EXPECT_EQ(escrito, esperado);
        // The last line is terminated too, so appending to a table never joins two lines.
        EXPECT_EQ(escrito.substr(escrito.size() - 2), "\r\n");
    }
    // Nothing but the seven tables: the preset is start-up's business.
    size_t n = 0;
    // Exactly seven entries are expected: the NEC preset is left for start-up to write.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Ruta() / "sistema")) ++n;
    EXPECT_EQ(n, 7u);
}

TEST(TablasIntegradas, LasLineasDeCadaTablaCoincidenConSuArchivo)
{
    // The line lists other modules read directly must be exactly the file lines.
    for (const auto& caso : kTablas) {
        SCOPED_TRACE(caso.fixture);
        std::string unido;
        for (const auto& l : LineasIntegradas(caso.relativo)) unido += l + "\r\n";
        // The lines are held as UTF-8, while the files on disk are CP1252, as the accented byte F3
        // in the breaker note shows. Hence the conversion before comparing.
        EXPECT_EQ(Utf8ACp1252(unido), Bytes(Fixture(caso.fixture)));
    }
    std::string preset;
    for (const auto& l : LineasIntegradas(archivos::kPresetNec96)) preset += l + "\r\n";
    EXPECT_EQ(preset, Bytes(Fixture("nec96.set")));
}

TEST(TablasIntegradas, DetallesQueLosLectoresNecesitan)
{
    const auto& tierra = LineasIntegradas(archivos::kTierra);
    EXPECT_EQ(tierra[1], " 99 ");  // written as a number, blanks included
    EXPECT_EQ(tierra.back(), "3/0");
    // The note of the breaker table holds an accented letter: byte F3 on disk.
    EXPECT_NE(Bytes(Fixture("tipo_bk.bak")).find("protecci\xF3n"), std::string::npos);
    const auto& resist = LineasIntegradas(archivos::kResistencias);
    EXPECT_EQ(resist[5 + 14 * 9 + 1], ".041");  // row "300", first reactance
    EXPECT_EQ(LineasIntegradas(archivos::kPresetNec96).size(), 15u);
    // Asking for a table that is not built in throws instead of returning an empty list.
    EXPECT_THROW(LineasIntegradas("\\sistema\\nada.bak"), Error);
}

TEST(TablasIntegradas, UnaTablaExistenteNoSeTocaAunqueEsteVaciaORara)
{
    CarpetaTemporal dir;
    auto breakers = RutaReal(dir.Ruta(), archivos::kBreakers);
    auto tierra = RutaReal(dir.Ruta(), archivos::kTierra);
    PonerBytes(breakers, "");
    PonerBytes(tierra, "cualquier cosa\n");
    // The breaker file is empty and the ground table holds junk. Both count as present and are
    // kept as they are; only the missing tables are written.
    EscribirTablasFaltantes(dir.Ruta());
    EXPECT_EQ(Bytes(breakers), "");
    EXPECT_EQ(Bytes(tierra), "cualquier cosa\n");
    EXPECT_EQ(Bytes(RutaReal(dir.Ruta(), archivos::kConductores)), Bytes(Fixture("Conductor.amp")));
}

TEST(TablasIntegradas, OrdenDeEscritura)
{
    const auto& orden = TablasIngenieria();
    ASSERT_EQ(orden.size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_STREQ(orden[i], kTablas[i].relativo);
}

} // namespace
} // namespace trazel
