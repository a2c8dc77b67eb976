/*
 * Tests AjustePolinomial, which evaluates at x the polynomial through a table's points. It also
 * tests the parts the fit is built from: SumaPotencias, which sums powers of the values, and
 * ResolverSistema, which runs elimination on an augmented Matriz. Tables that fix no polynomial
 * throw Error, and the table's own points must come back exactly.
 */
#include "common/polinomio.h"

#include "common/error.h"
#include "common/fijo.h"

#include <gtest/gtest.h>

#include <vector>

namespace trazel {
namespace {

// n points fix a polynomial of degree n - 1. Three points of x^2 give 16 at 4, and four points of
// x^3 give 27 at 3, each within 1e-9.
TEST(AjustePolinomial, CasosPequenos)
{
    struct Caso {
        std::vector<double> X, Y;
        double x, esperado;
    } casos[] = {
        {{5}, {7}, 0, 7},                        // one point: a constant
        {{5}, {7}, 123.5, 7},
        {{0, 1}, {0, 2}, 0.5, 1},                // the line y = 2x
        {{1, 2, 3}, {1, 4, 9}, 4, 16},           // y = x^2 reproduced
        {{1, 2, 3}, {1, 4, 9}, 0, 0},
        {{1, 2, 3}, {1, 4, 9}, 2.5, 6.25},
        {{-1, 0, 1, 2}, {-1, 0, 1, 8}, 3, 27},   // y = x^3
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(AjustePolinomial(c.x, c.X, c.Y), c.esperado, 1e-9);
    }
}

TEST(AjustePolinomial, EnUnaAbscisaDeLaTablaDaSuOrdenada)
{
    // The copper-in-PVC resistances of the built-in table against conductor
    // area in kcmil: a score of points, where the normal equations alone
    // miss the table's own rows.
    std::vector<double> X = {4.11, 6.53, 10.38, 16.51, 26.24, 41.74, 52.62, 66.36, 83.69, 105.6,
                             133.1, 167.8, 211.6, 250, 300, 350, 400, 500, 600, 750, 1000};
    std::vector<double> Y = {3.1, 2.0, 1.2, 0.78, 0.49, 0.31, 0.25, 0.19, 0.15, 0.12,
                             0.10, 0.077, 0.062, 0.052, 0.044, 0.038, 0.033, 0.027, 0.023, 0.019, 0.015};
    // Exact equality: at a table abscissa the result must be the stored ordinate itself, not a
    // value close to it.
    for (size_t p = 0; p < X.size(); ++p) EXPECT_EQ(AjustePolinomial(X[p], X, Y), Y[p]);
    // A tolerance of zero makes this an exact check as well.
    EXPECT_NEAR(AjustePolinomial(2, std::vector<double>{1, 2, 3}, std::vector<double>{1, 4, 9}), 4, 0);
}

TEST(AjustePolinomial, ValoresDePuntoFijoDanLoMismoQueEnDoble)
{
    std::vector<double> Xf, Yf;
    // Raw fixed-point values 12500, 25000 and 37500 convert to 1.25, 2.5 and 3.75, the same
    // doubles as Xd, so both fits must agree bit for bit. The points lie on x^2, hence 25 at 5.
    for (int64_t c : {12500, 25000, 37500}) Xf.push_back(Fijo::DesdeCrudo(c).Double());
    for (int64_t c : {15625, 62500, 140625}) Yf.push_back(Fijo::DesdeCrudo(c).Double());
    std::vector<double> Xd = {1.25, 2.5, 3.75}, Yd = {1.5625, 6.25, 14.0625};
    EXPECT_EQ(AjustePolinomial(5, Xf, Yf), AjustePolinomial(5, Xd, Yd));
    EXPECT_NEAR(AjustePolinomial(5, Xd, Yd), 25, 1e-9);
}

TEST(AjustePolinomial, TablasQueNoFijanUnPolinomioDanError)
{
    // Refused: an empty table, a repeated abscissa (with two or three points), and X and Y of
    // different lengths.
    std::vector<double> vacio;
    EXPECT_THROW(AjustePolinomial(1, vacio, vacio), Error);
    EXPECT_THROW(AjustePolinomial(1, std::vector<double>{1, 1}, std::vector<double>{2, 3}), Error);
    EXPECT_THROW(AjustePolinomial(1, std::vector<double>{1, 2, 2}, std::vector<double>{1, 2, 3}), Error);
    EXPECT_THROW(AjustePolinomial(1, std::vector<double>{1, 2}, std::vector<double>{1}), Error);
}

TEST(SumaPotencias, CeroALaCeroEsUno)
{
    // Zero to the power zero counts as one. So {0, 2, 3} gives 3 at power 0 and 0 + 4 + 9 = 13 at
    // power 2, and no values give 0.
    EXPECT_EQ(SumaPotencias(std::vector<double>{0, 2, 3}, 0), 3);
    EXPECT_EQ(SumaPotencias(std::vector<double>{0, 2, 3}, 2), 13);
    EXPECT_EQ(SumaPotencias(std::vector<double>{}, 3), 0);
}

TEST(ResolverSistema, DejaLaSolucionEnLaUltimaColumna)
{
    // 2a + b = 5, a + 3b = 10  ->  a = 1, b = 3
    Matriz M(2, 3);
    // Each row holds the coefficients and then the right-hand side.
    M(0, 0) = 2; M(0, 1) = 1; M(0, 2) = 5;
    M(1, 0) = 1; M(1, 1) = 3; M(1, 2) = 10;
    ResolverSistema(M);
    EXPECT_NEAR(M(0, 2), 1, 1e-12);
    EXPECT_NEAR(M(1, 2), 3, 1e-12);
    // Elimination leaves the identity on the left, not just a triangle.
    EXPECT_EQ(M(0, 0), 1); EXPECT_EQ(M(1, 1), 1);
    EXPECT_EQ(M(0, 1), 0); EXPECT_EQ(M(1, 0), 0);
}

TEST(ResolverSistema, SinIntercambioDeFilasUnPivoteCeroEsError)
{
    // Solvable with a row exchange, but the elimination never exchanges rows.
    Matriz M(2, 3);
    // The first pivot is zero. The solution, a = 3 and b = 2, is reachable only by swapping rows.
    M(0, 0) = 0; M(0, 1) = 1; M(0, 2) = 2;
    M(1, 0) = 1; M(1, 1) = 0; M(1, 2) = 3;
    EXPECT_THROW(ResolverSistema(M), Error);
}

} // namespace
} // namespace trazel
