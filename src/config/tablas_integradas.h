#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace trazel {

// The engineering tables in the order start-up writes them, as relative names
// ("\sistema\Conductor.amp", ...).
const std::vector<const char*>& TablasIngenieria();

// The built-in lines of one table or preset, by relative name (the seven
// tables and "\sistema\nec96.set"). Each line is written as a text, except
// the few the built-in contents write as numbers, which come already in the
// file form (" 99 "). Throws Error for an unknown name.
const std::vector<std::string>& LineasIntegradas(const char* relativo);

// Writes every missing table of the program folder with its built-in lines,
// in order; a table that exists is left untouched whatever it holds.
void EscribirTablasFaltantes(const std::filesystem::path& programa);

} // namespace trazel
