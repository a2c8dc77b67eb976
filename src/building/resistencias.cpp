#include "building/resistencias.h"

#include "common/error.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/linea.h"
#include "common/rutas.h"
#include "config/tablas_motor.h"
#include "residence/circuitos.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace trazel {

namespace {

int EnteroCabecera(const std::string& linea)
{
    auto n = LeerNumero(linea);
    if (!n || *n != std::floor(*n) || *n < 1 || *n > 1e6)
        throw ErrorArchivo(archivos::kResistencias,
                           Clave("La tabla está dañada: el número de columnas no es un número entero válido (\"%1\")"),
                           {linea});
    return static_cast<int>(*n);
}

} // namespace

TablaResistencias LeerTablaResistencias(const std::vector<std::string>& original)
{
    const char* rel = archivos::kResistencias;
    ComprobarTabla(rel, original);
    // An editor easily leaves blank lines after the last cell. A view, not a
    // copy: the table may be long before it is refused.
    size_t n = original.size();
    while (n > 0 && original[n - 1].find_first_not_of(' ') == std::string::npos) --n;
    const std::span<const std::string> l = std::span(original).first(n);
    if (l.size() < 5)
        throw ErrorArchivo(rel, Clave("La tabla de resistencias está dañada: le faltan líneas de encabezado"));
    const int columnas = EnteroCabecera(l[0]);
    const int colCalibre = EnteroCabecera(l[1]);
    const int colNoMetalica = EnteroCabecera(l[2]);
    const int colMetalica = EnteroCabecera(l[3]);
    if (colCalibre > columnas || colNoMetalica > columnas || colMetalica > columnas)
        throw ErrorArchivo(
            rel, Clave("La tabla de resistencias está dañada: una columna elegida pasa del número de columnas"));
    TablaResistencias t;
    t.DescTablaResist = l[4];
    const size_t celdas = l.size() - 5;
    if (celdas % columnas != 0)
        throw ErrorArchivo(rel,
                           Clave("La tabla de resistencias está dañada: sus %1 celdas no llenan filas completas de %2"),
                           {std::to_string(celdas), std::to_string(columnas)});
    for (size_t f = 0; f < celdas / columnas; ++f) {
        auto celda = [&](int columna) { return ValorLeido(l[5 + f * columnas + (columna - 1)]); };
        Valor calibre = celda(colCalibre);
        if (!CalibreLegible(calibre))
            throw ErrorArchivo(rel, Clave("La tabla de resistencias está dañada: \"%1\" no es un calibre AWG ni kcmil"),
                               {CitaLinea(calibre.Texto())});
        t.Calibres.push_back(std::move(calibre));
        t.NoMetalica.push_back(celda(colNoMetalica));
        t.Metalica.push_back(celda(colMetalica));
    }
    return t;
}

TablaResistencias CargarTablaResistencias(const std::filesystem::path& programa)
{
    const std::filesystem::path ruta = RutaReal(programa, archivos::kResistencias);
    std::vector<std::string> lineas;
    try {
        lineas = LectorLineas(ruta).Lineas();
    } catch (const ErrorArchivo&) {
        throw ErrorArchivo(ruta.string(), Clave("No se puede leer la tabla"));
    }
    try {
        return LeerTablaResistencias(lineas);
    } catch (const ErrorArchivo& x) {
        throw EnCarpetaPrograma(x, programa);
    }
}

std::vector<PuntoResistencia> PuntosResistencia(const TablaResistencias& tabla, bool noMetalica)
{
    const std::vector<Valor>& columna = noMetalica ? tabla.NoMetalica : tabla.Metalica;
    std::vector<PuntoResistencia> p;
    for (size_t i = 0; i < tabla.Calibres.size() && i < columna.size(); ++i) {
        if (!columna[i].EsNumero()) continue;
        const double r = columna[i].Numero();
        if (!(r > 0) || !std::isfinite(r))
            throw ErrorArchivo(
                archivos::kResistencias,
                Clave("La tabla de resistencias está dañada: la resistencia del calibre %1 no es mayor que cero"),
                {CitaLinea(tabla.Calibres[i].Texto())});
        p.push_back({AreaKcmil(NumeroAWG(tabla.Calibres[i])), r});
    }
    if (p.empty())
        throw ErrorArchivo(
            archivos::kResistencias,
            Clave("La tabla de resistencias no tiene ninguna fila con resistencia para este tipo de tubería"));
    // A size typed twice keeps its first row.
    std::stable_sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Kcmil < b.Kcmil; });
    p.erase(std::unique(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Kcmil == b.Kcmil; }), p.end());
    return p;
}

double ResistenciaPorMil(double kcmil, const std::vector<PuntoResistencia>& puntos)
{
    if (puntos.empty() || kcmil < puntos.front().Kcmil) return std::nan("");
    const PuntoResistencia& ultimo = puntos.back();
    if (kcmil >= ultimo.Kcmil) return ultimo.OhmPorMil * ultimo.Kcmil / kcmil;
    auto alto = std::lower_bound(puntos.begin(), puntos.end(), kcmil,
                                 [](const PuntoResistencia& p, double k) { return p.Kcmil < k; });
    if (alto->Kcmil == kcmil) return alto->OhmPorMil;
    const PuntoResistencia& bajo = *(alto - 1);
    const double g = 1 / bajo.OhmPorMil + (1 / alto->OhmPorMil - 1 / bajo.OhmPorMil) * (kcmil - bajo.Kcmil) /
                                              (alto->Kcmil - bajo.Kcmil);
    return 1 / g;
}

} // namespace trazel
