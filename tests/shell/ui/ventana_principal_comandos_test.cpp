/*
 * Drives the main window's commands through fake platform services: menu layout and its two
 * languages, the buttons that open the residence, building, setup and Icc windows, opening and
 * saving designs, configuration packages, the sound setting, help and link, resetting the sistema
 * folder, and the exit prompts. The Comandos fixture puts the fakes into one Servicios, registers
 * a factory per design window kind, and builds the window only when a test calls Cargada. Design
 * windows are replaced either by VentanaDeComando, which records the session and leaves at once,
 * or by the real casas and edificios windows driven from a polling timer. Most tests click or
 * trigger, run Eventos so queued slots and timers execute, then check session fields, the title,
 * enabled actions and what the fakes recorded.
 */
#include "shell/ui/ventana_principal.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/ajustes_ini.h"
#include "platform/fake/ayuda_falsa.h"
#include "platform/fake/dialogos_falsos.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/procesos_falsos.h"
#include "platform/fake/sonido_falso.h"
#include "platform/plataforma.h"
#include "platform/reg_settings.h"
#include "shell/traspaso.h"
#include "shell/ui/inicio.h"
#include "shell/ui/leng.h"
#include "shell/ui/llamadas.h"
#include "building/ui/edificios.h"
#include "residence/ui/casas.h"
#include "kit/ui/num_combo.h"
#include "shell/archivos_diseno.h"
#include "support/arranque_prueba.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;
using plataforma::Respuesta;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// Two towers 100 and 150 ft from the main panel, one oven.
const std::string kEdificio =
    ConCrLf({"Trazel V1.0", "1", " 0 ", "No Met\xe1lica", " 2 ", " 10 ", " 4 ", " 40 ", " 3 ", " 92.90304 ", " 20 ",
             " 5000 ", " 3 ", "120", "208", " 100 ", " 150 ", " 1 ", "Horno", " 3000 ", " 240 ", " 12.5 ", " 1 ",
             " 1 ", " .7 ", " 75 ", " 75 ", " 40 ", " 80 "});

// A residence design in the same line format as kEdificio. It is used as a file to open, as the
// snapshot CasaQueGuarda writes, and as the bytes a saved file must equal.
const std::string kCasa = ConCrLf({"Trazel V1.0", "0", " 0 ", "No Met\xe1lica", " 100 ", " 10 ", "120", "240", " 1 ",
                                   "Horno", " 3000 ", " 240 ", " 12.5 ", " 1.25 ", " 1.25 ", " .7 "});

// A design window that notes what the session held when it was shown, plays
// the user (runs `alMostrarse`) and leaves at once.
class VentanaDeComando : public QDialog {
public:
    // alMostrarse may be empty; it is tested before being called.
    explicit VentanaDeComando(QWidget* padre, std::function<void()> alMostrarse)
        : QDialog(padre), alMostrarse_(std::move(alMostrarse))
    {
    }

protected:
    // The callback is not run here but deferred, so the dialog is fully shown and inside its modal
    // loop first.
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        // A zero-delay single shot runs on the next event-loop pass, which is the dialog's own
        // exec loop.
        QTimer::singleShot(0, this, [this] {
            if (alMostrarse_) alMostrarse_();
            // Hiding ends the modal exec, so the code that opened the window resumes as if the
            // user had closed it.
            hide();
        });
    }

private:
    // Empty means the window only shows and hides.
    std::function<void()> alMostrarse_;
};

// Combines gtest's fixture with the startup helper, which supplies the session, fakes and folders
// used below.
struct Comandos : ::testing::Test, prueba::ArranqueDePrueba {
    plataforma::fake::DialogosFalsos dialogos;
    plataforma::fake::AyudaFalsa ayuda;
    plataforma::Servicios servicios;
    // Member initializers run before the constructor body, so this holds the interval from before
    // the change made below.
    int intervaloPrevio = inicio::IntervaloTimer;
    std::unique_ptr<VentanaPrincipal> v;
    std::vector<std::string> vistas;  // what the design windows saw

