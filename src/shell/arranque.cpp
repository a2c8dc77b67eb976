/*
 * Starts the program and shuts it down around its program folder. Start-up chooses the folder,
 * installs resources and help, tests the decimal symbol, takes the lock file, writes tables and
 * presets, and cleans the folder's "tmp". Arrancar runs the four phases in order. The first two
 * return false to stop, after Terminar has asked the process service to end with a code. Every
 * phase shares one EntornoArranque, whose session gets its language first and then RutaPrograma,
 * from which each later step builds its paths. BorrandoDir undoes what start-up left: the scratch
 * files, the lock, and the tmp mark only when nothing else remains.
 */
#include "shell/arranque.h"

#include "platform/advertencia.h"
#include "common/archivo.h"
#include "common/borrado.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/prefijar.h"
#include "config/tablas_integradas.h"
#include "platform/ajustes.h"
#include "platform/mensajes.h"
#include "platform/plataforma.h"
#include "platform/procesos.h"
#include "platform/sonido.h"
#include "shell/ayuda.h"
#include "platform/reg_settings.h"
#include "common/traduccion.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace trazel {

namespace fs = std::filesystem;
using plataforma::Botones;
using plataforma::Icono;
using plataforma::Respuesta;

namespace {

constexpr Clave kMensajeDecimal =
    Clave("El símbolo decimal utilizado debe ser el punto (.), sino se especifica esto en la sección de "
          "Configuración Regional no podrá funcionar el Trazel V1.0.");
constexpr Clave kPreguntaBloqueo =
    Clave("Puede existir otra aplicación de Trazel V1.0 ejecutandose al mismo tiempo en el mismo directorio. "
          "Esto puede causar mal funcionamiento de Trazel V1.0. ¿Aún desea iniciar esta sesión?");

constexpr Clave kSinPantalla =
    Clave("Trazel V1.0 necesita una pantalla gráfica y no encuentra ninguna (DISPLAY, WAYLAND_DISPLAY); "
          "para darle una virtual: Xvfb :1 & DISPLAY=:1 scripts/run.sh");

// Each phase builds its own settings reader over the same e.ajustes.
CRegSettings NuevoRegConfig(EntornoArranque& e) { return CRegSettings::DelPrograma(e.ajustes); }

// The command line's text as the session keeps it, read here only: a
// relative path made full against the folder the program was started from.
std::string LineaComandoInicial(const EntornoArranque& e)
{
    // Without a process service the command line is empty.
    std::string linea = e.procesos ? e.procesos->ArgumentosLinea() : std::string();
    if (linea.empty() || e.carpetaInicial.empty()) return linea;
    const fs::path ruta(linea);
    // For example, "../x.tz1" started from "/a/b" becomes "/a/x.tz1". An absolute path, or an
    // unknown start folder, leaves the text as it is.
    return ruta.is_relative() ? (e.carpetaInicial / ruta).lexically_normal().string() : linea;
}

// A message of the program's own in the session's language, its paths put in.
std::string Texto(const EntornoArranque& e, Clave clave, const std::vector<std::string>& datos)
{
    return TraducirMensaje(clave, e.sesion->Idioma, datos);
}

void Advertir(EntornoArranque& e, const std::string& texto)
{
    trazel::Advertir(e.mensajes, texto, e.sesion->Idioma);
}

bool Terminar(EntornoArranque& e, int codigo)
{
    // Always returns false, so a phase can stop with `return Terminar(...)`. Without a process
    // service it only returns false.
    if (e.procesos) e.procesos->Terminar(codigo);
    return false;
}

std::filesystem::path SinBarraFinal(std::string texto)
{
    while (texto.size() > 1 && (texto.back() == '/' || texto.back() == '\\')) texto.pop_back();
    return fs::path(texto);
}

// The program folder: the setting when it names a usable folder, otherwise
// the per-user data folder. Everything under its "tmp" is deleted at start
// and exit, so the root or the system's temporary folder must never be it,
// and its "tmp" must be the program's own (see PrepararTmp): a "Path" naming
// the home folder must not cost the user the files of their own "tmp".
bool ElegirCarpetaPrograma(EntornoArranque& e, CRegSettings& reg)
{
    // An empty setting goes straight to the default folder without a warning.
    const std::string valor = reg.GetSetting("Setup", "Path", "");
    const fs::path predeterminada =
        e.carpetaPredeterminada.empty() ? CarpetaProgramaPredeterminada() : e.carpetaPredeterminada;
    auto utilizable = [](const fs::path& carpeta) {
        // A folder that is not acceptable is never created.
        if (!CarpetaProgramaAceptable(carpeta)) return false;
        std::error_code ec;
        fs::create_directories(carpeta, ec);
        // Errors from create_directories are ignored; only is_directory decides.
        return fs::is_directory(carpeta, ec);
    };
    auto tmpAjena = [&e](const fs::path& carpeta, EstadoTmp estado) {
        return std::vector<std::string>{RutaReal(carpeta, archivos::kTmp).string(),
                                        TraducirCorrecto(MotivoNoPropia(estado), e.sesion->Idioma)};
    };
    if (!valor.empty()) {
        fs::path carpeta = SinBarraFinal(valor);
        // A folder that cannot be used counts as Fallo without PrepararTmp being called.
        const EstadoTmp tmp = utilizable(carpeta) ? PrepararTmp(carpeta) : EstadoTmp::Fallo;
        if (tmp == EstadoTmp::Propia) {
            e.sesion->RutaPrograma = carpeta;
            return true;
        }
        // In both branches a bad setting only warns, and start-up falls through to the default
        // folder below.
        if (tmp == EstadoTmp::Fallo) {
            Advertir(e, Texto(e,
                              Clave("La carpeta del programa indicada en la configuración no se puede usar: %1. Se "
                                    "usará %2."),
                              {valor, predeterminada.string()}));
        } else {
            auto datos = tmpAjena(carpeta, tmp);
            datos.push_back(predeterminada.string());
            Advertir(e, Texto(e,
                              Clave("La carpeta temporal %1 %2, y Trazel V1.0 solo vacía carpetas propias: no se "
                                    "tocará. Se usará la carpeta del programa %3."),
                              datos));
        }
    }
    // The same test applies to the default folder, but here any failure ends start-up, since there
    // is nothing further to fall back on.
    const EstadoTmp tmp = utilizable(predeterminada) ? PrepararTmp(predeterminada) : EstadoTmp::Fallo;
    if (tmp == EstadoTmp::Fallo) {
        Advertir(e, Texto(e, Clave("No se puede usar la carpeta del programa %1."), {predeterminada.string()}));
        return false;
    }
    if (tmp != EstadoTmp::Propia) {
        Advertir(e, Texto(e,
                          Clave("La carpeta temporal %1 %2, y Trazel V1.0 solo vacía carpetas propias: no se "
                                "tocará, y el programa no puede iniciar sin una carpeta temporal propia. Vacíe o "
                                "quite esa carpeta, o indique otra carpeta del programa en la configuración."),
                          tmpAjena(predeterminada, tmp)));
        return false;
    }
    e.sesion->RutaPrograma = predeterminada;
    return true;
}

void CopiarRecursos(EntornoArranque& e)
{
    for (const auto& [relativo, bytes] : e.recursos) {
        auto ruta = RutaReal(e.sesion->RutaPrograma, relativo);
        std::error_code ec;
        // A file that already exists is never overwritten, so an edited resource survives. A
        // failed existence check also skips the file.
        if (fs::exists(ruta, ec) || ec) continue;
        try {
            // Errors from create_directories are ignored; EscribirBytesAtomico reports a failure
            // by throwing, and the catch below absorbs it.
            fs::create_directories(ruta.parent_path(), ec);
            EscribirBytesAtomico(ruta, bytes);
        } catch (const Error&) {
            // A resource that cannot be installed only costs its feature.
        }
    }
}

// Creates the lock file unless it exists; false when it already existed. The
// exclusive open closes the gap between looking and creating.
bool CrearBloqueo(const fs::path& ruta, bool& fallo)
{
    fallo = false;
    // The "x" mode makes fopen fail with EEXIST when the file already exists.
    std::FILE* f = std::fopen(ruta.c_str(), "wbx");
    if (!f) {
        // Only EEXIST means another session may hold the lock; any other errno is reported through
        // `fallo`.
        if (errno != EEXIST) fallo = true;
        return false;
    }
    static constexpr char kLinea[] = "Trazel V1.0\r\n";
    // The size leaves out the terminating null.
    std::fwrite(kLinea, 1, sizeof kLinea - 1, f);
    std::fclose(f);
    return true;
}

void EscribirCero(EntornoArranque& e, const char* relativo)
{
    try {
        // A write that fails only warns; start-up goes on.
        EscribirBytes(RutaReal(e.sesion->RutaPrograma, relativo), "0\r\n");
    } catch (const ErrorArchivo& x) {
        Advertir(e, Texto(e, Clave("No se puede escribir el archivo %1."), {x.ruta()}));
    }
}

} // namespace

