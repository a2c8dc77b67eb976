#pragma once
#include "common/archivo.h"
#include "common/linea.h"
#include "platform/dialogos.h"
#include "shell/sesion.h"

#include "common/error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace trazel {

namespace plataforma {
class IMensajes;
}

// A table package carries every file of "sistema" in one text file: for each
// file, the signature line, the file's bare name, then its lines. The
// signature is ten fixed bytes, here in UTF-8 as the reader gives them back.
const std::string& MarcaPaquete();

// One file of a package: its bare name and its lines as the line reader gives
// them.
struct RegistroPaquete {
    std::string nombre;
    std::vector<Valor> lineas;
    bool operator==(const RegistroPaquete&) const = default;
};

// The package of the plain files of "sistema", in name order, each line
// written in the line convention (a number as a number, a text unchanged),
// so a file reads back to the same values rather than the same bytes.
EscritorLineas LineasPaquete(const std::filesystem::path& programa);

// Reads and checks a whole package. Throws ErrorArchivo naming it when it is
// empty or does not start with the signature (motivo: not a package), and
// when a record names no file or a name with a folder part; a table the
// calculations could misread is refused naming the table in the package.
std::vector<RegistroPaquete> LeerPaquete(const std::filesystem::path& ruta);

// Writes each record over its file of "sistema", all of them or none: every
// file is written to a temporary one first and renamed only when all are
// written. A name that differs from one of the program's own files only in
// case takes the program's spelling. The active-preset pointer of another
// installation names no preset of this one: it is written naming NEC 1996
// instead, and the failure that says so is returned. Throws ErrorArchivo
// naming the file that could not be written, with nothing changed.
std::optional<ErrorArchivo> InstalarPaquete(const std::filesystem::path& programa,
                                            const std::vector<RegistroPaquete>& registros);

// The filter list of the package dialogs; the packages ("*.SET") preselected.
std::vector<plataforma::FiltroArchivo> FiltrosPaquete();

// The main window's two commands: "Guardar Configuración Actual..." writes
// the package to "\tmp\TMP_Sist.tm&" and copies it where the user says;
// "Abrir Nueva Configuración..." replaces the files of "sistema" that the
// chosen package holds and puts the active preset in force in the session,
// as start-up does, then says so. Messages and dialogs through the platform
// services.
void ExportarConfiguracion(const Sesion& sesion, plataforma::IMensajes& mensajes,
                           plataforma::IDialogosArchivo& dialogos);
void ImportarConfiguracion(Sesion& sesion, plataforma::IMensajes& mensajes,
                           plataforma::IDialogosArchivo& dialogos);

} // namespace trazel