    Comandos()
    {
        // A short timer interval lets the startup timer fire within the few event passes of
        // Eventos.
        inicio::IntervaloTimer = 20;
        NombrarCarpetaPrograma();
        // A Spanish system locale is what makes the texts asserted below come out in Spanish.
        e.localeSistema = "es_ES";
        auto& s = servicios;
        s.mensajes = &mensajes;
        s.dialogos = &dialogos;
        s.ayuda = &ayuda;
        s.procesos = &procesos;
        s.ajustes = &ajustes;
        // Null factories clear any left by another test, so a window kind only opens where a test
        // registers it.
        RegistrarVentana(ui::Ventana::Casas, nullptr);
        RegistrarVentana(ui::Ventana::Edificios, nullptr);
    }
    ~Comandos() override
    {
        // The window is destroyed first, so its teardown still runs with the registrations it was
        // built with. Every kind used here is then reset to null and the timer interval restored.
        // Cortos is reset by its own test.
        v.reset();
        OlvidarVentanas();
        RegistrarVentana(ui::Ventana::Casas, nullptr);
        RegistrarVentana(ui::Ventana::Edificios, nullptr);
        RegistrarVentana(ui::Ventana::Setups, nullptr);
        inicio::IntervaloTimer = intervaloPrevio;
    }

    VentanaPrincipal& Cargada()
    {
        // Cargar runs the whole startup; Eventos then lets the first activation run, including a
        // command-line open.
        v = std::make_unique<VentanaPrincipal>(e, servicios);
        EXPECT_TRUE(v->Cargar());
        Eventos();
        return *v;
    }
    static void Eventos()
    {
        // Five passes are used because a pass can post further events, such as deferred timers or
        // activation.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // Both lookups go by objectName and give null when nothing has that name.
    QAction* Accion(const char* nombre) const { return v->findChild<QAction*>(nombre); }
    QToolButton* Boton(const char* nombre) const { return v->findChild<QToolButton*>(nombre); }

    // A residence window that, like the real one, reads the design handed to
    // it and, when left with appliances, writes the snapshot.
    void CasaQueGuarda(const std::string& instantanea = kCasa)
    {
        // The snapshot is captured by value so each window built later writes the same bytes.
        RegistrarVentana(ui::Ventana::Casas, [this, instantanea](QWidget* padre) -> QDialog* {
            return new VentanaDeComando(padre, [this, instantanea] {
                // Records the two session flags as they are when the window appears, before the
                // lines below change them.
                vistas.push_back("casas LimpiarLista=" + std::to_string(sesion.ListaPorVaciar()) +
                                 " Abriendo=" + std::to_string(sesion.AbriendoArchivo()));
                // These four steps leave the session as leaving the residence window with
                // appliances does: no open file reader, no pending list clear, data to save, and a
                // snapshot on disk.
                sesion.ArchivoDisenoAbierto.reset();
                sesion.NoVaciarLista();
                sesion.SinDatosGuardar = false;
                PonerBytes(R(archivos::kInstantanea), instantanea);
            });
        });
    }
};

// Gives object names in menu order, separators included, since separators are actions too.
std::vector<std::string> Nombres(QMenu* menu)
{
    std::vector<std::string> r;
    for (QAction* a : menu->actions()) r.push_back(a->objectName().toStdString());
    return r;
}

TEST_F(Comandos, ArbolDeMenusYBotonesEnAmbosIdiomas)
{
    auto& w = Cargada();
    // Menus are found by objectName, so these names are part of what the test fixes.
    auto* a0 = w.findChild<QMenu*>("a0");
    auto* a4 = w.findChild<QMenu*>("a4");
    auto* a7 = w.findChild<QMenu*>("a7");
    ASSERT_TRUE(a0 && a4 && a7);
    EXPECT_EQ(Nombres(a0), (std::vector<std::string>{"nuevo", "a3", "abrir", "a1", "Guardar0", "guardar1", "Z1", "z0",
                                                     "z2", "a2", "salir"}));
    EXPECT_EQ(Nombres(a4), (std::vector<std::string>{"ppcasas", "ppedificios", "K0", "z3", "Len", "a5", "prefijar",
                                                     "a6", "sonido", "B0", "initrazel"}));
    EXPECT_EQ(Nombres(a7), (std::vector<std::string>{"ayuda", "Actual", "ActualizandoShow", "a8", "trazelv1"}));
    // Each of these names must be a separator at its place in the lists above.
    for (const char* sep : {"a3", "a1", "Z1", "a2", "z3", "a5", "a6", "B0", "Actual", "a8"})
        EXPECT_TRUE(Accion(sep)->isSeparator()) << sep;

    struct Texto {
        const char* nombre;
        const char* espanol;
        const char* ingles;
    };
    const Texto textos[] = {
        {"Guardar0", "&Guardar Diseño", "&Save Design..."},
        {"z2", "Guardar Configuración Actual...", "Save This Configuratión..."},
        {"prefijar", "&Configurar...", "&Setup..."},
        {"Len", "&Lenguage...", "&Language..."},
        {"ayuda", "&Ayuda...                   F1", "&Help...                   F1"},
        {"ActualizandoShow", "Actualizar...", "Actualize..."},
    };
    const std::pair<const char*, std::pair<const char*, const char*>> botones[] = {
        {"Command1", {"&Casas", "&House"}},
        {"Command2", {"&Edificios", "&Buildings"}},
        {"Command3", {"&Configurar...", "&Setup..."}},
        {"Command4", {"&Icc", "&Icc"}},
    };
    // One window is checked in both languages; setting the session language and activating again
    // retranslates it.
    for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles}) {
        SCOPED_TRACE(static_cast<int>(idioma));
        const bool es = idioma == Idioma::Espanol;
        sesion.Idioma = idioma;
        w.Form_Activate();  // the main window translates itself on every activation
        EXPECT_EQ(a0->title().toStdString(), es ? "A&rchivo" : "&File");
        for (const auto& t : textos) EXPECT_EQ(Accion(t.nombre)->text().toStdString(), es ? t.espanol : t.ingles);
        for (const auto& [nombre, texto] : botones)
            EXPECT_EQ(Boton(nombre)->text().toStdString(), es ? texto.first : texto.second);
        EXPECT_EQ(Boton("Command1")->toolTip().toStdString(),
                  es ? "Presione aquí para hacer diseño eléctrico de un casa"
                     : "Press here to make electrical design of a house");
        EXPECT_EQ(w.findChild<QLabel*>("Label1")->toolTip().toStdString(),
                  es ? "Diseño Eléctrico en Casas y Edificios" : "Electrical design  in Houses and Buildings");
    }
    // No item has a shortcut of its own.
    for (QAction* a : w.findChildren<QAction*>()) EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
}

