/*
 * Finds dictionary and message entries by exact key through two hash indexes, each built on its
 * first use from the built-in entry list and pointing into it. TextoEntrada then picks one text of
 * an entry by language index.
 */
#include "common/diccionario.h"

#include <unordered_map>

namespace trazel {

namespace {

using Indice = std::unordered_map<std::string_view, const EntradaDiccionario*>;

Indice Indexar(std::span<const EntradaDiccionario> entradas)
{
    Indice m;
    // emplace keeps the first entry when a key repeats.
    for (const auto& e : entradas)
        m.emplace(e.clave, &e);
    return m;
}

const EntradaDiccionario* Buscar(const Indice& indice, std::string_view clave)
{
    auto it = indice.find(clave);
    return it == indice.end() ? nullptr : it->second;
}

} // namespace

const EntradaDiccionario* BuscarEntrada(std::string_view clave)
{
    // Built once: every window translation looks up each of its captions.
    static const Indice indice = Indexar(EntradasDiccionario());
    return Buscar(indice, clave);
}

const EntradaDiccionario* BuscarMensaje(std::string_view clave)
{
    static const Indice indice = Indexar(EntradasMensajes());
    return Buscar(indice, clave);
}

std::string_view TextoEntrada(const EntradaDiccionario& entrada, int indice)
{
    switch (indice) {
    case 1: return entrada.espanol;
    case 2: return entrada.ingles;
    // Any index other than 1 or 2, out-of-range ones included, gives the key.
    default: return entrada.clave;
    }
}

} // namespace trazel
