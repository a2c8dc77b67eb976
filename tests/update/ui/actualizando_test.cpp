#include "update/ui/actualizando.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/ajustes_ini.h"
#include "platform/fake/descarga_falsa.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/procesos_falsos.h"
#include "platform/plataforma.h"
#include "platform/qt/descarga_qt.h"
#include "platform/qt/procesos_qt.h"
#include "shell/info_archivo.h"
#include "platform/reg_settings.h"
#include "shell/sesion.h"
#include "shell/ui/acerca.h"
#include "common/ui/ventanas.h"
#include "support/core_test_support.h"
#include "support/publicacion_prueba.h"
#include "support/ventanas_prueba.h"
#include "update/instalacion.h"
#include "update/verificacion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSslCertificate>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace trazel::ui {
namespace {

namespace fs = std::filesystem;
using actualizacion::Fin;

// Runs the event loop until `listo` holds or `ms` have passed.
bool Esperar(const std::function<bool()>& listo, int ms = 20000)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo()) {
        if (reloj.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

struct VentanaActualizando : ::testing::Test, prueba::EntornoVentanas {
    fs::path exe = carpeta.Ruta() / "trazel";
    prueba::ParClaves editor;
    plataforma::fake::DescargaFalsa descarga;
    std::string programa = "#!/bin/sh\nexit 0\n";

    VentanaActualizando() : EntornoVentanas(prueba::kCarpetaVacia)
    {
        servicios.descarga = &descarga;
        prueba::PonerBytes(exe, "instalado");
        CRegSettings::DelPrograma(&ajustes).SaveSetting("URL", "http", "https://trazel.example/");
        CFileInfo info;
        info.FullPathName(exe);
        const auto ed = prueba::Publicar(editor, programa, "Trazel", 2, info.ModifyTime() + 1);
        for (const auto& [nombre, bytes] : ed.archivos) descarga.Publicar(nombre, bytes);
    }
    Actualizando::Opciones Opciones() { return {editor.PublicaPem(), exe}; }
};

TEST_F(VentanaActualizando, PasosPreguntasYFinEnAmbosIdiomas)
{
    struct Caso {
        Idioma idioma;
        QString titulo, buscando, pregunta, si, no, copiando;
    };
    const Caso casos[] = {
        {Idioma::Espanol, "Actualizando...", "Buscando edición disponible...",
         "Si se continua con la actualización los datos no guardados de la presente sesion se perderan. ¿Aún desea "
         "continuar?",
         "&Si", "&No", "Copiando archivos desde internet..."},
        {Idioma::Ingles, "Actualizing...", "Searching available edition...",
         "If you still actualizing, the data in the actual sesion could be lost.  ¿Do you still want actualizing?",
         "&Yes", "&No", "Copying files from the internet..."},
    };
    for (const Caso& c : casos) {
        sesion.Idioma = c.idioma;
        procesos.lanzados.clear();
        Actualizando v(sesion, servicios, nullptr, Opciones());
        EXPECT_EQ(v.windowTitle(), c.titulo);
        v.show();
        ASSERT_TRUE(Esperar([&] { return descarga.EnCurso(); }));
        EXPECT_EQ(v.Label1->text(), c.buscando);
        EXPECT_TRUE(v.Cancel1->isVisible());
        EXPECT_FALSE(v.si->isVisible());
        descarga.AtenderTodo();
        EXPECT_EQ(v.Label1->text(), c.pregunta);
        EXPECT_TRUE(v.windowTitle().startsWith(c.idioma == Idioma::Espanol ? "Revisión disponible: "
                                                                             : "Available revision: "));
        EXPECT_TRUE(v.si->isVisible());
        EXPECT_TRUE(v.no->isVisible());
        EXPECT_FALSE(v.Cancel1->isVisible());
        EXPECT_EQ(v.si->text(), c.si);
        EXPECT_EQ(v.no->text(), c.no);
        EXPECT_EQ(v.PBar1->maximum(), 3);
        v.si->click();
        EXPECT_EQ(v.Label1->text(), c.copiando);
        EXPECT_TRUE(v.Cancel1->isVisible());
        EXPECT_FALSE(v.no->isVisible());
        descarga.Atender();
        EXPECT_EQ(v.PBar1->value(), 1);
        descarga.AtenderTodo();
        EXPECT_EQ(v.Flujo().Final(), Fin::ProgramaIniciado) << v.Flujo().Motivo();
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(procesos.programas.size(), 1u);
        procesos.programas.clear();
        procesos.codigoFin.reset();
        fs::remove_all(carpeta.Ruta() / "tmp");
        fs::remove_all(carpeta.Ruta() / "TzWEBAct");
    }
}

TEST_F(VentanaActualizando, CerrarLaVentanaEsCancelar)
{
    {
        // At the question, closing answers no.
        Actualizando v(sesion, servicios, nullptr, Opciones());
        v.show();
        ASSERT_TRUE(Esperar([&] { return descarga.EnCurso(); }));
        descarga.AtenderTodo();
        v.close();
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.Flujo().Final(), Fin::Rechazada);
    }
    {
        // While fetching: Escape asks the cancel question; Cancel goes on.
        Actualizando v(sesion, servicios, nullptr, Opciones());
        v.show();
        ASSERT_TRUE(Esperar([&] { return descarga.EnCurso(); }));
        mensajes.respuestas = {plataforma::Respuesta::Cancelar};
        v.reject();
        EXPECT_TRUE(v.isVisible());
        EXPECT_TRUE(descarga.EnCurso());
        mensajes.respuestas = {plataforma::Respuesta::Si};
        v.Cancel1->click();
        EXPECT_FALSE(v.isVisible());
        EXPECT_EQ(v.Flujo().Final(), Fin::CanceladaReanudar);
        EXPECT_EQ(mensajes.mostradas.size(), 2u);
    }
    EXPECT_TRUE(procesos.lanzados.empty());
}

TEST_F(VentanaActualizando, ConexionFallidaConOk)
{
    CRegSettings::DelPrograma(&ajustes).SaveSetting("URL", "http", "http://trazel.example/");
    Actualizando v(sesion, servicios, nullptr, Opciones());
    v.show();
    ASSERT_TRUE(Esperar([&] { return v.si->isVisible(); }));
    EXPECT_EQ(v.Label1->text(), "Solo se usan direcciones https: la dirección de actualización, o una a la que esta "
                                "redirige, no es https.");
    EXPECT_EQ(v.si->text(), "&OK");
    EXPECT_FALSE(v.no->isVisible());
    EXPECT_FALSE(v.Cancel1->isVisible());
    EXPECT_TRUE(descarga.pedidas.empty());
    v.si->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.Flujo().Final(), Fin::FalloConexion);
}

