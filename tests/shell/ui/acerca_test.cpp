/*
 * Tests the about window `propaganda`: its title and revision line in both languages, the fallback
 * to the running program's date, the start sound, the web link, the note for the update part, and
 * closing. The fixture writes a small file named trazel with a fixed modification time, so the
 * date text can be predicted. It also forces an English default locale, which shows that the date
 * follows the session language instead, and it restores the earlier locale on teardown.
 */
#include "shell/ui/acerca.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "common/fabricante.h"
#include "kit/ui/fecha_revision.h"
#include "shell/info_archivo.h"
#include "support/core_test_support.h"
#include "support/ventanas_prueba.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;

struct Acerca : ::testing::Test, prueba::EntornoVentanas {
    // Member initializers run before the constructor body, so this holds the default locale from
    // before the English one is set.
    QLocale localeAnterior;
    fs::path exe = carpeta.Ruta() / "trazel";

    Acerca() : EntornoVentanas(prueba::kCarpetaVacia)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        prueba::PonerBytes(exe, "programa");
        // 1 June 2024, 10:20:30 local time.
        std::tm t{};
        // tm_year counts from 1900 and tm_mon from zero, so 124 and 5 mean June 2024.
        t.tm_year = 124;
        t.tm_mon = 5;
        t.tm_mday = 1;
        t.tm_hour = 10;
        t.tm_min = 20;
        t.tm_sec = 30;
        // -1 lets mktime work out daylight saving itself, so the file reads 10:20:30 local time in
        // any season.
        t.tm_isdst = -1;
        // last_write_time takes a file_clock time, so the local time goes through time_t and
        // system_clock first.
        fs::last_write_time(exe, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(std::mktime(&t))));
    }
    ~Acerca() override
    {
        QLocale::setDefault(localeAnterior);
    }
    static void Eventos()
    {
        // Several passes let events posted while earlier ones are handled run before the checks.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
};

TEST_F(Acerca, RevisionEnAmbosIdiomas)
{
    {
        propaganda p(sesion, servicios, nullptr, exe);
        EXPECT_EQ(p.windowTitle(), "Trazel V1.0");
        const QString texto = p.RevisionDel->text();
        // The date speaks the program's language, not the system's English.
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Trazel V1.0c del:    sábado, 1 de junio de 2024 10:20:30")))
            << texto.toStdString();
        // Ties the label to TextoFechaRevision for the same date, beyond the fixed prefix checked
        // above.
        EXPECT_EQ(texto, "Trazel V1.0c del:    " +
                             TextoFechaRevision(SerialDeFecha({2024, 6, 1, 10, 20, 30}), Idioma::Espanol));
    }
    // The Spanish window has been destroyed at the end of the block above; a new one reads the
    // changed session language.
    sesion.Idioma = Idioma::Ingles;
    propaganda p(sesion, servicios, nullptr, exe);
    EXPECT_TRUE(p.RevisionDel->text().startsWith("Trazel V1.0c of:    Saturday, June 1, 2024"))
        << p.RevisionDel->text().toStdString();
    EXPECT_EQ(p.Command3->text(), "Actualize...");
}

TEST_F(Acerca, ElProgramaEnMarcha)
{
    // Without a file of its own, the date is the running program's.
    propaganda p(sesion, servicios);
    CFileInfo info;
    info.FullPathName(RutaEjecutable());
    EXPECT_TRUE(p.RevisionDel->text().endsWith(TextoFechaRevision(info.ModifyTime(), sesion.Idioma)));
}

TEST_F(Acerca, SonidoEnlaceYActualizacion)
{
    propaganda p(sesion, servicios, nullptr, exe);
    p.show();
    Eventos();
    ASSERT_EQ(sonido.reproducidos.size(), 1u);
    EXPECT_EQ(sonido.reproducidos[0], RutaReal(carpeta.Ruta(), archivos::kSonidoInicio));

    // A left-button release inside Label2 acts as the click on the link; sendEvent delivers it at
    // once.
    QMouseEvent pulsar(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(p.Label2, &pulsar);
    ASSERT_EQ(procesos.direcciones.size(), 1u);
    EXPECT_EQ(procesos.direcciones[0], fabricante::kDireccionWeb.Texto());

    // The update is a part of its own: until it is there, a note says so.
    p.Command3->click();
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "Esta parte de Trazel V1.0 todavía no está disponible.");

    p.Command1->click();
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(sonido.sonando);
}

} // namespace
} // namespace trazel::ui
