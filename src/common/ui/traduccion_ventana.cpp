#include "common/ui/traduccion_ventana.h"

#include "common/ui/ancho_titulo.h"

#include "common/diccionario.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

namespace trazel::ui {
namespace {

constexpr const char* kPropIdioma = "trazelIdioma";
constexpr const char* kPropNoTraducir = "trazelNoTraducir";
// Item data role holding an item's key; far above the roles windows use.
constexpr int kRolClave = Qt::UserRole + 0x5A10;
constexpr int kRolMostrado = Qt::UserRole + 0x5A11;

QString ATexto(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// What one text slot should show now, given what it shows and what was
// remembered about it. Updates the remembered key and shown text.
// Returns nothing when the slot must be left as it is.
std::optional<QString> Resolver(const QString& actual, QVariant& clave, QVariant& mostrado, Idioma idioma)
{
    QString k;
    if (clave.isValid() && mostrado.isValid() && actual == mostrado.toString()) {
        k = clave.toString();
    } else {
        // New text (first translation, or set by code since): it counts only
        // when it is a key, of the dictionary or of the program's own texts.
        const QByteArray utf8 = actual.toUtf8();
        const std::string_view texto(utf8.constData(), static_cast<size_t>(utf8.size()));
        if (!BuscarEntrada(texto) && !BuscarMensaje(texto)) {
            clave = QVariant();
            mostrado = QVariant();
            return std::nullopt;
        }
        k = actual;
    }
    const QByteArray utf8 = k.toUtf8();
    QString texto =
        ATexto(TraducirCorrecto(Clave(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()))), idioma));
    clave = k;
    mostrado = texto;
    return texto;
}

// One text held by an object, its key and shown text kept as properties.
template <typename Leer, typename Poner>
void TraducirPropiedad(QObject* o, const char* ranura, Idioma idioma, Leer leer, Poner poner)
{
    const QByteArray pk = QByteArray("_trazelClave_") + ranura;
    const QByteArray pm = QByteArray("_trazelMostrado_") + ranura;
    const QString actual = leer();
    if (actual.isEmpty() && !o->property(pk.constData()).isValid())
        return;
    QVariant clave = o->property(pk.constData());
    QVariant mostrado = o->property(pm.constData());
    auto texto = Resolver(actual, clave, mostrado, idioma);
    o->setProperty(pk.constData(), clave);
    o->setProperty(pm.constData(), mostrado);
    if (texto && *texto != actual)
        poner(*texto);
}

// Whether the object belongs to this window: not inside another window
// (a dialog parented to it) nor inside a part marked as not translated.
// Menus are windows of their own in Qt, yet part of the window's menu bar.
bool Pertenece(const QObject* o, const QWidget* ventana)
{
    for (; o && o != ventana; o = o->parent()) {
        if (o->property(kPropNoTraducir).toBool())
            return false;
        if (auto w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !qobject_cast<const QMenu*>(w))
            return false;
    }
    return o == ventana && !ventana->property(kPropNoTraducir).toBool();
}

template <typename Item>
void TraducirItem(Item* item, Idioma idioma)
{
    QVariant clave = item->data(kRolClave);
    QVariant mostrado = item->data(kRolMostrado);
    const QString actual = item->text();
    auto texto = Resolver(actual, clave, mostrado, idioma);
    item->setData(kRolClave, clave);
    item->setData(kRolMostrado, mostrado);
    if (texto && *texto != actual)
        item->setText(*texto);
}

void TraducirCombo(QComboBox* c, Idioma idioma)
{
    // The edit text of an editable combo is what the user typed or chose: it
    // is data, like a text box, and keeps its text.
    const bool editable = c->isEditable();
    const QString escrito = c->currentText();
    // Retitling the current item puts the item's text in the edit box for a
    // moment before the typed text goes back: a window reacting to edit text
    // changes would take that passing text for one the user chose.
    const QSignalBlocker callado(editable ? c : nullptr);
    for (int i = 0; i < c->count(); ++i) {
        QVariant clave = c->itemData(i, kRolClave);
        QVariant mostrado = c->itemData(i, kRolMostrado);
        const QString actual = c->itemText(i);
        auto texto = Resolver(actual, clave, mostrado, idioma);
        c->setItemData(i, clave, kRolClave);
        c->setItemData(i, mostrado, kRolMostrado);
        if (texto && *texto != actual)
            c->setItemText(i, *texto);
    }
    if (editable && c->currentText() != escrito)
        c->setEditText(escrito);
}

void TraducirPestanas(QTabWidget* t, Idioma idioma)
{
    for (int i = 0; i < t->count(); ++i) {
        const QByteArray n = QByteArray::number(i);
        TraducirPropiedad(t, ("pestana" + n).constData(), idioma, [&] { return t->tabText(i); },
                          [&](const QString& s) { t->setTabText(i, s); });
        TraducirPropiedad(t, ("ayudaPestana" + n).constData(), idioma, [&] { return t->tabToolTip(i); },
                          [&](const QString& s) { t->setTabToolTip(i, s); });
    }
}

void TraducirAccion(QAction* a, Idioma idioma)
{
    if (a->isSeparator())
        return;
    TraducirPropiedad(a, "texto", idioma, [&] { return a->text(); }, [&](const QString& s) { a->setText(s); });
    TraducirPropiedad(a, "ayuda", idioma, [&] { return a->toolTip(); },
                      [&](const QString& s) { a->setToolTip(s); });
}

void TraducirControl(QWidget* w, Idioma idioma)
{
    TraducirPropiedad(w, "ayuda", idioma, [&] { return w->toolTip(); }, [&](const QString& s) { w->setToolTip(s); });
    if (auto l = qobject_cast<QLabel*>(w)) {
        TraducirPropiedad(w, "texto", idioma, [&] { return l->text(); }, [&](const QString& s) { l->setText(s); });
    } else if (auto b = qobject_cast<QAbstractButton*>(w)) {
        // A tool button showing an action takes its text from the action.
        auto tb = qobject_cast<QToolButton*>(w);
        if (!tb || !tb->defaultAction())
            TraducirPropiedad(w, "texto", idioma, [&] { return b->text(); }, [&](const QString& s) { b->setText(s); });
    } else if (auto g = qobject_cast<QGroupBox*>(w)) {
        TraducirPropiedad(w, "texto", idioma, [&] { return g->title(); }, [&](const QString& s) { g->setTitle(s); });
    } else if (auto c = qobject_cast<QComboBox*>(w)) {
        TraducirCombo(c, idioma);
    } else if (auto lw = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < lw->count(); ++i)
            TraducirItem(lw->item(i), idioma);
    } else if (auto t = qobject_cast<QTabWidget*>(w)) {
        TraducirPestanas(t, idioma);
    }
}

} // namespace

