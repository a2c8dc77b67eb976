#pragma once
// Help viewer for tests: records each help file it is asked to show.
#include "platform/ayuda.h"

#include <vector>

namespace trazel::plataforma::fake {

class AyudaFalsa : public IAyuda {
public:
    std::vector<std::filesystem::path> mostradas;
    void MostrarAyuda(const std::filesystem::path& archivo) override { mostradas.push_back(archivo); }
};

} // namespace trazel::plataforma::fake
