#pragma once
#include "common/borrado.h"

#include <filesystem>

namespace trazel {

// The reset of the program: every file directly inside "sistema" goes
// (tables, presets, the active-preset pointer, the viewer's command line), so
// the next start writes them all again from the built-in contents. The folder
// stays, and nothing below it or outside it is touched: a "sistema" that is a
// link is refused whole (`rechazada`), and a folder that is not an acceptable
// program folder is left alone. `fallidos`: the files that could not be
// deleted.
Vaciado BorrarArchivosSistema(const std::filesystem::path& programa);

} // namespace trazel
