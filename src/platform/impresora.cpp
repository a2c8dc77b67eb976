/*
 * Applies the minimum paper margin and prints copies, each as a separate document.
 */
#include "platform/impresora.h"

#include <algorithm>

namespace trazel::plataforma {

double MargenImpreso(double margenMm) { return std::max(margenMm, kMargenMinimoMm); }

void ImprimirCopias(IImpresora& impresora, int copias, const std::string& titulo,
                    const std::function<void(IImpresora&)>& contenido)
{
    // A copies count of zero or less prints nothing.
    for (int c = 0; c < copias; ++c) {
        impresora.Empezar(titulo);
        try {
            contenido(impresora);
            impresora.Terminar();
        } catch (...) {
            impresora.Abortar();
            throw;
        }
    }
}

} // namespace trazel::plataforma
