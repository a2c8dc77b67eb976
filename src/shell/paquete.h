#pragma once
#include "common/archivo.h"
#include "common/linea.h"
#include "platform/dialogos.h"
#include "shell/sesion.h"

#include <filesystem>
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
// when a record names no file or a name with a folder part.
std::vector<RegistroPaquete> LeerPaquete(const std::filesystem::path& ruta);

// Writes each record over its file of "sistema" (each file through a
// temporary one). A name that differs from one of the program's own files
// only in case takes the program's spelling. Stops at the first file that
// cannot be written and throws ErrorArchivo naming it.
void InstalarPaquete(const std::filesystem::path& programa, const std::vector<RegistroPaquete>& registros);

// After an import the active-preset pointer may name a preset of the
// installation that exported it. When it names no existing file it is made
// to point at the preset of the same name in this "sistema", or at the NEC
// 1996 preset when there is none. Returns whether it was rewritten.
bool CorregirPunteroPreset(const std::filesystem::path& programa);

// The filter list of the package dialogs; the packages ("*.SET") preselected.
std::vector<plataforma::FiltroArchivo> FiltrosPaquete();

// The main window's two commands: "Guardar Configuración Actual..." writes
// the package to "\tmp\TMP_Sist.tm&" and copies it where the user says;
// "Abrir Nueva Configuración..." replaces the files of "sistema" that the
// chosen package holds. Messages and dialogs through the platform services.
void ExportarConfiguracion(const Sesion& sesion, plataforma::IMensajes& mensajes,
                           plataforma::IDialogosArchivo& dialogos);
void ImportarConfiguracion(const Sesion& sesion, plataforma::IMensajes& mensajes,
                           plataforma::IDialogosArchivo& dialogos);

} // namespace trazel