void TraducirVentana(QWidget* ventana, Idioma idioma)
{
    if (!ventana)
        return;
    // Titles change length with the language: windows make room for them.
    VigilarAnchoDeTitulos();
    ventana->setProperty(kPropIdioma, static_cast<int>(idioma));
    if (ventana->property(kPropNoTraducir).toBool())
        return;
    TraducirPropiedad(ventana, "titulo", idioma, [&] { return ventana->windowTitle(); },
                      [&](const QString& s) { ventana->setWindowTitle(s); });

    QList<QWidget*> controles = ventana->findChildren<QWidget*>();
    controles.prepend(ventana);
    QSet<QAction*> acciones;
    for (QAction* a : ventana->findChildren<QAction*>())
        if (Pertenece(a, ventana))
            acciones.insert(a);
    for (QWidget* w : controles) {
        if (!Pertenece(w, ventana))
            continue;
        if (w != ventana)
            TraducirControl(w, idioma);
        else
            TraducirPropiedad(w, "ayuda", idioma, [&] { return w->toolTip(); },
                              [&](const QString& s) { w->setToolTip(s); });
        for (QAction* a : w->actions())
            acciones.insert(a);
        if (auto m = qobject_cast<QMenu*>(w))
            acciones.insert(m->menuAction());
    }
    for (QAction* a : acciones)
        TraducirAccion(a, idioma);
}

std::optional<Idioma> IdiomaDeVentana(const QWidget* ventana)
{
    if (!ventana)
        return std::nullopt;
    const QVariant v = ventana->property(kPropIdioma);
    if (!v.isValid())
        return std::nullopt;
    return v.toInt() == 2 ? Idioma::Ingles : Idioma::Espanol;
}

Idioma IdiomaVentana(const QWidget* ventana, Idioma idiomaSesion)
{
    return IdiomaDeVentana(ventana).value_or(idiomaSesion);
}

std::string TraducirCorrectoVentana(const QWidget* ventana, Clave clave)
{
    if (auto idioma = IdiomaDeVentana(ventana))
        return TraducirCorrecto(clave, *idioma);
    return NormalizarTexto(clave.Texto());
}

} // namespace trazel::ui
