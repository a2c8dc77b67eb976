#pragma once
#include <functional>

class QWidget;

namespace trazel::ui {

// Runs `comprobar` each time the user commits a box: presses Enter in it, or
// leaves it for another control of the window, whether or not anything was
// typed (Qt's editingFinished is not sent when the text did not change, so a
// box left untouched would never be checked). The focus going to the box's
// own list or to another window (the warning the check itself shows) is not
// leaving it, and a check never runs again from inside itself. For an
// editable combo box, the combo and its text box count as one box.
//
// Every window that validates a box "when left" uses this one mechanism.
void AlConfirmar(QWidget* caja, std::function<void()> comprobar);

// Takes the user back to a box whose value a check refused. The control the
// focus had gone to is not left by the user on the way back, so its own
// check does not run (an empty box the user only passed through would
// otherwise be refused in turn, and pull the focus away again).
void VolverA(QWidget* caja);

} // namespace trazel::ui
