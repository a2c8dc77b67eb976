/*
 * Converts a building design between three forms: the eleven parallel appliance files of tmp, the
 * record held in memory, and the line-by-line design file or snapshot. A row becomes a record
 * through RegistroEdificioDe, which hands the first seven values to the dwelling reader and reads
 * the last four itself; FilaDeEdificio turns a record back into a row. LeerDisenoEdificio reads
 * the body in the same order that LineasDisenoEdificio writes it, so a field added to one must be
 * added at the same place in the other. AplicarDisenoEdificio and CompletarDesdeTmp move the units
 * and the expansion percentage between the record and tmp.
 */
#include "building/diseno_edificio.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "residence/diseno_casa.h"
#include "residence/expansion.h"
#include "shell/tipos_diseno.h"

#include <cmath>

namespace trazel {

FilaAparato FilaDeEdificio(const RegistroAparatoEdificio& r)
{
    const RegistroAparato& a = r.Aparato;
    // The order must match ArchivosAparatos(ListaAparatos::Edificio): the seven dwelling values,
    // then fedif, fedif_t, n_torre and n_edif, which RegistroEdificioDe reads back at positions 7
    // to 10.
    return {Valor(a.tipo),  Valor(a.potencia), Valor(a.voltaje), Valor(a.amperio), Valor(a.motramal), Valor(a.motprin),
            Valor(a.futil), Valor(r.fedif),    Valor(r.fedif_t), Valor(r.n_torre), Valor(r.n_edif)};
}

RegistroAparatoEdificio RegistroEdificioDe(const FilaAparato& fila, const std::string& origen)
{
    // A row of any other length would shift the positions read below, so it is refused before any
    // value is read.
    if (fila.size() != ArchivosAparatos(ListaAparatos::Edificio).size())
        throw ErrorArchivo(origen, Clave("Faltan valores del aparato"));
    RegistroAparatoEdificio r;
    // Cells 0 to 6 form the dwelling part, which the dwelling reader checks with the same origin.
    r.Aparato = RegistroDe(FilaAparato(fila.begin(), fila.begin() + 7), origen);
    r.fedif = NumeroDeFila(fila, 7, origen);
    r.fedif_t = NumeroDeFila(fila, 8, origen);
    r.n_torre = NumeroDeFila(fila, 9, origen);
    r.n_edif = NumeroDeFila(fila, 10, origen);
    return r;
}

std::vector<RegistroAparatoEdificio> LeerAparatosEdificio(const std::filesystem::path& programa)
{
    std::vector<RegistroAparatoEdificio> r;
    for (const FilaAparato& f : LeerFilasNumericas(programa, ListaAparatos::Edificio))
        r.push_back(RegistroEdificioDe(f, RutaReal(programa, archivos::kTipo).string()));
    return r;
}

void EscribirAparatosEdificio(const std::filesystem::path& programa, const std::vector<RegistroAparatoEdificio>& r)
{
    std::vector<FilaAparato> filas;
    for (const auto& a : r) filas.push_back(FilaDeEdificio(a));
    EscribirFilasAparatos(programa, filas, ListaAparatos::Edificio);
}

EscritorLineas LineasDisenoEdificio(const RegistroDisenoEdificio& d)
{
    EscritorLineas e;
    EscribirCabeceraDiseno(e, kTipoEdificio);
    // Body order: expansion, conduit, nine boxes, two voltages, one distance per tower, the unit
    // count, then eleven lines per unit. With the two header lines this gives 16 + T + 11N, and
    // LeerDisenoEdificio expects exactly this order.
    EscribirComoLeido(e, d.PorcentajeExpansion);
    e.Texto(NombreEspanol(d.TipoTuberia));
    for (const Valor* v : {&d.Torres, &d.PisosPorTorre, &d.AptosPorPiso, &d.AptosPorTorre, &d.AlturaPiso, &d.Area,
                           &d.Salidas, &d.CargaComun, &d.Perdida})
        EscribirComoLeido(e, *v);
    e.Texto(d.TextoVoltajePrimario);
    e.Texto(d.TextoVoltajeSecundario);
    // Distances are written as their double value; the reader turns them back into Fijo with
    // DesdeDouble.
    for (const Fijo& f : d.DistanciaTorres) e.Numero(f.Double());
    // The count tells the reader how many 11-line unit records follow.
    e.Numero(static_cast<double>(d.Aparatos.size()));
    for (const auto& a : d.Aparatos) {
        // Each unit is its kind followed by ten numbers, in the order the reader maps to v[0]
        // through v[9].
        e.Texto(NombreEspanol(a.Aparato.tipo));
        const RegistroAparato& b = a.Aparato;
        for (double v : {b.potencia, b.voltaje, b.amperio, b.motramal, b.motprin, b.futil, a.fedif, a.fedif_t,
                         a.n_torre, a.n_edif})
            e.Numero(v);
    }
    return e;
}

RegistroDisenoEdificio LeerDisenoEdificio(LectorLineas& archivo, Idioma idioma)
{
    RegistroDisenoEdificio d;
    d.PorcentajeExpansion =
        Valor(SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de el porcentaje de expansión"),
                                    Clave("La línea %1 (el porcentaje de expansión) no es un número: \"%2\"")));
    d.TipoTuberia = SiguienteTuberiaDiseno(archivo, idioma);
    // One message serves all nine boxes, because each box may hold a number, a text or an empty
    // text.
    constexpr Clave termina = Clave("El archivo de diseño termina antes de los datos del edificio");
    for (Valor* v : {&d.Torres, &d.PisosPorTorre, &d.AptosPorPiso, &d.AptosPorTorre, &d.AlturaPiso, &d.Area,
                     &d.Salidas, &d.CargaComun, &d.Perdida})
        *v = SiguienteLineaDiseno(archivo, termina);
    d.TextoVoltajePrimario =
        SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el voltaje de 2 hilos")).Texto();
    d.TextoVoltajeSecundario =
        SiguienteLineaDiseno(archivo, Clave("El archivo de diseño termina antes de el voltaje de 3 hilos")).Texto();

