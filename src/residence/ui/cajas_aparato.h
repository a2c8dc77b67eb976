#pragma once
#include <functional>

class QComboBox;

namespace trazel {
struct Sesion;
}

namespace trazel::ui {

class NumCombo;

// The boxes of an appliance page, the same in the residence's and the
// building's appliance windows.

// The voltage box offers an empty line and the design's two supply voltages,
// and is left empty.
void LlenarVoltajesAparato(QComboBox* voltaje, const Sesion& sesion);

// The key of the caption of the page's button: "&Salir..." when the page
// leaves the window, "&Siguiente..." when it holds an appliance.
const char* LeyendaAparato(const NumCombo* potencia, const QComboBox* voltaje, const NumCombo* corriente);

// A quantity that is neither empty nor a number is warned about through
// `avisar` and emptied.
void ValidarCantidadAparato(NumCombo* caja, const std::function<void()>& avisar);

// A factor that is not a number is warned about through `avisar` and goes
// back to 1.
void ValidarFactorAparato(NumCombo* caja, const std::function<void()>& avisar);

} // namespace trazel::ui
