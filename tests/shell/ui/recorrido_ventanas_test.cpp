// Every window of the program opened in turn, as a user goes through them, in
// either language, and read as the user reads it: at its first show every
// window shows its content whole, and in English no visible text may be
// Spanish that has an English text, nor hold a word that only Spanish texts
// use.
#include "common/archivo.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/carga_general.h"
#include "config/catalogo_paneles.h"
#include "config/tablas_integradas.h"
#include "config/ui/caracter.h"
#include "config/ui/carga.h"
#include "config/ui/necform.h"
#include "config/ui/notepad.h"
#include "config/ui/paneles.h"
#include "config/ui/setup.h"
#include "residence/aparato.h"
#include "residence/ui/aparatos.h"
#include "residence/ui/casas.h"
#include "residence/ui/expan.h"
#include "kit/ui/num_combo.h"
#include "residence/ui/presento20.h"
#include "residence/ui/prueba_ventanas.h"
#include "residence/ui/unifilar.h"
#include "shell/sesion.h"
#include "shortcircuit/ui/corto.h"
#include "shell/tipos_diseno.h"
#include "shell/traspaso.h"
#include "shell/ui/acerca.h"
#include "shell/ui/inicio.h"
#include "shell/ui/ventana_principal.h"
#include "support/core_test_support.h"
#include "support/ventanas_prueba.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;

void ProcesarRecorrido()
{
    for (int i = 0; i < 6; ++i) QApplication::processEvents();
}

// The fields of a line of the dictionary tables: quoted, tab separated.
std::vector<std::string> Campos(const std::string& linea)
{
    std::vector<std::string> campos;
    std::string actual;
    bool dentro = false;
    for (size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (!dentro && c == '"') {
            dentro = true;
            actual.clear();
        } else if (dentro && c == '\\' && i + 1 < linea.size()) {
            actual += linea[++i];
        } else if (dentro && c == '"') {
            dentro = false;
            campos.push_back(actual);
        } else if (dentro) {
            actual += c;
        }
    }
    return campos;
}

std::vector<std::string> Palabras(const QString& texto)
{
    std::vector<std::string> w;
    for (const QString& p : texto.toLower().split(QRegularExpression("[^\\p{L}]+"), Qt::SkipEmptyParts))
        w.push_back(p.toStdString());
    return w;
}

// What tells Spanish from English: the texts that have an English text of
// their own, and the words that only the Spanish side of the tables uses.
struct Vocabulario {
    std::map<std::string, std::string> ingles;  // Spanish key or text -> English
    std::set<std::string> soloEspanol;

    Vocabulario()
    {
        std::set<std::string> espanol, enIngles;
        for (const char* tabla : {"diccionario.tsv", "mensajes.tsv"}) {
            std::ifstream f(fs::path(TRAZEL_SOURCE_DIR) / "data" / tabla);
            for (std::string l; std::getline(f, l);) {
                if (l.empty() || l[0] == '#') continue;
                const auto c = Campos(l);
                if (c.size() < 3) continue;
                for (int i = 0; i < 2; ++i) {
                    if (c[i] != c[2]) ingles.emplace(c[i], c[2]);
                    for (auto& w : Palabras(QString::fromStdString(c[i]))) espanol.insert(w);
                }
                for (auto& w : Palabras(QString::fromStdString(c[2]))) enIngles.insert(w);
            }
        }
        for (const auto& w : espanol)
            if (!enIngles.count(w)) soloEspanol.insert(w);
    }

    // Why the text is Spanish; empty when it is not.
    std::string Espanol(const QString& visto) const
    {
        QString t = visto;
        t.remove('&');
        const std::string s = t.trimmed().toStdString();
        if (s.empty()) return {};
        if (auto i = ingles.find(s); i != ingles.end() && i->second != s)
            return "untranslated, English \"" + i->second + "\"";
        for (const auto& w : Palabras(t))
            if (soloEspanol.count(w)) return "Spanish word \"" + w + "\"";
        return {};
    }
};

