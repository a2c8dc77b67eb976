/*
 * Tests the Qt message boxes and Qt's own translations. Each box test queues a single-shot timer
 * that fires once Mostrar is running the modal box. The timer finds the visible QMessageBox among
 * the top-level widgets, reads what it needs and clicks a button, which lets Mostrar return. The
 * checks cover button labels in the program's language, a box wide enough for a long title, and a
 * long path that wraps inside a box no wider than three quarters of the screen. The last test
 * turns Qt's Spanish texts on and off.
 */
#include "platform/qt/mensajes_qt.h"

#include "common/traduccion.h"
#include "platform/qt/idioma_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace trazel::plataforma::qt {
namespace {

TEST(MensajesQt, LosBotonesHablanElIdiomaDelPrograma)
{
    Idioma idioma = Idioma::Espanol;
    MensajesQt m;
    // Button labels come through this hook, so changing `idioma` between cases changes the labels
    // of the next box.
    m.textoBoton = [&idioma](Clave k) { return TraducirCorrecto(k, idioma); };
    struct Caso {
        Idioma idioma;
        QMessageBox::StandardButton pulsado;
        Respuesta respuesta;
        const char *si, *no, *cancelar;
    } casos[] = {
        {Idioma::Espanol, QMessageBox::No, Respuesta::No, "&Si", "&No", "&Cancelar"},
        {Idioma::Espanol, QMessageBox::Cancel, Respuesta::Cancelar, "&Si", "&No", "&Cancelar"},
        {Idioma::Ingles, QMessageBox::Yes, Respuesta::Si, "&Yes", "&No", "&Cancel"},
    };
    for (const Caso& c : casos) {
        idioma = c.idioma;
        std::map<QMessageBox::StandardButton, QString> textos;
        // The timer fires only after Mostrar has entered the box's modal loop, when the box is on
        // screen.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                    for (QAbstractButton* b : caja->buttons()) textos[caja->standardButton(b)] = b->text();
                    // Clicking the case's button closes the box; Mostrar must return the matching
                    // Respuesta, for example Cancel gives Respuesta::Cancelar.
                    caja->button(c.pulsado)->click();
                    return;
                }
            // Reached only when no visible message box was found.
            ADD_FAILURE() << "no message box";
        });
        EXPECT_EQ(m.Mostrar("¿Desea guardar?", Botones::SiNoCancelar, Icono::Pregunta), c.respuesta);
        EXPECT_EQ(textos[QMessageBox::Yes].toStdString(), c.si);
        EXPECT_EQ(textos[QMessageBox::No].toStdString(), c.no);
        EXPECT_EQ(textos[QMessageBox::Cancel].toStdString(), c.cancelar);
    }
}

TEST(MensajesQt, UnaCajaDeTextoCortoCabeSuTitulo)
{
    MensajesQt m;
    const std::string titulo = "Detalles del Aparato con un título bastante largo...";
    int ancho = 0, necesario = 0;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                ancho = caja->width();
                // The least width the test accepts is the title's text width plus 120 pixels.
                necesario = caja->fontMetrics().horizontalAdvance(caja->windowTitle()) + 120;
                caja->button(QMessageBox::Ok)->click();
                return;
            }
        ADD_FAILURE() << "no message box";
    });
    // The text is short but the title is long, so the box has to widen for the title rather than
    // fit only its text.
    m.Mostrar("Sí", Botones::Aceptar, Icono::Informacion, titulo);
    EXPECT_GE(ancho, necesario);
}

// A message naming a long path wraps it inside a box of normal width
// instead of growing to the screen's width and cutting it.
TEST(MensajesQt, UnaRutaLargaSeParteDentroDeLaCaja)
{
    MensajesQt m;
    // The 251 'a's make a path with no place to break that is longer than a line of the box.
    const std::string ruta = "/home/usuario/proyectos/" + std::string(251, 'a') + ".tz1";
    const std::string texto = "No se pudo guardar el diseño en el archivo " + ruta + ": El disco está lleno";
    int ancho = 0, alto = 0, altoNecesario = 0, anchoPantalla = 0;
    QString mostrado;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                auto* etiqueta = caja->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ancho = caja->width();
                anchoPantalla = caja->screen()->availableGeometry().width();
                if (etiqueta) {
                    mostrado = etiqueta->text();
                    alto = etiqueta->height();
                    // heightForWidth gives the height the label needs at its current width; an
                    // actual height below it means the text is cut off.
                    altoNecesario = etiqueta->heightForWidth(etiqueta->width());
                }
                caja->button(QMessageBox::Ok)->click();
                return;
            }
        ADD_FAILURE() << "no message box";
    });
    m.Mostrar(texto, Botones::Aceptar, Icono::Exclamacion);
    EXPECT_LE(ancho, anchoPantalla * 3 / 4);
    EXPECT_GE(alto, altoNecesario) << "the label cuts its text";
    // With the zero-width spaces (U+200B) removed, the text must match exactly, so those spaces
    // are the only change made to let the path wrap.
    EXPECT_EQ(mostrado.remove(QChar(0x200B)).toStdString(), texto);
}

TEST(IdiomaQt, LosTextosPropiosDeQtEnEspanol)
{
    const auto cancelar = [] {
        QDialogButtonBox caja(QDialogButtonBox::Cancel);
        return caja.button(QDialogButtonBox::Cancel)->text().remove('&').toStdString();
    };
    // The test stops here when IdiomaQt cannot load the translations, rather than reporting wrong
    // texts.
    ASSERT_TRUE(IdiomaQt(true)) << "Qt's Spanish translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(cancelar(), "Cancelar");
    // A string from the print dialog's context shows that the translation covers Qt's dialogs, not
    // only button boxes.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), "Imprimir");
    IdiomaQt(false);
    // Turning the language off brings back Qt's English texts.
    EXPECT_EQ(cancelar(), "Cancel");
}

} // namespace
} // namespace trazel::plataforma::qt
