#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace trazel {

// The reset of the program: every file directly inside "sistema" goes
// (tables, presets, the active-preset pointer, the viewer's command line), so
// the next start writes them all again from the built-in contents. The folder
// stays, and nothing below it or outside it is touched: a folder that is not
// an acceptable program folder is left alone. Returns the files that could
// not be deleted.
std::vector<std::string> BorrarArchivosSistema(const std::filesystem::path& programa);

} // namespace trazel
