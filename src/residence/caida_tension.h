#pragma once
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"

#include <optional>
#include <string>
#include <vector>

// The voltage-drop test a feeder of a building must pass besides its ampacity:
// the apartment feeder over one storey, each floor feeder over its height and
// each tower feeder over its distance to the main panel.
namespace trazel {

// Bounds of the search for a conductor that meets the drop: beyond them no
// conductor of the table can, and the calculation says so instead of running on.
struct EleccionConductor;  // residence/circuitos.h

inline constexpr int kMaxConductoresPorFase = 100;
inline constexpr long kMaxReintentosCaida = 100000;

struct PruebaCaida {
    double LongitudPies = 0;    // one way
    double PermitidaVoltios = 0; // permissible loss (%) x lower supply voltage / 100
    // Resistance of one conductor, ohm per 1000 ft, for every row of the
    // conductor table (same order); NaN for a size the resistance table cannot
    // give (thinner than its thinnest row) or a row without ampacity.
    std::vector<double> ResistenciaFila;
    // The resistance table's file, as the warning of a size it cannot give
    // names it.
    std::string ArchivoResistencias = archivos::kResistencias;
    // What stops the calculation when no conductor of the table meets the
    // drop, naming the feeder.
    std::optional<Error> Aviso;
};

// Drop in volts of one conductor carrying its real share of `corriente`
// (the whole feeder current) split into `sets` sets of `paralelos` conductors.
double CaidaVoltios(double corriente, int sets, int paralelos, double longitudPies, double ohmPorMil);

// The phase conductor of one of `sets` sets of a feeder of `corriente` A that
// also meets the drop: the ampacity choice first; while its drop exceeds the
// permissible one, the current asked of the table is raised just above what
// the rejected choice carries (its ampacity x its parallel count + 1), which
// steps to the next size or, past the last row, to more conductors in
// parallel. The drop is always that of the real current of one conductor.
// Throws Error with the test's warning when more than kMaxConductoresPorFase
// conductors per phase or kMaxReintentosCaida steps would be needed, and
// Error naming the size when the resistance table cannot give it.
// Every choice is one the feeder's breaker protects (ElegirConductorProtegido).
EleccionConductor ElegirConductorConCaida(double corriente, int sets, std::optional<double> breaker,
                                          const std::vector<Valor>& calibres, const std::vector<Valor>& ampacidades,
                                          const std::vector<double>& capacidades, const PruebaCaida& prueba);

} // namespace trazel
