#pragma once
#include "platform/sonido.h"

#include <memory>

namespace trazel::plataforma::qt {

// Plays WAV files through Qt Multimedia when the build has it and the machine
// has an audio output; otherwise every call is silent.
class SonidoQt : public ISonido {
public:
    SonidoQt();
    ~SonidoQt() override;
    void Reproducir(const std::filesystem::path& wav) override;
    void Cerrar() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace trazel::plataforma::qt
