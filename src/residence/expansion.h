#pragma once
#include "common/clave.h"
#include "common/linea.h"
#include "shell/tipos_diseno.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// The future-expansion percentage of the current design, the one line of
// "\tmp\expans.tm$" (25 means 25 %, 0 none).

// The line as the line reader gives it. A missing or empty file is 0: start-up
// writes "0" before any window reads it, so no file simply means no expansion.
Valor LeerPorcentajeExpansion(const std::filesystem::path& programa);

// The percentage as a number for the calculations. Throws ErrorArchivo naming
// the file when its line is not a number.
double PorcentajeExpansionNumero(const std::filesystem::path& programa);

// Rewrites the file with one line: a number in number form (" 25 "), a text
// unchanged (the dialog stores the text of its box, "25").
void EscribirPorcentajeExpansion(const std::filesystem::path& programa, const Valor& valor);

// An entry of the expansion box as the box must keep it: the shortest text of
// the number ("25.0" gives "25", "030" gives "30", "12.50" gives "12.5").
// Nothing for a text that is not a number, the empty text included, and for a
// negative percentage, which would take capacity away from the feeder and
// the panel instead of reserving it.
std::optional<std::string> NormalizarExpansion(std::string_view entrada);

// What the expansion dialog recommends for a design kind (a building, or
// anything else as a residence): two lines of advice and the
// percentages offered, all of them keys of the interface dictionary. A
// building's feeders already carry demand factors over many apartments, so
// less room is reserved than for one house.
struct RecomendacionExpansion {
    Clave Linea1;
    Clave Linea2;
    std::vector<const char*> Opciones;  // percentages, not translated
};
RecomendacionExpansion RecomendarExpansion(ModoDiseno modoEdificio);

} // namespace trazel
