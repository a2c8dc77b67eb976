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
// activation, nor is a window-manager restore, nor the close of one of the
// system's own dialogs (choosing a file or a printer): those are errands the
// window sends the user on, and what the user set in the window (a tower
// chosen, a floor shown) must still be there when the dialog goes. One filter on the application
// sees every window, so no window has to remember to report its dialogs.
//
// The call is queued: it runs once the event that caused it is over (after
// the modal display that opened the closed window has returned), and several
// causes before it runs give one call. A message box that a window shows
// from its own activation does not activate it again when it closes, so a
// warning given on activation cannot repeat itself without end.
//
// Every window of the program gets its activation here, in one of two ways:
// - Cuando::AlActivarse, as described above;
// - Cuando::AlMostrarse, each time the window is shown and only then, run at
//   once, before the window is first painted. For a dialog built for each
//   showing or filled anew for each display: the close of a box it opened
//   (its own warnings, a print dialog) must not fill it again over what the
//   user has typed or over the correction the warning just made.
class Activacion : public QObject {
    Q_OBJECT
public:
    enum class Cuando { AlActivarse, AlMostrarse };

    // The one instance; installs itself on the application at first use.
    static Activacion& Instancia();

    // alActivarse runs each time the window becomes active (or is shown),
    // until the window is destroyed or Olvidar is called.
    void Observar(QWidget* ventana, std::function<void()> alActivarse, Cuando cuando = Cuando::AlActivarse);
    void Olvidar(QWidget* ventana);

    // Runs `mostrar`, which shows a box of `ventana`'s own outside its
    // activation (a value refused as a box is left): the box's close is not
    // an activation of `ventana`, whose activation re-reads files and empties
    // boxes and would undo the very correction the box just asked for.
    void SinActivar(QWidget* ventana, const std::function<void()>& mostrar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Activacion();
    void Programar(QWidget* ventana);
    void Ejecutar(QWidget* ventana);
    QWidget* Abridor(QWidget* modal) const;
    static bool DelSistema(const QWidget* modal);

    std::map<QWidget*, std::function<void()>> observadas_;
    std::map<QWidget*, Cuando> cuando_;
    std::map<QWidget*, QPointer<QWidget>> abridores_;  // shown modal window -> the window that opened it
    std::map<QWidget*, bool> pendientes_;
    QPointer<QWidget> ultimaActiva_;
    QWidget* enCurso_ = nullptr;  // the window whose activation is running
    QWidget* callada_ = nullptr;  // the window inside SinActivar
};

} // namespace trazel::plataforma::qt