// The texts of a window a user can see: captions, labels, buttons, frames,
// menus, tooltips, grids, lists and the choices of lists. Text boxes hold the
// user's own data and are not read.
std::vector<QString> TextosVisibles(QWidget* ventana)
{
    std::vector<QString> t{ventana->windowTitle()};
    QList<QWidget*> hijos = ventana->findChildren<QWidget*>();
    hijos.prepend(ventana);
    for (QWidget* w : hijos) {
        if (w != ventana && !w->isVisibleTo(ventana)) continue;
        t.push_back(w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) t.push_back(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) t.push_back(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) t.push_back(g->title());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) t.push_back(c->itemText(i));
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) t.push_back(l->item(i)->text());
        if (auto* g = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < g->columnCount(); ++c) {
                if (auto* h = g->horizontalHeaderItem(c)) t.push_back(h->text());
                for (int r = 0; r < g->rowCount(); ++r)
                    if (auto* i = g->item(r, c)) t.push_back(i->text());
            }
        }
        if (auto* m = qobject_cast<QMenuBar*>(w)) {
            for (QAction* a : m->actions()) {
                t.push_back(a->text());
                if (QMenu* sub = a->menu())
                    for (QAction* s : sub->actions()) t.push_back(s->text());
            }
        }
    }
    return t;
}

// Room for the icon and the buttons of a window's title bar, beside its title.
constexpr int kMarcoTitulo = 120;

// What a window cuts of its content at its size, measured against what the
// content needs in the window's font; one line for each thing cut.
void Medir(QWidget* ventana, std::ostream& out)
{
    // As the user sees it once its layout has taken in the texts it was filled with.
    if (QLayout* l = ventana->layout()) l->activate();
    const auto informar = [&](const QWidget* w, const QString& que) {
        out << ventana->objectName().toStdString() << "/" << w->objectName().toStdString() << ": "
            << que.toStdString() << "\n";
    };
    const int titulo = ventana->fontMetrics().horizontalAdvance(ventana->windowTitle()) + kMarcoTitulo;
    if (ventana->width() < titulo)
        informar(ventana, QString("title \"%1\" needs %2 px, the window is %3").arg(ventana->windowTitle()).arg(titulo).arg(ventana->width()));
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana) || w->width() <= 0) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            if (l->wordWrap() ? l->height() < l->heightForWidth(l->width()) : l->width() < l->sizeHint().width())
                informar(l, QString("\"%1\" needs %2x%3, has %4x%5")
                                .arg(l->text()).arg(l->sizeHint().width()).arg(l->heightForWidth(l->width()))
                                .arg(l->width()).arg(l->height()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            if (b->width() < b->sizeHint().width())
                informar(b, QString("\"%1\" needs %2 px, has %3").arg(b->text()).arg(b->sizeHint().width()).arg(b->width()));
        } else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            g->doItemsLayout();
            if (g->horizontalScrollBar()->maximum() > 0) informar(g, "needs a sideways scroll");
            if (g->verticalScrollBar()->maximum() > 0) informar(g, "hides rows below its fold");
            const QFontMetrics fc(g->font());
            for (int c = 0; c < g->columnCount(); ++c) {
                if (auto* h = g->horizontalHeaderItem(c); h && g->horizontalHeader()->sectionSizeHint(c) > g->columnWidth(c))
                    informar(g, QString("header \"%1\" does not fit its column").arg(h->text().trimmed()));
                for (int r = 0; r < g->rowCount(); ++r) {
                    const QString t = g->item(r, c) ? g->item(r, c)->text().trimmed() : QString();
                    // A rule of dashes fills its cell and may run past it.
                    if (!t.isEmpty() && t.count('-') != t.size() && fc.horizontalAdvance(t) + 8 > g->columnWidth(c))
                        informar(g, QString("\"%1\" does not fit its column").arg(t));
                }
            }
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            l->doItemsLayout();
            if (l->horizontalScrollBar()->maximum() > 0) informar(l, "needs a sideways scroll");
        }
    }
}

