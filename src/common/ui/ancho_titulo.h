#pragma once

class QWidget;

namespace trazel::ui {

// From the first call on, every window of the program (message boxes aside,
// which size themselves) is made at least as wide as its title needs beside
// the title bar's icon and buttons, when it is shown and whenever its title
// changes, so no title is cut. Windows of a fixed size are left alone.
void VigilarAnchoDeTitulos();

// The width a window needs for its title, in pixels.
int AnchoParaTitulo(const QWidget* ventana);

} // namespace trazel::ui
