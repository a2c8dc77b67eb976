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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace {
std::string Recurso(const char* nombre)
{
    QFile f(QString::fromUtf8(nombre));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray datos = f.readAll();
    return std::string(datos.constData(), static_cast<size_t>(datos.size()));
}

// No display to show the program on: one line in the user's language. Read
// before Qt and the program folder: only the settings, for the language.
void DecirSinPantalla()
{
    trazel::plataforma::AjustesIni ajustes(trazel::plataforma::AjustesIni::RutaPredeterminada());
    std::cerr << trazel::MensajeSinPantalla(trazel::IdiomaInicial(&ajustes, "")) << std::endl;
}

QtMessageHandler manejadorQt = nullptr;

// What Qt says while it starts, held until it is known whether it starts at
// all: a display that is named but does not answer is then the same line as
// none, not Qt's several about platform plugins.
struct AvisoQt {
    QtMsgType tipo;
    std::string archivo, funcion, categoria;
    int linea;
    QString texto;
};
std::mutex cerrojoAvisos;
std::vector<AvisoQt> avisosRetenidos;
bool retenerAvisos = true;

bool PantallaSinRespuesta(const std::vector<AvisoQt>& avisos)
{
    // xcb's words, and Wayland's, when the display they were given is not there.
    return std::any_of(avisos.begin(), avisos.end(), [](const AvisoQt& a) {
        return a.texto.contains(QLatin1String("could not connect to display")) ||
               a.texto.contains(QLatin1String("Failed to create wl_display"));
    });
}

void Avisar(const AvisoQt& a)
{
    auto nulo = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    const QMessageLogContext contexto(nulo(a.archivo), a.linea, nulo(a.funcion), nulo(a.categoria));
    manejadorQt(a.tipo, contexto, a.texto);
}

// A start Qt cannot make is a message to the user, not a crash to dump: the
// program's own line when the display does not answer, Qt's words otherwise
// (a platform plugin that does not load), then the program ends with 1
// instead of aborting.
void SinAbortarAlIniciar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    std::unique_lock<std::mutex> cerrojo(cerrojoAvisos);
    if (tipo != QtFatalMsg) {
        AvisoQt aviso{tipo, contexto.file ? contexto.file : "", contexto.function ? contexto.function : "",
                      contexto.category ? contexto.category : "", contexto.line, texto};
        if (retenerAvisos) {
            avisosRetenidos.push_back(std::move(aviso));
        } else {
            cerrojo.unlock();
            Avisar(aviso);
        }
        return;
    }
    if (PantallaSinRespuesta(avisosRetenidos)) {
        DecirSinPantalla();
    } else {
        for (const AvisoQt& a : avisosRetenidos) Avisar(a);
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
    }
    std::_Exit(1);
}

// Qt started: what it said meanwhile is said now, the usual way.
void SoltarAvisos()
{
    std::vector<AvisoQt> avisos;
    {
        const std::lock_guard<std::mutex> cerrojo(cerrojoAvisos);
        retenerAvisos = false;
        avisos.swap(avisosRetenidos);
    }
    for (const AvisoQt& a : avisos) Avisar(a);
}

// Every window another part opens is built from the session and services.
template <class Dialogo>
void RegistrarDialogo(trazel::ui::Ventana ventana, trazel::Sesion& sesion, trazel::plataforma::Servicios& servicios)
{
    trazel::ui::RegistrarVentana(ventana,
                                 [&](QWidget* padre) -> QDialog* { return new Dialogo(sesion, servicios, padre); });
}

} // namespace

int main(int argc, char** argv)
{
    using namespace trazel;
#if defined(__unix__) && !defined(__APPLE__)
    if (!HayPantalla(std::vector<std::string>(argv + 1, argv + argc), std::getenv)) {
        DecirSinPantalla();
        return 1;
    }
#endif
    manejadorQt = qInstallMessageHandler(SinAbortarAlIniciar);
    QApplication app(argc, argv);
    qInstallMessageHandler(manejadorQt);
    SoltarAvisos();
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
    RegistrarDialogo<ui::Setup>(ui::Ventana::Setups, sesion, servicios);
    RegistrarDialogo<ui::propaganda>(ui::Ventana::Propaganda, sesion, servicios);
    RegistrarDialogo<ui::casas>(ui::Ventana::Casas, sesion, servicios);
    RegistrarDialogo<ui::Corto>(ui::Ventana::Cortos, sesion, servicios);
    RegistrarDialogo<ui::edificios>(ui::Ventana::Edificios, sesion, servicios);
    RegistrarDialogo<ui::necform>(ui::Ventana::Necform, sesion, servicios);
    RegistrarDialogo<ui::CambioIdioma>(ui::Ventana::Leng, sesion, servicios);
    // The design kinds the shell opens, saves and hands over.
    RegistrarDisenoCasa();
    RegistrarDisenoEdificio();
    RegistrarDialogo<ui::Actualizando>(ui::Ventana::Actualizando, sesion, servicios);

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
