#pragma once
#include "platform/ayuda.h"

#include <filesystem>

namespace trazel::plataforma::qt {

// Shows the program's help window modally over the active window.
class AyudaQt : public IAyuda {
public:
    void MostrarAyuda(const std::filesystem::path& archivo) override;
};

// Makes F1 open the help file in every window of the program, through the
// help viewer of the current platform services. Installed once at start;
// calling it again changes the file.
void InstalarTeclaAyuda(const std::filesystem::path& archivo);

} // namespace trazel::plataforma::qt