EntornoArranque EntornoDesdeServicios(const plataforma::Servicios& s, Sesion& sesion)
{
    EntornoArranque e;
    e.sesion = &sesion;
    e.mensajes = s.mensajes;
    e.procesos = s.procesos;
    e.sonido = s.sonido;
    e.ajustes = s.ajustes;
    return e;
}

fs::path CarpetaProgramaPredeterminada()
{
    fs::path base;
    // XDG_DATA_HOME is used only when it is set, non-empty and absolute. For example, with it
    // unset and HOME=/home/u, the folder is "/home/u/.local/share/Trazel". The current folder is
    // the last resort.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::current_path() / ".local" / "share";
    return base / "Trazel";
}

std::string LocaleDelSistema()
{
    // The first non-empty variable wins, in the order LC_ALL, LC_MESSAGES, LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(variable); v && *v) return v;
    return "";
}

std::string LenguajePredeterminado(std::string_view locale)
{
    // For example, "es_AR.UTF-8" and "ES" give "1"; "est" gives "2" because its third character is
    // a letter; "en_US" and an empty locale give "2".
    const bool espanol = locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'e' &&
                         std::tolower(static_cast<unsigned char>(locale[1])) == 's' &&
                         (locale.size() == 2 || !std::isalpha(static_cast<unsigned char>(locale[2])));
    return espanol ? "1" : "2";
}

