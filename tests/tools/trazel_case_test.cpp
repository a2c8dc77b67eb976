// The one runner of the reference cases of every kind of design: each folder
// of tests/cases/<kind>/ goes through the path trazel-case takes (the design
// file, its kind, the input captured as the design window captures it, the
// calculation and the files).

#include "building/caso_edificio.h"
#include "support/casos.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cctype>

namespace trazel {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;

class CasoDeReferencia : public ::testing::TestWithParam<fs::path> {};

TEST_P(CasoDeReferencia, DaLosArchivosEsperados)
{
    const fs::path caso = GetParam();
    prueba::CarpetaTemporal dir;
    const fs::path salida = dir.Ruta() / "salida";
    auto r = EjecutarCasoDiseno(prueba::OpcionesDe(caso, salida));

    if (fs::exists(caso / "warning.txt")) {
        EXPECT_EQ(r.Codigo, kCasoAviso);
        EXPECT_EQ(prueba::MensajeComoEnCaso(r.Mensaje, caso), prueba::SinFinDeLinea(Bytes(caso / "warning.txt")));
        EXPECT_FALSE(fs::exists(salida)) << "a refused calculation writes nothing";
        return;
    }
    ASSERT_EQ(r.Codigo, kCasoBien) << r.Mensaje;
    const auto esperados = prueba::ArchivosEsperados(caso);
    ASSERT_FALSE(esperados.empty()) << "a case needs warning.txt or the expected files: " << caso;
    // Every file written is expected, so a case cannot silently miss one.
    EXPECT_EQ(prueba::ArchivosEsperados(salida), esperados);
    for (const auto& nombre : esperados) {
        const std::string esperado = Bytes(caso / nombre);
        const std::string obtenido = Bytes(salida / nombre);
        EXPECT_TRUE(esperado == obtenido) << nombre << " differs from " << (caso / nombre) << "\n"
                                          << prueba::Diferencia(esperado, obtenido);
    }
}

std::string NombreCaso(const ::testing::TestParamInfo<fs::path>& info)
{
    std::string n = info.param.parent_path().filename().string() + "_" + info.param.filename().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Casos, CasoDeReferencia, ::testing::ValuesIn(prueba::TodosLosCasos()), NombreCaso);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CasoDeReferencia);

TEST(CasosDeReferencia, CadaTipoTieneCasos)
{
    for (const char* tipo : {"dwelling", "building"})
        EXPECT_FALSE(prueba::Casos(tipo).empty()) << prueba::CarpetaCasos(tipo);
}

} // namespace
} // namespace trazel
