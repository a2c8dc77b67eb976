/*
 * Reads the version resource of a PE executable straight from its bytes. RecursoVersion walks the
 * MZ and PE headers, the section table and the three-level resource directory to locate the raw
 * resource. LeerBytes then parses that resource's tree of blocks with LeerBloque and Hijos and
 * fills CFileVersionInfo's text fields. Every read goes through Bytes, which gives nothing when an
 * offset or length would leave the buffer, and each block's end is clamped to its parent's end.
 * Refresh loads the file at ruta_ and passes its bytes to LeerBytes; both begin with Limpiar, so a
 * failure at any step leaves the object unavailable and empty.
 */
#include "update/version_archivo.h"

#include "common/cp1252.h"
#include "update/verificacion.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

namespace trazel {

namespace fs = std::filesystem;

namespace {

// Bytes of a file read with every access checked: a read past the end gives
// nothing instead of undefined behaviour.
class Bytes {
public:
    // Holds a view, not a copy, so the bytes it was built from must outlive it and every Bytes
    // made from it.
    explicit Bytes(std::string_view b) : b_(b) {}
    std::size_t Tamano() const { return b_.size(); }
    bool Cabe(std::uint64_t desde, std::uint64_t largo) const
    {
        // Written as a subtraction so that desde + largo can never overflow: on a 20-byte buffer,
        // desde 10 with largo ~0 fails because largo > 10.
        return desde <= b_.size() && largo <= b_.size() - desde;
    }
    std::optional<std::uint16_t> U16(std::uint64_t o) const
    {
        if (!Cabe(o, 2)) return std::nullopt;
        // Little-endian: bytes 0x4D 0x5A give 0x5A4D.
        return static_cast<std::uint16_t>(Byte(o) | Byte(o + 1) << 8);
    }
    std::optional<std::uint32_t> U32(std::uint64_t o) const
    {
        if (!Cabe(o, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(Byte(o)) | static_cast<std::uint32_t>(Byte(o + 1)) << 8 |
               static_cast<std::uint32_t>(Byte(o + 2)) << 16 | static_cast<std::uint32_t>(Byte(o + 3)) << 24;
    }
    Bytes Parte(std::uint64_t desde, std::uint64_t largo) const
    {
        // An out-of-range part becomes an empty Bytes, so every later read on it fails instead of
        // reading elsewhere.
        return Bytes(Cabe(desde, largo) ? b_.substr(desde, largo) : std::string_view());
    }

private:
    unsigned Byte(std::uint64_t o) const { return static_cast<unsigned char>(b_[o]); }
    std::string_view b_;
};

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::uint64_t Alinear4(std::uint64_t o) { return (o + 3) & ~std::uint64_t{3}; }

// A zero-terminated UTF-16 text from `desde`, not beyond `hasta`. `fin`
// receives the offset after its terminator (or `hasta` when there is none).
std::string Utf16(const Bytes& b, std::uint64_t desde, std::uint64_t hasta, std::uint64_t* fin = nullptr)
{
    std::string s;
    std::uint64_t o = desde;
    // Stops at hasta even when no terminator appears, so a text never runs into the next block.
    while (o + 2 <= hasta) {
        const auto u = b.U16(o);
        if (!u) break;
        o += 2;
        if (*u == 0) {
            if (fin) *fin = o;
            return s;
        }
        std::uint32_t c = *u;
        // A high surrogate joins the following low one: D83D then DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF) {
            const auto bajo = o + 2 <= hasta ? b.U16(o) : std::nullopt;
            if (bajo && *bajo >= 0xDC00 && *bajo <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (*bajo - 0xDC00);
                o += 2;
            } else {
                // An unpaired high surrogate becomes U+FFFD, and the unit after it is read again
                // on its own in the next pass.
                c = 0xFFFD;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AgregarUtf8(s, c);
    }
    // With no terminator, the key is taken to run to the end, so the value that follows starts at
    // hasta.
    if (fin) *fin = hasta;
    return s;
}

// One block of the version resource: its length, the length and kind of its
// value, its key, the value and the blocks inside it.
struct Bloque {
    // Offset just past this block, in the same coordinates as the Bytes it was read from.
    std::uint64_t fin = 0;
    std::uint16_t largoValor = 0, tipo = 0;
    std::string clave;
    // Start of the value (after the key, padded to 4) and its end; both are clamped to fin.
    std::uint64_t valor = 0, finValor = 0;
    // Offset of the first child block: the end of the value, padded to 4 and clamped to fin.
    std::uint64_t hijos = 0;
};

std::optional<Bloque> LeerBloque(const Bytes& b, std::uint64_t o, std::uint64_t limite)
{
    const auto largo = b.U16(o);
    const auto largoValor = b.U16(o + 2);
    const auto tipo = b.U16(o + 4);
    // The fixed header is three 16-bit words (length, value length, type), so a length under 6 is
    // refused. A block that runs past limite is refused too, which keeps every child inside its
    // parent.
    if (!largo || !largoValor || !tipo || *largo < 6 || o + *largo > limite) return std::nullopt;
    Bloque r;
    r.fin = o + *largo;
    r.largoValor = *largoValor;
    r.tipo = *tipo;
    std::uint64_t trasClave = 0;
    r.clave = Utf16(b, o + 6, r.fin, &trasClave);
    r.valor = std::min(Alinear4(trasClave), r.fin);
    // A text value counts its length in 16-bit characters, a binary one in bytes.
    const std::uint64_t bytesValor = r.tipo == 1 ? 2 * std::uint64_t{r.largoValor} : r.largoValor;
    // Example: the key ends at 38, so valor is 40; a text value with largoValor 5 takes 10 bytes,
    // finValor is 50 and hijos is 52, unless fin is smaller.
    r.finValor = std::min(r.valor + bytesValor, r.fin);
    r.hijos = std::min(Alinear4(r.valor + bytesValor), r.fin);
    return r;
}

// The blocks inside a block, in order; a damaged one ends the list.
std::vector<Bloque> Hijos(const Bytes& b, const Bloque& padre)
{
    std::vector<Bloque> r;
    std::uint64_t o = padre.hijos;
    // Every block is at least 6 bytes long, so this ends.
    while (o + 6 <= padre.fin) {
        auto h = LeerBloque(b, o, padre.fin);
        if (!h) break;
        // The next sibling starts at the 4-aligned end of this one; since every length is at least
        // 6, o always grows.
        o = Alinear4(h->fin);
        r.push_back(std::move(*h));
    }
    return r;
}

bool MismaClave(const std::string& a, const std::string& b)
{
    // ASCII case-insensitive comparison, so a table key "040904b0" matches the code "040904B0"
    // built below.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The bytes of the version resource (type 16) of a PE file; empty when there
// is none or the file does not hold together.
std::string_view RecursoVersion(std::string_view archivo)
{
    const Bytes b(archivo);
    if (b.U16(0) != 0x5A4D) return {};  // "MZ"
    // Offset 0x3C holds the file offset of the PE signature.
    const auto pe = b.U32(0x3C);
    if (!pe || b.U32(*pe) != 0x00004550) return {};  // "PE\0\0"
    // The COFF header follows the 4-byte signature; it holds the section count at +2 and the
    // optional header size at +16.
    const std::uint64_t coff = std::uint64_t{*pe} + 4;
    const auto secciones = b.U16(coff + 2);
    const auto largoOpcional = b.U16(coff + 16);
    if (!secciones || !largoOpcional) return {};
    const std::uint64_t opcional = coff + 20;
    const auto magia = b.U16(opcional);
    std::uint64_t cuentaDirs = 0, dirs = 0;
    // PE32 and PE32+ keep the data directory count at different offsets because PE32+ has wider
    // fields; the directories start 4 bytes after the count.
    if (magia == 0x10B) {
        cuentaDirs = 92;
        dirs = 96;
    } else if (magia == 0x20B) {
        cuentaDirs = 108;
        dirs = 112;
    } else {
        return {};
    }
    const auto numDirs = b.U32(opcional + cuentaDirs);
    // The resource directory is entry 2, and it must lie inside the optional header.
    if (!numDirs || *numDirs < 3 || dirs + 3 * 8 > *largoOpcional) return {};
    // Each directory is 8 bytes (RVA, then size), so entry 2 starts at byte 16.
    const auto rvaRecursos = b.U32(opcional + dirs + 16);
    if (!rvaRecursos || *rvaRecursos == 0) return {};

    // The section table follows the optional header; each 40-byte entry has its virtual address at
    // 12, raw size at 16 and raw data offset at 20.
    const std::uint64_t tabla = opcional + *largoOpcional;
    auto aArchivo = [&](std::uint32_t rva) -> std::optional<std::uint64_t> {
        for (std::uint32_t i = 0; i < *secciones; ++i) {
            const std::uint64_t s = tabla + 40 * std::uint64_t{i};
            const auto va = b.U32(s + 12), crudo = b.U32(s + 16), puntero = b.U32(s + 20);
            if (!va || !crudo || !puntero) return std::nullopt;
            // The first section whose raw range holds the RVA maps it. For example, va 0x3000 with
            // data at 0x1400 maps RVA 0x3010 to offset 0x1410.
            if (rva >= *va && rva - *va < *crudo) {
                const std::uint64_t o = std::uint64_t{*puntero} + (rva - *va);
                // Only the start is checked against the file here; every later read is bounded by
                // Bytes.
                if (o < b.Tamano()) return o;
                return std::nullopt;
            }
        }
        return std::nullopt;
    };
    const auto base = aArchivo(*rvaRecursos);
    if (!base) return {};

    // Three levels: type, name, language. The first name and the first
    // language of the version type are taken.
    auto entrada = [&](std::uint64_t dir, bool porTipo, bool quiereDirectorio) -> std::optional<std::uint32_t> {
        // A directory has a 16-byte header with named and numbered entry counts at 12 and 14,
        // followed by 8-byte entries.
        const auto nombradas = b.U16(dir + 12), numeradas = b.U16(dir + 14);
        if (!nombradas || !numeradas) return std::nullopt;
        const std::uint32_t total = std::uint32_t{*nombradas} + *numeradas;
        for (std::uint32_t i = 0; i < total; ++i) {
            const std::uint64_t e = dir + 16 + 8 * std::uint64_t{i};
            const auto nombre = b.U32(e), destino = b.U32(e + 4);
            if (!nombre || !destino) return std::nullopt;
            // At the type level only the numbered entry 16 is taken; any other type is passed
            // over.
            if (porTipo && *nombre != 16) continue;
            // The top bit of destino marks a subdirectory; an entry of the wrong kind for this
            // level is passed over.
            if (((*destino & 0x80000000u) != 0) != quiereDirectorio) continue;
            // Offsets in the tree are relative to the start of the resource section, which is why
            // each step adds base.
            return *destino & 0x7FFFFFFFu;
        }
        return std::nullopt;
    };
    const auto nivel2 = entrada(*base, true, true);
    if (!nivel2) return {};
    const auto nivel3 = entrada(*base + *nivel2, false, true);
    if (!nivel3) return {};
    const auto dato = entrada(*base + *nivel3, false, false);
    if (!dato) return {};
    // The data entry gives an RVA and a size; the RVA is mapped through the sections again, not
    // read as a file offset.
    const auto rvaDatos = b.U32(*base + *dato), tamano = b.U32(*base + *dato + 4);
    if (!rvaDatos || !tamano) return {};
    const auto datos = aArchivo(*rvaDatos);
    if (!datos || !b.Cabe(*datos, *tamano)) return {};
    // A view into archivo, valid only while the caller's bytes are.
    return archivo.substr(*datos, *tamano);
}

std::string Relleno(int valor, int cifras)
{
    // Pads with zeros to cifras digits and puts any sign before the padding: Relleno(-5, 2) is
    // "-05", and cifras 0 adds no padding.
    std::string s = std::to_string(valor < 0 ? -static_cast<long>(valor) : valor);
    if (static_cast<int>(s.size()) < cifras) s.insert(0, static_cast<std::size_t>(cifras) - s.size(), '0');
    return valor < 0 ? "-" + s : s;
}

// Each half is read as a signed 16-bit number, so 0xFFFF gives -1.
int Palabra(std::uint32_t dw, bool alta) { return static_cast<std::int16_t>(alta ? dw >> 16 : dw & 0xFFFF); }

} // namespace

std::string CFileVersionInfo::TextoVersion(std::uint32_t alta, std::uint32_t baja)
{
    // Example: alta 0x00010000 and baja 0x00000005 give "1" and "00", and since the high half of
    // baja is 0 the result is "1.00.0005".
    std::string s = Relleno(Palabra(alta, true), 0) + "." + Relleno(Palabra(alta, false), 2) + ".";
    // A high half of 0 or below (halves of 0x8000 and up read as negative) switches to the
    // four-digit form of the low half alone.
    if (Palabra(baja, true) < 1) return s + Relleno(Palabra(baja, false), 4);
    return s + Relleno(Palabra(baja, true), 2) + Relleno(Palabra(baja, false), 2);
}

std::string CFileVersionInfo::TextoFlags(std::uint32_t flags)
{
    // Bits 0 to 5 are named in order and joined by spaces: 0x3 gives "Debug PreRel"; higher bits
    // are ignored.
    static const char* palabras[] = {"Debug", "PreRel", "Patched", "Private", "Info", "Special"};
    std::string s;
    for (int i = 0; i < 6; ++i)
        if (flags & (1u << i)) s += (s.empty() ? "" : " ") + std::string(palabras[i]);
    return s;
}

std::string CFileVersionInfo::TextoOS(std::uint32_t os)
{
    // Only these exact values are named; any other combination reads "Unknown".
    switch (os) {
    case 0x10001: return "DOS-Win16";
    case 0x10004: return "DOS-Win32";
    case 0x20002: return "OS/2-16 PM-16";
    case 0x30003: return "OS/2-16 PM-32";
    case 0x40004: return "NT-Win32";
    default: return "Unknown";
    }
}

std::string CFileVersionInfo::TextoTipo(std::uint32_t tipo)
{
    switch (tipo) {
    case 1: return "Application";
    case 2: return "DLL";
    case 3: return "Driver";
    case 4: return "Font";
    case 5: return "VxD";
    case 7: return "Lib";
    default: return "Unknown";
    }
}

std::string CFileVersionInfo::TextoSubtipo(std::uint32_t tipo, std::uint32_t subtipo)
{
    static const char* drivers[] = {"Unknown",     "Printer drv", "Keyboard drv", "Language drv",
                                    "Display drv", "Mouse drv",   "Network drv",  "System drv",
                                    "Installable", "Sound drv",   "Comm drv"};
    static const char* fuentes[] = {"", "Raster Font", "Vector Font", "TrueType Font"};
    // Driver subtypes 0 to 10 and font subtypes 1 to 3 index the tables directly; anything else
    // gives empty text.
    if (tipo == 3 && subtipo <= 10) return drivers[subtipo];
    if (tipo == 4 && subtipo >= 1 && subtipo <= 3) return fuentes[subtipo];
    return {};
}

std::string CFileVersionInfo::NombreIdioma(std::uint16_t idioma)
{
    switch (idioma) {
    case 0x0000: return "Language Neutral";
    case 0x0409: return "English (United States)";
    case 0x0809: return "English (United Kingdom)";
    case 0x0C09: return "English (Australia)";
    case 0x1009: return "English (Canada)";
    case 0x040A: return "Spanish (Spain, Traditional Sort)";
    case 0x0C0A: return "Spanish (Spain, International Sort)";
    case 0x080A: return "Spanish (Mexico)";
    case 0x200A: return "Spanish (Venezuela)";
    case 0x240A: return "Spanish (Colombia)";
    case 0x280A: return "Spanish (Peru)";
    case 0x2C0A: return "Spanish (Argentina)";
    case 0x340A: return "Spanish (Chile)";
    case 0x540A: return "Spanish (United States)";
    case 0x0407: return "German (Germany)";
    case 0x040C: return "French (France)";
    case 0x0410: return "Italian (Italy)";
    case 0x0416: return "Portuguese (Brazil)";
    case 0x0816: return "Portuguese (Portugal)";
    default: return {};
    }
}

void CFileVersionInfo::FullPathName(const fs::path& ruta)
{
    // An empty path leaves ruta_ and every field as they were, and no refresh happens.
    if (ruta.empty()) return;
    std::error_code ec;
    const fs::path absoluta = fs::absolute(ruta, ec);
    if (ec) return;
    ruta_ = absoluta.string();
    Refresh();
}

void CFileVersionInfo::Limpiar()
{
    disponible_ = false;
    // ruta_ is kept so Refresh can read the same file again.
    for (std::string* s : {&flags_, &os_, &tipo_, &subtipo_, &verArchivo_, &verProducto_, &verEstructura_, &company_,
                           &description_, &fileVersion_, &internalName_, &language_, &copyright_, &trademarks_,
                           &originalFilename_, &productName_, &productVersion_})
        s->clear();
}

void CFileVersionInfo::Refresh()
{
    Limpiar();
    std::error_code ec;
    // Unlike Sha256Archivo this follows links; a missing file or a status error leaves the object
    // unavailable.
    if (ruta_.empty() || fs::status(ruta_, ec).type() != fs::file_type::regular) return;
    const auto tamano = fs::file_size(ruta_, ec);
    // Files over kTamanoMaximo are never loaded into memory.
    if (ec || tamano > actualizacion::kTamanoMaximo) return;
    std::ifstream f(ruta_, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(tamano), '\0');
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read (or a file that failed to open) leaves the object unavailable; an empty file
    // passes here and is then refused by the "MZ" check.
    if (static_cast<std::uintmax_t>(f.gcount()) != tamano) return;
    LeerBytes(bytes);
}

void CFileVersionInfo::LeerBytes(std::string_view archivo)
{
    // LeerBytes is public and can be called on its own, so it clears everything itself.
    Limpiar();
    const std::string_view recurso = RecursoVersion(archivo);
    if (recurso.empty()) return;
    const Bytes b(recurso);
    const auto raiz = LeerBloque(b, 0, b.Tamano());
    // 52 bytes is thirteen 32-bit words of fixed information, so every dw read below (indices 0 to
    // 10) stays inside the value and its dereference holds.
    if (!raiz || raiz->clave != "VS_VERSION_INFO" || raiz->finValor - raiz->valor < 52) return;
    const std::uint64_t v = raiz->valor;
    if (b.U32(v) != 0xFEEF04BDu) return;
    auto dw = [&](int i) { return *b.U32(v + 4 * static_cast<std::uint64_t>(i)); };
    disponible_ = true;
    // The high and low halves of the structure version, for example 0x00010000 gives "1.0".
    verEstructura_ = std::to_string(dw(1) >> 16) + "." + std::to_string(dw(1) & 0xFFFF);
    verArchivo_ = TextoVersion(dw(2), dw(3));
    verProducto_ = TextoVersion(dw(4), dw(5));
    // Every flag set counts, whatever the mask says.
    flags_ = TextoFlags(dw(7));
    os_ = TextoOS(dw(8));
    tipo_ = TextoTipo(dw(9));
    subtipo_ = TextoSubtipo(dw(9), dw(10));

    // The strings live under the first language and code page of the
    // translation table.
    const auto hijos = Hijos(b, *raiz);
    // Only the first Translation value of at least 4 bytes counts, and only its first language and
    // code-page pair.
    std::optional<std::pair<std::uint16_t, std::uint16_t>> traduccion;
    for (const Bloque& h : hijos) {
        if (h.clave != "VarFileInfo") continue;
        for (const Bloque& var : Hijos(b, h)) {
            if (var.clave != "Translation" || var.finValor - var.valor < 4) continue;
            traduccion = {*b.U16(var.valor), *b.U16(var.valor + 2)};
            break;
        }
        if (traduccion) break;
    }
    if (!traduccion) return;
    static const char* hex = "0123456789ABCDEF";
    std::string codigo;
    for (std::uint16_t palabra : {traduccion->first, traduccion->second})
        for (int d = 3; d >= 0; --d) codigo += hex[(palabra >> (4 * d)) & 0xF];
    // Set even when no string table matches the code, so Language can be filled while the strings
    // stay empty.
    language_ = NombreIdioma(traduccion->first);

    for (const Bloque& h : hijos) {
        if (h.clave != "StringFileInfo") continue;
        for (const Bloque& tabla : Hijos(b, h)) {
            if (!MismaClave(tabla.clave, codigo)) continue;
            for (const Bloque& s : Hijos(b, tabla)) {
                // A string is read from the start of its value to its terminator or the block end;
                // its value length is not used.
                const std::string texto = Utf16(b, s.valor, s.fin);
                if (texto.empty()) continue;
                const std::pair<const char*, std::string*> campos[] = {
                    {"CompanyName", &company_},           {"FileDescription", &description_},
                    {"FileVersion", &fileVersion_},       {"InternalName", &internalName_},
                    {"LegalCopyright", &copyright_},      {"LegalTrademarks", &trademarks_},
                    {"OriginalFilename", &originalFilename_}, {"ProductName", &productName_},
                    {"ProductVersion", &productVersion_}};
                // The first non-empty occurrence of each name wins, because a field that is
                // already filled is not overwritten.
                for (const auto& [nombre, campo] : campos)
                    if (s.clave == nombre && campo->empty()) *campo = texto;
            }
            // Only the first table whose key matches the code is read.
            return;
        }
    }
}

} // namespace trazel
