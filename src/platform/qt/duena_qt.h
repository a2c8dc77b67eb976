#pragma once
#include <QApplication>
#include <QWidget>

namespace trazel::plataforma::qt {

// The window a box or a dialog of the platform opens over: the modal window
// in front when there is one, so the new box blocks it rather than opening
// behind it; else the active window.
inline QWidget* DuenaDeCaja()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

} // namespace trazel::plataforma::qt
