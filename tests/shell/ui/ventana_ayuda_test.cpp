/*
 * Tests the help window and the two ways help is reached. VentanaAyuda is opened on an installed
 * help file in Spanish or in English, and its contents tree, keyword index and word search each
 * pick the topic it shows. A missing file is reported in the window's page, or in one message box
 * when AyudaQt is asked for it. The F1 handler sends F1 pressed in any widget to a help service.
 * Each test works in its own temporary folder, and the F1 test removes its process-wide handler
 * before it asserts.
 */
#include "shell/ui/ventana_ayuda.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/fake/ayuda_falsa.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/plataforma.h"
#include "platform/qt/ayuda_qt.h"
#include "shell/ayuda.h"
#include "support/core_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace trazel::ui {
namespace {

// The help as start-up leaves it: both languages installed, one of them active.
std::filesystem::path AyudaActiva(const std::filesystem::path& carpeta, Idioma idioma)
{
    InstalarAyuda(carpeta);
    // EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_TRUE(CopiarAyudaIdioma(carpeta, idioma));
    // The path handed back is the active help file, which the window opens.
    return RutaReal(carpeta, archivos::kAyuda);
}

TEST(VentanaAyuda, SeAbreEnEspanolYSuBusquedaEncuentraUnaPalabra)
{
    prueba::CarpetaTemporal carpeta;
    VentanaAyuda v(AyudaActiva(carpeta.Ruta(), Idioma::Espanol));
    // Everything after this reads what loading put in the widgets, so the test stops here if
    // nothing loaded.
    ASSERT_TRUE(v.Cargada());
    EXPECT_EQ(v.windowTitle(), "Ayuda de Trazel V1.0");
    EXPECT_EQ(v.Pestanas->tabText(0), "Contenido");
    EXPECT_EQ(v.Pestanas->tabText(1), "Índice");
    EXPECT_EQ(v.Pestanas->tabText(2), "Buscar");
    EXPECT_GT(v.Contenido->topLevelItemCount(), 2);
    EXPECT_TRUE(v.Pagina->toPlainText().contains("Código Eléctrico Nacional"));

    v.TextoBuscar->setText("secadoras");
    // The click goes through the button's signal, the same path a user takes.
    v.BotonBuscar->click();
    ASSERT_GT(v.Resultados->count(), 0);
    EXPECT_TRUE(v.Resultados->item(0)->flags() & Qt::ItemIsEnabled);
    // Each result stores its topic id under Qt::UserRole, and the first result is the one shown.
    EXPECT_EQ(v.TemaActual(), v.Resultados->item(0)->data(Qt::UserRole).toString());

    // A search with no match leaves one item holding a message rather than an empty list.
    v.Buscar("palabraquenoexiste");
    ASSERT_EQ(v.Resultados->count(), 1);
    EXPECT_EQ(v.Resultados->item(0)->text(), "Ningún tema contiene esas palabras.");
}

TEST(VentanaAyuda, SeAbreEnInglesConContenidoEIndice)
{
    prueba::CarpetaTemporal carpeta;
    VentanaAyuda v(AyudaActiva(carpeta.Ruta(), Idioma::Ingles));
    ASSERT_TRUE(v.Cargada());
    EXPECT_EQ(v.windowTitle(), "Trazel V1.0 Help");
    EXPECT_EQ(v.Pestanas->tabText(0), "Contents");
    EXPECT_TRUE(v.Pagina->toPlainText().contains("National Electrical Code"));

    // Two words are searched together; the topic ids gathered below come from each result's
    // UserRole.
    v.Buscar("voltage drop");
    QStringList temas;
    for (int i = 0; i < v.Resultados->count(); ++i)
        temas << v.Resultados->item(i)->data(Qt::UserRole).toString();
    EXPECT_TRUE(temas.contains("edificios")) << temas.join(",").toStdString();
    // QStringList::value(0) gives an empty string on an empty list, so with no results this
    // expects no topic shown.
    EXPECT_EQ(v.TemaActual(), temas.value(0));

    // Typing in the index picks the first keyword that starts so; opening it
    // shows its topic.
    v.TextoIndice->setText("dry");
    // Setting the text alone moves the index's current item; no key press is needed.
    ASSERT_NE(v.Indice->currentItem(), nullptr);
    EXPECT_EQ(v.Indice->currentItem()->text(), "Dryers (220-18)");
    // Emitting returnPressed acts as Enter without sending a key event.
    emit v.TextoIndice->returnPressed();
    EXPECT_EQ(v.TemaActual(), "secadoras");

    // A contents entry shows its topic when clicked.
    QTreeWidgetItem* primero = v.Contenido->topLevelItem(0);
    // Clicking the first top-level entry opens its topic.
    emit v.Contenido->itemClicked(primero, 0);
    EXPECT_EQ(v.TemaActual(), "inicio");
}

TEST(VentanaAyuda, ArchivoQueFaltaSeDiceEnLaVentana)
{
    prueba::CarpetaTemporal carpeta;
    // The folder is new and empty, so the file cannot exist; the window is still built and reports
    // it.
    VentanaAyuda v(carpeta.Ruta() / "TRAZEL V1.HLP");
    EXPECT_FALSE(v.Cargada());
    EXPECT_TRUE(v.Pagina->toPlainText().contains("TRAZEL V1.HLP"));
}

TEST(AyudaQt, ArchivoQueFaltaSeAvisaSinAbrirVentana)
{
    prueba::CarpetaTemporal carpeta;
    plataforma::fake::MensajesFalsos mensajes;
    // The fake collects the message that replaces the window. MostrarVentanaAyuda is what AyudaQt
    // calls to open a window, and it is not reached here.
    plataforma::qt::AyudaQt(&mensajes, MostrarVentanaAyuda).MostrarAyuda(carpeta.Ruta() / "TRAZEL V1.HLP");
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find("TRAZEL V1.HLP"), std::string::npos);
}


TEST(TeclaAyuda, F1AbreLaAyudaDesdeCualquierVentana)
{
    plataforma::fake::AyudaFalsa ayuda;
    // The handler is installed process-wide, so it sees keys sent to any widget.
    plataforma::qt::InstalarTeclaAyuda("/programa/TRAZEL V1.HLP", &ayuda);

    QWidget ventana;
    auto* caja = new QLineEdit(&ventana);
    ventana.show();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // F1 goes to the line edit, not to the window, so it has to be caught before the focused
    // widget handles it.
    QApplication::sendEvent(caja, &f1);
    QKeyEvent otra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Any other key passes through; the edit must end up holding "a".
    QApplication::sendEvent(caja, &otra);

    // The key must not reach this test's help after it ends.
    plataforma::qt::InstalarTeclaAyuda({}, nullptr);
    ASSERT_EQ(ayuda.mostradas.size(), 1u);
    // The path given at install reaches the help service unchanged.
    EXPECT_EQ(ayuda.mostradas[0], std::filesystem::path("/programa/TRAZEL V1.HLP"));
    EXPECT_EQ(caja->text(), "a");
}

} // namespace
} // namespace trazel::ui
