/*
 * Binds a window to the session's language and a message service. Mensaje and TextoError translate
 * into the window's language: the one it was last translated into, or the session's before that.
 * Advertir shows a warning through the message service, titled in that language. The session
 * language is held by address, so a later change is seen on the next call, and that Idioma must
 * outlive the joint. With no message service, warnings do nothing.
 */
#include "common/ui/junta_ventana.h"

#include "common/advertencia.h"
#include "common/error.h"
#include "common/ui/traduccion_ventana.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"

#include <QVariant>
#include <QWidget>

namespace trazel::ui {

JuntaVentana::JuntaVentana(QWidget* ventana, const Idioma& idiomaSesion, const plataforma::Servicios& servicios)
    : JuntaVentana(ventana, idiomaSesion, servicios.mensajes)
{
}

// A null mensajes is accepted; Advertir and AdvertirEnControl then return without showing
// anything.
JuntaVentana::JuntaVentana(QWidget* ventana, const Idioma& idiomaSesion, plataforma::IMensajes* mensajes)
    : ventana_(ventana), idiomaSesion_(&idiomaSesion), mensajes_(mensajes)
{
}

Idioma JuntaVentana::IdiomaActual() const { return IdiomaVentana(ventana_, *idiomaSesion_); }

// Unlike Mensaje, this never falls back to the session language: before the window's first
// translation it returns the key itself, normalised.
std::string JuntaVentana::T(Clave clave) const { return TraducirCorrectoVentana(ventana_, clave); }

std::string JuntaVentana::Mensaje(Clave clave, const std::vector<std::string>& datos) const
{
    return TraducirMensaje(clave, IdiomaActual(), datos);
}

std::string JuntaVentana::TextoError(const Error& error) const { return TraducirError(error, IdiomaActual()); }

void JuntaVentana::Advertir(const std::string& texto) const
{
    if (!mensajes_) return;
    mensajes_->Mostrar(texto, plataforma::Botones::Aceptar, plataforma::Icono::Exclamacion, T(kTituloAdvertencia));
}

void JuntaVentana::AdvertirEnControl(const std::string& texto) const
{
    if (!mensajes_) return;
    plataforma::qt::Activacion::Instancia().SinActivar(ventana_, [&] { Advertir(texto); });
}

void JuntaVentana::AlActivarse(std::function<void()> accion, plataforma::qt::Activacion::Cuando cuando) const
{
    plataforma::qt::Activacion::Instancia().Observar(ventana_, std::move(accion), cuando);
}

std::optional<Idioma> IdiomaDeVentana(const QWidget* ventana)
{
    if (!ventana)
        return std::nullopt;
    const QVariant v = ventana->property(kPropiedadIdioma);
    if (!v.isValid())
        return std::nullopt;
    // Any stored number other than 2 reads as Spanish.
    return v.toInt() == 2 ? Idioma::Ingles : Idioma::Espanol;
}

Idioma IdiomaVentana(const QWidget* ventana, Idioma idiomaSesion)
{
    return IdiomaDeVentana(ventana).value_or(idiomaSesion);
}

std::string TraducirCorrectoVentana(const QWidget* ventana, Clave clave)
{
    if (auto idioma = IdiomaDeVentana(ventana))
        return TraducirCorrecto(clave, *idioma);
    return NormalizarTexto(clave.Texto());
}

} // namespace trazel::ui
