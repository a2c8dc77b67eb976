/*
 * Drives TraducirVentana over a main window holding every kind of control it translates: titles,
 * menu and action texts, tooltips, labels, group boxes, check boxes, combo and list items, and tab
 * texts. The window records the language it was put in, which IdiomaDeVentana reads back and
 * TraducirCorrectoVentana uses. The tests switch to English, Spanish and English again, change a
 * caption from code between translations, type into an editable combo, and add a child dialog and
 * a marked label. Throughout, typed text, text boxes, non-key texts and the current selection must
 * stay as they were.
 */
#include "common/ui/traduccion_ventana.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace trazel::ui {
namespace {

// A window with one control of every kind the translation touches, and the
// text boxes it must leave alone.
struct VentanaDePrueba {
    // Owns the window; every pointer below is a child that the window's Qt object tree deletes
    // with it.
    QMainWindow ventana;
    QMenu* archivo;
    QAction* nuevo;
    QAction* prefijar;
    QAction* guardar;
    QPushButton* casas;
    QPushButton* configurar;
    QLabel* etiqueta;
    QLabel* sinClave;
    QGroupBox* marco;
    QCheckBox* casilla;
    QComboBox* tuberia;
    QComboBox* voltaje;
    QListWidget* lista;
    QTabWidget* pestanas;
    QLineEdit* caja;
    QPlainTextEdit* nota;

