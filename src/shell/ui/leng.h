#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/traduccion.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

// The language dialog. Its texts are the same in both languages (each label
// says its line in its own language), so it is never translated.
class leng : public QDialog {
    Q_OBJECT
public:
    leng(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label1;        // "Select a language:"
    QLabel* Label2;        // "Seleccione un lenguaje:"
    QLabel* Image1;        // the picture of English, beside its line
    QLabel* Image2;        // the picture of Spanish, beside its line
    QGroupBox* Frame1;
    QRadioButton* Op2;     // "Español"
    QRadioButton* Op1;     // "English"
    QPushButton* Command1; // "&OK"

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    void Command1_Click();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

// The language change, run on the window that asks for it (the main window
// or the design-factor window): shows the language dialog, warns in the
// language being left when the language changes, stores the choice as
// "Lenguaje", translates that window again and puts the help files of the
// language in place.
void CambiarIdioma(QWidget* ventana, Sesion& sesion, const plataforma::Servicios& servicios);

// The language change as a window of the registry (`Ventana::Leng`), for the
// windows that stand below the shell and so cannot call CambiarIdioma: it is
// never shown itself, showing it runs the change on the window that opens it.
class CambioIdioma : public QDialog {
    Q_OBJECT
public:
    CambioIdioma(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent);
    int exec() override;

private:
    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
};

} // namespace trazel::ui
