/*
 * Builds a file's shown name, its MIME type description and its desktop icon from Qt's file, MIME
 * and icon providers.
 */
#include "platform/qt/info_shell_qt.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace trazel::plataforma::qt {

std::optional<DatosShell> InfoShellQt::Datos(const std::filesystem::path& archivo)
{
    const QFileInfo info(QString::fromStdString(archivo.string()));
    // A missing path gives no data rather than empty fields.
    if (!info.exists()) return std::nullopt;
    DatosShell d;
    d.nombreMostrado = info.fileName().toStdString();
    d.tipo = QMimeDatabase().mimeTypeForFile(info).comment().toStdString();
    d.icono = std::make_shared<const QIcon>(QFileIconProvider().icon(info));
    return d;
}

} // namespace trazel::plataforma::qt
