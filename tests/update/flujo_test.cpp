/*
 * Drives FlujoActualizacion from start to end against fakes: a fake download serving an edition
 * published with a test key pair, fake message boxes and processes, and VistaFalsa recording what
 * the window would show. The Flujo fixture gives each test a program folder holding an installed
 * program, the session's expansion and lock files, and a new program to publish. A test publishes,
 * builds the flow with Entorno and calls Form_Activate. It then lets the fake answer the fetches
 * with AtenderTodo and clicks si_Click, no_Click or Cancel1_Click where the flow waits. Last, it
 * checks Final, the fetches made, the files left and the messages shown.
 */
#include "update/flujo.h"

#include "common/nombres.h"
#include "common/rutas.h"
#include "platform/fake/descarga_falsa.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/procesos_falsos.h"
#include "shell/info_archivo.h"
#include "support/core_test_support.h"
#include "support/publicacion_prueba.h"
#include "update/instalacion.h"
#include "update/partes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace trazel::actualizacion {
namespace {

namespace fs = std::filesystem;
using plataforma::Respuesta;
using plataforma::fake::DescargaFalsa;

// Keeps only the last text, title, buttons and progress the flow set, so each check sees the view
// as it stands now; cierres counts the Cerrar calls.
struct VistaFalsa : IVista {
    std::string texto, titulo, si, no;
    bool cancelar = false;
    // -1 until the flow first calls Progreso.
    int maximo = -1, valor = -1;
    int cierres = 0;
    void Texto(const std::string& t) override { texto = t; }
    void Titulo(const std::string& t) override { titulo = t; }
    void Botones(bool c, const std::string& s, const std::string& n) override
    {
        cancelar = c;
        si = s;
        no = n;
    }
    void Progreso(int m, int v) override
    {
        maximo = m;
        valor = v;
    }
    // Formats dates the same way the tests build the expected title.
    std::string TextoFecha(double fecha) override { return CFileInfo::FormatFileDate(fecha); }
    void Cerrar() override { ++cierres; }
};

// Compared character for character with what the flow shows. kPregunta1 comes when the edition is
// not newer than the installed one; kPregunta2 comes before copying starts.
const char* kPregunta1 = "No es necesario Actualizar el Trazel V1.0. ¿Aún desea actualizarlo?";
const char* kPregunta2 = "Si se continua con la actualización los datos no guardados de la presente sesion se "
                         "perderan. ¿Aún desea continuar?";
const char* kCritico = "Ha ocurrido un error crítico durante la actualización favor intentar nuevamente.";
const char* kConexion = "Favor revisar conección a Internet.";
const char* kHttps =
    "Solo se usan direcciones https: la dirección de actualización, o una a la que esta redirige, no es https.";
const char* kNoVerificados =
    "No se pudieron verificar los archivos publicados de la actualización; no se instaló nada.";
// An https base, the only kind of address the flow accepts.
const char* kBase = "https://trazel.example/act/";

struct Flujo : ::testing::Test {
    prueba::CarpetaPrograma dir;
    // Initialised from dir, which is declared before it; members are built in declaration order,
    // so dir must stay above exe.
    fs::path exe = dir.Ruta() / "trazel";
    // Entorno gives the flow this pair's public half, so editions signed with it are accepted.
    prueba::ParClaves editor;
    DescargaFalsa descarga;
    plataforma::fake::MensajesFalsos mensajes;
    plataforma::fake::ProcesosFalsos procesos;
    VistaFalsa vista;
    std::string programa;
    // The installed program's modification time in the flow's date unit, days: Publicar adds a
    // number of seconds divided by 86400.
    double instalada = 0;

    Flujo()
    {
        // The installed program's bytes; tests check that exe still holds them wherever nothing
        // may be installed.
        prueba::PonerBytes(exe, "el programa instalado");
        CFileInfo info;
        info.FullPathName(exe);
        instalada = info.ModifyTime();
        // The session's expansion and lock files, whose presence SesionIntacta checks; starting
        // the new edition removes them.
        prueba::PonerBytes(RutaReal(dir.Ruta(), archivos::kExpansion), "0\r\n");
        prueba::PonerBytes(RutaReal(dir.Ruta(), archivos::kBloqueo), "");
        // 5000 letters cycling a to z inside a shell comment, 5013 bytes in all with the 12-byte
        // head and the final newline.
        for (int i = 0; i < 5000; ++i) programa += static_cast<char>('a' + i % 26);
        programa = "#!/bin/sh\n# " + programa + "\n";
    }

