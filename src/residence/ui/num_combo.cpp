/*
 * Backs the numeric entry box. PonerValor stores a number both as display text and exactly, and
 * Valor returns that exact number only while the text is still the one it set; otherwise Valor
 * reads the trimmed text with LeerNumero. ValorDeCaja and PonerCaja carry the box's content to and
 * from a design record's Valor, and Confirmado is raised through AlConfirmar.
 */
#include "residence/ui/num_combo.h"

#include "common/numero.h"
#include "common/ui/al_confirmar.h"

#include <QStyle>

#include <algorithm>

namespace trazel::ui {

NumCombo::NumCombo(QWidget* parent) : QLineEdit(parent) { ConectarControles(); }

QSize NumCombo::minimumSizeHint() const
{
    const QSize propio = QLineEdit::minimumSizeHint();
    const QMargins m = textMargins();
    // The text's room as the line edit lays it out: its frame, its text
    // margins and two pixels each side.
    const int marco = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int ancho = fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + m.left() + m.right() + 4 +
                      2 * marco;
    return {std::max(propio.width(), ancho), propio.height()};
}

void NumCombo::ConectarControles()
{
    AlConfirmar(this, [this] { emit Confirmado(); });
}

std::string NumCombo::Texto() const { return text().trimmed().toStdString(); }

bool NumCombo::Vacio() const { return text().trimmed().isEmpty(); }

std::optional<double> NumCombo::Valor() const
{
    // The raw text is compared, so any edit, even an added blank, falls back to reading the digits
    // shown.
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

Valor ValorDeCaja(const NumCombo* caja)
{
    // Emptiness is checked first so an empty box becomes the empty text, and a non-number is kept
    // as typed.
    if (caja->Vacio()) return Valor(std::string());
    if (auto v = caja->Valor()) return Valor(*v);
    return Valor(caja->Texto());
}

void PonerCaja(NumCombo* caja, const Valor& v)
{
    if (v.EsNumero())
        caja->PonerValor(v.Numero());
    else
        caja->PonerTexto(v.Texto());
}

} // namespace trazel::ui
