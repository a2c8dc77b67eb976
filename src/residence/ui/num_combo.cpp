#include "residence/ui/num_combo.h"

#include "common/numero.h"

#include <QFocusEvent>

namespace trazel::ui {

NumCombo::NumCombo(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::returnPressed, this, &NumCombo::Confirmar);
}

std::string NumCombo::Texto() const { return text().trimmed().toStdString(); }

bool NumCombo::Vacio() const { return text().trimmed().isEmpty(); }

std::optional<double> NumCombo::Valor() const
{
    if (exacto_ && text() == textoExacto_) return exacto_;
    const std::string t = Texto();
    if (t.empty()) return std::nullopt;
    return LeerNumero(t);
}

void NumCombo::PonerValor(double valor)
{
    textoExacto_ = QString::fromStdString(TextoNumero(valor));
    exacto_ = valor;
    setText(textoExacto_);
}

void NumCombo::PonerTexto(const std::string& texto)
{
    exacto_.reset();
    setText(QString::fromStdString(texto));
}

void NumCombo::Confirmar()
{
    // A warning shown while committing takes the focus away: that is not
    // leaving the box a second time.
    if (confirmando_) return;
    confirmando_ = true;
    emit Confirmado();
    confirmando_ = false;
}

void NumCombo::focusOutEvent(QFocusEvent* evento)
{
    QLineEdit::focusOutEvent(evento);
    const auto razon = evento->reason();
    if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) Confirmar();
}

} // namespace trazel::ui
