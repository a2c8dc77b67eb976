/*
 * Drives the setup window and its satellite windows (the panel catalogue, the panel-adding dialog
 * and the general-load table) as a user would, through the Qt event loop. A shared fixture builds
 * a program folder with the tables and an active-preset pointer on the NEC 1996 file. It also
 * supplies fake platform services, whose recorded messages the tests read and whose queued answers
 * they set. Each test builds a window over the fixture's session, shows it, and pumps events so
 * activation runs. It then acts through actions, buttons, typed text and focus moves, and checks
 * titles, box texts, written file bytes, session factors and the messages shown. Windows opened
 * from another window are worked from zero-delay timers scheduled before the click that opens
 * them.
 */
#include "config/ui/setup.h"
#include "common/ui/ventanas.h"

#include "common/archivo.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/carga_general.h"
#include "config/tablas_integradas.h"
#include "config/ui/carga.h"
#include "config/ui/paneles.h"
#include "platform/reg_settings.h"
#include "shell/ui/leng.h"
#include "support/core_test_support.h"
#include "support/foco.h"
#include "support/ventanas_prueba.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;
using plataforma::Icono;
using plataforma::Respuesta;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

using VentanaSetup = trazel::ui::Setup;

// Title expected on every inconsistent-value warning; it is compared whole against the recorded
// message title.
const char* kAdvertencia = "¡ADVERTENCIA!...";

// What the user reads for a message key in Spanish.
std::string T(Clave clave) { return TraducirCorrecto(clave, Idioma::Espanol); }

