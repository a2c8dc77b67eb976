/*
 * Tests what the program does at start and at exit: Arrancar, CargarPrincipalAntesDeInicio and
 * BorrandoDir, run on a temporary program folder with fake settings, message boxes, processes and
 * sound from prueba::ArranqueDePrueba. Start-up takes the program folder from the "Path" setting
 * or from a default, and checks that the folder's tmp belongs to the program. It then tests the
 * decimal symbol, makes the tables in sistema and the lock file, loads the active design-factor
 * preset and picks the language from the setting or the locale. BorrandoDir removes the scratch
 * files and the lock, and leaves anything the program did not make. The last tests cover
 * HayPantalla and, on Linux, the built program run with no display.
 */
#include "shell/arranque.h"

#include "common/borrado.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/prefijar.h"
#include "config/tablas_integradas.h"
#include "platform/ajustes_ini.h"
#include "platform/fake/mensajes_falsos.h"
#include "platform/fake/procesos_falsos.h"
#include "platform/fake/sonido_falso.h"
#include "support/arranque_prueba.h"
#include "support/core_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#if defined(__linux__)
#include <sys/wait.h>
#endif

namespace trazel {
namespace {

namespace fs = std::filesystem;
using plataforma::Botones;
using plataforma::Icono;
using plataforma::Respuesta;
using prueba::Bytes;
using prueba::ConCrLf;
using prueba::PonerBytes;

// The settings key under which the tests store Lenguaje, Sonido and Path.
const std::string kClaveSetup = "Software\\Morva Tessand\\Trazel\\Setup";

// The names in a folder. A missing folder gives an empty set, because the error_code form of
// directory_iterator does not throw.
std::set<std::string> Nombres(const fs::path& carpeta)
{
    std::set<std::string> r;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(carpeta, ec)) r.insert(e.path().filename().string());
    return r;
}

struct Arranque : ::testing::Test, prueba::ArranqueDePrueba {
    // The settings file lives under "config" in the test's own folder.
    Arranque() : ArranqueDePrueba(fs::path("config") / "Trazel.ini")
    {
        NombrarCarpetaPrograma();
        // Language "1" (Spanish) and sound off, unless a test changes them.
        ajustes.Guardar(kClaveSetup, "Lenguaje", "1");
        ajustes.Guardar(kClaveSetup, "Sonido", "0");
        // The folder start-up uses when "Path" is missing or not usable.
        e.carpetaPredeterminada = dir.Ruta() / "datos" / "Trazel";
        // An English locale, so a Spanish session shows that the setting wins over the locale.
        e.localeSistema = "en_US.UTF-8";
    }
};

TEST_F(Arranque, CarpetaNuevaQuedaLista)
{
    // The argument goes to LineaComando whole, spaces included.
    procesos.argumentos = "/home/ana/casa uno.tz1";
    // Design values left over from before, to show that start-up resets them.
    sesion.ModoEdificio = kTipoCasa;
    sesion.NumAparatos = 5;
    ASSERT_TRUE(Arrancar(e));

    EXPECT_TRUE(mensajes.mostradas.empty());
    EXPECT_FALSE(procesos.Terminando());
    EXPECT_EQ(sesion.RutaPrograma, programa);
    EXPECT_EQ(sesion.Idioma, Idioma::Espanol);
    EXPECT_EQ(sesion.LineaComando, "/home/ana/casa uno.tz1");
    EXPECT_EQ(sesion.NumAparatos, 0);
    EXPECT_EQ(sesion.ModoEdificio, kTipoNinguno);
    EXPECT_EQ(sesion.NumTorres, Fijo::DesdeCrudo(10000));
    EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());

    // Nine tables in a new sistema.
    EXPECT_EQ(Nombres(programa / "sistema"),
              (std::set<std::string>{"Conductor.amp", "carga_gen.bak", "tipo_bk.bak", "paneles.bak", "tierra.bak",
                                     "f_dem_1.bak", "resist.bak", "nec96.set", "nomsetup.bak"}));
    // The tables written equal the fixtures byte for byte.
    EXPECT_EQ(Bytes(R(archivos::kConductores)),
              Bytes(fs::path(TRAZEL_TEST_DATA) / "config" / "fixtures" / "Conductor.amp"));
    EXPECT_EQ(Bytes(R(archivos::kPresetNec96)), Bytes(fs::path(TRAZEL_TEST_DATA) / "config" / "fixtures" / "nec96.set"));
    // The active-preset pointer holds the full path of nec96.set.
    EXPECT_EQ(Bytes(R(archivos::kPresetActivo)), ConCrLf({R(archivos::kPresetNec96).string()}));

