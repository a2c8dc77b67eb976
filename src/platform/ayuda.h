#pragma once
#include <filesystem>

namespace trazel::plataforma {

// The help viewer: the help-topics window (contents, index and search) for a
// help file. The contents file beside it, same name with the extension
// ".cnt", gives the contents and the index.
class IAyuda {
public:
    virtual ~IAyuda() = default;
    // Returns when the user closes the help. A help file that cannot be read
    // is reported to the user by the viewer itself.
    virtual void MostrarAyuda(const std::filesystem::path& archivo) = 0;
};

} // namespace trazel::plataforma
