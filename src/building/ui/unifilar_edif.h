#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "residence/unifilar.h"

#include <QDialog>

#include <string>
#include <string_view>

class QPushButton;
class QScrollBar;

namespace trazel {
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The building's single-line diagram, drawn from the files of the last
// building calculation, with a selector of the tower shown; printed as a
// drawing, without the buttons and the selector.
class Unifilar_Edif : public QDialog {
    Q_OBJECT
public:
    Unifilar_Edif(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~Unifilar_Edif() override;

    QScrollBar* HScroll1;   // tower shown
    QPushButton* Command1;  // "&Imprimir..."
    QPushButton* Command2;  // "&OK"

    const ModeloUnifilar& Modelo() const { return modelo_; }
    void Form_Activate();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void HScroll1_Change(int torre);
    void Command1_Click();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    ModeloUnifilar modelo_;
};

} // namespace trazel::ui