    EntornoActualizacion Entorno(std::string base = kBase)
    {
        // The flow's surroundings: this folder, the base address (kBase unless a test gives
        // another), the installed program's path, the trusted key and the three fakes.
        EntornoActualizacion e;
        e.programa = dir.Ruta();
        e.direccionBase = std::move(base);
        e.ejecutable = exe;
        e.clavesPem = editor.PublicaPem();
        e.descarga = &descarga;
        e.mensajes = &mensajes;
        e.procesos = &procesos;
        return e;
    }
    // A newer edition, one second after the installed one, in three parts.
    prueba::Edicion Publicar(double masSegundos = 1, const std::function<void(GuiaActualizacion&)>& ajustar = {})
    {
        // The revision is the installed date plus masSegundos/86400 days: 1 makes it one second
        // newer, 0 the same revision, and -86400 one day older.
        auto e = prueba::Publicar(editor, programa, "Trazel", 3, instalada + masSegundos / 86400.0, ajustar);
        // Every file of the edition, the guide and its signature included, is offered to the fake
        // download under its name.
        for (const auto& [nombre, bytes] : e.archivos) descarga.Publicar(nombre, bytes);
        return e;
    }
    // The installed program put elsewhere keeps the installed one's date: the
    // published edition must stay one second newer however long the test has
    // already run (on a loaded machine, well over a second).
    void PonerProgramaEn(const fs::path& ruta)
    {
        // The date is read before exe changes and is written back onto the new file.
        const auto fecha = fs::last_write_time(exe);
        exe = ruta;
        prueba::PonerBytes(exe, "el programa instalado");
        fs::last_write_time(exe, fecha);
    }
    fs::path Descargas() const { return RutaReal(dir.Ruta(), archivos::kCarpetaActualizacion); }
    // True while the expansion and lock files both exist; a flow that gave up the session removes
    // them.
    bool SesionIntacta() const
    {
        return fs::exists(RutaReal(dir.Ruta(), archivos::kExpansion)) &&
               fs::exists(RutaReal(dir.Ruta(), archivos::kBloqueo));
    }
    std::vector<std::string> Pedidos() const
    {
        std::vector<std::string> r;
        // The fake records full addresses; Nombre keeps the file name, and the list keeps the
        // order of the fetches.
        for (const auto& p : descarga.pedidas) r.push_back(DescargaFalsa::Nombre(p));
        return r;
    }
};

TEST_F(Flujo, EdicionNuevaSeBajaUneEInicia)
{
    Publicar();
    FlujoActualizacion f(Entorno(), vista);
    // Activation starts looking for the edition, with cancel offered.
    f.Form_Activate();
    EXPECT_EQ(vista.texto, "Buscando edición disponible...");
    EXPECT_TRUE(vista.cancelar);
    descarga.AtenderTodo();
    // One second newer: the second question comes at once.
    EXPECT_EQ(vista.texto, kPregunta2);
    EXPECT_EQ(vista.si, "&Si");
    EXPECT_EQ(vista.no, "&No");
    EXPECT_FALSE(vista.cancelar);
    EXPECT_EQ(vista.titulo, "Revisión disponible: " + CFileInfo::FormatFileDate(instalada + 1 / 86400.0));
    // Four steps of progress, the header and the three parts, none of them done yet.
    EXPECT_EQ(vista.maximo, 4);
    EXPECT_EQ(vista.valor, 0);
    // Yes starts the copy; the session is kept while copying.
    f.si_Click();
    EXPECT_EQ(vista.texto, "Copiando archivos desde internet...");
    EXPECT_TRUE(vista.cancelar);
    EXPECT_TRUE(SesionIntacta());
    descarga.AtenderTodo();

    EXPECT_EQ(f.Final(), Fin::ProgramaIniciado) << f.Motivo();
    // The guide, its signature, then the files in the guide's order, each fetched once.
    EXPECT_EQ(Pedidos(), (std::vector<std::string>{"Guia.inf", "Guia.inf.sig", "Trazel.tpl", "Trazel.001",
                                                   "Trazel.002", "Trazel.003"}));
    // Each file is fetched from the base address joined with its name.
    EXPECT_EQ(descarga.pedidas[2], std::string(kBase) + "Trazel.tpl");
    // Each fetch stops at the size its kind of file can have.
    EXPECT_EQ(descarga.limites, (std::vector<std::uint64_t>{4u << 20, 4096, kTamanoMaximo, kTamanoMaximo,
                                                            kTamanoMaximo, kTamanoMaximo}));
    // Progress at the maximum: all four files done.
    EXPECT_EQ(vista.valor, 4);
    // The new edition is the installed program now, started from its own
    // path; the replaced one waits beside it for the new one to start.
    EXPECT_TRUE(procesos.lanzados.empty());
    // Started once through programas rather than lanzados, at the installed path and with no
    // arguments.
    ASSERT_EQ(procesos.programas.size(), 1u);
    EXPECT_EQ(procesos.programas[0].ruta, exe);
    EXPECT_TRUE(procesos.programas[0].argumentos.empty());
    EXPECT_EQ(procesos.codigoFin, 0);
    EXPECT_EQ(prueba::Bytes(exe), programa);
    // The new program gets the owner's read, write and execute bits.
    EXPECT_EQ(fs::status(exe).permissions() & fs::perms::owner_all, fs::perms::owner_all);
    EXPECT_EQ(prueba::Bytes(RutaProgramaAnterior(exe)), "el programa instalado");
    // Nothing is left under RutaProgramaNuevo's name, in the temporary copy or as the joined file
    // in the downloads.
    EXPECT_FALSE(fs::exists(RutaProgramaNuevo(exe)));
    EXPECT_FALSE(fs::exists(RutaReal(dir.Ruta(), archivos::kTmp) / "Trazel"));
    EXPECT_FALSE(fs::exists(Descargas() / "Trazel.unido~"));
    // The session's scratch files and the lock file are gone, and so are the
    // downloads, once the new edition has started.
    EXPECT_FALSE(fs::exists(RutaReal(dir.Ruta(), archivos::kExpansion)));
    EXPECT_FALSE(fs::exists(RutaReal(dir.Ruta(), archivos::kBloqueo)));
    EXPECT_FALSE(fs::exists(Descargas()));
    // The window is closed once, and no message box was needed.
    EXPECT_EQ(vista.cierres, 1);
    EXPECT_TRUE(mensajes.mostradas.empty());
}

TEST_F(Flujo, PreguntasRechazadas)
{
    struct Caso {
        double segundos;  // the edition against the installed revision
        // The answers given in turn, with true meaning yes.
        std::vector<bool> respuestas;
        // The question expected on the view before each answer.
        std::vector<std::string> preguntas;
    };
    // Same revision: only kPregunta1. One day older: kPregunta1, then kPregunta2. One second
    // newer: only kPregunta2. Each case ends on a no.
    const Caso casos[] = {
        {0, {false}, {kPregunta1}},               // the same revision: not necessary, declined
        {-86400, {true, false}, {kPregunta1, kPregunta2}},  // an older one: asked too
        {1, {false}, {kPregunta2}},
    };
    for (const Caso& c : casos) {
        // Cleared for each case, so the count below covers this run alone.
        descarga.pedidas.clear();
        Publicar(c.segundos);
        // A file kept from an earlier cancelled run goes too.
        fs::create_directories(Descargas());
        // A leftover part; declining must remove the download folder together with it.
        prueba::PonerBytes(Descargas() / "Trazel.001", "de antes");
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        for (size_t i = 0; i < c.respuestas.size(); ++i) {
            EXPECT_EQ(vista.texto, c.preguntas[i]);
            // Each answer is given only after its question has been checked on the view.
            c.respuestas[i] ? f.si_Click() : f.no_Click();
        }
        EXPECT_EQ(f.Final(), Fin::Rechazada);
        EXPECT_FALSE(fs::exists(Descargas()));
        EXPECT_EQ(Pedidos().size(), 2u);  // the guide and its signature only
        EXPECT_TRUE(procesos.lanzados.empty());
        EXPECT_TRUE(SesionIntacta());
    }
}

TEST_F(Flujo, CancelarDuranteLaCopia)
{
    struct Caso {
        Respuesta respuesta;
        Fin fin;
        bool quedanDescargas;
    };
    // Yes to the cancel question keeps the downloads for resuming later; No discards them.
    for (const Caso& c : {Caso{Respuesta::Si, Fin::CanceladaReanudar, true},
                          Caso{Respuesta::No, Fin::CanceladaDescartar, false}}) {
        descarga.pedidas.clear();
        // Each case starts with no kept download, so the first case's kept files cannot shorten
        // the second.
        fs::remove_all(Descargas());
        Publicar();
        // The fetch of Trazel.002 is held unfinished, so when Cancel1_Click comes the flow is
        // mid-copy, with the header and Trazel.001 done.
        descarga.Estancar("Trazel.002");
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        f.si_Click();
        descarga.AtenderTodo();
        ASSERT_EQ(descarga.NombreEnCurso(), "Trazel.002");
        // The scripted answer to the question that Cancel1_Click asks.
        mensajes.respuestas = {c.respuesta};
        f.Cancel1_Click();
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas.back().texto, "¿Desear proximamente reanudar esta actualización?");
        EXPECT_EQ(mensajes.mostradas.back().titulo, "¡CANCELAR ACTUALIZACIÓN!...");
        EXPECT_EQ(mensajes.mostradas.back().botones, plataforma::Botones::SiNoCancelar);
        mensajes.mostradas.clear();
        EXPECT_EQ(f.Final(), c.fin);
        // Cancelling stops the held fetch.
        EXPECT_FALSE(descarga.EnCurso());
        // Trazel.001 survives only when resuming; the held Trazel.002 never reached the folder.
        EXPECT_EQ(fs::exists(Descargas() / "Trazel.001"), c.quedanDescargas);
        EXPECT_FALSE(fs::exists(Descargas() / "Trazel.002"));
        EXPECT_TRUE(procesos.lanzados.empty());
        EXPECT_TRUE(SesionIntacta());
    }
}

