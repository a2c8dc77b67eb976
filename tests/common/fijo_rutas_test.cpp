/*
 * Tests Fijo and the program-folder helpers. Fijo keeps four decimals, rounds a half to the even
 * neighbour and throws Error on overflow. RutaReal turns backslash names that start at the root
 * into paths under a given folder. CarpetaProgramaAceptable rejects the root, an empty path, a
 * relative path and the temp folder itself.
 */
#include "common/error.h"
#include "common/fijo.h"
#include "common/rutas.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

TEST(Fijo, ConvierteConCuatroDecimalesYLaMitadAlPar)
{
    EXPECT_EQ(Fijo::DesdeDouble(0.7).Crudo(), 7000);
    EXPECT_EQ(Fijo::DesdeDouble(1.25).Crudo(), 12500);
    EXPECT_EQ(Fijo::DesdeDouble(0.00005).Crudo(), 0);
    // 0.00015 is 1.5 raw units and rounds to the even 2, while 0.00005 is 0.5 and rounds to the
    // even 0; the sign does not change this.
    EXPECT_EQ(Fijo::DesdeDouble(0.00015).Crudo(), 2);
    EXPECT_EQ(Fijo::DesdeDouble(-0.00015).Crudo(), -2);
    EXPECT_EQ(Fijo::DesdeTexto(" 150 ")->Crudo(), 1500000);
    EXPECT_FALSE(Fijo::DesdeTexto("abc"));
    EXPECT_DOUBLE_EQ(Fijo::DesdeDouble(0.7).Double(), 0.7);
}

TEST(Fijo, DesbordarEsUnError)
{
    EXPECT_THROW(Fijo::DesdeDouble(1e16), Error);
    auto grande = Fijo::DesdeCrudo(INT64_MAX);
    // One raw unit past INT64_MAX must throw Error rather than wrap to a negative value.
    EXPECT_THROW(grande + Fijo::DesdeCrudo(1), Error);
}

TEST(RutaReal, LlevaLosNombresRelativosALaCarpetaDelPrograma)
{
    // The leading backslash stands for the program folder "/p", and each later backslash becomes a
    // path separator.
    EXPECT_EQ(RutaReal("/p", "\\tmp\\resuelto.tm$"), std::filesystem::path("/p/tmp/resuelto.tm$"));
    EXPECT_EQ(RutaReal("/p", "\\sistema"), std::filesystem::path("/p/sistema"));
    EXPECT_EQ(RutaReal("/p", "\\~trazel¹.fx§"), std::filesystem::path("/p/~trazel¹.fx§"));
}

TEST(CarpetaProgramaAceptable, RechazaRaizTempYRelativa)
{
    EXPECT_FALSE(CarpetaProgramaAceptable("/"));
    EXPECT_FALSE(CarpetaProgramaAceptable(""));
    EXPECT_FALSE(CarpetaProgramaAceptable("relative/dir"));
    EXPECT_FALSE(CarpetaProgramaAceptable(std::filesystem::temp_directory_path()));
    EXPECT_TRUE(CarpetaProgramaAceptable(std::filesystem::temp_directory_path() / "trazel-x"));
}

} // namespace
} // namespace trazel
