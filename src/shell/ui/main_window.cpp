/*
 * Defines the main window, whose load wraps the modal splash window between two stages of
 * start-up. cargaCompleta_ is set only after the last stage, so activations that come earlier are
 * ignored. The exit command and the close button both pass through Terminar, which sets saliendo_,
 * deletes the temporary folder and asks the process service to end. Because saliendo_ is set, the
 * close that follows is accepted without asking to save again.
 */
#include "shell/ui/main_window.h"

#include "platform/procesos.h"
#include "platform/qt/activacion.h"
#include "shell/ui/inicio.h"
#include "shell/ui/traduccion_ventana.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace trazel::ui {

VentanaPrincipal::VentanaPrincipal(EntornoArranque entorno, QWidget* parent) : QMainWindow(parent), e_(std::move(entorno))
{
    // With no session in the environment, the window uses the current session.
    if (!e_.sesion) e_.sesion = &SesionActual();
    setObjectName("main");
    setWindowTitle(QStringLiteral("Trazel V1.0"));

    a0_ = menuBar()->addMenu(QStringLiteral("A&rchivo"));
    a0_->setObjectName("a0");
    salir_ = a0_->addAction(QStringLiteral("&Salir"));
    salir_->setObjectName("salir");
    connect(salir_, &QAction::triggered, this, &VentanaPrincipal::ExitTz);

    auto* Label1 = new QLabel(QStringLiteral("Trazel V1.0"), this);
    Label1->setObjectName("Label1");
    Label1->setToolTip(QString::fromUtf8("Diseño Eléctrico en Casas y Edificios"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setPointSize(f.pointSize() + 10);
    f.setBold(true);
    Label1->setFont(f);
    setCentralWidget(Label1);
    resize(560, 360);

    // The activation observer fires before the load ends too; Form_Activate filters those calls
    // out.
    plataforma::qt::Activacion::Instancia().Observar(this, [this] { Form_Activate(); });
}

bool VentanaPrincipal::Cargar()
{
    // A false first stage ends the load before translation or the splash.
    if (!CargarPrincipalAntesDeInicio(e_)) return false;
    TraducirVentana(this, e_.sesion->Idioma);

    {
        // The splash lives only in this block, so it is destroyed before the rest of the load
        // runs.
        inicio splash(e_);
        if (!splash.Cargar()) return false;
        splash.exec();
    }
    // An end requested during the splash stops the load here.
    if (e_.procesos && e_.procesos->Terminando()) return false;

    // Both save commands start disabled: nothing to save yet. They join the
    // file menu with the design files.
    CargarPrincipalDespuesDeInicio(e_);
    cargaCompleta_ = true;
    show();
    return true;
}

void VentanaPrincipal::Form_Activate()
{
    if (!cargaCompleta_ || saliendo_) return;
    TraducirVentana(this, e_.sesion->Idioma);
    if (AlActivarse) AlActivarse();
}

void VentanaPrincipal::BorrandoDir() { trazel::BorrandoDir(e_.sesion->RutaPrograma); }

bool VentanaPrincipal::Terminar()
{
    // Set first, so a close event during the shutdown is accepted at once.
    saliendo_ = true;
    BorrandoDir();
    if (e_.procesos) e_.procesos->Terminar(0);
    return true;
}

void VentanaPrincipal::ExitTz()
{
    // An empty PreguntarGuardar means there is nothing to save; false keeps the program running.
    if (PreguntarGuardar && !PreguntarGuardar(false)) return;
    Terminar();
}

void VentanaPrincipal::closeEvent(QCloseEvent* evento)
{
    if (saliendo_) {
        evento->accept();
        return;
    }
    // Cancel keeps the program open, as it does for the exit command.
    if (PreguntarGuardar && !PreguntarGuardar(true)) {
        evento->ignore();
        return;
    }
    // Terminar runs before the event is accepted, so the folder is deleted before the window
    // closes.
    Terminar();
    evento->accept();
}

} // namespace trazel::ui
