#include "config/catalogo_paneles.h"

#include "common/archivo.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"

namespace trazel {

namespace fs = std::filesystem;

std::vector<RegistroPanel> LeerCatalogoPaneles(const fs::path& programa)
{
    LectorLineas lector(RutaReal(programa, archivos::kPaneles));
    std::vector<RegistroPanel> r;
    const size_t n = lector.Total() / 4;
    r.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        RegistroPanel p;
        for (int i = 0; i < 4; ++i) p.lineas.push_back(lector.Lineas()[k * 4 + i]);
        p.fases = LeerLinea(lector);
        p.espacios = LeerLinea(lector);
        p.amperios = LeerLinea(lector);
        p.descripcion = LeerLinea(lector);
        r.push_back(std::move(p));
    }
    return r;
}

std::string LineaCatalogo(const RegistroPanel& r, const Traductor& traducir)
{
    return r.fases.Texto() + traducir(Clave(" fase, ")) + r.espacios.Texto() + traducir(Clave(" Interruptores, ")) +
           traducir(Clave("barra de ")) + r.amperios.Texto() + "A; " + r.descripcion.Texto() + ".";
}

namespace {

void EscribirValor(EscritorLineas& e, const std::string& texto)
{
    if (auto n = LeerNumero(texto))
        e.Numero(*n);
    else
        e.Texto(texto);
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
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes += "\r\n";
    EscritorLineas e;
    e.Texto(fases);
    EscribirValor(e, espacios);
    EscribirValor(e, amperios);
    e.Texto(descripcion);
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
