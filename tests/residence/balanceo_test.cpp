#include "residence/balanceo.h"

#include "common/error.h"
#include "common/fijo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace trazel {
namespace {

std::vector<Fijo> Watts(const std::vector<double>& w)
{
    std::vector<Fijo> f;
    for (double x : w) f.push_back(Fijo::DesdeDouble(x));
    return f;
}

// The bus-balancing search as the original counter runs it: every number from
// the start value to the end value, read as digits in base n, each digit an
// appliance; numbers with a repeated digit are skipped; the last number at the
// smallest distance from half the load wins. Only workable for a handful of
// appliances (n^n numbers), which is why the program does not do it this way.
struct Reparto {
    std::vector<int> barra1, barra2;
    bool barra2Vacia = false;
};

Reparto ContadorLiteral(const std::vector<double>& P, bool economizar)
{
    const int n = static_cast<int>(P.size());
    double suma = 0;
    for (double x : P) suma += x;
    const double H = suma / 2;

    int k;
    double inicio, fin;
    if (economizar) {
        k = static_cast<int>(std::floor(n / 2.0 + 0.6));
        inicio = 0;
        for (int i = 0; i < k; ++i) inicio += std::pow(n, i);
        fin = std::pow(n, k) - 1;
    } else {
        k = n;
        inicio = 0;
        fin = std::pow(n, n) - 1;
    }
    if (n == 1) inicio = fin = 0;

    double B = 0;
    std::vector<int> G(n, -2), D(n), marca(n, -1);
    for (double c = inicio; c <= fin; c += 1) {
        std::fill(D.begin(), D.end(), -2);
        double T = 0, q = c;
        int pos = 0;
        for (;;) {
            double r = q;
            q = std::floor(q / n);
            int d = static_cast<int>(r - q * n);
            T += P[d];
            D[pos++] = d;
            if (k == 1 || !(q >= n)) break;
        }
        if (k != 1 && q != 0) {
            T += P[static_cast<int>(q)];
            D[pos] = static_cast<int>(q);
        }
        if (k != 1) {
            bool repetido = false;
            for (int t = 0; t < k && !repetido; ++t) {
                if (D[t] == -2) continue;
                if (marca[D[t]] != -1) repetido = true;
                marca[D[t]] = 1;
            }
            std::fill(marca.begin(), marca.end(), -1);
            if (repetido) continue;
        }
        if (std::fabs(T - H) <= std::fabs(B - H)) {
            B = T;
            G = D;
        }
    }

    Reparto r;
    std::vector<bool> en1(n, false);
    for (int t = 0; t < n; ++t)
        if (G[t] != -2) {
            r.barra1.push_back(G[t]);
            en1[G[t]] = true;
        }
    for (int j = 0; j < n; ++j)
        if (!en1[j]) r.barra2.push_back(j);
    r.barra2Vacia = r.barra2.empty();
    return r;
}

// The result stated as a rule, by trying every group of the n appliances:
// smallest |2T - S|, then more appliances, then the later appliances.
Reparto PorEnumeracion(const std::vector<int64_t>& p, bool economizar)
{
    const int n = static_cast<int>(p.size());
    const int k = (n + 1) / 2;
    int64_t S = 0;
    for (int64_t x : p) S += x;
    bool hay = false;
    int64_t mejorD = 0;
    uint32_t mejor = 0;
    for (uint32_t m = 1; m < (uint32_t{1} << n); ++m) {
        int tam = std::popcount(m);
        if (economizar && n > 1) {
            if (tam != k) continue;
            if (k <= 2 && m == (uint32_t{1} << k) - 1) continue;
        }
        int64_t T = 0;
        for (int i = 0; i < n; ++i)
            if (m >> i & 1) T += p[i];
        int64_t d = std::abs(2 * T - S);
        int tm = std::popcount(mejor);
        if (!hay || d < mejorD || (d == mejorD && (tam > tm || (tam == tm && m > mejor)))) {
            hay = true;
            mejorD = d;
            mejor = m;
        }
    }
    Reparto r;
    for (int i = 0; i < n; ++i) (mejor >> i & 1 ? r.barra1 : r.barra2).push_back(i);
    r.barra2Vacia = r.barra2.empty();
    return r;
}

void EsperarIgual(const ResultadoBalanceo& r, const Reparto& e, const std::string& donde)
{
    EXPECT_EQ(r.barra1, e.barra1) << donde;
    EXPECT_EQ(r.barra2, e.barra2) << donde;
    EXPECT_EQ(r.barra2Vacia, e.barra2Vacia) << donde;
}

struct Caso {
    const char* nombre;
    std::vector<double> watts;
    bool economizar;
    std::vector<int> barra1, barra2;
};

TEST(BalanceoBarras, CasosResueltosAMano)
{
    const Caso casos[] = {
        {"one appliance, full", {1500}, false, {0}, {}},
        {"one appliance, economize", {1500}, true, {0}, {}},
        // {first} and {second} both sit on half the load; the later one wins.
        {"two equal, full", {1500, 1500}, false, {1}, {0}},
        // Economizing with two appliances tries the second one alone.
        {"two equal, economize", {1500, 1500}, true, {1}, {0}},
        {"two unequal, economize", {3000, 100}, true, {1}, {0}},
        // {first, second} and {third} both balance exactly; the larger group wins.
        {"1000/1000/2000, full", {1000, 1000, 2000}, false, {0, 1}, {2}},
        // Pairs only, and never the first two: both remaining pairs are 1000 W
        // off; the later one wins.
        {"1000/1000/2000, economize", {1000, 1000, 2000}, true, {1, 2}, {0}},
        // {third}, {first, second}, {third, fourth} and {first, second, fourth}
        // are all 150 W from 1350 W.
        {"500/700/1200/300, full", {500, 700, 1200, 300}, false, {0, 1, 3}, {2}},
        {"two of 0 W, full", {0, 0}, false, {0, 1}, {}},
        // Exact decimals: {third} and {first, second, fourth} are both 66.4 W
        // from 1300.9 W, which binary sums would not see as a tie.
        {"decimal tie", {333.3, 333.3, 1234.5, 700.7}, false, {0, 1, 3}, {2}},
        // 1500 W and 666.9 W are both 416.55 W from 1083.45 W: a tie only in
        // exact sums, which the larger group wins.
        {"decimal near tie", {333.3, 333.3, 1500, 0.3}, false, {0, 1, 3}, {2}},
    };
    for (const Caso& c : casos) {
        auto r = BalanceoBarras(Watts(c.watts), c.economizar);
        EXPECT_EQ(r.barra1, c.barra1) << c.nombre;
        EXPECT_EQ(r.barra2, c.barra2) << c.nombre;
        EXPECT_EQ(r.barra2Vacia, c.barra2.empty()) << c.nombre;
    }
}

// Whole watts make every sum exact in double precision too, so the original
// counter and the program must choose the same group, in the same order.
TEST(BalanceoBarras, CoincideConElContadorEnListasPequenas)
{
    std::mt19937 gen(20260214);
    const int comunes[] = {0, 100, 150, 180, 300, 500, 700, 1000, 1200, 1500, 2000};
    for (int i = 0; i < 340; ++i) {
        int n = 1 + i % 6;
        bool economizar = (i / 6) % 2 == 1;
        if (i >= 300) {  // a few of 7 appliances; the full counter then runs 823,543 steps
            n = 7;
            economizar = i >= 306;
        }
        std::vector<double> w(n);
        int estilo = static_cast<int>(gen() % 3);
        for (double& x : w) {
            if (estilo == 0) x = comunes[gen() % std::size(comunes)];
            else if (estilo == 1) x = 1 + gen() % 3000;
            else x = 100 * (1 + gen() % 4);
        }
        auto esperado = ContadorLiteral(w, economizar);
        auto r = BalanceoBarras(Watts(w), economizar);
        std::string donde = "case " + std::to_string(i) + " n=" + std::to_string(n)
                            + (economizar ? " economize" : " full");
        EsperarIgual(r, esperado, donde);
    }
}

// Larger lists, beyond the counter's reach, against every group tried one by one.
TEST(BalanceoBarras, CoincideConTodosLosGruposProbadosEnListasMedianas)
{
    std::mt19937 gen(7);
    for (int i = 0; i < 40; ++i) {
        int n = 8 + i % 11;  // 8..18
        bool economizar = i % 2 == 1;
        std::vector<int64_t> p(n);
        bool repetidos = (i / 2) % 2 == 0;
        for (int64_t& x : p)
            x = repetidos ? int64_t(100 * (gen() % 12)) * Fijo::kEscala
                          : int64_t(gen() % 30000000);  // four decimals, rarely equal sums
        std::vector<Fijo> f;
        for (int64_t x : p) f.push_back(Fijo::DesdeCrudo(x));
        EsperarIgual(BalanceoBarras(f, economizar), PorEnumeracion(p, economizar),
                     "case " + std::to_string(i) + " n=" + std::to_string(n));
    }
}

std::vector<int> Rango(int desde, int hasta)
{
    std::vector<int> v;
    for (int i = desde; i < hasta; ++i) v.push_back(i);
    return v;
}

TEST(BalanceoBarras, CuarentaAparatosIgualesSeDividenEnMitades)
{
    std::vector<Fijo> p(40, Fijo::DesdeDouble(1000));
    // Only groups of 20 balance exactly; the last twenty win the tie.
    for (bool economizar : {false, true}) {
        auto r = BalanceoBarras(p, economizar);
        EXPECT_EQ(r.barra1, Rango(20, 40));
        EXPECT_EQ(r.barra2, Rango(0, 20));
        EXPECT_FALSE(r.barra2Vacia);
    }
}

TEST(BalanceoBarras, CuarentaAparatosDistintosSeBalanceanExactamente)
{
    // 100, 200, ... 4000 W: 82000 W in all, 41000 W a bar.
    std::vector<Fijo> p;
    for (int i = 1; i <= 40; ++i) p.push_back(Fijo::DesdeDouble(100.0 * i));

    // The most appliances that reach 41000 W is 28 (1..28 already make 406
    // hundreds); of those, the group with the latest appliance is 1..27 plus 32.
    auto completo = BalanceoBarras(p, false);
    std::vector<int> esperado = Rango(0, 27);
    esperado.push_back(31);
    EXPECT_EQ(completo.barra1, esperado);
    EXPECT_EQ(completo.barra2.size(), 12u);

    // Twenty appliances: the ten heaviest (35500 W) leave exactly 5500 W, which
    // only the ten lightest make.
    auto economico = BalanceoBarras(p, true);
    esperado = Rango(0, 10);
    for (int i : Rango(30, 40)) esperado.push_back(i);
    EXPECT_EQ(economico.barra1, esperado);
    EXPECT_EQ(economico.barra2, Rango(10, 30));
}

TEST(BalanceoBarras, CuarentaAparatosAlAzarTerminanDentroDelLimite)
{
    // Four-decimal powers make nearly every group sum distinct: the largest
    // lists the search can meet at 40 appliances.
    std::mt19937 gen(40);
    std::vector<Fijo> p;
    int64_t total = 0, mayor = 0;
    for (int i = 0; i < 40; ++i) {
        int64_t x = 1000000 + gen() % 20000000;
        p.push_back(Fijo::DesdeCrudo(x));
        total += x;
        mayor = std::max(mayor, x);
    }
    for (bool economizar : {false, true}) {
        auto r = BalanceoBarras(p, economizar);
        int64_t t = 0;
        for (int i : r.barra1) t += p[i].Crudo();
        // Moving appliances across one at a time (or swapping pairs, when the
        // group size is fixed) passes half the load in steps no larger than the
        // heaviest appliance, so the best split cannot be farther off.
        EXPECT_LE(std::abs(2 * t - total), mayor);
        EXPECT_EQ(r.barra1.size() + r.barra2.size(), 40u);
        if (economizar) {
            EXPECT_EQ(r.barra1.size(), 20u);
        }
    }
}

TEST(BalanceoBarras, DaProgresoHastaUno)
{
    std::vector<Fijo> p;
    for (int i = 0; i < 30; ++i) p.push_back(Fijo::DesdeCrudo(10000 + 7919 * i * i));
    for (bool economizar : {false, true}) {
        std::vector<double> avances;
        BalanceoBarras(p, economizar, [&](double x) { avances.push_back(x); });
        ASSERT_FALSE(avances.empty());
        EXPECT_EQ(avances.back(), 1.0);
        EXPECT_LE(avances.size(), 60u);
        for (std::size_t i = 1; i < avances.size(); ++i) EXPECT_GE(avances[i], avances[i - 1]);
        EXPECT_GE(avances.front(), 0.0);
    }
}

TEST(BalanceoBarras, RechazaLoQueNoPuedeRepartir)
{
    EXPECT_THROW(BalanceoBarras(Watts({1000, -100, 1000}), false), Error);
    EXPECT_THROW(BalanceoBarras(std::vector<Fijo>(65, Fijo::DesdeDouble(100)), true), Error);
    std::vector<Fijo> enormes(3, Fijo::DesdeCrudo(INT64_MAX / 4));
    EXPECT_THROW(BalanceoBarras(enormes, false), Error);
    auto vacio = BalanceoBarras({}, false);
    EXPECT_TRUE(vacio.barra1.empty());
    EXPECT_TRUE(vacio.barra2.empty());
}

} // namespace
} // namespace trazel
