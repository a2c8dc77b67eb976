#pragma once
#include "common/linea.h"

#include <filesystem>
#include <string>
#include <vector>

namespace trazel {

// The dwelling results as the results window, the report and the diagram read
// them back from "\tmp\resuelto.tm$" and "\tmp\cab_tierra.tm$". Values are kept
// as the line reader gave them where the readers only join them into texts.

// One branch circuit of a special appliance (keys "e1", "e2", "e3").
struct CircuitoLeido {
    std::string clave;        // "e1", "e2" or "e3"
    std::string nombre;       // appliance name, in the language of the list
    double potencia = 0;      // W, with the feeder factor
    double corriente = 0;     // A, with the branch factor
    double sets = 0;          // parallel conductor sets
    std::string proteccion;   // "BK de 20A, 1 Polo", "Sin Interruptor"
    std::string calibre;      // "14 AWG"
};

struct CargaGeneralLeida {
    double demanda = 0;       // VA
    double circuitos = 0;     // lighting, kitchen and laundry circuits together
    Valor capacidad;          // rating of one general circuit, A
    double sets = 0;
    std::string proteccion;
    std::string calibre;
};

struct AlimentadorLeido {
    double cargaVA = 0;       // load of the heavier bus
    double corriente = 0;     // A
    double conductores = 0;   // phase conductors in each set
    std::string proteccion;
    std::string calibre;
};

struct NeutralLeido {
    double corriente = 0;
    double conductores = 0;   // neutral conductors in each conduit
    std::string calibre;
};

// The catalogue record of the chosen panel, as the catalogue held it.
struct PanelLeido {
    double cantidad = 0;
    Valor fases;
    Valor espacios;
    Valor amperios;
    Valor descripcion;
};

struct ResultadosLeidos {
    std::vector<CircuitoLeido> circuitos;
    CargaGeneralLeida general;
    AlimentadorLeido alimentador;
    NeutralLeido neutral;
    std::string tuberia;      // "1 tubería de 1 1/4"
    PanelLeido panel;
    // The last two lines: "tierra" and the grounding-electrode sentence of a
    // residence, or the marker pair of one apartment of a building.
    Valor penultima;
    Valor ultima;
    // Whether the file ends with the apartment marker pair.
    bool Apartamento() const;
};

// The equipment grounding conductor: "No Ground" (metallic conduit, the
// conduit itself is the ground) or material, count and size.
struct CableTierraLeido {
    bool sinTierra = true;
    std::string material;     // "Cobre", in the language of the calculation
    double cantidad = 0;
    std::string calibre;
};

// The marker that ends the results of one apartment, twice.
inline constexpr const char* kMarcaApartamento = "Morva";

// Reads the results file of the program folder. Throws ErrorArchivo naming
// the file when it is missing, ends early, has a record key out of place or a
// text where a number must be, so a damaged file never shows half a result.
ResultadosLeidos LeerResultadosVivienda(const std::filesystem::path& programa);
ResultadosLeidos LeerResultadosVivienda(LectorLineas& archivo);

// Reads the grounding conductor file; throws ErrorArchivo like the above.
CableTierraLeido LeerCableTierra(const std::filesystem::path& programa);
CableTierraLeido LeerCableTierra(LectorLineas& archivo);

} // namespace trazel
