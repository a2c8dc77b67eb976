#pragma once
#include "shell/traduccion.h"

class QWidget;

namespace trazel::ui {

// Translates a window's captions, labels, buttons, menus, tooltips and list
// items into the language; text boxes are left alone. Can be called again to
// switch language.
void TraducirVentana(QWidget* ventana, Idioma idioma);

} // namespace trazel::ui
