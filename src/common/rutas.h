#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace trazel {

// Every file of the program's own is named relative to the program folder,
// Windows style ("\tmp\resuelto.tm$"). This is the one place those names
// become real paths.
std::filesystem::path RutaReal(const std::filesystem::path& programa, std::string_view relativo);

// The program folder must be a real, absolute folder that is neither the
// root of the file system nor the system temporary folder: everything under
// "tmp" is deleted at start and exit.
bool CarpetaProgramaAceptable(const std::filesystem::path& carpeta);

// The last piece of a path written with either separator:
// "\sistema\Conductor.amp" and "C:\Trazel\sistema\personal.set" alike, as
// files written on another system name them.
std::string NombreFinal(std::string_view ruta);
// Two file names that Windows takes as one: equal but for the case of ASCII
// letters. The registry's key and value names compare the same way.
bool MismoNombreSinMayusculas(std::string_view a, std::string_view b);

} // namespace trazel
