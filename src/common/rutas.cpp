/*
 * Builds paths inside the program folder from names written with backslashes, decides whether a
 * folder may serve as the program folder, and compares file names.
 */
#include "common/rutas.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace trazel {

std::filesystem::path RutaReal(const std::filesystem::path& programa, std::string_view relativo)
{
    std::filesystem::path r = programa;
    std::string parte;
    // Either separator ends a piece, and empty pieces are skipped. So "\\tmp\\x" adds "tmp" and
    // then "x" to the program folder, whatever the platform's separator.
    for (char c : relativo) {
        if (c == '\\' || c == '/') {
            if (!parte.empty()) r /= parte;
            parte.clear();
        } else {
            parte.push_back(c);
        }
    }
    if (!parte.empty()) r /= parte;
    return r;
}

bool CarpetaProgramaAceptable(const std::filesystem::path& carpeta)
{
    if (carpeta.empty() || !carpeta.is_absolute()) return false;
    std::error_code ec;
    auto normal = std::filesystem::weakly_canonical(carpeta, ec);
    // When the folder cannot be resolved on disk, it is normalized by its text alone.
    if (ec) normal = carpeta.lexically_normal();
    // A root folder such as "C:\\" or "/" is refused.
    if (normal == normal.root_path()) return false;
    auto temporal = std::filesystem::weakly_canonical(std::filesystem::temp_directory_path(ec), ec);
    // The system's temporary folder is refused too. When that folder cannot be found, this check
    // is skipped.
    if (!ec && normal == temporal) return false;
    return true;
}

std::string NombreFinal(std::string_view ruta)
{
    // The cut is at the last separator of either kind. A name with no separator is returned whole.
    const auto corte = ruta.find_last_of("\\/");
    return std::string(corte == std::string_view::npos ? ruta : ruta.substr(corte + 1));
}

bool MismoNombreSinMayusculas(std::string_view a, std::string_view b)
{
    // The comparison goes byte by byte with std::tolower, so names of different lengths never
    // match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace trazel
