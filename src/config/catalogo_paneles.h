#pragma once
#include "common/clave.h"
#include "common/linea.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace trazel {

// One panel of the catalogue: four lines of "\sistema\paneles.bak" (phases,
// breaker spaces, bus ampacity in A, description), as the line reader reads
// them, with the lines exactly as the file holds them.
struct RegistroPanel {
    Valor fases, espacios, amperios, descripcion;
    std::vector<std::string> lineas;  // the four raw lines
};

// The one reading of the catalogue's lines, for its windows and for the
// calculations alike: records of four lines in file order, an empty line
// being a value like any other (an empty description is a description). What
// is left after the last whole record is not a record: a tail of empty lines
// (an editor's line end after the last) is nothing, a tail with something in
// it is an incomplete record, which the calculations refuse.
struct CatalogoLeido {
    std::vector<RegistroPanel> registros;
    bool colaIncompleta = false;
};
CatalogoLeido PartirCatalogo(const std::vector<std::string>& lineas);

// The records of the catalogue file (PartirCatalogo); an incomplete trailing
// record is left out. Throws ErrorArchivo when it cannot be read.
std::vector<RegistroPanel> LeerCatalogoPaneles(const std::filesystem::path& programa);

// The line the catalogue window shows for a record: numbers in their
// shortest form, the three joining texts through `traducir`, "A; " and "."
// as they stand.
std::string LineaCatalogo(const RegistroPanel& r, const Traductor& traducir);

// Appends one record: the phase text and the description as texts, the
// breaker spaces and the bus ampacity as numbers when they read as numbers.
// The catalogue is rewritten whole through a temporary file.
void AgregarPanel(const std::filesystem::path& programa, const std::string& fases, const std::string& espacios,
                  const std::string& amperios, const std::string& descripcion);

// Deletes record `indice` (counted from 0 in file order) and rewrites the
// catalogue with the other complete records, their lines unchanged; an
// incomplete trailing record goes too. False when there is no such record
// (nothing is written).
bool EliminarPanel(const std::filesystem::path& programa, size_t indice);

// Whether some record is a one-phase panel: a dwelling's calculation needs
// one to choose from.
bool HayPanelMonofasico(const std::vector<RegistroPanel>& registros);

} // namespace trazel