// A program folder with its tables and the NEC 1996 preset, as start-up
// leaves it, and the platform services answered by fakes.
struct Configuracion : ::testing::Test, prueba::EntornoVentanas {
    // The flags are combined bitwise, so the folder gets both the tables and the preset file;
    // tests that compare against the NEC 1996 preset bytes rely on the latter.
    Configuracion() : EntornoVentanas(prueba::kTablas | prueba::kPresetNec96)
    {
        // Factors that differ from the preset, to see the window load them.
        sesion.Factores.fugen = Fijo::DesdeCrudo(1);
    }
    // Reads the active-preset file, which names the preset in use; tests compare it with a
    // one-line file built by ConCrLf from a preset path.
    std::string Puntero() { return Bytes(R(archivos::kPresetActivo)); }
    static void Eventos()
    {
        // Several passes let events posted while earlier ones were handled, such as work queued by
        // activation, run before the test looks.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // Shows the window and lets its activation run.
    template <class V>
    void Mostrar(V& v)
    {
        v.show();
        Eventos();
    }
    // The user goes into the box, types, and tabs out of it.
    void Teclear(QWidget* caja, const QString& texto)
    {
        // Entering first gives the box focus, so tabbing out afterwards is a real focus loss that
        // runs the box's check.
        prueba::EntrarEn(caja);
        if (auto* combo = qobject_cast<QComboBox*>(caja))
            combo->setEditText(texto);
        else
            static_cast<QLineEdit*>(caja)->setText(texto);
        // Anything that is not a combo box is taken as a line edit; the number boxes are used as
        // line edits throughout this file.
        prueba::SalirConTabulador(caja);
    }
};

TEST_F(Configuracion, GuardarComoPersonal)
{
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    // Loading the NEC 1996 preset replaced the fugen value of 1 set in the fixture, so the session
    // equals the preset again.
    EXPECT_EQ(v.windowTitle(), "Prefijar (NEC 1996)");
    EXPECT_EQ(Puntero(), ConCrLf({R(archivos::kPresetNec96).string()}));
    EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
    EXPECT_EQ(v.cajas[8]->objectName(), "futil0");
    EXPECT_EQ(v.cajas[8]->text(), "0.7");
    EXPECT_FALSE(v.economizar->isChecked());

    // Typed and tabbed out, the value is committed to the box; the session only takes it when
    // saving.
    Teclear(v.cajas[0], "3.5");
    // The economize action writes the session at once, unlike the boxes.
    v.economizar->trigger();
    EXPECT_EQ(sesion.Factores.BalanceoLimitado, "1");
    // Typed but not committed: saving takes it as it stands.
    v.cajas[13]->setText("200");
    v.guardar->trigger();
    // No message means every box passed its check during the save.
    EXPECT_TRUE(mensajes.mostradas.empty());

    EXPECT_EQ(v.windowTitle(), "Prefijar (Personal)");
    EXPECT_EQ(Puntero(), ConCrLf({R(archivos::kPresetPersonal).string()}));
    // The first line is the economize option, then the boxes in order, each number with a space on
    // either side; box 8 showed "0.7" and is written " .7 ".
    EXPECT_EQ(Bytes(R(archivos::kPresetPersonal)),
              ConCrLf({"1", " 3.5 ", " 20 ", " 2 ", " 1500 ", " 1 ", " 1500 ", " 1 ", " 1 ", " .7 ", " 1.25 ",
                       " 1.25 ", " 1 ", " 1 ", " 200 "}));
    // Fijo keeps ten thousand raw units per unit in each of these checks: 3.5 gives 35000, and the
    // uncommitted 200 from box 13 gives 2000000.
    EXPECT_EQ(sesion.Factores.demprom, Fijo::DesdeCrudo(35000));
    EXPECT_EQ(sesion.Factores.fugen, Fijo::DesdeCrudo(2000000));
    EXPECT_EQ(sesion.Factores.BalanceoLimitado, "1");

    // Opened again, the window shows the personal preset.
    v.accept();
    VentanaSetup otra(sesion, servicios);
    Mostrar(otra);
    EXPECT_EQ(otra.windowTitle(), "Prefijar (Personal)");
    EXPECT_EQ(otra.cajas[0]->text(), "3.5");
    EXPECT_TRUE(otra.economizar->isChecked());
}

TEST_F(Configuracion, TituloEnIngles)
{
    // The language is set before construction because the window takes its texts when built.
    sesion.Idioma = Idioma::Ingles;
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    EXPECT_EQ(v.windowTitle(), "Preset (NEC 1996)");
    EXPECT_EQ(v.guardar->text(), "&Save");
    // Saving with no change still writes the personal preset and switches the title.
    v.guardar->trigger();
    EXPECT_EQ(v.windowTitle(), "Preset (Personal)");
}

TEST_F(Configuracion, RestaurarNec96)
{
    // Values without surrounding spaces are read the same as the padded ones the window writes.
    PonerBytes(R(archivos::kPresetPersonal), ConCrLf({"1", "4", "30", "3", "1000", "2", "1000", "1.1", "1.2", "0.5",
                                                       "1.5", "1.5", "1.1", "1.1", "100"}));
    PonerBytes(R(archivos::kPresetActivo), ConCrLf({R(archivos::kPresetPersonal).string()}));
    // Kept to show that restoring only moves the pointer and never rewrites the NEC 1996 file.
    const std::string necAntes = Bytes(R(archivos::kPresetNec96));
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    EXPECT_EQ(v.windowTitle(), "Prefijar (Personal)");
    EXPECT_EQ(v.cajas[8]->text(), "0.5");
    EXPECT_TRUE(v.economizar->isChecked());
    // The 0.5 of the file becomes 5000 raw units.
    EXPECT_EQ(sesion.Factores.futil, Fijo::DesdeCrudo(5000));

    v.restaurar->trigger();
    EXPECT_EQ(v.windowTitle(), "Prefijar (NEC 1996)");
    EXPECT_EQ(Puntero(), ConCrLf({R(archivos::kPresetNec96).string()}));
    // The box shows the preset file's text as written, ".7", not a reformatted number.
    EXPECT_EQ(v.cajas[8]->text(), ".7");
    EXPECT_EQ(v.cajas[13]->text(), "150");
    EXPECT_FALSE(v.economizar->isChecked());
    EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
    EXPECT_EQ(Bytes(R(archivos::kPresetNec96)), necAntes);
}

TEST_F(Configuracion, UnaCajaQueNoEsNumeroAvisaYVuelveASuValor)
{
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    Teclear(v.cajas[2], "5");
    // Box 13 holds the NEC 1996 value 150 before this; letters there are refused on leaving.
    Teclear(v.cajas[13], "mucho");
    // The warning may be queued during the focus change, so events are pumped before counting
    // messages.
    Eventos();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(
        mensajes.mostradas[0].texto,
        T(Clave("El valor introducido como FACTOR DE UTILIZACIÓN es incoherente, favor corregirlo para y continuar.")));
    EXPECT_EQ(mensajes.mostradas[0].titulo, kAdvertencia);
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    EXPECT_EQ(v.cajas[13]->text(), "150");
    // Nothing else changes: the other edit stays, the factors in memory too.
    EXPECT_EQ(v.cajas[2]->text(), "5");
    // The valid "5" left in box 2 did not reach the session either: box edits go to the factors
    // only on saving.
    EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());

    // An empty box counts as not a number, and box 9 goes back to its preset value.
    Teclear(v.cajas[9], "");
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(
        mensajes.mostradas[1].texto,
        T(Clave("El valor introducido como FACTOR DE SEGURIDAD es incoherente, favor corregirlo para y continuar.")));
    EXPECT_EQ(v.cajas[9]->text(), "1.25");
}

