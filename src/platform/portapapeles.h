#pragma once
#include <functional>
#include <string>

namespace trazel::plataforma {

// The system clipboard, as far as the program uses it: its text, emptied
// before the user copies something from another program, and a notice when
// its content changes.
class IPortapapeles {
public:
    virtual ~IPortapapeles() = default;

    // Empties the clipboard; false when it cannot be emptied.
    virtual bool Vaciar() = 0;
    // The clipboard's text (UTF-8); empty when it holds none.
    virtual std::string Texto() = 0;
    // `aviso` is called, on the program's own thread, each time the content
    // may have changed, until another one (or an empty function) replaces it.
    // The waiting caller reads Texto() to see what came.
    virtual void AlCambiar(std::function<void()> aviso) = 0;
};

} // namespace trazel::plataforma