TEST_F(Comandos, BotonYMenuAbrenLaCasaConElTraspaso)
{
    CasaQueGuarda();
    auto& w = Cargada();
    // With no design file the title ends in a bare space.
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 ");
    EXPECT_FALSE(w.Guardar0()->isEnabled());
    EXPECT_FALSE(w.guardar1()->isEnabled());

    Boton("Command1")->click();
    Eventos();
    // A first residence asks the window to clear its list and is not opening a file.
    ASSERT_EQ(vistas, std::vector<std::string>{"casas LimpiarLista=1 Abriendo=0"});
    EXPECT_EQ(sesion.ModoEdificio, kTipoCasa);
    // Left with appliances and no design file: only "Save As".
    EXPECT_FALSE(w.Guardar0()->isEnabled());
    EXPECT_TRUE(w.guardar1()->isEnabled());

    // With appliances recorded, reopening the same kind keeps the list.
    sesion.NumAparatos = 1;
    Accion("ppcasas")->trigger();
    Eventos();
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_EQ(vistas[1], "casas LimpiarLista=0 Abriendo=0");  // same kind with records: rebuilt
}

TEST_F(Comandos, VentanasQueAunNoExistenLoDicen)
{
    auto& w = Cargada();
    // The session is copied so the building button can be shown to change nothing.
    const Sesion antes = sesion;
    // With no factory for these kinds, each command shows the same one message.
    for (const char* nombre : {"ppedificios", "K0", "ActualizandoShow"}) {
        SCOPED_TRACE(nombre);
        mensajes.mostradas.clear();
        Accion(nombre)->trigger();
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto, "Esta parte de Trazel V1.0 todavía no está disponible.");
    }
    // No building window is registered, so the button must leave the kind and the pending action
    // as they were.
    Boton("Command2")->click();
    EXPECT_EQ(sesion.ModoEdificio, antes.ModoEdificio);
    EXPECT_EQ(sesion.Pendiente, antes.Pendiente);
    (void)w;
}

