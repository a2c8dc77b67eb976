#pragma once
#include "platform/portapapeles.h"

#include <QObject>
#include <QTimer>

namespace trazel::plataforma::qt {

// The application's clipboard. A change is seen from Qt's change signal and,
// where the window system does not deliver that signal for other programs'
// copies, from a slow look at the text while someone is waiting.
class PortapapelesQt : public QObject, public IPortapapeles {
    Q_OBJECT
public:
    PortapapelesQt();
    bool Vaciar() override;
    std::string Texto() override;
    void AlCambiar(std::function<void()> aviso) override;

private:
    void Avisar();
    std::function<void()> aviso_;
    QTimer vigia_;
};

} // namespace trazel::plataforma::qt
