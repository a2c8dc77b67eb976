#include "shell/traduccion.h"

namespace trazel {

// Placeholder until the dictionary lands: every key is its own Spanish text.
std::string TraducirCorrecto(std::string_view clave, Idioma) { return NormalizarTexto(clave); }
std::string NormalizarTexto(std::string_view texto) { return std::string(texto); }
std::string NombreEspanol(std::string_view texto) { return std::string(texto); }
void CopiarAyudaIdioma(const std::filesystem::path&, Idioma) {}

} // namespace trazel
