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
#include "residence/ui/num_combo.h"
#include "residence/ui/voltaje_alimentacion.h"
#include "shell/sesion.h"
#include "common/ui/reloj.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/qt/texto_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace trazel::ui {
namespace {


constexpr const char* kPrimarioPredeterminado = "120";
constexpr const char* kSecundarioPredeterminado = "208";
constexpr const char* kAvisoVoltaje =
    "El valor introducido para el VOLTAJE DE ALIMENTACIÓN del edificio es incoherente, favor corregirlo para y continuar.";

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

int Torres(const Sesion& s)
{
    const double n = s.NumTorres.Double();
    return TorresAceptadas(n).value_or(1);
}

} // namespace

edificios::edificios(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void edificios::CrearControles()
{
    setObjectName("edificios");
    setWindowTitle(QString::fromUtf8("Diseño de Instalaciones Electricas en Edificios"));
    setModal(true);

    auto etiqueta = [this](const char* nombre, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(nombre);
        return l;
    };
    auto numero = [this](const char* nombre, const char* ayuda) {
        auto* c = new NumCombo(this);
        c->setObjectName(nombre);
        c->setToolTip(QString::fromUtf8(ayuda));
        return c;
    };
    auto boton = [this](const char* nombre, const char* texto, const char* ayuda) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(nombre);
        b->setToolTip(QString::fromUtf8(ayuda));
        // Enter commits a box; it must never run a command by itself.
        b->setAutoDefault(false);
        return b;
    };
    auto combo = [this](const char* nombre, const char* texto, const char* ayuda) {
        auto* c = new QComboBox(this);
        c->setObjectName(nombre);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setEditText(QString::fromUtf8(texto));
        c->setToolTip(QString::fromUtf8(ayuda));
        return c;
    };

    auto* Label13 = etiqueta("Label13", "Cantidad de Torres:");
    ntorres = numero("ntorres", "Cantidad de torres que tiene el edificio");
    ntorres->PonerTexto("1");
    auto* Label8 = etiqueta("Label8", "Cantidad de Pisos/Torre:");
    npiso = numero("npiso", "Cantidad de pisos en cada torre");
    auto* Label9 = etiqueta("Label9", "Apart. en c/Piso/Torre:");
    axpiso = numero("axpiso", "Cantidad de apartamentos que hay en cada piso de cada torre");
    auto* Label11 = etiqueta("Label11", "Total de Apart./Torre:");
    tapart = numero("tapart", "Cantidad de apartamento en cada torre");
    auto* Label10 = etiqueta("Label10", "Altura de c/Apart. (m):");
    hpiso = numero("hpiso", "Altura de cada apartamento (o cada piso)");
    auto* Label1 = etiqueta("Label1", "Area c/Apart.");
    auto* Label5 = etiqueta("Label5", "(m ):");
    auto* Label6 = etiqueta("Label6", "2");
    QFont chica = Label6->font();
    chica.setPointSizeF(chica.pointSizeF() * 0.7);
    Label6->setFont(chica);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area = numero("area", "Area de construcción de cada apartamento");
    auto* Label07 = etiqueta("Label07", "# Salidas c/Apart.:");
    nn = numero("nn", "Número de salidas (lamparas+tomacorrientes)");
    auto* Label12 = etiqueta("Label12", "Carga de uso Común (W):");
    comun = numero("comun", "Carga de uso común del edificio (ascensores, pasillos, etc.)");
    auto* Label14 = etiqueta("Label14", "Pérdida Permisible (%):");
    perdida = numero("perdida", "Porcentaje de pérdida permisible debido al recorrido del alimentador de cada torre");
    auto* Label3 = etiqueta("Label3", "Voltajes de Alimentación:");
    primario = combo("primario", kPrimarioPredeterminado, "Seleccione o escriba el voltaje de alimentación (2 hilos)");
    auto* Label4 = etiqueta("Label4", "y");
    secundario = combo("secundario", kSecundarioPredeterminado, "Sleccione o escriba el voltaje de alimentción (3 hilos)");
    auto* Label7 = etiqueta("Label7", "Tipo de Tubería:");
    Combo1 = combo("Combo1", "", "Seleccione el Tipo de Tubería");
    Combo1->addItem(QString::fromUtf8("Metálica"));
    Combo1->addItem(QString::fromUtf8("No Metálica"));
    Combo1->setEditText(QString::fromUtf8("No Metálica"));
    Check1 = new QCheckBox(QString::fromUtf8("Considerar &Futuras Expansiones..."), this);
    Check1->setObjectName("Check1");
    Check1->setToolTip(QString::fromUtf8("Seleccione para considerar futuro(%)"));
    Label15 = etiqueta("Label15", "");
    Text1 = numero("Text1", "Introduzca la distancia especificada");
    Text1->PonerTexto("0");
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setRange(1, 1);
    VScroll1->setValue(1);
    // Up moves to the next tower, as the spin of a counter does.
    VScroll1->setInvertedAppearance(true);
    VScroll1->setInvertedControls(true);
    auto* Label2 = etiqueta("Label2", "Listado de Aparatos");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setToolTip(QString::fromUtf8("Lista de aparatos"));
    Command4 = boton("Command4", "&Añadir...", "Presione para añadir un nuevo aparto a la lista");
    Command5 = boton("Command5", "&Eliminar", "Presione para eliminar un aparato");
    Command3 = boton("Command3", "&Resultados...", "Resolver");
    Command2 = boton("Command2", "&Salir", "Regresar al menú principal");
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command3->setEnabled(false);
    PBar = new QProgressBar(this);
    PBar2 = new QProgressBar(this);
    for (auto [b, nombre] : {std::pair{PBar, "PBar"}, std::pair{PBar2, "PBar2"}}) {
        b->setObjectName(nombre);
        b->setToolTip(QString::fromUtf8("Progreso de cálculos"));
        b->setRange(0, 100);
        b->setTextVisible(false);
        b->hide();
    }

    auto* areaFila = new QHBoxLayout;
    areaFila->setSpacing(0);
    areaFila->addWidget(Label1);
    areaFila->addWidget(Label5);
    areaFila->addWidget(Label6);
    areaFila->addStretch();
    auto* voltajes = new QHBoxLayout;
    voltajes->addWidget(primario, 1);
    voltajes->addWidget(Label4);
    voltajes->addWidget(secundario, 1);
    // Two columns of boxes: the building's size on the left, the apartment
    // and the supply on the right.
    auto* datos = new QGridLayout;
    int fila = 0;
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{Label13, ntorres}, {Label8, npiso}, {Label9, axpiso},
                        {Label11, tapart}, {Label10, hpiso}}) {
        datos->addWidget(l, fila, 0);
        datos->addWidget(w, fila, 1);
        ++fila;
    }
    datos->addLayout(areaFila, 0, 2);
    datos->addWidget(area, 0, 3);
    fila = 1;
    for (auto [l, w] : {std::pair<QWidget*, QWidget*>{Label07, nn}, {Label12, comun}, {Label14, perdida}}) {
        datos->addWidget(l, fila, 2);
        datos->addWidget(w, fila, 3);
        ++fila;
    }
    datos->addWidget(Label3, 4, 2);
    datos->addLayout(voltajes, 4, 3);
    datos->addWidget(Label7, 5, 2);
    datos->addWidget(Combo1, 5, 3);
    datos->addWidget(Check1, 5, 0, 1, 2);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(3, 1);
    auto* distancia = new QHBoxLayout;
    distancia->addWidget(Label15);
    distancia->addWidget(Text1, 1);
    distancia->addWidget(VScroll1);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {Command4, Command5, Command3, Command2}) botones->addWidget(b);
    botones->addStretch();
    auto* lista = new QHBoxLayout;
    lista->addWidget(List1, 1);
    lista->addLayout(botones);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addLayout(distancia);
    todo->addWidget(Label2);
    todo->addLayout(lista, 1);
    todo->addWidget(PBar);
    todo->addWidget(PBar2);
}