TEST_F(Comandos, ConfigurarAbreSuVentanaDesdeBotonYMenu)
{
    int veces = 0;
    // Setup button and menu item both open the registered window, once each.
    RegistrarVentana(ui::Ventana::Setups, [&](QWidget* padre) -> QDialog* { return new VentanaDeComando(padre, [&] { ++veces; }); });
    Cargada();
    Boton("Command3")->click();
    Accion("prefijar")->trigger();
    EXPECT_EQ(veces, 2);
}

TEST_F(Comandos, IccAbreLaCalculadoraDesdeBotonYMenu)
{
    int veces = 0;
    RegistrarVentana(ui::Ventana::Cortos,
                     [&](QWidget* padre) -> QDialog* { return new VentanaDeComando(padre, [&] { ++veces; }); });
    Cargada();
    Boton("Command4")->click();
    Accion("K0")->trigger();
    EXPECT_EQ(veces, 2);
    // An Icc window exists here, so no not-available message appears.
    EXPECT_TRUE(mensajes.mostradas.empty());
    // Reset here because the fixture's destructor does not reset Cortos.
    RegistrarVentana(ui::Ventana::Cortos, nullptr);
}

TEST_F(Comandos, ConfiguracionGuardadaYAbiertaDesdeElMenu)
{
    Cargada();
    const std::string paquete = (dir.Ruta() / "config.SET").string();
    // The fake file dialog answers the next request with this path, so the export writes the
    // package there.
    dialogos.respuestas = {paquete};
    Accion("z2")->trigger();
    ASSERT_TRUE(fs::exists(paquete));
    // The breaker table is changed so the import can be shown to restore it.
    PonerBytes(R(archivos::kBreakers), "cambiada\r\n");
    // Factors that are not the package's active preset (NEC 1996): the
    // import puts the package's in force at once.
    sesion.Factores.demprom = Fijo::DesdeCrudo(40000);
    dialogos.respuestas = {paquete};
    // Importing the same package is expected to bring back the factor set and the tables, and to
    // report it in one message.
    Accion("z0")->trigger();
    EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "La configuración del paquete " + paquete + " está en vigor.");
    // The breaker table is the exported one again.
    EXPECT_NE(Bytes(R(archivos::kBreakers)), "cambiada\r\n");
}

TEST_F(Comandos, SonidoSigueElAjuste)
{
    auto& w = Cargada();
    // A setting that was never saved reads as no sound.
    EXPECT_FALSE(w.sonido()->isChecked());  // no value yet: no sound
    CRegSettings reg(&ajustes);
    // Each save followed by activation shows the menu check following the stored value both ways.
    reg.SaveSetting("Setup", "Sonido", "1");
    w.Form_Activate();
    EXPECT_TRUE(w.sonido()->isChecked());
    reg.SaveSetting("Setup", "Sonido", "0");
    w.Form_Activate();
    EXPECT_FALSE(w.sonido()->isChecked());
    reg.SaveSetting("Setup", "Sonido", "1");
    w.Form_Activate();
    EXPECT_TRUE(w.sonido()->isChecked());

    // Each trigger flips the check and writes "0" or "1" straight back to the setting.
    w.sonido()->trigger();
    EXPECT_EQ(reg.GetSetting("Setup", "Sonido", ""), "0");
    w.sonido()->trigger();
    EXPECT_EQ(reg.GetSetting("Setup", "Sonido", ""), "1");
    w.Form_Activate();
    EXPECT_TRUE(w.sonido()->isChecked());
}

TEST_F(Comandos, AyudaYEnlace)
{
    auto& w = Cargada();
    Accion("ayuda")->trigger();
    ASSERT_EQ(ayuda.mostradas.size(), 1u);
    // Help is asked for the help file in the program folder.
    EXPECT_EQ(ayuda.mostradas[0], RutaReal(programa, archivos::kAyuda));

    auto* Label2 = w.findChild<QLabel*>("Label2");
    ASSERT_TRUE(Label2);
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    // A left-button release on the label opens its address through the process service.
    QApplication::sendEvent(Label2, &suelta);
    EXPECT_EQ(procesos.direcciones, std::vector<std::string>{"http://www.morvatessand.example"});
}

