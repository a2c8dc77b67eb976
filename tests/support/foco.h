#pragma once
// Moving the keyboard focus as the user does, so a window test sees what the
// real widgets send (and what they do not send) when a box is left.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace trazel::prueba {

inline void ProcesarEventos()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The combo an editable combo's text box belongs to, or the box itself.
inline QWidget* CajaEntera(QWidget* w)
{
    if (w && qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) return w->parentWidget();
    return w;
}

// True when the focus is in the box (a combo and its text box are one box).
inline bool FocoEn(QWidget* caja)
{
    QWidget* f = QApplication::focusWidget();
    return f && CajaEntera(f) == CajaEntera(caja);
}

// Gives the box the focus, its window shown and active.
inline void EntrarEn(QWidget* caja)
{
    QWidget* ventana = caja->window();
    if (!ventana->isVisible()) ventana->show();
    ventana->activateWindow();
    ProcesarEventos();
    caja->setFocus(Qt::MouseFocusReason);
    ProcesarEventos();
    EXPECT_TRUE(FocoEn(caja)) << "the box did not take the focus";
}

// The user tabs from the box to the next control of its window: the focus
// really moves, and whatever the box does on losing it happens. Where the
// focus ends is left to the caller: a window may take the user back to a box
// whose value it refused.
inline void IntentarSalirConTabulador(QWidget* caja)
{
    if (!FocoEn(caja)) EntrarEn(caja);
    QWidget* entera = CajaEntera(caja);
    QWidget* otro = entera->nextInFocusChain();
    while (otro != entera && (!(otro->focusPolicy() & Qt::TabFocus) || !otro->isVisible() || !otro->isEnabled() ||
                              otro->window() != entera->window() || CajaEntera(otro) == entera))
        otro = otro->nextInFocusChain();
    ASSERT_NE(otro, entera) << "no other control to move the focus to";
    otro->setFocus(Qt::TabFocusReason);
    ProcesarEventos();
}

// The same, for a box the focus must leave.
inline void SalirConTabulador(QWidget* caja)
{
    IntentarSalirConTabulador(caja);
    EXPECT_FALSE(FocoEn(caja)) << "the focus did not leave the box";
}

} // namespace trazel::prueba
