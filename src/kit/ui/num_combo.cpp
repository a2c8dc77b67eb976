/*
 * A line edit for numbers that remembers the exact double it was last given. Valor returns that
 * double while the text is unchanged and otherwise reads the trimmed text. ValorDeCaja and
 * PonerCaja map the box to and from a number-or-text value.
 */
#include "kit/ui/num_combo.h"

#include "common/numero.h"
#include "common/ui/al_confirmar.h"

namespace trazel::ui {

NumCombo::NumCombo(QWidget* parent) : QLineEdit(parent) { ConectarControles(); }

void NumCombo::ConectarControles()
{
    AlConfirmar(this, [this] { emit Confirmado(); });
}

std::string NumCombo::Texto() const { return text().trimmed().toStdString(); }

bool NumCombo::Vacio() const { return text().trimmed().isEmpty(); }

std::optional<double> NumCombo::Valor() const
{
    // As long as the text is still what PonerValor wrote, the stored double comes back as set,
    // whatever digits TextoNumero showed; any edit drops this path.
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
    // Empty gives an empty text, a readable number gives the number, and anything else keeps its
    // trimmed text.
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