Idioma IdiomaInicial(plataforma::IAjustes* ajustes, const std::string& locale)
{
    auto n = LeerNumero(CRegSettings::DelPrograma(ajustes).GetSetting("Setup", "Lenguaje", ""));
    // A missing, unreadable or out-of-range setting falls back to the locale. A locale passed in
    // takes priority over the environment's.
    if (!n || (*n != 1 && *n != 2)) n = LenguajePredeterminado(locale.empty() ? LocaleDelSistema() : locale) == "1" ? 1 : 2;
    return *n == 2 ? Idioma::Ingles : Idioma::Espanol;
}

bool HayPantalla(const std::vector<std::string>& argumentos,
                 const std::function<const char*(const char*)>& variable)
{
    // An explicit platform argument counts as a display without being checked.
    for (const auto& a : argumentos)
        if (a == "-platform" || a == "--platform") return true;
    for (const char* nombre : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = variable(nombre); v && *v) return true;
    return false;
}

std::string MensajeSinPantalla(Idioma idioma) { return TraducirCorrecto(kSinPantalla, idioma); }

bool PruebaSimboloDecimal(const fs::path& programa, const std::function<std::string(double)>& salida)
{
    auto ruta = RutaReal(programa, archivos::kPruebaDecimal);
    // The number 0.5 is written through the given formatter and read back. A formatter that writes
    // "0,5" has no dot, so the result is false. An ErrorArchivo from the write or the read reaches
    // the caller.
    EscribirBytes(ruta, salida(0.5) + "\r\n");
    return LeerBytes(ruta).find('.') != std::string::npos;
}