TEST_F(Comandos, InicializarNoDejaNadaSiSeResponde)
{
    auto& w = Cargada();
    // Answering No leaves one Yes/No question behind and deletes nothing.
    mensajes.respuestas = {Respuesta::No};
    Accion("initrazel")->trigger();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].botones, plataforma::Botones::SiNo);
    EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Exclamacion);
    EXPECT_EQ(mensajes.mostradas[0].titulo, "Trazel V1.0");
    EXPECT_TRUE(fs::exists(R(archivos::kConductores)));
    EXPECT_FALSE(procesos.Terminando());

    // A subfolder inside sistema shows that only files are deleted.
    fs::create_directories(programa / "sistema" / "carpeta");
    mensajes.respuestas = {Respuesta::Si};
    Accion("initrazel")->trigger();
    // Three messages in all: the first No question, the Yes question, then the notice to start a
    // new session.
    ASSERT_EQ(mensajes.mostradas.size(), 3u);
    EXPECT_EQ(mensajes.mostradas[2].texto, "Debe iniciar una nueva sesión de Trazel V1.0");
    EXPECT_EQ(mensajes.mostradas[2].icono, plataforma::Icono::Ninguno);
    // Every file of sistema is gone, the folder stays, folders in it are not ours.
    std::vector<std::string> quedan;
    for (const auto& x : fs::directory_iterator(programa / "sistema")) quedan.push_back(x.path().filename().string());
    EXPECT_EQ(quedan, std::vector<std::string>{"carpeta"});
    EXPECT_FALSE(fs::exists(programa / "tmp"));
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
    // The program ends with code 0 after the reset.
    EXPECT_EQ(procesos.codigoFin, 0);
    (void)w;
}

// A "sistema" that links to another folder is not reset: the files there
// stay, the user is told which folder and why, and the program goes on.
TEST_F(Comandos, InicializarNoBorraATravesDeUnEnlace)
{
    auto& w = Cargada();
    const fs::path fuera = dir.Ruta() / "fuera";
    prueba::PonerBytes(fuera / "tablas.bak", "del usuario");
    fs::remove_all(programa / "sistema");
    // sistema is replaced by a directory symlink to a folder outside the program's own.
    fs::create_directory_symlink(fuera, programa / "sistema");
    mensajes.respuestas = {Respuesta::Si};
    Accion("initrazel")->trigger();
    // Two messages: the question and the refusal naming the folder.
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(mensajes.mostradas[1].texto, "No se ha inicializado Trazel V1.0: la carpeta " +
                                               (programa / "sistema").string() +
                                               " es un enlace a otra carpeta, y el programa solo borra en carpetas "
                                               "propias.");
    EXPECT_EQ(prueba::Bytes(fuera / "tablas.bak"), "del usuario");
    EXPECT_FALSE(procesos.Terminando());
    // The lock file stays because the program goes on running.
    EXPECT_TRUE(fs::exists(R(archivos::kBloqueo)));
    (void)w;
}

TEST_F(Comandos, SalirYCerrarConUnDisenoSinGuardar)
{
    CasaQueGuarda();
    auto& w = Cargada();
    Boton("Command1")->click();
    Eventos();
    ASSERT_TRUE(w.guardar1()->isEnabled());

    // Closing the window with Cancel keeps the program and the design.
    mensajes.respuestas = {Respuesta::Cancelar};
    w.close();
    EXPECT_FALSE(procesos.Terminando());
    EXPECT_TRUE(fs::exists(R(archivos::kInstantanea)));
    EXPECT_EQ(mensajes.mostradas.back().texto, "¿Desea guardar los datos del diseño actual en un archivo?");

    // Exit, Yes, a name: saved there, then the end.
    mensajes.respuestas = {Respuesta::Si};
    // Yes, then a file name from the dialog: the design is saved there before the program ends.
    dialogos.respuestas = {(dir.Ruta() / "casa.tz1").string()};
    w.salir()->trigger();
    // The saved file holds exactly the snapshot the residence window wrote.
    EXPECT_EQ(Bytes(dir.Ruta() / "casa.tz1"), kCasa);
    EXPECT_EQ(procesos.codigoFin, 0);
    EXPECT_FALSE(fs::exists(programa / "tmp"));
}

