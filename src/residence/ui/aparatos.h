#pragma once
#include "kit/ui/junta_ventana.h"
#include "residence/ui/cajas_aparato.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

class NumCombo;

// The special-appliance dialog: one kind of appliance per page, stored as
// one record per unit at the end of the seven appliance files of the
// session's program folder. The window that opens it makes sure the files
// exist, adds one to NumAparatos and sets NumeroAparato to 1 first; the
// dialog adds one to NumAparatos per unit stored and sets AparatosCerrados
// when it is left, however it is closed, so the opener rebuilds its list.
// Built for each showing; show it with exec().
class aparatos : public QDialog {
    Q_OBJECT
public:
    aparatos(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label6;          // "Aparato Nº"
    QLabel* Label7;          // page number
    QLabel* descipcion;      // "Descripción:"
    QComboBox* descripcion;  // the kind (object name "descripción")
    QLabel* Label2;          // "Cantidad:"
    NumCombo* cantidad;
    QLabel* Label3;          // "Potencia (W):"
    NumCombo* potencia;
    QLabel* Label4;          // "Voltaje (V):"
    QComboBox* voltaje;
    QLabel* Label5;          // "Corriente (A):"
    NumCombo* corriente;
    QLabel* Label1;          // "Factores de Protección:"
    QLabel* Label8;          // "- Circuito Ramal:"
    NumCombo* motramal2;
    QLabel* Label9;          // "- Alimentador Principal:"
    NumCombo* motprin2;
    QLabel* Label10;         // "Factor de Utilización:"
    NumCombo* futil2;
    QPushButton* Command1;   // "&Salir..." or "&Siguiente..."

    // The voltage list refilled and, on the first page, the page emptied
    // with the general factors.
    void aparatos_activate();

    // Leaving the dialog, by its button or any other way, closes the list.
    void done(int resultado) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void descripcion_Change();
    void Leyenda();
    void Command1_Click();
    void LlenarVoltajes();
    void FactoresGenerales();
    void EmpezarPagina();
    CajasAparato Cajas() const
    {
        return {descripcion, cantidad, potencia, voltaje, corriente, motramal2, motprin2, futil2};
    }

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

} // namespace trazel::ui
