/*
 * Turns one conduit material's column of the resistance table into size and resistance points, and
 * reads a conductor's resistance off those points. PuntosResistencia checks the table and returns
 * the points ascending by kcmil with no repeated size, which is the order ResistenciaPorMil's
 * binary search and interpolation rely on.
 */
#include "building/resistencias.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/linea.h"
#include "config/tablas_motor.h"
#include "residence/circuitos.h"

#include <algorithm>
#include <cmath>

namespace trazel {

std::vector<PuntoResistencia> PuntosResistencia(const TablaResistencias& tabla, bool noMetalica)
{
    const std::vector<Valor>& columna = noMetalica ? tabla.NoMetalica : tabla.Metalica;
    std::vector<PuntoResistencia> p;
    // The loop stops at the shorter of the size list and the column, so a short column leaves the
    // later sizes out.
    for (size_t i = 0; i < tabla.Calibres.size() && i < columna.size(); ++i) {
        // A cell that is not a number means this material has no resistance for that size; the row
        // is skipped, not rejected.
        if (!columna[i].EsNumero()) continue;
        const double r = columna[i].Numero();
        if (!(r > 0) || !std::isfinite(r))
            throw ErrorArchivo(
                archivos::kResistencias,
                Clave("La tabla de resistencias está dañada: la resistencia del calibre %1 no es mayor que cero"),
                {CitaLinea(tabla.Calibres[i].Texto())});
        p.push_back({AreaKcmil(NumeroAWG(tabla.Calibres[i])), r});
    }
    if (p.empty())
        throw ErrorArchivo(
            archivos::kResistencias,
            Clave("La tabla de resistencias no tiene ninguna fila con resistencia para este tipo de tubería"));
    // A size typed twice keeps its first row.
    std::stable_sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Kcmil < b.Kcmil; });
    // unique keeps the first of each run of equal sizes, and stable_sort kept each run in table
    // order, so the earlier row wins.
    p.erase(std::unique(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Kcmil == b.Kcmil; }), p.end());
    return p;
}

double ResistenciaPorMil(double kcmil, const std::vector<PuntoResistencia>& puntos)
{
    if (puntos.empty() || kcmil < puntos.front().Kcmil) return std::nan("");
    const PuntoResistencia& ultimo = puntos.back();
    // Above the largest row: a last row of 500 kcmil at 0.02 gives 0.02 * 500 / 1000 = 0.01 for
    // 1000 kcmil.
    if (kcmil >= ultimo.Kcmil) return ultimo.OhmPorMil * ultimo.Kcmil / kcmil;
    auto alto = std::lower_bound(puntos.begin(), puntos.end(), kcmil,
                                 [](const PuntoResistencia& p, double k) { return p.Kcmil < k; });
    if (alto->Kcmil == kcmil) return alto->OhmPorMil;
    // alto is past the first point here, because kcmil is not below the first size and an exact
    // match has already returned, so alto - 1 exists.
    const PuntoResistencia& bajo = *(alto - 1);
    // For example, between 1 kcmil at 2 and 3 kcmil at 1, a size of 2 kcmil gives g = 0.5 + (1 -
    // 0.5) * 1 / 2 = 0.75, so R is about 1.333.
    const double g = 1 / bajo.OhmPorMil + (1 / alto->OhmPorMil - 1 / bajo.OhmPorMil) * (kcmil - bajo.Kcmil) /
                                              (alto->Kcmil - bajo.Kcmil);
    return 1 / g;
}

} // namespace trazel