// The download folder is the program's own: one that links elsewhere is
// neither written into nor emptied, and the user is told which and why. A
// link put there during a run is not emptied by a discard either.
TEST_F(Flujo, UnaCarpetaDeDescargasEnlazadaNoSeUsaNiSeVacia)
{
    // A user's folder holding a file named like a part, to show that nothing there is overwritten
    // or deleted.
    const fs::path fuera = dir.Ruta() / "fuera";
    prueba::PonerBytes(fuera / "Trazel.001", "del usuario");
    Publicar();
    // The download folder is a link from the start.
    fs::create_directory_symlink(fuera, Descargas());
    {
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        EXPECT_EQ(f.Final(), Fin::Rechazo);
        // Refused before any fetch, the guide's included.
        EXPECT_TRUE(Pedidos().empty());
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto, "No se puede actualizar Trazel V1.0: la carpeta de descargas " +
                                                   Descargas().string() +
                                                   " es un enlace a otra carpeta, y el programa solo descarga y "
                                                   "borra en carpetas propias.");
        EXPECT_TRUE(SesionIntacta());
    }

    // Removes the link only; the user's folder and its file stay.
    fs::remove(Descargas());
    mensajes.mostradas.clear();
    FlujoActualizacion f(Entorno(), vista);
    f.Form_Activate();
    descarga.AtenderTodo();
    ASSERT_EQ(vista.texto, kPregunta2);
    // Once the flow has made its real folder, that folder is moved aside and a link is put in its
    // place, before declining.
    fs::rename(Descargas(), dir.Ruta() / "descargas-apartadas");
    fs::create_directory_symlink(fuera, Descargas());
    f.no_Click();
    EXPECT_EQ(f.Final(), Fin::Rechazada);
    // Declining leaves the link as it is and empties nothing behind it.
    EXPECT_TRUE(fs::is_symlink(Descargas()));
    std::vector<std::string> quedan;
    for (const auto& x : fs::directory_iterator(fuera)) quedan.push_back(x.path().filename().string());
    EXPECT_EQ(quedan, std::vector<std::string>{"Trazel.001"});
    EXPECT_EQ(prueba::Bytes(fuera / "Trazel.001"), "del usuario");
}

