#pragma once

#include <QString>

class QWidget;

namespace trazel::ui {

// From the first call on, every window of the program (message boxes aside,
// which size themselves) is made at least as wide as its title needs beside
// the title bar's icon and buttons, when it is shown and whenever its title
// changes, so no title is cut. Windows of a fixed size are left alone.
void VigilarAnchoDeTitulos();

// The width a window needs for its title, in pixels.
int AnchoParaTitulo(const QWidget* ventana);

// `titulo` with its part `parte` (a path, say) cut in the middle ("...")
// just enough for the window's present width to hold it: a window whose
// title carries a name of any length keeps its size.
QString TituloQueCabe(const QWidget* ventana, const QString& titulo, const QString& parte);

} // namespace trazel::ui