// A program folder as start-up leaves it, ready for a residence to be
// designed, and the user in the language given.
class Recorrido : public ::testing::Test, public prueba::EntornoVentanas {
protected:
    explicit Recorrido(Idioma idioma) : EntornoVentanas(prueba::kTablas | prueba::kPresetNec96)
    {
        sesion.Idioma = idioma;
        prueba::PonerBytes(R(archivos::kExpansion), "25\r\n");
        // The catalogue's descriptions are the user's data, in whatever
        // language the user wrote them.
        for (const auto& panel : LeerCatalogoPaneles(carpeta.Ruta()))
            datos.push_back(QString::fromStdString(panel.descripcion.Texto()));
    }
    // Pending calls of the fixture die with it: none may run in the next test.
    QObject vigencia_;

    // Lists what is Spanish in the texts seen in a window (in English).
    void Revisar(const QString& ventana, std::vector<QString> textos)
    {
        if (sesion.Idioma != Idioma::Ingles) return;
        for (QString t : textos) {
            for (const QString& d : datos) t.replace(d, "");
            if (std::string por = vocabulario.Espanol(t); !por.empty())
                espanol << ventana.toStdString() << ": \"" << t.toStdString() << "\" (" << por << ")\n";
        }
    }
    void Revisar(QWidget& w)
    {
        Medir(&w, cortado);
        Revisar(w.objectName(), TextosVisibles(&w));
    }
    // Shows the window, reads it and closes it.
    void Leer(QWidget& w)
    {
        w.show();
        ProcesarRecorrido();
        Revisar(w);
        w.hide();
    }
    // Reads the modal window of type V once it is open, then closes it.
    template <class V>
    void LeerAlAbrirse(std::function<void(V&)> despues = {})
    {
        QTimer::singleShot(0, &vigencia_, [this, despues] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* v = qobject_cast<V*>(w); v && v->isVisible()) {
                    ProcesarRecorrido();  // its filling laid out
                    Revisar(*v);
                    if (despues) despues(*v);
                    v->hide();
                    return;
                }
            ADD_FAILURE() << "the window did not open";
        });
    }

    const Vocabulario vocabulario;
    std::vector<QString> datos;
    std::ostringstream espanol;
    std::ostringstream cortado;

    void Recorrer();
};

template <Idioma I>
class RecorridoEn : public Recorrido {
protected:
    RecorridoEn() : Recorrido(I) {}
};
using VentanasEnIngles = RecorridoEn<Idioma::Ingles>;
using VentanasEnEspanol = RecorridoEn<Idioma::Espanol>;

