#pragma once
#include "platform/dibujo.h"

class QPainter;

namespace trazel::plataforma::qt {

// Paints a drawing with its top left corner at the painter's origin,
// `unidadesPorTwip` device units to a twip: strokes as strokes and words as
// text, each text set in its box by DisponerTextoEnCaja with the device's own
// font measures, never clipped.
void PintarDibujo(QPainter& pintor, const Dibujo& dibujo, double unidadesPorTwip);

} // namespace trazel::plataforma::qt
