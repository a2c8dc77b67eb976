#pragma once
#include "common/clave.h"
#include "common/fijo.h"
#include "residence/lectura_resultados.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// The display text of a Spanish literal in the language of the window asking.

// The results grid: five columns, each with its heading key, width in twips
// and alignment as the grid control's code (0 left-top, 3 centre-top,
// 2 left-bottom).
inline constexpr int kColumnasGrid = 5;
struct ColumnaGrid {
    Clave encabezado;
    int anchoTwips;
    int alineacion;
};
extern const std::array<ColumnaGrid, kColumnasGrid> kColumnasResultados;

using FilaGrid = std::array<std::string, kColumnasGrid>;

// The per-floor feeder texts of a building: index the floor (row 0 unused),
// then 0 the conductor text and 1 the conduit text.
using AlimentadoresPiso = std::vector<std::array<std::string, 2>>;

// Everything the results window shows, computed from the results files.
struct VistaResultados {
    bool apartamento = false;
    std::vector<FilaGrid> filas;  // row 0: the five headings

    std::string Resultados;   // title
    std::string Label11;      // feeder conductors in each conduit
    std::string Label13;      // feeder protection
    std::string ILinea;       // line current
    std::string INeutral;     // neutral current
    std::string neutral;      // neutral conductors in each conduit
    std::string tuberia;      // conduit
    std::string Label6;       // equipment ground heading (empty with metallic conduit)
    std::string Label8;       // equipment ground conductors
    std::string nPanel, nFase, nBK, Ibarra2200, blabla;
    std::string gnd;          // grounding electrode

    // The ten captions of the single-line diagram ("\tmp\tmp.tm$").
    std::array<std::string, 10> textosUnifilar;
};

// The whole number a file value stands for where the program shows an
// integer part: the greatest whole number not above it.
std::string TextoEntero(double valor);

// "1 Panel" / "3 Paneles": a count read as a number is singular only at 1; a
// catalogue value that is text is never "one".
bool EsUnaUnidad(const Valor& v);

// Builds the view. `cargaGeneralVA` is the general load the calculation kept
// (the grid shows half of it on each bus); `expansion` the percentage of
// "\tmp\expans.tm$" (0 for none). Appliance kinds are recognised in either
// language.
VistaResultados ConstruirVistaResultados(const ResultadosLeidos& r, const CableTierraLeido& tierra, double expansion,
                                         Fijo cargaGeneralVA, bool apartamento, const Traductor& T);

// The highest floor of a floor browser: the floors per tower rounded to the
// nearest whole number (halves to even), at least 1.
int PisosNavegador(Fijo pisosPorTorre);

// Floor v's feeder texts; nothing when the building calculation left no such
// floor.
std::optional<std::array<std::string, 2>> TextosPiso(const AlimentadoresPiso& pisos, int v);

// The diagram captions, ten text lines, rewritten whole.
void EscribirTextosUnifilar(const std::filesystem::path& programa, const std::array<std::string, 10>& textos);
// Reads them back; throws ErrorArchivo when the file is missing or short.
std::array<std::string, 10> LeerTextosUnifilar(const std::filesystem::path& programa);

} // namespace trazel
