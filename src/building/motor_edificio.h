#pragma once
#include "common/nombres.h"
// The building calculation: one apartment designed with the dwelling
// calculation (its feeder also meeting the voltage drop over one storey), then
// the feeder of every floor and every tower with the same drop test, the
// tower and building feeders with their neutrals, grounding conductors,
// conduits and panels, the building's grounding electrode conductor and the
// common-use circuit.
//
// How a window uses it:
//   1. capture the inputs once with CapturarEntradaEdificio (the window's
//      boxes as given, the eleven appliance files, the active design factors,
//      the expansion line, the tables and the translator of the language);
//   2. CalculoEdificio(entrada, progreso): progreso(balancing, levels) moves
//      the two bars, each from 0 to 1; nothing is written and no exception
//      escapes;
//   3. a result with Aviso set is a warning to show, and nothing else;
//      otherwise EscribirResultadoEdificio puts the six files into tmp, and
//      AlimPisos / AlimTorres and the session values go to the session.
// The same path (CapturarEntradaEdificio, CalculoEdificio,
// EscribirResultadoEdificio) runs behind `trazel-case` for a building design
// file and the reference cases.

#include "common/clave.h"
#include "building/resistencias.h"
#include "building/diseno_edificio.h"
#include "common/fijo.h"
#include "common/linea.h"
#include "config/factores.h"
#include "residence/motor_vivienda.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

struct EntradaEdificio {
    // The building window's numeric boxes, each as it holds its value (a
    // number, or a text when empty or not a number).
    Valor Torres;          // ntorres
    Valor PisosPorTorre;   // npiso
    Valor AptosPorPiso;    // axpiso
    Valor AptosPorTorre;   // tapart
    Valor AlturaPiso;      // hpiso, m
    Valor Area;            // area of one apartment, m²
    Valor Salidas;         // nn, general-load outlets per apartment
    Valor CargaComun;      // comun, W
    Valor Perdida;         // perdida, permissible voltage drop, %
    std::string TextoVoltajePrimario;    // 2-wire supply voltage box
    std::string TextoVoltajeSecundario;  // 3-wire supply voltage box
    std::string TipoTuberia;             // conduit material box (any language)
    std::vector<double> DistanciaTorresPies;  // one per tower, tower 1 first
    std::vector<RegistroAparatoEdificio> Aparatos;  // appliance units, file order
    ConjuntoFactores Factores;
    Valor PorcentajeExpansion = Valor(0.0);  // the line of "\tmp\expans.tm$" as read
    TablasMotor Tablas;
    TablaResistencias Resistencias;
    // The resistance table's file as a warning names it: its path when it was
    // read from a program folder, its name there otherwise.
    std::string ArchivoResistencias = archivos::kResistencias;
    // Display text of a Spanish key in the current language; empty means Spanish.
    Traductor Traducir;
};

// Bars of the building window, each from 0 to 1: the bus-bar balancing search
// of the apartment, then the floor and tower feeders.
using ProgresoEdificio = std::function<void(double balanceo, double niveles)>;

// Conductor text and conduit text of one floor or tower feeder.
using TextosAlimentador = std::array<std::string, 2>;

// Values of the building layers besides the files.
struct DetalleEdificio {
    // Appliance demand sums, W: list A (bus 1), list B (bus 2), two-pole.
    std::array<double, 3> DemandaTorre{};
    std::array<double, 3> DemandaEdificio{};
    double DemandaTorreBarraMayor = 0;
    double DemandaEdificioBarraMayor = 0;
    double CargaGeneralApartamento = 0;  // VA
    double CorrienteTorre = 0;           // IT, A
    double CorrienteNeutralTorre = 0;
    double CorrienteEdificio = 0;        // IE, A
    double CorrienteNeutralEdificio = 0;
    double AreaNeutroTierraTorre = 0;    // in²
    double CorrienteUsoComun = 0;        // A
};

struct ResultadoEdificio {
    // Set when the calculation stopped: the warning, as its key and data, for
    // the window to show in its language; nothing else is meaningful then.
    std::shared_ptr<const Error> Aviso;
    bool Ok() const { return !Aviso; }

    // The apartment: "\tmp\resuelto.tm$" (ending in the two marker lines) and
    // "\tmp\cab_tierra.tm$", with its session values.
    ResultadoVivienda Apartamento;
    // Bytes of "\tmp\resp_edi.tm$", "\tmp\cab_tierraT.tm$",
    // "\tmp\cab_tierraE.tm$" and "\tmp\xxtmp.tm$" (Windows-1252, CR LF).
    std::string RespEdificio;
    std::string CabTierraTorre;
    std::string CabTierraEdificio;
    std::string Descripcion;

    // Row k (1 to the count) of each floor and of each tower; row 0 empty.
    std::vector<TextosAlimentador> AlimPisos;
    std::vector<TextosAlimentador> AlimTorres;

    // Session values.
    Fijo PisosPorTorre, AptosPorPiso, TotalAptosTorre, NumTorres;
    std::string DescTablaResist;
    std::string DescTablaTierra;

    DetalleEdificio Detalle;
};

// Runs the whole building calculation. Never throws: bad input, a damaged
// table, a count out of range, a drop no conductor meets... give a result
// holding only the warning.
ResultadoEdificio CalculoEdificio(const EntradaEdificio& entrada, const ProgresoEdificio& progreso = {});

// Names of the floor and tower feeder rows when a result is written outside
// the program (the window keeps them in the session): rows 1 to n, two lines
// a row, the conductor text then the conduit text.
inline constexpr const char* kAlimPisos = "alim_pisos.txt";
inline constexpr const char* kAlimTorres = "alim_torres.txt";

enum class DestinoEdificio {
    TmpDelPrograma,  // the six files into the tmp folder of the program folder `carpeta`
    CarpetaDeCaso,   // the six under the same names into `carpeta` itself, then kAlimPisos and kAlimTorres
};

// Writes the files of a successful result: all of them or, on any failure,
// none, the files there before left as they were (ErrorArchivo). A result
// with a warning writes nothing.
void EscribirResultadoEdificio(const std::filesystem::path& carpeta, const ResultadoEdificio& r,
                               DestinoEdificio destino);
// The same into the tmp folder of the program folder, as the window leaves them.
void EscribirResultadoEdificio(const std::filesystem::path& programa, const ResultadoEdificio& r);

// Rows 1 to n of a feeder array as a file: two lines a row, the conductor
// text then the conduit text (Windows-1252, CR LF).
std::string BytesAlimentadores(const std::vector<TextosAlimentador>& filas);

// The calculation's input as the building window captures it when the user
// asks for the results: its boxes (`cajas`, the units and the expansion left
// aside), the eleven appliance files and the expansion line of the program
// folder's tmp, the active factors, and the tables of `tablas` (the program
// folder's own without it) with the translator of the language. The window
// and `trazel-case` both build it here, so a reference case runs what the
// user runs. Throws ErrorArchivo naming a file that is missing or damaged.
EntradaEdificio CapturarEntradaEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& cajas,
                                        const ConjuntoFactores& factores, Idioma idioma,
                                        const FuenteTablas& tablas = {});

} // namespace trazel