    // The scratch folder holds only the reset expansion percentage.
    EXPECT_EQ(Nombres(programa / "tmp"), (std::set<std::string>{".trazel", "expans.tm$"}));
    EXPECT_EQ(Bytes(R(archivos::kExpansion)), "0\r\n");
    EXPECT_TRUE(fs::exists(R(archivos::kBloqueo)));
    EXPECT_EQ(R(archivos::kBloqueo).filename().string(), "~trazel¹.fx§");
    EXPECT_TRUE(sonido.reproducidos.empty());
    // Sound is off, so nothing plays, yet the sound is closed once.
    EXPECT_EQ(sonido.cierres, 1);

    // The help of the language is the active one.
    ASSERT_TRUE(fs::exists(R(archivos::kAyuda)));
    // The active help is a copy of the one with suffix "1", the Spanish setting's number.
    EXPECT_EQ(Bytes(R(archivos::kAyuda)), Bytes(RutaReal(programa, std::string(archivos::kAyuda) + "1")));
    EXPECT_EQ(Bytes(R(archivos::kAyudaIndice)), Bytes(RutaReal(programa, std::string(archivos::kAyudaIndice) + "1")));
}

TEST_F(Arranque, TablasExistentesNoSeTocanYNec96SeReescribe)
{
    // Tables already there, even empty or odd, are kept. Only nec96.set is rewritten to the
    // built-in one.
    PonerBytes(R(archivos::kBreakers), "");
    PonerBytes(R(archivos::kTierra), "rara\n");
    PonerBytes(R(archivos::kPresetNec96), ConCrLf({"1", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}));
    const std::string personal = ConCrLf({" 1 ", "4", "20", "2", "1500", "1", "1500", "1", "1", " .8 ", "1.25", "1.25", "1", "1", "180"});
    PonerBytes(R(archivos::kPresetPersonal), personal);
    // The pointer names the personal preset, so its factors load instead of NEC 1996.
    PonerBytes(R(archivos::kPresetActivo), ConCrLf({R(archivos::kPresetPersonal).string()}));

    ASSERT_TRUE(Arrancar(e));
    EXPECT_EQ(Bytes(R(archivos::kBreakers)), "");
    EXPECT_EQ(Bytes(R(archivos::kTierra)), "rara\n");
    EXPECT_EQ(Bytes(R(archivos::kPresetNec96)), Bytes(fs::path(TRAZEL_TEST_DATA) / "config" / "fixtures" / "nec96.set"));
    EXPECT_EQ(Bytes(R(archivos::kPresetPersonal)), personal);
    EXPECT_EQ(Bytes(R(archivos::kPresetActivo)), ConCrLf({R(archivos::kPresetPersonal).string()}));
    // The values match the personal preset's lines, not the NEC 1996 set.
    EXPECT_EQ(sesion.Factores.BalanceoLimitado, "1");
    EXPECT_EQ(sesion.Factores.demprom, Fijo::DesdeCrudo(40000));
    EXPECT_EQ(sesion.Factores.futil, Fijo::DesdeCrudo(8000));
    EXPECT_EQ(sesion.Factores.fugen, Fijo::DesdeCrudo(1800000));
    EXPECT_TRUE(mensajes.mostradas.empty());
}

TEST_F(Arranque, RestosDeTmpSeBorran)
{
    // Left by an earlier session of the program, in the "tmp" it made.
    fs::create_directories(programa);
    // tmp is made the program's first, so start-up empties the leftovers instead of refusing the
    // folder.
    ASSERT_EQ(PrepararTmp(programa), EstadoTmp::Propia);
    PonerBytes(R("\\tmp\\resuelto.tm$"), "viejo\r\n");
    PonerBytes(R("\\tmp\\tipo.tm$"), "Horno\r\n");
    PonerBytes(R(archivos::kExpansion), "25\r\n");
    ASSERT_TRUE(Arrancar(e));
    // Only the mark and the expansion reset remain, and the old "25" becomes "0".
    EXPECT_EQ(Nombres(programa / "tmp"), (std::set<std::string>{".trazel", "expans.tm$"}));
    EXPECT_EQ(Bytes(R(archivos::kExpansion)), "0\r\n");
}

TEST_F(Arranque, BloqueoPresenteRespuestaSi)
{
    // A lock from another session: start-up asks whether to go on.
    PonerBytes(R(archivos::kBloqueo), "de otra sesion\r\n");
    mensajes.respuestas = {Respuesta::Si};
    ASSERT_TRUE(Arrancar(e));

    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    const auto& caja = mensajes.mostradas[0];
    EXPECT_EQ(caja.texto,
              "Puede existir otra aplicación de Trazel V1.0 ejecutandose al mismo tiempo en el mismo directorio. "
              "Esto puede causar mal funcionamiento de Trazel V1.0. ¿Aún desea iniciar esta sesión?");
    EXPECT_EQ(caja.botones, Botones::SiNo);
    EXPECT_EQ(caja.icono, Icono::Exclamacion);
    EXPECT_EQ(caja.titulo, "Trazel V1.0");
    // The other session's lock is left as found. Only BorrandoDir below removes it.
    EXPECT_EQ(Bytes(R(archivos::kBloqueo)), "de otra sesion\r\n");

    // Exit removes the lock and, with nothing else in it, tmp as well.
    BorrandoDir(programa);
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
    EXPECT_FALSE(fs::exists(programa / "tmp"));
}

