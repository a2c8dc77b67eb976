#pragma once
#include "config/tablas_motor.h"

#include <vector>

// The resistance the voltage-drop test takes for a conductor size, from the
// resistance table (read in config: TablaResistencias).
namespace trazel {

// One point of the table for one conduit material: a size in kcmil and the
// resistance of one conductor of that size.
struct PuntoResistencia {
    double Kcmil = 0;
    double OhmPorMil = 0;
};

// The rows of the material's column whose resistance is a number, ordered by
// size. Throws ErrorArchivo when none is left, or a resistance is not above 0
// (it would divide the conductance by zero).
std::vector<PuntoResistencia> PuntosResistencia(const TablaResistencias& tabla, bool noMetalica);

// Resistance of one conductor of `kcmil` from the points: a size of the table
// is its own row; between two rows the conductance 1/R is linear in kcmil
// (resistance goes as the inverse of the cross-section); above the largest
// row, R falls as the inverse of the cross-section from that row. NaN below
// the smallest row, where the table says nothing.
double ResistenciaPorMil(double kcmil, const std::vector<PuntoResistencia>& puntos);

} // namespace trazel
