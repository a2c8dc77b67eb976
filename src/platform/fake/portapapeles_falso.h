#pragma once
// A clipboard for tests: the text is set by the test, as another program
// would copy it, and the waiting window is told at once. Header-only so core
// tests can use it without Qt.
#include "platform/portapapeles.h"

#include <string>

namespace trazel::plataforma::fake {

class PortapapelesFalso : public IPortapapeles {
public:
    std::string texto;
    bool vaciarFalla = false;
    int vaciados = 0;

    bool Vaciar() override
    {
        if (vaciarFalla) return false;
        ++vaciados;
        texto.clear();
        return true;
    }
    std::string Texto() override { return texto; }
    void AlCambiar(std::function<void()> aviso) override { aviso_ = std::move(aviso); }

    // Another program copies a text.
    void Copiar(const std::string& t)
    {
        texto = t;
        if (aviso_) {
            auto a = aviso_;  // the listener may stop listening
            a();
        }
    }
    bool Escuchando() const { return static_cast<bool>(aviso_); }

private:
    std::function<void()> aviso_;
};

} // namespace trazel::plataforma::fake
