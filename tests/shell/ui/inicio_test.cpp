/*
 * Tests the splash window `inicio`. Cargar starts a single-shot timer, does the start-up work, and
 * lets the window close only when the timer fires. The tests also check the label texts and the
 * mask that shows only the controls, and that a lock file answered No keeps the window from
 * starting and ends the program. The fixture points the session at a prepared program folder. It
 * also restores the static timer interval, which some tests shorten.
 */
#include "shell/ui/inicio.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "support/arranque_prueba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;

struct Splash : ::testing::Test, prueba::ArranqueDePrueba {
    // IntervaloTimer is static, so a shortened value would otherwise carry into later tests.
    int intervaloPrevio = inicio::IntervaloTimer;

    Splash()
    {
        sesion.RutaPrograma = programa;
        prueba::PrepararCarpetaPrograma(programa);
    }
    ~Splash() override { inicio::IntervaloTimer = intervaloPrevio; }
};

TEST_F(Splash, TemporizadorDeCincoSegundosDeUnSoloDisparo)
{
    EXPECT_EQ(inicio::IntervaloTimer, 5000);
    inicio splash(e);
    ASSERT_TRUE(splash.Cargar());
    EXPECT_EQ(splash.Timer1()->interval(), 5000);
    EXPECT_TRUE(splash.Timer1()->isSingleShot());
    EXPECT_TRUE(splash.Timer1()->isActive());
}

TEST_F(Splash, SeCierraSolaAlDispararYDejaElTrabajoHecho)
{
    // 300 ms keeps exec short and bounds the time checked below.
    inicio::IntervaloTimer = 300;
    inicio splash(e);
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(splash.Cargar());
    EXPECT_TRUE(fs::exists(RutaReal(sesion.RutaPrograma, archivos::kConductores)));
    EXPECT_TRUE(fs::exists(RutaReal(sesion.RutaPrograma, archivos::kBloqueo)));
    EXPECT_EQ(sesion.ModoEdificio, kTipoNinguno);

    bool visibleDurante = false;
    // At 100 ms the splash timer has not fired yet, so any early close would show up here.
    QTimer::singleShot(100, [&] {
        splash.close();   // neither the close button
        splash.reject();  // nor Esc ends it early
        visibleDurante = splash.isVisible();
    });
    // Blocks until the timer fires and the window closes itself.
    splash.exec();
    EXPECT_GE(reloj.elapsed(), 280);  // a coarse timer may fire a little early
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_TRUE(visibleDurante);
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.Timer1()->isActive());
    EXPECT_EQ(sonido.cierres, 1);  // the player is closed with the window
}

TEST_F(Splash, TextosYFormaDeLaVentana)
{
    inicio splash(e);
    auto* l1 = splash.findChild<QLabel*>("Label1");
    auto* l2 = splash.findChild<QLabel*>("Label2");
    ASSERT_TRUE(l1 && l2);
    EXPECT_EQ(l1->text(), QString::fromUtf8("Diseño de Instalaciones "));
    EXPECT_EQ(l2->text(), QString::fromUtf8("Eléctricas en Casas y Edificios."));

    splash.show();
    QApplication::processEvents();
    const QRegion mascara = splash.mask();
    ASSERT_FALSE(mascara.isEmpty());
    // Only the controls show: the label's centre does, the margin corner does not.
    EXPECT_TRUE(mascara.contains(l1->geometry().center()));
    EXPECT_TRUE(mascara.contains(splash.findChild<QLabel*>("Picture1")->geometry().center()));
    // (1,1) lies in the window's margin, outside every control.
    EXPECT_FALSE(mascara.contains(QPoint(1, 1)));
    splash.hide();
}

TEST_F(Splash, BloqueoRespondidoNoNoSeMuestra)
{
    // A lock file that already exists makes Cargar ask; the scripted answer is No.
    prueba::PonerBytes(RutaReal(sesion.RutaPrograma, archivos::kBloqueo), "x\r\n");
    mensajes.respuestas = {plataforma::Respuesta::No};
    inicio splash(e);
    EXPECT_FALSE(splash.Cargar());
    EXPECT_FALSE(splash.Timer1()->isActive());
    EXPECT_TRUE(procesos.Terminando());
}

} // namespace
} // namespace trazel::ui
