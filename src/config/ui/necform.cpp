/*
 * A modal dialog that keeps the NEC viewer's command line and starts the entry of a table. The
 * line is saved to its file when the box is left, after Browse, and before each launch. "Buscar y
 * Copiar" empties the clipboard, launches the viewer, and watches the clipboard: the first text
 * copied enables the five table buttons. A table button marks the table in the session, disables
 * the buttons and runs the notepad editor modally, then clears that state. The clipboard watch
 * ends when text arrives, when the window closes, or when it is destroyed.
 */
#include "config/ui/necform.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "common/ui/al_confirmar.h"
#include "config/prefijar.h"
#include "config/ui/notepad.h"
#include "kit/ui/controles.h"
#include "platform/dialogos.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/portapapeles.h"
#include "platform/procesos.h"
#include "platform/qt/activacion.h"
#include "platform/qt/texto_qt.h"
#include "config/sesion_configuracion.h"
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace trazel::ui {

namespace {

// A program chosen in the dialog becomes a command line: a path with blanks
// is quoted so that it is not split into a program and arguments.
std::string ComoLineaComando(const std::string& ruta)
{
    // Only a blank or a tab triggers the quotes: /opt/visor nec/v becomes "/opt/visor nec/v",
    // while a path without blanks is kept as it is.
    if (ruta.find_first_of(" \t") == std::string::npos) return ruta;
    return "\"" + ruta + "\"";
}

} // namespace

necform::necform(SesionConfiguracion& sesion, const plataforma::Servicios& servicios, QWidget* parent)
    : QDialog(parent), sesion_(sesion), servicios_(servicios), junta_(this, sesion_.Idioma, servicios_)
{
    CrearControles();
    ConectarControles();
    CargarValores();
}

void necform::CrearControles()
{
    setObjectName("necform");
    setWindowTitle(Q(Clave("Tablas del NEC...")));
    setModal(true);

    Label1 = new QLabel(Q(Clave("Linea de Comando(NEC):")), this);
    Label1->setObjectName("Label1");
    nec = new QLineEdit(this);
    nec->setObjectName("nec");
    nec->setToolTip(Q(Clave("Linea de acceso al NEC")));
    nec->setMinimumWidth(420);
    Command2 = Boton(this, "Command2", Clave("Examinar..."));
    Command6 = Boton(this, "Command6", Clave("Buscar y Copiar..."), Clave("Buscar y copiar tabla dentro del NEC"));
    Command6->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // A table's button bears the name the messages call the table by.
    auto tabla = [this](const char* nombre, TablaNec t, Clave ayuda) {
        // Each of the five enum values names a table, so the lookup is not null here.
        return Boton(this, nombre, DatosDeTablaNec(t)->nombre, ayuda);
    };
    setear = tabla("setear", TablaNec::Conductores, Clave("Tabla de ampacidades de cables"));
    setear2 = tabla("setear2", TablaNec::Breakers, Clave("Valores de interruptores"));
    Command3 = tabla("Command3", TablaNec::DemandaSecadoras, Clave("Factor de demanda de secadoras"));
    Command4 = tabla("Command4", TablaNec::Resistencias, Clave("Resistencia de cables"));
    setear3 = tabla("setear3", TablaNec::Tierra, Clave("Electrodo de puesta a tierra"));
    Command1 = Boton(this, "Command1", Clave("&Salir..."));
    // The table buttons start disabled: a table can be entered only after a new text has been
    // copied from the viewer.
    HabilitarTablas(false);

    auto* linea = new QHBoxLayout;
    linea->addWidget(nec, 1);
    linea->addWidget(Command2);
    auto* tablas = new QVBoxLayout;
    // The buttons are stacked in the order of the table codes, 1 to 5.
    for (QPushButton* b : {setear, setear2, Command3, Command4, setear3}) tablas->addWidget(b);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(Command6);
    abajo->addStretch();
    abajo->addWidget(Command1);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(Label1);
    todo->addLayout(linea);
    todo->addLayout(tablas);
    todo->addLayout(abajo);
}

void necform::ConectarControles()
{
    AlConfirmar(nec, [this] { nec_LostFocus(); });
    connect(Command2, &QPushButton::clicked, this, &necform::Command2_Click);
    connect(Command6, &QPushButton::clicked, this, &necform::Command6_Click);
    connect(setear, &QPushButton::clicked, this, [this] { Tabla_Click(TablaNec::Conductores); });
    connect(setear2, &QPushButton::clicked, this, [this] { Tabla_Click(TablaNec::Breakers); });
    connect(Command3, &QPushButton::clicked, this, [this] { Tabla_Click(TablaNec::DemandaSecadoras); });
    connect(Command4, &QPushButton::clicked, this, [this] { Tabla_Click(TablaNec::Resistencias); });
    connect(setear3, &QPushButton::clicked, this, [this] { Tabla_Click(TablaNec::Tierra); });
    // Salir only closes the window; the line was already saved when the box was left.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    junta_.AlActivarse([this] { Form_Activate(); });
}

void necform::CargarValores() { TraducirVentana(this, sesion_.Idioma); }

// The clipboard callback captures this, so it is unhooked before the object goes away.
necform::~necform() { DejarDeEsperar(); }

void necform::done(int resultado)
{
    // A closed window waits for nothing: the clipboard may never get a text.
    DejarDeEsperar();
    QDialog::done(resultado);
}

void necform::Form_Activate()
{
    // Each activation shows the session's line, for example after the table editor closes.
    nec->setText(QString::fromStdString(sesion_.NecLoc));
}

bool necform::GuardarLinea()
{
    const std::string linea = nec->text().toStdString();
    try {
        EscritorLineas e;
        e.Texto(linea);
        // The whole file is replaced by this one line.
        EscribirAtomico(RutaReal(sesion_.RutaPrograma, archivos::kVisorNec), e);
    } catch (const ErrorArchivo& x) {
        junta_.AdvertirNoEscrito(x);
        return false;
    }
    // Kept in step with the file, so that the box does not bring back the
    // old line the next time the window becomes active.
    sesion_.NecLoc = linea;
    return true;
}

// A failure has already been warned about inside GuardarLinea, so the result is not needed here.
void necform::nec_LostFocus() { GuardarLinea(); }

void necform::Command2_Click()
{
    auto* dialogos = servicios_.dialogos;
    // Without a dialog service the button does nothing.
    if (!dialogos) return;
    // Programs on this system carry no extension: every file is offered first.
    const std::string ruta = dialogos->Abrir(junta_.T(Clave("Elegir el visor del NEC")),
                                             {{junta_.T(Clave("Todos los Archivos")), "*"},
                                              {junta_.T(Clave("Programas")), "*.exe *.com"}},
                                             0);
    // An empty path means the dialog was cancelled; the box keeps its line.
    if (ruta.empty()) return;
    nec->setText(QString::fromStdString(ComoLineaComando(ruta)));
    GuardarLinea();
}

void necform::Command6_Click()
{
    // A click need not take the focus from the box: what was typed counts.
    if (!GuardarLinea()) return;
    try {
        // The line to launch is read back from the file that GuardarLinea has just written.
        sesion_.NecLoc = LineaVisorNec(sesion_.RutaPrograma);
    } catch (const ErrorArchivo& x) {
        junta_.AdvertirNoEscrito(x);
        return;
    }
    nec->setText(QString::fromStdString(sesion_.NecLoc));

    auto* portapapeles = servicios_.portapapeles;
    auto* procesos = servicios_.procesos;
    // A text copied before does not count: the clipboard is emptied first.
    const bool vaciado = portapapeles && portapapeles->Vaciar();
    // No launch happens unless the clipboard was emptied. An id of 0 covers both that case and a
    // failed launch, and both get the same warning.
    const long long id = vaciado && procesos ? procesos->Lanzar(sesion_.NecLoc) : 0;
    if (id == 0) {
        junta_.AdvertirEnControl(junta_.T(Clave("La dirección de acceso especificada es incorrecta.")));
        return;
    }
    // The flag is set before the hook is added, since PortapapelesCambio ignores calls when the
    // window is not waiting.
    esperando_ = true;
    portapapeles->AlCambiar([this] { PortapapelesCambio(); });
    // The clipboard is checked at once, in case text arrived before the hook was in place.
    PortapapelesCambio();
}

void necform::PortapapelesCambio()
{
    auto* portapapeles = servicios_.portapapeles;
    if (!esperando_ || !portapapeles) return;
    // An empty clipboard keeps the wait going, with the buttons disabled.
    if (portapapeles->Texto().empty()) {
        HabilitarTablas(false);
        return;
    }
    // The first text ends the wait: later copies neither enable nor disable anything.
    DejarDeEsperar();
    HabilitarTablas(true);
}

void necform::DejarDeEsperar()
{
    // This guard makes repeated calls harmless, from done and then from the destructor.
    if (!esperando_) return;
    esperando_ = false;
    // An empty callback removes the hook.
    if (auto* portapapeles = servicios_.portapapeles) portapapeles->AlCambiar({});
}

void necform::HabilitarTablas(bool si)
{
    for (QPushButton* b : TablaBotones()) b->setEnabled(si);
}

void necform::Tabla_Click(TablaNec tabla)
{
    sesion_.TablaEditada = tabla;
    // 1 is the first step that the caracter dialog shows in its title.
    sesion_.NumCaracteres = 1;
    // A further table needs a further copy.
    HabilitarTablas(false);
    {
        // The block destroys the editor before the session state is cleared below.
        notepad editor(sesion_, servicios_, this);
        editor.exec();
    }
    // However the entry ended, it has ended.
    sesion_.TablaEditada.reset();
    sesion_.NumCaracteres = 0;
}

} // namespace trazel::ui
