/*
 * Reads the dwelling results file and the grounding conductor file back into plain structures, in
 * the fixed order the records are written. Circuit records come first until "carga general", then
 * the general load, then the feeder, neutral, conduit and panel records, each opened by its key,
 * and the two closing lines. A private Lector wraps the line reader so every read that needs a
 * number or a key throws ErrorArchivo with the line's position and text. The path overloads only
 * open the file in the program folder and pass it to the reader overloads.
 */
#include "residence/lectura_resultados.h"

#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/rutas.h"

#include <cmath>

namespace trazel {
namespace {

// Line by line over one results file, each read checked, so a short or
// damaged file is reported with the line at fault instead of giving figures
// taken from the wrong place.
class Lector {
public:
    explicit Lector(LectorLineas& archivo) : archivo_(archivo) {}

    Valor Siguiente() { return LeerLinea(archivo_); }

    std::string Texto() { return Siguiente().Texto(); }

    double Numero()
    {
        Valor v = Siguiente();
        // Infinities and NaN are refused along with text, so every figure kept is finite.
        if (!v.EsNumero() || !std::isfinite(v.Numero()))
            throw ErrorArchivo(archivo_.Nombre(), Clave("La línea %1 (\"%2\") no es un número"),
                               {std::to_string(archivo_.Posicion()), CitaLinea(v.Texto())});
        return v.Numero();
    }

    void Esperar(const char* esperada)
    {
        Valor v = Siguiente();
        // A number line never matches a key, even when its text would.
        if (v.EsNumero() || v.Texto() != esperada)
            throw ErrorArchivo(archivo_.Nombre(), Clave("La línea %1 debía ser \"%2\" y es \"%3\""),
                               {std::to_string(archivo_.Posicion()), esperada, CitaLinea(v.Texto())});
    }

    // Being noreturn lets the loop in LeerResultadosVivienda go on reading fields after the call
    // without an else branch.
    [[noreturn]] void NoEsCircuito(const std::string& clave)
    {
        throw ErrorArchivo(archivo_.Nombre(), Clave("La línea %1 (\"%2\") no es la clave de un circuito"),
                           {std::to_string(archivo_.Posicion()), CitaLinea(clave)});
    }

private:
    LectorLineas& archivo_;
};

} // namespace

bool ResultadosLeidos::Apartamento() const
{
    return !penultima.EsNumero() && penultima.Texto() == kMarcaApartamento;
}

ResultadosLeidos LeerResultadosVivienda(LectorLineas& archivo)
{
    Lector l(archivo);
    ResultadosLeidos r;
    for (;;) {
        // Each circuit record is its key followed by six lines. Any key other than e1, e2, e3 or
        // "carga general", including a number, stops the read at that line.
        const Valor clave = l.Siguiente();
        const std::string k = clave.Texto();
        if (!clave.EsNumero() && k == "carga general")
            break;
        if (clave.EsNumero() || (k != "e1" && k != "e2" && k != "e3"))
            l.NoEsCircuito(k);
        CircuitoLeido c;
        c.clave = k;
        c.nombre = l.Texto();
        c.potencia = l.Numero();
        c.corriente = l.Numero();
        c.sets = l.Numero();
        c.proteccion = l.Texto();
        c.calibre = l.Texto();
        r.circuitos.push_back(std::move(c));
    }

    r.general.demanda = l.Numero();
    r.general.circuitos = l.Numero();
    // Capacity is kept as read, text or number, since only the report joins it into text.
    r.general.capacidad = l.Siguiente();
    r.general.sets = l.Numero();
    r.general.proteccion = l.Texto();
    r.general.calibre = l.Texto();

    l.Esperar("feeder");
    r.alimentador.cargaVA = l.Numero();
    r.alimentador.corriente = l.Numero();
    r.alimentador.conductores = l.Numero();
    r.alimentador.proteccion = l.Texto();
    r.alimentador.calibre = l.Texto();

    l.Esperar("neutral");
    r.neutral.corriente = l.Numero();
    r.neutral.conductores = l.Numero();
    r.neutral.calibre = l.Texto();

    l.Esperar("tuberia");
    r.tuberia = l.Texto();

    l.Esperar("panel");
    r.panel.cantidad = l.Numero();
    // The panel's catalogue fields stay as read, because they are only joined into text.
    r.panel.fases = l.Siguiente();
    r.panel.espacios = l.Siguiente();
    r.panel.amperios = l.Siguiente();
    r.panel.descripcion = l.Siguiente();

    // A residence ends with its grounding record, one apartment with the
    // marker pair; anything else means the file is not what it claims.
    r.penultima = l.Siguiente();
    // The message names "tierra" as expected even though the apartment marker is accepted too.
    if (r.penultima.EsNumero() || (r.penultima.Texto() != "tierra" && r.penultima.Texto() != kMarcaApartamento))
        throw ErrorArchivo(archivo.Nombre(), Clave("La línea %1 debía ser \"%2\" y es \"%3\""),
                           {std::to_string(archivo.Posicion()), "tierra", CitaLinea(r.penultima.Texto())});
    // The last line is taken as it is, text or number, with no check.
    r.ultima = l.Siguiente();
    return r;
}

ResultadosLeidos LeerResultadosVivienda(const std::filesystem::path& programa)
{
    LectorLineas archivo(RutaReal(programa, archivos::kResuelto));
    return LeerResultadosVivienda(archivo);
}

CableTierraLeido LeerCableTierra(LectorLineas& archivo)
{
    Lector l(archivo);
    CableTierraLeido c;
    const Valor primera = l.Siguiente();
    // "No Ground" returns the defaults: sinTierra true, empty material and size, and a count of 0.
    if (!primera.EsNumero() && primera.Texto() == "No Ground")
        return c;
    c.sinTierra = false;
    c.material = primera.Texto();
    c.cantidad = l.Numero();
    c.calibre = l.Texto();
    return c;
}

CableTierraLeido LeerCableTierra(const std::filesystem::path& programa)
{
    LectorLineas archivo(RutaReal(programa, archivos::kCabTierra));
    return LeerCableTierra(archivo);
}

} // namespace trazel
