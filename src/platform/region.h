#pragma once
#include <optional>
#include <string>
#include <vector>

namespace trazel::plataforma {

struct Rectangulo {
    int x = 0, y = 0, ancho = 0, alto = 0;
    bool operator==(const Rectangulo&) const = default;
};

// A control placed on a window, in the window's client coordinates (pixels).
struct ControlEnVentana {
    std::string nombre;
    Rectangulo area;
    bool directo = true;  // its container is the window itself
};

// The visible region of a shaped window, as a union of rectangles in window
// coordinates: the frame (whole window minus client area) plus the rectangles
// of the controls placed directly on the window, shifted by the frame.
// Timers, players and translators are not visible controls and add nothing.
// Nothing (no change) for a minimized window.
struct RegionVentana {
    std::vector<Rectangulo> marco;      // window rectangle minus client rectangle: up to four bands
    std::vector<Rectangulo> controles;  // one per visible direct control
};
std::optional<RegionVentana> CalcularRegion(bool minimizada, int anchoExterior, int altoExterior,
                                            int anchoInterior, int altoInterior,
                                            const std::vector<ControlEnVentana>& controles);

} // namespace trazel::plataforma
