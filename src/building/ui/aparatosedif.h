#pragma once
#include "kit/ui/junta_ventana.h"
#include "residence/ui/cajas_aparato.h"

#include <QDialog>

#include <string>

class QComboBox;
class QFrame;
class QGroupBox;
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

// The building's special-appliance dialog: one kind per page, stored as one
// record per unit at the end of the eleven appliance files of a building:
// the dwelling's seven values, a demand factor per tower and one for the
// whole building, and how many apartments of a tower and of the building have
// the appliance. The building window makes sure the files exist, adds one to
// NumAparatos, sets NumeroAparato to 1 and the building's counts first; the
// dialog adds one per unit stored and sets AparatosCerrados when it is left.
class aparatosedif : public QDialog {
    Q_OBJECT
public:
    aparatosedif(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label6;          // "Aparato Nº"
    QLabel* Label7;          // page number
    QComboBox* descripcion;  // the kind (object name "descripción")
    NumCombo* cantidad;
    NumCombo* potencia;
    QComboBox* voltaje;
    NumCombo* corriente;
    NumCombo* motramal2;
    NumCombo* motprin2;
    QLabel* Label10;         // "Factor de Utilización:"
    NumCombo* futil2;
    QGroupBox* Frame1;       // "Factor de Demanda/Torre"
    NumCombo* Text1_1;       // demand factor per tower, %
    QFrame* Shape2_1;        // green: the NEC rule for the kind; dark red: the general 75
    QGroupBox* Frame2;       // "Factor de Demanda (Edif.)"
    NumCombo* Text1_0;       // demand factor of the whole building, %
    QFrame* Shape2_0;
    QPushButton* Command1;   // "&Salir..." or "&Siguiente..."

    // The apartment counts the next stored page writes.
    std::string CantidadTorre() const;
    std::string CantidadEdificio() const;

    void aparatosedif_activate();
    // The apartment-count prompts (a double click on a demand frame).
    void Frame1_DblClick();
    void Frame2_DblClick();

    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void descripcion_Change();
    void Leyenda();
    void Command1_Click();
    void LlenarVoltajes();
    void EmpezarPagina();
    void GuardarFactores();
    void Indicador(QFrame* indicador, bool nec);
    void Text1_Change();
    void Text1_LostFocus();
    bool PedirCantidad(Clave pregunta, Clave titulo, double propuesta, double& cantidad);
    bool UnaTorre() const;
    CajasAparato Cajas() const
    {
        return {descripcion, cantidad, potencia, voltaje, corriente, motramal2, motprin2, futil2};
    }

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    bool reflejando_ = false;
    double cantidadTorre_ = 0;
    double cantidadEdificio_ = 0;
};

} // namespace trazel::ui
