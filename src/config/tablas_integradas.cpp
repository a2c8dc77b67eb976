#include "config/tablas_integradas.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"

#include <string_view>
#include <utility>

namespace trazel {

namespace {

using Lineas = std::vector<std::string>;

// NEC 1996 Table 310-16: not more than three current-carrying conductors in a
// raceway, 30 °C ambient. Columns: size; copper at 60, 75, 90 °C; aluminum or
// copper-clad aluminum at 60, 75, 90 °C; size again. "...." marks a cell the
// code leaves empty (the small sizes have no aluminum rating, and 18 and 16 AWG
// only a 90 °C rating for fixture wire), so readers never take it for a number.
Lineas Conductores()
{
    Lineas l = {"8", "1", "3", "THW <> THHW"};
    const char* filas[30][8] = {
        {"18", "....", "....", "14", "....", "....", "....", "...."},
        {"16", "....", "....", "18", "....", "....", "....", "...."},
        {"14", "20", "20", "25", "....", "....", "....", "...."},
        {"12", "25", "25", "30", "20", "20", "25", "12"},
        {"10", "30", "35", "40", "25", "30", "35", "10"},
        {"8", "40", "50", "55", "30", "40", "45", "8"},
        {"6", "55", "65", "75", "40", "50", "60", "6"},
        {"4", "70", "85", "95", "55", "65", "75", "4"},
        {"3", "85", "100", "110", "65", "75", "85", "3"},
        {"2", "95", "115", "130", "75", "90", "100", "2"},
        {"1", "110", "130", "150", "85", "100", "115", "1"},
        {"1/0", "125", "150", "170", "100", "120", "135", "1/0"},
        {"2/0", "145", "175", "195", "115", "135", "150", "2/0"},
        {"3/0", "165", "200", "225", "130", "155", "175", "3/0"},
        {"4/0", "195", "230", "260", "150", "180", "205", "4/0"},
        {"250", "215", "255", "290", "170", "205", "230", "250"},
        {"300", "240", "285", "320", "190", "230", "255", "300"},
        {"350", "260", "310", "350", "210", "250", "280", "350"},
        {"400", "280", "335", "380", "225", "270", "305", "400"},
        {"500", "320", "380", "430", "260", "310", "350", "500"},
        {"600", "355", "420", "475", "285", "340", "385", "600"},
        {"700", "385", "460", "520", "310", "375", "420", "700"},
        {"750", "400", "475", "535", "320", "385", "435", "750"},
        {"800", "410", "490", "555", "330", "395", "450", "800"},
        {"900", "435", "520", "585", "355", "425", "480", "900"},
        {"1000", "455", "545", "615", "375", "445", "500", "1000"},
        {"1250", "495", "590", "665", "405", "485", "545", "1250"},
        {"1500", "520", "625", "705", "435", "520", "585", "1500"},
        {"1750", "545", "650", "735", "455", "545", "615", "1750"},
        {"2000", "560", "665", "750", "470", "560", "630", "2000"},
    };
    for (const auto& fila : filas)
        for (const char* celda : fila) l.emplace_back(celda);
    return l;
}

// NEC 1996 Table 220-11 for dwelling units, as block widths: the first 3000 W
// at 100 %, the next 117000 W at 35 %, the remainder at 25 %.
Lineas CargaGeneral() { return {"3", "3000", "100", "117000", "35", "Resto", "25"}; }

// NEC 1996 Section 240-6 standard ratings, with the additional fuse ratings
// 1, 3, 6, 10 and 601 A merged in ascending order.
Lineas Breakers()
{
    return {"Para la protección se utilizan Breaker",
            "1", "3", "6", "10", "15", "20", "25", "30", "35", "40", "45", "50", "60", "70",
            "80", "90", "100", "110", "125", "150", "175", "200", "225", "250", "300", "350",
            "400", "450", "500", "600", "601", "700", "800", "1000", "1200", "1600", "2000",
            "2500", "3000", "4000", "5000", "6000"};
}

// The maker's catalogue: phases, breaker spaces, bus rating in A, description.
// Not sorted on purpose: readers search the whole list.
Lineas Paneles()
{
    const char* registros[24][4] = {
        {"1", "2", "40", "General Electric o CIMESA"},
        {"1", "2", "70", "General Electric o CIMESA"},
        {"1", "4", "125", "General Electric"},
        {"1", "6", "125", "General Electric"},
        {"1", "8", "125", "General Electric"},
        {"1", "12", "125", "General Electric"},
        {"1", "16", "125", "General Electric"},
        {"1", "24", "125", "General Electric"},
        {"1", "30", "125", "General Electric"},
        {"1", "42", "225", "General Electric"},
        {"1", "6", "400", "General Electric"},
        {"3", "3", "70", "General Electric"},
        {"3", "3", "100", "General Electric"},
        {"3", "12", "125", "General Electric"},
        {"3", "18", "150", "General Electric"},
        {"3", "24", "150", "General Electric"},
        {"3", "30", "200", "General Electric"},
        {"3", "42", "225", "General Electric"},
        {"3", "42", "400", "General Electric"},
        {"3", "42", "600", "General Electric"},
        {"1", "20", "150", "General Electric"},
        {"1", "4", "100", "CIMESA"},
        {"1", "8", "100", "CIMESA"},
        {"3", "3", "100", "CIMESA"},
    };
    Lineas l;
    for (const auto& r : registros)
        for (const char* c : r) l.emplace_back(c);
    return l;
}

// NEC 1996 Table 250-94, copper. The first lower bound is the number 99 in
// file form: an AWG number thinner than any conductor, so the first row starts
// below every size. 9.99E+15 kcmil closes the last row above every size.
Lineas Tierra()
{
    return {"El Conductor de electrodo de puesta a tierra es de cobre",
            " 99 ", "2", "8",
            "1", "1/0", "6",
            "2/0", "3/0", "4",
            "3/0", "350", "2",
            "350", "600", "1/0",
            "600", "1100", "2/0",
            "1100", "9.99E+15", "3/0"};
}

// NEC 1996 Table 220-18, clothes dryers: number of dryers (or a range) and the
// demand factor in percent; the key "40" stands for 40 and over.
Lineas DemandaSecadoras()
{
    return {"1", "100", "2", "100", "3", "100", "4", "100", "5", "80", "6", "70",
            "7", "65", "8", "60", "9", "55", "10", "50", "11-13", "45", "14-19", "40",
            "20-24", "35", "25-29", "32.5", "30-34", "30", "35-39", "27.5", "40", "25"};
}

// NEC 1996 Chapter 9 Table 9, ohms per 1000 ft, three single conductors in
// conduit, 60 Hz, 75 °C: size; XL in PVC and aluminum conduit, XL in steel;
// copper R in PVC, aluminum, steel; aluminum R in PVC, aluminum, steel. The
// three values without a leading zero are kept as the table was typed.
Lineas Resistencias()
{
    Lineas l = {"9", "1", "4", "5",
                "Los valores de resistencias considerados son para Conductores de cobre"};
    const char* filas[21][9] = {
        {"14", "0.058", "0.073", "3.1", "3.1", "3.1", "--", "--", "--"},
        {"12", "0.054", "0.068", "2.0", "2.0", "2.0", "3.2", "3.2", "3.2"},
        {"10", "0.050", "0.063", "1.2", "1.2", "1.2", "2.0", "2.0", "2.0"},
        {"8", "0.052", "0.065", "0.78", "0.78", "0.78", "1.3", "1.3", "1.3"},
        {"6", "0.051", "0.064", "0.49", "0.49", "0.49", "0.81", "0.81", "0.81"},
        {"4", "0.048", "0.060", "0.31", "0.31", "0.31", "0.51", "0.51", "0.51"},
        {"3", "0.047", "0.059", "0.25", "0.25", "0.25", "0.40", "0.41", "0.40"},
        {"2", "0.045", "0.057", "0.19", "0.20", "0.20", "0.32", "0.31", "0.32"},
        {"1", "0.046", "0.057", "0.15", "0.16", "0.16", "0.25", "0.26", "0.25"},
        {"1/0", "0.044", "0.055", "0.12", "0.13", "0.12", "0.20", "0.21", "0.20"},
        {"2/0", "0.043", "0.054", "0.10", "0.10", "0.10", "0.16", "0.16", "0.16"},
        {"3/0", "0.042", "0.052", "0.077", "0.082", "0.079", "0.13", "0.13", "0.13"},
        {"4/0", "0.041", "0.051", "0.062", "0.067", "0.063", "0.10", "0.11", "0.10"},
        {"250", "0.041", "0.052", "0.052", "0.057", "0.054", "0.085", "0.090", "0.086"},
        {"300", ".041", "0.051", "0.044", "0.049", "0.045", "0.071", "0.076", "0.072"},
        {"350", "0.040", "0.050", "0.038", "0.043", "0.039", "0.061", "0.066", "0.063"},
        {"400", "0.040", "0.049", "0.033", "0.038", "0.035", "0.054", "0.059", "0.055"},
        {"500", "0.039", "0.048", "0.027", "0.032", "0.029", "0.043", "0.048", "0.045"},
        {"600", ".039", ".048", "0.023", "0.028", "0.025", "0.036", "0.041", "0.038"},
        {"750", "0.038", "0.048", "0.019", "0.024", "0.021", "0.029", "0.034", "0.031"},
        {"1000", "0.037", "0.046", "0.015", "0.019", "0.018", "0.023", "0.027", "0.025"},
    };
    for (const auto& fila : filas)
        for (const char* celda : fila) l.emplace_back(celda);
    return l;
}

// The NEC 1996 design factors, in preset line order.
Lineas Nec96()
{
    return {"0", "3", "20", "2", "1500", "1", "1500", "1", "1", "0.7", "1.25", "1.25", "1", "1", "150"};
}

struct Tabla {
    const char* nombre;
    Lineas lineas;
};

const std::vector<Tabla>& Todas()
{
    static const std::vector<Tabla> todas = {
        {archivos::kConductores, Conductores()},
        {archivos::kCargaGeneral, CargaGeneral()},
        {archivos::kBreakers, Breakers()},
        {archivos::kPaneles, Paneles()},
        {archivos::kTierra, Tierra()},
        {archivos::kDemandaSecadoras, DemandaSecadoras()},
        {archivos::kResistencias, Resistencias()},
        {archivos::kPresetNec96, Nec96()},
    };
    return todas;
}

} // namespace

const std::vector<const char*>& TablasIngenieria()
{
    // The order in which a fresh program folder gets them.
    static const std::vector<const char*> tablas = {
        archivos::kConductores, archivos::kCargaGeneral, archivos::kBreakers,
        archivos::kPaneles,     archivos::kTierra,       archivos::kDemandaSecadoras,
        archivos::kResistencias,
    };
    return tablas;
}

const std::vector<std::string>& LineasIntegradas(const char* relativo)
{
    std::string_view buscado = relativo ? relativo : "";
    for (const auto& t : Todas())
        if (buscado == t.nombre) return t.lineas;
    throw Error(Clave("No hay contenido integrado para el archivo %1"), {std::string(buscado)});
}

void EscribirTablasFaltantes(const std::filesystem::path& programa)
{
    for (const char* relativo : TablasIngenieria()) {
        auto ruta = RutaReal(programa, relativo);
        std::error_code ec;
        // Whatever an existing table holds is the user's: never rewrite it.
        if (std::filesystem::exists(ruta, ec) || ec) continue;
        EscritorLineas e;
        for (const auto& linea : LineasIntegradas(relativo)) e.Texto(linea);
        EscribirAtomico(ruta, e);
    }
}

} // namespace trazel
