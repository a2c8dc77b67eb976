#pragma once
#include "common/clave.h"
#include "common/error.h"
#include "common/linea.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// Whether an appliance kind, as stored or shown in either language, is the
// kind of this Spanish key: a design keeps a kind as it was typed, so "Oven"
// and "Horno" are both the oven, whatever language is in use now.
bool EsTipoAparato(std::string_view tipo, Clave claveEspanola);

// Dryers, stoves and ovens, in either language: the resistive loads a
// utilization factor applies to, and whose share of the neutral NEC 220-22
// lets the calculations reduce.
bool EsTipoResistivo(std::string_view tipo);

// One special-appliance unit: the same line number of the seven parallel
// appliance files of tmp (tipo, potencia, voltaje, amperio, motramal, motprin,
// futil).
struct RegistroAparato {
    std::string tipo;      // kind, in the language current when it was written
    double potencia = 0;   // W
    double voltaje = 0;    // V
    double amperio = 0;    // A
    double motramal = 0;   // protection (branch-circuit) factor
    double motprin = 0;    // main-feeder factor
    double futil = 0;      // utilization factor
    bool operator==(const RegistroAparato&) const = default;
};

// Which appliance list: a residence keeps seven parallel files; a building
// keeps the same seven plus four of its own (fedif, fedif_t, n_torre, n_edif)
// in the same unit order.
enum class ListaAparatos { Casa, Edificio };

// The relative names of the files of a list, in record order (the seven of a
// residence first).
const std::vector<const char*>& ArchivosAparatos(ListaAparatos lista = ListaAparatos::Casa);

// One unit as raw lines, one value per file of the list, as the line reader
// gives them. Used where the values must travel unchanged (the building's own
// files, a number typed as text).
using FilaAparato = std::vector<Valor>;

// The records counted the way every reader counts them: the lines of
// "\tmp\potencia.tm$" that are not empty. A missing file counts 0.
std::size_t ContarAparatos(const std::filesystem::path& programa);

// What a tolerant read found: the rows it could read, and, when the files do
// not agree, what is wrong with the first file that disagrees, for the caller
// to show or throw.
struct LecturaAparatos {
    std::vector<FilaAparato> filas;
    std::optional<ErrorArchivo> fallo;    // none when the files agree
};

// Reads the units of a list without ever reading past the end of a file: the
// count comes from the power file, and a file holding fewer lines than that
// (or more units than that), or an empty power line among the units, is
// reported in fallo and the rows stop before the damage. Missing files read
// as empty.
LecturaAparatos LeerFilasAparatos(const std::filesystem::path& programa,
                                  ListaAparatos lista = ListaAparatos::Casa);

// A damaged list put right, as far as the files allow: when the files of
// the list disagree (see LeerFilasAparatos), every file is rewritten with
// the units that could be read, those before the damage, so the window's
// list, the files and the design saved agree again and the window can be
// left. Returns what was wrong and how many units were kept; nothing, and
// nothing written, when the files agree. Throws ErrorArchivo when the files
// cannot be read or rewritten.
struct ListaReparada {
    ErrorArchivo fallo;
    std::size_t conservados = 0;
};
std::optional<ListaReparada> RepararAparatos(const std::filesystem::path& programa,
                                             ListaAparatos lista = ListaAparatos::Casa);

// The units of a list for the engines and the design records: the rows of
// LeerFilasAparatos with every value but the kind a number. Throws
// ErrorArchivo naming the file when the files disagree in length, or the file
// and the line of the first value that must be a number and is not.
std::vector<FilaAparato> LeerFilasNumericas(const std::filesystem::path& programa, ListaAparatos lista);

// The residence records, read by LeerFilasNumericas.
std::vector<RegistroAparato> LeerAparatos(const std::filesystem::path& programa);

// A record as the row of the seven files (numbers as numbers), and back.
FilaAparato FilaDe(const RegistroAparato& r);
// Throws ErrorArchivo naming `origen` when a numeric value is a text.
RegistroAparato RegistroDe(const FilaAparato& fila, const std::string& origen);
// Value `k` of a row, which must be a number: ErrorArchivo naming `origen`
// when it is a text.
double NumeroDeFila(const FilaAparato& fila, std::size_t k, const std::string& origen);

// Appends `veces` identical units: all lines of one copy before the next, a
// number in number form, a text unchanged. A file that does not exist yet is
// created. The row must have one value per file of the list.
void AgregarFilaAparato(const std::filesystem::path& programa, const FilaAparato& fila, int veces = 1,
                        ListaAparatos lista = ListaAparatos::Casa);
void AgregarAparato(const std::filesystem::path& programa, const RegistroAparato& r, int veces = 1);

// Rewrites every file of the list with exactly these rows. All files are
// written to temporaries first and only then put in place, so a failure never
// leaves the list half rewritten.
void EscribirFilasAparatos(const std::filesystem::path& programa, const std::vector<FilaAparato>& filas,
                           ListaAparatos lista = ListaAparatos::Casa);
void EscribirAparatos(const std::filesystem::path& programa, const std::vector<RegistroAparato>& registros);

// Removes unit `indice` (counting from 0, in file order) from every file of
// the list; the others keep their order and come back with their numbers in
// number form. Returns the number of units left. An index past the end
// changes nothing. Files that do not agree (see LeerFilasAparatos) are left
// as they are and ErrorArchivo names the first that disagrees.
std::size_t EliminarAparato(const std::filesystem::path& programa, std::size_t indice,
                            ListaAparatos lista = ListaAparatos::Casa);

// Makes sure every file of the list exists before units are appended to it:
// a missing one is created empty, the others are left as they are. The
// window that opens the appliance dialog does this first, so the dialog only
// ever appends.
void AbrirAparatosParaAgregar(const std::filesystem::path& programa, ListaAparatos lista = ListaAparatos::Casa);

// Empties every file of the list (present and empty afterwards), so a window
// of another design kind starts from no unit at all.
void VaciarAparatos(const std::filesystem::path& programa, ListaAparatos lista = ListaAparatos::Casa);

} // namespace trazel
