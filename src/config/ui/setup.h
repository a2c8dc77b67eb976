#pragma once
#include "kit/ui/junta_ventana.h"
#include "kit/ui/num_combo.h"
#include "platform/plataforma.h"
#include "config/sesion_configuracion.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace trazel::ui {

// The design-factor window `Setup`: the fourteen factors of the active
// preset, saving them as the personal preset or going back to NEC 1996, the
// economize option, the start-up sound, and the doors to the table editors
// and the language. The factors in memory change only through its restore,
// save and economize buttons (and each activation, which loads the active
// preset unless factors typed or switched are waiting to be saved).
class Setup : public QDialog {
    Q_OBJECT
public:
    Setup(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent = nullptr);

    // The boxes in preset order: demprom0 ... fugen0.
    std::array<NumCombo*, 14> cajas;
    QToolBar* Toolbar1;
    QAction* restaurar;   // button 1 "&Restaurar NEC 1996"
    QAction* guardar;     // button 2 "&Guardar"
    QAction* economizar;  // button 3 "&Economizar" (toggle)
    QAction* sonido;      // button 4 "Sonido" (toggle)
    QAction* salir;       // button 5 "&Salir"
    QPushButton* Command1;  // NEC tables
    QPushButton* Command4;  // panel list
    QPushButton* Command6;  // general-load table
    QPushButton* Command7;  // language

    // The box's commit (the user leaves it): a value that is not a number is
    // refused and the box gets its reset value.
    void CajaConfirmada(int indice);

    // Every way out ("&Salir", Esc, the close button) passes here: with
    // factors typed or the economize option switched and not saved, the user
    // says whether to save them, let them go or stay.
    void done(int resultado) override;

private:
    // What the active preset holds, as last loaded, restored or saved: what
    // the boxes and the economize button are compared with on leaving, and
    // the option the session goes back to when the changes are let go.
    void RecordarGuardado(const std::array<std::string, 14>& textos, const OpcionEconomizar& opcion);
    bool HayCambios() const;
    void CrearControles();
    void ConectarControles();
    // Only the first translation: the factors come with each activation.
    void CargarValores();
    void Form_Activate();
    void PonerTitulo();
    void Restaurar_Click();
    void Guardar_Click();
    void Economizar_Click(bool pulsado);
    void Sonido_Click(bool pulsado);
    void Command1_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();

    SesionConfiguracion& sesion_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    bool personal_ = false;
    bool confirmando_ = false;
    std::array<std::string, 14> textosGuardados_;
    bool economizarGuardado_ = false;
    OpcionEconomizar opcionGuardada_;
};

// The NEC viewer window `necform` is a part of its own: it registers itself
// as Ventana::Necform, and `Command1` then makes the viewer's command line
// file when it is missing and shows the viewer modally (built for the
// showing, deleted after). Until one is registered, `Command1` says the part
// is not available yet.

} // namespace trazel::ui
