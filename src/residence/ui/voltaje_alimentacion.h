#pragma once
#include <functional>

class QComboBox;
class QWidget;

namespace trazel {
struct EntradasCasa;
}

namespace trazel::ui {

// What a design window keeps while it checks its supply voltage boxes.
struct EstadoVoltajes {
    bool normalizando = false;  // the box's text is being put right
    bool avisando = false;      // the warning of a box left holding 0 is showing
};

// A supply voltage box changed: its text shows in the shortest form of its
// number; a text that is no number is warned about through `avisar` and the
// box goes back to `predeterminado`.
void CambioVoltaje(QComboBox* combo, const char* predeterminado, EstadoVoltajes& estado,
                   const std::function<void()>& avisar);

// A supply voltage box left: as above, and a voltage of 0 is warned about too
// and the box goes back to `predeterminado`.
void SalidaVoltaje(QComboBox* combo, const char* predeterminado, EstadoVoltajes& estado,
                   const std::function<void()>& avisar);

// Wires a design window's two boxes: each is put right as it changes and
// checked when left, as above, and a voltage picked from its list goes to
// `entradas` at once.
void ConectarVoltajes(QWidget* ventana, QComboBox* primario, const char* primarioPredeterminado,
                      QComboBox* secundario, const char* secundarioPredeterminado, EstadoVoltajes& estado,
                      EntradasCasa& entradas, const std::function<void()>& avisar);

} // namespace trazel::ui
