#pragma once
#include <functional>

namespace trazel::plataforma {
class IImpresora;
}

namespace trazel::ui {

class JuntaVentana;

// A window's print command: the printer's own dialog, then `contenido` for
// every copy asked. A failure is said through the window's joint, never
// taken for a printed page; no printer or no copy asked prints nothing.
void ImprimirDesdeVentana(plataforma::IImpresora* impresora, const JuntaVentana& junta,
                          const std::function<void(plataforma::IImpresora&)>& contenido);

} // namespace trazel::ui
