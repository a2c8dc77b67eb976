#include "platform/qt/ayuda_qt.h"

#include "platform/mensajes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace trazel::plataforma::qt {
namespace {

// One filter on the application sees F1 in every window, so no window has
// to remember to offer the help.
class TeclaAyuda : public QObject {
public:
    std::filesystem::path archivo;
    IAyuda* ayuda = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F1 &&
            static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier && objeto->isWidgetType()) {
            // The help window itself does not open another one.
            auto* w = static_cast<QWidget*>(objeto);
            if (!w->window()->property(kPropiedadVentanaAyuda).toBool()) {
                if (ayuda) ayuda->MostrarAyuda(archivo);
            }
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

AyudaQt::AyudaQt(IMensajes* mensajes, MostrarVentana mostrarVentana)
    : mensajes_(mensajes), mostrarVentana_(std::move(mostrarVentana))
{
}

void AyudaQt::MostrarAyuda(const std::filesystem::path& archivo)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(archivo, ec)) {
        // The help of either language may be the one missing, so the message
        // says it in both.
        if (auto* m = mensajes_)
            m->Mostrar("No se encuentra el archivo de ayuda / The help file cannot be found:\n" + archivo.string(),
                       Botones::Aceptar, Icono::Exclamacion);
        return;
    }
    if (mostrarVentana_) mostrarVentana_(archivo, QApplication::activeWindow());
}

void InstalarTeclaAyuda(const std::filesystem::path& archivo, IAyuda* ayuda)
{
    static TeclaAyuda* filtro = nullptr;
    if (!filtro) {
        filtro = new TeclaAyuda;
        filtro->setParent(qApp);
        qApp->installEventFilter(filtro);
    }
    filtro->archivo = archivo;
    filtro->ayuda = ayuda;
}

} // namespace trazel::plataforma::qt
