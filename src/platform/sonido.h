#pragma once
#include <filesystem>

namespace trazel::plataforma {

// A player of WAV files. Without a sound device, or when the file cannot be
// played, nothing is heard and nothing is reported: sound is never essential.
class ISonido {
public:
    virtual ~ISonido() = default;
    // Starts playing the file and returns at once.
    virtual void Reproducir(const std::filesystem::path& wav) = 0;
    // Stops what is playing and lets the file go.
    virtual void Cerrar() = 0;
};

} // namespace trazel::plataforma
