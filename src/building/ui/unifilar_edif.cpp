/*
 * Shows the building's single-line diagram in a modal window and lets the user step through the
 * towers and print it. Each display reads the building result files and the two grounding tables
 * again and rebuilds the whole model, so the diagram follows the latest calculation. The tower
 * selector only rewrites the tower texts of that model and repaints, and printing takes the model
 * as it stands.
 */
#include "building/ui/unifilar_edif.h"

#include "building/resultados_edificio.h"
#include "building/unifilar_edificio.h"
#include "common/nombres.h"
#include "common/traduccion.h"
#include "common/twips.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/impresora.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "residence/ui/unifilar.h"
#include "shell/sesion.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace trazel::ui {
Unifilar_Edif::Unifilar_Edif(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    // Controls must exist before they are connected, and both before the first translation pass in
    // CargarValores.
    CrearControles();
    ConectarControles();
    CargarValores();
}

void Unifilar_Edif::CrearControles()
{
    setObjectName("Unifilar_Edif");
    setWindowTitle(Q(Clave("Diagrama Unifilar del Edificio....")));
    setModal(true);
    const ControlesUnifilar c = CrearControlesUnifilar(
        *this, {kAnchoUnifilarEdificio, kAltoUnifilarEdificio, kNavegadorUnifilarEdificio,
                kBotonImprimirUnifilarEdificio, "Command1", kBotonOkUnifilarEdificio, "Command2"});
    HScroll1 = c.navegador;
    Command1 = c.imprimir;
    // Without this, the print button becomes the default button whenever it has focus, and Enter
    // would open printing instead of reaching OK.
    Command1->setAutoDefault(false);
    Command2 = c.ok;
}

void Unifilar_Edif::ConectarControles()
{
    connect(HScroll1, &QScrollBar::valueChanged, this, &Unifilar_Edif::HScroll1_Change);
    connect(Command1, &QPushButton::clicked, this, &Unifilar_Edif::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::accept);
    // Drawn for each display; the print dialog or a warning closing leaves
    // the tower shown as it is.
    junta_.AlActivarse([this] { Form_Activate(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void Unifilar_Edif::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
}

Unifilar_Edif::~Unifilar_Edif() = default;

void Unifilar_Edif::Form_Activate()
{
    TraducirVentana(this, sesion_.Idioma);
    // The tower count is a double in the session and is clamped to a range the scroll bar accepts;
    // a count of 0 or below becomes 1, which hides the selector.
    const int torres = std::clamp(static_cast<int>(sesion_.NumTorres.Double()), 1, 32767);
    const Traductor t = [this](Clave c) { return junta_.T(c); };
    try {
        const ResultadosEdificioLeidos r = LeerResultadosEdificio(sesion_.RutaPrograma);
        const TierraLeida tt = LeerTierraEquipos(sesion_.RutaPrograma, archivos::kCabTierraTorre);
        const TierraLeida te = LeerTierraEquipos(sesion_.RutaPrograma, archivos::kCabTierraEdificio);
        // The model is replaced only when all three files were read, so a failed read never leaves
        // a half-built diagram.
        modelo_ = ConstruirUnifilarEdificio(r, tt, te, sesion_.AlimTorres, torres, t);
    } catch (const Error& e) {
        junta_.AvisarFallo(Clave("No se puede mostrar el diagrama unifilar: %1"), e);
        // Queued so the window closes after the current activation handling has finished, not from
        // inside it.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    {
        // The new model already shows tower 1, so resetting range and value must not trigger
        // HScroll1_Change a second time.
        const QSignalBlocker sinCambio(HScroll1);
        HScroll1->setRange(1, torres);
        HScroll1->setValue(1);
    }
    HScroll1->setVisible(torres != 1);
    update();
}

void Unifilar_Edif::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The screen's logical DPI is passed so that the model's twip positions are scaled to this
    // device.
    PintarUnifilar(p, modelo_, logicalDpiX());
}

void Unifilar_Edif::HScroll1_Change(int torre)
{
    // Only the tower caption, feeder and conduit texts change; the rest of the model is kept, and
    // update() triggers the repaint.
    MostrarTorreUnifilar(modelo_, torre, sesion_.AlimTorres, [this](Clave c) { return junta_.T(c); });
    update();
}

void Unifilar_Edif::Command1_Click() { ImprimirUnifilar(servicios_, junta_, modelo_); }

} // namespace trazel::ui
