/*
 * Runs the building's special-appliance dialog one page per appliance kind: the shared appliance
 * boxes, a per-tower and a whole-building demand factor, and apartment counts set by double-click
 * prompts. The constructor builds the controls, wires the signals, then loads the counts and the
 * translation. Each activation resets page 1, stores the factors, refills the voltages and shows
 * the page number. Choosing a kind fills the factors and the NEC indicators. The button either
 * leaves, storing the factors, or appends one building row per unit to the appliance files and
 * starts a fresh page. Valid demand factors are copied into the session as they change, and done
 * marks the session's appliances closed.
 */
#include "building/ui/aparatosedif.h"

#include "building/campos_edificio.h"
#include "building/diseno_edificio.h"
#include "common/error.h"
#include "common/numero.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "residence/aparato.h"
#include "residence/pagina_aparato.h"
#include "residence/ui/cajas_aparato.h"
#include "kit/ui/controles.h"
#include "kit/ui/num_combo.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/qt/texto_qt.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {

// Factors are fixed-point values, shown as the shortest decimal text of their double.
std::string Factor(Fijo f) { return TextoNumero(f.Double()); }

const QColor kVerde(0, 128, 0);
const QColor kRojoOscuro(192, 0, 0);
// The factor group's background.
const QColor kAmarilloClaro(255, 255, 224);

} // namespace

aparatosedif::aparatosedif(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    // The order matters: signals can only be connected once the controls exist, and the values and
    // translation are applied last.
    CrearControles();
    ConectarControles();
    CargarValores();
}

void aparatosedif::CrearControles()
{
    setObjectName("aparatosedif");
    setWindowTitle(Q(Clave("Aparatos")));
    setModal(true);

    // A 12-pixel square whose colour, set on its palette's Window role, shows only because it
    // fills its own background.
    auto indicador = [this](const char* nombre) {
        auto* f = new QFrame(this);
        f->setObjectName(nombre);
        f->setFixedSize(12, 12);
        f->setAutoFillBackground(true);
        return f;
    };

    const ControlesAparato c = CrearControlesAparato(this);
    Label6 = c.Label6;
    Label7 = c.Label7;
    descripcion = c.descripcion;
    cantidad = c.cantidad;
    potencia = c.potencia;
    voltaje = c.voltaje;
    corriente = c.corriente;
    motramal2 = c.motramal2;
    motprin2 = c.motprin2;
    Label10 = c.Label10;
    futil2 = c.futil2;
    // The utilization factor starts hidden; descripcion_Change shows it for a kind that uses it.
    futil2->hide();
    Label10->hide();

    Frame1 = new QGroupBox(Q(Clave("Factor de Demanda/Torre")), this);
    Frame1->setObjectName("Frame1_1");
    Text1_1 = CajaNumero(this, "Text1_1", Clave("Recomendado para cada torre"));
    Shape2_1 = indicador("Shape2_1");
    Frame2 = new QGroupBox(Q(Clave("Factor de Demanda (Edif.)")), this);
    Frame2->setObjectName("Frame2_0");
    Text1_0 = CajaNumero(this, "Text1_0", Clave("Recomendado por el NEC (todo el edificio)"));
    Shape2_0 = indicador("Shape2_0");
    // Each demand frame holds its indicator, its stretching number box and a "%" label in one row.
    for (auto [marco, caja, marca, nombre] :
         {std::tuple{Frame1, Text1_1, Shape2_1, "Label11_1"}, std::tuple{Frame2, Text1_0, Shape2_0, "Label11_0"}}) {
        auto* fila = new QHBoxLayout(marco);
        fila->addWidget(marca);
        fila->addWidget(caja, 1);
        fila->addWidget(Etiqueta(this, nombre, Clave("%")));
    }

    Command1 = Boton(this, "Command1", Clave("&Salir..."));

    auto* datos = new QGridLayout;
    PonerFilasAparato(datos, c);
    datos->setColumnStretch(1, 1);
    // The factor group on its light yellow ground, as the labels in it.
    auto* grupo = new QFrame(this);
    grupo->setObjectName("Shape1");
    grupo->setAutoFillBackground(true);
    QPalette fondo = grupo->palette();
    fondo.setColor(QPalette::Window, kAmarilloClaro);
    fondo.setColor(QPalette::WindowText, Qt::black);
    grupo->setPalette(fondo);
    auto* factores = new QGridLayout(grupo);
    factores->addWidget(c.Label1, 0, 0, 1, 2);
    int f2 = 1;
    // The three factor rows are reparented into the yellow frame so its background shows behind
    // them, in rows 1 to 3 under the caption.
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{c.Label8, motramal2}, {c.Label9, motprin2}, {Label10, futil2}}) {
        l->setParent(grupo);
        w->setParent(grupo);
        factores->addWidget(l, f2, 0);
        factores->addWidget(w, f2, 1);
        ++f2;
    }
    c.Label1->setParent(grupo);
    factores->addWidget(c.Label1, 0, 0, 1, 2);
    auto* demandas = new QHBoxLayout;
    demandas->addWidget(Frame1);
    demandas->addWidget(Frame2);
    auto* boton = new QHBoxLayout;
    boton->addStretch();
    boton->addWidget(Command1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(FilaNumeroAparato(c));
    todo->addLayout(datos);
    todo->addWidget(grupo);
    todo->addLayout(demandas);
    todo->addLayout(boton);
}

