/*
 * A modal step of table entry that collects unwanted characters, one per click, then starts the
 * conversion. Each non-empty entry is appended as a line to the indeseados file and raises the
 * session's NumCaracteres, which the title shows as the step number. A click with the box empty
 * reads back the kept entries and hands them to TerminarEntradaTabla, which asks the column
 * questions and writes the table. Closing the window instead goes through AbandonarEntradaTabla.
 */
#include "config/ui/caracter.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_nec.h"
#include "config/ui/entrada_tabla.h"
#include "platform/plataforma.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "config/sesion_configuracion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace trazel::ui {

caracter::caracter(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void caracter::CrearControles()
{
    setObjectName("caracter");
    setModal(true);

    Label1 = new QLabel(Q(Clave("Caracter Indeseado:")), this);
    Label1->setObjectName("Label1");
    caracteres = new QLineEdit(this);
    caracteres->setObjectName("caracteres");
    caracteres->setToolTip(Q(Clave("Escriba aqui una muetra del caracter que desea ingnorar")));
    // Each entry is compared with single characters of the text: a longer
    // one could never match and would be lost without a word.
    caracteres->setMaxLength(1);
    caracteres->setMaximumWidth(60);
    Command1 = new QPushButton(Q(Clave("&Salir...")), this);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);

    auto* fila = new QHBoxLayout(this);
    fila->addWidget(Label1);
    fila->addWidget(caracteres);
    fila->addStretch();
    fila->addWidget(Command1);
    setMinimumWidth(420);
}

void caracter::ConectarControles()
{
    connect(caracteres, &QLineEdit::textChanged, this, &caracter::caracteres_Change);
    connect(Command1, &QPushButton::clicked, this, &caracter::Command1_Click);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void caracter::CargarValores()
{
    TraducirVentana(this, sesion_.Idioma);
    PonerTitulo();
}

void caracter::PonerTitulo()
{
    setWindowTitle(QString::fromStdString(junta_.T(Clave("Caracter Indeseado: ")) +
                                          std::to_string(sesion_.NumCaracteres)));
}

void caracter::Form_Activate()
{
    PonerTitulo();
}

void caracter::caracteres_Change()
{
    // The caption tells the user what a click will do: with the box empty the next click ends the
    // collection and converts the text.
    Command1->setText(QString::fromStdString(
        junta_.T(caracteres->text().isEmpty() ? Clave("&Salir...") : Clave("&Siguiente..."))));
}

void caracter::reject()
{
    AbandonarEntradaTabla(sesion_, servicios_, junta_.IdiomaActual());
    QDialog::reject();
}

void caracter::Command1_Click()
{
    // Both branches use this path: one appends an entry to it, the other reads the entries back
    // from it.
    const auto ruta = RutaReal(sesion_.RutaPrograma, archivos::kIndeseados);
    if (!caracteres->text().isEmpty()) {
        try {
            EscritorLineas e;
            e.Texto(caracteres->text().toStdString());
            // On a failed append, the return below leaves the character in the box and the counter
            // unchanged, so the user can click again.
            Agregar(ruta, e);
        } catch (const ErrorArchivo& x) {
            junta_.AdvertirNoEscrito(x);
            return;
        }
        caracteres->clear();
        // The counter names the step about to be shown, so it runs one ahead of the entries kept:
        // starting at 1, two saved characters leave it at 3.
        ++sesion_.NumCaracteres;
        PonerTitulo();
        return;
    }

    // This brings the counter down to the number of entries kept: 3 becomes 2, and two lines are
    // read back below.
    --sesion_.NumCaracteres;
    // The controls are hidden while the conversion's questions run in their own message boxes.
    Command1->hide();
    caracteres->hide();
    Label1->hide();
    setWindowTitle(QString::fromStdString(junta_.T(Clave("Por favor, espere un momento..."))));

    std::vector<std::string> indeseados;
    try {
        LectorLineas lector(ruta);
        // Only the first NumCaracteres lines are read, and fewer if the file ends sooner.
        for (int i = 0; i < sesion_.NumCaracteres && !lector.Fin(); ++i) indeseados.push_back(LeerLinea(lector).Texto());
    } catch (const ErrorArchivo&) {
        // No entry could be kept: the text is converted with every character.
    }
    // TerminarEntradaTabla ends the entry and shows its own warnings, so the dialog is accepted
    // whatever it returns.
    TerminarEntradaTabla(this, sesion_, servicios_, indeseados);
    accept();
}

} // namespace trazel::ui