TEST_F(Arranque, BloqueoPresenteRespuestaNo)
{
    PonerBytes(R(archivos::kBloqueo), "de otra sesion\r\n");
    mensajes.respuestas = {Respuesta::No};
    // No stops start-up, ends the process, keeps the other lock and makes no tables.
    EXPECT_FALSE(Arrancar(e));
    EXPECT_TRUE(procesos.Terminando());
    EXPECT_EQ(Bytes(R(archivos::kBloqueo)), "de otra sesion\r\n");
    EXPECT_FALSE(fs::exists(programa / "sistema"));
}

TEST_F(Arranque, SimboloDecimalComaDetieneElPrograma)
{
    // Number output that writes a comma. Start-up writes a test number to kPruebaDecimal and
    // checks what comes out.
    e.salidaNumero = [](double) { return std::string(" ,5 "); };
    EXPECT_FALSE(Arrancar(e));
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    const auto& caja = mensajes.mostradas[0];
    EXPECT_EQ(caja.texto,
              "El símbolo decimal utilizado debe ser el punto (.), sino se especifica esto en la sección de "
              "Configuración Regional no podrá funcionar el Trazel V1.0.");
    EXPECT_EQ(caja.titulo, "¡ADVERTENCIA!...");
    EXPECT_EQ(caja.icono, Icono::Exclamacion);
    EXPECT_EQ(caja.botones, Botones::Aceptar);
    EXPECT_TRUE(procesos.Terminando());
    // The test line stays written, while neither the lock nor the tables are made.
    EXPECT_EQ(Bytes(R(archivos::kPruebaDecimal)), " ,5 \r\n");
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
    EXPECT_FALSE(fs::exists(programa / "sistema"));

    // In the language the user chose, like every start-up warning.
    ajustes.Guardar(kClaveSetup, "Lenguaje", "2");
    mensajes.mostradas.clear();
    EXPECT_FALSE(Arrancar(e));
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto, "The decimal symbol must be the point (.); unless it is set so in the "
                                           "Regional Settings, Trazel V1.0 cannot work.");
    EXPECT_EQ(mensajes.mostradas[0].titulo, "WARNING! . . . ");
}

TEST_F(Arranque, LaSalidaDeNumerosDelProgramaPasaLaPrueba)
{
    fs::create_directories(programa / "tmp");
    // The program's own number writer passes the check and writes " .5 ".
    EXPECT_TRUE(PruebaSimboloDecimal(programa, EscribirNumero));
    EXPECT_EQ(Bytes(R(archivos::kPruebaDecimal)), " .5 \r\n");
}

TEST_F(Arranque, CierreNoDejaTmpNiBloqueo)
{
    ASSERT_TRUE(Arrancar(e));
    // A scratch file written after start must be gone after exit.
    PonerBytes(R("\\tmp\\resuelto.tm$"), "x\r\n");
    BorrandoDir(programa);
    EXPECT_FALSE(fs::exists(programa / "tmp"));
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
    // Exit leaves the nine tables in sistema.
    EXPECT_EQ(Nombres(programa / "sistema").size(), 9u);
}

TEST_F(Arranque, CierreNoEntraEnSubcarpetasDeTmp)
{
    ASSERT_TRUE(Arrancar(e));
    PonerBytes(programa / "tmp" / "sub" / "guardado.txt", "x");
    BorrandoDir(programa);
    // Files inside a subfolder of tmp survive exit.
    EXPECT_TRUE(fs::exists(programa / "tmp" / "sub" / "guardado.txt"));
    EXPECT_FALSE(fs::exists(R(archivos::kExpansion)));
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));  // tried even though "tmp" stays
}

