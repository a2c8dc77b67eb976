#include "kit/ui/avisos.h"

#include "platform/mensajes.h"
#include "common/ui/traduccion_ventana.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace trazel::ui {

namespace {
constexpr const char* kOmitir = "trazelOmitirActivacion";
}

void AdvertirEnControl(QWidget* ventana, plataforma::IMensajes* mensajes, const std::string& texto)
{
    if (!mensajes) return;
    ventana->setProperty(kOmitir, true);
    AdvertirVentana(ventana, mensajes, texto);
    // The activation the closing box causes is queued before this, so it
    // still sees the mark; anything later is a real activation again.
    QPointer<QWidget> guardia(ventana);
    QTimer::singleShot(0, ventana, [guardia] {
        if (guardia) guardia->setProperty(kOmitir, false);
    });
}

bool OmitirActivacion(QWidget* ventana)
{
    if (!ventana->property(kOmitir).toBool()) return false;
    ventana->setProperty(kOmitir, false);
    return true;
}

} // namespace trazel::ui
