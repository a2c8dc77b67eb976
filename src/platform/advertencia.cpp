/*
 * Shows the warning box with the exclamation icon, OK, and the warning title translated into
 * `idioma`.
 */
#include "platform/advertencia.h"

#include "platform/mensajes.h"

namespace trazel {

void Advertir(plataforma::IMensajes* mensajes, const std::string& texto, Idioma idioma)
{
    if (!mensajes) return;
    mensajes->Mostrar(texto, plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion,
                      TraducirCorrecto(kTituloAdvertencia, idioma));
}

} // namespace trazel
