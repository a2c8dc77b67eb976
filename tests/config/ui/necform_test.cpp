// Entering a table from the NEC text, the way the user does it: the viewer
// window, the pasted-table editor and the conversion wizard, with the
// clipboard, the viewer's launch, the dialogs and the boxes answered by fakes.
#include "config/ui/necform.h"

#include "common/archivo.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"
#include "config/tablas_nec.h"
#include "config/ui/caracter.h"
#include "config/ui/entrada_tabla.h"
#include "config/ui/notepad.h"
#include "config/ui/setup.h"
#include "common/ui/ventanas.h"
#include "platform/ajustes_ini.h"
#include "platform/fake/dialogos_falsos.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/portapapeles_falso.h"
#include "platform/fake/procesos_falsos.h"
#include "platform/plataforma.h"
#include "residence/circuitos.h"
#include "residence/motor_vivienda.h"
#include "shell/sesion.h"
#include "support/core_test_support.h"
#include "support/foco.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// Each warning text is matched byte for byte: kColumna is what the ampacity table's column
// questions show, and kComumna is what the grounding table's show.
const char* kIncorrecta = "La dirección de acceso especificada es incorrecta.";
const char* kColumna = "El valor introducido para el número de la columna es incoherente, favor corregirlo para continuar.";
const char* kComumna = "El valor introducido para el número de la comumna es incoherente, favor corregirlo para continuar.";

// Each test gets a fresh program folder with the tables and the NEC preset, an ini file inside it,
// and fakes for messages, dialogs, processes and the clipboard. Members are built in declaration
// order, so the folder exists before the ini path is taken from it, and the fakes outlive the
// Servicios and Sesion that point at them.
struct TablasNec : ::testing::Test {
    prueba::CarpetaPrograma dir{prueba::kTablas | prueba::kPresetNec96};
    plataforma::AjustesIni ajustes{dir.Ruta() / "Trazel.ini"};
    plataforma::fake::MensajesFalsos mensajes;
    plataforma::fake::DialogosFalsos dialogos;
    plataforma::fake::ProcesosFalsos procesos;
    plataforma::fake::PortapapelesFalso portapapeles;
    plataforma::Servicios s;
    Sesion sesion;

    TablasNec()
    {
        // Servicios holds only pointers, so every window built from it reads and answers through
        // these fixture members.
        s.ajustes = &ajustes;
        s.mensajes = &mensajes;
        s.dialogos = &dialogos;
        s.procesos = &procesos;
        s.portapapeles = &portapapeles;
        sesion.RutaPrograma = dir.Ruta();
        // The window shows this line on opening, and a launch must pass exactly this string to the
        // process fake.
        sesion.NecLoc = "/opt/nec/visor /opt/nec/nec96.nfo";
    }
    fs::path R(const char* relativo) const { return dir.R(relativo); }
    static void Eventos()
    {
        // Runs pending events a fixed three passes, so showing the window and any work it posts
        // are handled before the checks. It does not wait for timers.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    static std::vector<bool> Habilitados(const necform& v)
    {
        // Gives the enabled state of each table button in TablaBotones order. The tests compare it
        // against five values.
        std::vector<bool> r;
        for (QPushButton* b : v.TablaBotones()) r.push_back(b->isEnabled());
        return r;
    }
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> r;
        // Collects only the texts of the boxes shown, in order. Questions asked for input are kept
        // apart in mensajes.preguntas.
        for (const auto& m : mensajes.mostradas) r.push_back(m.texto);
        return r;
    }

    // The user in the windows that open modally over the viewer window:
    // `editor` acts in the pasted-table editor, `asistente` in the wizard.
    struct Usuario {
        // Each handler runs at most once, on the first tick that finds its window modal, and is
        // then dropped.
        std::function<void(notepad&)> editor;
        std::function<void(caracter&)> asistente;
        QTimer reloj;
        Usuario()
        {
            QObject::connect(&reloj, &QTimer::timeout, [this] {
                // The editor and the wizard run their own modal loops inside the click that opens
                // them. This timer keeps firing in those loops, and that is how the test reaches
                // them.
                QWidget* m = QApplication::activeModalWidget();
                if (!m || !m->isVisible()) return;
                // Acted on from a call of its own: a click that opens the
                // next modal window must not hold this timer up.
                if (auto* n = qobject_cast<notepad*>(m); n && editor) {
                    // With the dialog as context, the queued call is dropped if the dialog is
                    // destroyed before it runs.
                    QTimer::singleShot(0, n, [n, f = std::move(editor)] { f(*n); });
                    // A moved-from std::function is only valid-but-unspecified, so it is emptied
                    // explicitly. Otherwise a later tick could run it a second time.
                    editor = nullptr;
                } else if (auto* c = qobject_cast<caracter*>(m); c && asistente) {
                    QTimer::singleShot(0, c, [c, f = std::move(asistente)] { f(*c); });
                    asistente = nullptr;
                }
            });
            // The timer ticks every 5 ms for as long as the Usuario lives, which is until the end
            // of the test's block.
            reloj.start(5);
        }
    };
};

