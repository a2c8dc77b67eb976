#include "shell/ui/llamadas.h"

#include "common/advertencia.h"
#include "common/error.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "shell/sesion.h"
#include "common/traduccion.h"
#include "shell/traspaso.h"
#include "common/ui/traduccion_ventana.h"

#include <QDialog>
#include <QWidget>

namespace trazel::ui {

namespace {
void DisenoCALL(Ventana ventana, int tipo, QWidget* padre, Sesion& sesion, const std::function<bool()>& confirmar)
{
    if (!VentanaDisponible(ventana)) {
        NotaNoDisponible(padre);
        return;
    }
    if (CambiaTipoDiseno(sesion, tipo) && confirmar && !confirmar()) return;
    try {
        PrepararVentanaDiseno(sesion, tipo);
    } catch (const Error& x) {
        Advertir(plataforma::Actuales().mensajes, TraducirError(x, sesion.Idioma), sesion.Idioma);
        return;
    }
    MostrarVentana(ventana, padre);
}
} // namespace

void casasCALL(QWidget* padre, Sesion& sesion, const std::function<bool()>& confirmarCambio)
{
    DisenoCALL(Ventana::Casas, kTipoCasa, padre, sesion, confirmarCambio);
}

void edificiosCALL(QWidget* padre, Sesion& sesion, const std::function<bool()>& confirmarCambio)
{
    DisenoCALL(Ventana::Edificios, kTipoEdificio, padre, sesion, confirmarCambio);
}

void setupsCALL(QWidget* padre) { MostrarVentana(Ventana::Setups, padre); }
void cortosCALL(QWidget* padre) { MostrarVentana(Ventana::Cortos, padre); }

} // namespace trazel::ui
