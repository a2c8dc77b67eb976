#pragma once
#include "platform/info_shell.h"

namespace trazel::plataforma::qt {

// The desktop's view of a file: the type's description from the MIME
// database (in the user's language when it has one) and the icon the
// desktop's theme gives the file.
class InfoShellQt : public IInfoShell {
public:
    std::optional<DatosShell> Datos(const std::filesystem::path& archivo) override;
};

} // namespace trazel::plataforma::qt
