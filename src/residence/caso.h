#pragma once
#include "config/factores.h"
#include "residence/diseno_casa.h"
#include "residence/motor_vivienda.h"
#include "common/error.h"
#include "common/traduccion.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// A design file run through its calculation outside the program, as
// `trazel-case` and the reference cases do it:
//   trazel-case DESIGN.tz1 OUTDIR [--sistema DIR] [--lang 1|2]
// What every kind of design shares lives here (the arguments, the exit codes,
// the run's own program folder, the sistema folder's tables and factors, the
// steps around a run); the residence's own run is EntradaCaso and EjecutarCaso,
// the building's is in building/caso_edificio.h.

inline constexpr const char* kUsoCaso = "Usage: trazel-case DESIGN.tz1 OUTDIR [--sistema DIR] [--lang 1|2]";

// Exit codes of trazel-case.
inline constexpr int kCasoBien = 0;       // every results file of the kind written
inline constexpr int kCasoUso = 1;        // the command line is wrong
inline constexpr int kCasoAviso = 2;      // the calculation (or its input) was refused; nothing written

struct OpcionesCaso {
    std::filesystem::path Diseno;                 // the design file, of either kind
    std::filesystem::path Salida;                 // folder for the results files of its kind
    std::optional<std::filesystem::path> Sistema; // files of a sistema folder; built-in contents without
    Idioma Lengua = Idioma::Espanol;
};

// A program folder of its own for one run, with its tmp, removed after: the
// design goes into its tmp the way a design window puts an opened design
// there, and the input is captured from it as the window captures it.
class CarpetaTrabajo {
public:
    CarpetaTrabajo();  // ErrorArchivo when the folder cannot be made
    ~CarpetaTrabajo();
    CarpetaTrabajo(const CarpetaTrabajo&) = delete;
    CarpetaTrabajo& operator=(const CarpetaTrabajo&) = delete;
    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

// The arguments after the program's name. Nothing when they do not follow
// the usage line.
std::optional<OpcionesCaso> LeerArgumentosCaso(const std::vector<std::string>& argumentos);

// A file of a folder by name, the case of the letters aside: a sistema folder
// copied from Windows may spell "F_dem_1.bak" or "Nec96.set" either way.
std::optional<std::filesystem::path> BuscarEnCarpeta(const std::filesystem::path& carpeta, std::string_view nombre);

// The lines of one table (relative name "\sistema\...") for the run: the
// file of the sistema folder when it is there, the built-in lines otherwise,
// as start-up would have written the missing table.
std::vector<std::string> LineasTablaCaso(const std::optional<std::filesystem::path>& sistema, const char* relativo);

// The name by which the run's messages call a file given by its relative
// name ("\sistema\..."): the file of the sistema folder it was read from,
// as the system writes its path; the relative name itself when the folder
// has no such file (a built-in table) or there is no folder.
std::string RutaTablaCaso(const std::optional<std::filesystem::path>& sistema, const std::string& relativo);

// A refusal or warning of a run in the run's language, naming a table by
// the file it was read from (RutaTablaCaso), as the program names the file
// of its own sistema folder.
std::string MensajeCaso(const Error& e, const OpcionesCaso& opciones);

// The active design factors of a sistema folder, read by start-up's own
// reader in a program folder holding the folder's presets: nomsetup.bak names
// the preset by a full path of the machine the folder comes from, and a path
// into its "sistema" is taken as one into the run's. The NEC 1996 preset is
// rewritten with its built-in values at every start, so naming it (or having
// no pointer at all) gives those values. Throws ErrorArchivo, naming the
// folder's file, where start-up would warn and fall back on NEC 1996: a
// pointer naming no preset of the program, a preset missing or damaged.
ConjuntoFactores FactoresCaso(const std::optional<std::filesystem::path>& sistema);

// The calculation's input for a design read from a file: what the residence
// window would hold after opening it (names in the language, voltage boxes
// normalised), the factors and tables of the sistema folder. Throws Error
// when the design leaves the area or the outlets without a number, as the
// window would never let the calculation start.
EntradaVivienda EntradaCaso(const RegistroDisenoCasa& diseno, const std::optional<std::filesystem::path>& sistema,
                            Idioma idioma);

struct SalidaCaso {
    int Codigo = kCasoBien;
    std::string Mensaje;  // the warning or refusal when Codigo is not 0
};

// What every kind's run does around its own steps: a sistema folder that is
// not there is a usage error; a design or table refused, or a calculation
// stopped by a warning, gives kCasoAviso with the message and writes nothing;
// otherwise the output folder is made and the results written into it.
// `calcular(opciones)` reads the design and calculates, giving a result with
// Ok() and Aviso; `escribir(r)` writes it.
template <class Calcular, class Escribir>
SalidaCaso EjecutarCasoCon(const OpcionesCaso& opciones, Calcular calcular, Escribir escribir)
{
    std::error_code ec;
    if (opciones.Sistema && !std::filesystem::is_directory(*opciones.Sistema, ec))
        return {kCasoUso,
                TraducirMensaje(Clave("No existe la carpeta %1"), opciones.Lengua, {opciones.Sistema->string()})};
    try {
        const auto r = calcular(opciones);
        if (!r.Ok()) return {kCasoAviso, MensajeCaso(*r.Aviso, opciones)};
        std::filesystem::create_directories(opciones.Salida, ec);
        if (ec) throw ErrorArchivo(opciones.Salida.string(), Clave("No se puede crear la carpeta"));
        escribir(r);
    } catch (const Error& e) {
        return {kCasoAviso, MensajeCaso(e, opciones)};
    }
    return {};
}

// Reads the design, runs the calculation and writes "resuelto.tm$" and
// "cab_tierra.tm$" into the output folder exactly as the program writes them
// to tmp. A refused design or table, or a calculation that stops with a
// warning, writes nothing and gives kCasoAviso with the message.
SalidaCaso EjecutarCaso(const OpcionesCaso& opciones);

} // namespace trazel
