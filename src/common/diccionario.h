#pragma once
#include <span>
#include <string_view>

namespace trazel {

// One entry of the interface dictionary: the Spanish literal the program uses
// (the key) and the text shown for it in each language.
struct EntradaDiccionario {
    std::string_view clave;
    std::string_view espanol;
    std::string_view ingles;
};

// Every entry, in the order of data/diccionario.tsv (built into the program).
std::span<const EntradaDiccionario> EntradasDiccionario();

// The entry whose key is exactly the text (case and blanks count), or null.
const EntradaDiccionario* BuscarEntrada(std::string_view clave);

// The program's own messages beyond the dictionary (warnings of the
// calculations, file and start-up errors), in the order of data/mensajes.tsv.
// No key is also a dictionary key.
std::span<const EntradaDiccionario> EntradasMensajes();

// The message whose key is exactly the text, or null.
const EntradaDiccionario* BuscarMensaje(std::string_view clave);

// The text of an entry by language index: 0 the key, 1 Spanish, 2 English.
std::string_view TextoEntrada(const EntradaDiccionario& entrada, int indice);

} // namespace trazel