void edificios::ConectarControles()
{
    for (NumCombo* c : {area, nn, comun, hpiso, perdida})
        connect(c, &QLineEdit::textChanged, this, &edificios::HabilitarResultados);
    for (NumCombo* c : {npiso, axpiso, tapart})
        connect(c, &QLineEdit::textChanged, this, [this] {
            HabilitarResultados();
            HabilitarAgregar();
        });
    connect(ntorres, &QLineEdit::textChanged, this, &edificios::ntorres_Change);
    connect(area, &NumCombo::Confirmado, this, &edificios::area_Commit);
    connect(nn, &NumCombo::Confirmado, this, &edificios::nn_Commit);
    for (NumCombo* c : {npiso, axpiso, tapart})
        connect(c, &NumCombo::Confirmado, this, [this, c] { Cuenta_LostFocus(c); });
    connect(hpiso, &NumCombo::Confirmado, this, [this] {
        Numero_LostFocus(hpiso, "El valor introducido para la altura de los apartamentos es incoherente, favor corregirlo para y continuar.", false);
    });
    connect(comun, &NumCombo::Confirmado, this, [this] {
        Numero_LostFocus(comun, "El valor introducido para la carga de uso común es incoherente, favor corregirlo para y continuar.", false);
    });
    connect(perdida, &NumCombo::Confirmado, this, [this] {
        Numero_LostFocus(perdida, "El valor introducido para la perdida es incoherente, favor corregirlo para y continuar.", true);
    });
    connect(ntorres, &NumCombo::Confirmado, this, &edificios::ntorres_LostFocus);
    connect(VScroll1, &QScrollBar::valueChanged, this, &edificios::VScroll1_Change);
    connect(Text1, &QLineEdit::textChanged, this, &edificios::Text1_Change);
    connect(primario, &QComboBox::editTextChanged, this, [this] { Voltaje_Change(primario, kPrimarioPredeterminado); });
    connect(secundario, &QComboBox::editTextChanged, this,
            [this] { Voltaje_Change(secundario, kSecundarioPredeterminado); });
    connect(primario, &QComboBox::activated, this, [this] { sesion_.TextoVoltajePrimario = S(primario->currentText()); });
    connect(secundario, &QComboBox::activated, this,
            [this] { sesion_.TextoVoltajeSecundario = S(secundario->currentText()); });
    for (QComboBox* c : {primario, secundario}) {
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
    }
    connect(Check1, &QCheckBox::clicked, this, &edificios::Check1_Click);
    connect(List1, &QListWidget::itemSelectionChanged, this,
            [this] { Command5->setEnabled(!List1->selectedItems().isEmpty()); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &edificios::List1_DblClick);
    connect(Command4, &QPushButton::clicked, this, &edificios::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &edificios::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &edificios::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &edificios::Command2_Click);

    plataforma::qt::Activacion::Instancia().Observar(this, [this] { Form_Activate(); });
}

void edificios::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
    primario->addItems({"110", "120"});
    secundario->addItems({"208", "230", "240"});
    primario->setEditText(kPrimarioPredeterminado);
    secundario->setEditText(kSecundarioPredeterminado);
    if (!sesion_.AbriendoArchivo) {
        List1->clear();
        try {
            EscribirPorcentajeExpansion(sesion_.RutaPrograma, Valor("0"));
        } catch (const Error&) {
            // Start-up wrote it already; the first change of the box writes it again.
        }
    }
    ElegirTorre(1);
}

