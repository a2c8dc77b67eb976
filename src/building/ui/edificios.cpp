/*
 * Gathers a building's counts, loads, supply voltages, conduit and per-tower distances, then runs
 * the building calculation and opens its results in resp_Edif. The constructor builds the
 * controls, connects their signals, loads the saved design and selects tower 1. Each activation
 * then translates the window, sizes the distance table to the tower count, reads an open design
 * file or resets for a new design, and rebuilds the appliance list. The session holds the shared
 * state: NumTorres, the scroll bar's maximum and DistanciaTorres (slot 0 unused, towers 1..n) are
 * kept in step. The flags ajustando_ and mostrandoDistancia_ stop the window's own writes into
 * boxes from resetting the selected tower or storing a distance again.
 */
#include "building/ui/edificios.h"

#include "building/campos_edificio.h"
#include "building/diseno_edificio.h"
#include "building/ui/aparatosedif.h"
#include "building/ui/resp_edif.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "residence/aparato.h"
#include "residence/entrada_casa.h"
#include "residence/expansion.h"
#include "residence/ui/area_salidas.h"
#include "residence/ui/expan.h"
#include "kit/ui/num_combo.h"
#include "kit/ui/controles.h"
#include "residence/ui/ventana_diseno.h"
#include "residence/ui/voltaje_alimentacion.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/qt/texto_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace trazel::ui {
namespace {


// Defaults for the two voltage combos, restored on a new design and handed to the shared voltage
// loading and checking code.
constexpr const char* kPrimarioPredeterminado = "120";
constexpr const char* kSecundarioPredeterminado = "208";
// One message key for every supply-voltage rejection that ConectarVoltajes reports through
// AvisoVoltaje.
constexpr Clave kAvisoVoltaje = Clave("El valor introducido para el VOLTAJE DE ALIMENTACIÓN del edificio es "
                                      "incoherente, favor corregirlo para y continuar.");

// An empty box, or one without a number, counts 0 where the window multiplies.
Fijo FijoDeCaja(const NumCombo* caja)
{
    const auto v = caja->Valor();
    if (!v) return Fijo();
    try {
        return Fijo::DesdeDouble(*v);
    } catch (const Error&) {
        // Too large for a count: the dialog's default then is 0, as for an
        // empty box, and its own prompt takes the real count.
        return Fijo();
    }
}

// Both boxes must hold numbers: 10 floors times 4 apartments per floor gives 40, while an empty or
// non-numeric box in either gives the default Fijo.
Fijo Producto(const NumCombo* a, const NumCombo* b)
{
    const auto x = a->Valor(), y = b->Valor();
    if (!x || !y) return Fijo();
    try {
        return Fijo::DesdeDouble(*x * *y);
    } catch (const Error&) {
        // As above: a product too large to hold is no default.
        return Fijo();
    }
}

// The session's count as TorresAceptadas judges it; a stored value it does not accept reads as 1,
// so callers get a count they can size the distance table with.
int Torres(const Sesion& s)
{
    const double n = s.NumTorres.Double();
    return TorresAceptadas(n).value_or(1);
}

} // namespace

