/*
 * Tests CalcularRegion, which builds a window's shape from its outer size, its client size and its
 * controls. It returns the frame bands and the rectangles of the kept controls, the latter moved
 * into outer-window coordinates. A window whose outer and client sizes match has no frame bands,
 * and the first argument set to true gives no region at all.
 */
#include "platform/region.h"

#include <gtest/gtest.h>

namespace trazel::plataforma {
namespace {

TEST(CalcularRegion, MarcoMasControlesDirectos)
{
    // Outer 208 x 230, client 200 x 200: borders of 4, title bar of 26.
    std::vector<ControlEnVentana> controles = {
        {"Picture1", {10, 10, 100, 50}, true},
        {"Label1", {10, 70, 80, 20}, true},
        {"Timer1", {0, 0, 32, 32}, true},
        {"MMControl1", {40, 40, 32, 32}, true},
        {"IvFileDictionary1", {0, 0, 10, 10}, true},
        {"IvTranslator1", {0, 0, 10, 10}, true},
        {"dentro", {15, 15, 5, 5}, false},
    };
    // Borders are (208-200)/2 = 4 and the title bar is 230-200-4 = 26, so Picture1 at (10,10)
    // lands at (14,36). Only Picture1 and Label1 survive: the four named controls are dropped
    // although flagged true, and "dentro" is dropped by its false flag.
    auto r = CalcularRegion(false, 208, 230, 200, 200, controles);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->controles, (std::vector<Rectangulo>{{14, 36, 100, 50}, {14, 96, 80, 20}}));
    // Title band, bottom band, left and right borders.
    EXPECT_EQ(r->marco, (std::vector<Rectangulo>{{0, 0, 208, 26}, {0, 226, 208, 4}, {0, 26, 4, 200}, {204, 26, 4, 200}}));
}

TEST(CalcularRegion, SinMarcoYMinimizada)
{
    std::vector<ControlEnVentana> controles = {{"Label1", {5, 6, 7, 8}, true}};
    auto r = CalcularRegion(false, 100, 50, 100, 50, controles);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->marco.empty());
    EXPECT_EQ(r->controles, (std::vector<Rectangulo>{{5, 6, 7, 8}}));
    // Same sizes with the first argument true: no region is returned.
    EXPECT_FALSE(CalcularRegion(true, 100, 50, 100, 50, controles));
}

} // namespace
} // namespace trazel::plataforma
