/*
 * Shows a building's calculated results: feeder current, conductor, protection and conduit,
 * neutral, recommended panel and grounding, for one tower and for the whole building, plus the
 * grounding electrode and the common-use load. Each activation reads the result files into a
 * VistaEdificio of display strings and pushes it into the value labels. The tower selector changes
 * only the tower conductor and conduit texts, taken from the session's AlimTorres; the rest of the
 * view stays as read. Info buttons store a text function when created and are connected
 * afterwards, so each note is worked out from the current session and view at the moment it is
 * clicked. Other buttons open the one-line diagram, the apartment results and the printed report.
 */
#include "building/ui/resp_edif.h"
#include "building/ui/unifilar_edif.h"

#include "building/informe_edificio.h"
#include "building/resultados_edificio.h"
#include "platform/impresora.h"
#include "common/nombres.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "residence/expansion.h"
#include "residence/ui/presento20.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/qt/texto_qt.h"
#include "kit/ui/imprimir_ventana.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace trazel::ui {
namespace {

// The view every value label starts with, before the result files are read.
VistaEdificio VistaSinLeer()
{
    // The same placeholder each value label is created with, so the view and the labels agree
    // before any file is read.
    const std::string p = "**";
    VistaEdificio v;
    for (std::string* t : {&v.CorrienteTorre, &v.ConductorTorre, &v.ProteccionTorre, &v.TuberiaTorre,
                           &v.CorrienteNeutroTorre, &v.NeutroTorre, &v.DescripcionPanelTorre, &v.CorrienteEdificio,
                           &v.ConductorEdificio, &v.ProteccionEdificio, &v.TuberiaEdificio,
                           &v.CorrienteNeutroEdificio, &v.NeutroEdificio, &v.DescripcionPanelEdificio, &v.Electrodo,
                           &v.ConductorUsoComun, &v.ProteccionUsoComun})
        *t = p;
    v.PanelTorre.fill(p);
    v.TierraTorre.fill(p);
    v.PanelEdificio.fill(p);
    v.TierraEdificio.fill(p);
    return v;
}

} // namespace

