/*
 * The printer's dialog returns the number of copies, ImprimirCopias runs `contenido` that many
 * times, and an Error it throws becomes a warning through the window's joint.
 */
#include "kit/ui/imprimir_ventana.h"

#include "common/error.h"
#include "kit/ui/junta_ventana.h"
#include "platform/impresora.h"

namespace trazel::ui {

void ImprimirDesdeVentana(plataforma::IImpresora* impresora, const JuntaVentana& junta,
                          const std::function<void(plataforma::IImpresora&)>& contenido)
{
    if (!impresora)
        return;
    const int copias = impresora->Dialogo();
    if (copias <= 0)
        return;
    try {
        plataforma::ImprimirCopias(*impresora, copias, "Trazel V1.0", contenido);
    } catch (const Error& e) {
        junta.AvisarFallo(Clave("No se pudo imprimir: %1"), e);
    }
}

} // namespace trazel::ui
