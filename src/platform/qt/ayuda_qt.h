#pragma once
#include "platform/ayuda.h"
#include "platform/mensajes.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace trazel::plataforma::qt {

// Shows the program's help window modally over the active window. The window
// itself belongs to the program: `mostrarVentana` shows it over `padre` and
// returns when the user leaves it.
class AyudaQt : public IAyuda {
public:
    using MostrarVentana = std::function<void(const std::filesystem::path& archivo, QWidget* padre)>;
    // `mensajes` says when the help file is missing.
    AyudaQt(IMensajes* mensajes, MostrarVentana mostrarVentana);
    void MostrarAyuda(const std::filesystem::path& archivo) override;

private:
    IMensajes* mensajes_;
    MostrarVentana mostrarVentana_;
};

// The property a help window carries (true), so F1 pressed in it opens no
// second one.
inline constexpr const char* kPropiedadVentanaAyuda = "trazelVentanaAyuda";

// Makes F1 open the help file in every window of the program, through
// `ayuda`. Installed once at start; calling it again changes the file.
void InstalarTeclaAyuda(const std::filesystem::path& archivo, IAyuda* ayuda);

} // namespace trazel::plataforma::qt