TEST_F(Arranque, SonidoSegunElAjuste)
{
    struct Caso {
        const char* valor;
        bool suena;
    } casos[] = {{"1", true}, {" 1 ", true}, {"0", false}, {"", false}, {"si", false}, {"2", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        sonido.reproducidos.clear();
        ajustes.Guardar(kClaveSetup, "Sonido", c.valor);
        ASSERT_TRUE(Arrancar(e));
        EXPECT_EQ(sonido.reproducidos.size(), c.suena ? 1u : 0u);
        if (c.suena) {
            // The start sound is intro.WAV in the program folder.
            EXPECT_EQ(sonido.reproducidos[0], programa / "intro.WAV");
        }
        // Exit after each case, so the next start does not meet this one's lock.
        BorrandoDir(programa);
    }
}

TEST_F(Arranque, IdiomaSegunElAjusteOElLocale)
{
    struct Caso {
        const char* valor;
        const char* locale;
        Idioma esperado;
    } casos[] = {
        {"1", "en_US", Idioma::Espanol}, {"2", "es_ES", Idioma::Ingles},   {" 2 ", "es_ES", Idioma::Ingles},
        {"", "es_ES.UTF-8", Idioma::Espanol}, {"", "en_GB", Idioma::Ingles}, {"x", "es", Idioma::Espanol},
        {"3", "de_DE", Idioma::Ingles},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + "/" + c.locale);
        ajustes.Guardar(kClaveSetup, "Lenguaje", c.valor);
        e.localeSistema = c.locale;
        // Loading up to before start is enough to set the language.
        ASSERT_TRUE(CargarPrincipalAntesDeInicio(e));
        EXPECT_EQ(sesion.Idioma, c.esperado);
    }
    // "es" followed by a separator or the end means Spanish. "est", "C" and an empty locale give
    // English.
    EXPECT_EQ(LenguajePredeterminado("es_MX.UTF-8"), "1");
    EXPECT_EQ(LenguajePredeterminado("C"), "2");
    EXPECT_EQ(LenguajePredeterminado(""), "2");
    EXPECT_EQ(LenguajePredeterminado("est"), "2");
}

TEST_F(Arranque, CarpetaDelProgramaAusenteOInutilizable)
{
    ajustes.BorrarValor(kClaveSetup, "Path");
    // With no "Path", the default folder is used and made with its tmp, silently.
    ASSERT_TRUE(CargarPrincipalAntesDeInicio(e));
    EXPECT_EQ(sesion.RutaPrograma, e.carpetaPredeterminada);
    EXPECT_TRUE(fs::is_directory(e.carpetaPredeterminada / "tmp"));
    EXPECT_TRUE(mensajes.mostradas.empty());

    // The root, a relative path and the system's temporary folder are each refused with one
    // message naming them, and the default folder is used.
    for (const std::string& malo : std::vector<std::string>{"/", "relativa/Trazel", fs::temp_directory_path().string()}) {
        SCOPED_TRACE(malo);
        mensajes.mostradas.clear();
        ajustes.Guardar(kClaveSetup, "Path", malo);
        ASSERT_TRUE(CargarPrincipalAntesDeInicio(e));
        EXPECT_EQ(sesion.RutaPrograma, e.carpetaPredeterminada);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_NE(mensajes.mostradas[0].texto.find(malo), std::string::npos);
    }

    // A folder that cannot be made (its parent is a file).
    PonerBytes(dir.Ruta() / "archivo", "x");
    mensajes.mostradas.clear();
    ajustes.Guardar(kClaveSetup, "Path", (dir.Ruta() / "archivo" / "Trazel").string());
    ASSERT_TRUE(CargarPrincipalAntesDeInicio(e));
    EXPECT_EQ(sesion.RutaPrograma, e.carpetaPredeterminada);
    EXPECT_EQ(mensajes.mostradas.size(), 1u);

    // Neither the setting nor the default: the program cannot run.
    e.carpetaPredeterminada = dir.Ruta() / "archivo" / "otra";
    mensajes.mostradas.clear();
    EXPECT_FALSE(CargarPrincipalAntesDeInicio(e));
    EXPECT_EQ(mensajes.mostradas.size(), 2u);
    EXPECT_TRUE(procesos.Terminando());
    // The default folder is restored for the case below.
    e.carpetaPredeterminada = dir.Ruta() / "datos" / "Trazel";

    // A trailing separator is not part of the folder.
    ajustes.Guardar(kClaveSetup, "Path", programa.string() + "/");
    ASSERT_TRUE(CargarPrincipalAntesDeInicio(e));
    EXPECT_EQ(sesion.RutaPrograma, programa);
}

