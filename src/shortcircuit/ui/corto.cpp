/*
 * The short-circuit dialog builds its widgets and layout, wires their signals and keeps all
 * section data in a CadenaCorto. Each handler passes the user's input to cadena_ and then calls
 * Mostrar, which redraws the window from the chain. Mostrar(true) also reloads the section fields.
 * Mostrar(false) only updates visibility, captions and the result box, so a field being typed in
 * is never rewritten. The chain keeps supply kinds by their untranslated names; TipoDeTexto and
 * PonerTiposAlimentacion convert between those and the list's translated items. Resolver feeds the
 * boxes and rows to CalculoCorto with a progress bar and stores the currents back.
 */
#include "shortcircuit/ui/corto.h"

#include "common/numero.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "kit/ui/controles.h"
#include "kit/ui/num_combo.h"
#include "shell/sesion.h"
#include "common/traduccion.h"
#include "common/ui/al_confirmar.h"
#include "common/ui/traduccion_ventana.h"
#include "shortcircuit/corto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace trazel::ui {
namespace {


// Grey marks a cable section on the motor button, green a motor; Mostrar switches between them.
constexpr const char* kColorTramo = "background-color: rgb(192, 192, 192); color: black;";
constexpr const char* kColorMotor = "background-color: rgb(0, 128, 0); color: white;";

// Any text LeerNumero reads passes; sign and size are left to the calculation.
bool EsNumero(const NumCombo* caja) { return LeerNumero(caja->Texto()).has_value(); }

} // namespace

Corto::Corto(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    // Widgets must exist before they are connected, and CargarValores comes last so it acts on a
    // fully wired window.
    CrearControles();
    ConectarControles();
    CargarValores();
}