// A box left without typing in it is checked all the same: its text may
// have come from elsewhere (a file, the program) and be wrong. From Qt 6.5 a
// line edit sends no editingFinished when it is left unchanged; the box's
// signals are held back here so the check cannot lean on any of them, only
// on the focus leaving.
TEST_F(Configuracion, SalirDeUnaCajaSinTeclearLaCompruebaIgual)
{
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    addpanel panel(sesion, servicios);
    Mostrar(panel);
    EditorCargaGeneral editor(carpeta.Ruta());
    carga c(editor, sesion, servicios);
    Mostrar(c);
    // queda is the text expected after refusal: a setup box returns to its value, while the panel
    // and load boxes are emptied.
    struct Caso {
        const char* que;
        QWidget* caja;
        std::function<void()> poner;
        std::function<QString()> texto;
        QString queda;
    };
    const Caso casos[] = {
        {"design factor", v.cajas[13], [&] { v.cajas[13]->setText("mucho"); }, [&] { return v.cajas[13]->text(); },
         "150"},
        {"panel ampacity", panel.Text2, [&] { panel.Text2->setText("mucho"); }, [&] { return panel.Text2->text(); }, ""},
        {"general load", c.Combo1, [&] { c.Combo1->setEditText("mucho"); }, [&] { return c.Combo1->currentText(); },
         ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        mensajes.mostradas.clear();
        k.poner();
        prueba::EntrarEn(k.caja);
        {
            auto* combo = qobject_cast<QComboBox*>(k.caja);
            // For a combo the blocker goes on its inner line edit, the widget that sends the text
            // signals; blocking only the combo would leave them flowing.
            const QSignalBlocker callado(combo ? static_cast<QWidget*>(combo->lineEdit()) : k.caja);
            // Only tries to tab out, since a refused value may keep the focus in the box.
            prueba::IntentarSalirConTabulador(k.caja);
        }
        EXPECT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(k.texto(), k.queda);
        // Left again holding a number, it says nothing.
        mensajes.mostradas.clear();
        prueba::EntrarEn(k.caja);
        if (auto* combo = qobject_cast<QComboBox*>(k.caja))
            combo->setEditText("100");
        else
            static_cast<QLineEdit*>(k.caja)->setText("100");
        // A number is accepted silently, showing that the earlier message came from the bad text
        // and not from leaving as such.
        prueba::SalirConTabulador(k.caja);
        EXPECT_TRUE(mensajes.mostradas.empty());
    }
}

TEST_F(Configuracion, GuardarConUnaCajaMalaSinConfirmarNoEscribe)
{
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    // Set without focus or tab, so no check has run on it yet.
    v.cajas[4]->setText("dos");
    // Saving checks every box before writing; the bad one is refused and returned to "1", and
    // neither the personal preset nor the pointer is touched.
    v.guardar->trigger();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(
        mensajes.mostradas[0].texto,
        T(Clave("El valor introducido como numero de circuitos es incoherente, favor corregirlo para y continuar.")));
    EXPECT_EQ(v.cajas[4]->text(), "1");
    EXPECT_FALSE(fs::exists(R(archivos::kPresetPersonal)));
    EXPECT_EQ(Puntero(), ConCrLf({R(archivos::kPresetNec96).string()}));
    EXPECT_EQ(v.windowTitle(), "Prefijar (NEC 1996)");
}

// Leaving the window by any of its ways with factors typed or the economize
// option switched, and not saved, asks first: save, let go, or stay.
TEST_F(Configuracion, SalirConCambiosSinGuardarPregunta)
{
    struct Salida {
        const char* que;
        std::function<void(VentanaSetup&)> salir;
    };
    const Salida salidas[] = {
        {"Exit", [](VentanaSetup& v) { v.salir->trigger(); }},
        {"Esc",
         [](VentanaSetup& v) {
             // Escape is sent straight to the dialog, the way a key press reaches it, rather than
             // calling reject.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&v, &esc);
         }},
        {"close button", [](VentanaSetup& v) { v.close(); }},
    };
    struct Cambio {
        const char* que;
        std::function<void(VentanaSetup&)> hacer;
        std::function<bool(VentanaSetup&)> visto;  // the change shows in a window opened again
    };
    const Cambio cambios[] = {
        {"a factor typed", [](VentanaSetup& v) { v.cajas[0]->setText("4"); },
         [](VentanaSetup& v) { return v.cajas[0]->text() == "4"; }},
        {"economize switched on", [](VentanaSetup& v) { v.economizar->trigger(); },
         [](VentanaSetup& v) { return v.economizar->isChecked(); }},
    };
    const std::string pregunta = T(Clave("¿Desea guardar los factores de diseño que cambió?"));
    for (const Salida& salida : salidas)
        for (const Cambio& cambio : cambios) {
            SCOPED_TRACE(std::string(salida.que) + ", " + cambio.que);
            // The save branch of the previous combination wrote the personal preset and moved the
            // pointer, so both are reset for each combination.
            fs::remove(R(archivos::kPresetPersonal));
            PonerBytes(R(archivos::kPresetActivo), ConCrLf({R(archivos::kPresetNec96).string()}));
            {
                // Stay: the window and the change are still there.
                VentanaSetup v(sesion, servicios);
                Mostrar(v);
                cambio.hacer(v);
                mensajes.mostradas.clear();
                // The fake answers the save question from this queue; Cancel keeps the window open
                // with the change.
                mensajes.respuestas = {Respuesta::Cancelar};
                salida.salir(v);
                ASSERT_EQ(mensajes.mostradas.size(), 1u);
                EXPECT_EQ(mensajes.mostradas[0].texto, pregunta);
                EXPECT_EQ(mensajes.mostradas[0].botones, plataforma::Botones::SiNoCancelar);
                EXPECT_TRUE(v.isVisible());
                EXPECT_TRUE(cambio.visto(v));

                // Let go: closed, nothing written, the session on the preset's option.
                mensajes.respuestas = {Respuesta::No};
                salida.salir(v);
                EXPECT_FALSE(v.isVisible());
                EXPECT_FALSE(fs::exists(R(archivos::kPresetPersonal)));
                // The economize action had already written the session, so letting go must put the
                // preset's option back.
                EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
            }
            {
                // Save: the personal preset holds the change.
                VentanaSetup v(sesion, servicios);
                Mostrar(v);
                // A fresh window loads from NEC 1996 again, so the change made before letting go
                // is gone.
                EXPECT_FALSE(cambio.visto(v));
                cambio.hacer(v);
                mensajes.respuestas = {Respuesta::Si};
                salida.salir(v);
                EXPECT_FALSE(v.isVisible());
                EXPECT_EQ(Puntero(), ConCrLf({R(archivos::kPresetPersonal).string()}));
                // The session now holds the saved change, which differs from the preset.
                EXPECT_NE(sesion.Factores, ConjuntoFactores::Nec96());
            }
            VentanaSetup otra(sesion, servicios);
            Mostrar(otra);
            EXPECT_TRUE(cambio.visto(otra));
            // Nothing changed: no question.
            mensajes.mostradas.clear();
            // A window opened with no edits asks nothing and closes on any of the three ways out.
            salida.salir(otra);
            EXPECT_TRUE(mensajes.mostradas.empty());
            EXPECT_FALSE(otra.isVisible());
        }
}

// Saving from the question with a box that is not a number refuses the box
// as the save button does, and the window stays with what was typed.
TEST_F(Configuracion, GuardarAlSalirConUnaCajaMalaSeQueda)
{
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    // A valid change makes the exit ask the question, and the bad box is then met by the save.
    v.cajas[1]->setText("4");
    v.cajas[4]->setText("dos");
    mensajes.respuestas = {Respuesta::Si};
    v.salir->trigger();
    // The first message is the question; the second is the refusal of box 4.
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(
        mensajes.mostradas[1].texto,
        T(Clave("El valor introducido como numero de circuitos es incoherente, favor corregirlo para y continuar.")));
    EXPECT_TRUE(v.isVisible());
    // The valid edit survives the refused save, so nothing the user typed is lost.
    EXPECT_EQ(v.cajas[1]->text(), "4");
    EXPECT_FALSE(fs::exists(R(archivos::kPresetPersonal)));
}

// Every number box of the configuration windows shows ten figures whole,
// the window as narrow as it goes.
TEST_F(Configuracion, LasCajasDeNumerosMuestranDiezCifras)
{
    VentanaSetup v(sesion, servicios);
    addpanel panel(sesion, servicios);
    EditorCargaGeneral editor(carpeta.Ruta());
    carga general(editor, sesion, servicios);
    for (QDialog* w : std::initializer_list<QDialog*>{&v, &panel, &general}) {
        SCOPED_TRACE(w->objectName().toStdString());
        Mostrar(*w);
        // The smallest size the layout allows, so the boxes are as narrow as they get.
        w->resize(w->minimumSizeHint());
        Eventos();
        int vistas = 0;
        // The number boxes, and the text boxes of the editable lists of numbers.
        std::vector<QLineEdit*> cajas;
        // NumCombo boxes are line edits themselves, so they go into the same list as the combos'
        // inner editors.
        for (NumCombo* c : w->findChildren<NumCombo*>()) cajas.push_back(c);
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (c->isEditable()) cajas.push_back(c->lineEdit());
        for (QLineEdit* c : cajas) {
            // A NumCombo draws its own frame; a combo's inner line edit is framed by the combo, so
            // it counts none.
            const int marco = qobject_cast<NumCombo*>(c) ? c->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c) : 0;
            const QMargins m = c->textMargins();
            // Usable width is the box minus both frames, both text margins and 4 pixels of slack;
            // a 100-pixel box with a 2-pixel frame and no margins leaves 100 - 4 - 0 - 4 = 92.
            const int util = c->width() - 2 * marco - m.left() - m.right() - 4;
            // One text with a decimal point and one of ten digits, since figures and the point can
            // differ in width.
            for (const QString& texto : {QString("12.3456789"), QString("1234567890")})
                EXPECT_LE(QFontMetrics(c->font()).horizontalAdvance(texto), util)
                    << prueba::CajaEntera(c)->objectName().toStdString() << " \"" << texto.toStdString() << "\"";
            ++vistas;
        }
        // Makes sure each window had at least one box, so the check cannot pass on an empty loop.
        EXPECT_GT(vistas, 0);
    }
}

