/*
 * Each method finds the window's current language from the widget and the session language it
 * points to, translates keys, messages or errors into it, and sends warnings to the message
 * service kept since construction.
 */
#include "kit/ui/junta_ventana.h"

#include "platform/advertencia.h"
#include "common/error.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"

#include <QWidget>

namespace trazel::ui {

// Delegates, keeping only the message service out of the services bundle.
JuntaVentana::JuntaVentana(QWidget* ventana, const Idioma& idiomaSesion, const plataforma::Servicios& servicios)
    : JuntaVentana(ventana, idiomaSesion, servicios.mensajes)
{
}

// The session language is held by address, not copied: the session must outlive the joint, and
// later changes to that language are seen here.
JuntaVentana::JuntaVentana(QWidget* ventana, const Idioma& idiomaSesion, plataforma::IMensajes* mensajes)
    : ventana_(ventana), idiomaSesion_(&idiomaSesion), mensajes_(mensajes)
{
}

Idioma JuntaVentana::IdiomaActual() const { return IdiomaVentana(ventana_, *idiomaSesion_); }

std::string JuntaVentana::T(Clave clave) const { return TraducirCorrectoVentana(ventana_, clave); }

std::string JuntaVentana::Mensaje(Clave clave, const std::vector<std::string>& datos) const
{
    return TraducirMensaje(clave, IdiomaActual(), datos);
}

std::string JuntaVentana::TextoError(const Error& error) const { return TraducirError(error, IdiomaActual()); }

void JuntaVentana::Advertir(const std::string& texto) const
{
    if (!mensajes_) return;
    // The title goes through T, so it follows the window's language even when `texto` was produced
    // elsewhere.
    mensajes_->Mostrar(texto, plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion, T(kTituloAdvertencia));
}

void JuntaVentana::AdvertirEnControl(const std::string& texto) const
{
    if (!mensajes_) return;
    // The warning is shown inside Activacion's SinActivar for this window, which keeps the box's
    // close from counting as an activation of the window.
    plataforma::qt::Activacion::Instancia().SinActivar(ventana_, [&] { Advertir(texto); });
}

void JuntaVentana::AvisarFallo(Clave clave, const std::string& dato) const
{
    if (!mensajes_) return;
    mensajes_->Mostrar(Mensaje(clave, {dato}), plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion);
}

void JuntaVentana::AdvertirNoEscrito(const ErrorArchivo& error) const
{
    // Goes through AdvertirEnControl, not Advertir, so the activation after the box closes does
    // not clear what the user typed.
    AdvertirEnControl(Mensaje(Clave("No se puede escribir el archivo %1."), {error.ruta()}));
}

void JuntaVentana::AlActivarse(std::function<void()> accion, plataforma::qt::Activacion::Cuando cuando) const
{
    plataforma::qt::Activacion::Instancia().Observar(ventana_, std::move(accion), cuando);
}

} // namespace trazel::ui