edificios::~edificios() = default;

std::string edificios::TraducirCorrecto(const char* clave) const { return TraducirCorrectoVentana(this, clave); }

void edificios::Aviso(const std::string& texto)
{
    AdvertirVentana(this, servicios_.mensajes, texto);
}

void edificios::AvisoError(const Error& e)
{
    Aviso(trazel::TraducirError(e, IdiomaDeVentana(this).value_or(sesion_.Idioma)));
}

// ---- enabling rules ----

void edificios::HabilitarResultados()
{
    bool lleno = List1->count() >= 1;
    for (const NumCombo* c : {comun, ntorres, perdida, area, npiso, axpiso, hpiso}) lleno = lleno && !c->Vacio();
    Command3->setEnabled(lleno);
}

void edificios::HabilitarAgregar()
{
    const int llenos = !npiso->Vacio() + !axpiso->Vacio() + !tapart->Vacio();
    Command4->setEnabled(llenos >= 2);
}

// ---- area and outlets ----

void edificios::area_Commit()
{
    ConfirmarArea(area, nn, sesion_.Factores, sesion_, [this] {
        Aviso(T("El valor introducido para el área del apartamento es incoherente, favor corregirlo para y continuar."));
    });
}

void edificios::nn_Commit()
{
    ConfirmarSalidas(area, nn, sesion_.Factores, sesion_, [this] {
        Aviso(T("El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar."));
    });
}

