#pragma once
// Scripted file dialogs for tests: answers come from a queue, every dialog
// shown is recorded. Header-only so core tests can use it without Qt.
#include "platform/dialogos.h"

#include <deque>
#include <string>
#include <vector>

namespace trazel::plataforma::fake {

class DialogosFalsos : public IDialogosArchivo {
public:
    struct Dialogo {
        bool guardar;  // false: open dialog
        std::string titulo;
        std::vector<FiltroArchivo> filtros;
        int preseleccionado;
        std::string propuesta;
        std::string extension;
        std::string respuesta;
    };

    // Paths chosen by the next dialogs, in order; an empty text cancels.
    std::deque<std::string> respuestas;
    std::vector<Dialogo> mostrados;
    // Dialogs shown with nothing left in the queue: they were cancelled.
    int sinGuion = 0;

    std::string Abrir(const std::string& titulo, const std::vector<FiltroArchivo>& filtros, int preseleccionado,
                      const std::string& propuesta = {}) override
    {
        return Responder(false, titulo, filtros, preseleccionado, propuesta, {});
    }
    std::string Guardar(const std::string& titulo, const std::vector<FiltroArchivo>& filtros, int preseleccionado,
                        const std::string& propuesta = {}, const std::string& extension = {}) override
    {
        return Responder(true, titulo, filtros, preseleccionado, propuesta, extension);
    }

private:
    std::string Responder(bool guardar, const std::string& titulo, const std::vector<FiltroArchivo>& filtros,
                          int preseleccionado, const std::string& propuesta, const std::string& extension)
    {
        std::string r;
        if (!respuestas.empty()) {
            r = respuestas.front();
            respuestas.pop_front();
        } else {
            ++sinGuion;
        }
        mostrados.push_back({guardar, titulo, filtros, preseleccionado, propuesta, extension, r});
        return r;
    }
};

} // namespace trazel::plataforma::fake
