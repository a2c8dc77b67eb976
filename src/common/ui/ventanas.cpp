#include "common/ui/ventanas.h"

#include "common/ui/traduccion_ventana.h"
#include "platform/mensajes.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <map>

namespace trazel::ui {

namespace {

struct Registro {
    FabricaVentana fabrica;
    QPointer<QDialog> guardada;  // the kept window, for those that are hidden rather than destroyed
};

std::map<Ventana, Registro>& Registros()
{
    static std::map<Ventana, Registro> registros;
    return registros;
}

// The design windows keep their contents between showings; the calculator
// starts every showing with no chain.
bool SeConserva(Ventana v) { return v == Ventana::Casas || v == Ventana::Edificios; }

} // namespace

void RegistrarVentana(Ventana v, FabricaVentana fabrica)
{
    auto& r = Registros()[v];
    r.fabrica = std::move(fabrica);
    if (r.guardada) delete r.guardada.data();
}

void NotaNoDisponible(QWidget* padre, plataforma::IMensajes* mensajes)
{
    if (auto* m = mensajes)
        m->Mostrar(TraducirCorrectoVentana(padre, Clave("Esta parte de Trazel V1.0 todavía no está disponible.")));
}


void OlvidarVentanas()
{
    for (auto& [v, r] : Registros())
        if (r.guardada) delete r.guardada.data();
}

bool VentanaDisponible(Ventana ventana)
{
    auto it = Registros().find(ventana);
    return it != Registros().end() && it->second.fabrica;
}

bool MostrarVentana(Ventana ventana, QWidget* padre, plataforma::IMensajes* mensajes)
{
    if (!VentanaDisponible(ventana)) {
        NotaNoDisponible(padre, mensajes);
        return false;
    }
    auto& r = Registros()[ventana];
    if (SeConserva(ventana)) {
        // A window built for another (destroyed) parent is built again.
        if (r.guardada && r.guardada->parentWidget() != padre) delete r.guardada.data();
        if (!r.guardada) r.guardada = r.fabrica(padre);
        if (!r.guardada) return false;
        r.guardada->exec();
        return true;
    }
    QPointer<QDialog> dialogo = r.fabrica(padre);
    if (!dialogo) return false;
    dialogo->exec();
    delete dialogo.data();
    return true;
}

} // namespace trazel::ui