TEST_F(Configuracion, PunteroBorradoOPresetDanado)
{
    PonerBytes(R(archivos::kPresetActivo), ConCrLf({R(archivos::kPresetPersonal).string()}));
    // Two lines are far short of a full preset, so this personal file cannot be loaded.
    PonerBytes(R(archivos::kPresetPersonal), ConCrLf({"0", "3"}));
    {
        VentanaSetup v(sesion, servicios);
        Mostrar(v);
        EXPECT_EQ(v.windowTitle(), "Prefijar (NEC 1996)");
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        // The single message names the damaged file's path, and the window falls back to NEC 1996.
        EXPECT_NE(mensajes.mostradas[0].texto.find(R(archivos::kPresetPersonal).string()), std::string::npos);
        EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
    }
    fs::remove(R(archivos::kPresetActivo));
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    // With the pointer removed, the window writes a new one naming the NEC 1996 preset.
    EXPECT_EQ(Puntero(), ConCrLf({R(archivos::kPresetNec96).string()}));
    // Messages were not cleared, so the count stays at the one from the damaged file: a missing
    // pointer is restored without a message.
    EXPECT_EQ(mensajes.mostradas.size(), 1u);
}

TEST_F(Configuracion, BotonDeSonido)
{
    CRegSettings reg(&ajustes);
    // Stored before the window is built, so the window starts from it; each trigger then writes
    // the flipped value back.
    reg.SaveSetting("Setup", "Sonido", "1");
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    EXPECT_TRUE(v.sonido->isChecked());
    v.sonido->trigger();
    EXPECT_EQ(reg.GetSetting("Setup", "Sonido", ""), "0");
    v.sonido->trigger();
    EXPECT_EQ(reg.GetSetting("Setup", "Sonido", ""), "1");
}

