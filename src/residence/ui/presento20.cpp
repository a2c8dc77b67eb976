/*
 * Shows the results of a dwelling calculation in a modal dialog. The constructor builds and lays
 * out the controls, connects them and translates the window once. On every showing, Activar calls
 * Llenar, which reads the result files, builds a VistaResultados, writes the diagram captions and
 * fills the grid and labels, or queues a reject when reading fails. The view and the floor caption
 * are kept in vista_ and piso_, so the floor browser, the information buttons and the printed
 * report all work from them. Closing the single-line diagram refills the window.
 */
#include "residence/ui/presento20.h"
#include "platform/qt/activacion.h"

#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/twips.h"
#include "platform/impresora.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "residence/aparato.h"
#include "residence/expansion.h"
#include "residence/informe.h"
#include "residence/lectura_resultados.h"
#include "kit/ui/imprimir_ventana.h"
#include "kit/ui/controles.h"
#include "residence/ui/unifilar.h"
#include "shell/sesion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {


// The grid control's alignment codes as Qt alignments.
Qt::Alignment Alineacion(int codigo)
{
    // Code 3 centres the text horizontally and code 2 puts it at the bottom left; every other
    // code, an unknown one included, gives top left.
    switch (codigo) {
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Value labels begin with a placeholder caption until MostrarVista puts the computed text in.
QLabel* EtiquetaValor(QWidget* padre, const char* nombre) { return Etiqueta(padre, nombre, Clave("***")); }

QToolButton* Imagen(QWidget* padre, const char* nombre)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    // Auto-raise draws the button flat until the mouse is over it, so it reads as a picture that
    // can be clicked.
    b->setAutoRaise(true);
    b->setIcon(padre->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    return b;
}

} // namespace


presento20::presento20(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void presento20::CrearControles()
{
    setObjectName("presento20");
    setWindowTitle(Q(Clave("Resultados:")));

    Resultados = Etiqueta(this, "Resultados", Clave("RESULTADOS"));
    QFont grande = Resultados->font();
    grande.setBold(true);
    // The title is bold at one and a half times the label font, so 10 points becomes 15.
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    Resultados->setFont(grande);
    Resultados->setAlignment(Qt::AlignCenter);

    Grid1 = new QTableWidget(this);
    Grid1->setObjectName("Grid1");
    Grid1->setToolTip(Q(Clave("Cuadro de carga")));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    Grid1->setWordWrap(false);
    // The rows of dashes fill their cells; no ellipsis.
    Grid1->setTextElideMode(Qt::ElideNone);
    // Every row is the font's line spacing plus 6 pixels; the minimum height below and
    // AjustarGrid's eleven-row floor use the same row height.
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().lineSpacing() + 6);

    Label2 = Etiqueta(this, "Label2", Clave("Corriente de Línea:"));
    ILinea = EtiquetaValor(this, "ILinea");
    Label3 = Etiqueta(this, "Label3", Clave("Corriente de Neutral:"));
    INeutral = EtiquetaValor(this, "INeutral");
    Label10 = Etiqueta(this, "Label10", Clave("Alimentador  c/Canalización:"));
    Label11 = EtiquetaValor(this, "Label11");
    Label12 = Etiqueta(this, "Label12", Clave("Protección:"));
    Label13 = EtiquetaValor(this, "Label13");
    Label7 = Etiqueta(this, "Label7", Clave("Conductor Neutral c/Canalización:"));
    neutral = EtiquetaValor(this, "neutral");
    Label4 = Etiqueta(this, "Label4", Clave("Canalización:"));
    tuberia = EtiquetaValor(this, "tuberia");
    Label6 = Etiqueta(this, "Label6", Clave("Conductor de Tierra en Cada Canalización:"));
    Label8 = EtiquetaValor(this, "Label8");
    Label5 = Etiqueta(this, "Label5", Clave("Panel Recomendado:"));
    nPanel = EtiquetaValor(this, "nPanel");
    nFase = EtiquetaValor(this, "nFase");
    nBK = EtiquetaValor(this, "nBK");
    Ibarra2200 = EtiquetaValor(this, "Ibarra2200");
    blabla = EtiquetaValor(this, "blabla");
    Label1 = Etiqueta(this, "Label1", Clave("Puesta a Tierra:"));
    gnd = EtiquetaValor(this, "gnd");
    gnd->setWordWrap(true);
    // Two lines are reserved so a wrapped grounding text does not push the layout when it arrives.
    gnd->setMinimumHeight(2 * gnd->fontMetrics().lineSpacing());
    Image1 = Imagen(this, "Image1");
    Image2 = Imagen(this, "Image2");
    Image3 = Imagen(this, "Image3");
    Image4 = Imagen(this, "Image4");

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    // The browser has one position until Llenar sets the maximum from the floors per tower, and it
    // is shown only for an apartment.
    VScroll1->setMinimum(1);
    VScroll1->setMaximum(1);
    VScroll1->setValue(1);
    VScroll1->hide();
    Label9 = Etiqueta(this, "Label9", Clave("Piso #1"));
    Label9->hide();

    Command2 = new QPushButton(Q(Clave("Diagrama &Unifilar...")), this);
    Command2->setObjectName("Command2");
    Command2->setToolTip(Q(Clave("Presione para ver diagrama unifilar")));
    Command3 = new QPushButton(Q(Clave("&Imprimir...")), this);
    Command3->setObjectName("Command3");
    Command3->setToolTip(Q(Clave("Presione para imprimir informe")));
    Command1 = new QPushButton(Q(Clave("&Regresar...")), this);
    Command1->setObjectName("Command1");

    // Title with the floor browser at its left.
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(VScroll1);
    arriba->addWidget(Label9);
    arriba->addWidget(Resultados, 1);

    auto* corrientes = new QHBoxLayout;
    corrientes->addWidget(Label2);
    corrientes->addWidget(ILinea);
    corrientes->addStretch();
    corrientes->addWidget(Label3);
    corrientes->addWidget(INeutral);
    corrientes->addStretch();

    // Four groups, each with its information picture at its left.
    auto grupo = [](QToolButton* imagen, std::initializer_list<std::pair<QLabel*, QLabel*>> filas) {
        auto* g = new QGridLayout;
        // The picture spans every row of its group in column 0, e.g. the six rows of the panel
        // group.
        g->addWidget(imagen, 0, 0, static_cast<int>(filas.size()), 1, Qt::AlignTop);
        int f = 0;
        for (auto [a, b] : filas) {
            if (a) g->addWidget(a, f, 1);
            // A row without a caption puts its value across columns 1 and 2, so the panel's values
            // line up under its caption instead of beside it.
            if (b) g->addWidget(b, f, a ? 2 : 1, 1, a ? 1 : 2);
            ++f;
        }
        // Only the value column grows when the window widens.
        g->setColumnStretch(2, 1);
        return g;
    };
    auto* alimentador = grupo(Image1, {{Label10, Label11}, {Label12, Label13}, {Label7, neutral}});
    auto* panel = grupo(Image3, {{Label5, nullptr}, {nullptr, nPanel}, {nullptr, nFase}, {nullptr, nBK},
                                 {nullptr, Ibarra2200}, {nullptr, blabla}});
    auto* canalizacion = grupo(Image2, {{Label4, tuberia}, {Label6, Label8}});
    auto* tierra = grupo(Image4, {{Label1, gnd}});

    auto* medio = new QGridLayout;
    medio->addLayout(alimentador, 0, 0);
    medio->addLayout(canalizacion, 0, 1);
    medio->addLayout(panel, 1, 0);
    // The grounding group stays at the top of its cell whatever height the panel group beside it
    // takes.
    medio->addLayout(tierra, 1, 1, Qt::AlignTop);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command2);
    botones->addWidget(Command3);
    botones->addWidget(Command1);
    botones->addStretch();

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(Grid1, 1);
    todo->addLayout(corrientes);
    todo->addLayout(medio);
    todo->addLayout(botones);

    int ancho = 0;
    for (const ColumnaGrid& c : kColumnasResultados)
        ancho += TwipsAPixeles(c.anchoTwips, logicalDpiX());
    Grid1->setMinimumWidth(ancho + 4 + Grid1->verticalScrollBar()->sizeHint().width());
    Grid1->setMinimumHeight(11 * (Grid1->fontMetrics().lineSpacing() + 6));
}

