#include "update/partes.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/error.h"
#include "update/verificacion.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <vector>

namespace trazel {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kDescriptor = 10;  // dimensions, count, lower bound

std::uint32_t Le32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void PonerLe16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void PonerLe32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A plain file of the folder (a link is not followed), with its size.
std::optional<std::uint64_t> TamanoArchivo(const fs::path& ruta)
{
    std::error_code ec;
    if (fs::symlink_status(ruta, ec).type() != fs::file_type::regular) return std::nullopt;
    const auto t = fs::file_size(ruta, ec);
    if (ec) return std::nullopt;
    return t;
}

// Reads `n` bytes at the start of a file; nothing when it is shorter.
std::optional<std::string> Inicio(const fs::path& ruta, std::size_t n)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return std::nullopt;
    std::string s(n, '\0');
    f.read(s.data(), static_cast<std::streamsize>(n));
    if (static_cast<std::size_t>(f.gcount()) != n) return std::nullopt;
    return s;
}

struct Parte {
    fs::path ruta;
    std::uint64_t datos = 0;  // count of data bytes after the descriptor
};

// The data count of a part, checked against its file.
std::optional<Parte> ExaminarParte(const fs::path& ruta)
{
    const auto tamano = TamanoArchivo(ruta);
    if (!tamano || *tamano < kDescriptor) return std::nullopt;
    const auto d = Inicio(ruta, kDescriptor);
    if (!d) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(d->data());
    if (Le16(p) != 1) return std::nullopt;
    // The count is a signed 32-bit value on the publisher's side.
    const auto c = static_cast<std::int32_t>(Le32(p + 2));
    if (c < 0 || kDescriptor + static_cast<std::uint64_t>(c) > *tamano) return std::nullopt;
    return Parte{ruta, static_cast<std::uint64_t>(c)};
}

bool CopiarDatos(std::ifstream& desde, std::FILE* hacia, std::uint64_t cuantos)
{
    std::vector<char> bloque(1 << 16);
    while (cuantos > 0) {
        const auto n = static_cast<std::streamsize>(std::min<std::uint64_t>(cuantos, bloque.size()));
        desde.read(bloque.data(), n);
        if (desde.gcount() != n) return false;
        if (std::fwrite(bloque.data(), 1, static_cast<std::size_t>(n), hacia) != static_cast<std::size_t>(n))
            return false;
        cuantos -= static_cast<std::uint64_t>(n);
    }
    return true;
}

// A new file of that name and nothing else: whatever was left there (a
// link to anywhere, a file someone else holds open) is removed first, and
// the file is created exclusively, so a link put back meanwhile makes the
// creation fail instead of being followed.
std::FILE* CrearNuevo(const fs::path& ruta)
{
    std::error_code ec;
    fs::remove(ruta, ec);
    if (ec) return nullptr;
    return std::fopen(ruta.c_str(), "wbx");
}

} // namespace

std::string NombreParte(std::string_view nombreBase, std::int64_t numero)
{
    const std::uint64_t magnitud = numero < 0 ? 0 - static_cast<std::uint64_t>(numero) : static_cast<std::uint64_t>(numero);
    std::string cifras = std::to_string(magnitud);
    if (cifras.size() < 3) cifras.insert(0, 3 - cifras.size(), '0');
    return std::string(nombreBase) + "." + (numero < 0 ? "-" : "") + cifras;
}

