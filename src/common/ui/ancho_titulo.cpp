#include "common/ui/ancho_titulo.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>

namespace trazel::ui {
namespace {

// Room for the title bar's icon and its three buttons beside the title.
constexpr int kMarcoTitulo = 120;

class FiltroTitulo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange) && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            // The window is widened, not given a minimum: its layout keeps
            // setting the minimum its content needs.
            if (w->isWindow() && !qobject_cast<QMessageBox*>(w) && w->minimumWidth() != w->maximumWidth()) {
                const int necesario = std::min(AnchoParaTitulo(w), w->maximumWidth());
                if (w->width() < necesario)
                    w->resize(necesario, w->height());
            }
        }
        return false;
    }
};

// Title bars often use a bold face: measure with it, to be safe.
QFontMetrics MedidaTitulo(const QWidget* ventana)
{
    QFont f = ventana->font();
    f.setBold(true);
    return QFontMetrics(f);
}

} // namespace

int AnchoParaTitulo(const QWidget* ventana)
{
    return MedidaTitulo(ventana).horizontalAdvance(ventana->windowTitle()) + kMarcoTitulo;
}

QString TituloQueCabe(const QWidget* ventana, const QString& titulo, const QString& parte)
{
    const qsizetype donde = titulo.lastIndexOf(parte);
    if (parte.isEmpty() || donde < 0) return titulo;
    const QFontMetrics medida = MedidaTitulo(ventana);
    QString resto = titulo;
    resto.remove(donde, parte.size());
    // A pixel or two to spare: the pieces measured apart may kern differently.
    const int libre = ventana->width() - kMarcoTitulo - medida.horizontalAdvance(resto) - 2;
    QString cabe = titulo;
    cabe.replace(donde, parte.size(), medida.elidedText(parte, Qt::ElideMiddle, std::max(libre, 0)));
    return cabe;
}

void VigilarAnchoDeTitulos()
{
    static FiltroTitulo* filtro = nullptr;
    if (filtro || !qApp)
        return;
    filtro = new FiltroTitulo(qApp);
    qApp->installEventFilter(filtro);
}

} // namespace trazel::ui
