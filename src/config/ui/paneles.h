#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace trazel {
struct SesionConfiguracion;
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

class NumCombo;

// The panel catalogue window `paneles`: one line per panel of
// "\sistema\paneles.bak", deletion of the selected one, and the add dialog.
class paneles : public QDialog {
    Q_OBJECT
public:
    paneles(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* Command1;  // "&OK"
    QPushButton* Command2;  // "&Añadir..."
    QPushButton* Command3;  // "&Eliminar"

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    void Rellenar();
    void List1_Click();
    void Command2_Click();
    void Command3_Click();

    SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

// The add dialog `addpanel`: appends panels one after the other; clicking
// its button while a required field is empty closes it. The button's caption
// says which of the two a click does.
class addpanel : public QDialog {
    Q_OBJECT
public:
    addpanel(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QComboBox* Combo1;    // phases: "1" or "3"
    NumCombo* Text1;      // breaker spaces
    NumCombo* Text2;      // bus ampacity
    QLineEdit* Text3;     // description
    QPushButton* Command1;  // "&Salir..." / "&Siguiente..."

    // The commits of the two numeric boxes (the user leaves them).
    void Text1_Confirmado();
    void Text2_Confirmado();

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    bool Listo() const;
    void Cambio();
    void LlenarFases();
    bool Validar(NumCombo* caja, Clave aviso);
    void Command1_Click();

    SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

} // namespace trazel::ui
