#pragma once
#include "platform/ayuda.h"

class QWidget;

namespace trazel::plataforma::qt {

// Shows the program's help window modally over the active window.
class AyudaQt : public IAyuda {
public:
    void MostrarAyuda(const std::filesystem::path& archivo) override;
};

} // namespace trazel::plataforma::qt