// ---- floors and apartments ----

void edificios::Cuenta_LostFocus(NumCombo* caja)
{
    CajaCuenta cual = caja == npiso ? CajaCuenta::Pisos : caja == axpiso ? CajaCuenta::PorPiso : CajaCuenta::PorTorre;
    bool rechazada = false;
    if (!caja->Vacio()) {
        const auto v = caja->Valor();
        if (!v || !CuentaAceptada(*v)) {
            rechazada = true;
            Aviso(T(cual == CajaCuenta::PorPiso
                        ? "El valor introducido para la cantidad de apartamentos por piso es incoherente, favor corregirlo para y continuar."
                    : cual == CajaCuenta::Pisos
                        ? "El valor introducido para la cantidad de apartamentos es incoherente, favor corregirlo para y continuar."
                        : "El valor introducido para el total de apartamentos es incoherente, favor corregirlo para y continuar."));
        }
    }
    const CuentasTorre antes{npiso->Valor(), axpiso->Valor(), tapart->Valor()};
    const CuentasTorre despues = AjustarCuentas(cual, antes, rechazada);
    auto poner = [](NumCombo* c, const std::optional<double>& antes, const std::optional<double>& ahora) {
        if (ahora == antes && !(ahora && c->Vacio())) return;
        if (ahora)
            c->PonerValor(*ahora);
        else
            c->PonerTexto("");
    };
    if (rechazada) caja->PonerTexto("");
    poner(npiso, antes.pisos, despues.pisos);
    poner(axpiso, antes.porPiso, despues.porPiso);
    poner(tapart, antes.porTorre, despues.porTorre);
}

void edificios::Numero_LostFocus(NumCombo* caja, const char* clave, bool ceroRechazado)
{
    if (caja->Vacio()) return;
    const auto v = caja->Valor();
    if (v && !(ceroRechazado && *v == 0)) return;
    Aviso(T(clave));
    caja->PonerTexto("");
}

// ---- towers and their distances ----

void edificios::ntorres_Change()
{
    HabilitarResultados();
    if (!ajustando_) ElegirTorre(1);
}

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
    if (!torres) {
        Aviso(T("El valor introducido para la cantidad de torres es incoherente, favor corregirlo para y continuar."));
        ntorres->PonerValor(Torres(sesion_));
        return;
    }
    if (*torres == Torres(sesion_)) return;
    AjustarTorres(*torres);
}

void edificios::ElegirTorre(int torre)
{
    if (VScroll1->value() != torre) {
        VScroll1->setValue(torre);  // shows it through VScroll1_Change
        return;
    }
    VScroll1_Change(torre);
}

