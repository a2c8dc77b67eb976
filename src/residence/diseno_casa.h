#pragma once
#include "shell/tipos_diseno.h"
#include "common/archivo.h"
#include "common/linea.h"
#include "residence/aparato.h"
#include "common/traduccion.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace trazel {

// Reading a design file, the residence's and the building's alike. Each
// throws ErrorArchivo naming the file and the fault.

// The longest text a line of a design file may hold, in characters: the
// design windows' boxes take no more, so whatever the program saves it opens
// again, and a name megabytes long never reaches a window, a report or a
// results file.
inline constexpr std::size_t kMaximoTextoDiseno = 255;

// The next line of a design body; a file that stops early is damaged, never
// read past its end. `termina` is the message naming the line missed. A text
// longer than kMaximoTextoDiseno is refused naming the line.
Valor SiguienteLineaDiseno(LectorLineas& archivo, Clave termina);
// The same for a line that must be a number: `noNumero` names the line and
// marks where its position (%1) and its text (%2) go.
double SiguienteNumeroDiseno(LectorLineas& archivo, Clave termina, Clave noNumero);
// The same for a name the file keeps in Spanish (an appliance kind), given
// back in the language the design is shown in.
std::string SiguienteNombreDiseno(LectorLineas& archivo, Clave termina, Idioma idioma);
// The conduit kind, in the language the design is shown in. The calculation
// tells the two kinds apart by their exact names, so any text but the two the
// program writes, in either language, is refused naming the line: read as
// metallic, it would drop the grounding conductor without a word.
std::string SiguienteTuberiaDiseno(LectorLineas& archivo, Idioma idioma);
// The two header lines: "Trazel V1.0" and the kind `tipo`; `otroTipo` is the
// fault of a design of another kind.
void ExigirCabeceraDiseno(LectorLineas& archivo, ModoDiseno tipo, Clave otroTipo);

// One appliance record of a design file: its kind, in the language the
// design is shown in, and its numbers in file order.
struct AparatoLeido {
    std::string tipo;
    std::vector<double> numeros;
};
// The appliance records that close a design file of either kind, `numeros`
// numbers each after the kind (6 for a dwelling, 10 for a building): the
// count, a whole number of 0 or more whose records the rest of the file can
// hold (a count it cannot hold is refused before any record is read), the
// records, then nothing but empty lines.
std::vector<AparatoLeido> LeerAparatosDiseno(LectorLineas& archivo, Idioma idioma, std::size_t numeros);

// The residence body of a design file and of the snapshot "\tmp\tmpSET.tm$":
// everything a residence keeps between runs. In memory the names are those
// of the interface (the conduit box, "\tmp\tipo.tm$"); on disk they are
// Spanish whatever the language, so a design opens the same in either.
struct RegistroDisenoCasa {
    Valor PorcentajeExpansion = Valor(0.0);  // as read from "\tmp\expans.tm$"
    std::string TipoTuberia;                 // text of the conduit box
    Valor Area;                              // area box, m²: number, text or empty text
    Valor Salidas;                           // outlets box: number, text or empty text
    std::string TextoVoltajePrimario;        // 2-wire voltage box
    std::string TextoVoltajeSecundario;      // 3-wire voltage box
    std::vector<RegistroAparato> Aparatos;   // file order
    bool operator==(const RegistroDisenoCasa&) const = default;
};

// The whole design file, 9 + 7N lines, header included: kinds and the conduit
// through NombreEspanol, every value written as read (a number in number form,
// a text unchanged, an empty box as an empty line).
EscritorLineas LineasDisenoCasa(const RegistroDisenoCasa& diseno);

// Gathers the record the residence window saves: the boxes as given, the
// percentage and the units from the tmp files of the program folder (units
// counted from the power file). Throws ErrorArchivo when the appliance files
// disagree or hold a text where a number belongs.
RegistroDisenoCasa DisenoCasaDesdeTmp(const std::filesystem::path& programa, std::string tipoTuberia, Valor area,
                                      Valor salidas, std::string voltajePrimario, std::string voltajeSecundario);

// Writes the snapshot "\tmp\tmpSET.tm$". Returns how many characters
// Windows-1252 cannot hold and were written as "?", for the caller to tell
// the user (0 normally).
int EscribirInstantaneaCasa(const std::filesystem::path& programa, const RegistroDisenoCasa& diseno);

// Reads the body of a residence design, the lines after the two header lines,
// mapping the Spanish names back to the language. Everything is checked before
// anything is returned: the percentage must be a number, line 9 a whole
// number N of 0 or more followed by exactly N records of seven lines whose six
// values are numbers, and nothing but empty lines may follow. A damaged body
// throws ErrorArchivo naming the file and the fault.
RegistroDisenoCasa LeerDisenoCasa(LectorLineas& archivo, Idioma idioma);

// Reads and checks a whole residence design file: header "Trazel V1.0", kind
// 0, then the body as above. Throws ErrorArchivo naming the file for a
// missing, foreign, building or damaged file; nothing is changed anywhere.
RegistroDisenoCasa LeerArchivoDisenoCasa(const std::filesystem::path& ruta, Idioma idioma);

// What opening a residence design does to tmp, once the record has been read
// and checked: "\tmp\expans.tm$" takes the percentage as read, and the seven
// appliance files are written anew from the units.
void AplicarDisenoCasa(const std::filesystem::path& programa, const RegistroDisenoCasa& diseno);

} // namespace trazel
