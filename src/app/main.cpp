#include "common/nombres.h"
#include "common/traduccion.h"
#include "platform/ajustes_ini.h"
#include "platform/plataforma.h"
#include "common/rutas.h"
#include "platform/qt/ayuda_qt.h"
#include "platform/qt/impresora_qt.h"
#include "platform/qt/descarga_qt.h"
#include "platform/qt/dialogos_qt.h"
#include "platform/qt/mensajes_qt.h"
#include "platform/qt/info_shell_qt.h"
#include "platform/qt/portapapeles_qt.h"
#include "platform/qt/procesos_qt.h"
#include "platform/qt/sonido_qt.h"
#include "building/registro_edificio.h"
#include "building/ui/edificios.h"
#include "config/ui/necform.h"
#include "config/ui/setup.h"
#include "residence/registro_casa.h"
#include "residence/ui/casas.h"
#include "shortcircuit/ui/corto.h"
#include "shell/arranque.h"
#include "shell/ui/acerca.h"
#include "shell/ui/ventana_ayuda.h"
#include "shell/ui/leng.h"
#include "common/ui/ventanas.h"
#include "shell/ui/ventana_principal.h"
#include "update/instalacion.h"
#include "update/ui/actualizando.h"

#include <QApplication>
#include <QFile>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {
std::string Recurso(const char* nombre)
{
    QFile f(QString::fromUtf8(nombre));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray datos = f.readAll();
    return std::string(datos.constData(), static_cast<size_t>(datos.size()));
}

QtMessageHandler manejadorQt = nullptr;

// A start Qt cannot make (a display named but not there, a platform plugin
// that does not load) is a message to the user, not a crash to dump: Qt's own
// words, then the program ends with 1 instead of aborting.
void SinAbortarAlIniciar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo != QtFatalMsg && manejadorQt) return manejadorQt(tipo, contexto, texto);
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
    if (tipo == QtFatalMsg) std::_Exit(1);
}
} // namespace

int main(int argc, char** argv)
{
    using namespace trazel;
#if defined(__unix__) && !defined(__APPLE__)
    if (!HayPantalla(std::vector<std::string>(argv + 1, argv + argc), std::getenv)) {
        // Before Qt and the program folder: only the settings, for the language.
        plataforma::AjustesIni ajustes(plataforma::AjustesIni::RutaPredeterminada());
        std::cerr << MensajeSinPantalla(IdiomaInicial(&ajustes, "")) << std::endl;
        return 1;
    }
#endif
    manejadorQt = qInstallMessageHandler(SinAbortarAlIniciar);
    QApplication app(argc, argv);
    qInstallMessageHandler(manejadorQt);
    QApplication::setApplicationName(QStringLiteral("Trazel"));
    QApplication::setOrganizationName(QStringLiteral("Morva Tessand"));
    // The resources live in a static library: pull them in explicitly.
    Q_INIT_RESOURCE(sonido);

    // An update that installed this edition kept the program it replaced
    // until this one started: it has.
    actualizacion::BorrarProgramaAnterior(QCoreApplication::applicationFilePath().toStdString());

    plataforma::qt::MensajesQt mensajes;
    plataforma::qt::ProcesosQt procesos;
    plataforma::qt::SonidoQt sonido;
    plataforma::qt::AyudaQt ayuda(&mensajes, ui::MostrarVentanaAyuda);
    plataforma::qt::DialogosQt dialogos;
    plataforma::qt::ImpresoraQt impresora;
    plataforma::qt::DescargaQt descarga;
    plataforma::AjustesIni ajustes(plataforma::AjustesIni::RutaPredeterminada());

    // The program's services and its session: every window gets them from
    // here, none reaches them any other way.
    plataforma::Servicios servicios;
    servicios.mensajes = &mensajes;
    servicios.procesos = &procesos;
    servicios.sonido = &sonido;
    servicios.ajustes = &ajustes;
    servicios.ayuda = &ayuda;
    servicios.impresora = &impresora;
    servicios.dialogos = &dialogos;
    plataforma::qt::PortapapelesQt portapapeles;
    servicios.portapapeles = &portapapeles;
    servicios.descarga = &descarga;
    plataforma::qt::InfoShellQt infoShell;
    servicios.infoShell = &infoShell;
    Sesion sesion;
    // Message boxes label their buttons in the language in use.
    mensajes.textoBoton = [&sesion](Clave clave) { return TraducirCorrecto(clave, sesion.Idioma); };

    // The windows one part opens from another: each part registers its own
    // here (see common/ui/ventanas.h). One not registered is "not available yet".
    ui::RegistrarVentana(ui::Ventana::Setups,
                         [&](QWidget* padre) -> QDialog* { return new ui::Setup(sesion, servicios, padre); });
    ui::RegistrarVentana(ui::Ventana::Propaganda,
                         [&](QWidget* padre) -> QDialog* { return new ui::propaganda(sesion, servicios, padre); });
    ui::RegistrarVentana(ui::Ventana::Casas,
                         [&](QWidget* padre) -> QDialog* { return new ui::casas(sesion, servicios, padre); });
    ui::RegistrarVentana(ui::Ventana::Cortos,
                         [&](QWidget* padre) -> QDialog* { return new ui::Corto(sesion, servicios, padre); });
    ui::RegistrarVentana(ui::Ventana::Edificios,
                         [&](QWidget* padre) -> QDialog* { return new ui::edificios(sesion, servicios, padre); });
    ui::RegistrarVentana(ui::Ventana::Necform,
                         [&](QWidget* padre) -> QDialog* { return new ui::necform(sesion, servicios, padre); });
    ui::RegistrarVentana(ui::Ventana::Leng,
                         [&](QWidget* padre) -> QDialog* { return new ui::CambioIdioma(sesion, servicios, padre); });
    // The design kinds the shell opens, saves and hands over.
    RegistrarDisenoCasa();
    RegistrarDisenoEdificio();
    ui::RegistrarVentana(ui::Ventana::Actualizando,
                         [&](QWidget* padre) -> QDialog* { return new ui::Actualizando(sesion, servicios, padre); });

    EntornoArranque entorno = EntornoDesdeServicios(servicios, sesion);
    entorno.localeSistema = QLocale::system().name().toStdString();
    if (auto wav = Recurso(":/intro.WAV"); !wav.empty()) entorno.recursos[archivos::kSonidoInicio] = wav;

    const int codigo = [&] {
        ui::VentanaPrincipal ventana(entorno, servicios);
        if (!ventana.Cargar()) return procesos.Codigo();
        // F1 opens the help of the language in use, wherever the focus is.
        plataforma::qt::InstalarTeclaAyuda(RutaReal(sesion.RutaPrograma, archivos::kAyuda), &ayuda);
        return app.exec();
    }();
    // The kept windows go before the session and services they use.
    ui::OlvidarVentanas();
    return procesos.Terminando() ? procesos.Codigo() : codigo;
}
