#pragma once
#include "kit/ui/junta_ventana.h"
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace trazel {
struct SesionConfiguracion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The pasted-table editor `notepad`: shows the text the user copied from
// the NEC viewer for tidying; "&OK" keeps it in the pasted-text file of the
// table being entered and hands over to the conversion wizard, or, for the
// grounding electrode table, converts it itself.
class notepad : public QDialog {
    Q_OBJECT
public:
    notepad(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QPlainTextEdit* edit;
    QLabel* Label1;
    QPushButton* Command1;  // "&OK"

    // Esc and the close button: the entry of the table ends there, the
    // table stays as it was, and the user is told so, as the wizard does.
    void reject() override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    void Command1_Click();

    SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
};

} // namespace trazel::ui
