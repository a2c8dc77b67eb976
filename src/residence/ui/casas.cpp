#include "residence/ui/casas.h"

#include "common/ui/al_confirmar.h"
#include "platform/qt/texto_qt.h"

#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "residence/aparato.h"
#include "residence/diseno_casa.h"
#include "residence/entrada_casa.h"
#include "residence/expansion.h"
#include "residence/ui/aparatos.h"
#include "residence/ui/area_salidas.h"
#include "residence/ui/expan.h"
#include "residence/ui/num_combo.h"
#include "residence/ui/voltaje_alimentacion.h"
#include "residence/ui/presento20.h"
#include "shell/sesion.h"
#include "common/ui/reloj.h"
#include "common/ui/traduccion_ventana.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {


constexpr const char* kPrimarioPredeterminado = "120";
constexpr const char* kSecundarioPredeterminado = "240";


} // namespace

casas::casas(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void casas::CrearControles()
{
    setObjectName("casas");
    setWindowTitle(QString::fromUtf8("Diseño de Instalaciones Electricas en Casas"));
    setModal(true);

    auto etiqueta = [this](const char* nombre, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(nombre);
        return l;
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

    auto* Label1 = etiqueta("Label1", "Area c/Apart.");
    auto* Label2 = etiqueta("Label2", "(m ):");
    auto* Label3 = etiqueta("Label3", "2");
    QFont chica = Label3->font();
    chica.setPointSizeF(chica.pointSizeF() * 0.7);
    Label3->setFont(chica);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area = new NumCombo(this);
    area->setObjectName("area");
    auto* Label4 = etiqueta("Label4", "# Salidas c/Apart.:");
    nn = new NumCombo(this);
    nn->setObjectName("nn");
    auto* Label5 = etiqueta("Label5", "Voltajes de Alimentación:");
    primario = combo("primario", kPrimarioPredeterminado, "Seleccione o escriba el voltaje de alimentación (2 hilos)");
    auto* Label6 = etiqueta("Label6", "y");
    secundario = combo("secundario", kSecundarioPredeterminado, "Selccione o escriba el voltaje de alimentación (3 hilos)");
    auto* Label7 = etiqueta("Label7", "Tipo de Tubería:");
    Combo1 = combo("Combo1", "", "Seleccione el Tipo de Tubería");
    Combo1->addItem(QString::fromUtf8("Metálica"));
    Combo1->addItem(QString::fromUtf8("No Metálica"));
    Combo1->setEditText(QString::fromUtf8("No Metálica"));
    Check1 = new QCheckBox(QString::fromUtf8("Considerar &Futuras Expansiones..."), this);
    Check1->setObjectName("Check1");
    Check1->setToolTip(QString::fromUtf8("Seleccione para considerar futuro(%)"));
    auto* Label8 = etiqueta("Label8", "Listado de Aparatos");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setToolTip(QString::fromUtf8("Lista de aparatos"));
    Command4 = boton("Command4", "&Añadir...", "Presione para añadir un nuevo aparto a la lista");
    Command5 = boton("Command5", "&Eliminar", "Presione para eliminar un aparato");
    Command3 = boton("Command3", "&Resultados...", "Resolver");
    Command2 = boton("Command2", "&Salir", "Regresar al menú principal");
    Command5->setEnabled(false);
    Command3->setEnabled(false);
    PBar = new QProgressBar(this);
    PBar2 = new QProgressBar(this);
    for (auto [b, nombre] : {std::pair{PBar, "PBar"}, std::pair{PBar2, "PBar2"}}) {
        b->setObjectName(nombre);
        b->setToolTip(QString::fromUtf8("Progreso de calculos"));
        b->setRange(0, 100);
        b->setTextVisible(false);
        b->hide();
    }

    auto* areaFila = new QHBoxLayout;
    areaFila->setSpacing(0);
    areaFila->addWidget(Label1);
    areaFila->addWidget(Label2);
    areaFila->addWidget(Label3);
    areaFila->addStretch();
    auto* voltajes = new QHBoxLayout;
    voltajes->addWidget(primario, 1);
    voltajes->addWidget(Label6);
    voltajes->addWidget(secundario, 1);
    auto* datos = new QGridLayout;
    datos->addLayout(areaFila, 0, 0);
    datos->addWidget(area, 0, 1);
    datos->addWidget(Label4, 1, 0);
    datos->addWidget(nn, 1, 1);
    datos->addWidget(Label5, 2, 0);
    datos->addLayout(voltajes, 2, 1);
    datos->addWidget(Label7, 3, 0);
    datos->addWidget(Combo1, 3, 1);
    datos->addWidget(Check1, 4, 0, 1, 2);
    datos->setColumnStretch(1, 1);
    auto* botones = new QVBoxLayout;
    for (QPushButton* b : {Command4, Command5, Command3, Command2}) botones->addWidget(b);
    botones->addStretch();
    auto* lista = new QHBoxLayout;
    lista->addWidget(List1, 1);
    lista->addLayout(botones);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(Label8);
    todo->addLayout(lista, 1);
    todo->addWidget(PBar);
    todo->addWidget(PBar2);
}

void casas::ConectarControles()
{
    connect(area, &QLineEdit::textChanged, this, &casas::area_Change);
    connect(nn, &QLineEdit::textChanged, this, &casas::area_Change);
    connect(area, &NumCombo::Confirmado, this, &casas::area_Commit);
    connect(nn, &NumCombo::Confirmado, this, &casas::nn_Commit);
    connect(primario, &QComboBox::editTextChanged, this, [this] { Voltaje_Change(primario, kPrimarioPredeterminado); });
    connect(secundario, &QComboBox::editTextChanged, this,
            [this] { Voltaje_Change(secundario, kSecundarioPredeterminado); });
    connect(primario, &QComboBox::activated, this, [this] { sesion_.TextoVoltajePrimario = S(primario->currentText()); });
    connect(secundario, &QComboBox::activated, this,
            [this] { sesion_.TextoVoltajeSecundario = S(secundario->currentText()); });
    AlConfirmar(primario, [this] { Voltaje_LostFocus(primario, kPrimarioPredeterminado); });
    AlConfirmar(secundario, [this] { Voltaje_LostFocus(secundario, kSecundarioPredeterminado); });
    connect(Check1, &QCheckBox::clicked, this, &casas::Check1_Click);
    connect(List1, &QListWidget::itemSelectionChanged, this,
            [this] { Command5->setEnabled(!List1->selectedItems().isEmpty()); });
    connect(List1, &QListWidget::itemDoubleClicked, this, &casas::List1_DblClick);
    connect(Command4, &QPushButton::clicked, this, &casas::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &casas::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &casas::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &casas::Command2_Click);

    plataforma::qt::Activacion::Instancia().Observar(this, [this] { Form_Activate(); });
}

void casas::CargarValores()
{
    // Outside the opening of a design file: no list and no expansion.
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
}

casas::~casas() = default;

std::string casas::TraducirCorrecto(const char* clave) const { return TraducirCorrectoVentana(this, clave); }

void casas::Aviso(const std::string& texto)
{
    AdvertirVentana(this, servicios_.mensajes, texto);
}

void casas::AvisoError(const Error& e) { Aviso(trazel::TraducirError(e, IdiomaDeVentana(this).value_or(sesion_.Idioma))); }

// ---- area and outlets ----

void casas::HabilitarResultados() { Command3->setEnabled(!area->Vacio() && List1->count() >= 1); }

void casas::area_Change()
{
    // A change of either box asks the same question: is there an area and
    // an appliance to calculate with.
    HabilitarResultados();
}

void casas::area_Commit()
{
    ConfirmarArea(area, nn, sesion_.Factores, sesion_, [this] {
        Aviso(T("El valor introducido para el área de la residencia es incoherente, favor corregirlo para y continuar."));
    });
}

void casas::nn_Commit()
{
    ConfirmarSalidas(area, nn, sesion_.Factores, sesion_, [this] {
        Aviso(T("El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar."));
    });
}

// ---- supply voltages ----

void casas::Voltaje_Change(QComboBox* combo, const char* predeterminado)
{
    CambioVoltaje(combo, predeterminado, voltajes_, [this] { AvisoVoltaje(); });
}

void casas::Voltaje_LostFocus(QComboBox* combo, const char* predeterminado)
{
    SalidaVoltaje(combo, predeterminado, voltajes_, [this] { AvisoVoltaje(); });
}

void casas::AvisoVoltaje()
{
    Aviso(T("El valor introducido para el VOLTAJE DE ALIMENTACIÓN de la residencia es incoherente, favor corregirlo para y continuar."));
}

// ---- future expansion ----

void casas::AyudaCheck1() { PonerAyudaExpansion(Check1, this, sesion_); }

void casas::Check1_Click()
{
    CambiarExpansion(Check1, this, sesion_, servicios_, [this](const Error& e) { AvisoError(e); });
}

void casas::PonerCheck1(bool marcado)
{
    if (Check1->isChecked() == marcado) return;
    Check1->setChecked(marcado);
    Check1_Click();
}

// ---- the appliance list ----

void casas::Command4_Click()
{
    sesion_.LimpiarLista = false;
    sesion_.TextoVoltajePrimario = S(primario->currentText());
    sesion_.TextoVoltajeSecundario = S(secundario->currentText());
    sesion_.NumeroAparato = 1;
    sesion_.NumAparatos += 1;
    aparatos dialogo(sesion_, servicios_, this);
    dialogo.setWindowTitle(Q(T("Añadiendo Nuevos Aparatos...")));
    try {
        AbrirAparatosParaAgregar(sesion_.RutaPrograma);
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    dialogo.exec();
    // Becoming active again, the window rebuilds its list from the files.
}

void casas::ReconstruirLista()
{
    List1->clear();
    LecturaAparatos lectura = LeerFilasAparatos(sesion_.RutaPrograma);
    const Idioma idioma = sesion_.Idioma;
    const auto traducir = [idioma](std::string_view k) { return trazel::TraducirCorrecto(k, idioma); };
    for (const FilaAparato& fila : lectura.filas) List1->addItem(Q(LineaListaAparato(fila, traducir)));
    // The list as wide as its longest line, so the current's "A" is never
    // behind a sideways scroll, as far as the screen allows.
    int ancho = 0;
    for (int i = 0; i < List1->count(); ++i)
        ancho = std::max(ancho, List1->fontMetrics().horizontalAdvance(List1->item(i)->text()));
    ancho += 2 * List1->frameWidth() + List1->verticalScrollBar()->sizeHint().width() + 4 * List1->spacing() + 8;
    if (QScreen* pantalla = screen())
        ancho = std::min(ancho, pantalla->availableGeometry().width() * 2 / 3);
    List1->setMinimumWidth(std::max(ancho, List1->minimumSizeHint().width()));
    // The files themselves say how many records there are: a count carried
    // through the windows can be one off, and reading past the end of a file
    // would lose the design.
    sesion_.NumAparatos = static_cast<int>(lectura.filas.size());
    if (lectura.fallo) AvisoError(*lectura.fallo);
}

void casas::Command5_Click()
{
    const int fila = List1->currentRow();
    if (fila < 0 || List1->selectedItems().isEmpty()) return;
    auto* mensajes = servicios_.mensajes;
    if (!mensajes) return;
    if (mensajes->Mostrar(T("¡Esta seguro que desea eliminar este aparato!"), plataforma::Botones::SiNo,
                          plataforma::Icono::Exclamacion) != plataforma::Respuesta::Si)
        return;
    try {
        sesion_.NumAparatos = static_cast<int>(EliminarAparato(sesion_.RutaPrograma, static_cast<std::size_t>(fila)));
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    delete List1->takeItem(fila);
    List1->clearSelection();
    List1->setCurrentRow(-1);
    Command5->setEnabled(!List1->selectedItems().isEmpty());
}

void casas::List1_DblClick()
{
    const int fila = List1->currentRow();
    if (fila < 0) return;
    try {
        const LecturaAparatos lectura = LeerFilasAparatos(sesion_.RutaPrograma);
        if (static_cast<std::size_t>(fila) >= lectura.filas.size()) return;
        const RegistroAparato r = RegistroDe(lectura.filas[static_cast<std::size_t>(fila)],
                                             RutaReal(sesion_.RutaPrograma, archivos::kPotencia).string());
        auto* mensajes = servicios_.mensajes;
        if (!mensajes) return;
        mensajes->Mostrar(DetallesAparato(r, [this](std::string_view k) { return TraducirCorrectoVentana(this, k); }),
                          plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion, T("Detalles del Aparato..."));
    } catch (const Error& e) {
        AvisoError(e);
    }
}

// ---- the calculation ----

void casas::Command3_Click()
{
    const auto superficie = area->Valor();
    if (!superficie) {
        Aviso(T("El valor introducido para el área de la residencia es incoherente, favor corregirlo para y continuar."));
        return;
    }
    const auto salidas = nn->Valor();
    if (!salidas) {
        Aviso(T("El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar."));
        return;
    }

    CajasVivienda cajas;
    cajas.AreaM2 = *superficie;
    cajas.Salidas = *salidas;
    cajas.TextoVoltajePrimario = S(primario->currentText());
    cajas.TextoVoltajeSecundario = S(secundario->currentText());
    cajas.TipoTuberia = S(Combo1->currentText());

    // The window is busy until the calculation ends, whichever way it ends.
    Command3->setEnabled(false);
    PBar->setValue(0);
    PBar2->setValue(0);
    Reloj reloj;
    PBar->show();
    PBar2->show();
    auto fin = [&] {
        PBar->hide();
        PBar2->hide();
        reloj.Quitar();
        Command3->setEnabled(true);
    };

    sesion_.TipoTuberia = cajas.TipoTuberia;
    sesion_.TextoVoltajePrimario = cajas.TextoVoltajePrimario;
    sesion_.TextoVoltajeSecundario = cajas.TextoVoltajeSecundario;

    ResultadoVivienda r;
    try {
        const EntradaVivienda entrada =
            CapturarEntradaVivienda(sesion_.RutaPrograma, cajas, sesion_.Factores, sesion_.Idioma);
        sesion_.NumAparatos = static_cast<int>(entrada.Aparatos.size());
        r = Calculo(entrada, [this](double barra1, double barra2) {
            PBar->setValue(static_cast<int>(barra1 * 100));
            PBar2->setValue(static_cast<int>(barra2 * 100));
            // No events are pumped during the run: paint the bars now.
            PBar->repaint();
            PBar2->repaint();
        });
    } catch (const Error& e) {
        fin();
        AvisoError(e);
        return;
    }
    if (!r.Ok()) {
        fin();
        AvisoError(*r.Aviso);
        return;
    }
    try {
        EscribirResultadoVivienda(sesion_.RutaPrograma, r);
    } catch (const Error& e) {
        fin();
        AvisoError(e);
        return;
    }
    sesion_.CargaGeneralVA = r.CargaGeneralVA;
    sesion_.DescTablaConductores = r.DescTablaConductores;
    sesion_.DescTablaTierra = r.DescTablaTierra;
    sesion_.TipoTuberia = r.TipoTuberia;
    sesion_.TextoVoltajePrimario = r.TextoVoltajePrimario;
    sesion_.TextoVoltajeSecundario = r.TextoVoltajeSecundario;
    sesion_.SalidasCargaGeneral = r.SalidasCargaGeneral;
    sesion_.AreaM2 = r.AreaM2;
    sesion_.AreaPies2 = static_cast<long>(r.AreaPies2);
    sesion_.NumAparatos = r.NumAparatos;
    fin();

    presento20 resultados(sesion_, servicios_, this);
    resultados.exec();
}

// ---- leaving ----

bool casas::Command2_Click()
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
            sesion_.NumAparatos = static_cast<int>(ContarAparatos(sesion_.RutaPrograma));
            const RegistroDisenoCasa diseno =
                DisenoCasaDesdeTmp(sesion_.RutaPrograma, S(Combo1->currentText()), ValorDeCaja(area), ValorDeCaja(nn),
                                   S(primario->currentText()), S(secundario->currentText()));
            sesion_.CaracteresPerdidosInstantanea = EscribirInstantaneaCasa(sesion_.RutaPrograma, diseno);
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

void casas::reject() { Command2_Click(); }


// ---- activation ----

void casas::LeerDisenoAbierto()
{
    const Idioma idioma = IdiomaDeVentana(this).value_or(sesion_.Idioma);
    RegistroDisenoCasa diseno;
    try {
        diseno = LeerDisenoCasa(*sesion_.ArchivoDisenoAbierto, idioma);
        sesion_.ArchivoDisenoAbierto.reset();
        AplicarDisenoCasa(sesion_.RutaPrograma, diseno);
    } catch (const Error& e) {
        sesion_.ArchivoDisenoAbierto.reset();
        AvisoError(e);
        return;
    }
    Combo1->setEditText(Q(diseno.TipoTuberia));
    PonerCaja(area, diseno.Area);
    PonerCaja(nn, diseno.Salidas);
    primario->setEditText(Q(diseno.TextoVoltajePrimario));
    secundario->setEditText(Q(diseno.TextoVoltajeSecundario));
    sesion_.AparatosCerrados = true;
    sesion_.LimpiarLista = false;
    sesion_.NumAparatos = static_cast<int>(diseno.Aparatos.size()) + 1;
}

void casas::Form_Activate()
{
    // 1. The language may have changed while the window was hidden. The
    // conduit box keeps its material in the new language.
    const std::string tuberia = NombreEspanol(S(Combo1->currentText()));
    const QString p = primario->currentText(), s = secundario->currentText();
    TraducirVentana(this, sesion_.Idioma);
    Combo1->setEditText(Q(T(tuberia.c_str())));
    primario->setEditText(p);
    secundario->setEditText(s);

    // 2.
    if (Combo1->currentText().isEmpty()) Combo1->setEditText(Q(T("No Metálica")));

    // 3. A design file waits to be read.
    if (sesion_.AbriendoArchivo && sesion_.ArchivoDisenoAbierto) LeerDisenoAbierto();

    // 4. A new design.
    if (sesion_.DisenoNuevo) {
        area->PonerTexto("");
        nn->PonerTexto("");
        primario->setEditText(kPrimarioPredeterminado);
        secundario->setEditText(kSecundarioPredeterminado);
        Combo1->setEditText(Q(T("No Metálica")));
        try {
            EscribirPorcentajeExpansion(sesion_.RutaPrograma, Valor("0"));
        } catch (const Error& e) {
            AvisoError(e);
        }
        sesion_.DisenoNuevo = false;
    }

    // 5. The check box follows the percentage in force; checking it opens
    // the expansion dialog.
    PonerCheck1(HayExpansion(PorcentajeParaMostrar(sesion_)));

    // 6.
    sesion_.AbriendoArchivo = false;

    // 7. The list rebuilt from the files.
    if (!sesion_.LimpiarLista && sesion_.AparatosCerrados) {
        ReconstruirLista();
        sesion_.AparatosCerrados = false;
    }

    // 8.
    HabilitarResultados();

    // 9.
    if (sesion_.LimpiarLista) {
        List1->clear();
        sesion_.LimpiarLista = false;
    }

    // 10.
    AyudaCheck1();
}

} // namespace trazel::ui
