#pragma once
class QWidget;

namespace trazel::plataforma::qt {

// Shapes a window to its frame plus the rectangles of the controls placed
// directly on it; a minimized window is left as it is. Qt cannot shape a
// window manager's frame, so on a framed window only the client part changes.
void AjustarRegionAControles(QWidget* ventana);

} // namespace trazel::plataforma::qt