// Controls must exist before they are connected, and values load after connecting so that
// selecting tower 1 fills the distance caption and box.
edificios::edificios(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void edificios::CrearControles()
{
    setObjectName("edificios");
    setWindowTitle(Q(Clave("Diseño de Instalaciones Electricas en Edificios")));
    setModal(true);

    auto* Label13 = Etiqueta(this, "Label13", Clave("Cantidad de Torres:"));
    ntorres = CajaNumero(this, "ntorres", Clave("Cantidad de torres que tiene el edificio"));
    // Set before ConectarControles runs, so this first text reaches no handler.
    ntorres->PonerTexto("1");
    auto* Label8 = Etiqueta(this, "Label8", Clave("Cantidad de Pisos/Torre:"));
    npiso = CajaNumero(this, "npiso", Clave("Cantidad de pisos en cada torre"));
    auto* Label9 = Etiqueta(this, "Label9", Clave("Apart. en c/Piso/Torre:"));
    axpiso = CajaNumero(this, "axpiso", Clave("Cantidad de apartamentos que hay en cada piso de cada torre"));
    auto* Label11 = Etiqueta(this, "Label11", Clave("Total de Apart./Torre:"));
    tapart = CajaNumero(this, "tapart", Clave("Cantidad de apartamento en cada torre"));
    auto* Label10 = Etiqueta(this, "Label10", Clave("Altura de c/Apart. (m):"));
    hpiso = CajaNumero(this, "hpiso", Clave("Altura de cada apartamento (o cada piso)"));
    QHBoxLayout* areaFila = FilaArea(this, "Label1", "Label5", "Label6");
    area = CajaNumero(this, "area", Clave("Area de construcción de cada apartamento"));
    auto* Label07 = Etiqueta(this, "Label07", Clave("# Salidas c/Apart.:"));
    nn = CajaNumero(this, "nn", Clave("Número de salidas (lamparas+tomacorrientes)"));
    auto* Label12 = Etiqueta(this, "Label12", Clave("Carga de uso Común (W):"));
    comun = CajaNumero(this, "comun", Clave("Carga de uso común del edificio (ascensores, pasillos, etc.)"));
    auto* Label14 = Etiqueta(this, "Label14", Clave("Pérdida Permisible (%):"));
    perdida = CajaNumero(this, "perdida",
                         Clave("Porcentaje de pérdida permisible debido al recorrido del alimentador de cada torre"));
    auto* Label3 = Etiqueta(this, "Label3", Clave("Voltajes de Alimentación:"));
    primario = ComboEditable(this, "primario", kPrimarioPredeterminado,
                             Clave("Seleccione o escriba el voltaje de alimentación (2 hilos)"));
    auto* Label4 = Etiqueta(this, "Label4", Clave("y"));
    secundario = ComboEditable(this, "secundario", kSecundarioPredeterminado,
                               Clave("Sleccione o escriba el voltaje de alimentción (3 hilos)"));
    LimitarTextosDiseno({ntorres, npiso, axpiso, tapart, hpiso, area, nn, comun, perdida, primario->lineEdit(),
                         secundario->lineEdit()});
    auto* Label7 = Etiqueta(this, "Label7", Clave("Tipo de Tubería:"));
    Combo1 = ComboTuberia(this);
    Check1 = CajaExpansion(this);
    Label15 = Etiqueta(this, "Label15");
    Text1 = CajaNumero(this, "Text1", Clave("Introduzca la distancia especificada"));
    Text1->PonerTexto("0");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    // One tower until a tower count widens the range through setMaximum.
    VScroll1->setRange(1, 1);
    VScroll1->setValue(1);
    // Up moves to the next tower, as the spin of a counter does.
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(true);
    auto* Label2 = Etiqueta(this, "Label2", Clave("Listado de Aparatos"));
    List1 = ListaDeAparatos(this);
    const BotonesDiseno botones = CrearBotonesDiseno(this);
    Command4 = botones.Command4;
    Command5 = botones.Command5;
    Command3 = botones.Command3;
    Command2 = botones.Command2;
    // Stays off until HabilitarAgregar sees two of the three apartment counts filled.
    Command4->setEnabled(false);
    PBar = BarraCalculo(this, "PBar", Clave("Progreso de cálculos"));
    PBar2 = BarraCalculo(this, "PBar2", Clave("Progreso de cálculos"));

    // Two columns of boxes: the building's size on the left, the apartment
    // and the supply on the right.
    auto* datos = new QGridLayout;
    int fila = 0;
    // Left pair of columns: rows 0 to 4 take the building's size, one label and box per row.
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{Label13, ntorres}, {Label8, npiso}, {Label9, axpiso},
                        {Label11, tapart}, {Label10, hpiso}}) {
        datos->addWidget(l, fila, 0);
        datos->addWidget(w, fila, 1);
        ++fila;
    }
    datos->addLayout(areaFila, 0, 2);
    datos->addWidget(area, 0, 3);
    // Right pair of columns: area sits on row 0, so these three start at row 1; voltages follow on
    // row 4 and the conduit on row 5, beside the expansion box spanning the left columns.
    fila = 1;
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{Label07, nn}, {Label12, comun}, {Label14, perdida}}) {
        datos->addWidget(l, fila, 2);
        datos->addWidget(w, fila, 3);
        ++fila;
    }
    datos->addWidget(Label3, 4, 2);
    datos->addLayout(FilaVoltajes(primario, Label4, secundario), 4, 3);
    datos->addWidget(Label7, 5, 2);
    datos->addWidget(Combo1, 5, 3);
    datos->addWidget(Check1, 5, 0, 1, 2);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);
    auto* distancia = new QHBoxLayout;
    distancia->addWidget(Label15);
    distancia->addWidget(Text1, 1);
    distancia->addWidget(VScroll1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addLayout(distancia);
    todo->addWidget(Label2);
    todo->addLayout(FilaLista(List1, botones), 1);
    todo->addWidget(PBar);
    todo->addWidget(PBar2);
}

