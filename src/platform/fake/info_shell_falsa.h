#pragma once
// What the desktop shows of a file, for tests: fixed answers, or none.
// Header-only so core tests can use it without Qt.
#include "platform/info_shell.h"

#include <vector>

namespace trazel::plataforma::fake {

class InfoShellFalsa : public IInfoShell {
public:
    std::optional<DatosShell> respuesta;
    std::vector<std::filesystem::path> preguntados;

    std::optional<DatosShell> Datos(const std::filesystem::path& archivo) override
    {
        preguntados.push_back(archivo);
        return respuesta;
    }
};

} // namespace trazel::plataforma::fake
