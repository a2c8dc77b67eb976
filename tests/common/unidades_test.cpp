#include "common/unidades.h"

#include <gtest/gtest.h>

namespace trazel {
namespace {

TEST(Unidades, PiesYMetrosPorDefinicion)
{
    EXPECT_DOUBLE_EQ(PiesAMetros(1), 0.3048);
    EXPECT_DOUBLE_EQ(MetrosAPies(3.048), 10);
    EXPECT_DOUBLE_EQ(Pies2AM2(1000), 92.90304);
    EXPECT_DOUBLE_EQ(M2APies2(92.90304), 1000);
}

TEST(Unidades, CalibresAwgYKcmil)
{
    // NEC Chapter 9, Table 8: areas in circular mils of the bare conductor.
    struct Caso {
        double calibre;
        double kcmil;
    };
    for (const Caso& c : {Caso{12, 6.53}, Caso{1, 83.69}, Caso{0, 105.6}, Caso{-3, 211.6}}) {
        SCOPED_TRACE(c.calibre);
        EXPECT_NEAR(AreaKcmil(c.calibre), c.kcmil, c.kcmil * 0.01);
    }
    // A size in kcmil is its own area, and its diameter that of a solid conductor of it.
    EXPECT_DOUBLE_EQ(AreaKcmil(250), 250);
    EXPECT_NEAR(DiametroDesnudo(250), 0.5, 1e-12);
}

} // namespace
} // namespace trazel
