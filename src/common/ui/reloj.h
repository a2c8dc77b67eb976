#pragma once
#include <QApplication>

namespace trazel::ui {

// The hourglass over the whole program while a calculation runs; taken off
// when it goes out of scope, or sooner with Quitar().
class Reloj {
public:
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { Quitar(); }
    Reloj(const Reloj&) = delete;
    Reloj& operator=(const Reloj&) = delete;
    void Quitar()
    {
        if (puesto_) QApplication::restoreOverrideCursor();
        puesto_ = false;
    }

private:
    bool puesto_ = true;
};

} // namespace trazel::ui