TEST_F(Flujo, ReanudarBajaSoloLoQueFalta)
{
    Publicar();
    // The first run stops at Trazel.002 and keeps the header and Trazel.001.
    descarga.Estancar("Trazel.002");
    {
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        f.si_Click();
        descarga.AtenderTodo();
        mensajes.respuestas = {Respuesta::Si};
        f.Cancel1_Click();
        ASSERT_EQ(f.Final(), Fin::CanceladaReanudar);
    }
    // Meanwhile a kept file was damaged: it is fetched again, once.
    prueba::PonerBytes(Descargas() / "Trazel.tpl", "dañado");
    Publicar();
    descarga.pedidas.clear();
    FlujoActualizacion f(Entorno(), vista);
    f.Form_Activate();
    descarga.AtenderTodo();
    f.si_Click();
    descarga.AtenderTodo();
    EXPECT_EQ(f.Final(), Fin::ProgramaIniciado) << f.Motivo();
    // Trazel.001 matched its hash and was kept, so apart from the guide and signature, only the
    // damaged header and the two missing parts are fetched.
    EXPECT_EQ(Pedidos(),
              (std::vector<std::string>{"Guia.inf", "Guia.inf.sig", "Trazel.tpl", "Trazel.002", "Trazel.003"}));
    EXPECT_EQ(procesos.programas.size(), 1u);
}

TEST_F(Flujo, CancelarYSeguir)
{
    Publicar();
    // The copy is held at the first part.
    descarga.Estancar("Trazel.001");
    FlujoActualizacion f(Entorno(), vista);
    f.Form_Activate();
    descarga.AtenderTodo();
    f.si_Click();
    descarga.AtenderTodo();
    // Cancelar in the cancel question means carry on, so the flow stays running.
    mensajes.respuestas = {Respuesta::Cancelar};
    f.Cancel1_Click();
    EXPECT_EQ(f.Final(), Fin::EnCurso);
    // The interrupted fetch starts again.
    EXPECT_EQ(descarga.NombreEnCurso(), "Trazel.001");
    EXPECT_EQ(vista.texto, "Copiando archivos desde internet...");
    Publicar();
    descarga.AtenderTodo();
    EXPECT_EQ(f.Final(), Fin::ProgramaIniciado) << f.Motivo();
}

