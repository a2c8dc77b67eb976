#pragma once

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace trazel::ui {

class NumCombo;

// The controls the windows build again and again, each named as the window
// names it, with its caption and tip in Spanish (the window's translation
// turns them into the language in use). An empty tip sets none.

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto);
NumCombo* CajaNumero(QWidget* padre, const char* nombre, const char* ayuda);

// A command button that Enter never presses: Enter commits the box being
// typed in, it must never run a command by itself.
QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, const char* ayuda);

// An editable combo box whose typed text is never added to its list.
QComboBox* ComboEditable(QWidget* padre, const char* nombre, const char* texto, const char* ayuda);

// A progress bar of a calculation, from 0 to 100, without its figure, hidden
// until the calculation starts.
QProgressBar* BarraCalculo(QWidget* padre, const char* nombre, const char* ayuda);

} // namespace trazel::ui
