#pragma once
#include "common/archivo.h"
#include "common/error.h"
#include "common/fijo.h"
#include "common/linea.h"
#include "common/traduccion.h"
#include "config/factores.h"
#include "config/tablas_motor.h"
#include "residence/aparato.h"
#include "residence/caida_tension.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// ---------------------------------------------------------------------------
// The calculation.

// Which design the run is for. An apartment of a building protects its feeder
// with a three-pole breaker and ends the results file with the marker line
// "Morva" twice where a residence writes its grounding-electrode record.
enum class VarianteVivienda { Residencia, Apartamento };

// Everything the calculation reads, captured once when the user asks for the
// results: the residence window's boxes, the appliance files, the active
// design factors, the expansion percentage and the tables.
struct EntradaVivienda {
    double AreaM2 = 0;                   // floor area as the box gives it, m²
    double Salidas = 0;                  // general-load outlets as the box gives them
    std::string TextoVoltajePrimario;    // 2-wire supply voltage, text of its box
    std::string TextoVoltajeSecundario;  // 3-wire supply voltage, text of its box
    std::string TipoTuberia;             // conduit material, text of its box (any language)
    std::vector<RegistroAparato> Aparatos;  // one entry per appliance unit, file order
    ConjuntoFactores Factores;
    double PorcentajeExpansion = 0;      // 25 means 25 %
    TablasMotor Tablas;
    // Display text of a Spanish key in the current language; empty means the
    // key itself (Spanish).
    Traductor Traducir;
    VarianteVivienda Variante = VarianteVivienda::Residencia;
    // Only for the apartment of a building: the feeder's phase conductor must
    // also meet this voltage drop (over one storey), growing in size or in
    // conductors in parallel until it does.
    std::optional<PruebaCaida> CaidaAlimentador;
};

// Progress of the two bars of the residence window, each from 0 to 1. Only
// the bus-balancing search reports progress; the rest of the run is short.
using ProgresoVivienda = std::function<void(double barra1, double barra2)>;

// Values of the run that later steps, the results window, the report and the
// building calculation use, besides the two files.
struct DetalleVivienda {
    int NumAparatos = 0;                 // appliance units
    std::vector<int> Lista120V;          // positions (in Aparatos) below the mean voltage
    std::vector<int> ListaBarra1;        // positions on bus bar #1, "e1" order
    std::vector<int> ListaBarra2;        // positions on bus bar #2, "e2" order
    std::vector<int> ListaDosPolos;      // positions with a two-pole "e3" circuit
    double SumaBarra1 = 0;               // W
    double SumaBarra2 = 0;               // W
    double SumaDosPolos = 0;             // W
    double DemandaGeneral = 0;           // VA
    double VoltajeBajo = 0;              // V
    double VoltajeAlto = 0;              // V
    int CircuitosAlumbrado = 0;
    int CircuitosGenerales = 0;          // lighting + kitchen + laundry
    int CircuitosReserva = 0;            // spare circuits for the expansion
    double CargaBarraMayorVA = 0;        // the "feeder" VA line
    double CorrienteAlimentador = 0;     // A
    double CorrienteNeutral = 0;         // A
    int SetsTuberia = 0;                 // conduit sets the feeder loop ended with
    int ConductoresPorFase = 0;          // total parallel sets = number of conduits
    std::string CalibreAlimentador;      // phase conductor size, without unit
    // Conduit area of the feeder's neutral conductors plus, in non-metallic
    // conduit, its equipment grounding conductors, in²: what the conduit of
    // every floor feeder carries besides its phase conductors.
    double AreaNeutroTierra = 0;
    bool ConduitNoMetalico = false;      // an equipment grounding conductor was sized
    double EspaciosPanel = 0;            // spaces needed for one panel
    int NumPaneles = 0;
    int PanelElegido = -1;               // index in the catalogue
};

struct ResultadoVivienda {
    // Set when the calculation was stopped: the warning, as its key and data,
    // for the window to show in its language. Then nothing else is meaningful
    // and nothing must be written.
    std::shared_ptr<const Error> Aviso;
    bool Ok() const { return !Aviso; }

    // The bytes of "\tmp\resuelto.tm$" and "\tmp\cab_tierra.tm$"
    // (Windows-1252, CR LF after every line).
    std::string Resuelto;
    std::string CabTierra;

    // Session members the results window and the reports read.
    Fijo CargaGeneralVA;
    std::string DescTablaConductores;
    std::string DescTablaBreakers;
    std::string DescTablaTierra;
    std::string TipoTuberia;
    std::string TextoVoltajePrimario;
    std::string TextoVoltajeSecundario;
    Fijo AreaM2;
    Fijo SalidasCargaGeneral;
    int64_t AreaPies2 = 0;               // area in square feet, rounded half to even
    int NumAparatos = 0;

    DetalleVivienda Detalle;
};

// Runs the dwelling calculation. Never throws for bad input: a value the
// calculation cannot work with (a voltage that is not a positive number, a
// design factor of zero where it divides, a damaged table, a count out of
// range, a catalogue without a one-phase panel, a current no conduit can
// carry ...) gives a result holding only the warning.
ResultadoVivienda CalculoVivienda(const EntradaVivienda& entrada, const ProgresoVivienda& progreso = {});

// Results the program could not open again would be results lost: a
// calculation whose files (their bytes) pass what the program reads, `limite`,
// stops with a warning before anything is written.
void ComprobarResultadosLegibles(std::initializer_list<std::string_view> archivos,
                                 unsigned long long limite = kLimiteArchivo);

// What the residence window's boxes hold when the user asks for the results.
struct CajasVivienda {
    double AreaM2 = 0;
    double Salidas = 0;
    std::string TextoVoltajePrimario;
    std::string TextoVoltajeSecundario;
    std::string TipoTuberia;
};

// The calculation's input as the residence window captures it: its boxes and
// the active factors, the appliance files and the expansion percentage of the
// program folder's tmp, and the tables of `tablas` (the program folder's own
// without it). The window and `trazel-case` both build it here, so a
// reference case runs what the user runs. Throws Error naming the file that
// cannot be read.
EntradaVivienda CapturarEntradaVivienda(const std::filesystem::path& programa, const CajasVivienda& cajas,
                                        const ConjuntoFactores& factores, Idioma idioma,
                                        const FuenteTablas& tablas = {});

// Writes the two files of a successful result, `resuelto` and `cabTierra`,
// both or, on any failure, neither: the files there before stay as they
// were, so no half result passes for a finished one. Throws ErrorArchivo
// when a file cannot be written; a result with a warning writes nothing.
void EscribirResultadoVivienda(const std::filesystem::path& resuelto, const std::filesystem::path& cabTierra,
                               const ResultadoVivienda& r);
// The same into the tmp folder of the program folder.
void EscribirResultadoVivienda(const std::filesystem::path& programa, const ResultadoVivienda& r);

} // namespace trazel
