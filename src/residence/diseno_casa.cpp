#include "residence/diseno_casa.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/expansion.h"

#include <cmath>
#include <limits>
#include <utility>

namespace trazel {

namespace {

void EscribirComoLeido(EscritorLineas& e, const Valor& v)
{
    if (v.EsNumero()) e.Numero(v.Numero());
    else e.Texto(v.Texto());
}

// Reads the next line of a design body; a file that stops early is damaged,
// never read past its end.
Valor Siguiente(LectorLineas& archivo, const char* que)
{
    if (archivo.Fin())
        throw ErrorArchivo(archivo.Nombre(), std::string("El archivo de diseño termina antes de ") + que);
    return LeerLinea(archivo);
}

double SiguienteNumero(LectorLineas& archivo, const char* que)
{
    Valor v = Siguiente(archivo, que);
    if (!v.EsNumero())
        throw ErrorArchivo(archivo.Nombre(), "La línea " + std::to_string(archivo.Posicion()) + " (" + que +
                                                 ") no es un número: \"" + v.Texto() + "\"");
    return v.Numero();
}

} // namespace

EscritorLineas LineasDisenoCasa(const RegistroDisenoCasa& d)
{
    EscritorLineas e;
    e.Texto(kCabeceraDiseno);
    e.Texto("0");
    EscribirComoLeido(e, d.PorcentajeExpansion);
    e.Texto(NombreEspanol(d.TipoTuberia));
    EscribirComoLeido(e, d.Area);
    EscribirComoLeido(e, d.Salidas);
    e.Texto(d.TextoVoltajePrimario);
    e.Texto(d.TextoVoltajeSecundario);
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
    std::string bytes = LineasDisenoCasa(diseno).Bytes(&perdidos);
    EscribirBytes(RutaReal(programa, archivos::kInstantanea), bytes);
    return perdidos;
}

RegistroDisenoCasa LeerDisenoCasa(LectorLineas& archivo, Idioma idioma)
{
    RegistroDisenoCasa d;
    d.PorcentajeExpansion = Valor(SiguienteNumero(archivo, "el porcentaje de expansión"));
    d.TipoTuberia = TraducirCorrecto(Siguiente(archivo, "el tipo de tubería").Texto(), idioma);
    d.Area = Siguiente(archivo, "el área");
    d.Salidas = Siguiente(archivo, "las salidas");
    d.TextoVoltajePrimario = Siguiente(archivo, "el voltaje de 2 hilos").Texto();
    d.TextoVoltajeSecundario = Siguiente(archivo, "el voltaje de 3 hilos").Texto();

    const double n = SiguienteNumero(archivo, "el número de aparatos");
    // Seven lines per unit must follow, so a count the file cannot hold is
    // refused before any record is read.
    const double maximo = static_cast<double>(archivo.Total() - archivo.Posicion()) / 7.0;
    if (n < 0 || n != std::floor(n) || n > maximo)
        throw ErrorArchivo(archivo.Nombre(), "El número de aparatos de la línea " +
                                                 std::to_string(archivo.Posicion()) +
                                                 " no corresponde a los registros del archivo");
    const auto cuantos = static_cast<std::size_t>(n);
    for (std::size_t i = 0; i < cuantos; ++i) {
        RegistroAparato a;
        a.tipo = TraducirCorrecto(Siguiente(archivo, "el tipo de un aparato").Texto(), idioma);
        a.potencia = SiguienteNumero(archivo, "la potencia de un aparato");
        a.voltaje = SiguienteNumero(archivo, "el voltaje de un aparato");
        a.amperio = SiguienteNumero(archivo, "la corriente de un aparato");
        a.motramal = SiguienteNumero(archivo, "el factor del circuito ramal");
        a.motprin = SiguienteNumero(archivo, "el factor del alimentador");
        a.futil = SiguienteNumero(archivo, "el factor de utilización");
        d.Aparatos.push_back(std::move(a));
    }
    while (!archivo.Fin()) {
        if (!archivo.SiguienteTexto().empty())
            throw ErrorArchivo(archivo.Nombre(), "La línea " + std::to_string(archivo.Posicion()) +
                                                     " sobra después del último aparato");
    }
    return d;
}

RegistroDisenoCasa LeerArchivoDisenoCasa(const std::filesystem::path& ruta, Idioma idioma)
{
    LectorLineas archivo(ruta);
    if (archivo.Fin() || archivo.SiguienteTexto() != kCabeceraDiseno)
        throw ErrorArchivo(ruta.string(), "El archivo no es un diseño de Trazel V1.0");
    Valor tipo = Siguiente(archivo, "el tipo de diseño");
    if (!tipo.EsNumero() || tipo.Numero() != kDisenoCasa)
        throw ErrorArchivo(ruta.string(), "El archivo no es el diseño de una residencia");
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
