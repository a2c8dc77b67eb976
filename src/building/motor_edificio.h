#pragma once
// The building calculation: one apartment designed with the dwelling
// calculation (its feeder also meeting the voltage drop over one storey), then
// the feeder of every floor and every tower with the same drop test, the
// tower and building feeders with their neutrals, grounding conductors,
// conduits and panels, the building's grounding electrode conductor and the
// common-use circuit.
//
// How it is run:
//   1. an EntradaEdificio is made from a RegistroDisenoEdificio (the building
//      window's boxes, or a design file, with its appliance units and
//      expansion) through EntradaDeDiseno, and whoever runs it adds the design
//      factors, the tables and the translator of the language: the building
//      window from the program folder, `trazel-case` (caso_edificio.h) from
//      the case's own tables;
//   2. CalculoEdificio(entrada, progreso): progreso(balancing, levels) moves
//      the two bars, each from 0 to 1; nothing is written and no exception
//      escapes;
//   3. a result with Aviso set is a warning to show, and nothing else;
//      otherwise the window writes the six files into tmp through
//      EscribirResultadoEdificio and puts AlimPisos / AlimTorres and the
//      session values into the session, and `trazel-case` writes the same
//      bytes, with the feeder rows, into its output folder.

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

// Writes the six files of a successful result into the tmp folder of the
// program folder, one after the other. On a failure (ErrorArchivo) the files
// it had already written are removed again, so no new file is left beside
// old ones; the files it had not reached yet keep what they held.
void EscribirResultadoEdificio(const std::filesystem::path& programa, const ResultadoEdificio& r);

// Rows 1 to n of a feeder array as a file: two lines a row, the conductor
// text then the conduit text (Windows-1252, CR LF).
std::string BytesAlimentadores(const std::vector<TextosAlimentador>& filas);

// The calculation's input for a building design as a file holds it: what the
// building window holds after opening it, with the factors, expansion and
// tables given.
EntradaEdificio EntradaDeDiseno(const RegistroDisenoEdificio& diseno);

// The input the building window builds when the user asks for the results,
// made from the same sources: its boxes (`cajas`, the units and expansion
// left aside), the eleven appliance files and the expansion line of tmp, and
// the tables of the sistema folder. The window does not call it (it builds
// its input in Command3_Click). Throws ErrorArchivo naming a file that is
// missing or damaged.
EntradaEdificio CapturarEntradaEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& cajas,
                                        const ConjuntoFactores& factores,
                                        Traductor traducir);

} // namespace trazel