void edificios::VScroll1_Change(int torre)
{
    // The box takes metres: the caption says so in both languages.
    Label15->setText(Q(T("Distancia entre torre # ") + std::to_string(torre) + " " + T("y Panel Principal (m):")));
    const auto t = static_cast<std::size_t>(torre);
    if (sesion_.DistanciaTorres.size() <= t) sesion_.DistanciaTorres.resize(t + 1);
    mostrandoDistancia_ = true;
    Text1->PonerValor(DistanciaMetros(sesion_.DistanciaTorres[t]));
    mostrandoDistancia_ = false;
}

void edificios::Text1_Change()
{
    // Showing a stored distance must not store it again through metres.
    if (mostrandoDistancia_) return;
    const auto t = static_cast<std::size_t>(VScroll1->value());
    if (sesion_.DistanciaTorres.size() <= t) sesion_.DistanciaTorres.resize(t + 1);
    if (Text1->Vacio()) {
        Text1->PonerTexto("0");  // comes back here with the 0
        return;
    }
    if (Text1->Texto() == ".") {
        sesion_.DistanciaTorres[t] = Fijo();
        return;
    }
    const auto v = Text1->Valor();
    const auto pies = v && *v >= 0 ? DistanciaPies(*v) : std::nullopt;
    if (!pies) {
        Aviso(T("El valor introducido para la distancia es incoherente, favor corregirlo para y continuar."));
        Text1->PonerTexto("0");
        return;
    }
    sesion_.DistanciaTorres[t] = *pies;
}

// ---- supply voltages ----

void edificios::Voltaje_Change(QComboBox* combo, const char* predeterminado)
{
    CambioVoltaje(combo, predeterminado, voltajes_, [this] { AvisoVoltaje(); });
}

void edificios::Voltaje_LostFocus(QComboBox* combo, const char* predeterminado)
{
    SalidaVoltaje(combo, predeterminado, voltajes_, [this] { AvisoVoltaje(); });
}

void edificios::AvisoVoltaje()
{
    Aviso(T(kAvisoVoltaje));
}

