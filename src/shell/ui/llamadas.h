#pragma once
#include <functional>

class QDialog;
class QWidget;

namespace trazel {
struct Sesion;
}

// The windows the main window opens, and the operations that open them.
//
// Each part registers its window once, at program start in src/app/main.cpp
// (and in its own window tests), with a factory that builds it:
//
//   ui::RegistrarVentana(ui::Ventana::Casas, [](QWidget* padre) -> QDialog* { return new ui::casas(padre); });
//
// - The factory receives the main window as parent; the window's load belongs
//   in its constructor (or in its first show).
// - casas, edificios and Corto are built the first time they are needed and
//   then kept: leaving them hides them (hide(), accept() or done() end the
//   modal display) and the next call shows the same window again with
//   exec(), so they keep their contents between showings. Their activation
//   is their own (plataforma::qt::Activacion::Observar).
// - Setup, propaganda and Actualizando are built for each showing and
//   deleted when it ends, so each showing loads (and translates) them anew.
// - A window nobody registered yet is "not available": the operation shows a
//   note saying so and changes nothing.
// - Registering nullptr removes a registration; OlvidarVentanas() deletes the
//   kept windows (tests that build more than one main window).
//
// The design windows read the hand-over flags of the session on their
// activation. Opening a design file leaves Sesion::ArchivoDisenoAbierto
// holding the whole file, already checked, positioned after its two header
// lines; the residence window reads the rest with LeerDisenoCasa and then
// resets ArchivoDisenoAbierto (the file is "closed"). A design window that
// writes the snapshot puts the count of characters written as "?" in
// Sesion::CaracteresPerdidosInstantanea; saving tells the user.
namespace trazel::ui {

using FabricaVentana = std::function<QDialog*(QWidget* padre)>;

enum class Ventana {
    Casas,         // residence window `casas`
    Edificios,     // building window `edificios`
    Setups,        // design-factor window `Setup`
    Cortos,        // short-circuit calculator `Corto`
    Actualizando,  // update window `Actualizando`
    Propaganda,    // about box `propaganda`
};

void RegistrarVentana(Ventana ventana, FabricaVentana fabrica);
void OlvidarVentanas();

bool VentanaDisponible(Ventana ventana);

// Shows a registered window modally over `padre` and returns when the user
// leaves it. False (and a note that the part is not available yet) when no
// window is registered.
bool MostrarVentana(Ventana ventana, QWidget* padre);
// The note that a part of the program is not available yet.
void NotaNoDisponible(QWidget* padre);

// The session operations of the main window. casasCALL and edificiosCALL set
// the hand-over flags for a residence or a building and show that window;
// setupsCALL and cortosCALL only show theirs. A window that is not available
// leaves the session untouched. When the window would start a design of
// another kind, `confirmarCambio` (if given) is asked first, and false keeps
// the current design and shows nothing.
void casasCALL(QWidget* padre, Sesion& sesion, const std::function<bool()>& confirmarCambio = {});
void edificiosCALL(QWidget* padre, Sesion& sesion, const std::function<bool()>& confirmarCambio = {});
void setupsCALL(QWidget* padre);
void cortosCALL(QWidget* padre);

} // namespace trazel::ui
