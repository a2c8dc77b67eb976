#include "common/ui/al_confirmar.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace trazel::ui {

namespace {

// Set while VolverA moves the focus; one GUI thread, so one flag serves.
bool volviendo = false;

class Vigia : public QObject {
public:
    Vigia(QWidget* caja, std::function<void()> comprobar)
        : QObject(caja), caja_(caja), tipo_(caja->metaObject()), comprobar_(std::move(comprobar))
    {
        caja_->installEventFilter(this);
        QLineEdit* texto = qobject_cast<QLineEdit*>(caja_);
        if (auto* combo = qobject_cast<QComboBox*>(caja_)) {
            texto_ = combo->lineEdit();
            texto = texto_;
            // The combo is editable already: its text box is watched too.
            if (texto_) texto_->installEventFilter(this);
        }
        if (texto) connect(texto, &QLineEdit::returnPressed, this, [this] { Comprobar(); });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const bool deLaCaja = objeto == caja_ || (texto_ && objeto == texto_);
        if (evento->type() == QEvent::FocusIn && deLaCaja) tipoVentana_ = caja_->window()->metaObject();
        // A box or a window being destroyed gives up the focus too, when what
        // the check reads may be gone; its type is no longer its own then.
        // (The window's own type is learnt when the box first takes the focus.)
        const bool enteros = caja_->metaObject() == tipo_ &&
                             (!tipoVentana_ || caja_->window()->metaObject() == tipoVentana_);
        if (evento->type() == QEvent::FocusOut && deLaCaja && enteros) {
            const auto razon = static_cast<QFocusEvent*>(evento)->reason();
            QWidget* nuevo = QApplication::focusWidget();
            // Moving between the combo and its own text box is not leaving.
            const bool dentro = nuevo && (nuevo == caja_ || nuevo == texto_);
            if (!dentro && !volviendo && razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
                Comprobar();
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Comprobar()
    {
        // The combo and its text box both lose the focus when the user
        // leaves; the warning a check shows takes the focus away again.
        if (comprobando_) return;
        comprobando_ = true;
        struct Fin {
            bool& b;
            ~Fin() { b = false; }
        } fin{comprobando_};
        comprobar_();
    }

    QWidget* caja_;
    const QMetaObject* tipo_;
    const QMetaObject* tipoVentana_ = nullptr;
    QLineEdit* texto_ = nullptr;
    std::function<void()> comprobar_;
    bool comprobando_ = false;
};

} // namespace

void AlConfirmar(QWidget* caja, std::function<void()> comprobar)
{
    if (caja) new Vigia(caja, std::move(comprobar));
}

void VolverA(QWidget* caja)
{
    if (!caja) return;
    const bool antes = volviendo;
    volviendo = true;
    caja->setFocus(Qt::OtherFocusReason);
    volviendo = antes;
}

} // namespace trazel::ui
