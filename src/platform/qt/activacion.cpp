/*
 * Turns Show and Hide events of top-level windows into activation callbacks, through one event
 * filter on the application. Observar records a window's callback and its Cuando mode, and Olvidar
 * drops all its entries. When a modal window of this program shows, the window that opened it goes
 * into abridores_. When that modal window hides, the opener's callback is queued through
 * Programar, which runs Ejecutar later from the event loop. enCurso_ and callada_ mark running
 * activations and SinActivar calls, so that closing a box they opened queues nothing.
 */
#include "platform/qt/activacion.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QTimer>
#include <QWidget>

namespace trazel::plataforma::qt {

Activacion& Activacion::Instancia()
{
    static Activacion* instancia = new Activacion;  // lives as long as the application
    return *instancia;
}

// Needs the application object to exist already: this object is its child and filters its events,
// so every widget's Show and Hide pass through eventFilter.
Activacion::Activacion() : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

void Activacion::Observar(QWidget* ventana, std::function<void()> alActivarse, Cuando cuando)
{
    observadas_[ventana] = std::move(alActivarse);
    cuando_[ventana] = cuando;
    // Destruction forgets the window, so no map keeps a key that points to a dead widget.
    connect(ventana, &QObject::destroyed, this, [this, ventana] { Olvidar(ventana); });
}

void Activacion::Olvidar(QWidget* ventana)
{
    observadas_.erase(ventana);
    cuando_.erase(ventana);
    pendientes_.erase(ventana);
    abridores_.erase(ventana);
}

void Activacion::SinActivar(QWidget* ventana, const std::function<void()>& mostrar)
{
    // The previous value is restored afterwards, so nested calls leave the outer window silenced
    // once the inner one returns.
    QWidget* previa = callada_;
    callada_ = ventana;
    mostrar();
    callada_ = previa;
}

bool Activacion::DelSistema(const QWidget* modal)
{
    return qobject_cast<const QFileDialog*>(modal) || qobject_cast<const QAbstractPrintDialog*>(modal) ||
           qobject_cast<const QPageSetupDialog*>(modal) || qobject_cast<const QColorDialog*>(modal) ||
           qobject_cast<const QFontDialog*>(modal);
}

QWidget* Activacion::Abridor(QWidget* modal) const
{
    // The nearest observed window up the parent chain opened it.
    for (QWidget* p = modal->parentWidget(); p; p = p->parentWidget()) {
        QWidget* w = p->window();
        if (observadas_.count(w)) return w;
        // Jumps to the top-level window, so the next step climbs from that window's parent.
        p = w;
    }
    // A box without a parent belongs to the window the user was working in.
    if (QWidget* activa = QApplication::activeWindow(); activa && activa != modal && observadas_.count(activa))
        return activa;
    // Last resort: the window whose activation ran most recently, if it is still visible.
    if (ultimaActiva_ && ultimaActiva_ != modal && ultimaActiva_->isVisible()) return ultimaActiva_;
    return nullptr;
}

void Activacion::Programar(QWidget* ventana)
{
    // When a call is already queued, the window gets nothing more, so several causes before it
    // runs give one call.
    if (pendientes_[ventana]) return;
    pendientes_[ventana] = true;
    QPointer<QWidget> guardia(ventana);
    QTimer::singleShot(0, this, [this, guardia, ventana] {
        // Cleared before running, so a cause arising during the callback can queue a fresh call;
        // the guard covers a window destroyed meanwhile.
        pendientes_.erase(ventana);
        if (!guardia || !guardia->isVisible()) return;
        Ejecutar(ventana);
    });
}

void Activacion::Ejecutar(QWidget* ventana)
{
    auto it = observadas_.find(ventana);
    if (it == observadas_.end()) return;
    ultimaActiva_ = ventana;
    auto llamada = it->second;  // the callback may stop observing
    // Saved and restored, so a nested activation leaves the outer one marked when it returns.
    QWidget* previo = enCurso_;
    enCurso_ = ventana;
    llamada();
    enCurso_ = previo;
}

bool Activacion::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto tipo = evento->type();
    // Spontaneous events come from the window system (a restore, a switch between applications),
    // so only Show and Hide of the program's own widgets count.
    if ((tipo != QEvent::Show && tipo != QEvent::Hide) || evento->spontaneous() || !objeto->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (!w->isWindow()) return false;

    if (tipo == QEvent::Show) {
        // A system dialog is an errand of the window that opened it, not a
        // window of the program to come back from.
        if (w->isModal() && !DelSistema(w) && !abridores_.count(w)) abridores_[w] = Abridor(w);
        if (auto it = cuando_.find(w); it != cuando_.end()) {
            if (it->second == Cuando::AlMostrarse)
                Ejecutar(w);
            else
                Programar(w);
        }
    } else {
        auto it = abridores_.find(w);
        if (it != abridores_.end()) {
            QPointer<QWidget> abridor = it->second;
            abridores_.erase(it);
            // True for a message box shown during the opener's own activation, or for any box
            // shown inside SinActivar for it; its close then queues nothing.
            const bool avisoDeSuActivacion =
                (abridor == enCurso_ && qobject_cast<QMessageBox*>(w)) || (abridor && abridor == callada_);
            auto modo = abridor ? cuando_.find(abridor) : cuando_.end();
            if (abridor && abridor->isVisible() && modo != cuando_.end() && modo->second == Cuando::AlActivarse &&
                !avisoDeSuActivacion)
                Programar(abridor);
        }
    }
    // The event always goes on to its target.
    return false;
}

} // namespace trazel::plataforma::qt
