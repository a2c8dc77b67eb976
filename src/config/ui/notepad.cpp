/*
 * Shows the clipboard text in a plain-text editor each time the dialog is activated, so the user
 * can tidy a copied table before it is kept. On "&OK" it writes the edited text, through
 * TextoPegadoEnArchivo, to the pasted-text file of the session's TablaEditada. For any table but
 * Tierra it also rewrites the kIndeseados file from a fresh EscritorLineas and then runs the
 * caracter wizard. For Tierra it calls TerminarEntradaTabla directly. Esc or the close button
 * abandons the entry through AbandonarEntradaTabla before the normal reject.
 */
#include "config/ui/notepad.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_nec.h"
#include "config/ui/caracter.h"
#include "config/ui/entrada_tabla.h"
#include "platform/plataforma.h"
#include "platform/portapapeles.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "config/sesion_configuracion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel::ui {

notepad::notepad(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void notepad::CrearControles()
{
    setObjectName("notepad");
    setWindowTitle(Q(Clave("Presione OK cuando esté confome con la tabla...")));
    setModal(true);

    edit = new QPlainTextEdit(this);
    edit->setObjectName("edit");
    edit->setToolTip(Q(Clave("Edite su tabla")));
    // One table row to a line: a wrapped row would look like two.
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont letra(QStringLiteral("Arial"));
    letra.setStyleHint(QFont::SansSerif);
    edit->setFont(letra);
    Label1 = new QLabel(Q(Clave(
                            "En este momento puede hacer todas las alteraciones que crea necesario.  Recuerde que todas "
                            "la filas deben acupar un solo renglón y ella primera líne debe terminar justo en el último "
                            "caracter.  Presione el botón derecho del mouse para opciones.")),
                        this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Command1 = new QPushButton(Q(Clave("&OK")), this);
    Command1->setObjectName("Command1");
    Command1->setAutoDefault(false);

    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Label1, 1);
    abajo->addWidget(Command1, 0, Qt::AlignBottom);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(edit, 1);
    todo->addLayout(abajo);
    resize(760, 480);
}

void notepad::ConectarControles()
{
    connect(Command1, &QPushButton::clicked, this, &notepad::Command1_Click);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void notepad::CargarValores() { TraducirVentana(this, sesion_.Idioma); }

void notepad::Form_Activate()
{
    // This runs on every activation, not only at construction, so the clipboard text replaces
    // whatever the box held, edits included. With no clipboard service the box keeps its text.
    if (auto* p = servicios_.portapapeles) edit->setPlainText(QString::fromStdString(p->Texto()));
}

void notepad::reject()
{
    // The entry is abandoned first, in the language the window currently shows, and only then does
    // the dialog close as rejected.
    AbandonarEntradaTabla(sesion_, servicios_, junta_.IdiomaActual());
    QDialog::reject();
}

void notepad::Command1_Click()
{
    const DatosTablaNec* datos = DatosDeTablaNec(sesion_.TablaEditada);
    // When TablaEditada has no table data, the dialog closes as accepted and nothing is written.
    if (!datos) {
        accept();
        return;
    }
    try {
        Escribir(RutaReal(sesion_.RutaPrograma, datos->textoPegado),
                 TextoPegadoEnArchivo(edit->toPlainText().toStdString()));
        // Only tables other than Tierra get their kIndeseados file reset, because only those go on
        // to the wizard.
        if (datos->tabla != TablaNec::Tierra) Escribir(RutaReal(sesion_.RutaPrograma, archivos::kIndeseados), EscritorLineas());
    } catch (const ErrorArchivo& x) {
        // The text stays in the box: nothing is lost.
        junta_.AdvertirNoEscrito(x);
        return;
    }
    // Closed before the questions, which then come over the viewer window.
    accept();
    // The owner can be null. The Tierra finish then falls back to this dialog as its parent, while
    // the wizard is given the null owner as it stands.
    QWidget* duena = parentWidget();
    if (datos->tabla == TablaNec::Tierra) {
        TerminarEntradaTabla(duena ? duena : this, sesion_, servicios_, {});
    } else {
        caracter asistente(sesion_, servicios_, duena);
        // The wizard is modal, so Command1_Click returns only once it has closed.
        asistente.exec();
    }
}

} // namespace trazel::ui
