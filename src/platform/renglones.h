#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel::plataforma {

// A piece of a printed line and where it starts, in the device's units from
// the left edge of the printable area.
struct TrozoRenglon {
    double x = 0;
    std::string texto;
    bool operator==(const TrozoRenglon&) const = default;
};
using Renglon = std::vector<TrozoRenglon>;

// The width of a UTF-8 text in the printer's font, in device units.
using MedirTexto = std::function<double(std::string_view)>;

// Lays one line of a plain-text report out on paper `ancho` units wide, the
// way a typewriter would: a tab moves to the next stop (every `tabulacion`
// units) at least a blank away from the text before it. A line too wide for the paper goes on in further rows, broken at
// blanks, starting where its text started after its leading tabs and blanks,
// so an indented value stays under its own column; a word wider than a whole
// row is broken where it must. Nothing is ever placed past `ancho`. An empty
// line is one empty row.
std::vector<Renglon> DisponerLinea(std::string_view texto, double ancho, double tabulacion,
                                   const MedirTexto& medir);

} // namespace trazel::plataforma
