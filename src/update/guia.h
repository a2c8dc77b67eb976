#pragma once
#include "update/verificacion.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trazel::actualizacion {

inline constexpr const char* kGuia = "Guia.inf";
inline constexpr const char* kFirmaGuia = "Guia.inf.sig";
// The line that opens the hashes, after the list of files.
inline constexpr const char* kMarcaHashes = "SHA-256";

// The update guide "Guia.inf", a text file of one value per line:
//   1 a label, 2 the published revision (a date serial), 3 a label,
//   4 N, 5 a label, 6 the program's file name, 7 a label,
//   8 .. 8+N the N+1 files to fetch, in order,
// then "SHA-256", the hash of each listed file in list order and the hash of
// the joined program. The publisher signs the whole file (Ed25519, detached,
// "Guia.inf.sig"); nothing of it is used before the signature is checked.
struct GuiaActualizacion {
    double RevisionDisponible = 0;
    int NumeroPartes = 0;
    std::string NombrePrograma;
    std::vector<std::string> Archivos;  // N + 1 names
    std::vector<Hash> Hashes;           // one per name
    Hash HashPrograma{};
};

// Reads a guide's bytes (Windows-1252). Throws Error naming what is wrong: too
// few lines, a count that is not a whole number from 0 to 32767, a name that
// is not a plain name or is listed twice, a missing or malformed hash.
GuiaActualizacion LeerGuia(std::string_view bytes);

// The guide's bytes for the publisher (CR LF line ends).
std::string EscribirGuia(const GuiaActualizacion& guia);

} // namespace trazel::actualizacion
