/*
 * Reads, checks and writes the residence design file and moves its record to and from the tmp
 * files of the program folder. On disk the body runs in this order: the expansion percentage, the
 * conduit kind, the area, the outlets, the two voltage texts, the appliance count, then seven
 * lines per appliance. LineasDisenoCasa writes that order and LeerDisenoCasa reads it back, so the
 * two must change together. Every reader goes through LineaDiseno, so a short or malformed file
 * throws ErrorArchivo naming the file, the line and what was expected. LeerArchivoDisenoCasa
 * checks the header before the body, and AplicarDisenoCasa only writes a record that has already
 * been read and checked.
 */
#include "residence/diseno_casa.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/entrada_casa.h"
#include "residence/expansion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace trazel {

namespace {

// End of file is tested before reading, so a truncated file raises `termina`, which names the
// missing line, instead of reading past the end.
Valor LineaDiseno(LectorLineas& archivo, Clave termina)
{
    if (archivo.Fin())
        throw ErrorArchivo(archivo.Nombre(), termina);
    return LeerLinea(archivo);
}

// Characters as the file holds them, one byte each in Windows-1252: the line
// is UTF-8 here, where a byte that continues a sequence starts none.
std::size_t CaracteresDeLinea(std::string_view linea)
{
    // A byte of the form 10xxxxxx only continues a UTF-8 sequence, so counting every other byte
    // counts characters: "Área" is five bytes but four characters.
    return static_cast<std::size_t>(std::count_if(linea.begin(), linea.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

Valor SiguienteLineaDiseno(LectorLineas& archivo, Clave termina)
{
    Valor v = LineaDiseno(archivo, termina);
    // Only texts are measured; a number line never hits the limit. The count is in characters, so
    // a 255-character name with accents passes even though its UTF-8 form is longer.
    if (!v.EsNumero() && CaracteresDeLinea(v.Texto()) > kMaximoTextoDiseno)
        throw ErrorArchivo(archivo.Nombre(), Clave("La línea %1 tiene un texto de más de %2 caracteres: \"%3\""),
                           {std::to_string(archivo.Posicion()), std::to_string(kMaximoTextoDiseno),
                            CitaLinea(v.Texto())});
    return v;
}

double SiguienteNumeroDiseno(LectorLineas& archivo, Clave termina, Clave noNumero)
{
    Valor v = LineaDiseno(archivo, termina);
    if (!v.EsNumero())
        throw ErrorArchivo(archivo.Nombre(), noNumero, {std::to_string(archivo.Posicion()), CitaLinea(v.Texto())});
    return v.Numero();
}

std::string SiguienteNombreDiseno(LectorLineas& archivo, Clave termina, Idioma idioma)
{
    // Read through SiguienteLineaDiseno so the length limit applies before the Spanish key is
    // translated.
    const std::string nombre = SiguienteLineaDiseno(archivo, termina).Texto();
    return TraducirCorrecto(Clave(nombre), idioma);
}

std::string SiguienteTuberiaDiseno(LectorLineas& archivo, Idioma idioma)
{
    const std::string nombre =
        SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el tipo de tubería")).Texto();
    // ClaveTuberia gives a key only for a name it recognizes; every other text falls through to
    // the error below.
    if (const std::optional<Clave> tipo = ClaveTuberia(nombre)) return TraducirCorrecto(*tipo, idioma);
    throw ErrorArchivo(archivo.Nombre(),
                       Clave("La línea %1 (el tipo de tubería) no es \"Metálica\" ni \"No Metálica\": \"%2\""),
                       {std::to_string(archivo.Posicion()), CitaLinea(nombre)});
}

void ExigirCabeceraDiseno(LectorLineas& archivo, ModoDiseno tipo, Clave otroTipo)
{
    const CabeceraDiseno c = LeerCabeceraDiseno(archivo);
    if (!c.deTrazel) throw ErrorArchivo(archivo.Nombre(), Clave("El archivo no es un diseño de Trazel V1.0"));
    if (!c.conTipo)
        throw ErrorArchivo(archivo.Nombre(), Clave("El archivo de diseño termina antes de el tipo de diseño"));
    // The checks run in this order: not a Trazel file, then no kind line, then the wrong kind, so
    // each fault gets its own message.
    if (c.tipo != tipo) throw ErrorArchivo(archivo.Nombre(), otroTipo);
}

std::vector<AparatoLeido> LeerAparatosDiseno(LectorLineas& archivo, Idioma idioma, std::size_t numeros)
{
    // What each number of a record is, for the message of one that is not a
    // number: the dwelling's six, then the four a building adds.
    static constexpr std::array<Clave, 10> kNoNumero = {
        Clave("La línea %1 (la potencia de un aparato) no es un número: \"%2\""),
        Clave("La línea %1 (el voltaje de un aparato) no es un número: \"%2\""),
        Clave("La línea %1 (la corriente de un aparato) no es un número: \"%2\""),
        Clave("La línea %1 (el factor del circuito ramal) no es un número: \"%2\""),
        Clave("La línea %1 (el factor del alimentador) no es un número: \"%2\""),
        Clave("La línea %1 (el factor de utilización) no es un número: \"%2\""),
        Clave("La línea %1 (el factor de demanda por torre) no es un número: \"%2\""),
        Clave("La línea %1 (el factor de demanda del edificio) no es un número: \"%2\""),
        Clave("La línea %1 (los apartamentos por torre de un aparato) no es un número: \"%2\""),
        Clave("La línea %1 (los apartamentos del edificio de un aparato) no es un número: \"%2\""),
    };
    constexpr Clave termina = Clave("El archivo de diseño termina antes de el último aparato");

    const double n =
        SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el número de aparatos"),
                              Clave("La línea %1 (el número de aparatos) no es un número: \"%2\""));
    // Each record takes 1 + `numeros` lines, so the lines left bound the count. For example, with
    // 30 lines in all, 9 read and 6 numbers per record, 21 / 7 gives at most 3 records.
    const double maximo = static_cast<double>(archivo.Total() - archivo.Posicion()) / static_cast<double>(1 + numeros);
    // A negative, fractional or oversized count is refused here, before the vector is sized, so a
    // huge count in a damaged file never triggers a huge allocation.
    if (n < 0 || n != std::floor(n) || n > maximo)
        throw ErrorArchivo(archivo.Nombre(),
                           Clave("El número de aparatos de la línea %1 no corresponde a los registros del archivo"),
                           {std::to_string(archivo.Posicion())});

    std::vector<AparatoLeido> aparatos(static_cast<std::size_t>(n));
    for (AparatoLeido& a : aparatos) {
        a.tipo = SiguienteNombreDiseno(archivo, termina, idioma);
        // `.at(j)` throws std::out_of_range when `numeros` exceeds the ten messages, so callers
        // must pass at most 10.
        for (std::size_t j = 0; j < numeros; ++j)
            a.numeros.push_back(SiguienteNumeroDiseno(archivo, termina, kNoNumero.at(j)));
    }
    // Blank lines after the last record are tolerated; the first line with text is refused, with
    // its position reported.
    while (!archivo.Fin()) {
        if (!archivo.SiguienteTexto().empty())
            throw ErrorArchivo(archivo.Nombre(), Clave("La línea %1 sobra después del último aparato"),
                               {std::to_string(archivo.Posicion())});
    }
    return aparatos;
}

EscritorLineas LineasDisenoCasa(const RegistroDisenoCasa& d)
{
    EscritorLineas e;
    EscribirCabeceraDiseno(e, kTipoCasa);
    // EscribirComoLeido keeps a number as a number and a text as text, so the area and outlets
    // boxes return exactly as they were typed.
    EscribirComoLeido(e, d.PorcentajeExpansion);
    e.Texto(NombreEspanol(d.TipoTuberia));
    EscribirComoLeido(e, d.Area);
    EscribirComoLeido(e, d.Salidas);
    e.Texto(d.TextoVoltajePrimario);
    e.Texto(d.TextoVoltajeSecundario);
    // The count is written as a number so that SiguienteNumeroDiseno accepts it on reading; the
    // six values follow each kind in the order LeerDisenoCasa indexes them.
    e.Numero(static_cast<double>(d.Aparatos.size()));
    for (const auto& a : d.Aparatos) {
        e.Texto(NombreEspanol(a.tipo));
        for (double v : {a.potencia, a.voltaje, a.amperio, a.motramal, a.motprin, a.futil}) e.Numero(v);
    }
    return e;
}

RegistroDisenoCasa DisenoCasaDesdeTmp(const std::filesystem::path& programa, std::string tipoTuberia, Valor area,
                                      Valor salidas, std::string voltajePrimario, std::string voltajeSecundario)
{
    RegistroDisenoCasa d;
    // Only the percentage and the appliances come from tmp files; the five box values are taken as
    // the caller passes them.
    d.PorcentajeExpansion = LeerPorcentajeExpansion(programa);
    d.TipoTuberia = std::move(tipoTuberia);
    d.Area = std::move(area);
    d.Salidas = std::move(salidas);
    d.TextoVoltajePrimario = std::move(voltajePrimario);
    d.TextoVoltajeSecundario = std::move(voltajeSecundario);
    d.Aparatos = LeerAparatos(programa);
    return d;
}

int EscribirInstantaneaCasa(const std::filesystem::path& programa, const RegistroDisenoCasa& diseno)
{
    int perdidos = 0;
    // `perdidos` counts the characters that Windows-1252 cannot hold. It is returned after the
    // snapshot is written.
    std::string bytes = LineasDisenoCasa(diseno).Bytes(&perdidos);
    EscribirBytes(RutaReal(programa, archivos::kInstantanea), bytes);
    return perdidos;
}

RegistroDisenoCasa LeerDisenoCasa(LectorLineas& archivo, Idioma idioma)
{
    RegistroDisenoCasa d;
    d.PorcentajeExpansion =
        Valor(SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el porcentaje de expansión"),
                                    Clave("La línea %1 (el porcentaje de expansión) no es un número: \"%2\"")));
    d.TipoTuberia = SiguienteTuberiaDiseno(archivo, idioma);
    d.Area = SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el área"));
    d.Salidas = SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de las salidas"));
    d.TextoVoltajePrimario =
        SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el voltaje de 2 hilos")).Texto();
    d.TextoVoltajeSecundario =
        SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el voltaje de 3 hilos")).Texto();

    // LeerAparatosDiseno pushes exactly six numbers per record, so v[0] to v[5] are always
    // present. They map to potencia, voltaje, amperio, motramal, motprin and futil.
    for (AparatoLeido& a : LeerAparatosDiseno(archivo, idioma, 6)) {
        const std::vector<double>& v = a.numeros;
        d.Aparatos.push_back({std::move(a.tipo), v[0], v[1], v[2], v[3], v[4], v[5]});
    }
    return d;
}

RegistroDisenoCasa LeerArchivoDisenoCasa(const std::filesystem::path& ruta, Idioma idioma)
{
    LectorLineas archivo(ruta);
    // A building design fails here with the residence message, before any of its body is read.
    ExigirCabeceraDiseno(archivo, kTipoCasa, Clave("El archivo no es el diseño de una residencia"));
    return LeerDisenoCasa(archivo, idioma);
}

void AplicarDisenoCasa(const std::filesystem::path& programa, const RegistroDisenoCasa& diseno)
{
    // The appliance files go first: if they cannot be written the percentage
    // of the design in use stays as it was too.
    EscribirAparatos(programa, diseno.Aparatos);
    EscribirPorcentajeExpansion(programa, diseno.PorcentajeExpansion);
}

} // namespace trazel
