/*
 * Both the clipboard's change signal and a 500 ms timer call Avisar, with no test of whether the
 * text changed; the timer runs only while AlCambiar has set a listener.
 */
#include "platform/qt/portapapeles_qt.h"

#include <QClipboard>
#include <QGuiApplication>

namespace trazel::plataforma::qt {

PortapapelesQt::PortapapelesQt()
{
    vigia_.setInterval(500);
    connect(&vigia_, &QTimer::timeout, this, &PortapapelesQt::Avisar);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &PortapapelesQt::Avisar);
}

bool PortapapelesQt::Vaciar()
{
    QClipboard* c = QGuiApplication::clipboard();
    // Without a clipboard object, clearing reports false and Texto gives empty text.
    if (!c) return false;
    c->clear();
    return true;
}

std::string PortapapelesQt::Texto()
{
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text().toStdString() : std::string();
}

void PortapapelesQt::AlCambiar(std::function<void()> aviso)
{
    aviso_ = std::move(aviso);
    if (aviso_)
        vigia_.start();
    else
        vigia_.stop();
}

void PortapapelesQt::Avisar()
{
    if (!aviso_) return;
    // Calling a copy lets the listener replace or clear aviso_ during the call without destroying
    // the function being run.
    auto a = aviso_;  // the listener may stop listening
    a();
}

} // namespace trazel::plataforma::qt
