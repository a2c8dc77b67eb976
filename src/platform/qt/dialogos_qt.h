#pragma once
#include "platform/dialogos.h"

namespace trazel::plataforma::qt {

// File dialogs as Qt dialogs, owned by the window the user is working in.
class DialogosQt : public IDialogosArchivo {
public:
    std::string Abrir(const std::string& titulo, const std::vector<FiltroArchivo>& filtros, int preseleccionado,
                      const std::string& propuesta = {}) override;
    std::string Guardar(const std::string& titulo, const std::vector<FiltroArchivo>& filtros, int preseleccionado,
                        const std::string& propuesta = {}, const std::string& extension = {}) override;
};

} // namespace trazel::plataforma::qt