TEST_F(Arranque, PresetActivoDanadoUsaNec96YLoDice)
{
    struct Caso {
        const char* nombre;
        std::string puntero;  // empty: no pointer rewrite, only the preset below
        std::string preset;
        // The file the notice must name. It is the pointer file itself for the missing otro.set
        // and the empty pointer, and the personal preset otherwise.
        std::string nombrado;
    };
    const auto personal = R(archivos::kPresetPersonal).string();
    const auto falta = (programa / "sistema" / "otro.set").string();
    Caso casos[] = {
        {"falta", ConCrLf({falta}), "", R(archivos::kPresetActivo).string()},
        {"personal falta", ConCrLf({personal}), "", personal},
        {"texto", ConCrLf({personal}), ConCrLf({"0", "3", "veinte", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "150"}), personal},
        {"corto", ConCrLf({personal}), ConCrLf({"0", "3"}), personal},
        {"puntero vacio", std::string(), "", R(archivos::kPresetActivo).string()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        mensajes.mostradas.clear();
        fs::create_directories(programa / "sistema");
        PonerBytes(R(archivos::kPresetActivo), c.puntero);
        if (!c.preset.empty()) PonerBytes(R(archivos::kPresetPersonal), c.preset);
        // A stray value, so the check below shows that the factors were really reset to NEC 1996.
        sesion.Factores.BalanceoLimitado = "x";
        ASSERT_TRUE(Arrancar(e));
        EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_NE(mensajes.mostradas[0].texto.find(c.nombrado), std::string::npos) << mensajes.mostradas[0].texto;
        EXPECT_EQ(mensajes.mostradas[0].icono, Icono::Exclamacion);
        // The pointer goes back to NEC 1996, so the design-factor window
        // finds what the calculations use; the preset is left to the user.
        EXPECT_EQ(Bytes(R(archivos::kPresetActivo)), ConCrLf({R(archivos::kPresetNec96).string()}));
        if (!c.preset.empty()) {
            // The broken personal preset is left as the user had it.
            EXPECT_EQ(Bytes(R(archivos::kPresetPersonal)), c.preset);
        }
        // Exit after each case, so the next start does not find this one's lock.
        BorrandoDir(programa);
    }
}

// The pointer holds a full path. After the program folder moves (or is
// copied, or "Path" changes, or the pointer was written on Windows), a path
// into another "sistema" means the preset of the same name in this one:
// start-up and the design-factor window both use it, and fall back to NEC
// 1996 with a notice only when this folder lacks it. A pointer naming a file
// outside any "sistema" gives NEC 1996 too. The factors never depend on
// whether the window was opened.
TEST_F(Arranque, PunteroDeOtraCarpetaAlArrancarYEnLaVentana)
{
    const std::string preset =
        ConCrLf({"1", "4", "30", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "150"});
    struct Caso {
        const char* nombre;
        std::string puntero;
        bool hayPersonal;  // this folder's sistema holds personal.set
        bool personal;     // the personal factors are used, without a notice
    };
    // Paths into another "sistema", in either slash style and letter case, mean this folder's
    // personal.set. A path outside any "sistema" gives NEC 1996.
    const Caso casos[] = {
        {"moved folder", (dir.Ruta() / "antes" / "sistema" / "personal.set").string(), true, true},
        {"written on Windows", "C:\\Archivos de programa\\Trazel\\SISTEMA\\Personal.set", true, true},
        {"moved folder, preset not here", (dir.Ruta() / "antes" / "sistema" / "personal.set").string(), false, false},
        {"outside any sistema", (dir.Ruta() / "fuera" / "personal.set").string(), true, false},
    };
    // A valid preset outside any sistema. Only the last case points at it, and it must still be
    // ignored.
    fs::create_directories(dir.Ruta() / "fuera");
    PonerBytes(dir.Ruta() / "fuera" / "personal.set", preset);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::create_directories(programa / "sistema");
        // Removed first, so the case without a personal preset really lacks it.
        fs::remove(R(archivos::kPresetPersonal));
        if (c.hayPersonal) PonerBytes(R(archivos::kPresetPersonal), preset);
        mensajes.mostradas.clear();
        PonerBytes(R(archivos::kPresetActivo), ConCrLf({c.puntero}));
        ASSERT_TRUE(Arrancar(e));
        if (c.personal) {
            EXPECT_EQ(sesion.Factores.BalanceoLimitado, "1");
            EXPECT_EQ(sesion.Factores.demprom, Fijo::DesdeCrudo(40000));
            EXPECT_TRUE(mensajes.mostradas.empty());
        } else {
            EXPECT_EQ(sesion.Factores, ConjuntoFactores::Nec96());
            ASSERT_EQ(mensajes.mostradas.size(), 1u);
        }
        // The design-factor window's reader must reach the same factors as start-up, with no
        // failure.
        const PresetLeido ventana = LeerPresetActivo(programa);
        EXPECT_EQ(ventana.factores, sesion.Factores);
        EXPECT_FALSE(ventana.fallo);
        // The next start finds the same and says nothing.
        BorrandoDir(programa);
        mensajes.mostradas.clear();
        ASSERT_TRUE(Arrancar(e));
        EXPECT_TRUE(mensajes.mostradas.empty());
        EXPECT_EQ(sesion.Factores, ventana.factores);
        BorrandoDir(programa);
    }
}

