#pragma once
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QWidget;

namespace trazel::plataforma::qt {

// When a window "becomes active", for the windows' activation logic: when it
// is shown, and when a modal window or message box of this program that it
// opened has just closed. Coming back from another application is not an
// activation, nor is a window-manager restore. One filter on the application
// sees every window, so no window has to remember to report its dialogs.
//
// The call is queued: it runs once the event that caused it is over (after
// the modal display that opened the closed window has returned), and several
// causes before it runs give one call. A message box that a window shows
// from its own activation does not activate it again when it closes, so a
// warning given on activation cannot repeat itself without end.
class Activacion : public QObject {
    Q_OBJECT
public:
    // The one instance; installs itself on the application at first use.
    static Activacion& Instancia();

    // alActivarse runs each time the window becomes active, until the window
    // is destroyed or Olvidar is called.
    void Observar(QWidget* ventana, std::function<void()> alActivarse);
    void Olvidar(QWidget* ventana);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Activacion();
    void Programar(QWidget* ventana);
    QWidget* Abridor(QWidget* modal) const;

    std::map<QWidget*, std::function<void()>> observadas_;
    std::map<QWidget*, QPointer<QWidget>> abridores_;  // shown modal window -> the window that opened it
    std::map<QWidget*, bool> pendientes_;
    QPointer<QWidget> ultimaActiva_;
    QWidget* enCurso_ = nullptr;  // the window whose activation is running
};

} // namespace trazel::plataforma::qt