// Copy first, then pick the table: the buttons follow the clipboard.
TEST_F(TablasNec, PrimeroSeCopiaLuegoSeEligeLaTabla)
{
    necform v(sesion, s);
    v.show();
    Eventos();
    // The line box is filled from sesion.NecLoc when the window is built.
    EXPECT_EQ(v.nec->text().toStdString(), sesion.NecLoc);
    // No table button is usable until something has been copied after a search.
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, false));

    // A text copied before does not count: the clipboard is emptied first.
    portapapeles.texto = "old text";
    // Find-and-copy empties the clipboard, launches the line in the box and starts listening.
    // Emptying comes first, so the old text can never enable the buttons.
    v.Command6->click();
    EXPECT_EQ(portapapeles.vaciados, 1);
    EXPECT_EQ(procesos.lanzados, std::vector<std::string>{"/opt/nec/visor /opt/nec/nec96.nfo"});
    EXPECT_TRUE(v.Esperando());
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, false));
    // An empty copy is ignored: the window keeps waiting and the buttons stay off.
    portapapeles.Copiar("");
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, false));

    // The first non-empty copy ends the wait and stops the listening, so later copies no longer
    // reach the window.
    portapapeles.Copiar("14 20\r\n12 25\r\n");
    EXPECT_FALSE(v.Esperando());
    EXPECT_FALSE(portapapeles.Escuchando());
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, true));

    // Picking a table opens the editor with the copied text; leaving it
    // without OK ends the entry, changes nothing and says so.
    const std::string antes = Bytes(R(archivos::kConductores));
    std::string mostrado;
    std::optional<TablaNec> tabla;
    int paso = -1;
    Usuario u;
    // This runs while the editor is open, so it sees the session as the entry sets it: the edited
    // table, and the wizard step at 1.
    u.editor = [&](notepad& n) {
        mostrado = n.edit->toPlainText().toStdString();
        tabla = sesion.TablaEditada;
        paso = sesion.NumCaracteres;
        n.reject();
    };
    v.setear->click();
    // The editor shows the clipboard text with its CRLF pairs turned into plain newlines.
    EXPECT_EQ(mostrado, "14 20\n12 25\n");
    EXPECT_EQ(tabla, TablaNec::Conductores);
    EXPECT_EQ(paso, 1);
    // Cancelling resets both session fields and turns the buttons off again, so each new entry
    // needs a new copy.
    EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    EXPECT_EQ(sesion.NumCaracteres, 0);
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, false));
    EXPECT_EQ(Bytes(R(archivos::kConductores)), antes);
    EXPECT_EQ(Textos(), std::vector<std::string>{"No se cambió la Tabla de Ampacidad (310-16): la entrada se canceló."});
}

TEST_F(TablasNec, UnVisorQueNoArranca)
{
    necform v(sesion, s);
    v.show();
    Eventos();
    // A next process id of 0 from the fake counts as a launch that failed. The user sees the
    // address warning, and the window does not wait.
    procesos.siguienteId = 0;
    v.Command6->click();
    ASSERT_EQ(Textos(), std::vector<std::string>{kIncorrecta});
    EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Exclamacion);
    EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
    EXPECT_FALSE(v.Esperando());
    EXPECT_FALSE(portapapeles.Escuchando());
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, false));

    // A clipboard that cannot be emptied stops it before the launch.
    procesos.siguienteId = 1000;
    portapapeles.vaciarFalla = true;
    v.Command6->click();
    EXPECT_EQ(Textos(), (std::vector<std::string>{kIncorrecta, kIncorrecta}));
    EXPECT_EQ(procesos.lanzados.size(), 1u);
    EXPECT_FALSE(v.Esperando());
}

TEST_F(TablasNec, CerrarLaVentanaTerminaLaEspera)
{
    necform v(sesion, s);
    v.show();
    Eventos();
    v.Command6->click();
    ASSERT_TRUE(portapapeles.Escuchando());
    // Command1 closes the window, and closing also stops the clipboard listening started by the
    // search.
    v.Command1->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.Esperando());
    EXPECT_FALSE(portapapeles.Escuchando());
    // After the close no handler is left, so this copy must change nothing and must not reach the
    // destroyed window.
    portapapeles.Copiar("14 20");  // nobody is told any more
}

