#pragma once
#include "common/error.h"
#include "common/fijo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// Short-circuit currents by the point-to-point method: the prospective
// current at the secondary terminals of a three-phase transformer (point 0)
// and at the far end of each section of a radial chain of cables fed by it
// (points 1, 2, ...). Each cable section lowers the current reaching its
// start by 1 / (1 + f), f = k × L(ft) × I / (C × V); a motor section ends the
// chain with the motor's own contribution, four times its rated current.

// The supply kinds of a section, as the window's list and the check tool
// write them (compared exactly); the window shows them translated.
inline constexpr Clave kTiposAlimentacion[] = {Clave("3 fases"), Clave("1 fase (L-L)"), Clave("1 fase (L-N)")};
inline constexpr const char* kTresFases = kTiposAlimentacion[0].Texto().data();
inline constexpr const char* kFaseLineaLinea = kTiposAlimentacion[1].Texto().data();
inline constexpr const char* kFaseLineaNeutro = kTiposAlimentacion[2].Texto().data();

// The multiplier k of a supply kind: √3 three-phase, 2 single-phase line to
// line, 3 single-phase line to neutral (the method's own figure, kept as it
// is). Nothing for a text that is not one of the three kinds.
std::optional<double> FactorAlimentacion(std::string_view tipo);

// A conductor size as the user writes it: a number (below 100 an AWG gauge,
// from 100 up kcmil) or "1/0" to "4/0". Blanks around it are allowed.
bool CalibreValido(std::string_view calibre);

// The cross-section of a valid size in kcmil ("1/0" about 105.554, "250" 250).
std::optional<double> KcmilCalibre(std::string_view calibre);

// The conductor constant C of a size: the table's constant for a size of the
// table (12 AWG to 750 kcmil); between two sizes of the table, linear in
// kcmil between their constants. Nothing for a size outside the table, where
// the method gives no constant, or that is not a valid size.
std::optional<double> ConstanteConductor(std::string_view calibre);

// One section of the chain, each field the text the user typed ("" when empty).
struct TramoCorto {
    std::string Calibre;       // conductor size
    std::string Longitud;      // length, m; for a motor its rated current, A
    std::string Voltaje;       // voltage of the section, V
    std::string Alimentacion;  // one of kTiposAlimentacion
    bool Motor = false;

    bool operator==(const TramoCorto&) const = default;
};

// What "&Resolver" takes: the transformer's three boxes as typed and the
// sections in chain order (Tramos[0] is section 1).
struct EntradaCorto {
    std::string Potencia;    // VA
    std::string Voltaje;     // line to line, V
    std::string Impedancia;  // percent
    std::vector<TramoCorto> Tramos;
};

// The currents of points 0 to the last one computed: the last section, or
// the first motor, which ends the chain.
struct ResultadoCorto {
    std::vector<Fijo> Corrientes;
};

// Called before each point is computed with the point and the last point of
// the chain.
using ProgresoCorto = std::function<void(int punto, int ultimo)>;

// Why the calculation refused its input. `Clase` tells the window what to
// do with the shown result: nothing for missing transformer data, hide it
// for the rest. `Punto` is 0 for the transformer, the section's number for a
// section, -1 when no one place is at fault.
class ErrorCorto : public Error {
public:
    enum class Clase { FaltanDatos, DatosIncompletos, Rechazado };

    ErrorCorto(Clase clase, Clave clave, const std::vector<std::string>& datos = {}, int punto = -1)
        : Error(clave, datos), clase_(clase), punto_(punto)
    {
    }
    Clase clase() const { return clase_; }
    int punto() const { return punto_; }

private:
    Clase clase_;
    int punto_;
};

// The warnings of the calculation (Spanish keys).
inline constexpr Clave kFaltanDatosCorto =
    Clave("Aún no están entrados todos los datos necesarios, favor introducirlos para continuar.");
inline constexpr Clave kDatosIncompletosCorto = Clave("Aún no están todos los datos necesarios definidos.  Favor "
                                                      "terminar de definirlos para poder ejecutar los cálculos.");

// Checks the input and computes every point. Nothing is computed unless the
// whole input passes: the three transformer boxes filled (FaltanDatos);
// every number that must be one a number, every section's size valid and its
// supply kind one of the three (DatosIncompletos); then power, voltage and
// impedance above 0, each section's voltage above 0, its length or rated
// current not below 0, its size inside the table of constants (Rechazado),
// so no formula can divide by zero. A current too large for the fixed-point
// store is refused as well. Currents are stored with four decimals, and each
// point starts from the stored value of the point before it.
ResultadoCorto CalculoCorto(const EntradaCorto& entrada, const ProgresoCorto& progreso = {});

// The whole amperes the result box shows: the largest whole number not above
// the stored current.
int64_t AmperiosEnteros(Fijo corriente);

// The current with its four decimals, as the check tool prints it ("12028.1306").
std::string TextoCorriente(Fijo corriente);

// The chain of the check tool: a first line with power, voltage and
// impedance, then one line per section (size, length or rated current,
// voltage, supply kind, motor flag 0 or 1), fields separated by tabs. Throws
// ErrorArchivo naming the line when the layout is not that.
EntradaCorto LeerCadenaCorto(const std::vector<std::string>& lineas, const std::string& nombre);

} // namespace trazel
