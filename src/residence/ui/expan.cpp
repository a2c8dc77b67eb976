/*
 * Implements the future-expansion dialog and the check-box helpers the design windows share. The
 * dialog is built per showing. On showing it fills the recommendation lines, the suggested options
 * and the stored percentage. The box is checked when it loses focus and again before each save.
 * done saves on every close, so the file always gets a validated percentage or "0".
 * CambiarExpansion opens the dialog or writes "0", then refreshes the box's tip from the file.
 */
#include "residence/ui/expan.h"

#include "common/ui/al_confirmar.h"
#include "platform/qt/activacion.h"

#include "platform/qt/texto_qt.h"

#include "common/error.h"
#include "common/linea.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "residence/entrada_casa.h"
#include "residence/expansion.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"
#include "kit/ui/junta_ventana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {

expan::expan(Sesion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void expan::CrearControles()
{
    setObjectName("expan");
    setWindowTitle(Q(Clave("Consideración de Futuras Expansiones")));
    setModal(true);

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(Q(Clave("Futura Expansión:")), this);
    expans = new QComboBox(this);
    Label4 = new QLabel("%", this);
    Command1 = new QPushButton(Q(Clave("&OK")), this);
    Label1->setObjectName("Label1");
    Label2->setObjectName("Label2");
    Label3->setObjectName("Label3");
    expans->setObjectName("expans");
    Label4->setObjectName("Label4");
    Command1->setObjectName("Command1");

    // Editable, but NoInsert keeps typed text from being added to the suggested options.
    expans->setEditable(true);
    expans->setInsertPolicy(QComboBox::NoInsert);
    expans->setToolTip(Q(Clave("Porcentaje de expansión")));
    // "0" stands until Form_Activate replaces it with the stored value.
    expans->setEditText("0");
    // As the default button, OK answers Enter.
    Command1->setDefault(true);

    auto* caja = new QHBoxLayout;
    caja->addWidget(Label3);
    caja->addWidget(expans, 1);
    caja->addWidget(Label4);
    auto* boton = new QHBoxLayout;
    boton->addStretch();
    boton->addWidget(Command1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addWidget(Label2);
    todo->addLayout(caja);
    todo->addLayout(boton);
}

void expan::ConectarControles()
{
    // The check runs when the box's text is confirmed, as described for expans_LostFocus.
    AlConfirmar(expans, [this] { expans_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &expan::Command1_Click);
    // Built for each showing and opening nothing but its own warning, the
    // dialog is activated by being shown: a warning closing must not put the
    // stored value back over the "0" it has just set.
    junta_.AlActivarse([this] { Form_Activate(); }, plataforma::qt::Activacion::Cuando::AlMostrarse);
}

void expan::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
}


void expan::Form_Activate()
{
    // The recommendation lines and options depend on whether the session is in building mode.
    const RecomendacionExpansion r = RecomendarExpansion(sesion_.ModoEdificio);
    Label1->setText(Q(junta_.T(r.Linea1)));
    Label2->setText(Q(junta_.T(r.Linea2)));
    // The list is cleared first so repeated showings do not pile up options.
    expans->clear();
    for (const char* opcion : r.Opciones) expans->addItem(Q(opcion));
    // Starts at "0", so a failed read leaves the box showing no expansion.
    std::string actual = "0";
    try {
        actual = LeerPorcentajeExpansion(sesion_.RutaPrograma).Texto();
    } catch (const Error& e) {
        // An unreadable file shows as no expansion, and the user is told
        // before storing the box rewrites it.
        junta_.Advertir(junta_.TextoError(e));
    }
    expans->setEditText(Q(actual));
}

bool expan::expans_LostFocus()
{
    // validando_ stays true while the check runs; Fin's destructor clears it on both return paths.
    validando_ = true;
    struct Fin {
        bool& b;
        ~Fin() { b = false; }
    } fin{validando_};
    const QByteArray texto = expans->currentText().toUtf8();
    // The normalizer works on the UTF-8 bytes. The box is rewritten only when the normalized text
    // differs, so a value already in form is left untouched.
    if (auto n = NormalizarExpansion(std::string_view(texto.constData(), static_cast<size_t>(texto.size())))) {
        if (Q(*n) != expans->currentText()) expans->setEditText(Q(*n));
        return true;
    }
    junta_.Advertir(junta_.T(Clave("El valor introducido como la FUTURA EXPANSIÓN es incoherente, favor corregirlo para continuar.")));
    // Falling back to "0" means Guardar then writes a usable percentage.
    expans->setEditText("0");
    return false;
}

void expan::Guardar()
{
    // A box closed while it still has the focus has not been checked yet:
    // what reaches the file must be a percentage the calculation can use.
    expans_LostFocus();
    // The flag is cleared except while a design file is being opened.
    if (!sesion_.AbriendoArchivo()) sesion_.AparatosCerrados = false;
    const QByteArray texto = expans->currentText().toUtf8();
    try {
        // Errors on writing are warned about, but the dialog still closes.
        EscribirPorcentajeExpansion(sesion_.RutaPrograma, Valor(std::string(texto.constData(), static_cast<size_t>(texto.size()))));
    } catch (const Error& e) {
        junta_.Advertir(junta_.TextoError(e));
    }
}

void expan::Command1_Click()
{
    Guardar();
    accept();
}

// Runs for accept, reject and Escape alike. Command1_Click saves and then accepts, so that path
// saves twice.
void expan::done(int resultado)
{
    Guardar();
    QDialog::done(resultado);
}

Valor PorcentajeParaMostrar(const Sesion& sesion)
{
    try {
        // A read failure gives 0 here with no warning; the callers' comments say where it is
        // reported.
        return LeerPorcentajeExpansion(sesion.RutaPrograma);
    } catch (const Error&) {
        return Valor(0.0);
    }
}

void PonerAyudaExpansion(QCheckBox* caja, const QWidget* ventana, const Sesion& sesion)
{
    const Valor p = PorcentajeParaMostrar(sesion);
    caja->setToolTip(Q(AyudaExpansion(p, [ventana](Clave k) { return TraducirCorrectoVentana(ventana, k); })));
}

void CambiarExpansion(QCheckBox* caja, QWidget* ventana, Sesion& sesion, const plataforma::Servicios& servicios,
                      const std::function<void(const Error&)>& avisar)
{
    // Checked opens the dialog, which saves on closing; cleared writes "0" directly. Either way
    // the tip is refreshed from the file afterwards.
    if (caja->isChecked()) {
        expan dialogo(sesion, servicios, ventana);
        dialogo.exec();
    } else {
        try {
            EscribirPorcentajeExpansion(sesion.RutaPrograma, Valor("0"));
        } catch (const Error& e) {
            avisar(e);
        }
    }
    PonerAyudaExpansion(caja, ventana, sesion);
}

void MarcarExpansion(QCheckBox* caja, bool marcado, QWidget* ventana, Sesion& sesion,
                     const plataforma::Servicios& servicios, const std::function<void(const Error&)>& avisar)
{
    // When the box is already in the wanted state, nothing happens, so the dialog is not reopened.
    if (caja->isChecked() == marcado) return;
    caja->setChecked(marcado);
    CambiarExpansion(caja, ventana, sesion, servicios, avisar);
}

} // namespace trazel::ui
