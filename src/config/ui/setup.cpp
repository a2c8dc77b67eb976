/*
 * Dialog for the fourteen design factors of the dwelling calculation, one NumCombo per factor,
 * indexed like CajasFactores and kAyudas. On activation, unless unsaved edits exist, it reads the
 * active preset. It puts that preset's texts in the boxes, copies its factors into the session and
 * records the shown texts and the economize toggle as the saved baseline. A box that fails
 * ValorFactor on commit is reset to its NEC text. "&Guardar" writes a personal preset and
 * "&Restaurar" writes the NEC 1996 one; both update the title, the session factors and the
 * baseline. done compares the boxes and the toggle with that baseline and asks whether to save,
 * discard or cancel.
 */
#include "config/ui/setup.h"

#include "common/ui/al_confirmar.h"
#include "common/error.h"
#include "common/numero.h"
#include "config/carga_general.h"
#include "config/prefijar.h"
#include "config/ui/carga.h"
#include "config/ui/paneles.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "platform/reg_settings.h"
#include "common/traduccion.h"
#include "common/ui/superindice.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/qt/texto_qt.h"
#include "common/ui/ventanas.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace trazel::ui {

namespace {

// Tooltips of the boxes, in preset order.
constexpr Clave kAyudas[14] = {
    Clave("Factor de demanda para aparatos sin preindicaciones"),
    Clave("Ampacidad de circuitos de carga de uso común (lamparas y tomacorrientes)"),
    Clave("Cantidad de circuitos de cocina"),
    Clave("Capacidad de cada circuito de cocina"),
    Clave("Cantidad de circuitos de lavandería"),
    Clave("Capacidad de cada circuito de lavandería"),
    Clave("Factor de seguridad para circuito ramal"),
    Clave("Factor de seguridad para alimentador"),
    Clave("Factor de utilización (aparatos resistivos)"),
    Clave("Factor de seguridad para circuito ramal"),
    Clave("Factor de seguridad para alimentador"),
    Clave("Factor de seguridad para circuito ramal"),
    Clave("Factor de seguridad para alimentador"),
    Clave("Potenica (W)"),
};


// Creates a label as a child of padre. The groups pass their group box, so their labels belong to
// it.
QLabel* Etiqueta(Clave texto, QWidget* padre)
{
    auto* l = new QLabel(Q(texto), padre);
    return l;
}

} // namespace

