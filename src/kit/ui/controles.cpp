#include "kit/ui/controles.h"

#include "kit/ui/num_combo.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace trazel::ui {

namespace {

void PonerAyuda(QWidget* control, const char* ayuda)
{
    if (*ayuda) control->setToolTip(QString::fromUtf8(ayuda));
}

} // namespace

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}

NumCombo* CajaNumero(QWidget* padre, const char* nombre, const char* ayuda)
{
    auto* c = new NumCombo(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    PonerAyuda(c, ayuda);
    return c;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, const char* ayuda)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    PonerAyuda(b, ayuda);
    b->setAutoDefault(false);
    return b;
}

QComboBox* ComboEditable(QWidget* padre, const char* nombre, const char* texto, const char* ayuda)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEditText(QString::fromUtf8(texto));
    PonerAyuda(c, ayuda);
    return c;
}

QProgressBar* BarraCalculo(QWidget* padre, const char* nombre, const char* ayuda)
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
