#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "common/linea.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace trazel {
class Error;
struct Sesion;
namespace plataforma {
struct Servicios;
}
}

namespace trazel::ui {

// The future-expansion dialog: the percentage of capacity the design keeps
// for later loads, with the range recommended for the kind of design. It
// shows the value of "\tmp\expans.tm$" when it opens and writes its box back
// there however it is closed. Built for each showing; show it with exec().
class expan : public QDialog {
    Q_OBJECT
public:
    expan(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    QLabel* Label1;         // first line of the recommendation
    QLabel* Label2;         // second line
    QLabel* Label3;         // "Futura Expansión:"
    QComboBox* expans;      // the percentage
    QLabel* Label4;         // "%"
    QPushButton* Command1;  // "&OK"

    // Every way the window is closed stores the box.
    void done(int resultado) override;

private:
    void CrearControles();
    void ConectarControles();
    void CargarValores();
    void Form_Activate();
    // The box's text checked when it loses the focus; false (after the
    // warning, the box back to "0") when it is not a percentage.
    bool expans_LostFocus();
    void Guardar();
    void Command1_Click();

    Sesion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    bool validando_ = false;
};

// The future-expansion check box that the design windows share.

// The stored percentage as the windows show it: none when the file cannot be
// read (the expansion dialog and leaving the window report that).
Valor PorcentajeParaMostrar(const Sesion& sesion);

// Puts on the box the tip that says what the stored percentage means; a file
// that cannot be read counts as no expansion here (the dialog and leaving
// the window report it).
void PonerAyudaExpansion(QCheckBox* caja, const QWidget* ventana, const Sesion& sesion);

// Follows a click on the box: checked, the dialog asks for the percentage;
// cleared, the stored percentage goes back to 0 and a failed write goes to
// `avisar`. Either way the tip is brought up to date.
void CambiarExpansion(QCheckBox* caja, QWidget* ventana, Sesion& sesion, const plataforma::Servicios& servicios,
                      const std::function<void(const Error&)>& avisar);

// Checks or clears the box as a click would, when it is not so already.
void MarcarExpansion(QCheckBox* caja, bool marcado, QWidget* ventana, Sesion& sesion,
                     const plataforma::Servicios& servicios, const std::function<void(const Error&)>& avisar);

} // namespace trazel::ui