resp_Edif::resp_Edif(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_), vista_(VistaSinLeer())
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void resp_Edif::CrearControles()
{
    setObjectName("resp_Edif");
    setWindowTitle(Q(Clave("Resultados para el Edificio...")));
    setModal(true);

    // Value labels can be selected with the mouse so their text can be copied.
    auto valor = [](QWidget* padre, const char* nombre) {
        auto* l = new QLabel(QStringLiteral("**"), padre);
        l->setObjectName(nombre);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    auto titulo = [](QWidget* padre, const char* nombre, Clave texto, bool negrita) {
        auto* l = new QLabel(Q(texto), padre);
        l->setObjectName(nombre);
        if (negrita) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    // Registers the button with its text function; ConectarControles connects each entry, so only
    // buttons made here in CrearControles get a handler.
    auto icono = [this](QWidget* padre, const char* nombre, std::function<std::string()> texto) {
        auto* b = new QToolButton(padre);
        b->setObjectName(nombre);
        b->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
        b->setAutoRaise(true);
        iconos_.emplace_back(b, std::move(texto));
        return b;
    };

    Frame1 = new QGroupBox(Q(Clave("Cada Torre(#1)...")), this);
    Frame1->setObjectName("Frame1");
    Frame1->setToolTip(Q(Clave("Alimentación de cada torre")));
    Frame2 = new QGroupBox(Q(Clave("Todo el Edificio...")), this);
    Frame2->setObjectName("Frame2");
    Frame2->setToolTip(Q(Clave("Alimentación de todo el edificio")));
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(1, 1);

    // The rows both frames share; the second column holds the values.
    auto filas = [&](QGroupBox* marco, QLabel*& corriente, QLabel*& conductor, QLabel*& proteccion, QLabel*& tuberia,
                     QLabel*& corrienteN, QLabel*& conductorN, std::array<QLabel*, 4> panel, QLabel* descripcion,
                     QLabel* tierra1, QLabel* tierra2, const char* nombreIconoPanel,
                     std::function<std::string()> textoPanel) {
        auto* g = new QGridLayout(marco);
        int f = 0;
        // f counts rows; each f++ moves to the next row once a label and its value are placed.
        g->addWidget(titulo(marco, "Label1", Clave("Alimentador c/Canalización(3 fases):"), true), f++, 0, 1, 3);
        g->addWidget(icono(marco, "Image1", [this] { return sesion_.DescTablaConductores; }), f, 0);
        g->addWidget(titulo(marco, "Label2", Clave("Corriente:"), false), f, 1);
        g->addWidget(corriente, f++, 2);
        g->addWidget(titulo(marco, "Label4", Clave("Conductor:"), false), f, 1);
        g->addWidget(conductor, f++, 2);
        g->addWidget(titulo(marco, "Label32", Clave("Protección:"), true), f, 1);
        g->addWidget(proteccion, f++, 2);
        g->addWidget(icono(marco, "Image2", [this] { return junta_.T(Clave("Tubería ")) + sesion_.TipoTuberia; }), f, 0);
        g->addWidget(titulo(marco, "Label27", Clave("Canalización:"), true), f, 1);
        g->addWidget(tuberia, f++, 2);
        g->addWidget(titulo(marco, "Label6", Clave("Neutral c/Canalización:"), true), f++, 0, 1, 3);
        g->addWidget(icono(marco, "Image1", [this] { return sesion_.DescTablaConductores; }), f, 0);
        g->addWidget(titulo(marco, "Label2", Clave("Corriente:"), false), f, 1);
        g->addWidget(corrienteN, f++, 2);
        g->addWidget(titulo(marco, "Label4", Clave("Conductor:"), false), f, 1);
        g->addWidget(conductorN, f++, 2);
        g->addWidget(tierra1, f, 1);
        g->addWidget(tierra2, f++, 2);
        // The panel in a column of its own on the right.
        g->addWidget(icono(marco, nombreIconoPanel, textoPanel), 0, 3);
        g->addWidget(titulo(marco, "Label14", Clave("Panel Recomendado:"), true), 0, 4);
        int p = 1;
        for (QLabel* l : panel) g->addWidget(l, p++, 4);
        g->addWidget(descripcion, p++, 4);
        g->setColumnStretch(2, 1);
        g->setColumnStretch(4, 1);
        return g;
    };

    Label3 = valor(Frame1, "Label3");
    Label5 = valor(Frame1, "Label5");
    Label33 = valor(Frame1, "Label33");
    Label7 = valor(Frame1, "Label7");
    Label8 = valor(Frame1, "Label8");
    Label9 = valor(Frame1, "Label9");
    Label15 = valor(Frame1, "Label15");
    Label16 = valor(Frame1, "Label16");
    Label17 = valor(Frame1, "Label17");
    Label18 = valor(Frame1, "Label18");
    Label19 = valor(Frame1, "Label19");
    Label35 = valor(Frame1, "Label35");
    Label36 = valor(Frame1, "Label36");
    filas(Frame1, Label3, Label5, Label33, Label7, Label8, Label9, {Label15, Label16, Label17, Label18}, Label19,
          Label35, Label36, "Figure", [this] { return vista_.DescripcionPanelTorre; });

    Label11 = valor(Frame2, "Label11");
    Label12 = valor(Frame2, "Label12");
    Label34 = valor(Frame2, "Label34");
    Label28 = valor(Frame2, "Label28");
    Label10 = valor(Frame2, "Label10");
    Label13 = valor(Frame2, "Label13");
    Label20 = valor(Frame2, "Label20");
    Label21 = valor(Frame2, "Label21");
    Label22 = valor(Frame2, "Label22");
    Label23 = valor(Frame2, "Label23");
    Label24 = valor(Frame2, "Label24");
    Label37 = valor(Frame2, "Label37");
    Label38 = valor(Frame2, "Label38");
    Label26 = valor(Frame2, "Label26");
    Label30 = valor(Frame2, "Label30");
    Label31 = valor(Frame2, "Label31");
    QGridLayout* g2 = filas(Frame2, Label11, Label12, Label34, Label28, Label10, Label13,
                            {Label20, Label21, Label22, Label23}, Label24, Label37, Label38, "Image3",
                            [this] { return vista_.DescripcionPanelEdificio; });
    // The first free row after the shared rows, so grounding and common load follow them in the
    // building frame.
    int f = g2->rowCount();
    g2->addWidget(icono(Frame2, "Image4", [this] { return sesion_.DescTablaTierra; }), f, 0);
    g2->addWidget(titulo(Frame2, "Label25", Clave("Puesta a Tierra:"), true), f, 1);
    g2->addWidget(Label26, f++, 2, 1, 3);
    g2->addWidget(icono(Frame2, "Image5", [this] { return vista_.ConductorUsoComun; }), f, 0);
    g2->addWidget(titulo(Frame2, "Label29", Clave("Carga de Uso Común:"), true), f, 1);
    g2->addWidget(Label30, f++, 2);
    g2->addWidget(Label31, f++, 2);

    auto boton = [this](const char* nombre, Clave texto, Clave ayuda) {
        auto* b = new QPushButton(Q(texto), this);
        b->setObjectName(nombre);
        b->setToolTip(Q(ayuda));
        // Off so a focused button does not become the default and get pressed by Enter.
        b->setAutoDefault(false);
        return b;
    };
    Command1 = boton("Command1", Clave("Diagrama &Unifilar..."), Clave("Presione para ver diagrama unifilar"));
    Command2 = boton("Command2", Clave("&Imprimir..."), Clave("Presione para imprimir informe"));
    Command4 = boton("Command4", Clave("Cada &Apartamento..."), Clave("Presione para ver datos de cada apartamento"));
    Command3 = boton("Command3", Clave("&Regresar..."), Clave("Presione para regresar"));

    auto* torre = new QHBoxLayout;
    torre->addWidget(VScroll1);
    torre->addWidget(Frame1, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command4, Command3}) botones->addWidget(b);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(torre);
    todo->addWidget(Frame2);
    todo->addLayout(botones);
}

void resp_Edif::ConectarControles()
{
    for (const auto& [icono, texto] : iconos_)
        connect(icono, &QToolButton::clicked, this, [this, texto] { Informacion(texto()); });
    connect(VScroll1, &QScrollBar::valueChanged, this, &resp_Edif::VScroll1_Change);
    connect(Command4, &QPushButton::clicked, this, &resp_Edif::Command4_Click);
    // Returning simply accepts the dialog.
    connect(Command3, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &resp_Edif::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, [this] {
        Unifilar_Edif diagrama(sesion_, servicios_, this);
        diagrama.exec();
    });

    junta_.AlActivarse([this] { Form_Activate(); });
}

void resp_Edif::CargarValores()
{
    // Translated once on creation; the values come in on activation.
    TraducirVentana(this, sesion_.Idioma);
}

resp_Edif::~resp_Edif() = default;

void resp_Edif::Informacion(const std::string& texto)
{
    // With no message service, nothing is shown.
    if (auto* m = servicios_.mensajes) m->Mostrar(texto);
}

void resp_Edif::Form_Activate()
{
    // The session count truncated and held to 1..32767: 0 gives 1 and 2.7 gives 2.
    const int torres = std::clamp(static_cast<int>(sesion_.NumTorres.Double()), 1, 32767);
    const Traductor t = [this](Clave k) { return junta_.T(k); };
    VistaEdificio v;
    // Any read failure is shown and the previous view, selector and frames are left as they were.
    try {
        const ResultadosEdificioLeidos r = LeerResultadosEdificio(sesion_.RutaPrograma);
        const TierraLeida tt = LeerTierraEquipos(sesion_.RutaPrograma, archivos::kCabTierraTorre);
        const TierraLeida te = LeerTierraEquipos(sesion_.RutaPrograma, archivos::kCabTierraEdificio);
        v = ConstruirVistaEdificio(r, tt, te, LeerPorcentajeExpansion(sesion_.RutaPrograma).Texto(),
                                   sesion_.AlimTorres, torres, t);
    } catch (const Error& e) {
        junta_.Advertir(junta_.TextoError(e));
        return;
    }

    // The user's tower stays chosen when a note, the diagram or the
    // apartment closes; a new count of towers starts again from the first.
    const int torre = torres == torresMostradas_ ? VScroll1->value() : 1;
    torresMostradas_ = torres;
    {
        // Blocked so range and value changes do not run VScroll1_Change with the old view; it is
        // called once after the new view is in place.
        QSignalBlocker b(VScroll1);
        VScroll1->setRange(1, torres);
        VScroll1->setValue(torre);
    }
    // With a single tower the tower frame and selector are hidden and only the building frame
    // shows.
    Frame1->setVisible(torres != 1);
    VScroll1->setVisible(torres != 1);

    vista_ = std::move(v);
    // Overwrites the tower conductor and conduit for the chosen tower, then fills every label from
    // the new view.
    VScroll1_Change(torre);
    // The frames were sized for the "**" placeholders; asked again, they
    // give the window the room their values need, so none is cut.
    Frame1->updateGeometry();
    Frame2->updateGeometry();
    layout()->activate();
    adjustSize();
}

void resp_Edif::MostrarVista()
{
    const VistaEdificio& v = vista_;
    Label3->setText(Q(v.CorrienteTorre));
    Label5->setText(Q(v.ConductorTorre));
    Label7->setText(Q(v.TuberiaTorre));
    Label33->setText(Q(v.ProteccionTorre));
    Label8->setText(Q(v.CorrienteNeutroTorre));
    Label9->setText(Q(v.NeutroTorre));
    // Pairs the four panel labels with the four panel lines by position.
    for (int i = 0; i < 4; ++i) (std::array{Label15, Label16, Label17, Label18})[static_cast<std::size_t>(i)]->setText(Q(v.PanelTorre[static_cast<std::size_t>(i)]));
    Label19->setText(Q(v.DescripcionPanelTorre));
    Label35->setText(Q(v.TierraTorre[0]));
    Label36->setText(Q(v.TierraTorre[1]));
    Label11->setText(Q(v.CorrienteEdificio));
    Label12->setText(Q(v.ConductorEdificio));
    Label34->setText(Q(v.ProteccionEdificio));
    Label28->setText(Q(v.TuberiaEdificio));
    Label10->setText(Q(v.CorrienteNeutroEdificio));
    Label13->setText(Q(v.NeutroEdificio));
    for (int i = 0; i < 4; ++i) (std::array{Label20, Label21, Label22, Label23})[static_cast<std::size_t>(i)]->setText(Q(v.PanelEdificio[static_cast<std::size_t>(i)]));
    Label24->setText(Q(v.DescripcionPanelEdificio));
    Label37->setText(Q(v.TierraEdificio[0]));
    Label38->setText(Q(v.TierraEdificio[1]));
    Label26->setText(Q(v.Electrodo));
    Label30->setText(Q(v.ConductorUsoComun));
    Label31->setText(Q(v.ProteccionUsoComun));
}

void resp_Edif::VScroll1_Change(int torre)
{
    Frame1->setTitle(Q(TituloTorre(torre, [this](Clave k) { return junta_.T(k); })));
    // The first text is the tower's conductor and the second its conduit; storing them in vista_
    // keeps the view matching the tower shown.
    const auto textos = TextosTorre(sesion_.AlimTorres, torre);
    vista_.ConductorTorre = textos[0];
    vista_.TuberiaTorre = textos[1];
    MostrarVista();
}

void resp_Edif::Command4_Click()
{
    presento20 apartamento(sesion_, servicios_, this);
    apartamento.exec();
}


void resp_Edif::Command2_Click()
{
    const Traductor t = [this](Clave c) { return junta_.T(c); };
    // The report is built inside the printing call with the printer it supplies, for the tower the
    // selector shows.
    ImprimirDesdeVentana(servicios_.impresora, junta_, [&](plataforma::IImpresora& i) {
        EntradaInformeEdificio e;
        e.voltajePrimario = sesion_.TextoVoltajePrimario;
        e.voltajeSecundario = sesion_.TextoVoltajeSecundario;
        e.salidas = sesion_.SalidasCargaGeneral;
        e.torre = VScroll1->value();
        e.vista = Vista();
        // Read for every copy, as the window's texts are.
        e.descripcion = LeerDescripcionEdificio(sesion_.RutaPrograma);
        ImprimirLineas(i, ConstruirInformeEdificio(e, t));
    });
}

} // namespace trazel::ui
