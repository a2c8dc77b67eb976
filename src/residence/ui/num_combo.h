#pragma once
#include "common/linea.h"

#include <QLineEdit>

#include <optional>
#include <string>

namespace trazel::ui {

// The numeric entry box: a text box whose value is committed when the user
// presses Enter or leaves it. It holds an exact number set by the program
// (an outlet count derived from an area keeps all its digits, not only the
// ones shown) until the user types over it.
class NumCombo : public QLineEdit {
    Q_OBJECT
public:
    explicit NumCombo(QWidget* parent = nullptr);

    // The text with the blanks around it taken off.
    std::string Texto() const;
    bool Vacio() const;
    // The number the box holds: the exact value last set while its text is
    // unchanged, else the text read with the number grammar; nothing when the
    // box is empty or its text is not a number.
    std::optional<double> Valor() const;
    // Shows the number in its shortest text and keeps it exactly.
    void PonerValor(double valor);
    // Sets the text as it is (a text from a file, "" to empty the box).
    void PonerTexto(const std::string& texto);

    // Never narrower than a value of ten figures: a number cut at its left
    // ("2.875" showing ".875") reads as another number, whatever room a
    // longer caption in another language leaves the box.
    QSize minimumSizeHint() const override;

signals:
    // The value was committed: Enter, or the focus went to another control
    // of the window.
    void Confirmado();

private:
    void ConectarControles();
    std::optional<double> exacto_;
    QString textoExacto_;
};

// The box's value as a design record keeps it: a number, a text, or the
// empty text of an empty box.
Valor ValorDeCaja(const NumCombo* caja);

// Puts a design record's value back: a number exactly, a text as it is.
void PonerCaja(NumCombo* caja, const Valor& v);

} // namespace trazel::ui
