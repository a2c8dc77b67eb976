/*
 * Deletes only what the program made, reading every path with symlink_status so that no link is
 * followed. The private Borrar lists a folder's entries that are not folders, then removes those a
 * predicate accepts and collects the ones that fail; VaciarCarpetaPropia and BorrarArchivosPropios
 * differ only in that predicate. PrepararTmp decides whether the scratch folder is the program's
 * own, making it or taking it when empty and writing the mark file. TmpPropia later checks that
 * mark, so a folder counts as the program's only after it was marked.
 */
#include "common/borrado.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"

#include <algorithm>
#include <functional>
#include <system_error>

namespace trazel {

namespace fs = std::filesystem;

namespace {

// The mark's one line: enough for a user who finds it to know whose it is.
constexpr const char* kTextoMarca = "Trazel V1.0\r\n";

bool MarcaPresente(const fs::path& programa)
{
    std::error_code ec;
    // Only a regular file counts as the mark: a link or folder of that name, or a path that cannot
    // be read, gives false.
    return fs::symlink_status(RutaReal(programa, archivos::kMarcaTmp), ec).type() == fs::file_type::regular;
}

bool Marcar(const fs::path& programa)
{
    try {
        // The write's failure is caught here so that callers get false and report EstadoTmp::Fallo
        // instead of throwing.
        EscribirBytes(RutaReal(programa, archivos::kMarcaTmp), kTextoMarca);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

TipoEntrada TipoSinSeguir(const fs::path& ruta)
{
    std::error_code ec;
    // With an error code symlink_status never throws; a path that cannot be examined gets no
    // usable type and falls to Otro.
    switch (fs::symlink_status(ruta, ec).type()) {
    case fs::file_type::not_found: return TipoEntrada::NoExiste;
    case fs::file_type::directory: return TipoEntrada::Carpeta;
    case fs::file_type::symlink: return TipoEntrada::Enlace;
    default: return TipoEntrada::Otro;  // a file, or a path that cannot be looked at
    }
}

namespace {

Vaciado Borrar(const fs::path& carpeta, const std::function<bool(const std::string&)>& borrable, bool pararEnFallo)
{
    Vaciado r;
    const TipoEntrada tipo = TipoSinSeguir(carpeta);
    // A missing folder gives an empty Vaciado, while a link or a file is refused and left
    // untouched.
    if (tipo == TipoEntrada::NoExiste) return r;
    if (tipo != TipoEntrada::Carpeta) {
        r.rechazada = true;
        return r;
    }
    // The list is taken whole first: deleting while the iterator walks the
    // folder may skip entries on some file systems.
    std::vector<fs::path> borrar;
    std::error_code ec;
    // An error opening or advancing the listing ends it; whatever was gathered up to then is still
    // deleted.
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        const auto estado = it->symlink_status(ec2);
        // Subfolders and entries whose type cannot be read are skipped; links come through with
        // their own type and can be deleted.
        if (ec2 || estado.type() == fs::file_type::directory) continue;
        if (borrable(it->path().filename().string())) borrar.push_back(it->path());
    }
    for (const auto& ruta : borrar) {
        std::error_code ec2;
        // fs::remove deletes a link itself, never what it points to.
        if (!fs::remove(ruta, ec2) || ec2) {
            r.fallidos.push_back(ruta.string());
            // With pararEnFallo, fallidos holds only the first failure and the remaining files
            // stay.
            if (pararEnFallo) break;
        }
    }
    return r;
}

} // namespace

Vaciado VaciarCarpetaPropia(const fs::path& carpeta, const std::vector<std::string>& conservar, bool pararEnFallo)
{
    return Borrar(
        carpeta,
        [&conservar](const std::string& nombre) {
            // The match is exact and case-sensitive: a name kept as "a.txt" does not protect
            // "A.txt".
            return std::find(conservar.begin(), conservar.end(), nombre) == conservar.end();
        },
        pararEnFallo);
}

Vaciado BorrarArchivosPropios(const fs::path& carpeta, const std::vector<std::string>& nombres)
{
    return Borrar(
        carpeta,
        [&nombres](const std::string& nombre) {
            return std::any_of(nombres.begin(), nombres.end(), [&nombre](const std::string& propio) {
                // A leftover of an interrupted all-or-nothing write beside an owned file goes with
                // it.
                return nombre == propio || EsRestoDeEscritura(nombre, propio);
            });
        },
        false);
}

EstadoTmp PrepararTmp(const fs::path& programa)
{
    const fs::path tmp = RutaReal(programa, archivos::kTmp);
    switch (TipoSinSeguir(tmp)) {
    case TipoEntrada::Enlace: return EstadoTmp::Enlace;
    case TipoEntrada::Otro: return EstadoTmp::NoCarpeta;
    case TipoEntrada::NoExiste: {
        std::error_code ec;
        // create_directory also returns false when something already stands there; a folder made
        // meanwhile is accepted, anything else is Fallo.
        if (!fs::create_directory(tmp, ec) && TipoSinSeguir(tmp) != TipoEntrada::Carpeta) return EstadoTmp::Fallo;
        // If the mark cannot be written the new folder stays but is reported Fallo, and TmpPropia
        // will answer false for it.
        return Marcar(programa) ? EstadoTmp::Propia : EstadoTmp::Fallo;
    }
    case TipoEntrada::Carpeta: break;
    }
    // The mark is checked before emptiness, since a marked folder is never empty.
    if (MarcaPresente(programa)) return EstadoTmp::Propia;
    std::error_code ec;
    const bool vacia = fs::is_empty(tmp, ec);
    if (ec) return EstadoTmp::Fallo;
    // An empty folder loses nothing by being taken: whoever made it kept
    // nothing in it.
    if (!vacia) return EstadoTmp::Ajena;
    return Marcar(programa) ? EstadoTmp::Propia : EstadoTmp::Fallo;
}

bool TmpPropia(const fs::path& programa)
{
    const fs::path tmp = RutaReal(programa, archivos::kTmp);
    return TipoSinSeguir(tmp) == TipoEntrada::Carpeta && MarcaPresente(programa);
}

Clave MotivoNoPropia(TipoEntrada tipo)
{
    // Every type other than Enlace, NoExiste and Carpeta included, gives the not-a-folder message.
    return tipo == TipoEntrada::Enlace ? Clave("es un enlace a otra carpeta") : Clave("no es una carpeta");
}

Clave MotivoNoPropia(EstadoTmp estado)
{
    switch (estado) {
    case EstadoTmp::Enlace: return MotivoNoPropia(TipoEntrada::Enlace);
    case EstadoTmp::Ajena: return Clave("guarda archivos que Trazel V1.0 no creó");
    // Propia, NoCarpeta and Fallo all end here.
    default: return MotivoNoPropia(TipoEntrada::Otro);
    }
}

} // namespace trazel
