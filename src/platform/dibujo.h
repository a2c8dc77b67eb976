#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel::plataforma {

// A drawing as strokes and words, in twips from its top left corner. The
// screen and the printer paint the same list at their own resolution, so the
// paper gets lines and searchable text rather than a picture of them.
struct PuntoDibujo {
    double x = 0, y = 0;
    bool operator==(const PuntoDibujo&) const = default;
};

struct TrazoDibujo {
    enum class Tipo {
        Linea,       // puntos[0] to puntos[1]
        Rectangulo,  // outline of the box
        Elipse,      // outline of the ellipse inside the box
        Poligono,    // the closed polygon through puntos, filled
        Texto,       // the text inside the box, wrapped at blanks
    };
    Tipo tipo = Tipo::Linea;
    std::vector<PuntoDibujo> puntos;
    double x = 0, y = 0, ancho = 0, alto = 0;  // the box
    std::string texto;
    double puntosFuente = 8;  // the largest size the text is set in
    bool negrita = false;
    bool centrado = false;
    // Texts of one group (other than 0) are set in one size, the smallest
    // any of them needs.
    int grupo = 0;
};

struct Dibujo {
    double ancho = 0, alto = 0;  // twips
    std::vector<TrazoDibujo> trazos;
};

// The scale that makes a drawing of `ancho` x `alto` as large as an area of
// `anchoArea` x `altoArea` allows with its proportions kept.
double EscalaParaCaber(double ancho, double alto, double anchoArea, double altoArea);

// How a font measures, at a given size in points, in one unit of length
// (twips for a drawing): the width of a text and the height of one line
// (ascent plus descent, so that no letter of one line reaches the next).
struct MedidasFuente {
    std::function<double(std::string_view texto, double puntos)> ancho;
    std::function<double(double puntos)> altoLinea;
};

// A font's measures are rounded: a text, a row or a tab stop compared with
// the room it has gets this much more, so rounding never pushes a word to
// the next row, stop or page by a hair.
inline constexpr double kHolguraMedida = 1e-6;

// A text set in its box: the size chosen and its lines, top to bottom, each
// one `altoLinea` below the one before.
struct TextoEnCaja {
    double puntos = 0;
    double altoLinea = 0;
    std::vector<std::string> lineas;
};

// Sets `texto` in a box of `ancho` x `alto`: lines broken at blanks, in the
// largest size up to `puntos` (by steps of a quarter point, down to
// `minimo`) at which every line is as wide as the box at most and all the
// lines, descenders included, fit its height. A word wider than the box at
// the smallest size keeps its row alone; at the smallest size the lines may
// run below the box, but no letter is ever cut.
TextoEnCaja DisponerTextoEnCaja(std::string_view texto, double ancho, double alto, double puntos, double minimo,
                                const MedidasFuente& medidas);

} // namespace trazel::plataforma
