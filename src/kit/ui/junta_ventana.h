#pragma once
#include "common/traduccion.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/qt/activacion.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace trazel {
class Error;
class ErrorArchivo;
namespace plataforma {
class IMensajes;
struct Servicios;
} // namespace plataforma
} // namespace trazel

namespace trazel::ui {

// What a window of the program takes from the session and the services to
// talk to the user: its language, its texts, its warnings and its
// activation. Each window holds one, built in its constructor, so that
// every window asks these things the same way:
//
//   junta_(this, sesion_.Idioma, servicios_)
//
// The language is the one the window was last translated into (see
// TraducirVentana), the session's before that: a window keeps the language
// it was shown in when the session's changes under it.
class JuntaVentana {
public:
    JuntaVentana(QWidget* ventana, const Idioma& idiomaSesion, const plataforma::Servicios& servicios);
    JuntaVentana(QWidget* ventana, const Idioma& idiomaSesion, plataforma::IMensajes* mensajes);

    Idioma IdiomaActual() const;

    // The text of a key in the window's language (the key itself, normalised,
    // before the window's first translation).
    std::string T(Clave clave) const;
    std::string Mensaje(Clave clave, const std::vector<std::string>& datos) const;
    std::string TextoError(const Error& error) const;

    // The program's warning box (see common/advertencia.h): `texto`, already
    // in the user's language, under the title "¡ADVERTENCIA!..." in the
    // window's. Without a message service nothing is shown.
    void Advertir(const std::string& texto) const;
    void Advertir(Clave clave) const { Advertir(T(clave)); }
    void Advertir(const Error& error) const { Advertir(TextoError(error)); }
    // A warning of a control's own (a value refused when a box is left): its
    // close is not taken as an activation of the window, whose activation
    // re-reads files and empties boxes and would undo the very correction
    // the warning just made.
    void AdvertirEnControl(const std::string& texto) const;
    // A failure the window met (a result it cannot show, a page it cannot
    // print): the message `clave` with its %1 filled, under the program's own
    // title. Without a message service nothing is shown.
    void AvisarFallo(Clave clave, const std::string& dato) const;
    void AvisarFallo(Clave clave, const Error& causa) const { AvisarFallo(clave, TextoError(causa)); }
    // A file a command could not write, said the same way by every window
    // that writes one; as a control's own warning, so what the user typed
    // stays in the window for another try.
    void AdvertirNoEscrito(const ErrorArchivo& error) const;

    // The window's activation (see plataforma::qt::Activacion).
    void AlActivarse(std::function<void()> accion,
                     plataforma::qt::Activacion::Cuando cuando = plataforma::qt::Activacion::Cuando::AlActivarse) const;

private:
    QWidget* ventana_;
    const Idioma* idiomaSesion_;
    plataforma::IMensajes* mensajes_;
};

} // namespace trazel::ui
