#include "platform/qt/dialogos_qt.h"

#include "platform/qt/duena_qt.h"
#include "platform/qt/texto_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>
#include <QWidget>

namespace trazel::plataforma::qt {

namespace {

// Qt reads the patterns of an entry from its last parentheses.
QString Entrada(const FiltroArchivo& f) { return Q(f.descripcion) + QStringLiteral(" (") + Q(f.patrones) + ')'; }

std::string Mostrar(bool guardar, const std::string& titulo, const std::vector<FiltroArchivo>& filtros,
                    int preseleccionado, const std::string& propuesta, const std::string& extension)
{
    // Every own file is named from the current folder: whatever the dialog
    // does while browsing, the folder the program relies on comes back.
    const QString carpeta = QDir::currentPath();

    QFileDialog dialogo(DuenaDeCaja(), Q(titulo));
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList lista;
    for (const auto& f : filtros) lista << Entrada(f);
    dialogo.setNameFilters(lista);
    if (preseleccionado >= 0 && preseleccionado < lista.size()) dialogo.selectNameFilter(lista[preseleccionado]);
    if (!propuesta.empty()) dialogo.selectFile(Q(propuesta));
    // Added before the dialog asks about replacing a file, so the question
    // is about the file that will really be written.
    if (!extension.empty()) dialogo.setDefaultSuffix(Q(extension));

    std::string elegido;
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        elegido = QDir::toNativeSeparators(dialogo.selectedFiles().first()).toStdString();
    QDir::setCurrent(carpeta);
    return elegido;
}

} // namespace

std::string DialogosQt::Abrir(const std::string& titulo, const std::vector<FiltroArchivo>& filtros,
                              int preseleccionado, const std::string& propuesta)
{
    return Mostrar(false, titulo, filtros, preseleccionado, propuesta, {});
}

std::string DialogosQt::Guardar(const std::string& titulo, const std::vector<FiltroArchivo>& filtros,
                                int preseleccionado, const std::string& propuesta, const std::string& extension)
{
    return Mostrar(true, titulo, filtros, preseleccionado, propuesta, extension);
}

} // namespace trazel::plataforma::qt
