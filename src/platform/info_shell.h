#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace trazel::plataforma {

// What the desktop shows of a file: the name it shows, the description of
// the file's type and the file's icon. The icon is the platform's own
// object, kept alive as long as someone holds it.
struct DatosShell {
    std::string nombreMostrado;
    std::string tipo;
    std::shared_ptr<const void> icono;
};

class IInfoShell {
public:
    virtual ~IInfoShell() = default;
    // Nothing when the platform cannot tell.
    virtual std::optional<DatosShell> Datos(const std::filesystem::path& archivo) = 0;
};

} // namespace trazel::plataforma