TEST_F(TablasNec, LineaDeComando)
{
    // Opened from the design-factor window with no command line file: the
    // default line is written and shown.
    RegistrarVentana(Ventana::Necform, [this](QWidget* padre) -> QDialog* { return new necform(sesion, s, padre); });
    std::string mostrada;
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        auto* n = qobject_cast<necform*>(QApplication::activeModalWidget());
        if (!n || !n->isVisible()) return;
        // Stopped at once, so the window is read and closed only one time.
        usuario.stop();
        mostrada = n->nec->text().toStdString();
        n->Command1->click();
    });
    usuario.start(5);
    {
        // Setup lives only in this block, so it is destroyed before the factory is unregistered.
        trazel::ui::Setup setup(sesion, s);
        setup.show();
        Eventos();
        // With no viewer file in the folder, opening the window writes the default line to that
        // file, with CRLF, and shows it.
        setup.Command1->click();
    }
    // Unregistered because the lambda captures this fixture, and a later test must not build
    // windows with it.
    RegistrarVentana(Ventana::Necform, nullptr);
    EXPECT_EQ(mostrada, "C:\\NECWIN96\\BVIEWS.EXE C:\\NECWIN96\\NEC96WIN.NFO");
    EXPECT_EQ(Bytes(R(archivos::kVisorNec)), ConCrLf({"C:\\NECWIN96\\BVIEWS.EXE C:\\NECWIN96\\NEC96WIN.NFO"}));

    necform v(sesion, s);
    v.show();
    Eventos();
    // An edited line is launched as edited, even when the focus never left the box.
    v.nec->setText("/usr/bin/visor --tabla");
    v.Command6->click();
    EXPECT_EQ(procesos.lanzados, std::vector<std::string>{"/usr/bin/visor --tabla"});
    EXPECT_EQ(Bytes(R(archivos::kVisorNec)), ConCrLf({"/usr/bin/visor --tabla"}));

    // Leaving the box writes it; a cancelled "Examinar..." changes nothing;
    // a chosen program replaces the whole line, quoted when it has blanks.
    prueba::EntrarEn(v.nec);
    v.nec->setText("/usr/bin/otro");
    prueba::SalirConTabulador(v.nec);
    EXPECT_EQ(Bytes(R(archivos::kVisorNec)), ConCrLf({"/usr/bin/otro"}));
    // No answers are queued in the dialog fake, so "Examinar..." is cancelled and the box keeps
    // its text. The dialog was still shown, with two file filters.
    v.Command2->click();
    EXPECT_EQ(v.nec->text(), "/usr/bin/otro");
    ASSERT_EQ(dialogos.mostrados.size(), 1u);
    EXPECT_EQ(dialogos.mostrados[0].filtros.size(), 2u);
    // The chosen path has a blank, so the whole line becomes that path in double quotes, and the
    // file is rewritten with it.
    dialogos.respuestas = {"/opt/visor nec/bviews"};
    v.Command2->click();
    EXPECT_EQ(v.nec->text(), "\"/opt/visor nec/bviews\"");
    EXPECT_EQ(Bytes(R(archivos::kVisorNec)), ConCrLf({"\"/opt/visor nec/bviews\""}));
    // None of these steps shows a message box.
    EXPECT_TRUE(mensajes.mostradas.empty());
}