TEST_F(VentanaActualizando, ElAcercaDeLaAbre)
{
    RegistrarVentana(Ventana::Actualizando, [this](QWidget* padre) -> QDialog* { return new Actualizando(sesion, servicios, padre, Opciones()); });
    propaganda p(sesion, servicios, nullptr, exe);
    p.show();
    QString abierta;
    QTimer::singleShot(0, [&] {
        Esperar([&] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        if (auto* m = QApplication::activeModalWidget()) {
            abierta = m->objectName();
            mensajes.respuestas = {plataforma::Respuesta::Si};
            m->close();
        }
    });
    p.Command3->click();
    RegistrarVentana(Ventana::Actualizando, nullptr);
    EXPECT_EQ(abierta, "Actualizando");
    EXPECT_TRUE(procesos.lanzados.empty());
}

// The whole update against a real https server on the loopback address, with
// a certificate and a publisher key made here. The joined program is a small
// script that leaves a mark when it runs.
class ProcesosPrueba : public plataforma::qt::ProcesosQt {
public:
    std::optional<int> fin;
    void Terminar(int codigo) override { fin = codigo; }
    bool Terminando() const override { return fin.has_value(); }
};

// A user who reads a message box for a while: the events go on meanwhile,
// as under a real box.
class MensajesLeidos : public plataforma::fake::MensajesFalsos {
public:
    int abiertaMs = 0;
    plataforma::Respuesta Mostrar(const std::string& texto, plataforma::Botones botones, plataforma::Icono icono,
                                  const std::string& titulo) override
    {
        Esperar([] { return false; }, abiertaMs);
        return MensajesFalsos::Mostrar(texto, botones, icono, titulo);
    }
};

// Serves the files of a folder, and besides: "/a-http/<name>" redirects to
// the plain http address of <name>; "/sin-fin/<name>" serves <name>, except a
// signature, which never ends: as fast as it can, no length given, and the
// count of what it managed to send kept in "<name>.enviados" beside the files
// (every MiB, and when the connection is gone). "/enorme/<name>" is the same
// with a signature that announces 8 GiB; "/parte-sin-fin/<name>" with the
// first part (".001") endless instead of the signature. "/anuncia/<n>/<name>"
// announces n bytes, sends 16 and hangs up. Like the servers an update comes
// from, it offers HTTP/2 first, though it speaks only HTTP/1.1: a fetch that
// takes HTTP/2 fails.
const char* const kScriptServidor = R"(
import functools, http.server, os, ssl, sys
raiz, cert, clave = sys.argv[1:4]
def contar(cuenta, enviados):
    with open(cuenta + '~', 'w') as f:
        f.write(str(enviados))
    os.replace(cuenta + '~', cuenta)
class Manejador(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass
    def do_GET(self):
        if self.path.startswith('/a-http/'):
            self.send_response(302)
            self.send_header('Location', 'http://127.0.0.1:%d/%s' % (self.server.server_address[1], self.path[8:]))
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        if self.path.startswith('/anuncia/'):
            self.anuncia(int(self.path.split('/')[2]))
            return
        for prefijo, largo, final in (('/sin-fin/', None, '.sig'), ('/enorme/', 8 << 30, '.sig'),
                                      ('/parte-sin-fin/', None, '.001')):
            if not self.path.startswith(prefijo):
                continue
            if self.path.endswith(final):
                self.sin_fin(largo)
                return
            self.path = self.path[len(prefijo) - 1:]
        super().do_GET()
    def anuncia(self, largo):
        self.protocol_version = 'HTTP/1.0'
        self.send_response(200)
        self.send_header('Content-Length', str(largo))
        self.end_headers()
        self.wfile.write(b'x' * 16)
    def sin_fin(self, largo):
        self.protocol_version = 'HTTP/1.0'
        self.send_response(200)
        if largo:
            self.send_header('Content-Length', str(largo))
        self.end_headers()
        cuenta = os.path.join(raiz, os.path.basename(self.path) + '.enviados')
        enviados = 0
        try:
            while True:
                self.wfile.write(b'x' * 16384)
                self.wfile.flush()
                enviados += 16384
                if enviados % (1 << 20) == 0:
                    contar(cuenta, enviados)
        except OSError:
            contar(cuenta, enviados)
servidor = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Manejador, directory=raiz))
servidor.daemon_threads = True
contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexto.load_cert_chain(cert, clave)
contexto.set_alpn_protocols(['h2', 'http/1.1'])
servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
print(servidor.server_address[1], flush=True)
servidor.serve_forever()
)";

