/*
 * Opens the other parts' windows for the main window. The residence and building routes share
 * DisenoCALL, which checks that the window is available, asks for confirmation only when the
 * design kind would change, prepares the session's hand-over and then shows the window. The setups
 * and short-circuit routes only show their windows.
 */
#include "shell/ui/llamadas.h"

#include "platform/advertencia.h"
#include "common/error.h"
#include "platform/mensajes.h"
#include "shell/sesion.h"
#include "common/traduccion.h"
#include "shell/traspaso.h"
#include "common/ui/traduccion_ventana.h"

#include <QDialog>
#include <QWidget>

namespace trazel::ui {

namespace {
void DisenoCALL(Ventana ventana, ModoDiseno tipo, QWidget* padre, Sesion& sesion, plataforma::IMensajes* mensajes,
                const std::function<bool()>& confirmar)
{
    // An unavailable window gets a note and leaves the session untouched.
    if (!VentanaDisponible(ventana)) {
        NotaNoDisponible(padre, mensajes);
        return;
    }
    // Confirmation is asked only when the kind changes and a callback is given; with no callback
    // the change goes ahead.
    if (CambiaTipoDiseno(sesion, tipo) && confirmar && !confirmar()) return;
    try {
        // A preparation Error is shown in the session's language, and the window is not opened.
        PrepararVentanaDiseno(sesion, tipo);
    } catch (const Error& x) {
        Advertir(mensajes, TraducirError(x, sesion.Idioma), sesion.Idioma);
        return;
    }
    MostrarVentana(ventana, padre, mensajes);
}
} // namespace

void casasCALL(QWidget* padre, Sesion& sesion, plataforma::IMensajes* mensajes,
               const std::function<bool()>& confirmarCambio)
{
    DisenoCALL(Ventana::Casas, kTipoCasa, padre, sesion, mensajes, confirmarCambio);
}

void edificiosCALL(QWidget* padre, Sesion& sesion, plataforma::IMensajes* mensajes,
                   const std::function<bool()>& confirmarCambio)
{
    DisenoCALL(Ventana::Edificios, kTipoEdificio, padre, sesion, mensajes, confirmarCambio);
}

void setupsCALL(QWidget* padre, plataforma::IMensajes* mensajes) { MostrarVentana(Ventana::Setups, padre, mensajes); }
void cortosCALL(QWidget* padre, plataforma::IMensajes* mensajes) { MostrarVentana(Ventana::Cortos, padre, mensajes); }

} // namespace trazel::ui