TEST_F(Configuracion, TablasDelNecNoDisponibles)
{
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    // With no viewer window registered, the button only reports that the part is not available.
    v.Command1->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "Esta parte de Trazel V1.0 todavía no está disponible.");
}

// The window cannot reach the shell's language dialog: it opens the change
// of language through the registry, and without it the part is not there.
TEST_F(Configuracion, LenguajePorElRegistroDeVentanas)
{
    {
        VentanaSetup v(sesion, servicios);
        Mostrar(v);
        // No language window is registered yet, so the language stays Spanish.
        v.Command7->click();
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto, "Esta parte de Trazel V1.0 todavía no está disponible.");
        EXPECT_EQ(sesion.Idioma, Idioma::Espanol);
    }
    mensajes.mostradas.clear();

    // The registered factory builds the shell's language dialog, which the check below finds as a
    // leng window.
    RegistrarVentana(Ventana::Leng, [&](QWidget* padre) -> QDialog* { return new CambioIdioma(sesion, servicios, padre); });
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    // The timer fires while the dialog opened by the click below is running, so it can work it
    // before the click returns.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<leng*>(w); d && d->isVisible()) {
                d->Op1->setChecked(true);  // English
                d->Command1->click();
            }
    });
    v.Command7->click();
    // Unregistered so later tests find the registry empty again.
    RegistrarVentana(Ventana::Leng, nullptr);
    EXPECT_EQ(sesion.Idioma, Idioma::Ingles);
    // English is stored in the registry as "2".
    EXPECT_EQ(CRegSettings::DelPrograma(&ajustes).GetSetting("Setup", "Lenguaje", ""), "2");
    // The change warns in the language being left.
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              T(Clave("Si en este momento está en medio de un diseño se recomienda reiniciar el Trazel V1.0.")));
}

