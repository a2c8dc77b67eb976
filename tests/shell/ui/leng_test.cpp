/*
 * Tests CambiarIdioma and its dialog `leng`. Each test first queues the user's actions with
 * AlAbrirseLeng and then calls CambiarIdioma. That call opens the dialog modally, so the queued
 * actions run inside its event loop and the call returns only once the dialog has closed. From the
 * checks, a stored "1" is Spanish (Op2) and "2" is English (Op1). Choosing a language copies its
 * numbered help and index files over the active ones. The fixture's window has a Spanish title and
 * label, so the tests can see whether it was translated.
 */
#include "shell/ui/leng.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/plataforma.h"
#include "platform/reg_settings.h"
#include "shell/sesion.h"
#include "common/ui/traduccion_ventana.h"
#include "support/core_test_support.h"
#include "support/ventanas_prueba.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>

namespace trazel::ui {
namespace {

using plataforma::Icono;
using prueba::Bytes;
using prueba::PonerBytes;

// Returns the first visible top-level leng, or nullptr if none is open.
leng* DialogoAbierto()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<leng*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs what the user does in the language dialog once it is on screen.
void AlAbrirseLeng(std::function<void(leng&)> hacer)
{
    // A zero-delay timer runs only once an event loop turns, which here is the modal loop of the
    // dialog that CambiarIdioma opens. A failed ASSERT leaves only this lambda.
    QTimer::singleShot(0, [hacer] {
        leng* d = DialogoAbierto();
        ASSERT_NE(d, nullptr);
        hacer(*d);
    });
}

// Op1 is English and Op2 Spanish; Command1 accepts the choice.
void Elegir(leng& d, bool ingles)
{
    (ingles ? d.Op1 : d.Op2)->setChecked(true);
    d.Command1->click();
}

class CambioDeIdioma : public ::testing::Test, public prueba::EntornoVentanas {
protected:
    CambioDeIdioma() : EntornoVentanas(prueba::kCarpetaVacia)
    {
        ventana.setWindowTitle("Prefijar (NEC 1996)");
        etiqueta = new QLabel("Sonido", &ventana);
    }

    void Guardar(const std::string& valor) { Reg().SaveSetting("Setup", "Lenguaje", valor); }
    std::string Guardado() { return Reg().GetSetting("Setup", "Lenguaje", "<none>"); }
    CRegSettings Reg()
    {
        // Works on the fixture's settings store, so the tests never touch real settings.
        CRegSettings r(&ajustes);
        return r;
    }
    std::filesystem::path Ruta(const std::string& nombre) { return RutaReal(carpeta.Ruta(), nombre); }
    // Every help and index file gets its own contents, so the test can tell from the bytes which
    // copy became active.
    void PonerAyudas()
    {
        PonerBytes(Ruta(archivos::kAyuda), "activa");
        PonerBytes(Ruta(archivos::kAyudaIndice), "indice activo");
        for (const char* n : {"1", "2"}) {
            PonerBytes(Ruta(std::string(archivos::kAyuda) + n), std::string("ayuda ") + n);
            PonerBytes(Ruta(std::string(archivos::kAyudaIndice) + n), std::string("indice ") + n);
        }
    }

    QWidget ventana;
    // Owned by ventana as its child, so it is deleted with ventana.
    QLabel* etiqueta;
};

TEST_F(CambioDeIdioma, DeEspanolAInglesAvisaEnEspanolYCopiaLaAyuda)
{
    Guardar("1");
    sesion.Idioma = Idioma::Espanol;
    TraducirVentana(&ventana, Idioma::Espanol);
    PonerAyudas();

    AlAbrirseLeng([](leng& d) {
        EXPECT_TRUE(d.Op2->isChecked());  // the stored language is chosen on opening
        Elegir(d, true);
    });
    CambiarIdioma(&ventana, sesion, servicios);

    EXPECT_EQ(sesion.Idioma, Idioma::Ingles);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    // The warning is in the language that was in use before, not the one just chosen.
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "Si en este momento está en medio de un diseño se recomienda reiniciar el Trazel V1.0.");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
    EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
    EXPECT_EQ(Guardado(), "2");
    EXPECT_EQ(ventana.windowTitle(), "Preset (NEC 1996)");
    EXPECT_EQ(etiqueta->text(), "Sound");
    EXPECT_EQ(Bytes(Ruta(archivos::kAyuda)), "ayuda 2");
    EXPECT_EQ(Bytes(Ruta(archivos::kAyudaIndice)), "indice 2");
}

TEST_F(CambioDeIdioma, DeInglesAEspanolAvisaEnIngles)
{
    Guardar("2");
    sesion.Idioma = Idioma::Ingles;
    TraducirVentana(&ventana, Idioma::Ingles);

    AlAbrirseLeng([](leng& d) {
        EXPECT_TRUE(d.Op1->isChecked());
        Elegir(d, false);
    });
    CambiarIdioma(&ventana, sesion, servicios);

    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto,
              "If at this time it is amid a design it is recommended to restart the Trazel V1.0.");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "WARNING! . . . ");
    EXPECT_EQ(Guardado(), "1");
    EXPECT_EQ(etiqueta->text(), "Sonido");
    EXPECT_EQ(ventana.windowTitle(), "Prefijar (NEC 1996)");
}