void edificios::ConectarControles()
{
    // These boxes only bear on the results command.
    for (NumCombo* c : {area, nn, comun, hpiso, perdida})
        connect(c, &QLineEdit::textChanged, this, &edificios::HabilitarResultados);
    // The three apartment counts bear on both commands, since adding an appliance needs two of
    // them.
    for (NumCombo* c : {npiso, axpiso, tapart})
        connect(c, &QLineEdit::textChanged, this, [this] {
            HabilitarResultados();
            HabilitarAgregar();
        });
    connect(ntorres, &QLineEdit::textChanged, this, &edificios::ntorres_Change);
    connect(area, &NumCombo::Confirmado, this, &edificios::area_Commit);
    connect(nn, &NumCombo::Confirmado, this, &edificios::nn_Commit);
    // Capturing the box lets one handler serve all three counts and tell which one was left.
    for (NumCombo* c : {npiso, axpiso, tapart})
        connect(c, &NumCombo::Confirmado, this, [this, c] { Cuenta_LostFocus(c); });
    connect(hpiso, &NumCombo::Confirmado, this, [this] {
        Numero_LostFocus(hpiso,
                         Clave("El valor introducido para la altura de los apartamentos es incoherente, favor "
                               "corregirlo para y continuar."),
                         false);
    });
    connect(comun, &NumCombo::Confirmado, this, [this] {
        Numero_LostFocus(
            comun,
            Clave("El valor introducido para la carga de uso común es incoherente, favor corregirlo para y continuar."),
            false);
    });
    // Only the loss rejects 0; height and common load pass false and keep a typed 0.
    connect(perdida, &NumCombo::Confirmado, this, [this] {
        Numero_LostFocus(
            perdida, Clave("El valor introducido para la perdida es incoherente, favor corregirlo para y continuar."),
            true);
    });
    connect(ntorres, &NumCombo::Confirmado, this, &edificios::ntorres_LostFocus);
    connect(VScroll1, &QScrollBar::valueChanged, this, &edificios::VScroll1_Change);
    connect(Text1, &QLineEdit::textChanged, this, &edificios::Text1_Change);
    ConectarVoltajes(this, primario, kPrimarioPredeterminado, secundario, kSecundarioPredeterminado, voltajes_, sesion_,
                     [this] { AvisoVoltaje(); });
    ConectarComandosDiseno(this, &edificios::Check1_Click, &edificios::List1_DblClick, &edificios::Command4_Click,
                           &edificios::Command5_Click, &edificios::Command3_Click, &edificios::Command2_Click);

    // Each activation catches the window up with the session, so all the work of reopening lives
    // in Form_Activate.
    junta_.AlActivarse([this] { Form_Activate(); });
}

void edificios::CargarValores()
{
    // Loads the saved voltages and list, then shows tower 1 so the distance caption and box are
    // filled from the start.
    CargarDiseno(this, sesion_, primario, kPrimarioPredeterminado, secundario, kSecundarioPredeterminado, List1);
    ElegirTorre(1);
}

edificios::~edificios() = default;

void edificios::AvisoError(const Error& e)
{
    junta_.Advertir(junta_.TextoError(e));
}

// ---- enabling rules ----

