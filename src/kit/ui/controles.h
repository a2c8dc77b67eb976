#pragma once
#include "common/clave.h"

#include <optional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace trazel::ui {

class NumCombo;

// The controls the windows build again and again, each named as the window
// names it, with its caption and tip as keys in Spanish (the window's
// translation turns them into the language in use). A control given no tip
// has none; a label given no text gets its text from the window's code.

QLabel* Etiqueta(QWidget* padre, const char* nombre, std::optional<Clave> texto = std::nullopt);
NumCombo* CajaNumero(QWidget* padre, const char* nombre, std::optional<Clave> ayuda = std::nullopt);

// A command button that Enter never presses: Enter commits the box being
// typed in, it must never run a command by itself.
QPushButton* Boton(QWidget* padre, const char* nombre, Clave texto, std::optional<Clave> ayuda = std::nullopt);

// An editable combo box whose typed text is never added to its list. Its
// starting text is data, like what the user types, not a caption: window
// translation leaves an edit text as it is.
QComboBox* ComboEditable(QWidget* padre, const char* nombre, const char* escrito,
                         std::optional<Clave> ayuda = std::nullopt);

// A progress bar of a calculation, from 0 to 100, without its figure, hidden
// until the calculation starts.
QProgressBar* BarraCalculo(QWidget* padre, const char* nombre, std::optional<Clave> ayuda = std::nullopt);

} // namespace trazel::ui
