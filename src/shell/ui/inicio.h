#pragma once
#include "shell/arranque.h"

#include <QDialog>

class QLabel;
class QTimer;

namespace trazel::ui {

// The splash window: shown modally while the main window loads, it does the
// middle of the start-up (command line, lock file, "sistema", start-up sound,
// missing tables) and closes itself when its one-shot timer fires.
class inicio : public QDialog {
    Q_OBJECT
public:
    // How long the splash stays, in ms; tests shorten it.
    static inline int IntervaloTimer = 5000;

    explicit inicio(EntornoArranque& entorno, QWidget* parent = nullptr);

    // The window's load. False when the program must end (the user declined
    // to run beside another instance); the window must then not be shown.
    bool Cargar();

    // Shapes a window to its frame and the controls placed directly on it.
    void GlassifyForm(QWidget* frm);

    QTimer* Timer1() const { return timer_; }

    // The splash goes only with its timer: Esc and the close button do nothing.
    void reject() override {}

    // Modal display that ends with the timer even when the timer fires before
    // the display's own event loop has started.
    int exec() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void CrearControles();
    void ConectarControles();
    void Timer1_Timer();

    EntornoArranque& e_;
    QTimer* timer_;
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
};

} // namespace trazel::ui