void edificios::HabilitarResultados()
{
    // Needs at least one appliance line and each listed box non-empty; with an empty list the
    // command stays off whatever the boxes hold.
    bool lleno = List1->count() >= 1;
    for (const NumCombo* c : {comun, ntorres, perdida, area, npiso, axpiso, hpiso}) lleno = lleno && !c->Vacio();
    Command3->setEnabled(lleno);
}

void edificios::HabilitarAgregar()
{
    // Each filled box adds 1: floors and apartments per floor filled with the total empty gives 2,
    // which enables adding.
    const int llenos = !npiso->Vacio() + !axpiso->Vacio() + !tapart->Vacio();
    Command4->setEnabled(llenos >= 2);
}

// ---- area and outlets ----

void edificios::area_Commit()
{
    ConfirmarArea(area, nn, sesion_.Factores, sesion_, [this] {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para el área del apartamento es incoherente, favor corregirlo para y continuar.")));
    });
}

void edificios::nn_Commit()
{
    ConfirmarSalidas(area, nn, sesion_.Factores, sesion_, [this] {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar.")));
    });
}

// ---- floors and apartments ----

void edificios::Cuenta_LostFocus(NumCombo* caja)
{
    // npiso and axpiso map to their own cases; any other box is handled as the total per tower.
    CajaCuenta cual = caja == npiso ? CajaCuenta::Pisos : caja == axpiso ? CajaCuenta::PorPiso : CajaCuenta::PorTorre;
    bool rechazada = false;
    // An empty box is not a rejection; only text that does not parse, or a number CuentaAceptada
    // refuses, is.
    if (!caja->Vacio()) {
        const auto v = caja->Valor();
        if (!v || !CuentaAceptada(*v)) {
            rechazada = true;
            junta_.Advertir(junta_.T(cual == CajaCuenta::PorPiso ? Clave("El valor introducido para la cantidad de apartamentos por "
                                                        "piso es incoherente, favor corregirlo para y continuar.")
                    : cual == CajaCuenta::Pisos ? Clave("El valor introducido para la cantidad de apartamentos es "
                                                        "incoherente, favor corregirlo para y continuar.")
                                                : Clave("El valor introducido para el total de apartamentos es "
                                                        "incoherente, favor corregirlo para y continuar.")));
        }
    }
    // Snapshot taken before any box is cleared, so AjustarCuentas sees the values as they were
    // when focus left.
    const CuentasTorre antes{npiso->Valor(), axpiso->Valor(), tapart->Valor()};
    const CuentasTorre despues = AjustarCuentas(cual, antes, rechazada);
    // Writes a box only when its value changed, or when a value remains for a box that is now
    // empty, so unchanged boxes keep the user's text and raise no textChanged.
    auto poner = [](NumCombo* c, const std::optional<double>& antes, const std::optional<double>& ahora) {
        if (ahora == antes && !(ahora && c->Vacio())) return;
        if (ahora)
            c->PonerValor(*ahora);
        else
            c->PonerTexto("");
    };
    // Cleared before the three writes so the rejected box counts as empty when poner decides
    // whether to fill it.
    if (rechazada) caja->PonerTexto("");
    poner(npiso, antes.pisos, despues.pisos);
    poner(axpiso, antes.porPiso, despues.porPiso);
    poner(tapart, antes.porTorre, despues.porTorre);
}

void edificios::Numero_LostFocus(NumCombo* caja, Clave clave, bool ceroRechazado)
{
    // An empty box is allowed; only filled text is checked.
    if (caja->Vacio()) return;
    const auto v = caja->Valor();
    // Accepted when it parses and, where zero is refused, is not 0: perdida "0" warns and clears,
    // hpiso "0" stays.
    if (v && !(ceroRechazado && *v == 0)) return;
    junta_.Advertir(junta_.T(clave));
    caja->PonerTexto("");
}

// ---- towers and their distances ----

void edificios::ntorres_Change()
{
    HabilitarResultados();
    // Any edit of the count goes back to tower 1 unless the window is filling boxes itself; the
    // session's count only changes when the box is confirmed.
    if (!ajustando_) ElegirTorre(1);
}

