/*
 * Finds a feeder's phase conductor that its breaker protects and whose voltage drop stays within
 * the allowance. ElegirConductorConCaida asks ElegirConductorProtegido for a choice and tests its
 * drop with CaidaVoltios, using that row's resistance from PruebaCaida. While the drop is too
 * high, it raises the requested current and asks again, and SinConductor throws the test's warning
 * once a bound is passed.
 */
#include "residence/caida_tension.h"

#include "common/error.h"
#include "common/nombres.h"
#include "residence/circuitos.h"

#include <cmath>

namespace trazel {

double CaidaVoltios(double corriente, int sets, int paralelos, double longitudPies, double ohmPorMil)
{
    // For example, 100 A in 1 set of 2 parallels over 100 ft at 0.5 ohm per 1000 ft gives
    // 100/1/2*100*0.5/1000 = 2.5 V.
    return corriente / sets / paralelos * longitudPies * ohmPorMil / 1000;
}

namespace {

[[noreturn]] void SinConductor(const PruebaCaida& prueba)
{
    throw prueba.Aviso.value_or(Error(Clave("El cálculo no pudo completarse.")));
}

} // namespace

EleccionConductor ElegirConductorConCaida(double corriente, int sets, std::optional<double> breaker,
                                          const std::vector<Valor>& calibres, const std::vector<Valor>& ampacidades,
                                          const std::vector<double>& capacidades, const PruebaCaida& prueba)
{
    double pedida = corriente / sets;
    for (long paso = 0;; ++paso) {
        // The bound is on what the drop adds: a current that needs many
        // conductors for its ampacity alone is not refused here.
        const bool porCaida = paso > 0;
        if (paso >= kMaxReintentosCaida) SinConductor(prueba);
        if (porCaida && pedida / ampacidades.back().Numero() > kMaxConductoresPorFase)
            SinConductor(prueba);
        const EleccionConductor c =
            ElegirConductorProtegido(pedida, sets, breaker, calibres, ampacidades, capacidades);
        if (porCaida && static_cast<long long>(c.NumeroSets) * sets > kMaxConductoresPorFase)
            SinConductor(prueba);
        // A choice without a row has no resistance to test, so it is returned as it is.
        if (c.Fila < 0) return c;
        const double r = c.Fila < static_cast<int>(prueba.ResistenciaFila.size()) ? prueba.ResistenciaFila[c.Fila]
                                                                                  : std::nan("");
        if (std::isnan(r))
            throw Error(Clave("La tabla de resistencias no da la resistencia del calibre %1: es más delgado que su "
                        "primera fila (%2)."),
                        {TextoCalibre(c.Calibre), prueba.ArchivoResistencias});
        // A drop exactly equal to the permissible one is accepted.
        if (!(CaidaVoltios(corriente, sets, c.NumeroSets, prueba.LongitudPies, r) > prueba.PermitidaVoltios))
            return c;
        // For example, a rejected row of 65 A with 2 conductors in parallel asks 131 A next, which
        // no smaller capacity can meet.
        pedida = ampacidades[c.Fila].Numero() * c.NumeroSets + 1;
    }
}

} // namespace trazel
