#include "platform/qt/region_qt.h"

#include "platform/region.h"

#include <QRegion>
#include <QWidget>

namespace trazel::plataforma::qt {

void AjustarRegionAControles(QWidget* ventana)
{
    std::vector<ControlEnVentana> controles;
    for (QObject* hijo : ventana->children()) {
        if (!hijo->isWidgetType()) continue;
        auto* c = static_cast<QWidget*>(hijo);
        if (c->isWindow() || c->isHidden()) continue;
        const QRect g = c->geometry();
        controles.push_back({c->objectName().toStdString(), {g.x(), g.y(), g.width(), g.height()}, true});
    }
    const QRect exterior = ventana->frameGeometry();
    const QRect interior = ventana->geometry();
    auto region = CalcularRegion(ventana->isMinimized(), exterior.width(), exterior.height(), interior.width(),
                                 interior.height(), controles);
    if (!region) return;

    // The mask is in client coordinates: take the frame's offset back out,
    // the same border and title height the region was shifted by.
    const int dx = (exterior.width() - interior.width()) / 2;
    const int dy = exterior.height() - dx - interior.height();
    QRegion mascara;
    for (const auto& r : region->controles) mascara += QRect(r.x - dx, r.y - dy, r.ancho, r.alto);
    ventana->setMask(mascara);
    ventana->update();
}

} // namespace trazel::plataforma::qt