TEST_F(Flujo, FallasDeConexion)
{
    struct Caso {
        const char* que;
        std::string base;
        // Changes what the fake serves once the edition is offered; empty in the address cases.
        std::function<void(DescargaFalsa&)> guion;
        bool conPreguntas;   // the failure comes while copying
        // Fetches made up to the failure: for a missing or empty Trazel.002, the guide, the
        // signature, the header, Trazel.001 and Trazel.002 make 5.
        size_t pedidos;
        const char* aviso;
    };
    const Caso casos[] = {
        // Nothing to fetch from: said so, and where the address goes.
        {"no address", "", {}, false, 0,
         "No hay una dirección de actualización configurada: se pone en el valor \"http\" de la sección "
         "[Software\\Morva Tessand\\Trazel\\URL] del archivo de ajustes Trazel.ini."},
        // Not the connection: the address, which the user can correct.
        {"an http address", "http://trazel.example/act/", {}, false, 0, kHttps},
        {"an address of no scheme", "trazel.example/act/", {}, false, 0, kHttps},
        {"a redirection to http", kBase, [](DescargaFalsa& d) { d.RedirigirAHttp("Guia.inf"); }, false, 1, kHttps},
        {"a part redirected to http", kBase, [](DescargaFalsa& d) { d.RedirigirAHttp("Trazel.002"); }, true, 5,
         kHttps},
        {"the guide missing", kBase, [](DescargaFalsa& d) { d.publicados.erase("Guia.inf"); }, false, 1, kConexion},
        {"the signature missing", kBase, [](DescargaFalsa& d) { d.Fallar("Guia.inf.sig"); }, false, 2, kConexion},
        {"a part missing", kBase, [](DescargaFalsa& d) { d.Fallar("Trazel.002"); }, true, 5, kConexion},
        {"a part empty", kBase, [](DescargaFalsa& d) { d.Publicar("Trazel.002", ""); }, true, 5, kConexion},
    };
    for (const Caso& c : casos) {
        descarga.pedidas.clear();
        fs::remove_all(Descargas());
        Publicar();
        // Runs after Publicar, so it acts on the edition just offered.
        if (c.guion) c.guion(descarga);
        // Each case's own base address; an empty one stands for no address configured.
        FlujoActualizacion f(Entorno(c.base), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        if (c.conPreguntas) {
            f.si_Click();
            descarga.AtenderTodo();
        }
        // The failure shows in the view with a single OK and no cancel, and the flow waits there.
        EXPECT_EQ(vista.texto, c.aviso) << c.que;
        EXPECT_EQ(vista.si, "&OK") << c.que;
        EXPECT_EQ(vista.no, "") << c.que;
        EXPECT_FALSE(vista.cancelar) << c.que;
        EXPECT_EQ(f.Final(), Fin::EnCurso) << c.que;
        // OK ends it as FalloConexion.
        f.si_Click();
        EXPECT_EQ(f.Final(), Fin::FalloConexion) << c.que;
        EXPECT_EQ(descarga.pedidas.size(), c.pedidos) << c.que;
        // An address that cannot be used makes nothing in the program folder.
        if (c.pedidos == 0) {
            // symlink_status, so that even a link left there would count as something made.
            EXPECT_FALSE(fs::exists(fs::symlink_status(Descargas()))) << c.que;
        }
        if (c.conPreguntas) {
            // The part fetched before the failure stays; the one that failed is not saved.
            EXPECT_TRUE(fs::exists(Descargas() / "Trazel.001")) << c.que;
            EXPECT_FALSE(fs::exists(Descargas() / "Trazel.002")) << c.que;
        }
        EXPECT_TRUE(procesos.lanzados.empty()) << c.que;
        // No message box: the view carries the whole notice.
        EXPECT_TRUE(mensajes.mostradas.empty()) << c.que;
        EXPECT_TRUE(SesionIntacta()) << c.que;
    }
}

// Anything that does not match the signed guide: the critical message,
// nothing started, the session untouched, the bad download gone.
TEST_F(Flujo, RechazosSinIniciarNada)
{
    // A second key pair, whose signatures the flow must not accept.
    prueba::ParClaves intruso;
    struct Caso {
        const char* que;
        std::function<void(Flujo&)> preparar;
        // Whether the flow gets past the guide to kPregunta2 and the copy.
        bool llegaACopiar;
        const char* borrado;  // the download deleted
        const char* mensaje;
    };
    const Caso casos[] = {
        {"a signature by another key",
         [&](Flujo& t) {
             // Signs the unrelated bytes of the file x, written for each case below, with the
             // other key.
             t.descarga.Publicar("Guia.inf.sig", intruso.Firmar(prueba::Bytes(t.dir.Ruta() / "x")));
         },
         false, "Guia.inf", kNoVerificados},
        {"a guide changed after signing",
         [](Flujo& t) {
             auto g = t.descarga.publicados["Guia.inf"].front().bytes;
             // Replaces the first letter of the first Trazel.001 in the signed guide with X, so
             // the guide no longer matches its signature.
             g[g.find("Trazel.001")] = 'X';
             t.descarga.Publicar("Guia.inf", g);
         },
         false, "Guia.inf.sig", kNoVerificados},
        // Larger than any signature: the fetch stops there, and it is not one.
        {"an oversize signature", [](Flujo& t) { t.descarga.Publicar("Guia.inf.sig", std::string(4097, 's')); },
         false, "Guia.inf.sig", kNoVerificados},
        {"an oversize guide", [](Flujo& t) { t.descarga.Publicar("Guia.inf", std::string((4u << 20) + 1, 'g')); },
         false, "Guia.inf", kNoVerificados},
        {"a signed guide that names a folder",
         [](Flujo& t) { t.Publicar(1, [](GuiaActualizacion& g) { g.Archivos[2] = "../Trazel.002"; }); }, false,
         "Guia.inf", kCritico},
        {"a tampered part",
         [](Flujo& t) {
             auto p = t.descarga.publicados["Trazel.002"].front().bytes;
             // Flips the lowest bit of byte 20 of Trazel.002, so its hash no longer matches the
             // one in the guide.
             p[20] ^= 1;
             t.descarga.Publicar("Trazel.002", p);
         },
         true, "Trazel.002", kNoVerificados},
        {"a joined program that is not the signed one",
         [](Flujo& t) { t.Publicar(1, [](GuiaActualizacion& g) { g.HashPrograma = Sha256("otro"); }); }, true,
         "Trazel.unido~", kNoVerificados},
        {"parts that do not join",
         [](Flujo& t) {
             // A guide signed as it stands, listing only two of the three parts that were cut, so
             // the fetched parts do not join into the program.
             t.Publicar(1, [](GuiaActualizacion& g) {
                 g.Archivos.pop_back();
                 g.Hashes.pop_back();
                 g.NumeroPartes = 2;
             });
         },
         true, "Trazel.unido~", kCritico},
    };
    for (const Caso& c : casos) {
        // Each case starts with no downloads and no messages.
        fs::remove_all(Descargas());
        mensajes.mostradas.clear();
        prueba::PonerBytes(dir.Ruta() / "x", "cualquier cosa");
        Publicar();
        // Runs after Publicar, so it changes the edition just offered.
        c.preparar(*this);
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        if (c.llegaACopiar) {
            // A case meant to reach the copy but refused earlier stops here, printing the flow's
            // reason.
            ASSERT_EQ(vista.texto, kPregunta2) << c.que << ": " << f.Motivo();
            f.si_Click();
            descarga.AtenderTodo();
        }
        EXPECT_EQ(f.Final(), Fin::Rechazo) << c.que;
        ASSERT_EQ(mensajes.mostradas.size(), 1u) << c.que;
        EXPECT_EQ(mensajes.mostradas[0].texto, c.mensaje) << c.que;
        EXPECT_EQ(mensajes.mostradas[0].titulo, "¡ADVERTENCIA!...");
        EXPECT_EQ(mensajes.mostradas[0].icono, plataforma::Icono::Exclamacion);
        // The download named in borrado is removed.
        EXPECT_FALSE(fs::exists(Descargas() / c.borrado)) << c.que;
        // Nothing is launched or started, the installed program is unchanged, no ending code is
        // set, the session is kept and no temporary copy is left.
        EXPECT_TRUE(procesos.lanzados.empty()) << c.que;
        EXPECT_TRUE(procesos.programas.empty()) << c.que;
        EXPECT_EQ(prueba::Bytes(exe), "el programa instalado") << c.que;
        EXPECT_FALSE(procesos.codigoFin) << c.que;
        EXPECT_TRUE(SesionIntacta()) << c.que;
        EXPECT_FALSE(fs::exists(RutaReal(dir.Ruta(), archivos::kTmp) / "Trazel")) << c.que;
        EXPECT_EQ(vista.cierres, 1) << c.que;
        // Reset so the next case counts its own close.
        vista.cierres = 0;
    }
}

TEST_F(Flujo, SinClavesNadaSeAcepta)
{
    Publicar();
    auto e = Entorno();
    // With no key text, no guide can be verified, so the flow refuses.
    e.clavesPem = "";
    FlujoActualizacion f(e, vista);
    f.Form_Activate();
    descarga.AtenderTodo();
    EXPECT_EQ(f.Final(), Fin::Rechazo);
    EXPECT_TRUE(procesos.lanzados.empty());
}

TEST_F(Flujo, ElProgramaNoArranca)
{
    Publicar();
    // A next process id of 0 makes the start count as failed in the fake, as the expected
    // FalloInicio shows.
    procesos.siguienteId = 0;
    FlujoActualizacion f(Entorno(), vista);
    f.Form_Activate();
    descarga.AtenderTodo();
    f.si_Click();
    descarga.AtenderTodo();
    EXPECT_EQ(f.Final(), Fin::FalloInicio);
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, kCritico);
    // An edition that does not start is not left installed.
    EXPECT_EQ(prueba::Bytes(exe), "el programa instalado");
    // The installed program is put back and the kept copy of it removed.
    EXPECT_FALSE(fs::exists(RutaProgramaAnterior(exe)));
    // The session was given up already: the program ends.
    EXPECT_EQ(procesos.codigoFin, 1);
}

