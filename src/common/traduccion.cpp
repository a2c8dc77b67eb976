#include "common/traduccion.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"
#include "common/diccionario.h"

#include <array>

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
    // in; an English window shows these as the dictionary writes them.
    static constexpr std::array<Clave, 13> kNombres = {
        Clave("Resto"),        Clave("Metálica"),         Clave("No Metálica"),
        Clave("Horno"),        Clave("Lavadora de Ropa"), Clave("Lavaplatos"),
        Clave("Refrigerador"), Clave("Secadora de Ropa"), Clave("Triturador de Basura"),
        Clave("Estufa Eléctrica"), Clave("Acondicionador de Aire"), Clave("Calentador de Agua"),
        Clave("[Ningún Aparato]")};
    static const std::array<std::string, kNombres.size()> kIngles = [] {
        std::array<std::string, kNombres.size()> r;
        for (size_t i = 0; i < kNombres.size(); ++i) r[i] = TraducirCorrecto(kNombres[i], Idioma::Ingles);
        return r;
    }();
    for (size_t i = 0; i < kNombres.size(); ++i)
        if (texto == kIngles[i]) return std::string(kNombres[i].Texto());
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
