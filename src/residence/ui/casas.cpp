/*
 * Implements the residence window. The constructor builds the controls, connects them and loads
 * the design, in that order. Each activation translates the window, reads a waiting design file or
 * resets for a new design, then hands the list rebuild and the results-button check to
 * TerminarActivacion. "&Añadir..." passes the typed voltages to the session and opens the
 * appliance window. "&Resultados..." checks the area and outlet counts and runs Calculo while two
 * progress bars move, then writes and saves the result and shows presento20. Leaving goes through
 * SalirDiseno, whose callback writes the design snapshot. All shared state lives in sesion_.
 */
#include "residence/ui/casas.h"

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
#include "kit/ui/num_combo.h"
#include "kit/ui/controles.h"
#include "residence/ui/ventana_diseno.h"
#include "residence/ui/voltaje_alimentacion.h"
#include "residence/ui/presento20.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {
namespace {


// The defaults of the two supply-voltage boxes. The same constants seed the boxes when they are
// built, when they are connected, when they are loaded and when a new design resets them.
constexpr const char* kPrimarioPredeterminado = "120";
constexpr const char* kSecundarioPredeterminado = "240";


} // namespace

casas::casas(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void casas::CrearControles()
{
    setObjectName("casas");
    setWindowTitle(Q(Clave("Diseño de Instalaciones Electricas en Casas")));
    setModal(true);

    // The area caption is a row of three labels; it sits in grid cell (0,0) beside the area box.
    QHBoxLayout* areaFila = FilaArea(this, "Label1", "Label2", "Label3");
    area = CajaNumero(this, "area");
    auto* Label4 = Etiqueta(this, "Label4", Clave("# Salidas c/Apart.:"));
    nn = CajaNumero(this, "nn");
    auto* Label5 = Etiqueta(this, "Label5", Clave("Voltajes de Alimentación:"));
    primario = ComboEditable(this, "primario", kPrimarioPredeterminado,
                             Clave("Seleccione o escriba el voltaje de alimentación (2 hilos)"));
    auto* Label6 = Etiqueta(this, "Label6", Clave("y"));
    secundario = ComboEditable(this, "secundario", kSecundarioPredeterminado,
                               Clave("Selccione o escriba el voltaje de alimentación (3 hilos)"));
    // The editable combos are limited through their line edits, so typing into the voltage boxes
    // obeys the same limits as the area and outlet boxes.
    LimitarTextosDiseno({area, nn, primario->lineEdit(), secundario->lineEdit()});
    auto* Label7 = Etiqueta(this, "Label7", Clave("Tipo de Tubería:"));
    Combo1 = ComboTuberia(this);
    Check1 = CajaExpansion(this);
    auto* Label8 = Etiqueta(this, "Label8", Clave("Listado de Aparatos"));
    List1 = ListaDeAparatos(this);
    // The buttons are copied into members so handlers can enable them later; HabilitarResultados
    // toggles Command3, for example.
    const BotonesDiseno botones = CrearBotonesDiseno(this);
    Command4 = botones.Command4;
    Command5 = botones.Command5;
    Command3 = botones.Command3;
    Command2 = botones.Command2;
    PBar = BarraCalculo(this, "PBar", Clave("Progreso de calculos"));
    PBar2 = BarraCalculo(this, "PBar2", Clave("Progreso de calculos"));

    // Captions go in column 0 and boxes in column 1, and column 1 takes the spare width. The
    // expansion check spans both columns. Below the grid, the list row gets stretch 1 so it takes
    // the spare height.
    auto* datos = new QGridLayout;
    datos->addLayout(areaFila, 0, 0);
    datos->addWidget(area, 0, 1);
    datos->addWidget(Label4, 1, 0);
    datos->addWidget(nn, 1, 1);
    datos->addWidget(Label5, 2, 0);
    datos->addLayout(FilaVoltajes(primario, Label6, secundario), 2, 1);
    datos->addWidget(Label7, 3, 0);
    datos->addWidget(Combo1, 3, 1);
    datos->addWidget(Check1, 4, 0, 1, 2);
    datos->setColumnStretch(1, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(Label8);
    todo->addLayout(FilaLista(List1, botones), 1);
    todo->addWidget(PBar);
    todo->addWidget(PBar2);
}

void casas::ConectarControles()
{
    connect(area, &QLineEdit::textChanged, this, &casas::area_Change);
    // Typing in either box reruns the same check, though that check reads only the area box and
    // the list.
    connect(nn, &QLineEdit::textChanged, this, &casas::area_Change);
    // Confirmado fires when an entry is committed rather than on every keystroke, so the coherence
    // checks run only then.
    connect(area, &NumCombo::Confirmado, this, &casas::area_Commit);
    connect(nn, &NumCombo::Confirmado, this, &casas::nn_Commit);
    // voltajes_ is the state ConectarVoltajes keeps between edits; an incoherent voltage reaches
    // AvisoVoltaje.
    ConectarVoltajes(this, primario, kPrimarioPredeterminado, secundario, kSecundarioPredeterminado, voltajes_, sesion_,
                     [this] { AvisoVoltaje(); });
    ConectarComandosDiseno(this, &casas::Check1_Click, &casas::List1_DblClick, &casas::Command4_Click,
                           &casas::Command5_Click, &casas::Command3_Click, &casas::Command2_Click);

    // Every activation of the window, not only the first, runs Form_Activate.
    junta_.AlActivarse([this] { Form_Activate(); });
}

void casas::CargarValores()
{
    // CargarDiseno gets the default voltages as well as the boxes.
    CargarDiseno(this, sesion_, primario, kPrimarioPredeterminado, secundario, kSecundarioPredeterminado, List1);
}

casas::~casas() = default;

void casas::AvisoError(const Error& e) { junta_.Advertir(junta_.TextoError(e)); }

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
    // The lambda is the warning ConfirmarArea shows when the area does not fit with the session
    // factors.
    ConfirmarArea(area, nn, sesion_.Factores, sesion_, [this] {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para el área de la residencia es incoherente, favor corregirlo para y continuar.")));
    });
}

void casas::nn_Commit()
{
    ConfirmarSalidas(area, nn, sesion_.Factores, sesion_, [this] {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar.")));
    });
}

// ---- supply voltages ----

void casas::AvisoVoltaje()
{
    junta_.Advertir(junta_.T(Clave("El valor introducido para el VOLTAJE DE ALIMENTACIÓN de la residencia es incoherente, favor "
                  "corregirlo para y continuar.")));
}

// ---- future expansion ----

void casas::Check1_Click()
{
    CambiarExpansion(Check1, this, sesion_, servicios_, avisar_);
}

// ---- the appliance list ----

void casas::Command4_Click()
{
    // The session takes the current voltage texts so the appliance window sees them. NumeroAparato
    // restarts at page 1, and NumAparatos grows by one before the window opens.
    sesion_.NoVaciarLista();
    sesion_.TextoVoltajePrimario = S(primario->currentText());
    sesion_.TextoVoltajeSecundario = S(secundario->currentText());
    sesion_.NumeroAparato = 1;
    sesion_.NumAparatos += 1;
    aparatos dialogo(sesion_, servicios_, this);
    dialogo.setWindowTitle(Q(junta_.T(Clave("Añadiendo Nuevos Aparatos..."))));
    try {
        // If opening the files fails, the warning is shown and the appliance window never runs.
        // The session changes above stay in place.
        AbrirAparatosParaAgregar(sesion_.RutaPrograma);
    } catch (const Error& e) {
        AvisoError(e);
        return;
    }
    // Nothing is added to List1 here; activation rebuilds the list when this dialog closes.
    dialogo.exec();
    // Becoming active again, the window rebuilds its list from the files.
}

void casas::ReconstruirLista()
{
    // A failed read is reported only after sizing, so any lines already loaded are still measured.
    const std::optional<ErrorArchivo> fallo = LlenarListaAparatos(List1, sesion_, ListaAparatos::Casa, sesion_.Idioma);
    // The list as wide as its longest line, so the current's "A" is never
    // behind a sideways scroll, as far as the screen allows.
    int ancho = 0;
    for (int i = 0; i < List1->count(); ++i)
        ancho = std::max(ancho, List1->fontMetrics().horizontalAdvance(List1->item(i)->text()));
    // Worked example: a longest line of 300 px, frame 1, scroll bar 17 and spacing 0 gives
    // 300+2+17+0+8 = 327. On a 1200 px wide screen the cap is 800, so 327 stands. The result is
    // never less than the list's own minimum hint.
    ancho += 2 * List1->frameWidth() + List1->verticalScrollBar()->sizeHint().width() + 4 * List1->spacing() + 8;
    if (QScreen* pantalla = screen())
        ancho = std::min(ancho, pantalla->availableGeometry().width() * 2 / 3);
    List1->setMinimumWidth(std::max(ancho, List1->minimumSizeHint().width()));
    if (fallo) AvisoError(*fallo);
}

void casas::Command5_Click()
{
    EliminarAparatoElegido(this, List1, Command5, sesion_, servicios_, ListaAparatos::Casa,
                           avisar_);
}

void casas::List1_DblClick()
{
    MostrarDetallesElegido(
        this, List1, sesion_, servicios_, ListaAparatos::Casa,
        [this](const FilaAparato& fila, const std::string& potencia) {
            return DetallesAparato(RegistroDe(fila, potencia),
                                   [this](Clave k) { return junta_.T(k); });
        },
        avisar_);
}

// ---- the calculation ----

void casas::Command3_Click()
{
    // Valor is empty for an incoherent box; the warning is shown and nothing has been disabled or
    // stored yet.
    const auto superficie = area->Valor();
    if (!superficie) {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para el área de la residencia es incoherente, favor corregirlo para y continuar.")));
        return;
    }
    const auto salidas = nn->Valor();
    if (!salidas) {
        junta_.Advertir(junta_.T(Clave(
            "El valor introducido para la cantidad de salida es incoherente, favor corregirlo para y continuar.")));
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
    BarrasCalculo barras(PBar, PBar2);
    // Every exit after Command3 is disabled must call fin, or the button stays disabled and the
    // bars stay shown.
    auto fin = [&] {
        barras.Terminar();
        Command3->setEnabled(true);
    };

    // These values are stored before the calculation, so they remain in the session even when it
    // throws.
    sesion_.TipoTuberia = cajas.TipoTuberia;
    sesion_.TextoVoltajePrimario = cajas.TextoVoltajePrimario;
    sesion_.TextoVoltajeSecundario = cajas.TextoVoltajeSecundario;

    ResultadoVivienda r;
    try {
        const EntradaVivienda entrada =
            CapturarEntradaVivienda(sesion_.RutaPrograma, cajas, sesion_.Factores, sesion_.Idioma);
        // This count comes from the captured appliance records, and the result's count replaces it
        // after a successful write.
        sesion_.NumAparatos = static_cast<int>(entrada.Aparatos.size());
        // The calculation reports two progress values, which go straight to the two bars.
        r = Calculo(entrada, [&barras](double barra1, double barra2) { barras.Poner(barra1, barra2); });
    } catch (const Error& e) {
        fin();
        AvisoError(e);
        return;
    }
    // fin is passed along; when the result is not written, this method returns without calling fin
    // itself.
    if (!ResultadoEscrito(r, sesion_.RutaPrograma, &EscribirResultadoVivienda, fin, avisar_)) return;
    GuardarVivienda(sesion_, r);
    sesion_.TextoVoltajePrimario = r.TextoVoltajePrimario;
    sesion_.TextoVoltajeSecundario = r.TextoVoltajeSecundario;
    sesion_.NumAparatos = r.NumAparatos;
    // The window is re-enabled before presento20 opens, so it is not left busy under the results
    // window.
    fin();

    presento20 resultados(sesion_, servicios_, this);
    resultados.exec();
}

// ---- leaving ----

bool casas::Command2_Click()
{
    return SalirDiseno(
        this, Check1, List1, sesion_, servicios_, ListaAparatos::Casa,
        [this] {
            // The callback recounts appliances from the files, builds the design from the
            // temporary files and current boxes, and writes the snapshot. The characters the
            // snapshot lost are kept in the session.
            sesion_.NumAparatos = static_cast<int>(ContarAparatos(sesion_.RutaPrograma));
            const RegistroDisenoCasa diseno =
                DisenoCasaDesdeTmp(sesion_.RutaPrograma, S(Combo1->currentText()), ValorDeCaja(area), ValorDeCaja(nn),
                                   S(primario->currentText()), S(secundario->currentText()));
            sesion_.CaracteresPerdidosInstantanea = EscribirInstantaneaCasa(sesion_.RutaPrograma, diseno);
        },
        avisar_);
}

// Escape and the close box take the "&Salir" path; QDialog::reject is not called here.
void casas::reject() { Command2_Click(); }


// ---- activation ----

void casas::LeerDisenoAbierto()
{
    const std::optional<RegistroDisenoCasa> leido =
        DisenoDeArchivoAbierto(this, sesion_, &LeerDisenoCasa, &AplicarDisenoCasa, avisar_);
    // With no design read, the boxes keep what they held.
    if (!leido) return;
    const RegistroDisenoCasa& diseno = *leido;
    ElegirTuberia(Combo1, diseno.TipoTuberia);
    PonerCaja(area, diseno.Area);
    PonerCaja(nn, diseno.Salidas);
    primario->setEditText(Q(diseno.TextoVoltajePrimario));
    secundario->setEditText(Q(diseno.TextoVoltajeSecundario));
    DisenoLeido(sesion_, diseno.Aparatos.size());
}

void casas::Form_Activate()
{
    // The language may have changed while the window was hidden.
    TraducirDiseno(this, sesion_.Idioma, primario, secundario);

    // A design file waits to be read.
    if (sesion_.AbriendoArchivo() && sesion_.ArchivoDisenoAbierto) LeerDisenoAbierto();

    // A new design.
    if (sesion_.Pendiente == AccionPendiente::DisenoNuevo) {
        area->PonerTexto("");
        nn->PonerTexto("");
        primario->setEditText(kPrimarioPredeterminado);
        secundario->setEditText(kSecundarioPredeterminado);
        ElegirTuberia(Combo1, Clave("No Metálica").Texto());
        EmpezarSinExpansion(sesion_, avisar_);
        // Marks the list to be emptied later instead of emptying it now. TerminarActivacion below
        // receives the rebuild and enable steps.
        sesion_.Pendiente = AccionPendiente::VaciarLista;  // emptied at the end
    }

    TerminarActivacion(
        this, Check1, List1, sesion_, servicios_, avisar_,
        [this] { ReconstruirLista(); }, [this] { HabilitarResultados(); });
}

} // namespace trazel::ui
