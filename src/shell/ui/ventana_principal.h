#pragma once
#include "kit/ui/junta_ventana.h"
#include "common/clave.h"
#include "shell/archivos_diseno.h"
#include "platform/plataforma.h"
#include "shell/arranque.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace trazel::ui {

// The main window `main`: the program's home and its only non-modal window.
// Its load runs the start-up around the modal splash window; its menus and
// buttons open every other window, modally, and run the design-file
// commands; its exit command and its close button end the program after
// BorrandoDir.
class VentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The environment is copied: the window keeps it for its whole life. The
    // services are the program's (they outlive the window): the windows this
    // one opens get them too.
    VentanaPrincipal(EntornoArranque entorno, const plataforma::Servicios& servicios, QWidget* parent = nullptr);
    ~VentanaPrincipal() override;

    // The window's load: start-up up to the splash window, the splash window
    // itself, then the rest of the load; shows the window at the end. False
    // when the program must end (the end has been asked of IProcesos).
    bool Cargar();
    bool CargaCompleta() const { return cargaCompleta_; }

    // Deletes the files of "tmp", the lock file and "tmp".
    void BorrandoDir();
    // The exit command: the save question, then BorrandoDir and the end.
    void ExitTz();

    // The save question before the program ends, asked by the exit command
    // (cerrando false) and by closing the window (cerrando true). Returns
    // false to keep the program running. Set to the design files' question;
    // tests may replace it.
    std::function<bool(bool cerrando)> PreguntarGuardar = [this](bool) {
        return Comandos().PreguntaGuardar() == ComandosDiseno::Resultado::Seguir;
    };

    // Runs at the end of each activation after the load (tests count them).
    std::function<void()> AlActivarse;

    // What the window does each time it becomes active: translation, the
    // command-line design file, save commands, sound mark, caption. Public so
    // tests can run it without a window manager.
    void Form_Activate();

    // The commands, as the menus and buttons run them.
    void nuevo_Click();
    void z0_Click();
    void z2_Click();
    void abrir_Click();
    void Guardar0_Click();
    void guardar1_Click();
    void casasCALL();
    void edificiosCALL();
    void setupsCALL();
    void cortosCALL();
    void Len_Click();
    void sonido_Click();
    void initrazel_Click();
    void ayuda_Click();
    void ActualizandoShow_Click();
    void trazelv1_Click();
    void Label2_Click();

    EntornoArranque& Entorno() { return e_; }
    ComandosDiseno& Comandos();
    QMenu* a0() const { return a0_; }
    QAction* salir() const { return salir_; }
    QAction* Guardar0() const { return Guardar0_; }
    QAction* guardar1() const { return guardar1_; }
    QAction* sonido() const { return sonido_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    void CrearMenus();
    void CrearBotones();
    // The save commands and the caption from the session.
    void MostrarEstado();
    void PonerTitulo();
    bool Terminar();
    std::string T(Clave clave) const;
    plataforma::IMensajes& Mensajes();
    plataforma::IDialogosArchivo& Dialogos();

    EntornoArranque e_;
    const plataforma::Servicios& servicios_;
    JuntaVentana junta_;
    std::unique_ptr<ComandosDiseno> comandos_;
    bool cargaCompleta_ = false;
    bool saliendo_ = false;
    QMenu* a0_ = nullptr;
    QMenu* a4_ = nullptr;
    QMenu* a7_ = nullptr;
    QAction* salir_ = nullptr;
    QAction* Guardar0_ = nullptr;
    QAction* guardar1_ = nullptr;
    QAction* sonido_ = nullptr;
    QLabel* Label2_ = nullptr;
};

} // namespace trazel::ui
