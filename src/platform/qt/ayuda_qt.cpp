#include "platform/qt/ayuda_qt.h"

#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "shell/ui/ayuda_ventana.h"

#include <QApplication>

namespace trazel::plataforma::qt {

void AyudaQt::MostrarAyuda(const std::filesystem::path& archivo)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(archivo, ec)) {
        // The help of either language may be the one missing, so the message
        // says it in both.
        if (auto* m = Actuales().mensajes)
            m->Mostrar("No se encuentra el archivo de ayuda / The help file cannot be found:\n" + archivo.string(),
                       Botones::Aceptar, Icono::Exclamacion);
        return;
    }
    ui::VentanaAyuda ventana(archivo, QApplication::activeWindow());
    ventana.exec();
}

} // namespace trazel::plataforma::qt
