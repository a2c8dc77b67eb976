#pragma once
#include "common/fijo.h"
#include "platform/dibujo.h"
#include "residence/lectura_resultados.h"
#include "residence/resultados_vista.h"

#include <array>
#include <string>
#include <vector>

namespace trazel {

// The single-line diagram of a dwelling as a list of drawing elements in
// twips from the top left corner of the drawing, which the window paints at
// the resolution of the screen or of the printer.

struct RectTwips {
    int x = 0, y = 0, ancho = 0, alto = 0;
    bool operator==(const RectTwips&) const = default;
};

enum class TipoElemento {
    Linea,           // from (x, y) to (x + ancho, y + alto)
    Rectangulo,
    Circulo,         // the ellipse inside the rectangle
    FlechaArriba,    // an arrow pointing up inside the rectangle
    FlechaIzquierda, // an arrow pointing left inside the rectangle
    Texto,           // a caption set inside the rectangle
};

struct ElementoUnifilar {
    TipoElemento tipo;
    std::string nombre;   // the control's name, where it has one ("Label3", "Line5")
    RectTwips r;
    std::string texto;    // captions only
    bool centrado = false;
    bool negrita = false;
    bool visible = true;
    // Shown only on the printed copy (the footer).
    bool soloImpreso = false;
};

inline constexpr int kAnchoUnifilar = 6240;
inline constexpr int kAltoUnifilar = 6270;

// The places of the window's own controls, in twips.
inline constexpr RectTwips kNavegadorUnifilar{30, 1905, 1050, 165};   // HScroll1
inline constexpr RectTwips kBotonImprimirUnifilar{2475, 5715, 1440, 375};  // Command2
inline constexpr RectTwips kBotonOkUnifilar{4095, 5715, 1440, 375};   // Command1

struct ModeloUnifilar {
    bool apartamento = false;
    std::vector<ElementoUnifilar> elementos;
    // The drawing's size in twips: the building's diagram is a little larger.
    int ancho = kAnchoUnifilar;
    int alto = kAltoUnifilar;
    int pisos = 1;   // highest floor of the browser (apartment)

    ElementoUnifilar* Buscar(std::string_view nombre);
    const ElementoUnifilar* Buscar(std::string_view nombre) const;
    // The caption of a named text; empty when there is none.
    std::string Texto(std::string_view nombre) const;
};

// The diagram of the results in `textos` (the ten captions the results window
// wrote) and the grounding conductor file. A residence shows its grounding
// electrode; an apartment a floor browser in its place.
ModeloUnifilar ConstruirUnifilar(const std::array<std::string, 10>& textos, const CableTierraLeido& tierra,
                                 bool apartamento, Fijo pisosPorTorre, const Traductor& T);

// The drawing as it is painted: on screen without the footer, on paper with
// it. Captions are set in 8 points and the bold title in 10, each shrunk to
// its box where the box is too small.
plataforma::Dibujo DibujoUnifilar(const ModeloUnifilar& m, bool impreso);

// The floor browser moved to floor n: that floor's feeder and conduit. A
// floor the building calculation did not fill changes only the floor caption.
void MostrarPisoUnifilar(ModeloUnifilar& m, int n, const AlimentadoresPiso& pisos, const Traductor& T);

} // namespace trazel