void aparatosedif::ConectarControles()
{
    // A double click on a demand frame asks for the apartment count.
    for (QGroupBox* marco : {Frame1, Frame2}) marco->installEventFilter(this);
    ConectarCajasAparato(
        this, Cajas(), sesion_, [this] { descripcion_Change(); }, [this] { Leyenda(); },
        [this](Clave clave) { junta_.Advertir(clave); });
    // Both boxes share the handlers: a text change may mirror the building factor into the tower
    // box, and confirming either box checks and stores both.
    for (NumCombo* c : {Text1_0, Text1_1}) {
        connect(c, &QLineEdit::textChanged, this, &aparatosedif::Text1_Change);
        connect(c, &NumCombo::Confirmado, this, &aparatosedif::Text1_LostFocus);
    }
    connect(Command1, &QPushButton::clicked, this, &aparatosedif::Command1_Click);

    // Being shown is this dialog's activation; its own warnings and prompts
    // closing are not: on the first page that would empty what was typed.
    junta_.AlActivarse([this] { aparatosedif_activate(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void aparatosedif::CargarValores()
{
    // The counts start as every apartment of a tower and of the building, until a double-click
    // prompt changes them.
    cantidadTorre_ = sesion_.AptosPorTorre.Double();
    cantidadEdificio_ = sesion_.AptosEdificio.Double();
    Indicador(Shape2_0, false);
    Indicador(Shape2_1, false);
    TraducirVentana(this, sesion_.Idioma);
}

std::string aparatosedif::CantidadTorre() const { return TextoNumero(cantidadTorre_); }
std::string aparatosedif::CantidadEdificio() const { return TextoNumero(cantidadEdificio_); }

// True when the tower count equals one in fixed point, which is the raw scale value.
bool aparatosedif::UnaTorre() const { return sesion_.NumTorres == Fijo::DesdeCrudo(Fijo::kEscala); }

void aparatosedif::Indicador(QFrame* indicador, bool nec)
{
    QPalette p = indicador->palette();
    // Green marks a factor from the kind's NEC rule; dark red marks the general one.
    p.setColor(QPalette::Window, nec ? kVerde : kRojoOscuro);
    indicador->setPalette(p);
}

void aparatosedif::LlenarVoltajes() { LlenarVoltajesAparato(voltaje, sesion_); }

void aparatosedif::GuardarFactores()
{
    // Only a box that parses as a number is stored; an empty or non-numeric box leaves the
    // session's factor unchanged.
    if (auto v = Text1_0->Valor()) try {
            sesion_.FactorDemandaEdificio = Fijo::DesdeDouble(*v);
        } catch (const Error&) {
            // Too large to hold: the last factor stays, and a bad entry goes
            // back to it.
        }
    if (auto v = Text1_1->Valor()) try {
            sesion_.FactorDemandaTorre = Fijo::DesdeDouble(*v);
        } catch (const Error&) {
            // As above.
        }
}

void aparatosedif::aparatosedif_activate()
{
    // Only page 1 is reset on activation, so a later activation keeps a page that is in progress.
    if (sesion_.NumeroAparato == 1) {
        descripcion->setEditText(QString());
        cantidad->PonerTexto("");
        potencia->PonerTexto("");
        corriente->PonerTexto("");
        motramal2->PonerTexto(Factor(sesion_.Factores.fsramalgen));
        motprin2->PonerTexto(Factor(sesion_.Factores.fsalimgen));
        futil2->PonerTexto("1");
        Indicador(Shape2_0, false);
        Indicador(Shape2_1, false);
        // Both demand factors default to 75, and the tower frame is disabled when there is one
        // tower.
        Text1_0->PonerTexto("75");
        Text1_1->PonerTexto("75");
        Frame1->setEnabled(!UnaTorre());
    }
    // The factors now shown are stored, then the voltages are refilled, the page number is shown
    // and the button's caption is updated.
    GuardarFactores();
    LlenarVoltajes();
    Label7->setText(Q(std::to_string(sesion_.NumeroAparato)));
    Leyenda();
}

void aparatosedif::descripcion_Change()
{
    const std::string tipo = S(descripcion->currentText());
    // The kind decides both motor factors, the utilization factor and whether it is visible, both
    // demand factors, and whether each follows the NEC rule. The tower's apartment total and the
    // tower count take part in that choice.
    const FactoresTipoEdificio f = FactoresDeTipoEdificio(tipo, sesion_.Factores, sesion_.RutaPrograma,
                                                          sesion_.TotalAptosTorre.Double(), sesion_.NumTorres.Double());
    motramal2->PonerTexto(Factor(f.base.motramal));
    motprin2->PonerTexto(Factor(f.base.motprin));
    futil2->PonerTexto(Factor(f.base.futil));
    futil2->setVisible(f.base.futilVisible);
    Label10->setVisible(f.base.futilVisible);
    Text1_0->PonerTexto(TextoNumero(f.demandaEdificio));
    Text1_1->PonerTexto(TextoNumero(f.demandaTorre));
    Indicador(Shape2_0, f.edificioNec);
    Indicador(Shape2_1, f.torreNec);
    cantidad->PonerTexto("");
    LlenarVoltajes();
    // A kind marked ninguno gets zero power, current and voltage; any other kind clears them for
    // typing.
    if (f.base.ninguno) {
        potencia->PonerTexto("0");
        corriente->PonerTexto("0");
        voltaje->setEditText("0");
    } else {
        potencia->PonerTexto("");
        corriente->PonerTexto("");
    }
    // The kind's demand factors reach the session at once, not only when the page is stored.
    GuardarFactores();
}

void aparatosedif::Leyenda() { Command1->setText(Q(junta_.T(LeyendaAparato(potencia, voltaje, corriente)))); }

void aparatosedif::Text1_Change()
{
    // With one tower the tower's factor is the building's.
    if (reflejando_ || !UnaTorre()) return;
    // The flag stops reentry: setting Text1_1 fires textChanged again, which would call back here.
    reflejando_ = true;
    // With one tower, any change to either box sets the tower box to the building's text, so an
    // entry typed in the tower box does not stay.
    if (Text1_1->text() != Text1_0->text()) Text1_1->PonerTexto(Text1_0->Texto());
    reflejando_ = false;
}

void aparatosedif::Text1_LostFocus()
{
    // A factor is a number a fixed-point value can hold; anything else goes
    // back to the last one accepted.
    auto factor = [](const NumCombo* caja) -> std::optional<Fijo> {
        const auto v = caja->Valor();
        if (!v) return std::nullopt;
        try {
            return Fijo::DesdeDouble(*v);
        } catch (const Error&) {
            return std::nullopt;
        }
    };
    // An invalid tower factor is restored from the session, but the warning is given only when
    // there is more than one tower and the tower frame is in use.
    if (auto f = factor(Text1_1)) {
        sesion_.FactorDemandaTorre = *f;
    } else {
        Text1_1->PonerTexto(Factor(sesion_.FactorDemandaTorre));
        if (!UnaTorre())
            junta_.Advertir(Clave(
                "El valor introducido como factor de demanda/torre es incoherente, favor corregirlo para continuar."));
    }
    // The building factor is checked after the tower's, and an invalid one is always warned about.
    if (auto f = factor(Text1_0)) {
        sesion_.FactorDemandaEdificio = *f;
    } else {
        Text1_0->PonerTexto(Factor(sesion_.FactorDemandaEdificio));
        junta_.Advertir(Clave(
            "El valor introducido como factor de demanda/edificio es incoherente, favor corregirlo para continuar."));
    }
}

bool aparatosedif::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick) {
        // A disabled tower frame ignores the double click; the base filter still runs for every
        // event.
        if (objeto == Frame1 && Frame1->isEnabled()) Frame1_DblClick();
        if (objeto == Frame2) Frame2_DblClick();
    }
    return QDialog::eventFilter(objeto, evento);
}

bool aparatosedif::PedirCantidad(Clave pregunta, Clave titulo, double propuesta, double& cantidad)
{
    auto* mensajes = servicios_.mensajes;
    if (!mensajes) return false;
    // The proposal shown is the full apartment count from the session, not the count chosen
    // earlier.
    for (;;) {
        const std::string r = mensajes->Entrada(junta_.T(pregunta), junta_.T(titulo), TextoNumero(propuesta)).value_or("");
        // A number goes into cantidad. A non-numeric reply warns and asks again; a cancelled or
        // empty reply warns once and returns false, leaving the count unchanged.
        if (auto n = LeerNumero(r)) {
            cantidad = *n;
            return true;
        }
        junta_.Advertir(Clave(
            "El valor introducido para la cantidad de aparatos es incoherente, favor corregirlo para y continuar."));
        // A cancelled box keeps the count the page had: asking again and
        // again would leave no way out but typing a number.
        if (r.empty()) return false;
    }
}

void aparatosedif::Frame1_DblClick()
{
    // The check is repeated because the method is public and can be called without going through
    // the filter.
    if (!Frame1->isEnabled()) return;
    PedirCantidad(Clave("Introduzca la cantidad de apartamentos en cada torre que poseen este aparato:"),
                  Clave("Cantidad de aparatos de este tipo presente en cada torre"), sesion_.AptosPorTorre.Double(),
                  cantidadTorre_);
}

void aparatosedif::Frame2_DblClick()
{
    PedirCantidad(Clave("Introduzca la cantidad de apartamentos en el edificio que poseen este aparato:"),
                  Clave("Cantidad de aparatos de este tipo presente en el edificio"), sesion_.AptosEdificio.Double(),
                  cantidadEdificio_);
}

void aparatosedif::EmpezarPagina()
{
    // Each new page starts with the counts at all apartments, both demand factors at 75 and the
    // motor factors at the session's general ones.
    cantidadTorre_ = sesion_.AptosPorTorre.Double();
    cantidadEdificio_ = sesion_.AptosEdificio.Double();
    descripcion->setEditText(QString());
    cantidad->PonerTexto("");
    potencia->PonerTexto("");
    LlenarVoltajes();
    corriente->PonerTexto("");
    Text1_1->PonerTexto("75");
    Text1_0->PonerTexto("75");
    motramal2->PonerTexto(Factor(sesion_.Factores.fsramalgen));
    motprin2->PonerTexto(Factor(sesion_.Factores.fsalimgen));
    futil2->hide();
    Label10->hide();
    Indicador(Shape2_0, false);
    Indicador(Shape2_1, false);
    futil2->PonerTexto("1");
}

void aparatosedif::Command1_Click()
{
    const PaginaAparato p = PaginaDeCajas(Cajas());
    // The tower frame is enabled or disabled from the tower count on every click.
    Frame1->setEnabled(!UnaTorre());

    // A page that counts as ready to leave stores the factors and closes with accept, writing no
    // row.
    if (PaginaParaSalir(p)) {
        GuardarFactores();
        accept();
        return;
    }

    const auto unidades = UnidadesDePagina(p);
    const auto torre = Text1_1->Valor(), edificio = Text1_0->Valor();
    // Unreadable unit data or an unreadable factor resets the whole page and reruns activation, so
    // page 1 gets its defaults back.
    if (!unidades || !torre || !edificio) {
        junta_.Advertir(Clave("Ha ocurrido un error en los calculos utilizando los valores que usted ha introducido, favor "
                    "corregirlos para continuar."));
        EmpezarPagina();
        aparatosedif_activate();
        GuardarFactores();
        return;
    }
    RegistroAparatoEdificio r;
    r.Aparato = unidades->registro;
    // fedif takes the tower box (Text1_1) and fedif_t the building box (Text1_0).
    r.fedif = *torre;
    r.fedif_t = *edificio;
    r.n_torre = cantidadTorre_;
    r.n_edif = cantidadEdificio_;
    try {
        // The row is written veces times, once per unit; on failure the session's counts and the
        // page number stay as they were.
        AgregarFilaAparato(sesion_.RutaPrograma, FilaDeEdificio(r), unidades->veces, ListaAparatos::Edificio);
    } catch (const Error& e) {
        // The page stays as typed: nothing of it reached the files.
        junta_.Advertir(junta_.TextoError(e));
        return;
    }
    // The counts advance only after the write succeeds; then the page clears and its number goes
    // up by one.
    sesion_.NumAparatos += unidades->veces;

    EmpezarPagina();
    sesion_.NumeroAparato += 1;
    Label7->setText(Q(std::to_string(sesion_.NumeroAparato)));
    GuardarFactores();
}

void aparatosedif::done(int resultado)
{
    // Every way out, whether accept, reject or closing the window, passes through done, so the
    // flag is set for each of them.
    sesion_.AparatosCerrados = true;
    QDialog::done(resultado);
}

} // namespace trazel::ui
