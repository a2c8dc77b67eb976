#include "common/archivo.h"

#include "common/cp1252.h"
#include "common/error.h"
#include "common/numero.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

namespace trazel {

EscritorLineas& EscritorLineas::Texto(std::string_view t) { return Pieza(t).FinLinea(); }
EscritorLineas& EscritorLineas::Numero(double n) { return PiezaNumero(n).FinLinea(); }
EscritorLineas& EscritorLineas::Pieza(std::string_view t)
{
    texto_.append(t);
    return *this;
}
EscritorLineas& EscritorLineas::PiezaNumero(double n) { return Pieza(EscribirNumero(n)); }
EscritorLineas& EscritorLineas::FinLinea() { return Pieza("\r\n"); }

std::string EscritorLineas::Bytes(int* perdidos) const { return Utf8ACp1252(texto_, perdidos); }

std::string LeerBytes(const std::filesystem::path& ruta)
{
    std::ifstream in(ruta, std::ios::binary);
    if (!in) throw ErrorArchivo(ruta.string(), "No se puede abrir el archivo");
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw ErrorArchivo(ruta.string(), "No se puede leer el archivo");
    return ss.str();
}

namespace {
void EscribirModo(const std::filesystem::path& ruta, std::string_view bytes, std::ios::openmode modo)
{
    std::ofstream out(ruta, std::ios::binary | modo);
    if (!out) throw ErrorArchivo(ruta.string(), "No se puede escribir el archivo");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw ErrorArchivo(ruta.string(), "No se puede escribir el archivo");
}
} // namespace

void EscribirBytes(const std::filesystem::path& ruta, std::string_view bytes)
{
    EscribirModo(ruta, bytes, std::ios::trunc);
}

void AgregarBytes(const std::filesystem::path& ruta, std::string_view bytes)
{
    EscribirModo(ruta, bytes, std::ios::app);
}

void EscribirBytesAtomico(const std::filesystem::path& ruta, std::string_view bytes)
{
    static std::mt19937_64 azar{std::random_device{}()};
    auto temporal = ruta;
    temporal += ".~" + std::to_string(azar() % 1000000000ULL);
    try {
        EscribirModo(temporal, bytes, std::ios::trunc);
        std::error_code ec;
        std::filesystem::rename(temporal, ruta, ec);
        if (ec) throw ErrorArchivo(ruta.string(), "No se puede reemplazar el archivo");
    } catch (...) {
        std::error_code ignorado;
        std::filesystem::remove(temporal, ignorado);
        throw;
    }
}

void Escribir(const std::filesystem::path& ruta, const EscritorLineas& e) { EscribirBytes(ruta, e.Bytes()); }
void EscribirAtomico(const std::filesystem::path& ruta, const EscritorLineas& e) { EscribirBytesAtomico(ruta, e.Bytes()); }
void Agregar(const std::filesystem::path& ruta, const EscritorLineas& e) { AgregarBytes(ruta, e.Bytes()); }

} // namespace trazel
