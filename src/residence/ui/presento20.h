#pragma once
#include <QDialog>

namespace trazel {
struct Sesion;
}

namespace trazel::ui {

// The results window of one dwelling calculation: the circuit grid with the
// loads of the two bus bars and the labels of the feeder, neutral, conduit,
// grounding conductors and panel. Every time it is shown it reads
// "\tmp\resuelto.tm$" and "\tmp\cab_tierra.tm$" of the session's program
// folder again, and writes the captions the single-line diagram shows. It
// switches to the apartment layout when the session's design is a building.
// Show it modally with exec().
class presento20 : public QDialog {
    Q_OBJECT
public:
    explicit presento20(QWidget* parent = nullptr);
    presento20(Sesion& sesion, QWidget* parent);
    ~presento20() override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    Sesion& sesion_;
};

} // namespace trazel::ui
