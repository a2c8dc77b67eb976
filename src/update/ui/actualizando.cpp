/*
 * Qt dialog that shows an update in progress and hands the work to a FlujoActualizacion. The
 * constructor builds a label, a progress bar and three buttons, connects them, translates the
 * window and only then creates the flow, passing this dialog as its IVista. From then on, clicks
 * and window activations are forwarded to the flow. The flow drives the window back through Texto,
 * Titulo, Botones, Progreso, TextoFecha and Cerrar. Closing is refused until Cerrar has run or the
 * flow's CerrarPedido agrees.
 */
#include "update/ui/actualizando.h"

#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "shell/info_archivo.h"
#include "platform/reg_settings.h"
#include "shell/sesion.h"
#include "kit/ui/fecha_revision.h"
#include "common/ui/traduccion_ventana.h"
#include "update/verificacion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

namespace trazel::ui {

Actualizando::Actualizando(const Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent,
                           Opciones opciones)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_), opciones_(std::move(opciones))
{
    // The order matters: the buttons must exist before they are connected, and the activation
    // handler dereferences flujo_, which only CargarValores creates.
    CrearControles();
    ConectarControles();
    CargarValores();
}

void Actualizando::CrearControles()
{
    setObjectName("Actualizando");
    setWindowTitle(Q(Clave("Actualizando...")));
    setModal(true);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    QFont arial = Label1->font();
    arial.setFamily("Arial");
    Label1->setFont(arial);
    Label1->setWordWrap(true);
    // What the label shows comes from the update, already in the user's language.
    Label1->setProperty("trazelNoTraducir", true);
    Label1->setMinimumSize(312, 44);
    PBar1 = new QProgressBar(this);
    PBar1->setObjectName("PBar1");
    PBar1->setTextVisible(false);
    // A range of 0 to 1 at value 0 shows an empty bar until the flow calls Progreso.
    PBar1->setRange(0, 1);
    PBar1->setValue(0);
    Cancel1 = new QPushButton(Q(Clave("Cancelar")), this);
    Cancel1->setObjectName("Cancel1");
    si = new QPushButton(Q(Clave("&Si")), this);
    si->setObjectName("si");
    no = new QPushButton(Q(Clave("&No")), this);
    no->setObjectName("no");
    // All three buttons start hidden and Botones decides which appear; with auto-default off, none
    // of them becomes the dialog's default button when it takes focus.
    for (QPushButton* b : {Cancel1, si, no}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(67);
        b->hide();
    }

    // Cancel and "no" share one place: the update never shows both.
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Label1, 0, 0, 2, 1);
    rejilla->addWidget(si, 0, 1);
    rejilla->addWidget(no, 1, 1);
    rejilla->addWidget(Cancel1, 1, 1);
    rejilla->addWidget(PBar1, 2, 0, 1, 2);
    rejilla->setColumnStretch(0, 1);
    resize(420, 100);
}

void Actualizando::ConectarControles()
{
    connect(Cancel1, &QPushButton::clicked, this, &Actualizando::Cancel1_Click);
    connect(si, &QPushButton::clicked, this, &Actualizando::si_Click);
    connect(no, &QPushButton::clicked, this, &Actualizando::no_Click);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void Actualizando::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);

    actualizacion::EntornoActualizacion e;
    e.programa = sesion_.RutaPrograma;
    e.direccionBase = CRegSettings::DelPrograma(servicios_.ajustes).GetSetting("URL", "http", "");
    e.ejecutable = opciones_.ejecutable;
    // Executable path fallbacks: the option first, then Qt's application path, then RutaEjecutable
    // when both are empty.
    if (e.ejecutable.empty()) e.ejecutable = QCoreApplication::applicationFilePath().toStdString();
    if (e.ejecutable.empty()) e.ejecutable = RutaEjecutable();
    e.idioma = sesion_.Idioma;
    // Keys given in the options replace the built-in ones even when the given string is empty.
    e.clavesPem = opciones_.clavesPem ? *opciones_.clavesPem : std::string(actualizacion::ClavesIntegradas());
    e.descarga = servicios_.descarga;
    e.mensajes = servicios_.mensajes;
    e.procesos = servicios_.procesos;
    actualizacion::IVista& vista = *this;
    // The flow keeps this dialog as its view; flujo_ is owned here, so the flow is destroyed with
    // the dialog.
    flujo_ = std::make_unique<actualizacion::FlujoActualizacion>(std::move(e), vista);
}

Actualizando::~Actualizando() = default;

void Actualizando::Form_Activate()
{
    // The update runs once per showing; later activations (after a message
    // box, say) find it under way.
    if (!cerrando_) flujo_->Form_Activate();
}

void Actualizando::Cancel1_Click() { flujo_->Cancel1_Click(); }
void Actualizando::si_Click() { flujo_->si_Click(); }
void Actualizando::no_Click() { flujo_->no_Click(); }

void Actualizando::closeEvent(QCloseEvent* evento)
{
    // Unless cerrando_ is set, the flow decides; an ignored event keeps the window open while the
    // update is under way.
    if (cerrando_ || flujo_->CerrarPedido()) {
        evento->accept();
        return;
    }
    evento->ignore();
}

void Actualizando::reject()
{
    // Escape reaches reject rather than closeEvent, so the same rule is applied here.
    if (cerrando_ || flujo_->CerrarPedido()) QDialog::reject();
}

void Actualizando::Texto(const std::string& texto) { Label1->setText(QString::fromStdString(texto)); }
void Actualizando::Titulo(const std::string& texto) { setWindowTitle(QString::fromStdString(texto)); }

void Actualizando::Botones(bool cancelar, const std::string& textoSi, const std::string& textoNo)
{
    Cancel1->setVisible(cancelar);
    si->setText(QString::fromStdString(textoSi));
    // An empty text hides its button.
    si->setVisible(!textoSi.empty());
    no->setText(QString::fromStdString(textoNo));
    // No is never shown together with Cancel, since both occupy the same grid cell.
    no->setVisible(!textoNo.empty() && !cancelar);
}

void Actualizando::Progreso(int maximo, int valor)
{
    PBar1->setRange(0, maximo);
    PBar1->setValue(valor);
}

// Dates use the language junta_ holds at the time of the call, not the session's language.
std::string Actualizando::TextoFecha(double fecha) { return TextoFechaRevision(fecha, junta_.IdiomaActual()).toStdString(); }

void Actualizando::Cerrar()
{
    // Set first so that reject, closeEvent and Form_Activate stop consulting the flow once the
    // dialog is ending.
    cerrando_ = true;
    done(QDialog::Accepted);
}

} // namespace trazel::ui