bool UnirPartes(const fs::path& cabecera, bool usarNombreOriginal, const fs::path& salida)
{
    // 1. The header.
    const auto tamano = TamanoArchivo(cabecera);
    if (!tamano || *tamano < 6) return false;
    const auto inicio = Inicio(cabecera, 6);
    if (!inicio) return false;
    const std::uint16_t largo = Le16(reinterpret_cast<const unsigned char*>(inicio->data()) + 4);
    if (12 + static_cast<std::uint64_t>(largo) > *tamano) return false;
    const auto todo = Inicio(cabecera, 12 + static_cast<std::size_t>(largo));
    if (!todo) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(todo->data());
    const std::string nombreBase = Cp1252AUtf8(todo->substr(6, largo));
    const auto cantidad = static_cast<std::int16_t>(Le16(p + 6 + largo));
    const auto primera = static_cast<std::int32_t>(Le32(p + 8 + largo));
    if (cantidad < 1 || !actualizacion::NombreSimple(nombreBase)) return false;

    // 2. The output: never outside the header's folder when the header names it.
    const fs::path carpeta = cabecera.parent_path();
    const fs::path destino = usarNombreOriginal ? carpeta / nombreBase : salida;
    if (destino.empty() || destino.filename().empty()) return false;

    // 3-4. Every part is checked before anything is written.
    std::vector<Parte> partes;
    std::uint64_t total = 0;
    for (int i = 1; i <= cantidad; ++i) {
        const std::int64_t numero = static_cast<std::int64_t>(primera) - 1 + i;
        if (numero > std::numeric_limits<std::int32_t>::max()) return false;
        const std::string nombre = NombreParte(nombreBase, numero);
        if (!actualizacion::NombreSimple(nombre)) return false;
        auto parte = ExaminarParte(carpeta / nombre);
        if (!parte) return false;
        total += parte->datos;
        if (total > actualizacion::kTamanoMaximo) return false;
        partes.push_back(*parte);
    }

    // 5. Streamed into a temporary file, renamed over the old output at the end.
    fs::path temporal = destino;
    temporal += ".unir~";
    bool bien = true;
    {
        std::FILE* f = CrearNuevo(temporal);
        if (!f) return false;
        for (const Parte& parte : partes) {
            std::ifstream d(parte.ruta, std::ios::binary);
            d.seekg(static_cast<std::streamoff>(kDescriptor));
            if (!d || !CopiarDatos(d, f, parte.datos)) {
                bien = false;
                break;
            }
        }
        bien = std::fclose(f) == 0 && bien;
    }
    std::error_code ec;
    if (bien) fs::rename(temporal, destino, ec);
    if (!bien || ec) {
        fs::remove(temporal, ec);
        return false;
    }
    return true;
}

fs::path PartirPrograma(std::string_view programa, const fs::path& carpeta, const std::string& nombreBase, int cantidad,
                        std::int32_t primera)
{
    if (cantidad < 1 || cantidad > std::numeric_limits<std::int16_t>::max() || !actualizacion::NombreSimple(nombreBase))
        throw Error(Clave("No se puede partir el programa en %1 partes con el nombre \"%2\""),
                    {std::to_string(cantidad), nombreBase});
    const std::string base = Utf8ACp1252(nombreBase);
    const std::size_t porParte = (programa.size() + static_cast<std::size_t>(cantidad) - 1) / static_cast<std::size_t>(cantidad);
    for (int i = 1; i <= cantidad; ++i) {
        const std::size_t desde = std::min(programa.size(), porParte * static_cast<std::size_t>(i - 1));
        const std::string_view datos = programa.substr(desde, porParte);
        std::string parte;
        PonerLe16(parte, 1);
        PonerLe32(parte, static_cast<std::uint32_t>(datos.size()));
        PonerLe32(parte, 0);
        parte += datos;
        PonerLe32(parte, 0);  // the record's second member, never read
        EscribirBytes(carpeta / NombreParte(nombreBase, static_cast<std::int64_t>(primera) - 1 + i), parte);
    }
    std::string cabecera;
    PonerLe32(cabecera, 0);
    PonerLe16(cabecera, static_cast<std::uint16_t>(base.size()));
    cabecera += base;
    PonerLe16(cabecera, static_cast<std::uint16_t>(cantidad));
    PonerLe32(cabecera, static_cast<std::uint32_t>(primera));
    const fs::path ruta = carpeta / (nombreBase + ".tpl");
    EscribirBytes(ruta, cabecera);
    return ruta;
}

} // namespace trazel
