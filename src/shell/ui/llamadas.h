#pragma once
#include "common/ui/ventanas.h"

#include <functional>

class QWidget;

namespace trazel {
struct Sesion;
}

// The operations with which the main window opens the windows of the other
// parts (registered in common/ui/ventanas.h).
//
// The design windows act on the session's pending request (Sesion::Pendiente)
// on their activation. Opening a design file leaves Sesion::ArchivoDisenoAbierto
// holding the whole file, already checked, positioned after its two header
// lines; the residence window reads the rest with LeerDisenoCasa and then
// resets ArchivoDisenoAbierto (the file is "closed"). A design window that
// writes the snapshot puts the count of characters written as "?" in
// Sesion::CaracteresPerdidosInstantanea; saving tells the user.
namespace trazel::ui {

// The session operations of the main window. casasCALL and edificiosCALL set
// the hand-over for a residence or a building and show that window;
// setupsCALL and cortosCALL only show theirs. A window that is not available
// leaves the session untouched. When the window would start a design of
// another kind, `confirmarCambio` (if given) is asked first, and false keeps
// the current design and shows nothing.
void casasCALL(QWidget* padre, Sesion& sesion, plataforma::IMensajes* mensajes,
               const std::function<bool()>& confirmarCambio = {});
void edificiosCALL(QWidget* padre, Sesion& sesion, plataforma::IMensajes* mensajes,
                   const std::function<bool()>& confirmarCambio = {});
void setupsCALL(QWidget* padre, plataforma::IMensajes* mensajes);
void cortosCALL(QWidget* padre, plataforma::IMensajes* mensajes);

} // namespace trazel::ui
