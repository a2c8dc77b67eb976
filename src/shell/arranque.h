#pragma once
#include "common/numero.h"
#include "shell/sesion.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

namespace plataforma {
class IMensajes;
class IProcesos;
class ISonido;
class IAjustes;
struct Servicios;
} // namespace plataforma

// What start-up and shut-down use from outside. The program fills it from the
// platform services; tests fill it with fakes and temporary folders.
struct EntornoArranque {
    Sesion* sesion = nullptr;                // required
    plataforma::IMensajes* mensajes = nullptr;
    plataforma::IProcesos* procesos = nullptr;
    plataforma::ISonido* sonido = nullptr;   // none: no sound
    plataforma::IAjustes* ajustes = nullptr; // none: every setting takes its default

    // The number output the decimal-symbol test checks.
    std::function<std::string(double)> salidaNumero = EscribirNumero;
    // The user's locale name ("es_ES.UTF-8"); empty: read from the environment.
    std::string localeSistema;
    // The program folder when the settings name none; empty: the per-user
    // data folder.
    std::filesystem::path carpetaPredeterminada;
    // Installed resources by relative name ("\intro.WAV"), written into the
    // program folder when missing there.
    std::map<std::string, std::string> recursos;
    // Start-up makes the program folder the current folder; tests may not want
    // their own current folder to move.
    bool cambiarCarpetaActual = true;
    // The folder the program was started from, where a design named on the
    // command line by a relative path is; empty: the current folder when
    // start-up begins (taken before it moves to the program folder).
    std::filesystem::path carpetaInicial;
};

// An environment over the program's platform services and session.
EntornoArranque EntornoDesdeServicios(const plataforma::Servicios& servicios, Sesion& sesion);

// Defaults for settings that are missing or unusable.
std::filesystem::path CarpetaProgramaPredeterminada();   // $XDG_DATA_HOME or ~/.local/share, then "Trazel"
std::string LocaleDelSistema();                           // LC_ALL, LC_MESSAGES or LANG
std::string LenguajePredeterminado(std::string_view locale);  // "1" for a Spanish locale, else "2"
// The session's first language: the setting "Lenguaje" when it names one,
// otherwise the locale's (an empty locale: the environment's).
Idioma IdiomaInicial(plataforma::IAjustes* ajustes, const std::string& locale);

// Whether the windows have somewhere to go. Qt, finding no display, aborts
// with advice about reinstalling and a core dump; the program says what is
// missing instead. A platform named to Qt (QT_QPA_PLATFORM, -platform) is
// Qt's to check. `variable` reads the environment (std::getenv).
bool HayPantalla(const std::vector<std::string>& argumentos,
                 const std::function<const char*(const char*)>& variable);
// The one line said when there is none, with how to give the program a
// virtual display.
std::string MensajeSinPantalla(Idioma idioma);

// The start-up in the order the windows run it. Each returns false when the
// program must end (the process end has then been asked of IProcesos, and
// the caller must return without doing anything more).
//
// The main window's load up to the splash window: settings, program folder,
// "tmp", installed resources, decimal-symbol test, language, the built-in
// help written where missing and the help of the language made active,
// current folder.
bool CargarPrincipalAntesDeInicio(EntornoArranque& e);
// The splash window's load: command line, lock file (asks whether to go on
// when it exists), "sistema", design kind and appliance count, start-up
// sound, missing tables.
bool CargarInicio(EntornoArranque& e);
// The splash window's unload: closes the player, makes "tmp" again.
void DescargarInicio(EntornoArranque& e);
// The rest of the main window's load: tower count, "tmp" emptied, expansion
// reset, NEC 1996 preset rewritten, active-preset pointer made when missing,
// active preset loaded.
void CargarPrincipalDespuesDeInicio(EntornoArranque& e);
// All four in order, without windows.
bool Arrancar(EntornoArranque& e);

// The pieces, for the windows that repeat them.
// Writes one half with the number output to "\tmp\borrame.tm$" and looks for a
// point in what was written. Throws ErrorArchivo when the file cannot be
// written or read.
bool PruebaSimboloDecimal(const std::filesystem::path& programa, const std::function<std::string(double)>& salida);
// Deletes the program's scratch files in "tmp" (archivos::kArchivosTmp), by
// name; any other file (a design a user saved there), the mark, folders and
// failures are left. A "tmp" the program did not make, or one that is a
// link, is not touched.
void VaciarTmp(const std::filesystem::path& programa);
// Loads the preset the active-preset pointer names into the session; a
// missing pointer, a pointer naming a missing file or a damaged preset gives
// the NEC 1996 factors and a warning naming the file.
void CargarPresetActivo(EntornoArranque& e);

// Shut-down: deletes the scratch files of "tmp", the lock file and, when
// nothing else is left in it, the "tmp" folder (its mark last). Of a "tmp" that is not the program's, nothing.
// Each step is tried even when one before it failed, so the lock file goes
// whenever it can; a folder that is not an acceptable program folder is not
// touched at all.
void BorrandoDir(const std::filesystem::path& programa);

} // namespace trazel