TEST_F(Comandos, GuardarComoYSalirSinPregunta)
{
    CasaQueGuarda();
    auto& w = Cargada();
    Boton("Command1")->click();
    Eventos();
    dialogos.respuestas = {(dir.Ruta() / "casa.tz1").string()};
    // After Save As the design is tied to a file, so the title names it and exit asks nothing.
    w.guardar1()->trigger();
    const std::string ruta = (dir.Ruta() / "casa.tz1").string();
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 (" + ruta + ")");
    EXPECT_TRUE(w.Guardar0()->isEnabled());
    EXPECT_TRUE(w.guardar1()->isEnabled());
    mensajes.mostradas.clear();
    w.salir()->trigger();
    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_EQ(procesos.codigoFin, 0);
}

// A design saved under a long name: the window keeps its size and the title
// shows the name cut in its middle; "&Nuevo" leaves the size as it was.
TEST_F(Comandos, UnNombreLargoNoEnsanchaLaVentana)
{
    CasaQueGuarda();
    auto& w = Cargada();
    const int ancho = w.width();
    Boton("Command1")->click();
    Eventos();
    // A name over 200 characters long to force the title to be cut.
    const std::string ruta = (dir.Ruta() / (std::string(200, 'a') + "-casa-final.tz1")).string();
    dialogos.respuestas = {ruta};
    w.guardar1()->trigger();
    Eventos();
    ASSERT_EQ(sesion.ArchivoActual, ruta);
    EXPECT_EQ(w.width(), ancho);
    const QString titulo = w.windowTitle();
    EXPECT_TRUE(titulo.startsWith("Trazel V1.0 (/")) << titulo.toStdString();
    EXPECT_TRUE(titulo.endsWith("-casa-final.tz1)")) << titulo.toStdString();
    // U+2026, the ellipsis character, marks where the middle of the path was cut.
    EXPECT_TRUE(titulo.contains(QChar(0x2026))) << titulo.toStdString();

    // New drops the file name from the title but keeps the width.
    Accion("nuevo")->trigger();
    Eventos();
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 ");
    EXPECT_EQ(w.width(), ancho);
}

TEST_F(Comandos, AbrirYNuevoDesdeElMenu)
{
    CasaQueGuarda();
    PonerBytes(dir.Ruta() / "casa.tz1", kCasa);
    auto& w = Cargada();
    dialogos.respuestas = {(dir.Ruta() / "casa.tz1").string()};
    Accion("abrir")->trigger();
    Eventos();
    // Opening a file does not clear the list and shows the residence window while the file is
    // being opened.
    ASSERT_EQ(vistas, std::vector<std::string>{"casas LimpiarLista=0 Abriendo=1"});
    const std::string ruta = (dir.Ruta() / "casa.tz1").string();
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 (" + ruta + ")");
    EXPECT_TRUE(w.Guardar0()->isEnabled());
    // The opening state ends once the window has read the file.
    EXPECT_FALSE(sesion.AbriendoArchivo());

    // The design is the file's: "New" asks nothing and starts over.
    mensajes.mostradas.clear();
    Accion("nuevo")->trigger();
    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 ");
    EXPECT_FALSE(w.Guardar0()->isEnabled());
    EXPECT_FALSE(w.guardar1()->isEnabled());
    // New leaves a request for the residence window to start over.
    EXPECT_EQ(sesion.Pendiente, AccionPendiente::DisenoNuevo);
    // A box closed over the main window activates it: the request stays for
    // the residence window.
    w.Form_Activate();
    EXPECT_EQ(sesion.Pendiente, AccionPendiente::DisenoNuevo);
}

