#pragma once
#include <span>
#include <vector>

namespace trazel {

// An augmented matrix of n rows and n + 1 columns, row-major, indexed from 0.
class Matriz {
public:
    Matriz(size_t filas, size_t columnas) : filas_(filas), columnas_(columnas), v_(filas * columnas, 0.0) {}
    size_t Filas() const { return filas_; }
    size_t Columnas() const { return columnas_; }
    double& operator()(size_t i, size_t j) { return v_[i * columnas_ + j]; }
    double operator()(size_t i, size_t j) const { return v_[i * columnas_ + j]; }

private:
    size_t filas_, columnas_;
    std::vector<double> v_;
};

// The value at x of the polynomial of degree N - 1 through the N points
// (X[p], Y[p]), found from the normal equations; at an abscissa of the table
// it is that point's ordinate exactly. Throws Error when the points
// do not fix one polynomial (no points, two points with the same abscissa),
// when X and Y differ in size, or when the result is not a finite number.
double AjustePolinomial(double x, std::span<const double> X, std::span<const double> Y);

// The sum of A[p] raised to the power k; 0 for an empty A. 0 to the power 0 is 1.
double SumaPotencias(std::span<const double> A, int k);

// Solves in place the system whose augmented matrix is M (n rows, n + 1
// columns) by Gauss-Jordan elimination in row order, without exchanging rows:
// afterwards the last column holds the solution and the square part the unit
// matrix. Throws Error on a zero pivot instead of dividing by it.
void ResolverSistema(Matriz& M);

} // namespace trazel
