#pragma once
#include "common/linea.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The conductor resistance table ("\sistema\resist.bak") and the resistance
// the voltage-drop test takes for a conductor size.
namespace trazel {

struct TablaResistencias {
    std::string DescTablaResist;        // the note line
    // One entry per whole row of the table, in file order, cells as read.
    std::vector<Valor> Calibres;
    std::vector<Valor> NoMetalica;      // ohm per 1000 ft in non-metallic conduit
    std::vector<Valor> Metalica;        // ohm per 1000 ft in metallic conduit
};

// Reads the table from its lines: column count, size column, non-metallic
// column, metallic column, note, then the cells row by row. Throws
// ErrorArchivo naming the table when a header line is not a whole number, a
// column lies beyond the column count, the cells do not fill whole rows, or a
// size cannot be read as a conductor size.
TablaResistencias LeerTablaResistencias(const std::vector<std::string>& lineas);

// The table of the sistema folder of the program folder; ErrorArchivo naming
// it when it is missing or damaged.
TablaResistencias CargarTablaResistencias(const std::filesystem::path& programa);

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