struct Servidor {
    QProcess proceso;
    int puerto = 0;

    Servidor(const fs::path& raiz, const fs::path& cert, const fs::path& clave)
    {
        proceso.start("python3", {"-c", kScriptServidor, QString::fromStdString(raiz.string()),
                                  QString::fromStdString(cert.string()), QString::fromStdString(clave.string())});
        if (proceso.waitForStarted(10000) && proceso.waitForReadyRead(10000))
            puerto = proceso.readLine().trimmed().toInt();
    }
    ~Servidor()
    {
        proceso.kill();
        proceso.waitForFinished(5000);
    }
};

// A certificate for 127.0.0.1, made with the openssl tool.
bool HacerCertificado(const fs::path& cert, const fs::path& clave)
{
    const std::string orden = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                              "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -days 2 -keyout '" +
                              clave.string() + "' -out '" + cert.string() + "' 2>/dev/null";
    return std::system(orden.c_str()) == 0;
}

// What the endless transfer of `nombre` managed to send, once the server has
// had a moment to notice the connection is gone.
std::uint64_t EnviadosSinFin(const fs::path& raiz, const std::string& nombre)
{
    Esperar([] { return false; }, 300);
    const std::string cuenta = prueba::Bytes(raiz / (nombre + ".enviados"));
    return cuenta.empty() ? 0 : std::stoull(cuenta);
}
// Near a small limit: what the socket buffers of both ends can hold on the
// loopback, and no more. A transfer left running passes that within a second.
constexpr std::uint64_t kCercaDelLimite = std::uint64_t{16} << 20;

