#pragma once
#include <functional>

namespace trazel {
struct ConjuntoFactores;
struct EntradasCasa;
} // namespace trazel

namespace trazel::ui {

class NumCombo;

// The area and outlet boxes of a design window fill each other: the box left
// gives the general load, the other box shows its figure and `entradas` keeps
// the outlets and the square feet. A value that gives no general load is
// warned about through `avisar` and empties both boxes.
void ConfirmarArea(NumCombo* area, NumCombo* nn, const ConjuntoFactores& factores, EntradasCasa& entradas,
                   const std::function<void()>& avisar);
void ConfirmarSalidas(NumCombo* area, NumCombo* nn, const ConjuntoFactores& factores, EntradasCasa& entradas,
                      const std::function<void()>& avisar);

} // namespace trazel::ui
