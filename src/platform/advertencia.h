#pragma once
#include "common/traduccion.h"

#include <string>

namespace trazel {

namespace plataforma {
class IMensajes;
}

// The title of the program's warnings, a key of the dictionary.
inline constexpr Clave kTituloAdvertencia = Clave("¡ADVERTENCIA!...");

// The program's warning box: `texto`, already in the user's language, with
// the exclamation icon, OK and the title "¡ADVERTENCIA!..." in `idioma`.
// Without a message service nothing is shown.
void Advertir(plataforma::IMensajes* mensajes, const std::string& texto, Idioma idioma);

} // namespace trazel