// The grounding electrode table, converted by the editor itself.
TEST_F(TablasNec, TierraDesdeElEditor)
{
    necform v(sesion, s);
    v.show();
    Eventos();
    v.Command6->click();
    // Four tab-separated columns: two size ranges, then two sizes. "Over" rows have no upper end.
    portapapeles.Copiar("Table 250-94\r\n2 or smaller\t1/0 or smaller\t8\t6\r\n1 or 1/0\t2/0 or 3/0\t6\t4\r\n"
                        "Over 1100 kcmil\tOver 1750 kcmil\t3/0\t250 kcmil\r\n");
    Usuario u;
    u.editor = [](notepad& n) {
        // The heading is taken out in the editor, as its label asks.
        QString t = n.edit->toPlainText();
        // Removes everything up to and including the first newline, which is the "Table 250-94"
        // heading.
        t.remove(0, t.indexOf('\n') + 1);
        n.edit->setPlainText(t);
        n.Command1->click();
    };
    // Column A must hold ranges, B sizes; the questions repeat until answered so.
    mensajes.entradas = {"0", "abc", "3", "1", "", "2", "3", "Copper"};
    v.setear3->click();

    std::vector<std::string> avisos(5, kComumna);
    avisos.push_back("Se reemplazó la Tabla de Electrodo de Puesta a Tierra (250-94) (" + R(archivos::kTierra).string() +
                     ").");
    EXPECT_EQ(Textos(), avisos);
    ASSERT_EQ(mensajes.preguntas.size(), 8u);
    EXPECT_EQ(mensajes.preguntas[0].titulo, "1ra Columna Deseada");
    EXPECT_EQ(mensajes.preguntas[0].propuesta, "1");
    EXPECT_EQ(mensajes.preguntas[4].titulo, "2da Columna Deseada");
    EXPECT_EQ(mensajes.preguntas[7].titulo, "Nota:");
    // The edited text is kept as the user left it, ending with a line break.
    EXPECT_EQ(Bytes(R(archivos::kPegadoTierra)),
              ConCrLf({"2 or smaller\t1/0 or smaller\t8\t6", "1 or 1/0\t2/0 or 3/0\t6\t4",
                       "Over 1100 kcmil\tOver 1750 kcmil\t3/0\t250 kcmil", ""}));
    // The note comes first, then three lines for each of the three rows, built from columns 1 and
    // 3 as answered. Numbers are padded with a blank on each side; sizes such as 1/0 and 3/0 are
    // not.
    EXPECT_EQ(Bytes(R(archivos::kTierra)),
              ConCrLf({"Copper", " 99 ", " 2 ", " 8 ", " 1 ", "1/0", " 6 ", " 1100 ", "9.99E+15", "3/0"}));
    EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    // A successful entry also ends the session's entry and turns the buttons off.
    EXPECT_EQ(Habilitados(v), std::vector<bool>(5, false));

    // The next calculation reads it.
    const TablasMotor m = CargarTablasMotor(dir.Ruta());
    // The file written here is the one the calculation loads: the note becomes the description,
    // and each pasted row becomes one entry.
    EXPECT_EQ(m.DescTablaTierra, "Copper");
    EXPECT_EQ(m.TablaTierra.size(), 3u);
}

// The ampacity table through the wizard: footnote marks and thousands commas
// named one by one, then the columns and the note.
TEST_F(TablasNec, AmpacidadesConElAsistente)
{
    necform v(sesion, s);
    v.show();
    Eventos();
    v.Command6->click();
    // Every cell of the small sizes carries "*", and 1,000 has a thousands comma. Both have to be
    // named in the wizard.
    portapapeles.Copiar("14*\t20*\t20*\t25*\r\n12*\t25*\t25*\t30*\r\n1,000\t455\t545\t615\r\n");
    std::vector<std::string> titulos, botones;
    Usuario u;
    u.editor = [](notepad& n) { n.Command1->click(); };
    // The button reads "&Salir..." while the box is empty and "&Siguiente..." once it holds text.
    // Each character named moves the counter in the title on by one, so after two it reads 3. The
    // last click, with nothing new typed, ends the wizard.
    u.asistente = [&](caracter& c) {
        titulos.push_back(c.windowTitle().toStdString());
        botones.push_back(c.Command1->text().toStdString());
        c.caracteres->setText("*");
        botones.push_back(c.Command1->text().toStdString());
        c.Command1->click();
        c.caracteres->setText(",");
        c.Command1->click();
        titulos.push_back(c.windowTitle().toStdString());
        EXPECT_EQ(sesion.NumCaracteres, 3);
        c.Command1->click();
    };
    // "1" answers the dependent column, "3" the independent one, and "THW" the note.
    mensajes.entradas = {"1", "3", "THW"};
    v.setear->click();

    EXPECT_EQ(titulos, (std::vector<std::string>{"Caracter Indeseado: 1", "Caracter Indeseado: 3"}));
    EXPECT_EQ(botones, (std::vector<std::string>{"&Salir...", "&Siguiente..."}));
    // The characters named are saved one per line, in the order given.
    EXPECT_EQ(Bytes(R(archivos::kIndeseados)), ConCrLf({"*", ","}));
    ASSERT_EQ(mensajes.preguntas.size(), 3u);
    EXPECT_EQ(mensajes.preguntas[0].titulo, "Columna Dependiente Deseada");
    EXPECT_EQ(mensajes.preguntas[1].titulo, "Columna Independiente Deseada");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "Se reemplazó la Tabla de Ampacidad (310-16) (" + R(archivos::kConductores).string() + ").");
    EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Informacion);
    // After the first line come the two column answers, the note, and then every cell row by row.
    // "*" and "," are stripped, so "1,000" becomes 1000.
    EXPECT_EQ(Bytes(R(archivos::kConductores)),
              ConCrLf({" 4 ", "1", "3", "THW", " 14 ", " 20 ", " 20 ", " 25 ", " 12 ", " 25 ", " 25 ", " 30 ", " 1000 ",
                       " 455 ", " 545 ", " 615 "}));
    EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    EXPECT_EQ(sesion.NumCaracteres, 0);
    const TablasMotor m = CargarTablasMotor(dir.Ruta());
    // The ampacities come from the third column of each row: 20*, 25* and 545 become 20, 25 and
    // 545.
    EXPECT_EQ(m.Ampacidades, (std::vector<Valor>{20.0, 25.0, 545.0}));
}

