#include "platform/qt/dialogos_qt.h"

#include "support/core_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace trazel::plataforma::qt {
namespace {

namespace fs = std::filesystem;

const std::vector<FiltroArchivo> kFiltros = {{"Todos los Archivos (*.*)", "*"}, {"Trazel V1.0 (*.tz1)", "*.tz1"}};

// Plays the user on the next file dialog: `accion` gets the dialog. Looks
// for it until it is up, so a slow start cannot leave it open for ever.
void AlAbrirse(std::function<void(QFileDialog*)> accion)
{
    auto* reloj = new QTimer;
    auto intentos = std::make_shared<int>(0);
    QObject::connect(reloj, &QTimer::timeout, [reloj, accion, intentos] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            if (++*intentos > 500) reloj->deleteLater();
            return;
        }
        reloj->stop();
        reloj->deleteLater();
        accion(d);
    });
    reloj->start(10);
}

struct CarpetaActual {
    QString previa = QDir::currentPath();
    ~CarpetaActual() { QDir::setCurrent(previa); }
};

TEST(DialogosQt, CancelarNoEligeNadaYLaCarpetaActualVuelve)
{
    CarpetaActual guardia;
    prueba::CarpetaTemporal dir;
    fs::create_directories(dir.Ruta() / "programa");
    fs::create_directories(dir.Ruta() / "otra");
    QDir::setCurrent(QString::fromStdString((dir.Ruta() / "programa").string()));
    const QString antes = QDir::currentPath();

    QStringList filtros;
    QString preseleccionado;
    AlAbrirse([&](QFileDialog* d) {
        filtros = d->nameFilters();
        preseleccionado = d->selectedNameFilter();
        // Whatever browsing does to the current folder...
        QDir::setCurrent(QString::fromStdString((dir.Ruta() / "otra").string()));
        d->reject();
    });
    DialogosQt dialogos;
    EXPECT_EQ(dialogos.Abrir("Abrir", kFiltros, 1), "");
    // ...the folder the program names its own files from comes back.
    EXPECT_EQ(QDir::currentPath(), antes);
    ASSERT_EQ(filtros.size(), 2);
    // The dialog shows an entry without the patterns Qt appends to it.
    EXPECT_TRUE(filtros[1].startsWith(preseleccionado)) << preseleccionado.toStdString();
    EXPECT_TRUE(preseleccionado.startsWith("Trazel V1.0")) << preseleccionado.toStdString();
    EXPECT_TRUE(filtros[1].contains("*.tz1"));
}

TEST(DialogosQt, GuardarDevuelveLaRutaElegida)
{
    CarpetaActual guardia;
    prueba::CarpetaTemporal dir;
    const QString ruta = QString::fromStdString((dir.Ruta() / "casa.tz1").string());
    AlAbrirse([&](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
        d->selectFile(ruta);
        static_cast<QDialog*>(d)->accept();
    });
    DialogosQt dialogos;
    EXPECT_EQ(dialogos.Guardar("Guardar", kFiltros, 1, ruta.toStdString()), ruta.toStdString());
}

TEST(DialogosQt, UnNombreSinExtensionRecibeLaDelTipo)
{
    CarpetaActual guardia;
    prueba::CarpetaTemporal dir;
    AlAbrirse([&](QFileDialog* d) {
        // Typed into the name box, as the user does. selectFile would leave
        // alone a name box that has the focus, which it gets whenever the
        // dialog's window happens to be active already: the dialog would
        // then take the folder for the answer and stay open.
        d->setDirectory(QString::fromStdString(dir.Ruta().string()));
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nombre) {
            ADD_FAILURE() << "the dialog has no name box";
            d->reject();
            return;
        }
        nombre->setFocus();
        nombre->setText(QStringLiteral("casa"));
        static_cast<QDialog*>(d)->accept();
    });
    DialogosQt dialogos;
    EXPECT_EQ(dialogos.Guardar("Guardar", kFiltros, 1, {}, "tz1"), (dir.Ruta() / "casa.tz1").string());
}

} // namespace
} // namespace trazel::plataforma::qt
