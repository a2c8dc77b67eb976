#pragma once
#include <functional>

class QDialog;
class QWidget;

namespace trazel::plataforma {
class IMensajes;
}

// The one registry of the program's windows that one part opens from another.
//
// Each part registers its window once, at program start in src/app/main.cpp
// (and in its own window tests), with a factory that builds it from the
// session and services main owns:
//
//   ui::RegistrarVentana(ui::Ventana::Casas,
//                        [&](QWidget* padre) -> QDialog* { return new ui::casas(sesion, servicios, padre); });
//
// - The factory receives the opening window as parent; the window's load
//   belongs in its constructor (or in its first activation).
// - casas and edificios are built the first time they are needed and
//   then kept: leaving them hides them (hide(), accept() or done() end the
//   modal display) and the next call over the same parent shows the same
//   window again with exec(), so they keep their contents between showings;
//   a call over another parent builds the window anew. Their activation
//   is their own (plataforma::qt::Activacion::Observar).
// - The others are built for each showing and deleted when it ends, so each
//   showing loads (and translates) them anew.
// - A window nobody registered yet is "not available": showing it shows a
//   note saying so and changes nothing.
// - Registering nullptr removes a registration; OlvidarVentanas() deletes the
//   kept windows (tests that build more than one main window).
namespace trazel::ui {

using FabricaVentana = std::function<QDialog*(QWidget* padre)>;

enum class Ventana {
    Casas,         // residence window `casas`
    Edificios,     // building window `edificios`
    Setups,        // design-factor window `Setup`
    Cortos,        // short-circuit calculator `Corto`
    Actualizando,  // update window `Actualizando`
    Propaganda,    // about box `propaganda`
    Necform,       // NEC viewer `necform`, opened from `Setup`
    Leng,          // the language dialog `leng` and the change it makes, opened from `Setup`
};

void RegistrarVentana(Ventana ventana, FabricaVentana fabrica);
void OlvidarVentanas();

bool VentanaDisponible(Ventana ventana);

// Shows a registered window modally over `padre` and returns when the user
// leaves it. False (and a note that the part is not available yet, through
// `mensajes`) when no window is registered.
bool MostrarVentana(Ventana ventana, QWidget* padre, plataforma::IMensajes* mensajes);
// The note that a part of the program is not available yet.
void NotaNoDisponible(QWidget* padre, plataforma::IMensajes* mensajes);

} // namespace trazel::ui