Setup::Setup(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void Setup::CrearControles()
{
    setObjectName("Setup");
    setWindowTitle(Q(Clave("Prefijar (NEC 1996)")));
    setModal(true);

    // Index i ties together the box, its CajasFactores entry (the object name) and its kAyudas
    // tooltip. Reordering one of these without the others would mismatch them.
    for (size_t i = 0; i < cajas.size(); ++i) {
        cajas[i] = new NumCombo(this);
        cajas[i]->setObjectName(CajasFactores()[i].nombre);
        cajas[i]->setToolTip(Q(kAyudas[i]));
        // Each box is capped at 110 pixels wide, unless its own minimum size hint is wider.
        cajas[i]->setMaximumWidth(std::max(110, cajas[i]->minimumSizeHint().width()));
    }

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto accion = [this](Clave texto, Clave ayuda, const char* nombre, bool alternar) {
        QAction* a = Toolbar1->addAction(Q(texto));
        a->setObjectName(nombre);
        a->setToolTip(Q(ayuda));
        a->setCheckable(alternar);
        return a;
    };
    // Only economizar and sonido are checkable, so their triggered signal carries the new checked
    // state to Economizar_Click and Sonido_Click.
    restaurar = accion(Clave("&Restaurar NEC 1996"), Clave("Presione para restaurar valores del NEC 1996"), "Restaurar",
                       false);
    guardar = accion(Clave("&Guardar"), Clave("Presione para guardar estos valores"), "Guardar", false);
    economizar =
        accion(Clave("&Economizar"), Clave("Seleccion que procura mayor economía de recursos"), "Economizar", true);
    sonido = accion(Clave("Sonido"), Clave("Seleccione para sonido de entrada"), "Sonido", true);
    salir = accion(Clave("&Salir"), Clave("Presione para regresar al menú principal"), "Salir", false);

    Command1 = new QPushButton(Q(Clave("Entrar &Tablas de NEC...")), this);
    Command1->setObjectName("Command1");
    Command1->setToolTip(Q(Clave("Presione para seleccionar tabals")));
    Command4 = new QPushButton(Q(Clave("&Lista de Paneles...")), this);
    Command4->setObjectName("Command4");
    Command4->setToolTip(Q(Clave("Presione para ver y editar lista de paneles disponibles")));
    Command6 = new QPushButton(Q(Clave("&Carga General...")), this);
    Command6->setObjectName("Command6");
    Command6->setToolTip(Q(Clave("Presione para asignar ponderación de carga general")));
    Command7 = new QPushButton(Q(Clave("&Lenguage...")), this);
    Command7->setObjectName("Command7");
    // With autoDefault off, none of these buttons becomes the default one, so Enter pressed in a
    // box does not open another window.
    for (QPushButton* b : {Command1, Command4, Command6, Command7}) b->setAutoDefault(false);

    // The boxes with their labels, in the groups of the preset.
    auto* generales = new QGridLayout;
    generales->addWidget(Etiqueta(Clave("Factor de Demanda Promedio:"), this), 0, 0);
    auto* demanda = new QHBoxLayout;
    demanda->addWidget(cajas[0]);
    auto* pie = Etiqueta(Clave("W/pie"), this);
    demanda->addWidget(pie);
    // The "2" is shrunk to 70% of the font size and set as a superscript on "W/pie", so the unit
    // reads as W/pie².
    auto* cuadrado = Etiqueta(Clave("2"), this);
    QFont f = cuadrado->font();
    f.setPointSizeF(f.pointSizeF() * 0.7);
    cuadrado->setFont(f);
    PonerSuperindice(pie, cuadrado);
    demanda->addStretch();
    generales->addLayout(demanda, 0, 1);
    generales->addWidget(Etiqueta(Clave("Ampacidad de Circuito Corriente(A):"), this), 1, 0);
    generales->addWidget(cajas[1], 1, 1);
    generales->addWidget(Etiqueta(Clave("Potencia de Salida de Carga General:"), this), 2, 0);
    // Box 13, the power factor, is last in preset order but is shown in the general grid, under
    // the average demand and circuit ampacity.
    generales->addWidget(cajas[13], 2, 1);

    // A row given a null box becomes a heading that spans both columns, for example "a- Factores
    // de Seguridad:" in the resistive group.
    auto grupo = [this](Clave titulo, std::initializer_list<std::pair<Clave, QLineEdit*>> filas) {
        auto* g = new QGroupBox(Q(titulo), this);
        auto* rejilla = new QGridLayout(g);
        int fila = 0;
        for (const auto& [etiqueta, caja] : filas) {
            if (caja) {
                rejilla->addWidget(Etiqueta(etiqueta, g), fila, 0);
                rejilla->addWidget(caja, fila, 1);
            } else {
                rejilla->addWidget(Etiqueta(etiqueta, g), fila, 0, 1, 2);
            }
            ++fila;
        }
        return g;
    };
    auto* cocina =
        grupo(Clave("Circuitos de Cocina:"), {{Clave("Cantidad:"), cajas[2]}, {Clave("Capacidad(W):"), cajas[3]}});
    auto* lavanderia = grupo(Clave("Circuitos de Lavandería:"),
                             {{Clave("Cantidad:"), cajas[4]}, {Clave("Capacidad(W):"), cajas[5]}});
    auto* resistivos = grupo(Clave("Aparatos Resistivos (Estufas, Hornos y Secadoras):"),
                             {{Clave("a- Factores de Seguridad:"), nullptr},
                              {Clave("- Circuito Ramal:"), cajas[6]},
                              {Clave("- Alimentador Principal:"), cajas[7]},
                              {Clave("b- Factor de Utilización:"), cajas[8]}});
    auto* motores = grupo(Clave("Factores de Seguridad de Motores (triturador):"),
                          {{Clave("- Circuito Ramal:"), cajas[9]}, {Clave("- Alimentador Principal:"), cajas[10]}});
    auto* otros = grupo(Clave("Factores de Seguridad para Aparatos en General:"),
                        {{Clave("- Circuito Ramal:"), cajas[11]}, {Clave("- Alimentador Principal:"), cajas[12]}});

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(generales);
    izquierda->addWidget(cocina);
    izquierda->addWidget(lavanderia);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(resistivos);
    derecha->addWidget(motores);
    derecha->addWidget(otros);
    derecha->addStretch();
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addLayout(derecha);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command4, Command6, Command7}) botones->addWidget(b);
    botones->addStretch();

    auto* todo = new QVBoxLayout(this);
    // Set as the layout's menu bar, the toolbar sits above both columns instead of taking a layout
    // cell.
    todo->setMenuBar(Toolbar1);
    todo->addLayout(columnas);
    todo->addLayout(botones);
}

