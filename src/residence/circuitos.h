#pragma once
#include "common/unidades.h"
#include "common/error.h"
#include "common/linea.h"
#include "residence/motor_vivienda.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sizing rules every circuit of a dwelling (and of a building) goes
// through: conductor and breaker choice, conductor geometry, conduit fill,
// panel search and the demand of the general load. Plain functions over the
// tables in memory; nothing here touches a file.
namespace trazel {

// Display text of a Spanish key in the language of the calculation.

// A current the conductor table cannot carry even split into a great many
// parallel sets: splitting further would only hide a typing error.
class ErrorCorriente : public Error {
public:
    explicit ErrorCorriente(double amperios);
    double amperios() const { return amperios_; }

private:
    double amperios_;
};

// Parallel sets beyond which a current is taken as a typing error.
inline constexpr int kMaxSetsParalelo = 100000;

struct EleccionConductor {
    int NumeroSets = 1;
    double CorrientePorSet = 0;  // A
    Valor Calibre = Valor(0.0);  // 0 when no row qualifies (written "0 AWG")
    int Fila = -1;               // row of the table, -1 for none
};

// Splits `corriente` into the fewest parallel sets whose share is below the
// ampacity of the last row (one set when it does not exceed it), then takes
// the first row, in table order, with a numeric ampacity not below the share.
// With parallel conductors in all (sets x setsFijados != 1) the row "1/0" is
// passed over. `ampacidades` must end with a positive number. The current
// alone decides: for conductors with no breaker of their own (neutral,
// grounding); a phase conductor goes through ElegirConductorProtegido.
EleccionConductor ElegirConductor(double corriente, int setsFijados, const std::vector<Valor>& calibres,
                                  const std::vector<Valor>& ampacidades);

// The smallest rating strictly above the design current, whatever the order
// of the ratings; none when no rating exceeds it.
std::optional<double> ElegirBreaker(double corriente, const std::vector<double>& capacidades);

// The breaker of a general-purpose circuit (lamps and receptacles), whose
// design factor is its rating rather than a load: the smallest rating at or
// above `amperios`, so a 20 A circuit takes 20 A; none when every rating is
// below it.
std::optional<double> ElegirBreakerGeneral(double amperios, const std::vector<double>& capacidades);

// No conductor of the table can ever be protected by the breaker, however
// many are laid in parallel (a table of only small sizes, say, under a large
// breaker).
class ErrorProteccion : public Error {
public:
    explicit ErrorProteccion(double breakerAmperios);
    double breakerAmperios() const { return breakerAmperios_; }

private:
    double breakerAmperios_;
};

// Whether a breaker of `breakerAmperios` protects a phase made of
// `conductoresPorFase` conductors of this size in parallel (NEC 1996, 240-3
// and the footnote to Table 310-16): 14, 12 and 10 AWG never on more than
// 15, 20 and 30 A; otherwise the phase's ampacity must reach the breaker, or
// the breaker be the next standard rating above it (no rating of
// `capacidades` lying between) and not above 800 A.
bool ProtegeConductor(double breakerAmperios, const Valor& calibre, double ampacidad, long long conductoresPorFase,
                      const std::vector<double>& capacidades);

// The conductor of a circuit whose breaker is already chosen: ElegirConductor,
// with the rows the breaker does not protect passed over too. When no row is
// protected with the sets ElegirConductor arrived at, one more conductor goes
// in parallel and the search runs again. Without a breaker the choice is
// ElegirConductor's. `setsFijados` is the caller's own number of sets per
// phase (conduit sets of a feeder), which counts towards the phase's
// ampacity. Throws ErrorProteccion when no row could ever be protected and
// ErrorCorriente when too many conductors would be needed.
EleccionConductor ElegirConductorProtegido(double corriente, int setsFijados, std::optional<double> breakerAmperios,
                                           const std::vector<Valor>& calibres, const std::vector<Valor>& ampacidades,
                                           const std::vector<double>& capacidades);

// "BK de 25A, 1 Polo", or "Sin Interruptor", in the calculation's language.
// `polos` is the Spanish key: "A, 1 Polo", "A, 2 Polos" or "A, 3 Polos".
std::string TextoProteccion(std::optional<double> capacidad, Clave polos, const Traductor& t);

// " Kcmil" for a size that is a number above 100, " AWG" for any other.
std::string UnidadCalibre(const Valor& calibre);
// The size followed by its unit: "14 AWG", "1/0 AWG", "250 Kcmil".
std::string TextoCalibre(const Valor& calibre);

// A size as a number: the AWG gauge, 0 to -3 for "1/0" to "4/0", or the kcmil
// number. Throws Error for a text that is none of "1/0" to "4/0".
double NumeroAWG(const Valor& calibre);
// True when NumeroAWG can read the size.
bool CalibreLegible(const Valor& calibre);

// Conductor geometry from a size number (below 100 an AWG gauge, otherwise
// kcmil), in inches and square inches; the bare diameter and the area in
// kcmil are in common/unidades.h.
double DiametroAislado(double n);
double AreaAislado(double n);
double AreaDesnudo(double n);

// Equipment grounding conductor by the rating ahead of it (copper): the same
// split and search as ElegirConductor over that table.
EleccionConductor ConductorTierraEquipos(double corriente);

enum class MaterialTuberia { NoMetalica, Metalica };

inline constexpr int kTamanosTuberia = 11;
// Trade size of a row of the conduit fill table ("1/2" ... "5").
const char* TamanoTuberia(int fila);
// Area available to conductors at 40 % fill, square inches.
double AreaTuberia40(int fila, MaterialTuberia material);
// The first trade size whose area is strictly greater than `ac`; none when
// even the largest is not.
std::optional<int> AjusteTuberia(double ac, MaterialTuberia material);
// "1 tubería de 1 1/4", "2 tuberías de 2".
std::string TextoTuberia(int conductos, std::string_view tamano, const Traductor& t);

// The first record of the catalogue, in file order, with `fases` phases (one
// for a dwelling, three for a tower or a building), at least `espacios`
// spaces and at least `corriente` amperes of bus; a later record replaces it
// only when both its spaces and its bus rating are lower.
std::optional<size_t> BuscarPanel(double espacios, double corriente, const std::vector<PanelCatalogo>& catalogo,
                                  double fases = 1);

// How many equal panels share a load no one panel of the catalogue takes, and
// which one: the first count k from 1 for which BuscarPanel finds a panel for
// ceil(espacios / k) spaces (espacios itself for one panel) and corriente / k
// amperes, and that panel. Nothing when no count up to `maximo` will do. The
// work grows with the catalogue, not with the count: a catalogue that can
// never serve is answered at once.
struct PanelesRepartidos {
    int cuantos = 1;
    size_t panel = 0;
};
std::optional<PanelesRepartidos> RepartirPaneles(double espacios, double corriente,
                                                 const std::vector<PanelCatalogo>& catalogo, double fases, int maximo);

// The demand of a load by the block table: each block before the last at its
// percentage until the load is used up, the last block on whatever remains.
double DemandaPorBloques(double carga, const std::vector<BloqueCarga>& bloques);

} // namespace trazel
