/*
 * A modal dialog that feeds the general-load table to EditorCargaGeneral one row per step, a block
 * in W or the translated "Resto", with a percentage. The title shows the editor's current step.
 * Each box is checked when it is confirmed and again on OK. AgregarFila reports whether the table
 * is finished: if it is, the dialog is accepted, and otherwise the boxes are cleared for the next
 * row. Cancel or closing calls Abandonar on the editor.
 */
#include "config/ui/carga.h"

#include "common/ui/al_confirmar.h"
#include "config/carga_general.h"
#include "common/error.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "config/sesion_configuracion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/junta_ventana.h"
#include "platform/qt/texto_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {

namespace {

// The weighting's ranges and percentages offered are figures, read the same in
// both languages; only the last range's word is translated.
constexpr const char* kPrimeros[] = {"3000", "117000"};
// The percentages offered for each range; any other figure may still be typed.
constexpr const char* kPorcentajes[] = {"100", "35", "25"};

} // namespace

carga::carga(EditorCargaGeneral& editor, const SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), editor_(editor), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void carga::CrearControles()
{
    setObjectName("carga");
    setModal(true);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    // Editable with NoInsert: any value may be typed, but a typed value is never added to the
    // list.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setToolTip(Q(Clave("Rango a ponderar")));
    // "Resto" is translated at creation, and the checks below compare with the same key translated
    // by the window.
    Combo1->addItems({kPrimeros[0], kPrimeros[1], Q(Clave("Resto"))});
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setToolTip(Q(Clave("Porcentaje de ponderación")));
    Combo2->addItems({kPorcentajes[0], kPorcentajes[1], kPorcentajes[2]});
    // Room for ten figures, as every number box has: a value cut at its left
    // reads as another number.
    for (QComboBox* c : {Combo1, Combo2}) c->setMinimumContentsLength(10);
    Label1 = new QLabel(Q(Clave("Los primeros(W):")), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(Q(Clave("Considerarlos al(%):")), this);
    Label2->setObjectName("Label2");
    Command1 = new QPushButton(Q(Clave("&OK")), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(Q(Clave("&Cancelar")), this);
    Command2->setObjectName("Command2");
    Command2->setToolTip(Q(Clave("Cancelar")));
    // Neither button becomes the default, so Enter in a box is not taken as a click on OK or
    // Cancel.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Label1, 0, 0);
    rejilla->addWidget(Combo1, 0, 1);
    rejilla->addWidget(Label2, 1, 0);
    rejilla->addWidget(Combo2, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones);
}

void carga::ConectarControles()
{
    connect(Combo1, &QComboBox::editTextChanged, this, &carga::Habilitar);
    connect(Combo2, &QComboBox::editTextChanged, this, &carga::Habilitar);
    AlConfirmar(Combo1, [this] { Combo1_Confirmado(); });
    AlConfirmar(Combo2, [this] { Combo2_Confirmado(); });
    connect(Command1, &QPushButton::clicked, this, &carga::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &carga::reject);

    junta_.AlActivarse([this] { Form_Activate(); });
}

void carga::CargarValores()
{
    const Idioma idioma = sesion_.Idioma;
    // The window takes the language of the window that opened it, when there is one.
    TraducirVentana(this, parentWidget() ? IdiomaVentana(parentWidget(), idioma) : idioma);
    PonerTitulo();
    // An index of -1 leaves both boxes empty, so no range or percentage is preselected and OK
    // starts disabled.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    Command1->setEnabled(false);
}

void carga::PonerTitulo()
{
    // On the second row, for example, the title reads "Análisis de Carga General (2)".
    setWindowTitle(Q(junta_.T(Clave("Análisis de Carga General ("))) + QString::number(editor_.PasoCarga()) + ")");
}

void carga::Form_Activate()
{
    PonerTitulo();
    Combo1->setEditText("");
    Combo2->setEditText("");
    // Only the first step says "Los primeros"; later steps keep the "Los siguientes" set after
    // each row.
    if (editor_.PasoCarga() == 1) Label1->setText(Q(junta_.T(Clave("Los primeros(W):"))));
    Command1->setEnabled(false);
}

void carga::Habilitar()
{
    // Only emptiness is tested here. Whether the values are valid is left to the checks on confirm
    // and on OK.
    Command1->setEnabled(!Combo1->currentText().isEmpty() && !Combo2->currentText().isEmpty());
}

bool carga::ValidarBloque()
{
    // The translated "Resto" is passed so that the word typed in the window's language is accepted
    // as the last range.
    const auto v = trazel::ValidarBloque(Combo1->currentText().toStdString(), junta_.T(Clave("Resto")));
    if (v == ValidacionCarga::Bien) return true;
    junta_.AdvertirEnControl(junta_.T(AvisoBloque(v)));
    // Clearing the box fires editTextChanged, so Habilitar disables OK until a new value is typed.
    Combo1->setEditText("");
    return false;
}

bool carga::ValidarPorcentaje()
{
    const auto v = trazel::ValidarPorcentaje(Combo2->currentText().toStdString());
    if (v == ValidacionCarga::Bien) return true;
    junta_.AdvertirEnControl(junta_.T(AvisoPorcentaje(v)));
    Combo2->setEditText("");
    return false;
}

void carga::Combo1_Confirmado()
{
    // The enabling runs first; if the check then clears the box, the signal disables OK again.
    Habilitar();
    ValidarBloque();
}

void carga::Combo2_Confirmado()
{
    Habilitar();
    ValidarPorcentaje();
}

void carga::Command1_Click()
{
    // The button is enabled as soon as both boxes hold text, before either
    // may have been left: the row is checked here as well.
    if (Combo1->currentText().isEmpty() || Combo2->currentText().isEmpty()) return;
    // The checks short-circuit: a bad block is reported and cleared without checking the
    // percentage, so one warning shows at a time.
    if (!ValidarBloque() || !ValidarPorcentaje()) {
        // A failed check has cleared one box, and OK is refreshed to match.
        Habilitar();
        return;
    }
    bool terminada = false;
    try {
        terminada = editor_.AgregarFila(Combo1->currentText().toStdString(), Combo2->currentText().toStdString(),
                                        junta_.T(Clave("Resto")));
    } catch (const Error& x) {
        junta_.AdvertirEnControl(junta_.TextoError(x));
        return;
    }
    // The editor decides when the table is complete, for example after the "Resto" row.
    if (terminada) {
        accept();
        return;
    }
    // The row was taken, so the title now shows the editor's next step.
    PonerTitulo();
    Combo1->setEditText("");
    Combo2->setEditText("");
    Label1->setText(Q(junta_.T(Clave("Los siguientes(W):"))));
    Command1->setEnabled(false);
}

void carga::reject()
{
    // The editor is told before the dialog closes, so it can drop the rows taken so far.
    editor_.Abandonar();
    QDialog::reject();
}

} // namespace trazel::ui
