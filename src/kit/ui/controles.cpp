/*
 * Builds the controls that windows keep making. Each factory creates the widget under `padre` and
 * sets the object name the window uses to find it. It turns the optional Spanish key into a
 * caption or tip through Q, then returns the widget without placing it.
 */
#include "kit/ui/controles.h"

#include "kit/ui/num_combo.h"
#include "platform/qt/texto_qt.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace trazel::ui {

namespace {

// An absent key leaves the tooltip untouched, so a control built without one has no tip at all.
void PonerAyuda(QWidget* control, std::optional<Clave> ayuda)
{
    if (ayuda) control->setToolTip(Q(*ayuda));
}

} // namespace

QLabel* Etiqueta(QWidget* padre, const char* nombre, std::optional<Clave> texto)
{
    auto* l = new QLabel(texto ? Q(*texto) : QString(), padre);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

NumCombo* CajaNumero(QWidget* padre, const char* nombre, std::optional<Clave> ayuda)
{
    auto* c = new NumCombo(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    PonerAyuda(c, ayuda);
    return c;
}

QPushButton* Boton(QWidget* padre, const char* nombre, Clave texto, std::optional<Clave> ayuda)
{
    auto* b = new QPushButton(Q(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    PonerAyuda(b, ayuda);
    // Inside a dialog an auto-default button can take Enter while a box has focus; switching it
    // off leaves Enter to the box.
    b->setAutoDefault(false);
    return b;
}

QComboBox* ComboEditable(QWidget* padre, const char* nombre, const char* escrito, std::optional<Clave> ayuda)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setEditable(true);
    // NoInsert keeps the list as it is: Enter on typed text ends the edit without adding an item.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEditText(QString::fromUtf8(escrito));
    PonerAyuda(c, ayuda);
    return c;
}

QProgressBar* BarraCalculo(QWidget* padre, const char* nombre, std::optional<Clave> ayuda)
{
    auto* b = new QProgressBar(padre);
    b->setObjectName(QString::fromUtf8(nombre));
    PonerAyuda(b, ayuda);
    b->setRange(0, 100);
    b->setTextVisible(false);
    b->hide();
    return b;
}

} // namespace trazel::ui
