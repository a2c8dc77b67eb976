#pragma once
#include "common/traduccion.h"

#include <string>
#include <string_view>

class QWidget;

namespace trazel::ui {

// Translates a window's captions, labels, buttons, menus, tooltips and list
// items into the language; text boxes are left alone. Can be called again to
// switch language.
//
// Each text remembers the key it was translated from, so a window shown in
// English goes back to Spanish (and a caption whose Spanish text differs from
// its key keeps working). A text the code has changed since the last
// translation is taken as new: translated when it is a key, left as it is
// otherwise. A widget with the property "trazelNoTraducir" set to true, and
// everything inside it, is never touched, nor are other windows opened with
// this one as parent.
void TraducirVentana(QWidget* ventana, Idioma idioma);

// The property a translated window keeps its language in (read through
// JuntaVentana).
inline constexpr const char* kPropiedadIdioma = "trazelIdioma";

} // namespace trazel::ui
