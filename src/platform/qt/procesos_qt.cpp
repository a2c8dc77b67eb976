/*
 * Ends the event loop with a remembered exit code, reads the command line, starts detached
 * programs and opens addresses through the desktop services.
 */
#include "platform/qt/procesos_qt.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace trazel::plataforma::qt {

void ProcesosQt::Terminar(int codigo)
{
    // Only the first call's code is kept: a later Terminar, such as one made while already ending,
    // exits again with that first code.
    if (!terminando_) codigo_ = codigo;
    terminando_ = true;
    QCoreApplication::exit(codigo_);
}

std::string ProcesosQt::ArgumentosLinea() const
{
    QStringList argumentos = QCoreApplication::arguments();
    // The first argument is the program itself; the rest are joined with single spaces, and an
    // argument holding spaces is not quoted.
    if (!argumentos.isEmpty()) argumentos.removeFirst();
    return argumentos.join(QLatin1Char(' ')).toStdString();
}

long long ProcesosQt::Lanzar(const std::string& lineaComando)
{
    QStringList partes = QProcess::splitCommand(QString::fromStdString(lineaComando));
    if (partes.isEmpty()) return 0;
    const QString programa = partes.takeFirst();
    qint64 id = 0;
    // 0 means nothing started, which also covers a command line that splits into no parts;
    // otherwise the result is the started process's id.
    if (!QProcess::startDetached(programa, partes, QString(), &id)) return 0;
    return id;
}

long long ProcesosQt::LanzarPrograma(const std::filesystem::path& programa, const std::vector<std::string>& argumentos)
{
    QStringList lista;
    for (const auto& a : argumentos) lista << QString::fromStdString(a);
    qint64 id = 0;
    if (!QProcess::startDetached(QString::fromStdString(programa.string()), lista, QString(), &id)) return 0;
    return id;
}

bool ProcesosQt::AbrirDireccion(const std::string& direccion)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(direccion)));
}

} // namespace trazel::plataforma::qt