// The notice and the reason inside it are in the session's language; the
// file is named as it is.
TEST_F(Arranque, AvisoDeFactoresEnElIdiomaDeLaSesion)
{
    const auto personal = R(archivos::kPresetPersonal).string();
    const std::string preset =
        ConCrLf({"0", "3", "veinte", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "150"});
    struct Caso {
        const char* lenguaje;
        std::string aviso;
    };
    // The reason appears in brackets, in the language of the notice, and the path appears
    // unchanged.
    const Caso casos[] = {
        {"1", "No se pudieron cargar los factores de diseño del archivo " + personal +
                  " (La línea 3 del archivo de factores de diseño no es un número). Se usan los factores del NEC 1996."},
        {"2", "The design factors could not be loaded from the file " + personal +
                  " (Line 3 of the design factor file is not a number). The NEC 1996 factors are used."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lenguaje);
        ajustes.Guardar(kClaveSetup, "Lenguaje", c.lenguaje);
        mensajes.mostradas.clear();
        fs::create_directories(programa / "sistema");
        PonerBytes(R(archivos::kPresetActivo), ConCrLf({personal}));
        PonerBytes(R(archivos::kPresetPersonal), preset);
        ASSERT_TRUE(Arrancar(e));
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        EXPECT_EQ(mensajes.mostradas[0].texto, c.aviso);
        BorrandoDir(programa);
    }
}

TEST_F(Arranque, RecursosInstaladosSeCopianSiFaltan)
{
    // An installed resource, here the start sound, is written only when the program folder lacks
    // it.
    e.recursos = {{archivos::kSonidoInicio, "RIFF-nuevo"}};
    ASSERT_TRUE(Arrancar(e));
    EXPECT_EQ(Bytes(R(archivos::kSonidoInicio)), "RIFF-nuevo");
    BorrandoDir(programa);

    // A file the user already has is kept, not replaced.
    PonerBytes(R(archivos::kSonidoInicio), "RIFF-del-usuario");
    ASSERT_TRUE(Arrancar(e));
    EXPECT_EQ(Bytes(R(archivos::kSonidoInicio)), "RIFF-del-usuario");
}

// A "Path" naming a folder whose "tmp" is not the program's (the home
// folder holding the user's own "tmp", or a "tmp" that links elsewhere):
// that "tmp" is left as it is, with a notice naming it, and the program runs
// in its default folder. Nothing the program does later empties it.
TEST_F(Arranque, UnTmpQueNoEsDelProgramaNoSeVacia)
{
    struct Caso {
        const char* nombre;
        bool enlace;
    };
    const fs::path fuera = dir.Ruta() / "fuera";
    // A tmp holding the user's files, and a tmp that is a link to another folder.
    for (const Caso& c : {Caso{"the user's own tmp", false}, Caso{"a tmp linked elsewhere", true}}) {
        SCOPED_TRACE(c.nombre);
        const fs::path casa = dir.Ruta() / (c.enlace ? "con-enlace" : "casa");
        // fuera is remade on each case, so the notes file is fresh for both.
        fs::remove_all(fuera);
        PonerBytes(fuera / "notas.txt", "mias");
        if (c.enlace) {
            fs::create_directories(casa);
            fs::create_directory_symlink(fuera, casa / "tmp");
        } else {
            PonerBytes(casa / "tmp" / "notas.txt", "mias");
        }
        const fs::path notas = casa / "tmp" / "notas.txt";
        ajustes.Guardar(kClaveSetup, "Path", casa.string());
        mensajes.mostradas.clear();

        ASSERT_TRUE(Arrancar(e));
        EXPECT_EQ(Bytes(notas), "mias") << "emptied at start";
        EXPECT_EQ(sesion.RutaPrograma, e.carpetaPredeterminada);
        ASSERT_EQ(mensajes.mostradas.size(), 1u);
        const std::string& aviso = mensajes.mostradas[0].texto;
        // rfind(..., 0) == 0 checks that the notice starts with this text.
        EXPECT_EQ(aviso.rfind("La carpeta temporal " + (casa / "tmp").string() +
                                  (c.enlace ? " es un enlace a otra carpeta" : " guarda archivos que Trazel V1.0 no creó"),
                              0),
                  0u)
            << aviso;
        // The notice also names the default folder the program moved to.
        EXPECT_NE(aviso.find(e.carpetaPredeterminada.string()), std::string::npos) << aviso;

        // Emptying "tmp" at "&Nuevo" and at exit, were they ever pointed at it.
        VaciarTmp(casa);
        BorrandoDir(casa);
        BorrandoDir(sesion.RutaPrograma);
        EXPECT_EQ(Bytes(notas), "mias");
        EXPECT_FALSE(fs::exists(casa / "tmp" / ".trazel"));
        EXPECT_FALSE(fs::exists(casa / "tmp" / "borrame.tm$"));
    }
}