TEST_F(Comandos, ArchivoDeLaLineaDeComandosAlPrimerActivarse)
{
    CasaQueGuarda();
    PonerBytes(dir.Ruta() / "casa.tz1", kCasa);
    // The fake process arguments act as the command line, read when the window is first activated.
    procesos.argumentos = (dir.Ruta() / "casa.tz1").string();
    Cargada();
    ASSERT_EQ(vistas, std::vector<std::string>{"casas LimpiarLista=0 Abriendo=1"});
    // The command line is consumed, so later activations do not open it again.
    EXPECT_EQ(sesion.LineaComando, "");
    EXPECT_EQ(sesion.ArchivoActual, (dir.Ruta() / "casa.tz1").string());
    EXPECT_TRUE(v->Guardar0()->isEnabled());
}

TEST_F(Comandos, ArchivoDeLaLineaDeComandosQueFalta)
{
    // Sound is turned on so the test can show that a failed open still applies the saved settings.
    CRegSettings(&ajustes).SaveSetting("Setup", "Sonido", "1");
    procesos.argumentos = (dir.Ruta() / "falta.tz1").string();
    Cargada();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "El archivo " + procesos.argumentos + " no existe.");
    EXPECT_EQ(sesion.ArchivoActual, "");
    EXPECT_EQ(v->windowTitle().toStdString(), "Trazel V1.0 ");
    EXPECT_TRUE(v->sonido()->isChecked());
    EXPECT_FALSE(v->guardar1()->isEnabled());
}

// The whole way with the real residence window: a design file opened from the
// menu reaches the window, leaving it writes the snapshot, and the program
// then knows the design file holds the same design.
TEST_F(Comandos, UnDisenoAbiertoLlegaALaVentanaDeLaCasaYVuelve)
{
    // The real residence window is used, built over the same session and services.
    RegistrarVentana(ui::Ventana::Casas, [this](QWidget* padre) -> QDialog* { return new casas(sesion, servicios, padre); });
    const fs::path archivo = dir.Ruta() / "casa.tz1";
    PonerBytes(archivo, kCasa);
    auto& w = Cargada();

    int lista = -1;
    std::string area;
    QTimer usuario;
    // Polls every 5 ms for the residence window as the active modal. It reads the list and area,
    // then clicks Command2 to leave.
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        auto* c = qobject_cast<casas*>(QApplication::activeModalWidget());
        if (!c || !c->isVisible()) return;
        lista = c->List1->count();
        area = c->area->Texto();
        c->Command2->click();
    });
    usuario.start(5);
    dialogos.respuestas = {archivo.string()};
    Accion("abrir")->trigger();
    // The trigger returns only after the modal window has closed, so the timer can stop here.
    usuario.stop();
    Eventos();

    EXPECT_EQ(lista, 1);
    EXPECT_EQ(area, "100");
    EXPECT_FALSE(sesion.ArchivoDisenoAbierto.has_value());
    EXPECT_TRUE(fs::exists(R(archivos::kInstantanea)));
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 (" + archivo.string() + ")");
    EXPECT_TRUE(w.Guardar0()->isEnabled());
    // The design file and the snapshot hold the same design, so exit asks nothing.
    EXPECT_TRUE(DisenoSinCambios(sesion));
    mensajes.mostradas.clear();
    w.salir()->trigger();
    // gtest evaluates the streamed message only on failure, so mostradas[0] is read only when the
    // list is not empty.
    EXPECT_TRUE(mensajes.mostradas.empty()) << mensajes.mostradas[0].texto;
    EXPECT_EQ(procesos.codigoFin, 0);
}

TEST_F(Comandos, ElIdiomaCambiaLaVentanaYConservaElTitulo)
{
    auto& w = Cargada();
    sesion.ArchivoActual = "/u/casa.tz1";
    w.Form_Activate();
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        auto* d = qobject_cast<leng*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        // The timer stops before clicking because the dialog closes with the click.
        usuario.stop();
        d->Op1->setChecked(true);
        d->Command1->click();
    });
    usuario.start(5);
    // Yes answers the question about going on in this session after the language change.
    mensajes.respuestas = {Respuesta::Si};  // go on in this session
    Accion("Len")->trigger();
    Eventos();
    EXPECT_EQ(sesion.Idioma, Idioma::Ingles);
    EXPECT_EQ(w.findChild<QMenu*>("a0")->title().toStdString(), "&File");
    EXPECT_EQ(Accion("prefijar")->text().toStdString(), "&Setup...");
    // Retranslating keeps the design file's name in the title.
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 (/u/casa.tz1)");
}

