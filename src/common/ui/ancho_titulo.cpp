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

} // namespace

int AnchoParaTitulo(const QWidget* ventana)
{
    // Title bars often use a bold face: measure with it, to be safe.
    QFont f = ventana->font();
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(ventana->windowTitle()) + kMarcoTitulo;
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
