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

} // namespace

Valor SiguienteLineaDiseno(LectorLineas& archivo, Clave termina)
{
    if (archivo.Fin())
        throw ErrorArchivo(archivo.Nombre(), termina);
    return LeerLinea(archivo);
}

double SiguienteNumeroDiseno(LectorLineas& archivo, Clave termina, Clave noNumero)
{
    Valor v = SiguienteLineaDiseno(archivo, termina);
    if (!v.EsNumero())
        throw ErrorArchivo(archivo.Nombre(), noNumero, {std::to_string(archivo.Posicion()), CitaLinea(v.Texto())});
    return v.Numero();
}

std::string SiguienteNombreDiseno(LectorLineas& archivo, Clave termina, Idioma idioma)
{
    const std::string nombre = SiguienteLineaDiseno(archivo, termina).Texto();
    return TraducirCorrecto(Clave(nombre), idioma);
}

std::string SiguienteTuberiaDiseno(LectorLineas& archivo, Idioma idioma)
{
    const std::string nombre =
        SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el tipo de tubería")).Texto();
    for (Clave tipo : {Clave("Metálica"), Clave("No Metálica")}) {
        if (nombre == tipo.Texto() || nombre == TraducirCorrecto(tipo, Idioma::Ingles))
            return TraducirCorrecto(tipo, idioma);
    }
    throw ErrorArchivo(archivo.Nombre(),
                       Clave("La línea %1 (el tipo de tubería) no es \"Metálica\" ni \"No Metálica\": \"%2\""),
                       {std::to_string(archivo.Posicion()), CitaLinea(nombre)});
}

void LeerCabeceraDiseno(LectorLineas& archivo, double tipo, Clave otroTipo)
{
    if (archivo.Fin() || archivo.SiguienteTexto() != kCabeceraDiseno)
        throw ErrorArchivo(archivo.Nombre(), Clave("El archivo no es un diseño de Trazel V1.0"));
    Valor v = SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el tipo de diseño"));
    if (!v.EsNumero() || v.Numero() != tipo)
        throw ErrorArchivo(archivo.Nombre(), otroTipo);
}

std::size_t LeerCuantosAparatos(LectorLineas& archivo, std::size_t lineasPorAparato)
{
    const double n =
        SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el número de aparatos"),
                              Clave("La línea %1 (el número de aparatos) no es un número: \"%2\""));
    const double maximo =
        static_cast<double>(archivo.Total() - archivo.Posicion()) / static_cast<double>(lineasPorAparato);
    if (n < 0 || n != std::floor(n) || n > maximo)
        throw ErrorArchivo(archivo.Nombre(),
                           Clave("El número de aparatos de la línea %1 no corresponde a los registros del archivo"),
                           {std::to_string(archivo.Posicion())});
    return static_cast<std::size_t>(n);
}

void ComprobarFinDiseno(LectorLineas& archivo)
{
    while (!archivo.Fin()) {
        if (!archivo.SiguienteTexto().empty())
            throw ErrorArchivo(archivo.Nombre(), Clave("La línea %1 sobra después del último aparato"),
                               {std::to_string(archivo.Posicion())});
    }
}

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

    const std::size_t cuantos = LeerCuantosAparatos(archivo, 7);
    for (std::size_t i = 0; i < cuantos; ++i) {
        RegistroAparato a;
        a.tipo = SiguienteNombreDiseno(archivo, Clave("El archivo de diseño termina antes de el tipo de un aparato"),
                                       idioma);
        a.potencia =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de la potencia de un aparato"),
                                  Clave("La línea %1 (la potencia de un aparato) no es un número: \"%2\""));
        a.voltaje =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el voltaje de un aparato"),
                                  Clave("La línea %1 (el voltaje de un aparato) no es un número: \"%2\""));
        a.amperio =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de la corriente de un aparato"),
                                  Clave("La línea %1 (la corriente de un aparato) no es un número: \"%2\""));
        a.motramal =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el factor del circuito ramal"),
                                  Clave("La línea %1 (el factor del circuito ramal) no es un número: \"%2\""));
        a.motprin =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el factor del alimentador"),
                                  Clave("La línea %1 (el factor del alimentador) no es un número: \"%2\""));
        a.futil =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el factor de utilización"),
                                  Clave("La línea %1 (el factor de utilización) no es un número: \"%2\""));
        d.Aparatos.push_back(std::move(a));
    }
    ComprobarFinDiseno(archivo);
    return d;
}

RegistroDisenoCasa LeerArchivoDisenoCasa(const std::filesystem::path& ruta, Idioma idioma)
{
    LectorLineas archivo(ruta);
    LeerCabeceraDiseno(archivo, kDisenoCasa, Clave("El archivo no es el diseño de una residencia"));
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
