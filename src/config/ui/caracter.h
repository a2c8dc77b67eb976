#pragma once
#include "kit/ui/junta_ventana.h"
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace trazel {
struct SesionConfiguracion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The table conversion wizard `caracter`: first it collects, one per step,
// the characters to leave out of the pasted text (footnote marks, commas,
// brackets); clicking with the box empty then converts the text into the
// table being entered, asking for its columns and its note.
class caracter : public QDialog {
    Q_OBJECT
public:
    caracter(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* caracteres;  // one unwanted character
    QPushButton* Command1;  // "&Salir..." with the box empty, "&Siguiente..." otherwise

    // Closing the window before the conversion leaves the entry: the table
    // stays as it was, and the user is told so.
    void reject() override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    void PonerTitulo();
    void caracteres_Change();
    void Command1_Click();

    SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

} // namespace trazel::ui
