#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/error.h"
#include "residence/motor_vivienda.h"

#include "residence/ui/voltaje_alimentacion.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

class NumCombo;

// The residence window: floor area and general-load outlets, the two supply
// voltages, the conduit material, the future expansion and the list of
// special appliances, from which the dwelling calculation runs. Built once
// and kept: leaving it hides it, and every time it becomes active (shown, or
// a window it opened closes) it catches up with the session's hand-over
// request (a design file to read, a new design, a list to empty) and
// rebuilds a list the appliance files may have outgrown.
// Leaving it with appliances writes the design snapshot "\tmp\tmpSET.tm$".
class casas : public QDialog {
    Q_OBJECT
public:
    casas(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~casas() override;

    NumCombo* area;         // floor area, m²
    NumCombo* nn;           // general-load outlets
    QComboBox* primario;    // supply voltage, 2 wires
    QComboBox* secundario;  // supply voltage, 3 wires
    QComboBox* Combo1;      // conduit material
    QCheckBox* Check1;      // consider future expansion
    QListWidget* List1;     // one line per appliance record
    QPushButton* Command4;  // "&Añadir..."
    QPushButton* Command5;  // "&Eliminar"
    QPushButton* Command3;  // "&Resultados..."
    QPushButton* Command2;  // "&Salir"
    QProgressBar* PBar;
    QProgressBar* PBar2;

    // What becoming active does (the platform's activation calls it).
    void Form_Activate();

    // The calculation the results command runs; tests put their own in to
    // look at the window while it runs.
    std::function<ResultadoVivienda(const EntradaVivienda&, const ProgresoVivienda&)> Calculo =
        [](const EntradaVivienda& e, const ProgresoVivienda& p) { return CalculoVivienda(e, p); };

    // Escape and the close box leave the window as "&Salir" does.
    void reject() override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void area_Change();
    void area_Commit();
    void nn_Commit();
    void Check1_Click();
    void Command4_Click();
    void Command5_Click();
    void List1_DblClick();
    void Command3_Click();
    bool Command2_Click();
    void LeerDisenoAbierto();
    void ReconstruirLista();
    void HabilitarResultados();
    void AvisoError(const trazel::Error& e);
    void AvisoVoltaje();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    const std::function<void(const Error&)> avisar_ = [this](const Error& e) { AvisoError(e); };
    EstadoVoltajes voltajes_;
};

} // namespace trazel::ui
