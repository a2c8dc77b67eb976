#pragma once
// Scripted message boxes for tests: answers come from a queue, every box shown
// is recorded. Header-only so core tests can use it without Qt.
#include "platform/mensajes.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace trazel::plataforma::fake {

class MensajesFalsos : public IMensajes {
public:
    struct Caja {
        std::string texto;
        Botones botones;
        Icono icono;
        std::string titulo;
        Respuesta respuesta;
    };
    struct Pregunta {
        std::string pregunta, titulo, propuesta, respuesta;
    };

    // Answers for the next boxes, in order.
    std::deque<Respuesta> respuestas;
    // Answers for the next input boxes; nothing stands for Cancel.
    std::vector<std::optional<std::string>> entradas;
    std::vector<Caja> mostradas;
    std::vector<Pregunta> preguntas;
    // Boxes shown with nothing left in the queue: they got the cautious
    // answer (OK, No, Cancel; Cancel for an input box).
    int sinGuion = 0;

    Respuesta Mostrar(const std::string& texto, Botones botones = Botones::Aceptar, Icono icono = Icono::Ninguno,
                      const std::string& titulo = kTituloPrograma) override
    {
        Respuesta r;
        if (!respuestas.empty()) {
            r = respuestas.front();
            respuestas.pop_front();
        } else {
            ++sinGuion;
            r = botones == Botones::Aceptar ? Respuesta::Aceptar
                : botones == Botones::SiNo  ? Respuesta::No
                                            : Respuesta::Cancelar;
        }
        mostradas.push_back({texto, botones, icono, titulo, r});
        return r;
    }

    std::optional<std::string> Entrada(const std::string& pregunta, const std::string& titulo,
                                       const std::string& propuesta) override
    {
        std::optional<std::string> r;
        if (!entradas.empty()) {
            r = entradas.front();
            entradas.erase(entradas.begin());
        } else {
            ++sinGuion;
        }
        preguntas.push_back({pregunta, titulo, propuesta, r.value_or("")});
        return r;
    }
};

} // namespace trazel::plataforma::fake