// While a window the main window opened is still up, the main window's own
// activation waits: it would otherwise take the design file away from the
// design window before that window reads it.
TEST_F(Comandos, LaActivacionEsperaAQueCierreElModal)
{
    auto& w = Cargada();
    sesion.Pendiente = AccionPendiente::AbrirArchivo;
    sesion.ArchivoDisenoAbierto = LectorLineas::DesdeTexto("Trazel V1.0\n0\n");
    int durante = -1;
    QDialog modal(&w);
    // The single shot runs inside the modal's exec loop, while the modal is still up.
    QTimer::singleShot(0, &modal, [&] {
        w.Form_Activate();
        // Activation during the modal left the file pending, so the design window can still read
        // it.
        durante = sesion.AbriendoArchivo();
        modal.hide();
    });
    modal.exec();
    EXPECT_EQ(durante, 1);
    Eventos();
    // Once the modal has closed, the events pumped here let the deferred activation consume it.
    EXPECT_FALSE(sesion.AbriendoArchivo());  // its turn came when the modal closed
}


// The building design goes through the main window as the residence's does:
// opened into the building window, left, saved under another name unchanged;
// then a residence and a building again, each starting with no appliance of
// the other.
TEST_F(Comandos, UnEdificioSeAbreSeGuardaYCambiaDeTipo)
{
    // Both real design windows are registered so the test can switch kinds through them.
    RegistrarVentana(ui::Ventana::Edificios, [this](QWidget* padre) -> QDialog* { return new edificios(sesion, servicios, padre); });
    RegistrarVentana(ui::Ventana::Casas, [this](QWidget* padre) -> QDialog* { return new casas(sesion, servicios, padre); });
    const fs::path archivo = dir.Ruta() / "edificio.tz1";
    PonerBytes(archivo, kEdificio);
    auto& w = Cargada();

    std::vector<std::string> visto;
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        // One timer serves both windows and records, for each, its list count and the two field
        // texts before leaving it.
        if (auto* e = qobject_cast<edificios*>(m); e && e->isVisible()) {
            visto.push_back("edificios " + std::to_string(e->List1->count()) + " " + e->ntorres->Texto() + " " +
                            e->tapart->Texto());
            e->Command2->click();
        } else if (auto* c = qobject_cast<casas*>(m); c && c->isVisible()) {
            visto.push_back("casas " + std::to_string(c->List1->count()));
            c->Command2->click();
        }
    });
    usuario.start(5);
    dialogos.respuestas = {archivo.string()};
    Accion("abrir")->trigger();
    Eventos();
    EXPECT_TRUE(mensajes.mostradas.empty()) << mensajes.mostradas[0].texto;
    EXPECT_EQ(w.windowTitle().toStdString(), "Trazel V1.0 (" + archivo.string() + ")");
    EXPECT_TRUE(DisenoSinCambios(sesion));

    const fs::path copia = dir.Ruta() / "copia.tz1";
    dialogos.respuestas = {copia.string()};
    Accion("guardar1")->trigger();
    // Save As of an unchanged opened building writes the original bytes.
    EXPECT_EQ(Bytes(copia), kEdificio);

    // To a residence: nothing to save was changed, so nothing is asked.
    Boton("Command1")->click();
    Eventos();
    // Switching to a residence leaves these building files empty.
    EXPECT_EQ(Bytes(R(archivos::kPotencia)), "");
    EXPECT_EQ(Bytes(R("\\tmp\\n_edif.tm$")), "");
    // And back: the building's list is empty too.
    Boton("Command2")->click();
    Eventos();
    usuario.stop();
    // The order is: the opened building with one appliance, an empty residence, then the building
    // again with no appliance.
    EXPECT_EQ(visto, (std::vector<std::string>{"edificios 1 2 40", "casas 0", "edificios 0 2 40"}));
    EXPECT_EQ(sesion.ModoEdificio, kTipoEdificio);
    EXPECT_EQ(sesion.NumAparatos, 0);
    // Any message shown on this path fails the test, and its text is printed.
    for (const auto& m : mensajes.mostradas) EXPECT_EQ(m.texto, "") << m.texto;
}

} // namespace
} // namespace trazel::ui