void Corto::CrearControles()
{
    setObjectName("Corto");
    setWindowTitle(Q(Clave("Corriente de Corto Circuito")));
    setModal(true);

    Label1 = Etiqueta(this, "Label1", Clave("Potencia (VA) del transformador (3 fases):"));
    Text1 = CajaNumero(this, "Text1", Clave("Potencia (VA)"));
    Label2 = Etiqueta(this, "Label2", Clave("Voltaje Línea a Línea del Transformador (V):"));
    Text2 = CajaNumero(this, "Text2", Clave("Voltaje (V)"));
    Label3 = Etiqueta(this, "Label3", Clave("Impedancia del Transformador (%):"));
    Text3 = CajaNumero(this, "Text3", Clave("Impedancia (%)"));
    Label6 = Etiqueta(this, "Label6", Clave("Cantidad de tramos despues del transformador:"));
    Text6 = CajaNumero(this, "Text6", Clave("Introduzca cantidad de tramos"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setToolTip(Q(Clave("Datos del tramo")));
    Label9 = Etiqueta(this, "Label9", Clave("Cantidad de repeticiones:"));
    // Starts at 1, the repeat count the chain starts with.
    Text8 = new QLineEdit("1", this);
    Text8->setObjectName("Text8");
    Text8->setToolTip(Q(Clave("Cantidad de veces que se repite este tramo")));
    Label4 = Etiqueta(this, "Label4", Clave("Cable (AWG o Kcmil):"));
    Text4 = CajaNumero(this, "Text4", Clave("Calibre del cable ç8awg o Kcmil)"));
    Label5 = Etiqueta(this, "Label5", Clave("Distancia (m):"));
    Text5 = CajaNumero(this, "Text5", Clave("Introduzca el valor"));
    Label7 = Etiqueta(this, "Label7", Clave("Voltaje (V):"));
    Text7 = CajaNumero(this, "Text7", Clave("Voltaje (V)"));
    Label8 = Etiqueta(this, "Label8", Clave("Tipo de alimentación:"));
    // Its items are added by PonerTiposAlimentacion in the window's language.
    Combo1 = ComboEditable(this, "Combo1", "", Clave("Seleccione el tipo"));
    Label11 = Boton(this, "Label11", Clave("¿Motor?"), Clave("¿Es un motor?"));
    Label11->setStyleSheet(kColorTramo);
    Label10 = Etiqueta(this, "Label10", Clave("Transformador"));
    QFont negrita = Label10->font();
    negrita.setBold(true);
    Label10->setFont(negrita);
    // Shown only at point 0, by Mostrar.
    Label10->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setToolTip(Q(Clave("Seleccione el tramo")));
    // The range is 0 to 0 until a chain exists, when Mostrar widens it to 0 to M; a page step of 1
    // moves one point per click.
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(1);
    VScroll1->hide();

    Corto_View0 = Etiqueta(this, "Corto_View0", Clave("Corriente de Corto Circuito (A):"));
    Corto_View1 = CajaNumero(this, "Corto_View1", Clave("Icc"));
    // Read-only: it only shows the whole amperes of the shown point.
    Corto_View1->setReadOnly(true);
    Corto_View0->hide();
    Corto_View1->hide();
    PBar1 = new QProgressBar(this);
    PBar1->setObjectName("PBar1");
    PBar1->setToolTip(Q(Clave("Progreso de cálculos")));
    PBar1->setTextVisible(false);
    PBar1->hide();
    Command1 = Boton(this, "Command1", Clave("&Resolver"), Clave("Presione aquí para resolver"));
    Command2 = Boton(this, "Command2", Clave("&Salir"));

    auto* transformador = new QGridLayout;
    int fila = 0;
    // Caption and box rows for the transformer's three values and the section count.
    for (auto [l, c] : {std::pair<QLabel*, NumCombo*>{Label1, Text1}, {Label2, Text2}, {Label3, Text3}, {Label6, Text6}}) {
        transformador->addWidget(l, fila, 0);
        transformador->addWidget(c, fila++, 1);
    }
    transformador->setColumnStretch(1, 1);

    // The frame keeps the room of its fullest page whatever a point hides
    // (the transformer's caption, a motor's single field, the selector), so
    // the window stands still while the user pages through the chain. The
    // transformer's caption takes the place of the repeat count it hides.
    auto* campos = new QGridLayout;
    campos->addWidget(Label10, 0, 0, 1, 2);
    fila = 0;
    for (auto [l, w] : {std::pair<QLabel*, QWidget*>{Label9, Text8}, {Label4, Text4}, {Label5, Text5}, {Label7, Text7},
                        {Label8, Combo1}}) {
        campos->addWidget(l, fila, 0);
        campos->addWidget(w, fila++, 1);
    }
    // The motor button sits below the fields in the value column, and the stretch after it keeps
    // the fields at the top.
    campos->addWidget(Label11, fila, 1, Qt::AlignRight);
    campos->setColumnStretch(1, 1);
    campos->setRowStretch(fila + 1, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, Text8, Label4, Text4, Label5, Text5, Label7, Text7,
                                                      Label8, Combo1, Label11, Label10, VScroll1}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    auto* marco = new QHBoxLayout(Frame1);
    marco->addLayout(campos, 1);
    marco->addWidget(VScroll1);

    auto* resultado = new QHBoxLayout;
    resultado->addWidget(Corto_View0);
    resultado->addWidget(Corto_View1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(transformador);
    todo->addWidget(Frame1);
    todo->addLayout(resultado);
    todo->addWidget(PBar1);
    todo->addLayout(botones);
    // The window cannot shrink below its layout's needs; Mostrar calls adjustSize when the frame
    // shows or hides.
    todo->setSizeConstraint(QLayout::SetMinimumSize);
}

void Corto::ConectarControles()
{
    // The count is applied only when confirmed, not on each keystroke, since an accepted count
    // empties every section.
    connect(Text6, &NumCombo::Confirmado, this, &Corto::Text6_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Corto::VScroll1_Change);
    // Each keystroke in a section field is written into the chain at once.
    connect(Text4, &QLineEdit::textChanged, this, [this](const QString& t) { Campo_Change(CampoTramo::Calibre, t); });
    connect(Text5, &QLineEdit::textChanged, this, [this](const QString& t) { Campo_Change(CampoTramo::Longitud, t); });
    connect(Text7, &QLineEdit::textChanged, this, [this](const QString& t) { Campo_Change(CampoTramo::Voltaje, t); });
    connect(Combo1, &QComboBox::editTextChanged, this, &Corto::Combo1_Change);
    connect(Text8, &QLineEdit::textChanged, this, &Corto::Text8_Change);
    connect(Label11, &QPushButton::clicked, this, &Corto::Label11_Click);
    // Any edit of the transformer boxes clears every current, since all points start from point 0.
    for (NumCombo* t : {Text1, Text2, Text3}) connect(t, &QLineEdit::textChanged, this, &Corto::Transformador_Change);
    connect(Text1, &NumCombo::Confirmado, this, [this] {
        Transformador_LostFocus(Text1, Clave("El valor introducido para la potencia del transformador es incoherente, "
                                             "favor corregirlo para y continuar."));
    });
    connect(Text2, &NumCombo::Confirmado, this, [this] {
        Transformador_LostFocus(Text2, Clave("El valor introducido para el voltaje del transformador es incoherente, "
                                             "favor corregirlo para y continuar."));
    });
    connect(Text3, &NumCombo::Confirmado, this, [this] {
        Transformador_LostFocus(Text3, Clave("El valor introducido para la impedancia del transformador es "
                                             "incoherente, favor corregirlo para y continuar."));
    });
    // On confirmation the size box is checked with CalibreValido, the length and voltage boxes
    // with EsNumero.
    connect(Text4, &NumCombo::Confirmado, this, [this] {
        Campo_LostFocus(
            Text4, CalibreValido(Text4->Texto()),
            Clave("El valor introducido para tipo de cable es incoherente, favor corregirlo para y continuar."));
    });
    connect(Text5, &NumCombo::Confirmado, this, [this] {
        Campo_LostFocus(
            Text5, EsNumero(Text5),
            Clave("El valor introducido para la distanicia es incoherente, favor corregirlo para y continuar."));
    });
    connect(Text7, &NumCombo::Confirmado, this, [this] {
        Campo_LostFocus(
            Text7, EsNumero(Text7),
            Clave("El valor introducido para el voltaje es incoherente, favor corregirlo para y continuar."));
    });
    AlConfirmar(Combo1, [this] { Combo1_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &Corto::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Each activation retranslates and redraws, so a language set elsewhere in the session shows
    // here.
    junta_.AlActivarse([this] { Form_Activate(); });
}

void Corto::CargarValores()
{
    // Translated, no chain, the frame hidden. The empty kind changes no
    // section (no kind of the list is empty), and Mostrar fills the fields
    // with their signals blocked, so the connected handlers store nothing.
    TraducirVentana(this, sesion_.Idioma);
    PonerTiposAlimentacion();
    Combo1->setEditText(QString());
    // The box's starting text counts as accepted, so confirming it unchanged does not rebuild the
    // chain.
    cantidadAceptada_ = Text6->text();
    // An empty count: no chain, point 0.
    cadena_.CambiarCantidad("");
    Mostrar(true);
}

Corto::~Corto() = default;

void Corto::Form_Activate()
{
    TraducirVentana(this, sesion_.Idioma);
    PonerTiposAlimentacion();
    // Only captions and list items change; the fields keep their text.
    Mostrar(false);
}

void Corto::PonerTiposAlimentacion()
{
    // The list shows the kinds in the window's language; the chain keeps
    // them as the method names them, so a change of language never changes
    // what a section holds.
    QSignalBlocker bloqueo(Combo1);
    // The kind is read before the items are renamed, while the text still matches an item in the
    // old language.
    const QString escrito = Combo1->currentText();
    const std::string tipo = TipoDeTexto(escrito);
    // Filled once; later calls rename items in place, so item i stays kTiposAlimentacion[i], which
    // TipoDeTexto relies on.
    if (Combo1->count() == 0)
        for (Clave t : kTiposAlimentacion) Combo1->addItem(Q(junta_.T(t)));
    else
        for (int i = 0; i < Combo1->count(); ++i) Combo1->setItemText(i, Q(junta_.T(kTiposAlimentacion[i])));
    // A text that names no kind is kept as typed.
    Combo1->setEditText(tipo.empty() ? escrito : Q(junta_.T(Clave(tipo))));
}

std::string Corto::TipoDeTexto(const QString& texto) const
{
    // Matched by index against the list's current, translated items; a partly typed or unknown
    // text gives the empty string.
    for (int i = 0; i < Combo1->count(); ++i)
        if (Combo1->itemText(i) == texto) return std::string(kTiposAlimentacion[i].Texto());
    return {};
}

// ---- the chain ----

void Corto::Text6_Change()
{
    // Leaving the box without changing it is not a new chain.
    if (Text6->text() == cantidadAceptada_) return;
    const std::optional<std::string> aceptada = cadena_.CambiarCantidad(Text6->text().toStdString());
    // A refused count changes nothing in the chain; the box goes back to the last accepted text
    // with its signals blocked, so no handler fires.
    if (!aceptada) {
        junta_.Advertir(junta_.T(Clave("El valor introducido para la cantidad de tramos es incoherente, favor corregirlo para "
                         "continuar.")));
        QSignalBlocker bloqueo(Text6);
        Text6->setText(cantidadAceptada_);
        return;
    }
    const QString puesto = Q(*aceptada);
    // Only an empty or blank box differs here: it is shown as "0".
    if (puesto != Text6->text()) {
        QSignalBlocker bloqueo(Text6);
        Text6->PonerTexto(puesto.toStdString());
    }
    cantidadAceptada_ = Text6->text();
    // Loads section 1, or point 0 when the count is 0.
    Mostrar(true);
}

void Corto::VScroll1_Change(int posicion)
{
    // The chain clamps the value and may close the repeat count; Mostrar(true) then loads that
    // point's fields.
    cadena_.MostrarPunto(posicion);
    Mostrar(true);
}

void Corto::Campo_Change(CampoTramo campo, const QString& texto)
{
    cadena_.CambiarCampo(campo, texto.toStdString());
    // Mostrar(false), since reloading would overwrite the box being typed in.
    Mostrar(false);
}

void Corto::Combo1_Change(const QString& texto)
{
    const std::string tipo = TipoDeTexto(texto);
    // A text that is not one of the list's changes nothing at all.
    if (tipo.empty()) return;
    // The chain stores the untranslated name, not the text shown.
    cadena_.CambiarCampo(CampoTramo::Alimentacion, tipo);
    Mostrar(false);
}

void Corto::Text8_Change(const QString& texto)
{
    // Example: typing "0", or a count running past M, puts "1" back; blocked so the reset does not
    // call this handler again.
    const QString puesto = Q(cadena_.CambiarRepeticiones(texto.toStdString()));
    if (puesto != texto) {
        QSignalBlocker bloqueo(Text8);
        Text8->setText(puesto);
    }
}

void Corto::Label11_Click()
{
    // Mostrar(true), since the shown row and the rows after it changed.
    cadena_.AlternarMotor();
    Mostrar(true);
}

void Corto::Transformador_Change()
{
    cadena_.CambiarTransformador();
    Mostrar(false);
}

// ---- leaving a field ----

void Corto::Transformador_LostFocus(NumCombo* caja, Clave aviso)
{
    // An empty box is allowed; only a non-number is warned about and cleared.
    if (caja->Vacio() || EsNumero(caja)) return;
    junta_.Advertir(junta_.T(aviso));
    caja->PonerTexto("");
}

void Corto::Campo_LostFocus(NumCombo* caja, bool valido, Clave aviso)
{
    // Passing through an empty field writes nothing, so the repeat count
    // stays open; once a field holds a value the count it was written with
    // is settled.
    if (!caja->Vacio()) cadena_.DejarCampo();
    if (!caja->Vacio() && !valido) {
        junta_.Advertir(junta_.T(aviso));
        // Emptied, the field is emptied in the sections it was written to.
        caja->PonerTexto("");
    }
    Mostrar(false);
}

void Corto::Combo1_LostFocus()
{
    const QString texto = Combo1->currentText();
    // The same rule as Campo_LostFocus, applied to the supply list.
    if (!texto.isEmpty()) cadena_.DejarCampo();
    if (!texto.isEmpty() && TipoDeTexto(texto).empty()) {
        junta_.Advertir(junta_.T(Clave(
            "El tipo de alimentación descrito no esta entre los disponibles, favor corregirlo para y continuar.")));
        // Emptying the text reaches Combo1_Change with a text naming no kind, so the chain keeps
        // the kind it held.
        Combo1->setEditText(QString());
    }
    Mostrar(false);
}

// ---- the calculation ----

void Corto::Command1_Click()
{
    // The transformer boxes are passed as typed; CalculoCorto trims and checks them.
    const EntradaCorto entrada = cadena_.Entrada(Text1->Texto(), Text2->Texto(), Text3->Texto());
    PBar1->setValue(0);
    ResultadoCorto r;
    try {
        r = CalculoCorto(entrada, [this](int punto, int ultimo) {
            if (punto == 0) {
                // At least 1, since a QProgressBar with both bounds at 0 shows a busy indicator
                // instead of progress.
                PBar1->setMaximum(std::max(ultimo, 1));
                PBar1->show();
                // The result box appears as the first point starts; a FaltanDatos error is thrown
                // before that.
                Corto_View0->show();
                Corto_View1->show();
            }
            PBar1->setValue(punto);
            // No events are handled during the run: paint the bar now.
            PBar1->repaint();
        });
    } catch (const ErrorCorto& e) {
        PBar1->hide();
        // Missing transformer data leave the shown result as it was.
        if (e.clase() != ErrorCorto::Clase::FaltanDatos) {
            Corto_View0->hide();
            Corto_View1->hide();
        }
        // The warning is built from the error's key and data.
        junta_.Advertir(junta_.TextoError(e));
        return;
    }
    // Only a run that succeeded for every point reaches here; a failed run leaves the stored
    // currents as they were.
    cadena_.PonerCorrientes(r.Corrientes);
    PBar1->hide();
    // Mostrar(false) puts the new current of the shown point in the result box.
    Mostrar(false);
}

// ---- showing the chain ----

void Corto::Mostrar(bool cargar)
{
    const int p = cadena_.Posicion();
    const bool seccion = p >= 1;
    const bool motor = cadena_.EsMotor();
    const bool conCadena = cadena_.N() >= 1;

    if (cargar) {
        // At point 0 this is the empty row 0, so the fields are cleared there.
        const TramoCorto& t = cadena_.Fila(p);
        // Blocked so loading the fields is not taken for typing, which would write the text back
        // into the rows from p on.
        QSignalBlocker b4(Text4), b5(Text5), b7(Text7), bc(Combo1), b8(Text8);
        Text4->PonerTexto(t.Calibre);
        Text5->PonerTexto(t.Longitud);
        Text7->PonerTexto(t.Voltaje);
        // A kind the row does not hold stays on show until another is chosen.
        if (!t.Alimentacion.empty()) Combo1->setEditText(Q(junta_.T(Clave(t.Alimentacion))));
        else if (seccion) Combo1->setEditText(QString());
        // The count the chain holds; a reload only follows calls that set it back to 1.
        Text8->setText(QString::number(cadena_.Repeticiones()));
    }

    Frame1->setTitle(Q(junta_.T(Clave("Tramo #"))) + QString::number(p));
    // Point 0 shows only the transformer caption; a motor shows its rated current and the motor
    // button; a cable section shows every field.
    Label10->setVisible(!seccion);
    for (QWidget* w : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Text5)})
        w->setVisible(seccion);
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label7, Label8, Label9, Text4, Text7, Text8, Combo1})
        w->setVisible(seccion && !motor);
    // A motor keeps its rated current in the length field, so only the caption changes.
    Label5->setText(Q(junta_.T(motor ? Clave("Corriente Nominal (A):") : Clave("Distancia (m):"))));
    Label11->setStyleSheet(motor ? kColorMotor : kColorTramo);
    Text8->setEnabled(cadena_.RepeticionesHabilitadas());
    {
        // Blocked so setting the range and value does not call VScroll1_Change and reload the
        // fields.
        QSignalBlocker bloqueo(VScroll1);
        VScroll1->setRange(0, cadena_.M());
        VScroll1->setValue(p);
    }
    VScroll1->setVisible(cadena_.SelectorVisible());
    // The shown point's current, rounded down to whole amperes by AmperiosEnteros.
    Corto_View1->PonerTexto(std::to_string(AmperiosEnteros(cadena_.CorrienteMostrada())));

    // No chain: the compact layout, the results where the frame would be.
    if (Frame1->isVisibleTo(this) != conCadena) {
        Frame1->setVisible(conCadena);
        // Resized only when the frame's visibility flips, so paging through points never moves the
        // window.
        adjustSize();
    }
}

} // namespace trazel::ui