void Setup::ConectarControles()
{
    // i is captured by value, so each box's commit checks its own entry.
    for (size_t i = 0; i < cajas.size(); ++i)
        AlConfirmar(cajas[i], [this, i] { CajaConfirmada(static_cast<int>(i)); });
    connect(restaurar, &QAction::triggered, this, &Setup::Restaurar_Click);
    connect(guardar, &QAction::triggered, this, &Setup::Guardar_Click);
    connect(economizar, &QAction::triggered, this, &Setup::Economizar_Click);
    connect(sonido, &QAction::triggered, this, &Setup::Sonido_Click);
    // "&Salir" goes through accept and so through the overridden done. Esc and the close button
    // reach done too, so each way out asks about unsaved changes.
    connect(salir, &QAction::triggered, this, &QDialog::accept);
    connect(Command1, &QPushButton::clicked, this, &Setup::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Setup::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &Setup::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Setup::Command7_Click);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void Setup::CargarValores() { TraducirVentana(this, sesion_.Idioma); }

void Setup::PonerTitulo()
{
    // Called again after loads, saves and language changes, so the title always matches personal_
    // and the current language.
    setWindowTitle(personal_ ? Q(junta_.T(Clave("Prefijar (Personal)"))) : Q(junta_.T(Clave("Prefijar (NEC 1996)"))));
}

void Setup::Form_Activate()
{
    // Only a stored 1 or 0 changes the check. A missing or unreadable setting leaves the toggle as
    // it is.
    auto n = LeerNumero(CRegSettings::DelPrograma(servicios_.ajustes).GetSetting("Setup", "Sonido", ""));
    if (n && *n == 1)
        sonido->setChecked(true);
    else if (n && *n == 0)
        sonido->setChecked(false);

    // Back from one of its own windows (a table editor, the language) with
    // factors typed and not saved: they stay until the user saves them or
    // lets them go on leaving. Those windows never change the preset.
    if (HayCambios()) return;

    PresetLeido leido;
    try {
        leido = LeerPresetActivo(sesion_.RutaPrograma);
    } catch (const ErrorArchivo& x) {
        // Not even the pointer could be written: the NEC values are shown
        // and nothing else is touched.
        leido.factores = ConjuntoFactores::Nec96();
        // The fallback texts are built from each NEC factor's value in box order, so the boxes
        // still line up with the factors.
        auto f = FactoresEnOrden(std::as_const(leido.factores));
        for (size_t i = 0; i < leido.textos.size(); ++i) leido.textos[i] = TextoNumero(f[i]->Double());
        leido.fallo = x;
    }
    // The title shows whether the loaded preset is the personal one.
    personal_ = leido.elegido == PresetElegido::Personal;
    PonerTitulo();
    // The session takes the preset's factors even when only the NEC fallback was loaded.
    sesion_.Factores = leido.factores;
    // The toggle changes only for these two options; any other option leaves it as it was.
    if (leido.factores.BalanceoLimitado.Economizar())
        economizar->setChecked(true);
    else if (leido.factores.BalanceoLimitado.Desactivada())
        economizar->setChecked(false);
    for (size_t i = 0; i < cajas.size(); ++i) cajas[i]->setText(QString::fromStdString(leido.textos[i]));
    // The baseline is recorded after the boxes and the toggle are set, so HayCambios is false
    // right after loading.
    RecordarGuardado(leido.textos, leido.factores.BalanceoLimitado);

    // The warning comes last, once the boxes already show the values that were used.
    if (leido.fallo) junta_.Advertir(AvisoPresetNoCargado(*leido.fallo, junta_.IdiomaActual()));
}

void Setup::CajaConfirmada(int indice)
{
    if (confirmando_) return;  // the warning takes the focus away from the box again
    confirmando_ = true;
    QLineEdit* caja = cajas[static_cast<size_t>(indice)];
    const CajaFactor& c = CajasFactores()[static_cast<size_t>(indice)];
    // For example, an unreadable text in box 2 shows that box's own warning and is replaced by
    // CajasFactores()[2].valorNec.
    if (!ValorFactor(caja->text().toStdString())) {
        junta_.AdvertirEnControl(junta_.T(c.aviso));
        caja->setText(QString::fromUtf8(c.valorNec));
    }
    confirmando_ = false;
}

void Setup::Restaurar_Click()
{
    try {
        // RestaurarNec96 writes the file and returns the factors. If the write fails, nothing on
        // screen or in the session changes.
        sesion_.Factores = RestaurarNec96(sesion_.RutaPrograma);
    } catch (const ErrorArchivo& x) {
        junta_.AdvertirNoEscrito(x);
        return;
    }
    personal_ = false;
    PonerTitulo();
    economizar->setChecked(false);
    std::array<std::string, 14> textos;
    for (size_t i = 0; i < cajas.size(); ++i) {
        // The boxes take the NEC texts from CajasFactores, not texts formatted from the returned
        // factors, and the baseline uses the same texts.
        textos[i] = CajasFactores()[i].valorNec;
        cajas[i]->setText(QString::fromStdString(textos[i]));
    }
    RecordarGuardado(textos, sesion_.Factores.BalanceoLimitado);
}

void Setup::Guardar_Click()
{
    // A toolbar button takes no focus, so the box being typed in has not
    // been committed yet: every box is checked here, and a bad one is
    // refused as on leaving it, before anything is written.
    std::array<std::string, 14> textos;
    for (size_t i = 0; i < cajas.size(); ++i) {
        if (!ValorFactor(cajas[i]->text().toStdString())) {
            // The first bad box stops the save and is reset to its NEC text. Nothing is written,
            // so a second "&Guardar" saves the corrected values.
            CajaConfirmada(static_cast<int>(i));
            return;
        }
        textos[i] = cajas[i]->text().toStdString();
    }
    ResultadoGuardar r;
    try {
        // The session's current economize option is saved together with the raw box texts.
        r = GuardarPersonal(sesion_.RutaPrograma, sesion_.Factores.BalanceoLimitado, textos);
    } catch (const ErrorArchivo& x) {
        junta_.AdvertirNoEscrito(x);
        return;
    }
    // A box the writer itself refuses is handled like a failed commit. The title, the session and
    // the baseline stay unchanged.
    if (r.cajaInvalida) {
        CajaConfirmada(*r.cajaInvalida);
        return;
    }
    personal_ = true;
    PonerTitulo();
    sesion_.Factores = r.factores;
    // The baseline becomes the texts just saved, so HayCambios is false until the next edit.
    RecordarGuardado(textos, r.factores.BalanceoLimitado);
}

void Setup::RecordarGuardado(const std::array<std::string, 14>& textos, const OpcionEconomizar& opcion)
{
    textosGuardados_ = textos;
    opcionGuardada_ = opcion;
    // The toggle is read at call time, so callers set it before recording the baseline.
    economizarGuardado_ = economizar->isChecked();
}

bool Setup::HayCambios() const
{
    // A different toggle alone counts as a change, whatever the boxes hold.
    if (economizar->isChecked() != economizarGuardado_) return true;
    // Compared as values: "0.7" shown for a preset's ".7" is no change.
    for (size_t i = 0; i < cajas.size(); ++i)
        if (ValorFactor(cajas[i]->text().toStdString()) != ValorFactor(textosGuardados_[i])) return true;
    return false;
}

void Setup::done(int resultado)
{
    if (HayCambios()) {
        auto* m = servicios_.mensajes;
        // With no message service the answer is taken as No: the economize option is put back and
        // the dialog closes.
        const auto r = m ? m->Mostrar(junta_.T(Clave("¿Desea guardar los factores de diseño que cambió?")),
                                      plataforma::Botones::SiNoCancelar, plataforma::Icono::Exclamacion)
                         : plataforma::Respuesta::No;
        if (r == plataforma::Respuesta::Cancelar) return;
        if (r == plataforma::Respuesta::Si) {
            // The same checks as the toolbar button. HayCambios is tested again because a refused
            // box or a failed write leaves the edits unsaved.
            Guardar_Click();
            // A box refused or a file not written: the values stay on screen.
            if (HayCambios()) return;
        } else {
            // Let go: the calculations go back to the option of the preset.
            sesion_.Factores.BalanceoLimitado = opcionGuardada_;
        }
    }
    QDialog::done(resultado);
}

// The session option changes at once, before any save, which is why done puts back opcionGuardada_
// when the user discards.
void Setup::Economizar_Click(bool pulsado) { sesion_.Factores.BalanceoLimitado = OpcionEconomizar(pulsado); }

// The sound choice is stored as soon as it is toggled and is not part of the saved baseline, so it
// never triggers the save question.
void Setup::Sonido_Click(bool pulsado) { CRegSettings::DelPrograma(servicios_.ajustes).SaveSetting("Setup", "Sonido", pulsado ? "1" : "0"); }

void Setup::Command1_Click()
{
    if (!VentanaDisponible(Ventana::Necform)) {
        NotaNoDisponible(this, servicios_.mensajes);
        return;
    }
    try {
        // The viewer's command line is loaded into the session before the window opens. If that
        // fails, the window is not shown.
        sesion_.NecLoc = LineaVisorNec(sesion_.RutaPrograma);
    } catch (const ErrorArchivo& x) {
        junta_.AdvertirNoEscrito(x);
        return;
    }
    MostrarVentana(Ventana::Necform, this, servicios_.mensajes);
}

void Setup::Command4_Click()
{
    paneles ventana(sesion_, servicios_, this);
    ventana.exec();
}

void Setup::Command6_Click()
{
    std::unique_ptr<EditorCargaGeneral> editor;
    try {
        // The editor is built from its file before the dialog opens, and a failure shows a warning
        // with no dialog. The editor outlives the modal dialog because exec returns within this
        // scope.
        editor = std::make_unique<EditorCargaGeneral>(sesion_.RutaPrograma);
    } catch (const Error& x) {
        junta_.Advertir(x);
        return;
    }
    carga ventana(*editor, sesion_, servicios_, this);
    ventana.exec();
}

void Setup::Command7_Click()
{
    MostrarVentana(Ventana::Leng, this, servicios_.mensajes);
    // The language window may have changed the language, so the title is translated again.
    PonerTitulo();
}


} // namespace trazel::ui
