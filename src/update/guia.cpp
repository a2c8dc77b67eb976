/*
 * Parses and writes the update guide, a text with one value per line laid out as the header
 * describes. LeerGuia decodes the bytes from Windows-1252 and reads values one line at a time
 * through the common line reader. It skips label lines without checking them, validates the part
 * count, the names and the hashes, and throws Error at the first problem. EscribirGuia emits the
 * same lines in the same order, so its output reads back through LeerGuia.
 */
#include "update/guia.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "common/linea.h"

#include <charconv>
#include <cmath>
#include <set>

namespace trazel::actualizacion {

namespace {

// Upper bound for the announced part count, the largest signed 16-bit value.
constexpr int kMaximoPartes = 32767;

// A revision that is not a number counts as its leading number, 0 when it has none.
double NumeroInicial(const Valor& v)
{
    if (v.EsNumero()) return v.Numero();
    const std::string t = v.Texto();
    auto desde = t.find_first_not_of(" \t");
    if (desde == std::string::npos) return 0;
    double n = 0;
    const auto r = std::from_chars(t.data() + desde, t.data() + t.size(), n);
    // A failed parse gives 0, and so does a parsed infinity: the text "inf" parses as infinite and
    // still yields 0.
    return r.ec == std::errc() && std::isfinite(n) ? n : 0;
}

std::string Recortado(const std::string& t)
{
    const auto a = t.find_first_not_of(" \t");
    // All blanks give an empty string; "  SHA-256\t" gives "SHA-256".
    if (a == std::string::npos) return {};
    const auto b = t.find_last_not_of(" \t");
    return t.substr(a, b - a + 1);
}

} // namespace

GuiaActualizacion LeerGuia(std::string_view bytes)
{
    LectorLineas lector = LectorLineas::DesdeTexto(Cp1252AUtf8(bytes), kGuia);
    // Every value read goes through this, so a guide that ends before its announced values throws
    // instead of reading past its end.
    auto siguiente = [&]() {
        if (lector.Fin()) throw Error(Clave("La guía de actualización tiene menos líneas de las que anuncia"));
        return LeerLinea(lector);
    };
    GuiaActualizacion g;
    // Label lines are read and dropped; their text is never compared.
    siguiente();
    g.RevisionDisponible = NumeroInicial(siguiente());
    siguiente();
    const Valor partes = siguiente();
    // Example: 2.5, -1, 40000 or a non-number is rejected; 3 passes and means four names and four
    // file hashes below.
    if (!partes.EsNumero() || partes.Numero() != std::floor(partes.Numero()) || partes.Numero() < 0 ||
        partes.Numero() > kMaximoPartes)
        throw Error(Clave("La guía de actualización anuncia un número de partes inválido: %1"), {CitaLinea(partes.Texto())});
    g.NumeroPartes = static_cast<int>(partes.Numero());
    siguiente();
    g.NombrePrograma = siguiente().Texto();
    if (!NombreSimple(g.NombrePrograma))
        throw Error(Clave("La guía de actualización nombra un archivo inválido: \"%1\""), {CitaLinea(g.NombrePrograma)});
    siguiente();
    std::set<std::string> vistos;
    // Runs N+1 times, from 0 to N inclusive, matching the N+1 files the guide lists.
    for (int i = 0; i <= g.NumeroPartes; ++i) {
        // Names go through the line reader like every value of the guide, so
        // a name that reads as a number is that number's text ("001" is "1").
        std::string nombre = siguiente().Texto();
        // The guide's own name and its signature's name are refused, so no listed file shares
        // either name.
        if (!NombreSimple(nombre) || nombre == kGuia || nombre == kFirmaGuia)
            throw Error(Clave("La guía de actualización nombra un archivo inválido: \"%1\""), {CitaLinea(nombre)});
        // insert reports false when the name is already in the set, which is how a repeated name
        // is caught.
        if (!vistos.insert(nombre).second)
            throw Error(Clave("La guía de actualización nombra dos veces el archivo \"%1\""), {CitaLinea(nombre)});
        g.Archivos.push_back(std::move(nombre));
    }
    // The marker line is compared after trimming spaces and tabs.
    if (Recortado(siguiente().Texto()) != kMarcaHashes)
        throw Error(Clave("La guía de actualización no trae las huellas de sus archivos"));
    auto hash = [&]() {
        // Raw text: a hash of digits only must not pass through the number reader.
        if (lector.Fin()) throw Error(Clave("La guía de actualización tiene menos líneas de las que anuncia"));
        // Trimming lets a hash line carry blanks around it; if HashDeTexto returns nothing for
        // what remains, the guide is refused.
        const std::string t = Recortado(lector.SiguienteTexto());
        auto h = HashDeTexto(t);
        if (!h) throw Error(Clave("La guía de actualización trae una huella inválida: \"%1\""), {CitaLinea(t)});
        return *h;
    };
    for (int i = 0; i <= g.NumeroPartes; ++i) g.Hashes.push_back(hash());
    // After the per-file hashes, one more hash for the joined program closes the guide; any lines
    // after it are not read.
    g.HashPrograma = hash();
    return g;
}

std::string EscribirGuia(const GuiaActualizacion& g)
{
    EscritorLineas e;
    e.Texto("Revision:").Numero(g.RevisionDisponible);
    e.Texto("Partes:").Numero(g.NumeroPartes);
    e.Texto("Programa:").Texto(g.NombrePrograma);
    e.Texto("Archivos:");
    for (const auto& a : g.Archivos) e.Texto(a);
    e.Texto(kMarcaHashes);
    // Hashes follow Archivos in the same order, and the program hash comes last, which is the
    // order LeerGuia reads them in.
    for (const auto& h : g.Hashes) e.Texto(TextoDeHash(h));
    e.Texto(TextoDeHash(g.HashPrograma));
    return e.Bytes();
}

} // namespace trazel::actualizacion
