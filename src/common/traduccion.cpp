#include "common/traduccion.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "common/diccionario.h"

#include <array>
#include <utility>

namespace trazel {

std::string TraducirCorrecto(Clave clave, Idioma idioma)
{
    const EntradaDiccionario* e = BuscarEntrada(clave.Texto());
    if (!e) e = BuscarMensaje(clave.Texto());
    return NormalizarTexto(e ? TextoEntrada(*e, static_cast<int>(idioma)) : clave.Texto());
}

std::string TraducirMensaje(Clave clave, Idioma idioma, const std::vector<std::string>& datos)
{
    return Rellenar(TraducirCorrecto(clave, idioma), datos);
}

std::string TraducirError(const Error& error, Idioma idioma)
{
    return error.Traducido([idioma](Clave clave) { return TraducirCorrecto(clave, idioma); });
}

std::string NormalizarTexto(std::string_view texto)
{
    // The same result as writing the text as one line of a scratch file and
    // reading it back with the line reader, without the file: the reader stops
    // at the first line end of any kind, the file's code page drops what it
    // cannot hold, and a line that reads as a number comes back as that number.
    auto fin = texto.find_first_of("\r\n");
    std::string linea = Cp1252AUtf8(Utf8ACp1252(texto.substr(0, fin)));
    if (auto n = LeerNumero(linea))
        return TextoNumero(*n);
    return linea;
}

std::string NombreEspanol(std::string_view texto)
{
    // Design files keep Spanish names whatever the language they were entered
    // in; these are the English names the dictionary shows for them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kNombres{{
        {"Rest", "Resto"},
        {"Metallic", "Metálica"},
        {"NonMetallic", "No Metálica"},
        {"Oven", "Horno"},
        {"Clothes Washer", "Lavadora de Ropa"},
        {"Dish Washer", "Lavaplatos"},
        {"Refrigerator", "Refrigerador"},
        {"Clothes Dryer", "Secadora de Ropa"},
        {"Garbage Crusher", "Triturador de Basura"},
        {"Electric Stove", "Estufa Eléctrica"},
        {"Air Conditioner", "Acondicionador de Aire"},
        {"Water Heater", "Calentador de Agua"},
        {"[Any Appliance]", "[Ningún Aparato]"},
    }};
    for (const auto& [ingles, espanol] : kNombres)
        if (texto == ingles)
            return std::string(espanol);
    return std::string(texto);
}

bool CopiarAyudaIdioma(const std::filesystem::path& programa, Idioma idioma)
{
    const std::string n = TextoIdioma(idioma);
    const auto ayuda = RutaReal(programa, std::string(archivos::kAyuda) + n);
    const auto indice = RutaReal(programa, std::string(archivos::kAyudaIndice) + n);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ayuda, ec) || !std::filesystem::is_regular_file(indice, ec))
        return false;
    try {
        // Both copies are read before either active file changes, so a copy
        // that cannot be read never leaves a help file of one language beside
        // a contents file of the other.
        std::string bytesAyuda = LeerBytes(ayuda);
        std::string bytesIndice = LeerBytes(indice);
        EscribirBytesAtomico(RutaReal(programa, archivos::kAyuda), bytesAyuda);
        EscribirBytesAtomico(RutaReal(programa, archivos::kAyudaIndice), bytesIndice);
    } catch (const Error&) {
        return false;
    }
    return true;
}

std::optional<Idioma> IdiomaDeAjuste(std::string_view valor)
{
    auto n = LeerNumero(valor);
    if (!n)
        return std::nullopt;
    return *n == 2 ? Idioma::Ingles : Idioma::Espanol;
}

std::string TextoIdioma(Idioma idioma) { return idioma == Idioma::Ingles ? "2" : "1"; }

} // namespace trazel