TEST_F(Configuracion, TablasDelNecConElVisorRegistrado)
{
    int mostrados = 0;
    RegistrarVentana(Ventana::Necform, [&](QWidget* padre) -> QDialog* {
        ++mostrados;
        auto* d = new QDialog(padre);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    v.Command1->click();
    // Cleared so the factory, which captures a local counter, cannot outlive this test.
    RegistrarVentana(Ventana::Necform, nullptr);
    EXPECT_EQ(mostrados, 1);
    EXPECT_TRUE(mensajes.mostradas.empty());
    // Opening the viewer writes its file with one command line and shows no message.
    EXPECT_EQ(Bytes(R(archivos::kVisorNec)), ConCrLf({"C:\\NECWIN96\\BVIEWS.EXE C:\\NECWIN96\\NEC96WIN.NFO"}));
}

// --- Panel catalogue -------------------------------------------------------

TEST_F(Configuracion, EliminarUnPanel)
{
    // Each panel takes four lines (phases, breakers, bus ampacity, brand), so these twelve lines
    // are three panels.
    PonerBytes(R(archivos::kPaneles), ConCrLf({"1", "2", "40", "A", "1", " 4 ", "125", "B", "3", "12", "125", "C"}));
    paneles v(sesion, servicios);
    Mostrar(v);
    ASSERT_EQ(v.List1->count(), 3);
    // The list shows the padded " 4 " trimmed.
    EXPECT_EQ(v.List1->item(1)->text(), "1 fase, 4 Interruptores, barra de 125A; B.");
    // Delete stays disabled until a row is selected.
    EXPECT_FALSE(v.Command3->isEnabled());
    v.List1->setCurrentRow(1);
    EXPECT_TRUE(v.Command3->isEnabled());

    mensajes.respuestas = {Respuesta::No};
    v.Command3->click();
    EXPECT_EQ(v.List1->count(), 3);
    mensajes.respuestas = {Respuesta::Si};
    // Each click asks again; No kept the list, and Yes deletes.
    v.Command3->click();
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(mensajes.mostradas[1].texto, "¡Esta seguro que desea eliminar este panel!");
    EXPECT_EQ(mensajes.mostradas[1].botones, plataforma::Botones::SiNo);
    // Only the four lines of the selected panel go, and the others stay byte for byte.
    EXPECT_EQ(Bytes(R(archivos::kPaneles)), ConCrLf({"1", "2", "40", "A", "3", "12", "125", "C"}));
    EXPECT_EQ(v.List1->count(), 2);
    // Deleting clears the selection, so delete is disabled again.
    EXPECT_FALSE(v.Command3->isEnabled());

    // Deleting the last one-phase panel is done, with a warning.
    v.List1->setCurrentRow(0);
    mensajes.respuestas = {Respuesta::Si};
    v.Command3->click();
    EXPECT_EQ(Bytes(R(archivos::kPaneles)), ConCrLf({"3", "12", "125", "C"}));
    // Two earlier messages, the question and then the exclamation warning about the last one-phase
    // panel.
    ASSERT_EQ(mensajes.mostradas.size(), 4u);
    EXPECT_EQ(mensajes.mostradas[3].icono, Icono::Exclamacion);
}

TEST_F(Configuracion, AgregarPaneles)
{
    PonerBytes(R(archivos::kPaneles), ConCrLf({"1", "2", "40", "A"}));
    addpanel d(sesion, servicios);
    Mostrar(d);
    // The button reads "Salir" while the form is incomplete and "Siguiente" once it can add a
    // panel.
    EXPECT_EQ(d.Command1->text(), "&Salir...");
    // Two phase choices, with none chosen at first.
    EXPECT_EQ(d.Combo1->count(), 2);
    EXPECT_EQ(d.Combo1->currentText(), "");

    // An empty count of breakers: warned, and the user taken back to it.
    prueba::EntrarEn(d.Text1);
    prueba::IntentarSalirConTabulador(d.Text1);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              T(Clave("El valor introducido para la cantidad de interruptores es incoherente, favor corregirlo para y "
                      "continuar.")));
    // The refused box keeps the focus so the user is taken back to it.
    EXPECT_TRUE(prueba::FocoEn(d.Text1));
    Teclear(d.Text1, "18");
    // Letters in the ampacity: warned and emptied.
    prueba::EntrarEn(d.Text2);
    d.Text2->setText("mucho");
    prueba::IntentarSalirConTabulador(d.Text2);
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(
        mensajes.mostradas[1].texto,
        T(Clave(
            "El valor introducido para la ampacidad de la barra es incoherente, favor corregirlo para y continuar.")));
    EXPECT_EQ(d.Text2->text(), "");
    EXPECT_EQ(d.Text1->text(), "18");

    // Index 1 is written as phase "3", and index 0 as "1".
    d.Combo1->setCurrentIndex(1);
    Teclear(d.Text2, "150");
    EXPECT_EQ(d.Command1->text(), "&Siguiente...");
    // Adding a panel clears the form and keeps the dialog open for the next one.
    d.Command1->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Command1->text(), "&Salir...");
    EXPECT_EQ(d.Combo1->currentText(), "");
    EXPECT_EQ(d.Text1->text(), "");

    d.Combo1->setCurrentIndex(0);
    Teclear(d.Text2, "100");
    Teclear(d.Text1, "8");
    d.Text3->setText("Otra marca");
    d.Command1->click();
    // Numbers are written padded, and an empty brand is written as an empty line.
    EXPECT_EQ(Bytes(R(archivos::kPaneles)), ConCrLf({"1", "2", "40", "A", "3", " 18 ", " 150 ", "", "1", " 8 ",
                                                       " 100 ", "Otra marca"}));
    // Not ready: the button closes the dialog and writes nothing.
    d.Combo1->setCurrentIndex(0);
    // Only the phase is set, so the form is incomplete and the button closes.
    d.Command1->click();
    EXPECT_FALSE(d.isVisible());
    // No new message: closing from an incomplete form is not a refusal.
    EXPECT_EQ(mensajes.mostradas.size(), 2u);

    paneles lista(sesion, servicios);
    Mostrar(lista);
    ASSERT_EQ(lista.List1->count(), 3);
    // An empty brand leaves nothing between the semicolon and the full stop.
    EXPECT_EQ(lista.List1->item(1)->text(), "3 fase, 18 Interruptores, barra de 150A; .");
    EXPECT_EQ(lista.List1->item(2)->text(), "1 fase, 8 Interruptores, barra de 100A; Otra marca.");
}