// Keeps the session count, the distance table and the selector in step; the table holds torres + 1
// slots so towers index from 1. Going from 3 towers to 2 drops tower 3's distance and keeps the
// others.
void edificios::AjustarTorres(int torres)
{
    sesion_.NumTorres = Fijo::DesdeDouble(torres);
    sesion_.DistanciaTorres.resize(static_cast<std::size_t>(torres) + 1);
    VScroll1->setMaximum(torres);
    ElegirTorre(1);
}

void edificios::ntorres_LostFocus()
{
    const auto torres = TorresAceptadas(ntorres->Valor());
    // A refused count is replaced by the session's, and that text change resets the selection to
    // tower 1.
    if (!torres) {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar.")));
        ntorres->PonerValor(Torres(sesion_));
        return;
    }
    // An unchanged count needs no resizing and leaves the selected tower alone.
    if (*torres == Torres(sesion_)) return;
    AjustarTorres(*torres);
}

void edificios::ElegirTorre(int torre)
{
    if (VScroll1->value() != torre) {
        VScroll1->setValue(torre);  // shows it through VScroll1_Change
        return;
    }
    // setValue emits nothing when the value is already there, so the handler is called directly to
    // refresh the caption and the box.
    VScroll1_Change(torre);
}

void edificios::VScroll1_Change(int torre)
{
    // The box takes metres: the caption says so in both languages.
    Label15->setText(
        Q(junta_.T(Clave("Distancia entre torre # ")) + std::to_string(torre) + " " + junta_.T(Clave("y Panel Principal (m):"))));
    const auto t = static_cast<std::size_t>(torre);
    // A selector value beyond the table grows it, so MostrarDistancia never indexes past its end.
    if (sesion_.DistanciaTorres.size() <= t) sesion_.DistanciaTorres.resize(t + 1);
    MostrarDistancia(t);
}

void edificios::MostrarDistancia(std::size_t torre)
{
    // The flag is raised while the box is written so Text1_Change does not store the shown value
    // again; DistanciaMetros turns the stored value back into metres for display.
    mostrandoDistancia_ = true;
    Text1->PonerValor(DistanciaMetros(sesion_.DistanciaTorres[torre]));
    mostrandoDistancia_ = false;
}

void edificios::Text1_Change()
{
    // Showing a stored distance must not store it again through metres.
    if (mostrandoDistancia_) return;
    // The distance belongs to whichever tower the selector shows.
    const auto t = static_cast<std::size_t>(VScroll1->value());
    if (sesion_.DistanciaTorres.size() <= t) sesion_.DistanciaTorres.resize(t + 1);
    // Putting "0" re-enters this method and stores 0 along the normal path.
    if (Text1->Vacio()) {
        Text1->PonerTexto("0");  // comes back here with the 0
        return;
    }
    // A lone point is a number still being typed: it stores the default without a warning.
    if (Text1->Texto() == ".") {
        sesion_.DistanciaTorres[t] = Fijo();
        return;
    }
    const auto v = Text1->Valor();
    // Non-numeric and negative entries both fall to the warning, as does any value DistanciaPies
    // cannot convert.
    const auto pies = v && *v >= 0 ? DistanciaPies(*v) : std::nullopt;
    if (!pies) {
        junta_.Advertir(junta_.T(Clave("El valor introducido para la distancia es incoherente, favor corregirlo para y continuar.")));
        // One wrong key must not cost the distance typed before it: the box
        // gives back the tower's last accepted distance, which stays stored.
        MostrarDistancia(t);
        return;
    }
    sesion_.DistanciaTorres[t] = *pies;
}

// ---- supply voltages ----

void edificios::AvisoVoltaje()
{
    junta_.Advertir(junta_.T(kAvisoVoltaje));
}

// ---- future expansion ----

void edificios::Check1_Click()
{
    CambiarExpansion(Check1, this, sesion_, servicios_, avisar_);
}

// ---- the appliance list ----

