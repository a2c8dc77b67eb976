#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace trazel {
class EditorCargaGeneral;
}

namespace trazel {
struct SesionConfiguracion;
namespace plataforma {
struct Servicios;
}
} // namespace trazel

namespace trazel::ui {

// The general-load table editor `carga`: one row at a time, a block in W
// (or "Resto" for the rest) and its percentage; the row "Resto" finishes the
// table. Leaving it in any other way leaves the table as it was.
class carga : public QDialog {
    Q_OBJECT
public:
    carga(EditorCargaGeneral& editor, const SesionConfiguracion& sesion, const plataforma::Servicios& servicios,
          QWidget* parent = nullptr);

    QComboBox* Combo1;  // block in W, or "Resto"
    QComboBox* Combo2;  // percentage
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;  // "&OK"
    QPushButton* Command2;  // "&Cancelar"

    // A box left: the enabling, then its check.
    void Combo1_Confirmado();
    void Combo2_Confirmado();

    void reject() override;

private:
    void CrearControles();
    void ConectarControles();
    // The first translation in the language of the window that opened it.
    void CargarValores();
    void Form_Activate();
    void Habilitar();
    void PonerTitulo();
    bool ValidarBloque();
    bool ValidarPorcentaje();
    void Command1_Click();

    EditorCargaGeneral& editor_;
    const SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

} // namespace trazel::ui
