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

// Lays a footer line out: its text, without the blanks and tabs around it,
// ends at the right edge of the paper, on one row. A text wider than the
// paper, or split by a tab, is laid out as DisponerLinea lays it.
std::vector<Renglon> DisponerPie(std::string_view texto, double ancho, double tabulacion, const MedirTexto& medir);

// A printed row as the page breaking sees it.
struct FilaPagina {
    double alto = 0;
    bool titulo = false;  // a row of a heading line
    bool vacia = false;
    bool seguida = false;  // a further row of the line of the row before
    bool pie = false;      // a row of a footer line
};

// A heading goes to the next page together with this many rows of text
// after it (blank rows between them do not count): a heading is never the
// last thing on a page.
inline constexpr int kFilasTrasTitulo = 2;

// The page (from 0) of each row, filling pages `altoPagina` high one after
// the other. A row that does not fit starts a new page, and takes along the
// heading it belongs to with the rows between; a footer row takes along every
// row of the last line of text before it, so a footer never stands alone on a
// page. Only a group taller than a whole page is broken where it must be.
std::vector<int> Paginar(const std::vector<FilaPagina>& filas, double altoPagina);

} // namespace trazel::plataforma