// A field of /proc/self/status, in bytes (the kernel gives kB); 0 if missing.
std::uint64_t MemoriaDelProceso(const std::string& campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea))
        if (linea.rfind(campo + ":", 0) == 0) return std::stoull(linea.substr(campo.size() + 1)) * 1024;
    return 0;
}

// The most memory this process held at once while this lives: the kernel's
// own peak, reset at the start where the kernel allows it, and besides the
// resident size sampled meanwhile, so a peak shows where it does not.
class PicoDeMemoria {
public:
    PicoDeMemoria()
    {
        std::ofstream reinicio("/proc/self/clear_refs");
        reinicio << "5" << std::flush;
        reiniciado_ = reinicio.good();
        muestra_.callOnTimeout([this] { pico_ = std::max(pico_, MemoriaDelProceso("VmRSS")); });
        muestra_.start(5);
    }
    std::uint64_t Bytes() const
    {
        return std::max({pico_, MemoriaDelProceso("VmRSS"), reiniciado_ ? MemoriaDelProceso("VmHWM") : 0});
    }

private:
    bool reiniciado_ = false;
    std::uint64_t pico_ = 0;
    QTimer muestra_;
};
constexpr std::uint64_t kMemoriaMaxima = std::uint64_t{200} << 20;

// Runs one fetch to its end (bounded) and gives its result.
std::optional<plataforma::ResultadoDescarga> Bajar(plataforma::IDescarga& d, const std::string& direccion,
                                                   const fs::path& destino, int ms = 20000,
                                                   std::uint64_t limite = actualizacion::kTamanoMaximo)
{
    std::optional<plataforma::ResultadoDescarga> r;
    d.Descargar(direccion, destino, limite, [&](const plataforma::ResultadoDescarga& x) { r = x; });
    // The answer never comes before the call returns.
    if (r) return plataforma::ResultadoDescarga{false, "answered before returning"};
    Esperar([&] { return r.has_value(); }, ms);
    return r;
}

