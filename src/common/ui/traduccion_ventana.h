#pragma once
#include "common/traduccion.h"

#include <optional>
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

// The language `ventana` was last translated into; nothing before its first
// translation. Read through JuntaVentana (kit/ui/junta_ventana.h).
std::optional<Idioma> IdiomaDeVentana(const QWidget* ventana);

// JuntaVentana's language for code that holds a window but not its joint: the
// language the window was last translated into, the session's before that.
Idioma IdiomaVentana(const QWidget* ventana, Idioma idiomaSesion);

// A window's own TraducirCorrecto, for code that holds a window but not its
// joint: the text of the key in the language the window was last translated
// into (the key itself, normalised, before that).
std::string TraducirCorrectoVentana(const QWidget* ventana, Clave clave);

} // namespace trazel::ui
