#pragma once
#include "common/clave.h"
#include "platform/mensajes.h"

#include <functional>
#include <string_view>

namespace trazel::plataforma::qt {

// Message and input boxes as Qt dialogs, owned by the window the user is
// working in.
class MensajesQt : public IMensajes {
public:
    // The text of a button in the program's language, from its Spanish key
    // ("&Si", "&No", "&Cancelar"); without it the buttons keep Qt's texts.
    Traductor textoBoton;

    Respuesta Mostrar(const std::string& texto, Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno,
                      const std::string& titulo = kTituloPrograma) override;
    std::optional<std::string> Entrada(const std::string& pregunta, const std::string& titulo, const std::string& propuesta) override;
};

} // namespace trazel::plataforma::qt
