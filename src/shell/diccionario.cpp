/*
 * Finds dictionary entries by key through a map that is built on the first lookup and then kept.
 * The map's keys and pointers refer into the entries EntradasDiccionario returns. When keys
 * repeat, emplace keeps the first entry.
 */
#include "shell/diccionario.h"

#include <unordered_map>

namespace trazel {

const EntradaDiccionario* BuscarEntrada(std::string_view clave)
{
    // Built once: every window translation looks up each of its captions.
    static const auto indice = [] {
        std::unordered_map<std::string_view, const EntradaDiccionario*> m;
        for (const auto& e : EntradasDiccionario())
            m.emplace(e.clave, &e);
        return m;
    }();
    auto it = indice.find(clave);
    return it == indice.end() ? nullptr : it->second;
}

std::string_view TextoEntrada(const EntradaDiccionario& entrada, int indice)
{
    // 1 gives the Spanish text and 2 the English; any other number gives the key itself.
    switch (indice) {
    case 1: return entrada.espanol;
    case 2: return entrada.ingles;
    default: return entrada.clave;
    }
}

} // namespace trazel
