#pragma once
#include "shell/arranque.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QMenu;

namespace trazel::ui {

// The main window `main`: the program's home and its only non-modal window.
// Its load runs the start-up around the modal splash window; its exit command
// and its close button end the program after BorrandoDir.
class VentanaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // The environment is copied: the window keeps it for its whole life.
    explicit VentanaPrincipal(EntornoArranque entorno = EntornoDesdeServicios(), QWidget* parent = nullptr);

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
    // false to keep the program running. Design files fill it in; until then
    // there is nothing to save.
    std::function<bool(bool cerrando)> PreguntarGuardar;

    // Runs each time the window becomes active after its load: later parts of
    // the window (caption, menu states, command-line file) hang off it.
    std::function<void()> AlActivarse;

    EntornoArranque& Entorno() { return e_; }
    QMenu* a0() const { return a0_; }
    QAction* salir() const { return salir_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Form_Activate();
    bool Terminar();

    EntornoArranque e_;
    bool cargaCompleta_ = false;
    bool saliendo_ = false;
    QMenu* a0_;
    QAction* salir_;
};

} // namespace trazel::ui