bool CargarPrincipalAntesDeInicio(EntornoArranque& e)
{
    auto reg = NuevoRegConfig(e);
    // The language first: choosing the program folder may already have
    // something to say.
    e.sesion->Idioma = IdiomaInicial(e.ajustes, e.localeSistema);

    // Start-up ends with code 1 when no program folder can be used.
    if (!ElegirCarpetaPrograma(e, reg)) return Terminar(e, 1);
    const fs::path& programa = e.sesion->RutaPrograma;

    std::error_code ec;
    CopiarRecursos(e);

    bool punto = false;
    try {
        punto = PruebaSimboloDecimal(programa, e.salidaNumero);
    } catch (const ErrorArchivo& x) {
        Advertir(e, Texto(e, Clave("No se puede escribir el archivo %1."), {x.ruta()}));
        return Terminar(e, 1);
    }
    // The message needs a message service, but start-up stops with code 1 either way.
    if (!punto) {
        if (e.mensajes)
            e.mensajes->Mostrar(TraducirCorrecto(kMensajeDecimal, e.sesion->Idioma), Botones::Aceptar,
                                Icono::Exclamacion, TraducirCorrecto(kTituloAdvertencia, e.sesion->Idioma));
        return Terminar(e, 1);
    }

    try {
        InstalarAyuda(programa);
    } catch (const Error&) {
        // Help that cannot be installed leaves only the help window empty.
    }
    try {
        CopiarAyudaIdioma(programa, e.sesion->Idioma);
    } catch (const Error&) {
        // The help of the other language stays in place.
    }
    // A design named on the command line by a relative path is relative to
    // where the user started the program, not to the program folder.
    if (e.carpetaInicial.empty()) e.carpetaInicial = fs::current_path(ec);
    // The start folder must be recorded on the line above before this change; otherwise a relative
    // command-line path would resolve against the program folder.
    if (e.cambiarCarpetaActual) fs::current_path(programa, ec);
    return true;
}

bool CargarInicio(EntornoArranque& e)
{
    auto reg = NuevoRegConfig(e);
    const fs::path& programa = e.sesion->RutaPrograma;

    // This depends on carpetaInicial, set in the previous phase.
    e.sesion->LineaComando = LineaComandoInicial(e);

    const auto bloqueo = RutaReal(programa, archivos::kBloqueo);
    bool fallo = false;
    // There are three outcomes: the lock is created; it already exists, and the user is asked,
    // with No ending with code 0; or creation fails, which only warns, and the program runs
    // without a lock.
    if (!CrearBloqueo(bloqueo, fallo)) {
        if (fallo) {
            Advertir(e, Texto(e, Clave("No se puede crear el archivo %1."), {bloqueo.string()}));
        } else {
            // Without a message service the answer counts as Yes.
            auto r = e.mensajes ? e.mensajes->Mostrar(TraducirCorrecto(kPreguntaBloqueo, e.sesion->Idioma),
                                                      Botones::SiNo, Icono::Exclamacion)
                                : Respuesta::Si;
            if (r != Respuesta::Si) return Terminar(e, 0);
        }
    }

    std::error_code ec;
    fs::create_directory(RutaReal(programa, archivos::kSistema), ec);  // it may exist
    e.sesion->NumAparatos = 0;
    e.sesion->ModoEdificio = ModoDiseno::Ninguno;

    auto sonido = LeerNumero(reg.GetSetting("Setup", "Sonido", ""));
    // The sound plays only when the setting reads as 1 and a sound service exists.
    if (sonido && *sonido == 1 && e.sonido) e.sonido->Reproducir(RutaReal(programa, archivos::kSonidoInicio));

    try {
        // A table failure only warns; this phase always returns true.
        EscribirTablasFaltantes(programa);
    } catch (const ErrorArchivo& x) {
        Advertir(e, Texto(e, Clave("No se puede escribir la tabla %1."), {x.ruta()}));
    } catch (const Error& x) {
        Advertir(e, TraducirError(x, e.sesion->Idioma));
    }
    return true;
}