TEST(DescargaHttps, LimitesEsperasYDirecciones)
{
    prueba::CarpetaTemporal web;
    const fs::path cert = web.Ruta() / "cert.pem", clave = web.Ruta() / "clave.pem", raiz = web.Ruta() / "act";
    fs::create_directories(raiz);
    ASSERT_TRUE(HacerCertificado(cert, clave));
    prueba::PonerBytes(raiz / "cien", std::string(100, 'x'));
    Servidor servidor(raiz, cert, clave);
    ASSERT_GT(servidor.puerto, 0);
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.puerto) + "/";
    const auto autoridad = QSslCertificate::fromPath(QString::fromStdString(cert.string()));
    const fs::path destino = web.Ruta() / "bajado";

    plataforma::qt::DescargaQt bien(autoridad, 5000, 1000);
    auto r = Bajar(bien, base + "cien", destino);
    ASSERT_TRUE(r && r->bien) << (r ? r->motivo : "no answer");
    EXPECT_EQ(prueba::Bytes(destino), std::string(100, 'x'));

    // Too large, missing (404), not https: a failure and the old file untouched.
    plataforma::qt::DescargaQt chica(autoridad, 5000, 10);
    for (auto [d, direccion] : {std::pair<plataforma::IDescarga*, std::string>{&chica, base + "cien"},
                                {&bien, base + "no-existe"},
                                {&bien, "http://127.0.0.1:" + std::to_string(servidor.puerto) + "/cien"},
                                {&bien, "ftp://127.0.0.1/cien"},
                                {&bien, "no es una direccion"}}) {
        r = Bajar(*d, direccion, destino);
        ASSERT_TRUE(r) << direccion;
        EXPECT_FALSE(r->bien) << direccion;
        EXPECT_EQ(prueba::Bytes(destino), std::string(100, 'x')) << direccion;
    }

    // What the user can act on is told apart: an address that is not https,
    // also when only the redirection's is; a resource over the fetch's own
    // limit, announced or not.
    using plataforma::CausaDescarga;
    const std::string http = "http://127.0.0.1:" + std::to_string(servidor.puerto) + "/cien";
    struct Causa {
        std::string direccion;
        std::uint64_t limite;
        CausaDescarga causa;
    };
    for (const Causa& c : {Causa{http, 1000, CausaDescarga::NoHttps},
                           Causa{base + "a-http/cien", 1000, CausaDescarga::NoHttps},
                           Causa{base + "cien", 99, CausaDescarga::DemasiadoGrande},
                           Causa{base + "no-existe", 1000, CausaDescarga::Otra}}) {
        r = Bajar(bien, c.direccion, destino, 20000, c.limite);
        ASSERT_TRUE(r) << c.direccion;
        EXPECT_FALSE(r->bien) << c.direccion;
        EXPECT_EQ(r->causa, c.causa) << c.direccion << ": " << r->motivo;
    }
    r = Bajar(bien, base + "cien", destino, 20000, 100);
    EXPECT_TRUE(r && r->bien) << "exactly the limit is allowed";
    // A signature that never ends, or announces 8 GiB, stops at the fetch's
    // limit, long before the transfer would end or stall. The transfer itself
    // ends there, not when the caller is done with the answer (a message box
    // left open).
    for (const char* servida : {"sin-fin/", "enorme/"}) {
        fs::remove(raiz / "Guia.inf.sig.enviados");
        QElapsedTimer reloj;
        reloj.start();
        r.reset();
        bien.Descargar(base + servida + "Guia.inf.sig", web.Ruta() / "otro", 4096,
                       [&](const plataforma::ResultadoDescarga& x) {
                           r = x;
                           Esperar([] { return false; }, 1500);
                       });
        Esperar([&] { return r.has_value(); }, 15000);
        ASSERT_TRUE(r) << servida << ": the transfer was not stopped";
        EXPECT_FALSE(r->bien) << servida;
        EXPECT_EQ(r->causa, CausaDescarga::DemasiadoGrande) << servida << r->motivo;
        EXPECT_LT(reloj.elapsed(), 6000) << servida;
        EXPECT_FALSE(fs::exists(web.Ruta() / "otro")) << servida;
        EXPECT_LT(EnviadosSinFin(raiz, "Guia.inf.sig"), kCercaDelLimite) << servida;
    }
    // The limit in force is the one the program ships with: its fetcher made
    // as the program makes it, asked for a part as the update asks, takes a
    // part announced at 1 GiB and refuses one a byte longer at once.
    plataforma::qt::DescargaQt comoElPrograma(autoridad);
    for (auto [largo, causa] : {std::pair{std::uint64_t{1} << 30, CausaDescarga::Otra},
                                std::pair{(std::uint64_t{1} << 30) + 1, CausaDescarga::DemasiadoGrande}}) {
        r = Bajar(comoElPrograma, base + "anuncia/" + std::to_string(largo) + "/Trazel.001", web.Ruta() / "otro",
                  20000, actualizacion::kTamanoMaximo);
        ASSERT_TRUE(r) << largo;
        EXPECT_FALSE(r->bien) << largo << ": only 16 bytes come";
        EXPECT_EQ(r->causa, causa) << largo << ": " << r->motivo;
        EXPECT_FALSE(fs::exists(web.Ruta() / "otro")) << largo;
    }

    // A certificate nobody vouches for is refused.
    plataforma::qt::DescargaQt sinAutoridad({}, 5000);
    r = Bajar(sinAutoridad, base + "cien", web.Ruta() / "otro");
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->bien);
    EXPECT_FALSE(fs::exists(web.Ruta() / "otro"));

    // A server that accepts and then says nothing: the fetch gives up.
    QProcess mudo;
    mudo.start("python3", {"-c", "import socket,time\ns=socket.socket()\ns.bind(('127.0.0.1',0))\ns.listen()\n"
                                 "print(s.getsockname()[1],flush=True)\nc=s.accept()\ntime.sleep(60)\n"});
    ASSERT_TRUE(mudo.waitForStarted(10000) && mudo.waitForReadyRead(10000));
    const int puertoMudo = mudo.readLine().trimmed().toInt();
    plataforma::qt::DescargaQt impaciente(autoridad, 1000);
    QElapsedTimer reloj;
    reloj.start();
    r = Bajar(impaciente, "https://127.0.0.1:" + std::to_string(puertoMudo) + "/cien", web.Ruta() / "otro", 15000);
    ASSERT_TRUE(r) << "the stalled fetch never ended";
    EXPECT_FALSE(r->bien);
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_FALSE(fs::exists(web.Ruta() / "otro"));
    mudo.kill();
    mudo.waitForFinished(5000);

    // Cancelled: no answer at all, and no file.
    bool llamado = false;
    bien.Descargar(base + "cien", web.Ruta() / "otro", actualizacion::kTamanoMaximo,
                   [&](const plataforma::ResultadoDescarga&) { llamado = true; });
    bien.Cancelar();
    Esperar([] { return false; }, 300);
    EXPECT_FALSE(llamado);
    EXPECT_FALSE(fs::exists(web.Ruta() / "otro"));
}

