#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "residence/resultados_vista.h"

#include <QDialog>

#include <string>
#include <string_view>

class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QToolButton;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
struct EntradaInforme;
}

namespace trazel::ui {

// The results window of one dwelling calculation: the circuit grid with the
// loads of the two bus bars and the labels of the feeder, neutral, conduit,
// grounding conductors and panel. Every time it is shown, and again when the
// single-line diagram it opened closes, it reads "\tmp\resuelto.tm$" and
// "\tmp\cab_tierra.tm$" of the session's program folder and writes the
// captions the diagram shows ("\tmp\tmp.tm$"). For one apartment of a
// building (the session's design kind not a residence) it shows a floor
// browser in place of the grounding electrode. Show it modally with exec();
// a results file that is missing or damaged is reported and the window closes.
class presento20 : public QDialog {
    Q_OBJECT
public:
    presento20(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~presento20() override;

    // Rebuilds everything shown from the files; false (after telling the
    // user) when they cannot be read.
    bool Llenar();

    QLabel* Resultados;
    QTableWidget* Grid1;
    QLabel *Label2, *ILinea, *Label3, *INeutral;
    QLabel *Label10, *Label11, *Label12, *Label13, *Label7, *neutral;
    QLabel *Label4, *tuberia, *Label6, *Label8;
    QLabel *Label5, *nPanel, *nFase, *nBK, *Ibarra2200, *blabla;
    QLabel *Label1, *gnd;
    QToolButton *Image1, *Image2, *Image3, *Image4;
    QScrollBar* VScroll1;
    QLabel* Label9;
    QPushButton* Command2;  // single-line diagram
    QPushButton* Command3;  // print the report
    QPushButton* Command1;  // return

    // Closing, however it happens, leaves the grid reduced to one cell.
    void done(int resultado) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Activar();
    void LlenarGrid(const VistaResultados& v);
    void AjustarGrid();
    void VScroll1_Change(int valor);
    void Command2_Click();
    void Command3_Click();
    void Informacion(const std::string& texto);
    EntradaInforme DatosInforme() const;

    // Shows in the labels what vista_ and piso_ hold.
    void MostrarVista();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    int VentanaLista = 0;
    // What the labels show, kept so the printed report is built from it and
    // never from the labels: the view, its feeder and conduit those of the
    // floor browsed to, and that floor's caption.
    VistaResultados vista_;
    std::string piso_;
};

} // namespace trazel::ui
