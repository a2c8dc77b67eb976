#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "building/resultados_edificio.h"

#include <QDialog>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The building results window: the feeder of each tower and of the whole
// building with neutral, conduit, protection, panel and grounding, the
// grounding electrode and the common-use circuit. Every activation reads the
// result files again (so it is fresh after the diagram or the apartment
// window closes) and keeps the chosen tower; tower 1 when the window first
// opens or the count of towers has changed.
class resp_Edif : public QDialog {
    Q_OBJECT
public:
    resp_Edif(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent);
    ~resp_Edif() override;

    QGroupBox* Frame1;  // each tower
    QScrollBar* VScroll1;
    QGroupBox* Frame2;  // the whole building
    // Tower frame values.
    QLabel *Label3, *Label5, *Label33, *Label7, *Label8, *Label9, *Label15, *Label16, *Label17, *Label18, *Label19,
        *Label35, *Label36;
    // Building frame values.
    QLabel *Label11, *Label12, *Label34, *Label28, *Label10, *Label13, *Label20, *Label21, *Label22, *Label23,
        *Label24, *Label37, *Label38, *Label26, *Label30, *Label31;
    QPushButton* Command1;  // single-line diagram
    QPushButton* Command2;  // print the report
    QPushButton* Command4;  // each apartment
    QPushButton* Command3;  // return

    void Form_Activate();

    // What the window shows, as the printed report takes it.
    const VistaEdificio& Vista() const { return vista_; }

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void VScroll1_Change(int torre);
    void Command4_Click();
    void Command2_Click();
    void Informacion(const std::string& texto);
    // Shows in the labels what vista_ holds.
    void MostrarVista();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    // Each information picture and the text it shows when clicked.
    std::vector<std::pair<QToolButton*, std::function<std::string()>>> iconos_;
    // What the labels show, kept so the printed report is built from it and
    // never from the labels: the tower frame holds the selected tower's
    // feeder. Until the result files are read it holds the placeholders.
    VistaEdificio vista_;
    // The count of towers the selector was last set for; 0 until then.
    int torresMostradas_ = 0;
};

} // namespace trazel::ui