// The language setting holds from the first word: a "tmp" found to be the
// user's is reported in the language the user chose.
TEST_F(Arranque, ElAvisoDeUnTmpAjenoVaEnElIdiomaElegido)
{
    const fs::path casa = dir.Ruta() / "casa";
    PonerBytes(casa / "tmp" / "notas.txt", "mias");
    ajustes.Guardar(kClaveSetup, "Path", casa.string());
    // Language "2": the notice about the user's tmp is in English.
    ajustes.Guardar(kClaveSetup, "Lenguaje", "2");
    ASSERT_TRUE(Arrancar(e));
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_EQ(mensajes.mostradas[0].texto.rfind("The scratch folder " + (casa / "tmp").string() +
                                                    " holds files that Trazel V1.0 did not make",
                                                0),
              0u)
        << mensajes.mostradas[0].texto;
}

// A design a user saved into the program's own "tmp" is theirs: starting,
// "&Nuevo" and leaving delete the scratch files around it, never the design,
// and "tmp" stays the program's while it holds it.
TEST_F(Arranque, UnDisenoDelUsuarioEnTmpSobrevive)
{
    ASSERT_TRUE(Arrancar(e));
    const fs::path diseno = programa / "tmp" / "casa.tz1";
    // A design saved into tmp by the user, next to a scratch file.
    PonerBytes(diseno, "Trazel V1.0\r\n0\r\n");
    PonerBytes(R(archivos::kResuelto), "x\r\n");

    BorrandoDir(programa);
    // Exit deletes the scratch file and the lock but keeps the design.
    EXPECT_EQ(Bytes(diseno), "Trazel V1.0\r\n0\r\n") << "deleted at exit";
    EXPECT_FALSE(fs::exists(R(archivos::kResuelto)));
    EXPECT_FALSE(fs::exists(R(archivos::kBloqueo)));
    // tmp is still recognised as the program's while it holds the design.
    EXPECT_TRUE(TmpPropia(programa));

    mensajes.mostradas.clear();
    // The next start keeps the same folder and says nothing.
    ASSERT_TRUE(Arrancar(e));
    EXPECT_EQ(sesion.RutaPrograma, programa);
    EXPECT_TRUE(mensajes.mostradas.empty());
    PonerBytes(R(archivos::kResuelto), "x\r\n");
    VaciarTmp(programa);  // what "&Nuevo" does
    EXPECT_EQ(Bytes(diseno), "Trazel V1.0\r\n0\r\n") << "deleted at start or \"&Nuevo\"";
    EXPECT_FALSE(fs::exists(R(archivos::kResuelto)));
}

// The default folder has no other folder to fall back on: with a "tmp" not
// its own the program does not start, and says which folder and why.
TEST_F(Arranque, SinCarpetaTemporalPropiaNoArranca)
{
    // An empty "Path" means the default folder, which has no other folder to fall back on.
    ajustes.Guardar(kClaveSetup, "Path", "");
    const fs::path notas = e.carpetaPredeterminada / "tmp" / "notas.txt";
    PonerBytes(notas, "mias");
    EXPECT_FALSE(Arrancar(e));
    EXPECT_TRUE(procesos.Terminando());
    ASSERT_EQ(mensajes.mostradas.size(), 1u);
    EXPECT_NE(mensajes.mostradas[0].texto.find((e.carpetaPredeterminada / "tmp").string()), std::string::npos)
        << mensajes.mostradas[0].texto;
    EXPECT_EQ(Bytes(notas), "mias");
    // The refusal leaves no mark in tmp and no lock.
    EXPECT_FALSE(fs::exists(e.carpetaPredeterminada / "tmp" / ".trazel"));
    EXPECT_FALSE(fs::exists(RutaReal(e.carpetaPredeterminada, archivos::kBloqueo)));
}

// "trazel casa.tz1" run from the design's own folder: the program moves to
// its folder at start, but the design is where the user was.
TEST_F(Arranque, UnDisenoRelativoEsDeLaCarpetaDondeSeInicio)
{
    const auto antes = fs::current_path();
    const fs::path disenos = dir.Ruta() / "mis diseños";
    PonerBytes(disenos / "casa uno.tz1", "x");
    procesos.argumentos = "casa uno.tz1";
    // Start-up changes the current folder to the program folder.
    e.cambiarCarpetaActual = true;
    fs::current_path(disenos);
    const bool arrancado = Arrancar(e);
    // The current folder is restored before the checks, so a failing check does not leave the
    // process in the temporary folder.
    fs::current_path(antes);
    ASSERT_TRUE(arrancado);
    // The relative argument is made absolute against the folder the program started in.
    ASSERT_TRUE(fs::path(sesion.LineaComando).is_absolute()) << sesion.LineaComando;
    EXPECT_TRUE(fs::equivalent(sesion.LineaComando, disenos / "casa uno.tz1")) << sesion.LineaComando;
}