// A paste that does not give a whole table is refused and the table kept.
TEST_F(TablasNec, UnaTablaDanadaSeRechaza)
{
    const std::string antes = Bytes(R(archivos::kBreakers));
    necform v(sesion, s);
    v.show();
    Eventos();
    v.Command6->click();
    // Once "," is named, the blanks split the line into 15, 20, 25, "and", 30, amperes, so the
    // fourth item is the first that is not a number.
    portapapeles.Copiar("15, 20, 25, and 30 amperes\r\n");
    Usuario u;
    u.editor = [](notepad& n) { n.Command1->click(); };
    u.asistente = [](caracter& c) {
        c.caracteres->setText(",");
        c.Command1->click();
        c.Command1->click();
    };
    // The breaker table asks only for the note.
    mensajes.entradas = {"Breakers"};
    v.setear2->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "La tabla " + R(archivos::kBreakers).string() +
                                               " no se cambió: La tabla de breakers está dañada: en la fila 4, "
                                               "la capacidad \"and\" no es un número");
    EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Exclamacion);
    // Refusing the table leaves its file with every byte as it was.
    EXPECT_EQ(Bytes(R(archivos::kBreakers)), antes);
    EXPECT_EQ(sesion.TablaEditada, std::nullopt);
}

// NEC 1996 Table 310-16 as a viewer copies it: its headings, tabs and runs of
// blanks between the cells, footnote marks on the small sizes, thousands
// commas, dashes in the cells the code leaves empty, an empty line.
const char* kTabla31016Entera =
    "Table 310-16. Allowable Ampacities of Insulated Conductors Rated 0-2000 Volts\r\n"
    "Size\tTemperature Rating of Conductor. See Table 310-13.\tSize\r\n"
    "AWG kcmil\t60\xC2\xB0" "C\t75\xC2\xB0" "C\t90\xC2\xB0" "C\t60\xC2\xB0" "C\t75\xC2\xB0" "C\t90\xC2\xB0" "C\tAWG kcmil\r\n"
    "18\t\xE2\x80\x94\t\xE2\x80\x94\t14\t\xE2\x80\x94\t\xE2\x80\x94\t\xE2\x80\x94\t18\r\n"
    "16\t\xE2\x80\x94\t\xE2\x80\x94\t18\t\xE2\x80\x94\t\xE2\x80\x94\t\xE2\x80\x94\t16\r\n"
    "14*\t20*\t20*\t25*\t\xE2\x80\x94\t\xE2\x80\x94\t\xE2\x80\x94\t14*\r\n"
    "12*\t25*\t25*\t30*\t20*\t20*\t25*\t12*\r\n"
    "10*    30     35*    40*    25     30*    35*    10*\r\n"
    "8\t40\t50\t55\t30\t40\t45\t8\r\n"
    "6\t55\t65\t75\t40\t50\t60\t6\r\n"
    "4\t70\t85\t95\t55\t65\t75\t4\r\n"
    "3\t85\t100\t110\t65\t75\t85\t3\r\n"
    "2\t95\t115\t130\t75\t90\t100\t2\r\n"
    "1\t110\t130\t150\t85\t100\t115\t1\r\n"
    "\r\n"
    "1/0\t125\t150\t170\t100\t120\t135\t1/0\r\n"
    "2/0\t145\t175\t195\t115\t135\t150\t2/0\r\n"
    "3/0\t165\t200\t225\t130\t155\t175\t3/0\r\n"
    "4/0\t195\t230\t260\t150\t180\t205\t4/0\r\n"
    "250\t215\t255\t290\t170\t205\t230\t250\r\n"
    "300\t240\t285\t320\t190\t230\t255\t300\r\n"
    "350\t260\t310\t350\t210\t250\t280\t350\r\n"
    "400\t280\t335\t380\t225\t270\t305\t400\r\n"
    "500\t320\t380\t430\t260\t310\t350\t500\r\n"
    "600\t355\t420\t475\t285\t340\t385\t600\r\n"
    "700\t385\t460\t520\t310\t375\t420\t700\r\n"
    "750\t400\t475\t535\t320\t385\t435\t750\r\n"
    "800\t410\t490\t555\t330\t395\t450\t800\r\n"
    "900\t435\t520\t585\t355\t425\t480\t900\r\n"
    "1,000\t455\t545\t615\t375\t445\t500\t1,000\r\n"
    "1,250\t495\t590\t665\t405\t485\t545\t1,250\r\n"
    "1,500\t520\t625\t705\t435\t520\t585\t1,500\r\n"
    "1,750\t545\t650\t735\t455\t545\t615\t1,750\r\n"
    "2,000\t560\t665\t750\t470\t560\t630\t2,000\r\n";

