/*
 * Checks that PortapapelesQt tells a registered callback about clipboard text set from outside,
 * and stops once an empty callback replaces it. The test empties the clipboard with Vaciar,
 * registers a callback through AlCambiar, then pumps the Qt event loop until the callback has seen
 * the new text or three seconds pass.
 */
#include "platform/qt/portapapeles_qt.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace trazel::plataforma::qt {
namespace {

// The waiting window hears of a copy without asking, and hears nothing once
// it has stopped listening.
TEST(PortapapelesQt, AvisaDeUnaCopiaMientrasAlguienEspera)
{
    PortapapelesQt p;
    QGuiApplication::clipboard()->setText(QStringLiteral("algo"));
    ASSERT_TRUE(p.Vaciar());
    EXPECT_EQ(p.Texto(), "");

    int avisos = 0;
    std::string visto;
    p.AlCambiar([&] {
        ++avisos;
        visto = p.Texto();
    });
    // The tab, the CRLF and the accented letter must reach the callback unchanged through Texto.
    QGuiApplication::clipboard()->setText(QStringLiteral("14\t20\r\nñ"));
    QElapsedTimer reloj;
    reloj.start();
    while (visto.empty() && reloj.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GE(avisos, 1);
    EXPECT_EQ(visto, "14\t20\r\nñ");

    // An empty function unregisters. With no event to wait for, the loop below simply runs for a
    // fixed 700 ms.
    p.AlCambiar({});
    avisos = 0;
    QGuiApplication::clipboard()->setText(QStringLiteral("otra"));
    reloj.restart();
    while (reloj.elapsed() < 700) QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(avisos, 0);
    EXPECT_EQ(p.Texto(), "otra");
}

} // namespace
} // namespace trazel::plataforma::qt