    // The count of distance lines comes from the tower box: a count that is
    // not a whole number from 1 up would misalign every line after it.
    const Valor& t = d.Torres;
    // Example: "3" reads three distances, while "2.5", "0" or a text throw before any distance is
    // read.
    if (!t.EsNumero() || t.Numero() != std::floor(t.Numero()) || t.Numero() < 1 || t.Numero() > kMaxTorres)
        throw ErrorArchivo(archivo.Nombre(),
                           Clave("El número de torres de la línea 5 no es un número entero de 1 a %1: \"%2\""),
                           {std::to_string(static_cast<int>(kMaxTorres)), CitaLinea(t.Texto())});
    const auto torres = static_cast<std::size_t>(t.Numero());
    for (std::size_t k = 0; k < torres; ++k) {
        const double pies =
            SiguienteNumeroDiseno(archivo, Clave("El archivo de diseño termina antes de las distancias de las torres"),
                                  Clave("La línea %1 (la distancia de una torre) no es un número: \"%2\""));
        try {
            // A value too large for Fijo is reported with Posicion() as the line number and that
            // line's own text.
            d.DistanciaTorres.push_back(Fijo::DesdeDouble(pies));
        } catch (const Error&) {
            // Quoted as written: the number's own writing of a huge value is
            // not what the user typed.
            throw ErrorArchivo(archivo.Nombre(),
                               Clave("La línea %1 (la distancia de una torre) no es un número: \"%2\""),
                               {std::to_string(archivo.Posicion()),
                                CitaLinea(archivo.Lineas()[archivo.Posicion() - 1])});
        }
    }

    // Ten numbers per unit: v[0] to v[5] fill the dwelling fields after the kind, and v[6] to v[9]
    // are fedif, fedif_t, n_torre and n_edif.
    for (AparatoLeido& a : LeerAparatosDiseno(archivo, idioma, 10)) {
        const std::vector<double>& v = a.numeros;
        d.Aparatos.push_back({{std::move(a.tipo), v[0], v[1], v[2], v[3], v[4], v[5]}, v[6], v[7], v[8], v[9]});
    }
    return d;
}

RegistroDisenoEdificio LeerArchivoDisenoEdificio(const std::filesystem::path& ruta, Idioma idioma)
{
    LectorLineas archivo(ruta);
    // The header is checked first, so a residence file fails with this message before its body is
    // read.
    ExigirCabeceraDiseno(archivo, kTipoEdificio, Clave("El archivo no es el diseño de un edificio"));
    return LeerDisenoEdificio(archivo, idioma);
}

void AplicarDisenoEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& diseno)
{
    // The appliance files first: if they cannot be written the percentage of
    // the design in use stays as it was too.
    EscribirAparatosEdificio(programa, diseno.Aparatos);
    EscribirPorcentajeExpansion(programa, diseno.PorcentajeExpansion);
}

void CompletarDesdeTmp(const std::filesystem::path& programa, RegistroDisenoEdificio& diseno)
{
    // Only the units and the expansion come from tmp; every other box keeps what the window put in
    // the record.
    diseno.Aparatos = LeerAparatosEdificio(programa);
    diseno.PorcentajeExpansion = LeerPorcentajeExpansion(programa);
}

int EscribirInstantaneaEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& diseno)
{
    int perdidos = 0;
    // Bytes reports through `perdidos` how many characters it could not encode, and the file is
    // written all the same.
    std::string bytes = LineasDisenoEdificio(diseno).Bytes(&perdidos);
    EscribirBytes(RutaReal(programa, archivos::kInstantanea), bytes);
    return perdidos;
}

} // namespace trazel