bool edificios::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool dePrimario = objeto == primario || objeto == primario->lineEdit();
    const bool deSecundario = objeto == secundario || objeto == secundario->lineEdit();
    if ((dePrimario || deSecundario) && evento->type() == QEvent::FocusOut && !voltajes_.avisando) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) {
            if (dePrimario)
                Voltaje_LostFocus(primario, kPrimarioPredeterminado);
            else
                Voltaje_LostFocus(secundario, kSecundarioPredeterminado);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// ---- future expansion ----

void edificios::AyudaCheck1() { PonerAyudaExpansion(Check1, this, sesion_); }

void edificios::Check1_Click()
{
    CambiarExpansion(Check1, this, sesion_, servicios_, [this](const Error& e) { AvisoError(e); });
}

void edificios::PonerCheck1(bool marcado)
{
    if (Check1->isChecked() == marcado) return;
    Check1->setChecked(marcado);
    Check1_Click();
}

// ---- the appliance list ----

void edificios::Command4_Click()
{
    sesion_.LimpiarLista = false;
    sesion_.AptosPorTorre = Producto(npiso, axpiso);
    sesion_.AptosEdificio = Producto(ntorres, tapart);
    sesion_.PisosPorTorre = FijoDeCaja(npiso);
    sesion_.AptosPorPiso = FijoDeCaja(axpiso);
    sesion_.TotalAptosTorre = FijoDeCaja(tapart);
    sesion_.TextoVoltajePrimario = S(primario->currentText());
    sesion_.TextoVoltajeSecundario = S(secundario->currentText());
    try {
        AbrirAparatosParaAgregar(sesion_.RutaPrograma, ListaAparatos::Edificio);
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    sesion_.NumeroAparato = 1;
    sesion_.NumAparatos += 1;
    aparatosedif dialogo(sesion_, servicios_, this);
    dialogo.setWindowTitle(Q(T("Añadiendo Nuevos Aparatos...")));
    dialogo.exec();
    // Becoming active again, the window rebuilds its list from the files.
}

void edificios::ReconstruirLista()
{
    List1->clear();
    LecturaAparatos lectura = LeerFilasAparatos(sesion_.RutaPrograma, ListaAparatos::Edificio);
    const Idioma idioma = IdiomaDeVentana(this).value_or(sesion_.Idioma);
    const auto traducir = [idioma](std::string_view k) { return trazel::TraducirCorrecto(k, idioma); };
    for (const FilaAparato& fila : lectura.filas) List1->addItem(Q(LineaListaAparato(fila, traducir)));
    // The files say how many records there are, not a count carried through
    // the windows.
    sesion_.NumAparatos = static_cast<int>(lectura.filas.size());
    if (lectura.fallo) AvisoError(*lectura.fallo);
}

void edificios::Command5_Click()
{
    const int fila = List1->currentRow();
    if (fila < 0 || List1->selectedItems().isEmpty()) {
        Command5->setEnabled(false);
        return;
    }
    auto* mensajes = servicios_.mensajes;
    if (!mensajes) return;
    if (mensajes->Mostrar(T("¡Esta seguro que desea eliminar este aparato!"), plataforma::Botones::SiNo,
                          plataforma::Icono::Exclamacion) != plataforma::Respuesta::Si)
        return;
    try {
        sesion_.NumAparatos = static_cast<int>(
            EliminarAparato(sesion_.RutaPrograma, static_cast<std::size_t>(fila), ListaAparatos::Edificio));
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    delete List1->takeItem(fila);
    List1->clearSelection();
    List1->setCurrentRow(-1);
    Command5->setEnabled(!List1->selectedItems().isEmpty());
}

void edificios::List1_DblClick()
{
    const int fila = List1->currentRow();
    if (fila < 0) return;
    try {
        const LecturaAparatos lectura = LeerFilasAparatos(sesion_.RutaPrograma, ListaAparatos::Edificio);
        if (static_cast<std::size_t>(fila) >= lectura.filas.size()) return;
        const RegistroAparatoEdificio r = RegistroEdificioDe(
            lectura.filas[static_cast<std::size_t>(fila)], RutaReal(sesion_.RutaPrograma, archivos::kPotencia).string());
        auto* mensajes = servicios_.mensajes;
        if (!mensajes) return;
        mensajes->Mostrar(
            DetallesAparatoEdificio(r, [this](std::string_view k) { return TraducirCorrectoVentana(this, k); }),
            plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion, T("Detalles del Aparato..."));
    } catch (const Error& e) {
        AvisoError(e);
    }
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
    RegistroDisenoEdificio diseno = DisenoDeVentana();
    try {
        diseno.Aparatos = LeerAparatosEdificio(sesion_.RutaPrograma);
        diseno.PorcentajeExpansion = LeerPorcentajeExpansion(sesion_.RutaPrograma);
        entrada = EntradaDeDiseno(diseno);
        entrada.Factores = sesion_.Factores;
        entrada.Tablas = CargarTablasMotor(sesion_.RutaPrograma);
        entrada.Resistencias = LeerTablaResistencias(
            LectorLineas(RutaReal(sesion_.RutaPrograma, archivos::kResistencias)).Lineas());
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    const Idioma idioma = IdiomaDeVentana(this).value_or(sesion_.Idioma);
    entrada.Traducir = [idioma](std::string_view k) { return trazel::TraducirCorrecto(k, idioma); };
    sesion_.NumAparatos = static_cast<int>(diseno.Aparatos.size());
    sesion_.TipoTuberia = entrada.TipoTuberia;
    sesion_.TextoVoltajePrimario = entrada.TextoVoltajePrimario;
    sesion_.TextoVoltajeSecundario = entrada.TextoVoltajeSecundario;

    // The window is busy until the calculation ends, whichever way it ends.
    Command3->hide();
    PBar->setValue(0);
    PBar2->setValue(0);
    Reloj reloj;
    PBar->show();
    PBar2->show();
    auto fin = [&] {
        PBar->hide();
        PBar2->hide();
        reloj.Quitar();
        Command3->show();
    };

    const ResultadoEdificio r = Calculo(entrada, [this](double balanceo, double niveles) {
        PBar->setValue(static_cast<int>(balanceo * 100));
        PBar2->setValue(static_cast<int>(niveles * 100));
        // No events are pumped during the run: paint the bars now.
        PBar->repaint();
        PBar2->repaint();
    });
    if (!r.Ok()) {
        fin();
        AvisoError(*r.Aviso);
        return;
    }
    try {
        EscribirResultadoEdificio(sesion_.RutaPrograma, r);
    } catch (const Error& e) {
        fin();
        AvisoError(e);
        return;
    }
    const ResultadoVivienda& a = r.Apartamento;
    sesion_.CargaGeneralVA = a.CargaGeneralVA;
    sesion_.DescTablaConductores = a.DescTablaConductores;
    sesion_.DescTablaTierra = a.DescTablaTierra;
    sesion_.TipoTuberia = a.TipoTuberia;
    sesion_.SalidasCargaGeneral = a.SalidasCargaGeneral;
    sesion_.AreaM2 = a.AreaM2;
    sesion_.AreaPies2 = static_cast<long>(a.AreaPies2);
    sesion_.PisosPorTorre = r.PisosPorTorre;
    sesion_.AptosPorPiso = r.AptosPorPiso;
    sesion_.TotalAptosTorre = r.TotalAptosTorre;
    sesion_.NumTorres = r.NumTorres;
    sesion_.AlimPisos.assign(r.AlimPisos.begin(), r.AlimPisos.end());
    sesion_.AlimTorres.assign(r.AlimTorres.begin(), r.AlimTorres.end());
    fin();

    resp_Edif resultados(sesion_, servicios_, this);
    resultados.exec();
}

// ---- leaving ----

bool edificios::Command2_Click()
{
    Valor porcentaje("0");
    if (Check1->isChecked()) try {
            porcentaje = LeerPorcentajeExpansion(sesion_.RutaPrograma);
        } catch (const Error& e) {
            // Writing 0 % over an expansion that could not be read would drop
            // it without a word: the window stays, the user is told.
            AvisoError(e);
            return false;
        }
    PonerCheck1(false);
    try {
        EscribirPorcentajeExpansion(sesion_.RutaPrograma, porcentaje);
        if (List1->count() == 0) {
            sesion_.SinDatosGuardar = true;
        } else {
            if (TorresAceptadas(ntorres->Valor()) != Torres(sesion_)) ntorres->PonerValor(Torres(sesion_));
            RegistroDisenoEdificio diseno = DisenoDeVentana();
            // As the file holds it now, read back as a number.
            diseno.PorcentajeExpansion = LeerPorcentajeExpansion(sesion_.RutaPrograma);
            diseno.Aparatos = LeerAparatosEdificio(sesion_.RutaPrograma);
            sesion_.NumAparatos = static_cast<int>(diseno.Aparatos.size());
            sesion_.CaracteresPerdidosInstantanea = EscribirInstantaneaEdificio(sesion_.RutaPrograma, diseno);
            sesion_.SinDatosGuardar = false;
        }
    } catch (const Error& e) {
        // The design stays on screen rather than leave with nothing to save.
        AvisoError(e);
        return false;
    }
    hide();
    QDialog::done(QDialog::Accepted);
    return true;
}

void edificios::reject() { Command2_Click(); }

// ---- activation ----

void edificios::LeerDisenoAbierto()
{
    const Idioma idioma = IdiomaDeVentana(this).value_or(sesion_.Idioma);
    RegistroDisenoEdificio d;
    try {
        d = LeerDisenoEdificio(*sesion_.ArchivoDisenoAbierto, idioma);
        sesion_.ArchivoDisenoAbierto.reset();
        AplicarDisenoEdificio(sesion_.RutaPrograma, d);
    } catch (const Error& e) {
        sesion_.ArchivoDisenoAbierto.reset();
        AvisoError(e);
        return;
    }
    ajustando_ = true;
    Combo1->setEditText(Q(d.TipoTuberia));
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
    sesion_.DistanciaTorres.assign(1, Fijo());
    sesion_.DistanciaTorres.insert(sesion_.DistanciaTorres.end(), d.DistanciaTorres.begin(), d.DistanciaTorres.end());
    const int torres = static_cast<int>(d.DistanciaTorres.size());
    sesion_.NumTorres = Fijo::DesdeDouble(torres);
    VScroll1->setMaximum(torres);
    ElegirTorre(1);
    if (auto v = area->Valor()) {
        if (auto p = PiesCuadrados(*v)) sesion_.AreaPies2 = static_cast<long>(*p);
    }
    if (auto v = nn->Valor()) try {
            sesion_.SalidasCargaGeneral = Fijo::DesdeDouble(*v);
        } catch (const Error&) {
            // Kept as it was: the calculation refuses such an outlet count.
        }
    sesion_.AparatosCerrados = true;
    sesion_.LimpiarLista = false;
    sesion_.NumAparatos = static_cast<int>(d.Aparatos.size()) + 1;
}

void edificios::Form_Activate()
{
    // 1. The language may have changed while the window was hidden.
    const std::string tuberia = NombreEspanol(S(Combo1->currentText()));
    const QString p = primario->currentText(), s = secundario->currentText();
    TraducirVentana(this, sesion_.Idioma);
    Combo1->setEditText(Q(T(tuberia.c_str())));
    primario->setEditText(p);
    secundario->setEditText(s);
    if (Combo1->currentText().isEmpty()) Combo1->setEditText(Q(T("No Metálica")));

    // 2. The selector and the distances follow the tower count.
    const int torres = Torres(sesion_);
    sesion_.DistanciaTorres.resize(static_cast<std::size_t>(torres) + 1);
    VScroll1->setMaximum(torres);

    // 3. A design file waits to be read.
    if (sesion_.AbriendoArchivo && sesion_.ArchivoDisenoAbierto) LeerDisenoAbierto();

    // 4. A new design: no tower but the first, at no distance.
    if (sesion_.DisenoNuevo) {
        ajustando_ = true;
        ntorres->PonerTexto("1");
        for (NumCombo* c : {area, axpiso, hpiso, nn, npiso, perdida, tapart, comun}) c->PonerTexto("");
        primario->setEditText(kPrimarioPredeterminado);
        secundario->setEditText(kSecundarioPredeterminado);
        Combo1->setEditText(Q(T("No Metálica")));
        ajustando_ = false;
        sesion_.NumTorres = Fijo::DesdeDouble(1);
        sesion_.DistanciaTorres.assign(2, Fijo());
        VScroll1->setMaximum(1);
        ElegirTorre(1);
        try {
            EscribirPorcentajeExpansion(sesion_.RutaPrograma, Valor("0"));
        } catch (const Error& e) {
            AvisoError(e);
        }
        sesion_.DisenoNuevo = false;
    }
    // The label follows the language too.
    VScroll1_Change(VScroll1->value());

    // 5. The check box follows the percentage in force.
    PonerCheck1(HayExpansion(PorcentajeParaMostrar(sesion_)));

    // 6.
    sesion_.AbriendoArchivo = false;

    // 7. The list rebuilt from the files.
    if (!sesion_.LimpiarLista && sesion_.AparatosCerrados) {
        try {
            ReconstruirLista();
        } catch (const Error& e) {
            // The list stays empty; the count is what the power file holds.
            sesion_.NumAparatos = static_cast<int>(ContarAparatos(sesion_.RutaPrograma));
            AvisoError(e);
        }
        sesion_.AparatosCerrados = false;
    }

    // 8.
    HabilitarResultados();
    HabilitarAgregar();

    // 9.
    if (sesion_.LimpiarLista) {
        List1->clear();
        sesion_.LimpiarLista = false;
    }

    // 10.
    AyudaCheck1();
}

} // namespace trazel::ui
