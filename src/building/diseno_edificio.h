#pragma once
#include "common/archivo.h"
#include "common/fijo.h"
#include "common/linea.h"
#include "residence/aparato.h"
#include "common/traduccion.h"

#include <filesystem>
#include <string>
#include <vector>

// A building's appliance units (the eleven parallel files of tmp) and the
// building body of a design file.
namespace trazel {

// The tower selector of the building window cannot go further.
inline constexpr double kMaxTorres = 32767;

// One unit of a building: the seven values of a dwelling's unit and the four
// a building adds (same line number in "\tmp\fedif.tm$", "\tmp\fedif_t.tm$",
// "\tmp\n_torre.tm$", "\tmp\n_edif.tm$").
struct RegistroAparatoEdificio {
    RegistroAparato Aparato;
    double fedif = 0;     // demand factor within one tower, %
    double fedif_t = 0;   // demand factor over the whole building, %
    double n_torre = 0;   // apartments of one tower that have it
    double n_edif = 0;    // apartments of the building that have it
    bool operator==(const RegistroAparatoEdificio&) const = default;
};

// The row of the eleven files, numbers in number form, and back. RegistroDe
// throws ErrorArchivo naming `origen` when a value that must be a number is not.
FilaAparato FilaDeEdificio(const RegistroAparatoEdificio& r);
RegistroAparatoEdificio RegistroEdificioDe(const FilaAparato& fila, const std::string& origen);

// The units of the building list in tmp. Throws ErrorArchivo naming the file
// when the files disagree in length or hold a text where a number belongs.
std::vector<RegistroAparatoEdificio> LeerAparatosEdificio(const std::filesystem::path& programa);
// Rewrites the eleven files with exactly these units (all or nothing).
void EscribirAparatosEdificio(const std::filesystem::path& programa, const std::vector<RegistroAparatoEdificio>& r);

// The building body of a design file and of the snapshot: every box as it
// was given (a number, a text, or an empty text for an empty box), the tower
// distances in feet, and the units. Names are those of the interface in
// memory and Spanish on disk.
struct RegistroDisenoEdificio {
    Valor PorcentajeExpansion = Valor(0.0);  // as read from "\tmp\expans.tm$"
    std::string TipoTuberia;                 // conduit box
    Valor Torres;                            // ntorres
    Valor PisosPorTorre;                     // npiso
    Valor AptosPorPiso;                      // axpiso
    Valor AptosPorTorre;                     // tapart
    Valor AlturaPiso;                        // hpiso, m
    Valor Area;                              // area, m²
    Valor Salidas;                           // nn, outlets per apartment
    Valor CargaComun;                        // comun, W
    Valor Perdida;                           // perdida, %
    std::string TextoVoltajePrimario;        // 2-wire voltage box
    std::string TextoVoltajeSecundario;      // 3-wire voltage box
    std::vector<Fijo> DistanciaTorres;       // feet, tower 1 first
    std::vector<RegistroAparatoEdificio> Aparatos;
    bool operator==(const RegistroDisenoEdificio&) const = default;
};

// The whole file, 16 + T + 11N lines, header included.
EscritorLineas LineasDisenoEdificio(const RegistroDisenoEdificio& diseno);

// Reads the body (the lines after the two header lines) and checks all of it
// before returning: the percentage a number, the tower count a whole number
// from 1 to 32767, one distance per tower that is a number, the unit count a
// whole number matching the 11-line records that follow, every value but the
// kind a number, nothing but empty lines after. Throws ErrorArchivo naming the
// file and the fault.
RegistroDisenoEdificio LeerDisenoEdificio(LectorLineas& archivo, Idioma idioma);

// The same for a whole file: header "Trazel V1.0", kind 1, then the body.
RegistroDisenoEdificio LeerArchivoDisenoEdificio(const std::filesystem::path& ruta, Idioma idioma);

// What opening a building design does to tmp once the record is read and
// checked: the eleven appliance files anew, then "\tmp\expans.tm$".
void AplicarDisenoEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& diseno);

// Completes a record whose boxes the building window has filled with what tmp
// holds: the expansion line and the units of the eleven appliance files
// (ErrorArchivo when those disagree or hold a text where a number belongs).
void CompletarDesdeTmp(const std::filesystem::path& programa, RegistroDisenoEdificio& diseno);

// Writes the snapshot "\tmp\tmpSET.tm$"; returns how many characters
// Windows-1252 could not hold.
int EscribirInstantaneaEdificio(const std::filesystem::path& programa, const RegistroDisenoEdificio& diseno);

} // namespace trazel