// Every window in turn: the residence designed from the start through the
// residence window, then the configuration windows, the short-circuit
// calculator, the about box and the main window.
void Recorrido::Recorrer()
{
    {
        // A residence designed in English from the start: the appliances
        // added in the appliance dialog, the calculation run, the results
        // and the single-line diagram read while they are open.
        casas w(sesion, servicios);
        PrepararVentanaDiseno(sesion, kTipoCasa);
        w.show();
        ProcesarRecorrido();
        prueba::Confirmar(w.area, "100");
        ProcesarRecorrido();
        QTimer::singleShot(0, &vigencia_, [this] {
            for (QWidget* v : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<aparatos*>(v); d && d->isVisible()) {
                    // Enough kinds for a grid longer than a handful of rows.
                    const struct {
                        const char *tipo, *voltaje, *potencia;
                    } unidades[] = {{"Secadora de Ropa", "240", "5000"},  {"Triturador de Basura", "120", "1500"},
                                    {"Horno", "240", "3000"},             {"Refrigerador", "120", "600"},
                                    {"Estufa Eléctrica", "240", "8000"}, {"Lavaplatos", "120", "1200"},
                                    {"Calentador de Agua", "240", "4500"}, {"Lavadora de Ropa", "120", "1000"}};
                    for (const auto& u : unidades) {
                        d->descripcion->setEditText(
                            QString::fromStdString(TraducirCorrecto(Clave(u.tipo), sesion.Idioma)));
                        d->voltaje->setEditText(u.voltaje);
                        prueba::Confirmar(d->potencia, u.potencia);
                        d->Command1->click();
                    }
                    Revisar(*d);
                    d->Command1->click();
                    return;
                }
            ADD_FAILURE() << "the appliance dialog did not open";
        });
        w.Command4->click();
        ProcesarRecorrido();
        ASSERT_EQ(w.List1->count(), 8);
        Revisar(w);
        LeerAlAbrirse<presento20>([this](presento20& r) {
            LeerAlAbrirse<Unifilar>([this](Unifilar& d) {
                std::vector<QString> textos;
                for (const auto& e : d.Modelo().elementos)
                    if (e.visible) textos.push_back(QString::fromStdString(e.texto));
                Revisar("Unifilar (drawing)", textos);
            });
            r.Command2->click();
        });
        w.Command3->click();
        ProcesarRecorrido();
        EXPECT_TRUE(fs::exists(R(archivos::kResuelto)));
        expan e(sesion, servicios);
        Leer(e);
    }
    {
        ui::Setup w(sesion, servicios);
        Leer(w);
    }
    {
        EditorCargaGeneral editor(carpeta.Ruta());
        carga w(editor, sesion, servicios);
        Leer(w);
    }
    {
        paneles w(sesion, servicios);
        Leer(w);
        addpanel d(sesion, servicios);
        Leer(d);
    }
    {
        necform w(sesion, servicios);
        Leer(w);
        notepad n(sesion, servicios);
        Leer(n);
        caracter c(sesion, servicios);
        Leer(c);
    }
    {
        Corto w(sesion, servicios);
        Leer(w);
    }
    {
        propaganda w(sesion, servicios);
        Leer(w);
    }
    // Last: leaving the main window clears the program's temporary folder.
    {
        ajustes.Guardar("Software\\Morva Tessand\\Trazel\\Setup", "Path", carpeta.Ruta().string());
        ajustes.Guardar("Software\\Morva Tessand\\Trazel\\Setup", "Lenguaje", TextoIdioma(sesion.Idioma));
        Sesion propia;
        EntornoArranque e;
        e.sesion = &propia;
        e.mensajes = &mensajes;
        e.procesos = &procesos;
        e.sonido = &sonido;
        e.ajustes = &ajustes;
        e.cambiarCarpetaActual = false;
        e.localeSistema = "en_US";
        const int intervalo = inicio::IntervaloTimer;
        inicio::IntervaloTimer = 50;
        VentanaPrincipal v(e, servicios);
        ASSERT_TRUE(v.Cargar());
        inicio::IntervaloTimer = intervalo;
        ASSERT_EQ(propia.Idioma, sesion.Idioma);
        Leer(v);
    }
    for (const auto& m : mensajes.mostradas) ADD_FAILURE() << "message shown: " << m.texto;
}

TEST_F(VentanasEnIngles, NingunTextoVisibleQuedaEnEspanol)
{
    // The check itself tells the languages apart.
    EXPECT_NE(vocabulario.Espanol("Circuito"), "");
    EXPECT_NE(vocabulario.Espanol("2 Circuito con 2 # 8 AWG"), "");
    EXPECT_EQ(vocabulario.Espanol("2 Circuits with 2 # 8 AWG"), "");
    Recorrer();
    EXPECT_EQ(espanol.str(), "");
}

TEST_F(VentanasEnIngles, CadaVentanaMuestraSuContenidoEnteroAlAbrirse)
{
    Recorrer();
    EXPECT_EQ(cortado.str(), "");
}

TEST_F(VentanasEnEspanol, CadaVentanaMuestraSuContenidoEnteroAlAbrirse)
{
    Recorrer();
    EXPECT_EQ(cortado.str(), "");
}

} // namespace
} // namespace trazel::ui