TEST(ActualizacionHttps, DeExtremoAExtremo)
{
    prueba::CarpetaTemporal web;
    const fs::path cert = web.Ruta() / "cert.pem", clave = web.Ruta() / "clave.pem", raiz = web.Ruta() / "act";
    fs::create_directories(raiz);
    ASSERT_TRUE(HacerCertificado(cert, clave));
    Servidor servidor(raiz, cert, clave);
    ASSERT_GT(servidor.puerto, 0) << "the https server did not start";
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.puerto) + "/";

    prueba::ParClaves editor, intruso;
    // Every fetch stops at a limit lower than the program's, for a transfer
    // that never ends to reach it soon.
    constexpr std::uint64_t kLimite = std::uint64_t{256} << 20;
    plataforma::qt::DescargaQt descarga(QSslCertificate::fromPath(QString::fromStdString(cert.string())), 10000,
                                        kLimite);
    MensajesLeidos mensajes;
    ProcesosPrueba procesos;

    const char* const kNoVerificados =
        "No se pudieron verificar los archivos publicados de la actualización; no se instaló nada.";
    const char* const kHttps =
        "Solo se usan direcciones https: la dirección de actualización, o una a la que esta redirige, no es https.";
    struct Caso {
        const char* que;
        std::function<void(prueba::Edicion&)> alterar;
        std::function<void(actualizacion::GuiaActualizacion&)> ajustarGuia;
        std::string direccion;  // the "URL" setting
        Fin fin;
        const char* aviso;  // the message box shown, or the window's last line
        int avisoAbiertoMs = 0;
    };
    const std::string http = "http://127.0.0.1:" + std::to_string(servidor.puerto) + "/";
    const char* kConexion = "Favor revisar conección a Internet.";
    const Caso casos[] = {
        {"a good update", {}, {}, base, Fin::ProgramaIniciado, nullptr},
        {"a tampered part", [](prueba::Edicion& e) { e.archivos["Trazel.002"][12] ^= 1; }, {}, base, Fin::Rechazo,
         kNoVerificados},
        {"a wrong signature",
         [&](prueba::Edicion& e) { e.archivos["Guia.inf.sig"] = intruso.Firmar(e.archivos["Guia.inf"]); }, {}, base,
         Fin::Rechazo, kNoVerificados},
        // The refusal stays open long enough for a transfer left running to show.
        {"a signature that never ends", {}, {}, base + "sin-fin/", Fin::Rechazo, kNoVerificados, 1500},
        {"a part that never ends", {}, {}, base + "parte-sin-fin/", Fin::Rechazo, kNoVerificados, 1500},
        {"an http address", {}, {}, http, Fin::FalloConexion, kHttps},
        {"a redirection to http", {}, {}, base + "a-http/", Fin::FalloConexion, kHttps},
        {"a part the server does not have (404)", [](prueba::Edicion& e) { e.archivos.erase("Trazel.003"); }, {},
         base, Fin::FalloConexion, kConexion},
        {"a listed name with a folder", {},
         [](actualizacion::GuiaActualizacion& g) { g.Archivos[1] = "sub/Trazel.001"; }, base, Fin::Rechazo,
         "Ha ocurrido un error crítico durante la actualización favor intentar nuevamente."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        prueba::CarpetaTemporal raizPrueba;
        // A program folder whose path holds blanks and quotes: the new
        // edition's path is handed over whole, never split.
        const fs::path programa = raizPrueba.Ruta() / "Mis programas" / "Trazel \"1\" d'Ana";
        prueba::PrepararCarpetaPrograma(programa);
        const fs::path marca = raizPrueba.Ruta() / "iniciado";
        const fs::path exe = programa / "trazel";
        prueba::PonerBytes(exe, "instalado");
        prueba::PonerBytes(RutaReal(programa, archivos::kBloqueo), "");
        plataforma::AjustesIni ajustes(programa / "Trazel.ini");
        CRegSettings::DelPrograma(&ajustes).SaveSetting("URL", "http", c.direccion);
        plataforma::Servicios s;
        s.descarga = &descarga;
        s.mensajes = &mensajes;
        s.procesos = &procesos;
        s.ajustes = &ajustes;
        Sesion sesion;
        sesion.RutaPrograma = programa;
        mensajes.mostradas.clear();
        mensajes.abiertaMs = c.avisoAbiertoMs;
        procesos.fin.reset();

        CFileInfo info;
        info.FullPathName(exe);
        std::string programaNuevo = "#!/bin/sh\necho iniciado > '" + marca.string() + "'\n";
        programaNuevo += "# " + std::string(3000, 'x') + "\n";
        auto ed = prueba::Publicar(editor, programaNuevo, "Trazel", 3, info.ModifyTime() + 1, c.ajustarGuia);
        if (c.alterar) c.alterar(ed);
        fs::remove_all(raiz);
        fs::create_directories(raiz / "sub");
        for (const auto& [nombre, bytes] : ed.archivos) prueba::PonerBytes(raiz / nombre, bytes);
        prueba::PonerBytes(raiz / "sub" / "Trazel.001", ed.archivos["Trazel.001"]);

        PicoDeMemoria pico;
        // A window whose thread is busy most of the time (painting, the
        // user's clicks): the network thread can run ahead of it.
        QTimer ocupada;
        ocupada.callOnTimeout([] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); });
        if (c.direccion == base + "parte-sin-fin/") ocupada.start(1);
        Actualizando v(sesion, s, nullptr, {editor.PublicaPem(), exe});
        v.show();
        ASSERT_TRUE(Esperar([&] { return !v.isVisible() || v.si->isVisible(); })) << v.Flujo().Motivo();
        if (v.isVisible() && v.no->isVisible()) {
            v.si->click();
            ASSERT_TRUE(Esperar([&] { return !v.isVisible() || v.si->isVisible(); })) << v.Flujo().Motivo();
        }
        if (v.isVisible() && v.si->text() == "&OK") {
            if (c.aviso) {
                EXPECT_EQ(v.Label1->text().toStdString(), c.aviso);
            }
            v.si->click();
        }
        ASSERT_FALSE(v.isVisible());
        EXPECT_EQ(v.Flujo().Final(), c.fin) << v.Flujo().Motivo();
        if (c.fin == Fin::ProgramaIniciado) {
            EXPECT_EQ(procesos.fin, 0);
            EXPECT_TRUE(Esperar([&] { return fs::exists(marca); }, 10000)) << "the new edition did not run";
            EXPECT_FALSE(fs::exists(RutaReal(programa, archivos::kBloqueo)));
            // The installed program is the new edition: the next start runs it.
            EXPECT_EQ(actualizacion::Sha256Archivo(exe), actualizacion::Sha256(programaNuevo));
            EXPECT_EQ(prueba::Bytes(actualizacion::RutaProgramaAnterior(exe)), "instalado");
            EXPECT_FALSE(fs::exists(RutaReal(programa, archivos::kCarpetaActualizacion)));
            fs::remove(marca);
            EXPECT_EQ(QProcess::execute(QString::fromStdString(exe.string()), {}), 0);
            EXPECT_TRUE(fs::exists(marca)) << "starting the program again did not start the new edition";
        } else {
            QApplication::processEvents();
            EXPECT_FALSE(procesos.fin);
            EXPECT_FALSE(fs::exists(marca));
            EXPECT_EQ(prueba::Bytes(exe), "instalado");
            EXPECT_TRUE(fs::exists(RutaReal(programa, archivos::kBloqueo)));
            // A failed fetch keeps what came before it and stores nothing of the error page.
            if (c.fin == Fin::FalloConexion && c.direccion == base) {
                EXPECT_TRUE(fs::exists(RutaReal(programa, archivos::kCarpetaActualizacion) / "Trazel.002"));
                EXPECT_FALSE(fs::exists(RutaReal(programa, archivos::kCarpetaActualizacion) / "Trazel.003"));
            }
            EXPECT_EQ(mensajes.mostradas.size(), c.fin == Fin::Rechazo ? 1u : 0u);
            if (c.fin == Fin::Rechazo && !mensajes.mostradas.empty()) {
                EXPECT_EQ(mensajes.mostradas[0].texto, c.aviso);
            }
            if (c.direccion == base + "sin-fin/") {
                EXPECT_LT(EnviadosSinFin(raiz, "Guia.inf.sig"), kCercaDelLimite);
            }
            if (c.direccion == base + "parte-sin-fin/") {
                const std::uint64_t enviados = EnviadosSinFin(raiz, "Trazel.001");
                EXPECT_GE(enviados, kLimite);
                EXPECT_LT(enviados, kLimite + kCercaDelLimite);
            }
        }
        // What comes over the network is written as it comes, never held.
        EXPECT_LT(pico.Bytes(), kMemoriaMaxima) << pico.Bytes() / (1 << 20) << " MiB";
    }
}

} // namespace
} // namespace trazel::ui
