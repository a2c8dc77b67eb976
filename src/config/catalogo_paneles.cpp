#include "config/catalogo_paneles.h"

#include "common/archivo.h"
#include "common/cp1252.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_motor.h"

namespace trazel {

namespace fs = std::filesystem;

CatalogoLeido PartirCatalogo(const std::vector<std::string>& lineas)
{
    CatalogoLeido c;
    const size_t n = lineas.size() / 4;
    c.registros.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        RegistroPanel p;
        p.lineas.assign(lineas.begin() + static_cast<std::ptrdiff_t>(k * 4),
                        lineas.begin() + static_cast<std::ptrdiff_t>(k * 4 + 4));
        p.fases = ValorLeido(p.lineas[0]);
        p.espacios = ValorLeido(p.lineas[1]);
        p.amperios = ValorLeido(p.lineas[2]);
        p.descripcion = ValorLeido(p.lineas[3]);
        c.registros.push_back(std::move(p));
    }
    for (size_t i = n * 4; i < lineas.size(); ++i)
        if (lineas[i].find_first_not_of(' ') != std::string::npos) c.colaIncompleta = true;
    return c;
}

std::vector<RegistroPanel> LeerCatalogoPaneles(const fs::path& programa)
{
    return PartirCatalogo(LectorLineas(RutaReal(programa, archivos::kPaneles)).Lineas()).registros;
}

std::string LineaCatalogo(const RegistroPanel& r, const Traductor& traducir)
{
    return r.fases.Texto() + traducir(Clave(" fase, ")) + r.espacios.Texto() + traducir(Clave(" Interruptores, ")) +
           traducir(Clave("barra de ")) + r.amperios.Texto() + "A; " + r.descripcion.Texto() + ".";
}

namespace {

// The text without its last line (and that line's end).
std::string SinUltimaLinea(std::string bytes)
{
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    const size_t fin = bytes.find_last_of("\r\n");
    return fin == std::string::npos ? std::string() : bytes.substr(0, fin + 1);
}

void EscribirRegistros(const fs::path& programa, const std::vector<RegistroPanel>& registros,
                       EscritorLineas& e)
{
    for (const RegistroPanel& p : registros)
        for (const std::string& l : p.lineas) e.Texto(l);
    EscribirAtomico(RutaReal(programa, archivos::kPaneles), e);
}

} // namespace

void AgregarPanel(const fs::path& programa, const std::string& fases, const std::string& espacios,
                  const std::string& amperios, const std::string& descripcion)
{
    // The lines already there stay as they are, an incomplete tail included:
    // appending never changes what was written before.
    const fs::path ruta = RutaReal(programa, archivos::kPaneles);
    std::error_code ec;
    std::string bytes = fs::exists(ruta, ec) ? LeerBytes(ruta) : std::string();
    // Empty lines after the last whole record are no record: left there,
    // they would become the first lines of the new one.
    const std::vector<std::string> antes = PartirLineas(Cp1252AUtf8(bytes));
    if (antes.size() % 4 != 0 && !PartirCatalogo(antes).colaIncompleta)
        for (size_t i = 0; i < antes.size() % 4; ++i) bytes = SinUltimaLinea(bytes);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    EscritorLineas e;
    e.Texto(fases);
    e.NumeroOTexto(espacios);
    e.NumeroOTexto(amperios);
    e.Texto(descripcion);
    // The catalogue as the calculations will read it: a record they could
    // not use is refused here, naming it, and the file stays as it was.
    ComprobarTabla(programa, archivos::kPaneles, PartirLineas(Cp1252AUtf8(bytes + e.Bytes())));
    EscribirBytesAtomico(ruta, bytes + e.Bytes());
}

bool EliminarPanel(const fs::path& programa, size_t indice)
{
    std::vector<RegistroPanel> registros = LeerCatalogoPaneles(programa);
    if (indice >= registros.size()) return false;
    registros.erase(registros.begin() + static_cast<std::ptrdiff_t>(indice));
    EscritorLineas e;
    EscribirRegistros(programa, registros, e);
    return true;
}

bool HayPanelMonofasico(const std::vector<RegistroPanel>& registros)
{
    for (const RegistroPanel& p : registros)
        if (p.fases.EsNumero() && p.fases.Numero() == 1) return true;
    return false;
}

} // namespace trazel