void DescargarInicio(EntornoArranque& e)
{
    if (e.sonido) e.sonido->Cerrar();
    // The result of PrepararTmp is not used here.
    PrepararTmp(e.sesion->RutaPrograma);
}

void VaciarTmp(const fs::path& programa)
{
    // Nothing is deleted unless the folder is acceptable and its tmp is the program's own.
    if (!CarpetaProgramaAceptable(programa) || !TmpPropia(programa)) return;
    // Only the scratch files, by name: the mark stays (the folder is still
    // the program's once emptied), and so does whatever a user put there.
    std::vector<std::string> nombres;
    // Each scratch name is cut down to its last component, and only files with those names are
    // removed.
    for (const char* relativo : archivos::kArchivosTmp) nombres.push_back(NombreFinal(relativo));
    BorrarArchivosPropios(RutaReal(programa, archivos::kTmp), nombres);
}

void CargarPresetActivo(EntornoArranque& e)
{
    // A preset that fails to load only warns.
    if (auto fallo = CargarFactoresActivos(*e.sesion)) Advertir(e, AvisoPresetNoCargado(*fallo, e.sesion->Idioma));
}

void CargarPrincipalDespuesDeInicio(EntornoArranque& e)
{
    const fs::path& programa = e.sesion->RutaPrograma;
    e.sesion->NumTorres = Fijo::DesdeCrudo(Fijo::kEscala);

    // The decimal test file is reset to "0", the scratch files are removed, and the expansion file
    // is reset.
    EscribirCero(e, archivos::kPruebaDecimal);
    VaciarTmp(programa);
    EscribirCero(e, archivos::kExpansion);

    try {
        EscribirPresetNec96(programa);
    } catch (const ErrorArchivo& x) {
        Advertir(e, Texto(e, Clave("No se puede escribir el archivo %1."), {x.ruta()}));
    }
    CargarPresetActivo(e);
}

bool Arrancar(EntornoArranque& e)
{
    if (!CargarPrincipalAntesDeInicio(e)) return false;
    if (!CargarInicio(e)) return false;
    DescargarInicio(e);
    CargarPrincipalDespuesDeInicio(e);
    return true;
}

void BorrandoDir(const fs::path& programa)
{
    // An unacceptable folder is left untouched, including its lock file.
    if (!CarpetaProgramaAceptable(programa)) return;
    // Ownership is recorded before VaciarTmp runs.
    const bool propia = TmpPropia(programa);
    VaciarTmp(programa);
    std::error_code ec;
    // The lock is removed even when tmp is not the program's own.
    fs::remove(RutaReal(programa, archivos::kBloqueo), ec);
    if (!propia) return;
    // The mark goes last, and only from a folder left empty of everything
    // else: a "tmp" still holding a subfolder stays the program's.
    const fs::path tmp = RutaReal(programa, archivos::kTmp);
    std::size_t otras = 0;
    // Every entry other than the mark is counted. An iteration error leaves both the mark and the
    // folder in place.
    for (fs::directory_iterator it(tmp, ec), fin; !ec && it != fin; it.increment(ec))
        if (it->path().filename() != RutaReal(programa, archivos::kMarcaTmp).filename()) ++otras;
    if (ec || otras > 0) return;
    fs::remove(RutaReal(programa, archivos::kMarcaTmp), ec);
    fs::remove(tmp, ec);  // only when empty
}

} // namespace trazel