// A value refused keeps the dialog open on its box, with the rest of the
// panel as typed, and the button says what a click then does.
TEST_F(Configuracion, UnValorRechazadoDejaElDialogoAbiertoEnSuCaja)
{
    PonerBytes(R(archivos::kPaneles), ConCrLf({"1", "2", "40", "A"}));
    // Each case must start from this catalogue, and a refusal must leave it untouched.
    const std::string catalogo = Bytes(R(archivos::kPaneles));
    struct Caso {
        const char* que;
        const char* espacios;
        const char* ampacidad;
        bool pulsando;  // the button clicked with the bad value still in its box
        int rechazada;  // 1: Text1, 2: Text2
    };
    const Caso casos[] = {
        {"letters in the ampacity, box left", "18", "abc", false, 2},
        {"letters in the ampacity, button clicked", "18", "abc", true, 2},
        {"letters in the breakers, button clicked", "x", "150", true, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mensajes.mostradas.clear();
        addpanel d(sesion, servicios);
        Mostrar(d);
        d.Combo1->setCurrentIndex(1);
        NumCombo* mala = c.rechazada == 1 ? d.Text1 : d.Text2;
        NumCombo* buena = c.rechazada == 1 ? d.Text2 : d.Text1;
        // Set without focus, so no check runs until the button is clicked or the box is left.
        d.Text1->setText(c.espacios);
        d.Text2->setText(c.ampacidad);
        d.Text3->setText("Marca");
        EXPECT_EQ(d.Command1->text(), "&Siguiente...");
        if (c.pulsando) {
            d.Command1->click();
        } else {
            prueba::EntrarEn(mala);
            prueba::IntentarSalirConTabulador(mala);
        }
        Eventos();
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(prueba::FocoEn(mala));
        // The refused box is emptied and keeps the focus, while the other boxes, the phase and the
        // brand stay as typed.
        EXPECT_EQ(mala->text(), "");
        EXPECT_EQ(buena->text(), c.rechazada == 1 ? "150" : "18");
        EXPECT_EQ(d.Combo1->currentText(), "3");
        EXPECT_EQ(d.Text3->text(), "Marca");
        // With a box now empty the form is incomplete, so the button falls back to "Salir".
        EXPECT_EQ(d.Command1->text(), "&Salir...");
        EXPECT_EQ(Bytes(R(archivos::kPaneles)), catalogo);

        // Corrected, the panel goes in with what was typed before.
        mala->setText(c.rechazada == 1 ? "18" : "150");
        EXPECT_EQ(d.Command1->text(), "&Siguiente...");
        d.Command1->click();
        EXPECT_TRUE(d.isVisible());
        // One panel is appended after the original bytes, built from the values kept from before.
        EXPECT_EQ(Bytes(R(archivos::kPaneles)), catalogo + ConCrLf({"3", " 18 ", " 150 ", "Marca"}));
        // Restored so the next case starts from the same catalogue.
        PonerBytes(R(archivos::kPaneles), catalogo);
    }
}

// --- General-load table ------------------------------------------------------

// Runs what the user does in the window of class V once it is on screen.
template <class V>
void AlAbrirseVentana(std::function<void(V&)> hacer)
{
    // Scheduled before the opening click, the timer fires inside the opened window's event loop.
    QTimer::singleShot(0, [hacer] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<V*>(w); d && d->isVisible()) {
                // Lets the found window's activation run before the user's actions are played.
                for (int i = 0; i < 3; ++i) QApplication::processEvents();
                hacer(*d);
                // Only the first visible window of class V is worked.
                return;
            }
        // No visible window of the class when the timer fired means the expected window never
        // opened.
        ADD_FAILURE() << "the window did not open";
    });
}

// Types one row, a load amount and its percentage, then clicks the button that stores it.
void Fila(carga& c, const QString& bloque, const QString& porcentaje)
{
    c.Combo1->setEditText(bloque);
    c.Combo2->setEditText(porcentaje);
    c.Command1->click();
}

TEST_F(Configuracion, ListaDePanelesDesdeLaVentanaEnIngles)
{
    sesion.Idioma = Idioma::Ingles;
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    Teclear(v.cajas[0], "9");  // not saved: still there when the window comes back
    int filas = 0;
    QString linea, ayuda;
    AlAbrirseVentana<paneles>([&](paneles& p) {
        // The list is filled by the window's activation, queued when it was
        // shown: look at it once that has run.
        QTimer::singleShot(0, &p, [&] {
            filas = p.List1->count();
            // Guarded so a short list fails on the count instead of reading a row that is not
            // there.
            if (filas > 9) linea = p.List1->item(9)->text();
            ayuda = p.List1->toolTip();
            // Clicks the list's first button to leave it, so the click on the setup window can
            // return.
            p.Command1->click();
        });
    });
    v.Command4->click();
    Eventos();
    // The 24 panels come from the tables the fixture put in the folder.
    EXPECT_EQ(filas, 24);
    EXPECT_EQ(linea, "1 phase, 42 Breakers, bus bar of 225A; General Electric.");
    EXPECT_EQ(ayuda.toStdString(), TraducirCorrecto(Clave("Lista de paneles disponibles"), Idioma::Ingles));
    EXPECT_EQ(v.cajas[0]->text(), "9");
}