void presento20::ConectarControles()
{
    connect(VScroll1, &QScrollBar::valueChanged, this, &presento20::VScroll1_Change);
    // Return accepts; like every close, it goes through done.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &presento20::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &presento20::Command3_Click);
    connect(Image1, &QToolButton::clicked, this, [this] { Informacion(sesion_.DescTablaConductores); });
    connect(Image2, &QToolButton::clicked, this, [this] { Informacion(junta_.T(Clave("Tubería ")) + sesion_.TipoTuberia); });
    // The panel picture shows the view's blabla text, so it reflects the last successful Llenar.
    connect(Image3, &QToolButton::clicked, this, [this] { Informacion(vista_.blabla); });
    connect(Image4, &QToolButton::clicked, this, [this] { Informacion(sesion_.DescTablaTierra); });

    // Filled for each display; the print dialog or a warning closing leaves
    // the grid as it is.
    junta_.AlActivarse([this] { Activar(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void presento20::CargarValores()
{
    // Translated once when loaded; the filling translates its own texts as it goes.
    TraducirVentana(this, sesion_.Idioma);
}

presento20::~presento20() = default;


void presento20::Activar()
{
    if (!Llenar()) {
        // Closed once its modal display has started, so exec() returns.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }
}

void presento20::done(int resultado)
{
    // Any close, by button, Escape or the queued reject, lands here; the cell contents are dropped
    // before the dialog ends.
    Grid1->setRowCount(1);
    Grid1->setColumnCount(1);
    QDialog::done(resultado);
}

bool presento20::Llenar()
{
    // VentanaLista is kept at 0 while filling so the setMaximum and setValue calls below do not
    // run VScroll1_Change; both return paths set it back to 1.
    VentanaLista = 0;
    const bool apartamento = EsApartamento(sesion_.ModoEdificio);
    const Traductor t = [this](Clave c) { return junta_.T(c); };
    VistaResultados v;
    // All the reads, the view build and the caption write happen before anything on screen
    // changes, so a failure leaves the previous view, grid and labels in place.
    try {
        const ResultadosLeidos r = LeerResultadosVivienda(sesion_.RutaPrograma);
        const CableTierraLeido tierra = LeerCableTierra(sesion_.RutaPrograma);
        const double expansion = PorcentajeExpansionNumero(sesion_.RutaPrograma);
        v = ConstruirVistaResultados(r, tierra, expansion, sesion_.CargaGeneralVA, apartamento, t);
        // The captions written here are what the single-line diagram reads when Command2 opens it.
        EscribirTextosUnifilar(sesion_.RutaPrograma, v.textosUnifilar);
    } catch (const Error& e) {
        junta_.AvisarFallo(Clave("No se pueden mostrar los resultados: %1"), e);
        VentanaLista = 1;
        return false;
    }

    VScroll1->setMaximum(PisosNavegador(sesion_.PisosPorTorre));
    // If the browser was on another floor, this emits valueChanged, which is ignored while
    // VentanaLista is 0; piso_ is set right after.
    VScroll1->setValue(1);
    // The floor shown goes back to the first with the browser, so the
    // caption, the labels and the printed report name the same floor.
    piso_ = junta_.T(Clave("Piso #1"));
    // An apartment opens on floor 1: its feeder is floor 1's, sized over that
    // floor's height, as the printed report and the diagram give it.
    if (auto piso = apartamento ? TextosPiso(sesion_.AlimPisos, 1) : std::nullopt) {
        v.Label11 = (*piso)[0];
        v.tuberia = (*piso)[1];
    }
    // vista_ changes only here, after every read has succeeded.
    vista_ = std::move(v);

    // An apartment shows the floor browser and caption; a residence shows the grounding electrode
    // row and its picture instead.
    Label9->setVisible(apartamento);
    VScroll1->setVisible(apartamento);
    Label1->setVisible(!apartamento);
    gnd->setVisible(!apartamento);
    Image4->setVisible(!apartamento);

    LlenarGrid(vista_);
    MostrarVista();
    VentanaLista = 1;
    return true;
}

void presento20::MostrarVista()
{
    const VistaResultados& v = vista_;
    Label9->setText(Q(piso_));
    Label6->setText(Q(v.Label6));
    Label8->setText(Q(v.Label8));
    Resultados->setText(Q(v.Resultados));
    Label11->setText(Q(v.Label11));
    Label13->setText(Q(v.Label13));
    ILinea->setText(Q(v.ILinea));
    INeutral->setText(Q(v.INeutral));
    neutral->setText(Q(v.neutral));
    tuberia->setText(Q(v.tuberia));
    nPanel->setText(Q(v.nPanel));
    nFase->setText(Q(v.nFase));
    nBK->setText(Q(v.nBK));
    Ibarra2200->setText(Q(v.Ibarra2200));
    blabla->setText(Q(v.blabla));
    gnd->setText(Q(v.gnd));
}

void presento20::LlenarGrid(const VistaResultados& v)
{
    Grid1->clear();
    Grid1->setColumnCount(kColumnasGrid);
    // Row 0 of filas is the heading row, so filas must hold at least that row, and 12 rows of text
    // make 11 grid rows.
    Grid1->setRowCount(static_cast<int>(v.filas.size()) - 1);
    const int dpi = logicalDpiX();
    QStringList encabezados;
    for (int c = 0; c < kColumnasGrid; ++c) {
        // The column's alignment applies to its heading and to every cell below it.
        const Qt::Alignment a = Alineacion(kColumnasResultados[c].alineacion);
        auto* h = new QTableWidgetItem(Q(v.filas[0][c]));
        h->setTextAlignment(a);
        Grid1->setHorizontalHeaderItem(c, h);
        // The width in twips is converted at the current DPI; AjustarGrid may widen it afterwards.
        Grid1->setColumnWidth(c, TwipsAPixeles(kColumnasResultados[c].anchoTwips, dpi));
        for (size_t f = 1; f < v.filas.size(); ++f) {
            auto* item = new QTableWidgetItem(Q(v.filas[f][c]));
            item->setTextAlignment(a);
            // The first column is fixed, like the heading row: it names the
            // row and is never selected.
            if (c == 0) {
                // These cells are enabled but not selectable, so clicks never highlight the row
                // names.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(Grid1->palette().button());
            }
            // Text row f goes to grid row f - 1 because of the heading row.
            Grid1->setItem(static_cast<int>(f) - 1, c, item);
        }
    }
    AjustarGrid();
}

void presento20::AjustarGrid()
{
    // Each column keeps its drawn width unless its heading or one of its
    // values needs more (a rule of dashes may run past its cell).
    const QFontMetrics fm(Grid1->font());
    int ancho = 0;
    for (int c = 0; c < Grid1->columnCount(); ++c) {
        int w = Grid1->columnWidth(c);
        w = std::max(w, Grid1->horizontalHeader()->sectionSizeHint(c));
        for (int f = 0; f < Grid1->rowCount(); ++f) {
            const QString t = Grid1->item(f, c) ? Grid1->item(f, c)->text().trimmed() : QString();
            // A cell made only of dashes is left out, so a long rule never widens its column.
            // Other cells need their text plus two average character widths: a 40-pixel value with
            // 6-pixel characters needs 52.
            if (!t.isEmpty() && t.count('-') != t.size())
                w = std::max(w, fm.horizontalAdvance(t) + 2 * fm.averageCharWidth());
        }
        Grid1->setColumnWidth(c, w);
        ancho += w;
    }
    // Every row in view, the totals included, as far as the screen allows;
    // beyond that the grid scrolls.
    int alto = Grid1->horizontalHeader()->sizeHint().height();
    for (int f = 0; f < Grid1->rowCount(); ++f)
        alto += Grid1->rowHeight(f);
    const int marco = 2 * Grid1->frameWidth() + 2;
    int maximo = alto + marco;
    if (QScreen* pantalla = screen())
        maximo = std::min(maximo, pantalla->availableGeometry().height() / 2);
    Grid1->setMinimumSize(ancho + marco + Grid1->verticalScrollBar()->sizeHint().width(),
                          std::max(maximo, 11 * Grid1->verticalHeader()->defaultSectionSize()));
}

void presento20::VScroll1_Change(int valor)
{
    // Changes are ignored while Llenar is resetting the browser.
    if (VentanaLista != 1)
        return;
    // When TextosPiso gives nothing for that floor, the feeder and conduit texts stay as they were
    // and only the caption changes.
    if (auto piso = TextosPiso(sesion_.AlimPisos, valor)) {
        vista_.Label11 = (*piso)[0];
        vista_.tuberia = (*piso)[1];
    }
    piso_ = junta_.T(Clave("Piso #")) + std::to_string(valor);
    Label11->setText(Q(vista_.Label11));
    tuberia->setText(Q(vista_.tuberia));
    Label9->setText(Q(piso_));
}

void presento20::Informacion(const std::string& texto)
{
    // Without a message service nothing is shown.
    if (auto* m = servicios_.mensajes)
        m->Mostrar(texto);
}

void presento20::Command2_Click()
{
    {
        // The inner scope destroys the diagram before the refill. The dialog is already running
        // here, so a failed refill rejects it directly rather than through a queued call.
        Unifilar diagrama(sesion_, servicios_, this);
        diagrama.exec();
    }
    // Coming back from the diagram is an activation: everything is read again.
    if (!Llenar())
        reject();
}

EntradaInforme presento20::DatosInforme() const
{
    // The floor, its feeder and the currents come from vista_ and piso_, which is what the window
    // shows. The area, voltages and outlets come from the session, and the rest is read again from
    // the program folder's files.
    const auto& programa = sesion_.RutaPrograma;
    EntradaInforme e;
    e.apartamento = EsApartamento(sesion_.ModoEdificio);
    e.piso = piso_;
    e.alimentadorPiso = vista_.Label11;
    e.ILinea = vista_.ILinea;
    e.INeutral = vista_.INeutral;
    e.tuberia = vista_.tuberia;
    e.voltajePrimario = sesion_.TextoVoltajePrimario;
    e.voltajeSecundario = sesion_.TextoVoltajeSecundario;
    e.area = TextoArea(sesion_.AreaM2, sesion_.AreaPies2);
    e.salidas = sesion_.SalidasCargaGeneral;
    e.expansion = LeerPorcentajeExpansion(programa);
    LecturaAparatos lectura = LeerFilasAparatos(programa);
    // A failed appliance read is thrown as the error, so no report is built from a partial list.
    if (lectura.fallo) throw *lectura.fallo;
    e.aparatos = std::move(lectura.filas);
    e.resultados = LeerResultadosVivienda(programa);
    e.tierra = LeerCableTierra(programa);
    return e;
}

void presento20::Command3_Click()
{
    // Report texts are translated in the window's language through junta_.
    const Traductor t = [this](Clave c) { return junta_.T(c); };
    ImprimirDesdeVentana(servicios_.impresora, junta_, [&](plataforma::IImpresora& i) {
        // Every copy is built afresh from the files, as the appliance count is.
        sesion_.NumAparatos = static_cast<int>(ContarAparatos(sesion_.RutaPrograma));
        ImprimirLineas(i, ConstruirInforme(DatosInforme(), t));
    });
}

} // namespace trazel::ui
