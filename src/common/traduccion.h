#pragma once
#include "common/clave.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

class Error;

// Interface language: "1" Spanish, "2" English.
enum class Idioma { Espanol = 1, Ingles = 2 };

// The display text of a Spanish literal (a dictionary key) in the given
// language, passed through NormalizarTexto. A key the dictionary lacks is
// looked up in the table of the program's own messages; a key neither holds
// comes back normalised but otherwise unchanged.
std::string TraducirCorrecto(Clave clave, Idioma idioma);

// A message of the program's own with its data: the key translated, then
// "%1", "%2"... replaced by the data (paths, numbers), which are never
// translated.
std::string TraducirMensaje(Clave clave, Idioma idioma, const std::vector<std::string>& datos);

// A failure of the core in the language: its message translated, its data
// and (for a file) its path put back in.
std::string TraducirError(const Error& error, Idioma idioma);

// What writing a text as one line and reading it back with the line reader
// gives: its first line only, a number in its shortest form, characters that
// Windows-1252 cannot hold as "?".
std::string NormalizarTexto(std::string_view texto);

// Maps an English appliance or option name back to the Spanish name stored in
// files; any other text comes back unchanged.
std::string NombreEspanol(std::string_view texto);

// Copies the help files of the language over the active ones when both
// copies of that language exist; otherwise leaves them as they are. Returns
// whether the pair was copied; a copy that fails leaves the active pair and
// returns false (the help is a convenience, never a reason to stop).
bool CopiarAyudaIdioma(const std::filesystem::path& programa, Idioma idioma);

// The stored language setting ("Lenguaje") as the language it selects: a value
// that reads as the number 2 is English, any other number Spanish; nothing
// when the value is missing or not a number.
std::optional<Idioma> IdiomaDeAjuste(std::string_view valor);

// The stored form of a language: "1" or "2".
std::string TextoIdioma(Idioma idioma);

} // namespace trazel