void edificios::Command4_Click()
{
    // The counts and voltages the boxes show now are handed to the session before the add dialog
    // opens.
    sesion_.NoVaciarLista();
    // Apartments per tower from floors times apartments per floor, e.g. 10 × 4 = 40; the building
    // total uses towers times the per-tower box, e.g. 3 × 40 = 120.
    sesion_.AptosPorTorre = Producto(npiso, axpiso);
    sesion_.AptosEdificio = Producto(ntorres, tapart);
    sesion_.PisosPorTorre = FijoDeCaja(npiso);
    sesion_.AptosPorPiso = FijoDeCaja(axpiso);
    sesion_.TotalAptosTorre = FijoDeCaja(tapart);
    sesion_.TextoVoltajePrimario = S(primario->currentText());
    sesion_.TextoVoltajeSecundario = S(secundario->currentText());
    // If the appliance file cannot be opened, the error is shown and neither the appliance
    // counters nor the dialog are touched.
    try {
        AbrirAparatosParaAgregar(sesion_.RutaPrograma, ListaAparatos::Edificio);
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    sesion_.NumeroAparato = 1;
    sesion_.NumAparatos += 1;
    aparatosedif dialogo(sesion_, servicios_, this);
    dialogo.setWindowTitle(Q(junta_.T(Clave("Añadiendo Nuevos Aparatos..."))));
    dialogo.exec();
    // Becoming active again, the window rebuilds its list from the files.
}

void edificios::ReconstruirLista()
{
    // A file failure comes back as a value and is shown; the list keeps whatever
    // LlenarListaAparatos put in it.
    const std::optional<ErrorArchivo> fallo = LlenarListaAparatos(List1, sesion_, ListaAparatos::Edificio,
                                                                  junta_.IdiomaActual());
    if (fallo) AvisoError(*fallo);
}

void edificios::Command5_Click()
{
    EliminarAparatoElegido(this, List1, Command5, sesion_, servicios_, ListaAparatos::Edificio,
                           avisar_);
}

void edificios::List1_DblClick()
{
    MostrarDetallesElegido(
        this, List1, sesion_, servicios_, ListaAparatos::Edificio,
        [this](const FilaAparato& fila, const std::string& potencia) {
            return DetallesAparatoEdificio(RegistroEdificioDe(fila, potencia),
                                           [this](Clave k) { return junta_.T(k); });
        },
        avisar_);
}

// ---- the design record ----

RegistroDisenoEdificio edificios::DisenoDeVentana() const
{
    RegistroDisenoEdificio d;
    d.TipoTuberia = S(Combo1->currentText());
    // The distances follow the accepted tower count; the record holds that
    // count so that it reads back whole.
    const int torres = Torres(sesion_);
    d.Torres = Valor(static_cast<double>(torres));
    d.PisosPorTorre = ValorDeCaja(npiso);
    d.AptosPorPiso = ValorDeCaja(axpiso);
    d.AptosPorTorre = ValorDeCaja(tapart);
    d.AlturaPiso = ValorDeCaja(hpiso);
    d.Area = ValorDeCaja(area);
    d.Salidas = ValorDeCaja(nn);
    d.CargaComun = ValorDeCaja(comun);
    d.Perdida = ValorDeCaja(perdida);
    d.TextoVoltajePrimario = S(primario->currentText());
    d.TextoVoltajeSecundario = S(secundario->currentText());
    // Exactly one distance per accepted tower, towers 1..n; a tower beyond the session table
    // records the default, e.g. a count of 3 with only slots 0 to 2 gives tower 3 the default.
    for (int t = 1; t <= torres; ++t)
        d.DistanciaTorres.push_back(static_cast<std::size_t>(t) < sesion_.DistanciaTorres.size()
                                        ? sesion_.DistanciaTorres[static_cast<std::size_t>(t)]
                                        : Fijo());
    return d;
}

// ---- the calculation ----

void edificios::Command3_Click()
{
    // A tower count typed and not yet left is the count the user sees.
    if (TorresAceptadas(ntorres->Valor()) != Torres(sesion_)) ntorres_LostFocus();

    EntradaEdificio entrada;
    try {
        // Capture may throw; the session is then left as it was and no calculation runs.
        entrada = CapturarEntradaEdificio(sesion_.RutaPrograma, DisenoDeVentana(), sesion_.Factores,
                                          junta_.IdiomaActual());
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    sesion_.NumAparatos = static_cast<int>(entrada.Aparatos.size());
    sesion_.TipoTuberia = entrada.TipoTuberia;
    sesion_.TextoVoltajePrimario = entrada.TextoVoltajePrimario;
    sesion_.TextoVoltajeSecundario = entrada.TextoVoltajeSecundario;

    // The window is busy until the calculation ends, whichever way it ends.
    Command3->hide();
    BarrasCalculo barras(PBar, PBar2);
    // Captured by reference, so it must run before barras goes out of scope at the end of this
    // method.
    auto fin = [&] {
        barras.Terminar();
        Command3->show();
    };

    // The callback passes the calculation's two progress values straight to the two bars.
    const ResultadoEdificio r =
        Calculo(entrada, [&barras](double balanceo, double niveles) { barras.Poner(balanceo, niveles); });
    // fin is handed to the write check; when it reports false this method returns without calling
    // fin itself.
    if (!ResultadoEscrito(r, sesion_.RutaPrograma, &EscribirResultadoEdificio, fin, avisar_)) return;
    GuardarVivienda(sesion_, r.Apartamento);
    // The apartment sizes no grounding electrode; the building's note of the
    // electrode table is the one its results show.
    sesion_.DescTablaTierra = r.DescTablaTierra;
    // The session takes the counts the calculation used, which resp_Edif reads back, together with
    // AlimTorres, to size its tower selector.
    sesion_.PisosPorTorre = r.PisosPorTorre;
    sesion_.AptosPorPiso = r.AptosPorPiso;
    sesion_.TotalAptosTorre = r.TotalAptosTorre;
    sesion_.NumTorres = r.NumTorres;
    sesion_.AlimPisos.assign(r.AlimPisos.begin(), r.AlimPisos.end());
    sesion_.AlimTorres.assign(r.AlimTorres.begin(), r.AlimTorres.end());
    // Bars finished and the command shown again before the modal results window opens.
    fin();

    resp_Edif resultados(sesion_, servicios_, this);
    resultados.exec();
}

// ---- leaving ----

bool edificios::Command2_Click()
{
    return SalirDiseno(
        this, Check1, List1, sesion_, servicios_, ListaAparatos::Edificio,
        [this] {
            // A count typed but not confirmed is put back to the session's, so the record and the
            // box agree.
            if (TorresAceptadas(ntorres->Valor()) != Torres(sesion_)) ntorres->PonerValor(Torres(sesion_));
            RegistroDisenoEdificio diseno = DisenoDeVentana();
            // As the file holds it now, read back as a number.
            diseno.PorcentajeExpansion = LeerPorcentajeExpansion(sesion_.RutaPrograma);
            // The appliances come from the file, and the session's count is set from the same list
            // just read.
            diseno.Aparatos = LeerAparatosEdificio(sesion_.RutaPrograma);
            sesion_.NumAparatos = static_cast<int>(diseno.Aparatos.size());
            // Keeps what the snapshot writer returns in CaracteresPerdidosInstantanea.
            sesion_.CaracteresPerdidosInstantanea = EscribirInstantaneaEdificio(sesion_.RutaPrograma, diseno);
        },
        avisar_);
}

// Whether the window actually closes is left to Command2_Click; its result is not used here.
void edificios::reject() { Command2_Click(); }

// ---- activation ----

void edificios::LeerDisenoAbierto()
{
    const std::optional<RegistroDisenoEdificio> leido =
        DisenoDeArchivoAbierto(this, sesion_, &LeerDisenoEdificio, &AplicarDisenoEdificio, avisar_);
    // No design record read means nothing in the window changes.
    if (!leido) return;
    const RegistroDisenoEdificio& d = *leido;
    // Raised while boxes are filled so each count change does not reset the tower selection
    // mid-load.
    ajustando_ = true;
    ElegirTuberia(Combo1, d.TipoTuberia);
    PonerCaja(ntorres, d.Torres);
    PonerCaja(npiso, d.PisosPorTorre);
    PonerCaja(axpiso, d.AptosPorPiso);
    PonerCaja(tapart, d.AptosPorTorre);
    PonerCaja(hpiso, d.AlturaPiso);
    PonerCaja(area, d.Area);
    PonerCaja(nn, d.Salidas);
    PonerCaja(comun, d.CargaComun);
    PonerCaja(perdida, d.Perdida);
    primario->setEditText(Q(d.TextoVoltajePrimario));
    secundario->setEditText(Q(d.TextoVoltajeSecundario));
    ajustando_ = false;
    // Slot 0 is the unused placeholder, followed by the file's distances; the tower count comes
    // from how many distances the file holds, not from d.Torres. Three distances give a table of 4
    // slots and 3 towers.
    sesion_.DistanciaTorres.assign(1, Fijo());
    sesion_.DistanciaTorres.insert(sesion_.DistanciaTorres.end(), d.DistanciaTorres.begin(), d.DistanciaTorres.end());
    const int torres = static_cast<int>(d.DistanciaTorres.size());
    sesion_.NumTorres = Fijo::DesdeDouble(torres);
    VScroll1->setMaximum(torres);
    ElegirTorre(1);
    // The apartment area is converted to square feet for the session only when PiesCuadrados
    // accepts it.
    if (auto v = area->Valor()) {
        if (auto p = PiesCuadrados(*v)) sesion_.AreaPies2 = static_cast<long>(*p);
    }
    if (auto v = nn->Valor()) try {
            sesion_.SalidasCargaGeneral = Fijo::DesdeDouble(*v);
        } catch (const Error&) {
            // Kept as it was: the calculation refuses such an outlet count.
        }
    DisenoLeido(sesion_, d.Aparatos.size());
}

void edificios::Form_Activate()
{
    // 1. The language may have changed while the window was hidden.
    TraducirDiseno(this, sesion_.Idioma, primario, secundario);

    // 2. The selector and the distances follow the tower count.
    const int torres = Torres(sesion_);
    // The table is sized to the accepted count plus the unused slot 0, keeping the distances
    // already stored for towers 1..n.
    sesion_.DistanciaTorres.resize(static_cast<std::size_t>(torres) + 1);
    VScroll1->setMaximum(torres);

    // 3. A design file waits to be read.
    if (sesion_.AbriendoArchivo() && sesion_.ArchivoDisenoAbierto) LeerDisenoAbierto();

    // 4. A new design: no tower but the first, at no distance.
    if (sesion_.Pendiente == AccionPendiente::DisenoNuevo) {
        // The flag keeps the cleared boxes from reaching ntorres_Change while the defaults go in.
        ajustando_ = true;
        ntorres->PonerTexto("1");
        for (NumCombo* c : {area, axpiso, hpiso, nn, npiso, perdida, tapart, comun}) c->PonerTexto("");
        primario->setEditText(kPrimarioPredeterminado);
        secundario->setEditText(kSecundarioPredeterminado);
        ElegirTuberia(Combo1, Clave("No Metálica").Texto());
        ajustando_ = false;
        sesion_.NumTorres = Fijo::DesdeDouble(1);
        // One tower plus the unused slot 0, both at the default distance.
        sesion_.DistanciaTorres.assign(2, Fijo());
        VScroll1->setMaximum(1);
        ElegirTorre(1);
        EmpezarSinExpansion(sesion_, avisar_);
        sesion_.Pendiente = AccionPendiente::VaciarLista;  // emptied at the end
    }
    // The label follows the language too.
    VScroll1_Change(VScroll1->value());

    // 5. to 10. The check box, the list and the commands.
    TerminarActivacion(
        this, Check1, List1, sesion_, servicios_, avisar_,
        [this] {
            try {
                ReconstruirLista();
            } catch (const Error& e) {
                // The list stays empty; the count is what the power file holds.
                sesion_.NumAparatos = static_cast<int>(ContarAparatos(sesion_.RutaPrograma));
                AvisoError(e);
            }
        },
        [this] {
            // Run after the list is rebuilt, since the results command depends on the list having
            // a line.
            HabilitarResultados();
            HabilitarAgregar();
        });
}

} // namespace trazel::ui