TEST_F(CambioDeIdioma, ElMismoIdiomaNoAvisaPeroGuardaTraduceYCopia)
{
    // The padded " 2 " still reads as English: choosing English gives no warning, and the value is
    // rewritten as "2".
    Guardar(" 2 ");
    sesion.Idioma = Idioma::Ingles;
    PonerAyudas();

    AlAbrirseLeng([](leng& d) { Elegir(d, true); });
    CambiarIdioma(&ventana, sesion, servicios);

    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_EQ(Guardado(), "2");
    EXPECT_EQ(etiqueta->text(), "Sound");
    EXPECT_EQ(Bytes(Ruta(archivos::kAyuda)), "ayuda 2");
}

// Without the English index, the active help and index stay as they were, even though the English
// help exists; the setting is still saved.
TEST_F(CambioDeIdioma, SinElIndiceInglesLaAyudaActivaQueda)
{
    Guardar("1");
    PonerBytes(Ruta(archivos::kAyuda), "activa");
    PonerBytes(Ruta(archivos::kAyudaIndice), "indice activo");
    PonerBytes(Ruta(std::string(archivos::kAyuda) + "2"), "ayuda 2");

    AlAbrirseLeng([](leng& d) { Elegir(d, true); });
    CambiarIdioma(&ventana, sesion, servicios);

    EXPECT_EQ(Guardado(), "2");
    EXPECT_EQ(Bytes(Ruta(archivos::kAyuda)), "activa");
    EXPECT_EQ(Bytes(Ruta(archivos::kAyudaIndice)), "indice activo");
}

TEST_F(CambioDeIdioma, CerrarElDialogoDejaElIdioma)
{
    Guardar("1");
    sesion.Idioma = Idioma::Espanol;
    AlAbrirseLeng([](leng& d) {
        d.Op1->setChecked(true);
        // Rejecting ignores the radio button checked just before.
        d.reject();  // the window's close box
    });
    CambiarIdioma(&ventana, sesion, servicios);

    EXPECT_EQ(sesion.Idioma, Idioma::Espanol);
    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_EQ(Guardado(), "1");
}

TEST_F(CambioDeIdioma, ValorGuardadoQueNoEsNumero)
{
    // Nothing to compare with: the language in use before stands for it, so
    // keeping it asks nothing, and the stored value is repaired.
    Guardar("x");
    sesion.Idioma = Idioma::Ingles;
    TraducirVentana(&ventana, Idioma::Ingles);
    AlAbrirseLeng([](leng& d) {
        EXPECT_TRUE(d.Op1->isChecked());  // a value that is not a number leaves the language in use chosen
        Elegir(d, true);
    });
    CambiarIdioma(&ventana, sesion, servicios);
    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_EQ(Guardado(), "2");
}

TEST_F(CambioDeIdioma, SinIdiomaGuardadoOkConservaElIdiomaEnUso)
{
    // The same check runs for each language, starting each time with no stored value and no shown
    // messages.
    for (const Idioma enUso : {Idioma::Ingles, Idioma::Espanol}) {
        SCOPED_TRACE(enUso == Idioma::Ingles ? "English" : "Spanish");
        Reg().DeleteSetting("Setup", "Lenguaje");
        mensajes.mostradas.clear();
        sesion.Idioma = enUso;
        TraducirVentana(&ventana, enUso);
        AlAbrirseLeng([enUso](leng& d) {
            EXPECT_EQ(d.Op1->isChecked(), enUso == Idioma::Ingles);
            EXPECT_EQ(d.Op2->isChecked(), enUso == Idioma::Espanol);
            d.Command1->click();
        });
        CambiarIdioma(&ventana, sesion, servicios);
        EXPECT_EQ(sesion.Idioma, enUso);
        EXPECT_TRUE(mensajes.mostradas.empty());
        // Accepting without a stored value stores the language in use.
        EXPECT_EQ(Guardado(), enUso == Idioma::Ingles ? "2" : "1");
        EXPECT_EQ(etiqueta->text(), enUso == Idioma::Ingles ? "Sound" : "Sonido");
    }
}

// The dialog keeps both languages on screen, so translating the window must change none of its
// texts.
TEST(DialogoDeIdioma, NoSeTraduceNunca)
{
    Sesion sesion;
    plataforma::Servicios servicios;
    leng d(sesion, servicios);
    TraducirVentana(&d, Idioma::Ingles);
    EXPECT_EQ(d.Label1->text(), "Select a language:");
    EXPECT_EQ(d.Label2->text(), "Seleccione un lenguaje:");
    EXPECT_EQ(d.windowTitle(), "Trazel V1.0");
}

TEST(DialogoDeIdioma, CadaLineaConSuDibujo)
{
    Sesion sesion;
    plataforma::Servicios servicios;
    leng d(sesion, servicios);
    d.show();
    QApplication::processEvents();
    const QImage en = d.Image1->pixmap().toImage();
    const QImage es = d.Image2->pixmap().toImage();
    ASSERT_FALSE(en.isNull());
    EXPECT_EQ(en.size(), es.size());
    EXPECT_NE(en, es);
    // Each picture stands on the line of its own language.
    EXPECT_TRUE(d.Image1->geometry().center().y() > d.Label1->geometry().top() &&
                d.Image1->geometry().center().y() < d.Label1->geometry().bottom() + d.Image1->height());
    // Image1 ends at or above the top of Image2, so the two pictures do not overlap.
    EXPECT_LT(d.Image1->geometry().bottom(), d.Image2->geometry().top() + 1);
    EXPECT_LT(d.Image1->geometry().right(), d.Label1->geometry().left());
}

} // namespace
} // namespace trazel::ui
