#include "residence/motor_vivienda.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/nombres.h"
#include "common/rutas.h"
#include "config/tablas_integradas.h"

namespace trazel {

TablasMotor CargarTablasMotorDe(const std::function<std::vector<std::string>(const char*)>&)
{
    throw Error("Tablas del cálculo aún no disponibles");
}

TablasMotor CargarTablasMotor(const std::filesystem::path& programa)
{
    return CargarTablasMotorDe([&](const char* relativo) {
        LectorLineas l(RutaReal(programa, relativo));
        return l.Lineas();
    });
}

TablasMotor TablasMotorIntegradas()
{
    return CargarTablasMotorDe([](const char* relativo) { return LineasIntegradas(relativo); });
}

ResultadoVivienda CalculoVivienda(const EntradaVivienda&, const ProgresoVivienda&)
{
    ResultadoVivienda r;
    r.Advertencia = "Cálculo de la vivienda aún no disponible";
    return r;
}

void EscribirResultadoVivienda(const std::filesystem::path& programa, const ResultadoVivienda& r)
{
    if (!r.Ok()) return;
    EscribirBytesAtomico(RutaReal(programa, archivos::kResuelto), r.Resuelto);
    EscribirBytesAtomico(RutaReal(programa, archivos::kCabTierra), r.CabTierra);
}

} // namespace trazel
