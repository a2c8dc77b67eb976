#pragma once
#include <optional>
#include <string>

namespace trazel::plataforma {

enum class Botones { Aceptar, SiNo, SiNoCancelar };
enum class Icono { Ninguno, Exclamacion, Informacion, Pregunta, Error };
enum class Respuesta { Aceptar, Si, No, Cancelar };

// The program's title, shown by a message box without a title of its own.
inline constexpr const char* kTituloPrograma = "Trazel V1.0";

class IMensajes {
public:
    virtual ~IMensajes() = default;
    virtual Respuesta Mostrar(const std::string& texto, Botones botones = Botones::Aceptar,
                              Icono icono = Icono::Ninguno,
                              const std::string& titulo = kTituloPrograma) = 0;
    // An input box: the text typed, nothing when the box was cancelled (an
    // empty text is an answer too).
    virtual std::optional<std::string> Entrada(const std::string& pregunta, const std::string& titulo,
                                const std::string& propuesta) = 0;
};

} // namespace trazel::plataforma
