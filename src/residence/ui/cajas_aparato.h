#pragma once
#include "common/clave.h"
#include <functional>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace trazel {
struct PaginaAparato;
struct Sesion;
}

namespace trazel::ui {

class NumCombo;

// The boxes of an appliance page.
struct CajasAparato {
    QComboBox* descripcion;  // the kind (object name "descripción")
    NumCombo* cantidad;
    NumCombo* potencia;
    QComboBox* voltaje;
    NumCombo* corriente;
    NumCombo* motramal2;
    NumCombo* motprin2;
    NumCombo* futil2;
};

// The page's boxes with their captions, built in the order the user goes
// through them.
struct ControlesAparato : CajasAparato {
    QLabel* Label6;      // "Aparato Nº"
    QLabel* Label7;      // page number
    QLabel* descipcion;  // "Descripción:"
    QLabel* Label2;      // "Cantidad:"
    QLabel* Label3;      // "Potencia (W):"
    QLabel* Label4;      // "Voltaje (V):"
    QLabel* Label5;      // "Corriente (A):"
    QLabel* Label1;      // "Factores de Protección:"
    QLabel* Label8;      // "- Circuito Ramal:"
    QLabel* Label9;      // "- Alimentador Principal:"
    QLabel* Label10;     // "Factor de Utilización:"
};
ControlesAparato CrearControlesAparato(QWidget* dialogo);

// "Aparato Nº" and the page number, at the left.
QHBoxLayout* FilaNumeroAparato(const ControlesAparato& c);
// The kind, quantity, power, voltage and current, a row each from the top of
// `rejilla`; the next free row.
int PonerFilasAparato(QGridLayout* rejilla, const ControlesAparato& c);

// Wires the page: choosing a kind runs `cambioTipo`, the button's caption
// (`leyenda`) follows the power, voltage and current, and every box is
// checked when left, its warning's key going to `avisar`. A voltage that is
// not a number is warned about and the voltage list filled again.
void ConectarCajasAparato(QWidget* dialogo, const CajasAparato& c, const Sesion& sesion,
                          const std::function<void()>& cambioTipo, const std::function<void()>& leyenda,
                          const std::function<void(Clave)>& avisar);

// The page as typed.
PaginaAparato PaginaDeCajas(const CajasAparato& c);

// The boxes of an appliance page, the same in the residence's and the
// building's appliance windows.

// The voltage box offers an empty line and the design's two supply voltages,
// and is left empty.
void LlenarVoltajesAparato(QComboBox* voltaje, const Sesion& sesion);

// The key of the caption of the page's button: "&Salir..." when the page
// leaves the window, "&Siguiente..." when it holds an appliance.
Clave LeyendaAparato(const NumCombo* potencia, const QComboBox* voltaje, const NumCombo* corriente);

// A quantity that is neither empty nor a number is warned about through
// `avisar` and emptied.
void ValidarCantidadAparato(NumCombo* caja, const std::function<void()>& avisar);

// A factor that is not a number is warned about through `avisar` and goes
// back to 1.
void ValidarFactorAparato(NumCombo* caja, const std::function<void()>& avisar);

} // namespace trazel::ui
