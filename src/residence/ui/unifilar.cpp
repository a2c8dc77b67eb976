/*
 * Builds and shows the single-line diagram window. CrearControlesUnifilar sizes a diagram window
 * and places its browser and buttons from a DisposicionUnifilar in twips; PintarUnifilar draws a
 * ModeloUnifilar on screen, and ImprimirUnifilar sends it to the printer. Unifilar keeps one
 * model: each showing runs Activar, which rebuilds it from the caption and ground cable files
 * while keeping the floor caption. The browser edits the model for the chosen floor, and
 * paintEvent draws whatever it holds.
 */
#include "residence/ui/unifilar.h"
#include "platform/qt/activacion.h"
#include "platform/qt/dibujo_qt.h"

#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/twips.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "residence/lectura_resultados.h"
#include "shell/sesion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/imprimir_ventana.h"
#include "kit/ui/junta_ventana.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace trazel::ui {
namespace {

QRect Rect(const RectTwips& r, double dpi)
{
    // Each field is converted on its own at the same DPI: 1440 twips, one inch, is 96 pixels at 96
    // DPI.
    return QRect(TwipsAPixeles(r.x, dpi), TwipsAPixeles(r.y, dpi), TwipsAPixeles(r.ancho, dpi),
                 TwipsAPixeles(r.alto, dpi));
}

} // namespace

ControlesUnifilar CrearControlesUnifilar(QDialog& ventana, const DisposicionUnifilar& d)
{
    const double dpi = ventana.logicalDpiX();
    // The size is fixed because the controls are placed at absolute positions, not by a layout.
    ventana.setFixedSize(TwipsAPixeles(d.ancho, dpi), TwipsAPixeles(d.alto, dpi));

    auto* navegador = new QScrollBar(Qt::Horizontal, &ventana);
    navegador->setObjectName("HScroll1");
    navegador->setGeometry(Rect(d.navegador, dpi));
    // The browser has one position until Activar sets the range from the model's floors.
    navegador->setRange(1, 1);
    auto* imprimir = new QPushButton(Q(Clave("&Imprimir...")), &ventana);
    imprimir->setObjectName(d.nombreImprimir);
    imprimir->setGeometry(Rect(d.imprimir, dpi));
    auto* ok = new QPushButton(Q(Clave("&OK")), &ventana);
    ok->setObjectName(d.nombreOk);
    ok->setGeometry(Rect(d.ok, dpi));
    ok->setDefault(true);
    return {navegador, imprimir, ok};
}

void PintarUnifilar(QPainter& p, const ModeloUnifilar& modelo, double dpi)
{
    // The white background covers the diagram's full size before the drawing goes on top.
    p.fillRect(Rect({0, 0, modelo.ancho, modelo.alto}, dpi), Qt::white);
    // TwipsAUnidades gives the scale for one twip, and false leaves out the footer that printing
    // adds.
    plataforma::qt::PintarDibujo(p, DibujoUnifilar(modelo, false), TwipsAUnidades(1, dpi));
}

Unifilar::Unifilar(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void Unifilar::CrearControles()
{
    setObjectName("Unifilar");
    setWindowTitle(Q(Clave("Diagrama Unifilar...")));
    const ControlesUnifilar c = CrearControlesUnifilar(
        *this, {kAnchoUnifilar, kAltoUnifilar, kNavegadorUnifilar, kBotonImprimirUnifilar, "Command2",
                kBotonOkUnifilar, "Command1"});
    HScroll1 = c.navegador;
    Command2 = c.imprimir;
    Command2->setToolTip(Q(Clave("Presione para imprimir diagrama unifilar")));
    Command1 = c.ok;
}

void Unifilar::ConectarControles()
{
    connect(HScroll1, &QScrollBar::valueChanged, this, &Unifilar::HScroll1_Change);
    connect(Command2, &QPushButton::clicked, this, &Unifilar::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    // Drawn for each display; the print dialog or a warning closing leaves
    // the diagram as it is.
    junta_.AlActivarse([this] { AlMostrarse(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void Unifilar::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
}

Unifilar::~Unifilar() = default;


void Unifilar::AlMostrarse()
{
    // Closed once its modal display has started, so exec() returns.
    if (!Activar()) QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

bool Unifilar::Activar()
{
    const bool apartamento = EsApartamento(sesion_.ModoEdificio);
    const Traductor t = [this](Clave c) { return junta_.T(c); };
    try {
        const CableTierraLeido tierra = LeerCableTierra(sesion_.RutaPrograma);
        const auto textos = LeerTextosUnifilar(sesion_.RutaPrograma);
        // The browser keeps its floor; the texts go back to the dwelling's own.
        const std::string piso = modelo_.Texto("Label7");
        modelo_ = ConstruirUnifilar(textos, tierra, apartamento, sesion_.PisosPorTorre, t);
        if (!piso.empty())
            if (ElementoUnifilar* e = modelo_.Buscar("Label7")) e->texto = piso;
    } catch (const Error& e) {
        junta_.AvisarFallo(Clave("No se puede mostrar el diagrama unifilar: %1"), e);
        return false;
    }
    {
        // Signals are blocked so a value clamped by the new range does not run HScroll1_Change and
        // overwrite the restored floor texts.
        const QSignalBlocker sinCambio(HScroll1);
        HScroll1->setRange(1, modelo_.pisos);
    }
    HScroll1->setVisible(apartamento);
    // update schedules a repaint, which paintEvent draws from the new model.
    update();
    return true;
}

void Unifilar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Each paint draws the whole diagram from modelo_ at the window's DPI.
    PintarUnifilar(p, modelo_, logicalDpiX());
}

void Unifilar::HScroll1_Change(int valor)
{
    // The model's floor texts change first, then the window repaints them.
    MostrarPisoUnifilar(modelo_, valor, sesion_.AlimPisos, [this](Clave c) { return junta_.T(c); });
    update();
}

void ImprimirUnifilar(const plataforma::Servicios& servicios, const JuntaVentana& junta,
                      const ModeloUnifilar& modelo)
{
    // The page is drawn from the diagram itself, with its footer and without
    // buttons or browser, so the window never changes while it prints.
    ImprimirDesdeVentana(servicios.impresora, junta,
                         [&modelo](plataforma::IImpresora& i) { i.Dibujar(DibujoUnifilar(modelo, true)); });
}

// This prints the model as last built or browsed, the floor shown included.
void Unifilar::Command2_Click() { ImprimirUnifilar(servicios_, junta_, modelo_); }

} // namespace trazel::ui
