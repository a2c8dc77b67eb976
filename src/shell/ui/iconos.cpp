#include "shell/ui/iconos.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The icons live in a static library: their resources are pulled in
// explicitly, once, from outside any namespace as Qt requires.
static void IniciarRecursoIconos() { Q_INIT_RESOURCE(iconos); }

namespace trazel::ui {

QIcon IconoPropio(const QString& nombre)
{
    static const bool iniciado = (IniciarRecursoIconos(), true);
    (void)iniciado;
    QSvgRenderer dibujo(QStringLiteral(":/iconos/%1.svg").arg(nombre));
    if (!dibujo.isValid())
        return {};
    QIcon icono;
    for (int lado : {16, 24, 32, 48, 64, 96, 128}) {
        QPixmap p(lado, lado);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        dibujo.render(&pintor);
        pintor.end();
        icono.addPixmap(p);
    }
    return icono;
}

} // namespace trazel::ui
