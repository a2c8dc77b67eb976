#include "common/polinomio.h"

#include "common/error.h"

#include <cmath>

namespace trazel {

namespace {
// Integer powers by repeated multiplication: std::pow(0, 0) is 1 as wanted, but
// the explicit loop keeps the result the same on every library.
double Potencia(double base, int k)
{
    double r = 1.0;
    for (int i = 0; i < k; ++i) r *= base;
    return r;
}
} // namespace

double SumaPotencias(std::span<const double> A, int k)
{
    double s = 0.0;
    for (double a : A) s += Potencia(a, k);
    return s;
}

void ResolverSistema(Matriz& M)
{
    const size_t n = M.Filas();
    const size_t c = M.Columnas();
    for (size_t i = 0; i < n; ++i) {
        const double p = M(i, i);
        // Without row exchanges a zero pivot means the points do not fix the
        // polynomial; dividing would spread NaN into every result.
        if (p == 0.0 || !std::isfinite(p))
            throw Error(Clave("No se puede ajustar el polinomio: el sistema de ecuaciones no tiene solución única "
                              "(dos puntos con la misma abscisa)"));
        for (size_t j = 0; j < c; ++j) M(i, j) /= p;
        for (size_t k = 0; k < n; ++k) {
            if (k == i) continue;
            const double f = M(k, i);
            for (size_t j = 0; j < c; ++j) M(k, j) -= f * M(i, j);
        }
    }
}

double AjustePolinomial(double x, std::span<const double> X, std::span<const double> Y)
{
    if (X.empty()) throw Error(Clave("No se puede ajustar el polinomio: la tabla no tiene puntos"));
    if (X.size() != Y.size())
        throw Error(
            Clave("No se puede ajustar el polinomio: las abscisas y las ordenadas no son tantas como las otras"));
    const size_t n = X.size() - 1;
    for (size_t p = 0; p <= n; ++p)
        for (size_t q = p + 1; q <= n; ++q)
            if (X[p] == X[q])
                throw Error(Clave("No se puede ajustar el polinomio: dos puntos tienen la misma abscisa"));
    // The polynomial passes through every point, but with a score of points
    // the normal equations lose most of their digits and miss the very rows of
    // the table; at a point of the table its own ordinate is the answer.
    for (size_t p = 0; p <= n; ++p)
        if (x == X[p]) return Y[p];

    std::vector<double> S(2 * n + 1);
    for (size_t k = 0; k <= 2 * n; ++k) S[k] = SumaPotencias(X, static_cast<int>(k));

    Matriz M(n + 1, n + 2);
    for (size_t i = 0; i <= n; ++i) {
        double t = 0.0;
        for (size_t p = 0; p <= n; ++p) t += Y[p] * Potencia(X[p], static_cast<int>(i));
        for (size_t j = 0; j <= n; ++j) M(i, j) = S[i + j];
        M(i, n + 1) = t;
    }
    ResolverSistema(M);

    double r = 0.0;
    for (size_t i = 0; i <= n; ++i) r += Potencia(x, static_cast<int>(i)) * M(i, n + 1);
    if (!std::isfinite(r))
        throw Error(Clave("No se puede ajustar el polinomio: el resultado no es un número finito"));
    return r;
}

} // namespace trazel
