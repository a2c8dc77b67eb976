#pragma once
#include "kit/ui/junta_ventana.h"
#include "config/tablas_nec.h"
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace trazel {
struct SesionConfiguracion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The NEC viewer window `necform`: keeps the outside viewer's command line,
// starts the viewer, waits for the user to copy a table in it, and then lets
// the user say which table the copied text is. The five table buttons are
// enabled only once the clipboard has received a text after "Buscar y
// Copiar...", and disabled again when an entry starts.
class necform : public QDialog {
    Q_OBJECT
public:
    necform(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~necform() override;

    QLabel* Label1;
    QLineEdit* nec;         // the viewer's command line
    QPushButton* Command2;  // "Examinar..."
    QPushButton* Command6;  // "Buscar y Copiar..."
    QPushButton* setear;    // 1 ampacities
    QPushButton* setear2;   // 2 breakers
    QPushButton* Command3;  // 3 dryers
    QPushButton* Command4;  // 4 resistances
    QPushButton* setear3;   // 5 grounding electrode
    QPushButton* Command1;  // "&Salir..."

    // The five table buttons in the order they are disabled.
    std::array<QPushButton*, 5> TablaBotones() const { return {setear, setear2, setear3, Command3, Command4}; }
    // True while the window waits for the clipboard.
    bool Esperando() const { return esperando_; }

    // The box is left: its text becomes the file's line.
    void nec_LostFocus();

public slots:
    void done(int resultado) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    bool GuardarLinea();
    void Command2_Click();
    void Command6_Click();
    void Tabla_Click(TablaNec tabla);
    void PortapapelesCambio();
    void DejarDeEsperar();
    void HabilitarTablas(bool si);

    SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    bool esperando_ = false;
};

} // namespace trazel::ui