TEST_F(Arranque, LaCarpetaDelProgramaPasaASerLaActual)
{
    const auto antes = fs::current_path();
    e.cambiarCarpetaActual = true;
    ASSERT_TRUE(CargarPrincipalAntesDeInicio(e));
    // canonical because the current folder comes back with links resolved.
    EXPECT_EQ(fs::current_path(), fs::canonical(programa));
    fs::current_path(antes);
}

TEST(SinPantalla, SoloFaltaCuandoNadaLaNombra)
{
    struct Caso {
        std::map<std::string, std::string> entorno;
        std::vector<std::string> argumentos;
        bool hay;
    } casos[] = {
        {{}, {}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {}, false},
        {{}, {"casa.tz1"}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{}, {"-platform", "offscreen"}, true},
        {{}, {"--platform", "vnc"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.entorno) + " " + ::testing::PrintToString(c.argumentos));
        // Plays getenv: null for a name not set.
        auto variable = [&](const char* nombre) -> const char* {
            auto it = c.entorno.find(nombre);
            return it == c.entorno.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(HayPantalla(c.argumentos, variable), c.hay);
    }
}

#if defined(TRAZEL_PROGRAMA_EXE) && defined(__linux__)
// The program itself, started as on a machine with no display, or with one
// named that does not answer (nothing listens on :97): one line in the
// user's language and nothing else, never Qt's own words about platform
// plugins. A platform that does not load is not a missing display: Qt's
// words then. Exit code 1 in each case, never Qt's abort (a signal, a core).
TEST(SinPantalla, ElProgramaLoDiceEnUnaLineaYTerminaSinAbortar)
{
    prueba::CarpetaTemporal dir;
    const fs::path config = dir.Ruta() / "config";
    // The settings file the program reads under XDG_CONFIG_HOME, which the command below points at
    // config.
    plataforma::AjustesIni ajustes(config / "Morva Tessand" / "Trazel.ini");
    auto ejecutar = [&](const std::string& pantalla) {
        // env -u clears the three display variables, then `pantalla` may set one back. The
        // settings and data folders point into the test folder, timeout bounds the run, and stderr
        // goes to "err".
        const std::string linea = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + pantalla +
                                  " XDG_CONFIG_HOME='" + config.string() + "' XDG_DATA_HOME='" +
                                  (dir.Ruta() / "datos").string() + "' timeout 20 '" TRAZEL_PROGRAMA_EXE "' 2>'" +
                                  (dir.Ruta() / "err").string() + "' </dev/null >/dev/null";
        return std::system(linea.c_str());
    };
    // The no-display message differs between languages, and the English one says how to run with a
    // virtual display.
    EXPECT_NE(MensajeSinPantalla(Idioma::Espanol), MensajeSinPantalla(Idioma::Ingles));
    EXPECT_NE(MensajeSinPantalla(Idioma::Ingles).find("Xvfb :1 & DISPLAY=:1 scripts/run.sh"), std::string::npos);
    // A socket for display :97 means something answers there, so that case is skipped.
    const bool hayX97 = fs::exists("/tmp/.X11-unix/X97");
    struct Caso {
        std::string entorno;
        bool sinPantalla;  // else Qt's words, naming the platform
    };
    // No display, a named display that does not answer, and an unknown platform. Only the first
    // two give the program's own line.
    for (const Caso& c : {Caso{"", true}, Caso{"DISPLAY=:97", true}, Caso{"QT_QPA_PLATFORM=ninguna", false}}) {
        if (c.entorno == "DISPLAY=:97" && hayX97) continue;
        for (auto [lenguaje, idioma] : {std::pair{"1", Idioma::Espanol}, std::pair{"2", Idioma::Ingles}}) {
            SCOPED_TRACE(c.entorno + " " + lenguaje);
            ajustes.Guardar(kClaveSetup, "Lenguaje", lenguaje);
            const int estado = ejecutar(c.entorno);
            // A run killed by a signal is not an exit, and the check stops there.
            ASSERT_TRUE(WIFEXITED(estado));
            EXPECT_EQ(WEXITSTATUS(estado), 1) << "134: Qt's abort";
            const std::string err = Bytes(dir.Ruta() / "err");
            if (c.sinPantalla) {
                EXPECT_EQ(err, MensajeSinPantalla(idioma) + "\n");
            } else {
                // An unknown platform gives Qt's words, which name it, and not the no-display
                // line.
                EXPECT_NE(err.find("\"ninguna\""), std::string::npos) << err;
                EXPECT_EQ(err.find(MensajeSinPantalla(idioma)), std::string::npos) << err;
            }
            EXPECT_FALSE(fs::exists(dir.Ruta() / "datos"))
                << "the program folder was made before the display was checked";
        }
    }
    // Marks the test skipped when :97 could not be tried.
    if (hayX97) GTEST_SKIP() << "display :97 exists here";
}
#endif

} // namespace
} // namespace trazel