TEST_F(Configuracion, CargaGeneralSinTerminarDejaLaTabla)
{
    // The table as the fixture left it, kept to show that editing writes nothing until the table
    // is complete.
    const std::string antes = Bytes(R(archivos::kCargaGeneral));
    VentanaSetup v(sesion, servicios);
    Mostrar(v);
    std::string durante;
    QString titulo;
    AlAbrirseVentana<carga>([&](carga& c) {
        // The title counts the row being entered, starting at 1, and the store button is disabled
        // while the row is empty.
        EXPECT_EQ(c.windowTitle(), "Análisis de Carga General (1)");
        EXPECT_FALSE(c.Command1->isEnabled());
        Fila(c, "3000", "100");
        Fila(c, "117000", "35");
        titulo = c.windowTitle();
        // Read while the window is still open: the rows entered so far are held, not written.
        durante = Bytes(R(archivos::kCargaGeneral));
        c.close();
    });
    v.Command6->click();
    EXPECT_EQ(titulo, "Análisis de Carga General (3)");
    EXPECT_EQ(durante, antes);
    EXPECT_EQ(Bytes(R(archivos::kCargaGeneral)), antes);
    // The backup file ends up with the same bytes as the table had before.
    EXPECT_EQ(Bytes(R(archivos::kRespaldoCargaGeneral)), antes);
}

TEST_F(Configuracion, CargaGeneralCompletaYAvisos)
{
    EditorCargaGeneral editor(carpeta.Ruta());
    carga c(editor, sesion, servicios);
    Mostrar(c);
    // The label for the first row; after a row is stored it changes to the one for the following
    // rows.
    EXPECT_EQ(c.Label1->text(), "Los primeros(W):");
    Teclear(c.Combo1, "mucho");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(
        mensajes.mostradas[0].texto,
        T(Clave(
            "El valor introducido para esta cantidad de carga es incoherente, favor corregirlo para y continuar.")));
    EXPECT_EQ(c.Combo1->currentText(), "");
    // "Resto" is accepted only as a load amount; in the percentage box it is refused.
    Teclear(c.Combo2, "Resto");
    ASSERT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_EQ(mensajes.mostradas[1].texto,
              T(Clave("El valor introducido para este porcentaje es incoherente, favor corregirlo para y continuar.")));
    // "1,000" means a thousand but the table would read it back otherwise;
    // checked on the click too, before it is stored.
    Fila(c, "1,000", "100");
    ASSERT_EQ(mensajes.mostradas.size(), 3u);
    EXPECT_EQ(
        mensajes.mostradas[2].texto,
        T(Clave(
            "El valor introducido para esta cantidad de carga debe ser un entero, favor corregirlo para continuar.")));
    // The refused row was not stored, so the editor is still on its first row.
    EXPECT_EQ(editor.PasoCarga(), 1);

    Fila(c, "3000", "100");
    EXPECT_EQ(c.Label1->text(), "Los siguientes(W):");
    EXPECT_EQ(c.windowTitle(), "Análisis de Carga General (2)");
    Fila(c, "117000", "35");
    // A "Resto" row ends the table: the editor finishes and the window closes.
    Fila(c, "Resto", "25");
    EXPECT_TRUE(editor.Terminada());
    EXPECT_FALSE(c.isVisible());
    // Written as the row count, 3, followed by each row's amount and percentage, with "Resto"
    // stored as text.
    EXPECT_EQ(Bytes(R(archivos::kCargaGeneral)), ConCrLf({" 3 ", " 3000 ", " 100 ", " 117000 ", " 35 ", "Resto", " 25 "}));
}

TEST_F(Configuracion, CargaGeneralEnInglesGuardaResto)
{
    sesion.Idioma = Idioma::Ingles;
    EditorCargaGeneral editor(carpeta.Ruta());
    carga c(editor, sesion, servicios);
    Mostrar(c);
    // The third choice of the amount box shows "Rest" in English.
    EXPECT_EQ(c.Combo1->itemText(2), "Rest");
    Fila(c, "Rest", "40");
    // The word is stored as "Resto" whatever the language, here as the single row of the table.
    EXPECT_EQ(Bytes(R(archivos::kCargaGeneral)), ConCrLf({" 1 ", "Resto", " 40 "}));
}

} // namespace
} // namespace trazel::ui
