#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "platform/impresora.h"
#include "residence/unifilar.h"

#include <QDialog>

#include <string>
#include <string_view>

class QPainter;
class QPushButton;
class QScrollBar;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// Paints the single-line diagram on screen at `puntosPorPulgada`, from the
// top left corner of the painter, on white and without its footer.
void PintarUnifilar(QPainter& pintor, const ModeloUnifilar& modelo, double puntosPorPulgada);

// Where a diagram window puts its own controls, in twips, and the names it
// gives its two buttons (the dwelling's and the building's windows name them
// the other way round).
struct DisposicionUnifilar {
    int ancho = 0;
    int alto = 0;
    RectTwips navegador;
    RectTwips imprimir;
    const char* nombreImprimir = "";
    RectTwips ok;
    const char* nombreOk = "";
};

// The controls a diagram window shares with the other one.
struct ControlesUnifilar {
    QScrollBar* navegador;
    QPushButton* imprimir;
    QPushButton* ok;  // the default button
};

// Sizes `ventana` and creates its browser (named "HScroll1", with one
// position), its print button and its OK button, in this tab order.
ControlesUnifilar CrearControlesUnifilar(QDialog& ventana, const DisposicionUnifilar& d);

// Prints the diagram: the print dialog asks for the copies, and a failure
// is told through the window's `junta` in its language. Nothing happens
// without a printer or when the dialog is cancelled.
void ImprimirUnifilar(const plataforma::Servicios& servicios, const JuntaVentana& junta,
                      const ModeloUnifilar& modelo);

// The single-line diagram of the dwelling the results window shows. It reads
// the captions "\tmp\tmp.tm$" the results window wrote and
// "\tmp\cab_tierra.tm$" each time it is shown. For one apartment of a
// building a floor browser shows the feeder of each floor in place of the
// grounding electrode. Created afresh for every showing.
class Unifilar : public QDialog {
    Q_OBJECT
public:
    Unifilar(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~Unifilar() override;

    // Reads the files again; false (after telling the user) when they
    // cannot be read.
    bool Activar();

    const ModeloUnifilar& Modelo() const { return modelo_; }

    QScrollBar* HScroll1;
    QPushButton* Command2;  // print
    QPushButton* Command1;  // OK

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void AlMostrarse();
    void HScroll1_Change(int valor);
    void Command2_Click();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    ModeloUnifilar modelo_;
};

} // namespace trazel::ui
