#pragma once
#include <string>

class QWidget;

namespace trazel::plataforma {
class IMensajes;
}

namespace trazel::ui {

// A warning of a control's own (a value refused when a box is left): the
// exclamation icon, OK and the title "¡ADVERTENCIA!..." in the window's
// language; `texto` is already translated.
//
// The window the box belongs to is not taken as activated when the box
// closes: its activation re-reads files and empties boxes, and would undo
// the very correction the warning just made.
void AdvertirEnControl(QWidget* ventana, plataforma::IMensajes* mensajes, const std::string& texto);

// For the window's activation handler: true (once) when this activation is
// the close of such a warning and must be skipped.
bool OmitirActivacion(QWidget* ventana);

} // namespace trazel::ui
