#pragma once
#include "common/clave.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trazel {

// The one place the program deletes what it made: the scratch folder at
// start, "&Nuevo" and exit, the reset of "sistema" and the update's discarded
// downloads. Deleting is the one thing a user cannot undo, so nothing here
// follows a link: a folder reached through one may be anybody's.

// What stands at a path, read without following a link.
enum class TipoEntrada { NoExiste, Carpeta, Enlace, Otro };
TipoEntrada TipoSinSeguir(const std::filesystem::path& ruta);

// What emptying a folder did.
struct Vaciado {
    // The folder is a link (or not a folder at all): nothing was deleted.
    bool rechazada = false;
    // Files that could not be deleted (with `pararEnFallo`, the first only).
    std::vector<std::string> fallidos;
};

// Deletes the files directly inside `carpeta`, but only when `carpeta` is a
// real folder, not a link to one. A link inside it is deleted as a link, its
// target untouched; a folder inside it is not entered. `conservar` names
// files (by name) left in place. A folder that does not exist is empty.
Vaciado VaciarCarpetaPropia(const std::filesystem::path& carpeta, const std::vector<std::string>& conservar = {},
                            bool pararEnFallo = false);
// The same, but only for the files named in `nombres` (by name) and what the
// all-or-nothing writer leaves beside one of them when it is cut short: in a
// folder a user may also keep files in, only what the program wrote goes.
Vaciado BorrarArchivosPropios(const std::filesystem::path& carpeta, const std::vector<std::string>& nombres);

// The scratch folder "tmp" is the program's own only when the program made
// it: it then holds the mark written at its making. A user's "tmp" in a
// folder named as the program folder (the home folder, say) has no mark and
// is never emptied.
enum class EstadoTmp {
    Propia,   // made by the program (or found empty and taken), marked
    Enlace,   // a link: never written or emptied through
    Ajena,    // holds files the program did not make
    NoCarpeta,  // a file, or anything else that is not a folder
    Fallo,    // could not be made or marked
};
// Makes "tmp" of the program folder, with its mark, when it is missing; takes
// an empty one as the program's own; reports any other as it is, touching
// nothing.
EstadoTmp PrepararTmp(const std::filesystem::path& programa);
// Whether "tmp" of the program folder is a real folder holding the mark.
bool TmpPropia(const std::filesystem::path& programa);

// Why a folder is not one the program may delete in, as a message that
// follows its name ("... es un enlace a otra carpeta"). Only for the states
// that are no folder of the program's own.
Clave MotivoNoPropia(EstadoTmp estado);
Clave MotivoNoPropia(TipoEntrada tipo);

} // namespace trazel
