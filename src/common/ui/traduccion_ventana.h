#pragma once
#include "common/traduccion.h"

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace trazel::plataforma {
class IMensajes;
}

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

// The language the window was last translated into; nothing before its
// first translation.
std::optional<Idioma> IdiomaDeVentana(const QWidget* ventana);

// A window's own TraducirCorrecto: the text of the key in the language the
// window was last translated into (the key itself, normalised, before that).
std::string TraducirCorrectoVentana(const QWidget* ventana, Clave clave);

// The program's warning box (see common/advertencia.h) shown for a window:
// its title in the window's language.
void AdvertirVentana(const QWidget* ventana, plataforma::IMensajes* mensajes, const std::string& texto);

} // namespace trazel::ui
