#pragma once
// A silent player that records what it was asked to play. Header-only so core
// tests can use it without Qt.
#include "platform/sonido.h"

#include <filesystem>
#include <vector>

namespace trazel::plataforma::fake {

class SonidoFalso : public ISonido {
public:
    std::vector<std::filesystem::path> reproducidos;
    int cierres = 0;
    bool sonando = false;

    void Reproducir(const std::filesystem::path& wav) override
    {
        reproducidos.push_back(wav);
        sonando = true;
    }
    void Cerrar() override
    {
        ++cierres;
        sonando = false;
    }
};

} // namespace trazel::plataforma::fake
