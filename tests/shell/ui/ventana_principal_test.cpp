/*
 * Checks VentanaPrincipal's startup and shutdown with default Servicios and the Principal fixture,
 * which shortens the startup timer and restores it afterwards. A full Cargar shows the window,
 * puts the Nec96 factor set in force and writes the expansion and lock files. Leaving by menu or
 * by closing ends with code 0 and removes tmp and the lock, while refusing the save question keeps
 * everything. A number format without a decimal point stops startup before the window shows. The
 * four command buttons show their own SVG icons, laid out level, and the window runs its
 * activation once after loading.
 */
#include "shell/ui/ventana_principal.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "shell/ui/iconos.h"
#include "shell/ui/inicio.h"
#include "support/arranque_prueba.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;

struct Principal : ::testing::Test, prueba::ArranqueDePrueba {
    plataforma::Servicios servicios;
    // Read before the constructor body changes the interval, so the destructor can restore it.
    int intervaloPrevio = inicio::IntervaloTimer;

    Principal()
    {
        // Short enough for the startup timer to fire within the event passes the tests run.
        inicio::IntervaloTimer = 50;
        NombrarCarpetaPrograma();
        // The Spanish locale makes the menu texts asserted below Spanish.
        e.localeSistema = "es_ES";
    }
    ~Principal() override { inicio::IntervaloTimer = intervaloPrevio; }
};

TEST_F(Principal, CargaCompletaYSalirPorElMenu)
{
    VentanaPrincipal v(e, servicios);
    EXPECT_EQ(v.objectName(), "main");
    ASSERT_TRUE(v.Cargar());
    EXPECT_TRUE(v.CargaCompleta());
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
    EXPECT_TRUE(fs::exists(R(archivos::kExpansion)));
    EXPECT_TRUE(fs::exists(R(archivos::kBloqueo)));

    int activaciones = 0;
    // Only hooked so activation runs through a counter; this test does not check the count.
    v.AlActivarse = [&] { ++activaciones; };
    QApplication::processEvents();

    ASSERT_EQ(v.a0()->objectName(), "a0");
    EXPECT_EQ(v.a0()->title(), "A&rchivo");
    EXPECT_EQ(v.salir()->text(), "&Salir");
    v.salir()->trigger();
    EXPECT_EQ(procesos.codigoFin, 0);
    // Exit removes tmp and the lock but keeps the tables in sistema.
    EXPECT_FALSE(fs::exists(programa / "tmp"));
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
    EXPECT_TRUE(fs::exists(R(archivos::kConductores)));
}

// The picture an icon shows at a size.
QImage Imagen(const QIcon& icono, QSize tam) { return icono.pixmap(tam).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(Principal, LosCuatroBotonesMuestranLosIconosPropiosAlineados)
{
    VentanaPrincipal v(e, servicios);
    ASSERT_TRUE(v.Cargar());
    QApplication::processEvents();
    const std::pair<const char*, const char*> botones[] = {
        {"Command1", "casa"}, {"Command2", "edificio"}, {"Command3", "configurar"}, {"Command4", "rayo"}};
    std::vector<QToolButton*> b;
    for (const auto& [nombre, icono] : botones) {
        SCOPED_TRACE(nombre);
        auto* boton = v.findChild<QToolButton*>(nombre);
        ASSERT_NE(boton, nullptr);
        b.push_back(boton);
        // The program's own drawing, whole at the button's icon size.
        const QSize tam = boton->iconSize();
        // The icon fills the button's icon size exactly, not a smaller size it falls back to.
        EXPECT_EQ(boton->icon().actualSize(tam), tam);
        QImage propio(tam, QImage::Format_ARGB32);
        // A transparent start matches the icon's transparent background.
        propio.fill(Qt::transparent);
        {
            // The painter is scoped so it ends, finishing the drawing, before the image is
            // compared.
            QPainter p(&propio);
            QSvgRenderer(QStringLiteral(":/iconos/%1.svg").arg(icono)).render(&p);
        }
        // The button's icon must match the SVG resource rendered at that size, pixel for pixel.
        EXPECT_EQ(Imagen(boton->icon(), tam), propio);
    }
    // One size and one line: same icon size, same top, same height, so the
    // captions under the icons are level.
    for (QToolButton* boton : b) {
        SCOPED_TRACE(boton->objectName().toStdString());
        EXPECT_EQ(boton->iconSize(), b[0]->iconSize());
        // The same top and height keep the captions under the icons on one line.
        EXPECT_EQ(boton->geometry().top(), b[0]->geometry().top());
        EXPECT_EQ(boton->geometry().height(), b[0]->geometry().height());
    }
    // Four different pictures.
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t k = i + 1; k < b.size(); ++k)
            EXPECT_NE(Imagen(b[i]->icon(), QSize(32, 32)), Imagen(b[k]->icon(), QSize(32, 32)));
    // The program has a window icon of its own.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // The application icon must be the program's own trazel icon.
    EXPECT_EQ(Imagen(QApplication::windowIcon(), QSize(32, 32)), Imagen(IconoPropio("trazel"), QSize(32, 32)));
    // An unknown name gives a null icon rather than a default one.
    EXPECT_TRUE(IconoPropio("no-such-icon").isNull());
}

TEST_F(Principal, CerrarLaVentanaTambienLimpia)
{
    VentanaPrincipal v(e, servicios);
    ASSERT_TRUE(v.Cargar());
    v.close();
    EXPECT_EQ(procesos.codigoFin, 0);
    EXPECT_FALSE(fs::exists(programa / "tmp"));
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
}

TEST_F(Principal, CancelarLaPreguntaDeGuardarNoSale)
{
    VentanaPrincipal v(e, servicios);
    ASSERT_TRUE(v.Cargar());
    std::vector<bool> preguntas;
    // Returning false refuses to go on. The argument tells the caller: false from the exit item,
    // true from closing the window.
    v.PreguntarGuardar = [&](bool cerrando) {
        preguntas.push_back(cerrando);
        return false;
    };
    v.salir()->trigger();
    v.close();
    EXPECT_EQ(preguntas, (std::vector<bool>{false, true}));
    // Both refusals keep the process running, the window up and the lock in place.
    EXPECT_FALSE(procesos.Terminando());
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(fs::exists(R(archivos::kBloqueo)));
    // Cleared because preguntas is declared after v, so it is destroyed before v while the hook
    // still refers to it.
    v.PreguntarGuardar = nullptr;
}

TEST_F(Principal, ElPuntoDecimalFaltanteTerminaAntesDelSplash)
{
    // Numbers formatted with a comma, so startup's decimal point check fails.
    e.salidaNumero = [](double) { return std::string(" ,5 "); };
    VentanaPrincipal v(e, servicios);
    EXPECT_FALSE(v.Cargar());
    EXPECT_FALSE(v.isVisible());
    // The failed load ends the process without ever taking the lock.
    EXPECT_TRUE(procesos.Terminando());
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
}

TEST_F(Principal, SeActivaAlMostrarseTrasLaCarga)
{
    VentanaPrincipal v(e, servicios);
    int activaciones = 0;
    v.AlActivarse = [&] { ++activaciones; };
    ASSERT_TRUE(v.Cargar());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // Five event passes bring exactly one activation, made after the load completed.
    EXPECT_EQ(activaciones, 1);
    // Before the load completed nothing ran: the splash's closing did not count.
}

} // namespace
} // namespace trazel::ui