    VentanaDePrueba()
    {
        // All captions start as Spanish keys. Some of them, such as "&Prefijar..." and the Casas
        // tooltip, have a Spanish translation that differs from the key.
        ventana.setWindowTitle("Diseño de Instalaciones Electricas en Casas");
        archivo = ventana.menuBar()->addMenu("A&rchivo");
        nuevo = archivo->addAction("&Nuevo");
        archivo->addSeparator();
        prefijar = archivo->addAction("&Prefijar...");
        auto* barra = ventana.addToolBar("barra");
        guardar = barra->addAction("&Guardar");
        guardar->setToolTip("Presione para guardar estos valores");

        auto* centro = new QWidget(&ventana);
        auto* capa = new QVBoxLayout(centro);
        casas = new QPushButton("&Casas", centro);
        casas->setToolTip("Presione aquí para hacer diseño de un casa");
        configurar = new QPushButton("Configurar", centro);
        etiqueta = new QLabel("Tipo de Tubería:", centro);
        // A label whose text is no key, which every translation must leave alone.
        sinClave = new QLabel("Texto propio 12", centro);
        marco = new QGroupBox("Voltajes de Alimentación:", centro);
        casilla = new QCheckBox("Considerar &Futuras Expansiones...", marco);
        tuberia = new QComboBox(centro);
        tuberia->addItems({"No Metálica", "Metálica"});
        // The second item is selected; translating the items must not move the selection.
        tuberia->setCurrentIndex(1);
        voltaje = new QComboBox(centro);
        // An editable combo whose typed text "Horno" is also a key: its item is translated, its
        // typed text is not.
        voltaje->setEditable(true);
        voltaje->addItems({"Horno", "120"});
        voltaje->setEditText("Horno");
        lista = new QListWidget(centro);
        lista->addItems({"Refrigerador", "Secadora de Ropa", "Nevera portátil"});
        pestanas = new QTabWidget(centro);
        pestanas->addTab(new QWidget, "Resultados:");
        // Text boxes keep their content even when it is a key; only their tooltip is translated.
        caja = new QLineEdit("Horno", centro);
        caja->setToolTip("Area de construcción de la residencia");
        nota = new QPlainTextEdit("Sonido", centro);
        for (QWidget* w : std::initializer_list<QWidget*>{casas, configurar, etiqueta, sinClave, marco, tuberia,
                                                           voltaje, lista, pestanas, caja, nota})
            capa->addWidget(w);
        ventana.setCentralWidget(centro);
    }
};

// The Spanish state is reached by translating, not by going back to the constructor's texts. So
// "&Prefijar..." and "Configurar" both end as "&Configurar...", and the Casas tooltip gains
// "eléctrico".
void EsperarEspanol(const VentanaDePrueba& v)
{
    EXPECT_EQ(v.ventana.windowTitle(), "Diseño de Instalaciones Electricas en Casas");
    EXPECT_EQ(v.archivo->title(), "A&rchivo");
    EXPECT_EQ(v.nuevo->text(), "&Nuevo");
    EXPECT_EQ(v.prefijar->text(), "&Configurar...");
    EXPECT_EQ(v.guardar->text(), "&Guardar");
    EXPECT_EQ(v.guardar->toolTip(), "Presione para guardar estos valores");
    EXPECT_EQ(v.casas->text(), "&Casas");
    EXPECT_EQ(v.casas->toolTip(), "Presione aquí para hacer diseño eléctrico de un casa");
    EXPECT_EQ(v.configurar->text(), "&Configurar...");
    EXPECT_EQ(v.etiqueta->text(), "Tipo de Tubería:");
    EXPECT_EQ(v.marco->title(), "Voltajes de Alimentación:");
    EXPECT_EQ(v.casilla->text(), "Considerar &Futuras Expansiones...");
    EXPECT_EQ(v.tuberia->itemText(0), "No Metálica");
    EXPECT_EQ(v.tuberia->itemText(1), "Metálica");
    EXPECT_EQ(v.voltaje->itemText(0), "Horno");
    EXPECT_EQ(v.lista->item(0)->text(), "Refrigerador");
    EXPECT_EQ(v.lista->item(1)->text(), "Secadora de Ropa");
    EXPECT_EQ(v.pestanas->tabText(0), "Resultados:");
    EXPECT_EQ(v.caja->toolTip(), "Area de construcción de la residencia");
}

// Shortcut markers take the translation's own position, so "A&rchivo" becomes "&File".
void EsperarIngles(const VentanaDePrueba& v)
{
    EXPECT_EQ(v.ventana.windowTitle(), "Electrical Installation Design for Houses");
    EXPECT_EQ(v.archivo->title(), "&File");
    EXPECT_EQ(v.nuevo->text(), "&New");
    EXPECT_EQ(v.prefijar->text(), "&Setup...");
    EXPECT_EQ(v.guardar->text(), "&Save");
    EXPECT_EQ(v.guardar->toolTip(), "Press to keep these values");
    EXPECT_EQ(v.casas->text(), "&House");
    EXPECT_EQ(v.casas->toolTip(), "Press here to make electrical design of a house");
    EXPECT_EQ(v.configurar->text(), "&Setup...");
    EXPECT_EQ(v.etiqueta->text(), "Conduit Type:");
    EXPECT_EQ(v.marco->title(), "Supply Voltages:");
    EXPECT_EQ(v.casilla->text(), "Allow for &Future Expansion...");
    EXPECT_EQ(v.tuberia->itemText(0), "NonMetallic");
    EXPECT_EQ(v.tuberia->itemText(1), "Metallic");
    EXPECT_EQ(v.voltaje->itemText(0), "Oven");
    EXPECT_EQ(v.lista->item(0)->text(), "Refrigerator");
    EXPECT_EQ(v.lista->item(1)->text(), "Clothes Dryer");
    EXPECT_EQ(v.pestanas->tabText(0), "Results:");
    EXPECT_EQ(v.caja->toolTip(), "Floor area of the residence");
}

void EsperarIntactos(const VentanaDePrueba& v)
{
    // Not keys, or text boxes: the same in every language.
    EXPECT_EQ(v.sinClave->text(), "Texto propio 12");
    EXPECT_EQ(v.lista->item(2)->text(), "Nevera portátil");
    EXPECT_EQ(v.voltaje->itemText(1), "120");
    EXPECT_EQ(v.voltaje->currentText(), "Horno");
    EXPECT_EQ(v.caja->text(), "Horno");
    EXPECT_EQ(v.nota->toPlainText(), "Sonido");
    // The selection in the plain combo survives the translation of its items.
    EXPECT_EQ(v.tuberia->currentIndex(), 1);
}

TEST(TraducirVentana, InglesEspanolEInglesOtraVez)
{
    VentanaDePrueba v;
    // A window that was never translated has no language.
    EXPECT_EQ(IdiomaDeVentana(&v.ventana), std::nullopt);

    TraducirVentana(&v.ventana, Idioma::Ingles);
    EsperarIngles(v);
    EsperarIntactos(v);
    // After translating, the window reports English.
    EXPECT_EQ(IdiomaDeVentana(&v.ventana), Idioma::Ingles);

    // Going back to Spanish starts from the English captions, and a third pass shows that repeated
    // switches do not drift.
    TraducirVentana(&v.ventana, Idioma::Espanol);
    EsperarEspanol(v);
    EsperarIntactos(v);

    TraducirVentana(&v.ventana, Idioma::Ingles);
    EsperarIngles(v);
    EsperarIntactos(v);
}

TEST(TraducirVentana, TextoPuestoPorElCodigoSeTomaDeNuevo)
{
    VentanaDePrueba v;
    TraducirVentana(&v.ventana, Idioma::Ingles);
    // The code changes a caption between two translations: a key is
    // translated from then on, any other text is left as the code put it.
    v.etiqueta->setText("Prefijar (Personal)");
    // "Conduit Type:" is the English text of a key, not a key itself, so it stays as the code set
    // it even when the window turns Spanish.
    v.sinClave->setText("Conduit Type:");
    TraducirVentana(&v.ventana, Idioma::Ingles);
    // The key set by code is picked up on the next translation.
    EXPECT_EQ(v.etiqueta->text(), "Preset (Personal)");
    EXPECT_EQ(v.sinClave->text(), "Conduit Type:");
    TraducirVentana(&v.ventana, Idioma::Espanol);
    EXPECT_EQ(v.etiqueta->text(), "Prefijar (Personal)");
    EXPECT_EQ(v.sinClave->text(), "Conduit Type:");
}

TEST(TraducirVentana, ElTextoDeUnComboEditableNoPasaPorElDeSuLista)
{
    // The user emptied the box, or typed a text of no item, while the list
    // still points at its first item: translating, in any language and
    // again, never shows a window that item's text as typed.
    for (const char* escrito : {"", "Horn"}) {
        SCOPED_TRACE(escrito);
        VentanaDePrueba v;
        // The list points at "Horno" while the box shows other text, typed or empty.
        v.voltaje->setCurrentIndex(0);
        v.voltaje->setEditText(escrito);
        std::vector<QString> vistos;
        // Any edit-text or current-text signal fired during translation is recorded here; none may
        // fire.
        QObject::connect(v.voltaje, &QComboBox::editTextChanged, [&](const QString& t) { vistos.push_back(t); });
        QObject::connect(v.voltaje, &QComboBox::currentTextChanged, [&](const QString& t) { vistos.push_back(t); });
        for (Idioma idioma : {Idioma::Espanol, Idioma::Ingles, Idioma::Espanol}) {
            TraducirVentana(&v.ventana, idioma);
            // currentText must stay the typed text after every pass, never turning into the item's
            // text.
            EXPECT_EQ(v.voltaje->currentText(), escrito);
        }
        EXPECT_EQ(v.voltaje->itemText(0), "Horno");
        // The message after << is built only when the check fails, so front() is read only when
        // something was recorded.
        EXPECT_TRUE(vistos.empty()) << vistos.front().toStdString();
    }
}

TEST(TraducirVentana, DialogoHijoYPartesMarcadasNoSeTocan)
{
    VentanaDePrueba v;
    // The dialog is a child of the window, yet its label is left alone.
    QDialog hijo(&v.ventana);
    auto* etiqueta = new QLabel("Select a language:", &hijo);
    auto* marcada = new QLabel("Sonido", v.ventana.centralWidget());
    // This property marks a widget for TraducirVentana to skip.
    marcada->setProperty("trazelNoTraducir", true);
    TraducirVentana(&v.ventana, Idioma::Ingles);
    EXPECT_EQ(etiqueta->text(), "Select a language:");
    EXPECT_EQ(marcada->text(), "Sonido");
    // This label proves the pass did translate the window itself.
    EXPECT_EQ(v.etiqueta->text(), "Conduit Type:");
}

TEST(TraducirVentana, TraducirCorrectoDeLaVentanaUsaSuIdioma)
{
    // A bare widget with no language yet returns the key's text as it is.
    QWidget w;
    EXPECT_EQ(TraducirCorrectoVentana(&w, Clave("¡ADVERTENCIA!...")), "¡ADVERTENCIA!...");
    TraducirVentana(&w, Idioma::Ingles);
    EXPECT_EQ(TraducirCorrectoVentana(&w, Clave("¡ADVERTENCIA!...")), "WARNING! . . . ");
    // Text that is no key is normalized here as well.
    EXPECT_EQ(TraducirCorrectoVentana(&w, Clave("2.50")), "2.5");
    TraducirVentana(&w, Idioma::Espanol);
    EXPECT_EQ(TraducirCorrectoVentana(&w, Clave("y")), "/");
}

} // namespace
} // namespace trazel::ui
