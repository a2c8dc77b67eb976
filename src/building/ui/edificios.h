#pragma once
#include "kit/ui/junta_ventana.h"
#include "building/motor_edificio.h"
#include "common/error.h"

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
class QScrollBar;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

class NumCombo;

// The building window: towers, floors, apartments, storey height, apartment
// area and outlets, common-use load, permissible voltage drop, the supply
// voltages, the conduit, the future expansion, the distance of every tower
// to the main panel and the list of special appliances with their building
// demand factors. Built once and kept: leaving it hides it, and every time it
// becomes active it catches up with the hand-over request the session holds.
// Leaving it with appliances writes the design snapshot "\tmp\tmpSET.tm$".
class edificios : public QDialog {
    Q_OBJECT
public:
    edificios(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~edificios() override;

    NumCombo* ntorres;      // towers
    NumCombo* npiso;        // floors per tower
    NumCombo* axpiso;       // apartments per floor
    NumCombo* tapart;       // apartments per tower
    NumCombo* hpiso;        // storey height, m
    NumCombo* area;         // area of one apartment, m²
    NumCombo* nn;           // general-load outlets of one apartment
    NumCombo* comun;        // common-use load, W
    NumCombo* perdida;      // permissible voltage drop, %
    QComboBox* primario;    // supply voltage, 2 wires
    QComboBox* secundario;  // supply voltage, 3 wires
    QComboBox* Combo1;      // conduit material
    QCheckBox* Check1;      // consider future expansion
    QLabel* Label15;        // caption of the tower distance
    NumCombo* Text1;        // distance of the selected tower, m
    QScrollBar* VScroll1;   // selected tower
    QListWidget* List1;     // one line per appliance record
    QPushButton* Command4;  // "&Añadir..."
    QPushButton* Command5;  // "&Eliminar"
    QPushButton* Command3;  // "&Resultados..."
    QPushButton* Command2;  // "&Salir"
    QProgressBar* PBar;
    QProgressBar* PBar2;

    // What becoming active does (the platform's activation calls it).
    void Form_Activate();

    // The calculation the results command runs; tests put their own in.
    std::function<ResultadoEdificio(const EntradaEdificio&, const ProgresoEdificio&)> Calculo =
        [](const EntradaEdificio& e, const ProgresoEdificio& p) { return CalculoEdificio(e, p); };

    // Escape and the close box leave the window as "&Salir" does.
    void reject() override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void HabilitarResultados();
    void HabilitarAgregar();
    void area_Commit();
    void nn_Commit();
    void Cuenta_LostFocus(NumCombo* caja);
    void Numero_LostFocus(NumCombo* caja, Clave clave, bool ceroRechazado);
    void ntorres_Change();
    void ntorres_LostFocus();
    void AjustarTorres(int torres);
    void ElegirTorre(int torre);
    void VScroll1_Change(int torre);
    void MostrarDistancia(std::size_t torre);
    void Text1_Change();
    void Check1_Click();
    void Command4_Click();
    void Command5_Click();
    void List1_DblClick();
    void Command3_Click();
    bool Command2_Click();
    void LeerDisenoAbierto();
    void ReconstruirLista();
    RegistroDisenoEdificio DisenoDeVentana() const;
    void AvisoError(const trazel::Error& e);
    void AvisoVoltaje();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    const std::function<void(const Error&)> avisar_ = [this](const Error& e) { AvisoError(e); };
    EstadoVoltajes voltajes_;
    bool ajustando_ = false;         // the window itself is putting a value in a box
    bool mostrandoDistancia_ = false;
};

} // namespace trazel::ui
