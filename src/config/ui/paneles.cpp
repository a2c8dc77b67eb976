/*
 * Two dialogs over the panel catalogue kept under the program path. paneles refills its list from
 * LeerCatalogoPaneles on every activation, one line per record in catalogue order, so a row number
 * is also the record's position. It enables "&Eliminar" only while a row is selected and deletes
 * by that position after a yes/no question. addpanel, opened from "&Añadir...", takes the phase
 * count, breaker count, bus ampacity and a comment. Its one button appends a panel and clears the
 * fields when the first three are filled, and closes the dialog otherwise. The two numeric boxes
 * are checked both on commit and on click.
 */
#include "config/ui/paneles.h"

#include "common/ui/al_confirmar.h"
#include "common/error.h"
#include "common/numero.h"
#include "config/catalogo_paneles.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "config/sesion_configuracion.h"
#include "kit/ui/num_combo.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {

namespace {

// A panel's phase counts are figures, read the same in both languages.
constexpr const char* kFases[] = {"1", "3"};

} // namespace

paneles::paneles(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void paneles::CrearControles()
{
    setObjectName("paneles");
    setWindowTitle(Q(Clave("Panales Disponibles en el Mercado...")));
    setModal(true);
    // The window is a stack object run with exec (see Setup::Command4_Click), so closing it must
    // not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    Label1 = new QLabel(Q(Clave("Lista de Paneles:")), this);
    Label1->setObjectName("Label1");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setToolTip(Q(Clave("Lista de paneles disponibles")));
    Command1 = new QPushButton(Q(Clave("&OK")), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(Q(Clave("&Añadir...")), this);
    Command2->setObjectName("Command2");
    Command2->setToolTip(Q(Clave("Presione para añadir nuevo(s) panele(es)")));
    Command3 = new QPushButton(Q(Clave("&Eliminar")), this);
    Command3->setObjectName("Command3");
    Command3->setToolTip(Q(Clave("Presione para eliminar panel")));
    // With autoDefault off, none of the buttons becomes the default one, so Enter pressed in the
    // list triggers none of them.
    for (QPushButton* b : {Command1, Command2, Command3}) b->setAutoDefault(false);

    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    botones->addWidget(Command3);
    botones->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(List1);
    todo->addLayout(botones);
    resize(520, 360);
}

void paneles::ConectarControles()
{
    connect(List1, &QListWidget::itemSelectionChanged, this, &paneles::List1_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &paneles::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &paneles::Command3_Click);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void paneles::CargarValores() { TraducirVentana(this, sesion_.Idioma); }

void paneles::Form_Activate()
{
    // Because the list is rebuilt on each activation, panels added in addpanel show up once this
    // window is active again, and no explicit refresh is needed after the add dialog.
    Rellenar();
}

void paneles::Rellenar()
{
    // Disabled before the list is cleared: the refill drops any selection, and on a read error the
    // list stays empty.
    Command3->setEnabled(false);
    List1->clear();
    std::vector<RegistroPanel> registros;
    try {
        registros = LeerCatalogoPaneles(sesion_.RutaPrograma);
    } catch (const Error& x) {
        // On a read error only the warning is shown and the list stays empty.
        junta_.AdvertirEnControl(junta_.TextoError(x));
        return;
    }
    // Each line comes from LineaCatalogo using this window's translation and is then passed
    // through NormalizarTexto.
    auto traducir = [this](Clave clave) { return junta_.T(clave); };
    for (const RegistroPanel& r : registros)
        List1->addItem(QString::fromStdString(NormalizarTexto(LineaCatalogo(r, traducir))));
}

// Runs on itemSelectionChanged, so the button follows the selection state.
void paneles::List1_Click() { Command3->setEnabled(!List1->selectedItems().isEmpty()); }

void paneles::Command2_Click()
{
    // Run modally. The new panels reach the list only through the activation refill when this
    // window becomes active again.
    addpanel dialogo(sesion_, servicios_, this);
    dialogo.exec();
}

void paneles::Command3_Click()
{
    const int fila = List1->currentRow();
    // currentRow can still hold a row when nothing is selected, so both conditions are checked
    // before anything is deleted.
    if (fila < 0 || List1->selectedItems().isEmpty()) return;
    auto* m = servicios_.mensajes;
    // With no message service the deletion cannot be confirmed, so nothing is deleted.
    if (!m) return;
    const auto r = m->Mostrar(junta_.T(Clave("¡Esta seguro que desea eliminar este panel!")),
                              plataforma::Botones::SiNo, plataforma::Icono::Exclamacion);
    if (r != plataforma::Respuesta::Si) return;
    try {
        // The row number is the record's index because Rellenar adds exactly one line per record,
        // in order. For example, the third line deletes record 2.
        EliminarPanel(sesion_.RutaPrograma, static_cast<size_t>(fila));
        // The list is refilled before the one-phase check, so it already shows the file without
        // the deleted panel.
        Rellenar();
        // The dwelling calculation chooses among one-phase panels only.
        if (!HayPanelMonofasico(LeerCatalogoPaneles(sesion_.RutaPrograma))) {
            junta_.AdvertirEnControl(junta_.T(Clave("No queda ningún panel monofásico en la lista: el cálculo de "
                                                    "una vivienda necesita al menos uno.")));
        }
    } catch (const Error& x) {
        junta_.AdvertirEnControl(junta_.TextoError(x));
        // Refilled after an error so the list matches whatever the file now holds.
        Rellenar();
    }
    // A refill leaves no row selected, so this normally disables the button again until the user
    // picks a row.
    Command3->setEnabled(!List1->selectedItems().isEmpty());
}

addpanel::addpanel(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void addpanel::CrearControles()
{
    setObjectName("addpanel");
    setWindowTitle(Q(Clave("Añadiendo Paneles...")));
    setModal(true);

    Label1 = new QLabel(Q(Clave("Cantidad de fases:")), this);
    Label2 = new QLabel(Q(Clave("Cantidad de interruptores:")), this);
    Label3 = new QLabel(Q(Clave("Ampacidad de la barra(A):")), this);
    Label4 = new QLabel(Q(Clave("Comentario:")), this);
    Combo1 = new QComboBox(this);
    Combo1->setToolTip(Q(Clave("Seleccione la cantidad de fases")));
    Text1 = new NumCombo(this);
    Text1->setToolTip(Q(Clave("Intoduzca cantidad de interruptores")));
    Text2 = new NumCombo(this);
    Text2->setToolTip(Q(Clave("Ampacidad en Amperios")));
    Text3 = new QLineEdit(this);
    Text3->setToolTip(Q(Clave("Descripción del archivo")));
    Command1 = new QPushButton(Q(Clave("&Salir...")), this);
    Command1->setToolTip(Q(Clave("Presione para continuar")));
    Command1->setAutoDefault(false);
    // A click must not take the focus from a box first: leaving it would
    // refuse and empty a value typed there, and the same click would then
    // find the panel incomplete and close the dialog. Checked by the click
    // itself instead, the dialog stays open on the box.
    Command1->setFocusPolicy(Qt::TabFocus);
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    Label4->setObjectName("Label4");
    Combo1->setObjectName("Combo1");
    Text1->setObjectName("Text1");
    Text2->setObjectName("Text2");
    Text3->setObjectName("Text3");
    Command1->setObjectName("Command1");

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(Combo1, 0, 1);
    rejilla->addWidget(Label2, 1, 0);
    rejilla->addWidget(Text1, 1, 1);
    rejilla->addWidget(Label3, 2, 0);
    rejilla->addWidget(Text2, 2, 1);
    rejilla->addWidget(Label4, 3, 0);
    rejilla->addWidget(Text3, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
}

void addpanel::ConectarControles()
{
    // Every field change recomputes the button caption, so the caption always says whether a click
    // will save or close.
    connect(Combo1, &QComboBox::currentTextChanged, this, &addpanel::Cambio);
    connect(Text1, &QLineEdit::textChanged, this, &addpanel::Cambio);
    connect(Text2, &QLineEdit::textChanged, this, &addpanel::Cambio);
    connect(Text3, &QLineEdit::textChanged, this, &addpanel::Cambio);
    // The numeric boxes are checked when the user commits them. The click repeats the same checks
    // for a value that was never committed.
    AlConfirmar(Text1, [this] { Text1_Confirmado(); });
    AlConfirmar(Text2, [this] { Text2_Confirmado(); });
    connect(Command1, &QPushButton::clicked, this, &addpanel::Command1_Click);

    junta_.AlActivarse([this] { Form_Activate(); });
}

void addpanel::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
    LlenarFases();
}

void addpanel::LlenarFases()
{
    // A list of two choices, nothing typed: whatever the box shows is written
    // to the catalogue as the phase count.
    const QSignalBlocker bloqueo(Combo1);
    Combo1->clear();
    for (const char* fases : kFases)
        Combo1->addItem(fases);
    // Index -1 leaves no phase shown, so Listo stays false until a phase is picked for each panel.
    // Signals are blocked, so callers must run Cambio themselves afterwards.
    Combo1->setCurrentIndex(-1);
}

void addpanel::Form_Activate()
{
    // Signals are not blocked here, so each clear runs Cambio and the caption returns to
    // "&Salir...". The phase choice is left as it was.
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

bool addpanel::Listo() const
{
    // Only emptiness is tested here; whether the numbers are valid is checked elsewhere. The
    // comment box is optional. For example, phase "3" with breakers "12" and an empty ampacity is
    // not ready.
    return !Combo1->currentText().isEmpty() && !Text1->text().isEmpty() && !Text2->text().isEmpty();
}

// The caption is re-translated through the window's language on every call, so it follows a
// language change too.
void addpanel::Cambio()
{
    // A caption that still promised "next" once a refused box was emptied
    // would close the dialog under the user, losing what was typed.
    Command1->setText(QString::fromStdString(junta_.T(Listo() ? Clave("&Siguiente...") : Clave("&Salir..."))));
}

bool addpanel::Validar(NumCombo* caja, Clave aviso)
{
    // Whatever LeerNumero rejects is refused.
    if (LeerNumero(caja->text().toStdString())) return true;
    junta_.AdvertirEnControl(junta_.T(aviso));
    // Clearing fires textChanged and so Cambio: the caption drops back to "&Salir..." because the
    // panel is no longer complete.
    caja->clear();
    // The value to correct is this one: the user is taken back to it.
    VolverA(caja);
    return false;
}

void addpanel::Text1_Confirmado()
{
    Validar(Text1,
            Clave("El valor introducido para la cantidad de interruptores es incoherente, favor corregirlo para y "
                  "continuar."));
}

void addpanel::Text2_Confirmado()
{
    Validar(Text2, Clave("El valor introducido para la ampacidad de la barra es incoherente, favor corregirlo para y "
                         "continuar."));
}

void addpanel::Command1_Click()
{
    // A click with the phase, breaker count or ampacity still empty closes the dialog and writes
    // nothing.
    if (!Listo()) {
        accept();
        return;
    }
    // A value typed and not yet committed is checked here as on leaving its box.
    if (!LeerNumero(Text1->text().toStdString())) {
        // The check runs again to warn the user, clear the box and take them back to it. The click
        // then stops there, so nothing is saved.
        Text1_Confirmado();
        return;
    }
    if (!LeerNumero(Text2->text().toStdString())) {
        Text2_Confirmado();
        return;
    }
    try {
        // All four values are passed as the text shown. The comment may be empty.
        AgregarPanel(sesion_.RutaPrograma, Combo1->currentText().toStdString(), Text1->text().toStdString(),
                     Text2->text().toStdString(), Text3->text().toStdString());
    } catch (const Error& x) {
        // On a write error the fields keep their values, so the user can retry without retyping.
        junta_.AdvertirEnControl(junta_.TextoError(x));
        return;
    }
    {
        // The blockers last only for this block, so the three clears do not each run Cambio. It
        // runs once at the end, after the phases are reset.
        const QSignalBlocker b1(Text1), b2(Text2), b3(Text3);
        Text1->clear();
        Text2->clear();
        Text3->clear();
    }
    // The phase choice is emptied as well, so after a save the caption reads "&Salir..." and the
    // next panel needs every field again.
    LlenarFases();
    Cambio();
}

} // namespace trazel::ui