// The table without its three heading lines, as the user leaves it in the
// editor (its first line must be the first row).
std::string SinEncabezado(std::string t)
{
    // Drops the text through each of the first three newlines. If a newline is missing, find gives
    // npos, and npos + 1 wraps to 0, so nothing more is erased.
    for (int i = 0; i < 3; ++i) t.erase(0, t.find('\n') + 1);
    return t;
}

std::string Reemplazar(std::string t, const std::string& de, const std::string& a)
{
    // Replaces only the first match. If there is none, the EXPECT records the failure and replace,
    // given npos, throws std::out_of_range.
    const size_t i = t.find(de);
    EXPECT_NE(i, std::string::npos) << de;
    return t.replace(i, de.size(), a);
}

// The whole way from the viewer's copy: headings taken out in the editor,
// the marks and the commas named, the columns and the note answered. The
// table written chooses the same conductor as the built-in one for every
// current and breaker.
TEST_F(TablasNec, LaTabla31016EnteraDaLosMismosConductores)
{
    necform v(sesion, s);
    v.show();
    Eventos();
    v.Command6->click();
    portapapeles.Copiar(kTabla31016Entera);
    Usuario u;
    u.editor = [](notepad& n) {
        // Rows begin at "18". The blank line and the row split by runs of blanks stay as the
        // viewer copied them.
        n.edit->setPlainText(QString::fromStdString(SinEncabezado(n.edit->toPlainText().toStdString())));
        n.Command1->click();
    };
    u.asistente = [](caracter& c) {
        for (const char* marca : {"*", ","}) {
            c.caracteres->setText(marca);
            c.Command1->click();
        }
        c.Command1->click();
    };
    // The note is free text and need not be a single word.
    mensajes.entradas = {"1", "3", "THW <> THHW"};
    v.setear->click();

    ASSERT_EQ(Textos(), std::vector<std::string>{"Se reemplazó la Tabla de Ampacidad (310-16) (" +
                                                 R(archivos::kConductores).string() + ")."});
    const TablasMotor pegada = CargarTablasMotor(dir.Ruta());
    const TablasMotor integrada = TablasMotorIntegradas();
    // The sizes read from the pasted table must match the built-in list exactly before any choice
    // is compared.
    EXPECT_EQ(pegada.Calibres, integrada.Calibres);
    // Halves are exact in double, so the sweep from 1 to 2500 takes 4999 values with no drift. The
    // breaker comes from the built-in capacities both times, so only the ampacity table differs.
    // ASSERT stops at the first current that disagrees, and the trace names it.
    for (double amperios = 1; amperios <= 2500; amperios += 0.5) {
        SCOPED_TRACE(amperios);
        const std::optional<double> breaker = ElegirBreaker(amperios, integrada.CapacidadesBreaker);
        const EleccionConductor a = ElegirConductorProtegido(amperios, 1, breaker, pegada.Calibres, pegada.Ampacidades,
                                                             integrada.CapacidadesBreaker);
        const EleccionConductor b = ElegirConductorProtegido(amperios, 1, breaker, integrada.Calibres,
                                                             integrada.Ampacidades, integrada.CapacidadesBreaker);
        ASSERT_EQ(a.Calibre, b.Calibre);
        ASSERT_EQ(a.NumeroSets, b.NumeroSets);
    }
}