// Sets the immutable mark on a file or folder for as long as it lives, where
// the system lets the test do so: the one way to refuse a write even to root.
class RutaInmutable {
public:
    explicit RutaInmutable(fs::path ruta) : ruta_(std::move(ruta))
    {
        // chattr +i takes only where the file system and the test's rights allow it; puesto_
        // records whether it did, from the shell's exit status.
        puesto_ = std::system(("chattr +i '" + ruta_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~RutaInmutable()
    {
        // Cleared only if it was set, so the path can be changed or removed afterwards.
        if (puesto_) std::system(("chattr -i '" + ruta_.string() + "' 2>/dev/null").c_str());
    }
    bool Puesto() const { return puesto_; }

private:
    fs::path ruta_;
    bool puesto_ = false;
};

// The program's folder takes no new file: nothing replaced, nothing started,
// the session untouched, and the message says where the verified program is.
TEST_F(Flujo, SinPoderEscribirJuntoAlPrograma)
{
    // The program moves into a folder of its own, so marking that folder immutable leaves the
    // downloads folder writable.
    const fs::path carpetaExe = dir.Ruta() / "bin";
    fs::create_directories(carpetaExe);
    PonerProgramaEn(carpetaExe / "trazel");
    struct Caso {
        const char* que;
        // Returns the mark to hold during the run, or nullptr when the case puts a folder in the
        // way instead.
        std::function<std::unique_ptr<RutaInmutable>()> preparar;
        fs::path estorbo;  // the folder in the way, named in the message
    };
    const Caso casos[] = {
        {"a folder that takes no file", [&] { return std::make_unique<RutaInmutable>(carpetaExe); }, {}},
        {"a folder in the way of the new edition",
         [&] {
             // A folder at the new program's name, with a user file in it.
             prueba::PonerBytes(RutaProgramaNuevo(exe) / "algo", "del usuario");
             return nullptr;
         },
         RutaProgramaNuevo(exe)},
        {"a folder in the way of the kept one",
         [&] {
             prueba::PonerBytes(RutaProgramaAnterior(exe) / "algo", "del usuario");
             return nullptr;
         },
         RutaProgramaAnterior(exe)},
        {"an installed program that cannot be replaced", [&] { return std::make_unique<RutaInmutable>(exe); }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        mensajes.mostradas.clear();
        auto marca = c.preparar();
        // A mark that could not be set skips the case, reported on stdout the way gtest reports
        // its skips.
        if (marca && !marca->Puesto()) {
            std::cout << "[ SKIPPED  ] " << c.que << ": the immutable mark cannot be set here\n";
            continue;
        }
        // A day newer: the program written here is younger than the
        // fixture's, by more than a second on a slow run.
        Publicar(86400);
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        f.si_Click();
        descarga.AtenderTodo();
        // The mark is dropped before the checks and before the cleanup at the end of the case.
        marca.reset();

        EXPECT_EQ(f.Final(), Fin::SinInstalar) << f.Motivo();
        EXPECT_TRUE(procesos.programas.empty());
        EXPECT_FALSE(procesos.codigoFin);
        EXPECT_TRUE(SesionIntacta());
        EXPECT_EQ(prueba::Bytes(exe), "el programa instalado");
        // No regular file under either name; a folder the case placed there may remain.
        EXPECT_FALSE(fs::is_regular_file(RutaProgramaNuevo(exe)));
        EXPECT_FALSE(fs::is_regular_file(RutaProgramaAnterior(exe)));
        // The user's things in the way are left as they were.
        for (const auto& r : {RutaProgramaNuevo(exe), RutaProgramaAnterior(exe)}) {
            if (fs::is_directory(r)) {
                EXPECT_EQ(prueba::Bytes(r / "algo"), "del usuario");
            }
        }
        const fs::path verificado = Descargas() / "Trazel.unido~";
        // The verified joined program stays in the downloads, where the message points.
        EXPECT_EQ(prueba::Bytes(verificado), programa);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        // A folder in the way is named in the message; a refused write gives the shorter cause.
        const std::string causa = c.estorbo.empty()
                                      ? "no se pudo escribir en su carpeta."
                                      : "junto a él, " + c.estorbo.string() +
                                            " es una carpeta u otra cosa que no es un archivo y ocupa un nombre que "
                                            "la actualización necesita; el programa no la borra.";
        EXPECT_EQ(mensajes.mostradas[0].texto, "No se pudo reemplazar el programa instalado " + exe.string() + ": " +
                                                   causa +
                                                   " No se reemplazó ni se inició nada; el programa verificado "
                                                   "quedó en " +
                                                   verificado.string() + ".");
        // Removes the case's folders so the next case starts without them.
        fs::remove_all(RutaProgramaNuevo(exe));
        fs::remove_all(RutaProgramaAnterior(exe));
    }
}

// The new texts of the update in English too.
TEST_F(Flujo, AvisosEnIngles)
{
    {
        // An http address is refused on activation, before any fetch.
        auto e = Entorno("http://trazel.example/act/");
        e.idioma = Idioma::Ingles;
        FlujoActualizacion f(e, vista);
        f.Form_Activate();
        EXPECT_EQ(vista.texto,
                  "Only https addresses are used: the update address, or one it redirects to, is not https.");
    }
    {
        auto e = Entorno("");
        e.idioma = Idioma::Ingles;
        FlujoActualizacion f(e, vista);
        f.Form_Activate();
        EXPECT_EQ(vista.texto, "No update address is configured: it goes in the value \"http\" of the section "
                               "[Software\\Morva Tessand\\Trazel\\URL] of the settings file Trazel.ini.");
    }
    {
        Publicar();
        // 64 bytes, the size of an Ed25519 signature, but not a valid one for the guide.
        descarga.Publicar("Guia.inf.sig", std::string(64, 's'));
        auto e = Entorno();
        e.idioma = Idioma::Ingles;
        FlujoActualizacion f(e, vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        EXPECT_EQ(f.Final(), Fin::Rechazo);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto,
                  "The published files of the update could not be verified; nothing was installed.");
    }
    {
        mensajes.mostradas.clear();
        // The same set-up as the folder-in-the-way case above, checked in English.
        PonerProgramaEn(dir.Ruta() / "bin" / "trazel");
        prueba::PonerBytes(RutaProgramaNuevo(exe) / "algo", "del usuario");
        Publicar(86400);  // newer than the program just written, however slow the run
        auto e = Entorno();
        e.idioma = Idioma::Ingles;
        FlujoActualizacion f(e, vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        f.si_Click();
        descarga.AtenderTodo();
        EXPECT_EQ(f.Final(), Fin::SinInstalar);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto,
                  "The installed program " + exe.string() + " could not be replaced: beside it, " +
                      RutaProgramaNuevo(exe).string() +
                      " is a folder or something else that is not a file, in the place of a name the update needs; "
                      "the program does not delete it. Nothing was replaced or started; the verified program was "
                      "left in " +
                      (Descargas() / "Trazel.unido~").string() + ".");
    }
}

TEST_F(Flujo, TodoGuardadoNoSeBajaDeNuevo)
{
    const auto ed = Publicar();
    fs::create_directories(Descargas());
    // Every file the guide lists is put in the downloads beforehand, byte for byte.
    for (const auto& a : ed.guia.Archivos) prueba::PonerBytes(Descargas() / a, ed.archivos.at(a));
    // An old guide kept from an earlier run is never trusted: fetched anew.
    prueba::PonerBytes(Descargas() / "Guia.inf", "vieja");
    FlujoActualizacion f(Entorno(), vista);
    f.Form_Activate();
    descarga.AtenderTodo();
    // No AtenderTodo after yes: every file was kept and matched its hash, so nothing is fetched
    // and the flow finishes at once.
    f.si_Click();
    EXPECT_EQ(f.Final(), Fin::ProgramaIniciado) << f.Motivo();
    EXPECT_EQ(Pedidos(), (std::vector<std::string>{"Guia.inf", "Guia.inf.sig"}));
    EXPECT_EQ(vista.valor, 4);
}

TEST_F(Flujo, CerrarLaVentana)
{
    // The same edition serves all three flows.
    Publicar();
    {
        // While fetching: the cancel question.
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        // Yes to the question that the close request asks.
        mensajes.respuestas = {Respuesta::Si};
        // The first close request asks, cancels and refuses the close; once the flow has ended, a
        // second request is granted.
        EXPECT_FALSE(f.CerrarPedido());
        EXPECT_EQ(f.Final(), Fin::CanceladaReanudar);
        EXPECT_FALSE(descarga.EnCurso());
        EXPECT_TRUE(f.CerrarPedido());
    }
    {
        // At a question: "no".
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        descarga.AtenderTodo();
        // Closing while kPregunta2 is shown counts as no.
        EXPECT_FALSE(f.CerrarPedido());
        EXPECT_EQ(f.Final(), Fin::Rechazada);
    }
    {
        // The flow going away stops its fetch.
        FlujoActualizacion f(Entorno(), vista);
        f.Form_Activate();
        // A fetch is still in progress when the flow is destroyed at the end of the block.
        EXPECT_TRUE(descarga.EnCurso());
    }
    // Destroying the flow stopped that fetch, and none of the three flows launched anything.
    EXPECT_FALSE(descarga.EnCurso());
    EXPECT_TRUE(procesos.lanzados.empty());
}

} // namespace
} // namespace trazel::actualizacion