// Each way a pasted table goes wrong is refused with what is wrong and where,
// and the table file keeps every byte.
TEST_F(TablasNec, UnaTablaMalPegadaNoReemplazaLaBuena)
{
    const std::string texto = SinEncabezado(kTabla31016Entera);
    // Each case writes a pasted text directly, without the window, and checks the refusal reason
    // that follows the file path.
    struct Caso {
        const char* nombre;
        int tabla;
        std::string pegado;
        std::vector<std::string> indeseados;
        std::string motivo;
    } casos[] = {
        {"a footnote mark kept on a size", 1, texto, {","},
         "La tabla de conductores está dañada: en la fila 3, columna 1, el calibre \"14*\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0"},
        {"a letter in an ampacity", 1, Reemplazar(texto, "35*    40*", "23O    40*"), {"*", ","},
         "La tabla de conductores está dañada: en la fila 5, columna 3, la ampacidad \"23O\" no es un número"},
        {"a letter in a size", 1, Reemplazar(texto, "250\t215", "25O\t215"), {"*", ","},
         "La tabla de conductores está dañada: en la fila 16, columna 1, el calibre \"25O\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0"},
        {"a whole row missing", 1, Reemplazar(texto, "10*    30     35*    40*    25     30*    35*    10*\r\n", ""),
         {"*", ","},
         "La tabla de conductores está dañada: en la fila 5, columna 1, el calibre \"8\" sigue al \"12\" de la fila "
         "anterior: falta la fila del calibre 10"},
        {"a heading row among the rows", 1,
         Reemplazar(texto, "250\t215", "AWG\tTW\tTHW\tTHHN\tTW\tTHW\tTHHN\tAWG\r\n250\t215"), {"*", ","},
         "La tabla de conductores está dañada: en la fila 16, columna 1, el calibre \"AWG\" no es un número ni 1/0, "
         "2/0, 3/0 o 4/0"},
        {"a heading that fills no row", 1, Reemplazar(texto, "250\t215", "kcmil\r\n250\t215"), {"*", ","},
         "En la línea 17 del texto, \"kcmil\" no forma una fila: la tabla tiene 8 columnas. Cada fila debe ocupar una "
         "sola línea."},
        {"a breaker rating with a letter", 2, "15 20 23O 30\r\n", {},
         "La tabla de breakers está dañada: en la fila 3, la capacidad \"23O\" no es un número"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The table number gives both the saved table file and the file that holds the pasted
        // text.
        const DatosTablaNec* datos = DatosDeTablaNec(c.tabla);
        const std::string antes = Bytes(R(datos->archivo));
        PonerBytes(R(datos->textoPegado), c.pegado);
        // Sets the session as the window would before finishing an entry.
        sesion.TablaEditada = static_cast<TablaNec>(c.tabla);
        mensajes.mostradas.clear();
        mensajes.entradas = {"1", "3", "nota"};
        // The breaker table asks only for the note, so it gets a single answer.
        if (c.tabla == 2) mensajes.entradas = {"nota"};
        // With no parent window, a refused table makes the call return false and show one box.
        EXPECT_FALSE(TerminarEntradaTabla(nullptr, sesion, s, c.indeseados));
        EXPECT_EQ(Textos(), std::vector<std::string>{"La tabla " + R(datos->archivo).string() + " no se cambió: " +
                                                     c.motivo});
        EXPECT_EQ(Bytes(R(datos->archivo)), antes);
        // The session's entry is cleared whether the table is taken or refused.
        EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    }
}

// Cancel at any question of the entry leaves the table as it was and says so.
TEST_F(TablasNec, CancelarEnCualquierPreguntaDejaLaTabla)
{
    const std::string limpio = SinEncabezado(kTabla31016Entera);
    const char* ampacidad = "No se cambió la Tabla de Ampacidad (310-16): la entrada se canceló.";
    struct Caso {
        const char* nombre;
        int tabla;
        // A nullopt answer is a cancelled question.
        std::vector<std::optional<std::string>> entradas;
        size_t preguntas;
        std::vector<std::string> avisos;
    } casos[] = {
        {"the first column", 1, {std::nullopt}, 1, {ampacidad}},
        {"the second column, after a wrong answer", 1, {"1", "9", std::nullopt}, 3, {kColumna, ampacidad}},
        {"the note", 1, {"1", "3", std::nullopt}, 3, {ampacidad}},
        {"the note of the breaker table", 2, {std::nullopt}, 1,
         {"No se cambió la Tabla de Interruptores (240-6): la entrada se canceló."}},
        {"a column of the grounding table", 5, {"1", std::nullopt}, 2,
         {"No se cambió la Tabla de Electrodo de Puesta a Tierra (250-94): la entrada se canceló."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DatosTablaNec* datos = DatosDeTablaNec(c.tabla);
        const std::string antes = Bytes(R(datos->archivo));
        // Each table gets a paste it could accept, so the only way to stop is the cancel.
        PonerBytes(R(datos->textoPegado), c.tabla == 1   ? limpio
                                          : c.tabla == 2 ? "15 20 30\r\n"
                                                         : "2 or smaller\t1/0 or smaller\t8\t6\r\nOver 1/0\tOver 3/0\t6\t4\r\n");
        sesion.TablaEditada = static_cast<TablaNec>(c.tabla);
        mensajes.mostradas.clear();
        mensajes.preguntas.clear();
        mensajes.entradas = c.entradas;
        // Every case is expected to end with false and the one box in its avisos.
        EXPECT_FALSE(TerminarEntradaTabla(nullptr, sesion, s, {"*", ","}));
        EXPECT_EQ(mensajes.preguntas.size(), c.preguntas);
        EXPECT_EQ(Textos(), c.avisos);
        EXPECT_EQ(Bytes(R(datos->archivo)), antes);
        EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    }

    // Closing the wizard while it asks for the characters to leave out.
    const std::string antes = Bytes(R(archivos::kConductores));
    necform v(sesion, s);
    v.show();
    Eventos();
    v.Command6->click();
    portapapeles.Copiar(limpio);
    Usuario u;
    u.editor = [](notepad& n) { n.Command1->click(); };
    // Closing the wizard after one character asks no column question and resets the wizard step to
    // 0.
    u.asistente = [](caracter& c) {
        c.caracteres->setText("*");
        c.Command1->click();
        c.reject();
    };
    mensajes.mostradas.clear();
    mensajes.preguntas.clear();
    v.setear->click();
    EXPECT_EQ(Textos(), std::vector<std::string>{ampacidad});
    EXPECT_TRUE(mensajes.preguntas.empty());
    EXPECT_EQ(Bytes(R(archivos::kConductores)), antes);
    EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    EXPECT_EQ(sesion.NumCaracteres, 0);
}

// Closing the pasted-table editor ends the entry as closing the wizard does:
// the table stays and the user is told so.
TEST_F(TablasNec, CerrarElEditorDejaLaTablaYLoDice)
{
    struct Caso {
        const char* que;
        // A pointer to the button member, so each case can click a different table button on a
        // fresh window.
        QPushButton* necform::*boton;
        const char* archivo;
        std::function<void(notepad&)> cerrar;
        const char* aviso;
    };
    const Caso casos[] = {
        {"Esc, ampacity table", &necform::setear, archivos::kConductores,
         [](notepad& n) {
             // Escape sent straight to the editor dialog closes it as a rejection.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&n, &esc);
         },
         "No se cambió la Tabla de Ampacidad (310-16): la entrada se canceló."},
        {"close button, grounding table", &necform::setear3, archivos::kTierra, [](notepad& n) { n.close(); },
         "No se cambió la Tabla de Electrodo de Puesta a Tierra (250-94): la entrada se canceló."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string antes = Bytes(R(c.archivo));
        necform v(sesion, s);
        v.show();
        Eventos();
        v.Command6->click();
        portapapeles.Copiar("14 20\r\n12 25\r\n");
        Usuario u;
        bool cerrado = false;
        u.editor = [&](notepad& n) {
            c.cerrar(n);
            // Records whether the editor was hidden right after the close, inside its own modal
            // loop.
            cerrado = !n.isVisible();
        };
        mensajes.mostradas.clear();
        (v.*c.boton)->click();
        EXPECT_TRUE(cerrado);
        EXPECT_EQ(Textos(), std::vector<std::string>{c.aviso});
        EXPECT_TRUE(mensajes.preguntas.empty());
        EXPECT_EQ(Bytes(R(c.archivo)), antes);
        EXPECT_EQ(sesion.TablaEditada, std::nullopt);
    }
}

TEST_F(TablasNec, EnIngles)
{
    // The language is set before any window is built, because their texts are checked right after
    // construction.
    sesion.Idioma = Idioma::Ingles;
    necform v(sesion, s);
    v.show();
    Eventos();
    EXPECT_EQ(v.windowTitle(), "NEC Tables...");
    EXPECT_EQ(v.Command6->text(), "Find and Copy...");
    EXPECT_EQ(v.setear->text(), "&Ampacity Table (310-16)");
    procesos.siguienteId = 0;
    v.Command6->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The failed launch warning follows the session language too.
    EXPECT_EQ(mensajes.mostradas[0].texto, "The access address given is not correct.");

    // The editor and the wizard are built directly, without the viewer window.
    notepad n(sesion, s);
    EXPECT_EQ(n.windowTitle(), "Press OK when you are satisfied with the table...");
    // Only the start of the label is compared.
    EXPECT_EQ(n.Label1->text().left(22), "You can now make every");
    // The wizard's title shows the session's step number, so the step is set before the wizard is
    // built.
    sesion.NumCaracteres = 1;
    caracter c(sesion, s);
    EXPECT_EQ(c.windowTitle(), "Unwanted Character: 1");
    EXPECT_EQ(c.Command1->text(), "&Exit...");
}

} // namespace
} // namespace trazel::ui
