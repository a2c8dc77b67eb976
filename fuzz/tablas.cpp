// The engineering tables and the dwelling calculation over them: the first
// byte picks the table the rest of the input replaces, the others keep their
// built-in lines; a calculation then runs over what was loaded.
#include "apoyo.h"
#include "common/error.h"
#include "config/factores.h"
#include "config/tablas_integradas.h"
#include "residence/motor_vivienda.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    using namespace trazel;
    if (n == 0) return 0;
    const auto& tablas = TablasIngenieria();
    const char* elegida = tablas[datos[0] % tablas.size()];
    const std::vector<std::string> lineas = fuzz::Lector(datos + 1, n - 1).Lineas();
    TablasMotor t;
    try {
        t = CargarTablasMotorDe([&](const char* relativo) {
            return std::strcmp(relativo, elegida) == 0 ? lineas : LineasIntegradas(relativo);
        });
    } catch (const Error&) {
        return 0;  // a damaged table is named and refused
    }
    EntradaVivienda e;
    e.AreaM2 = 150;
    e.Salidas = 20;
    e.TextoVoltajePrimario = "120";
    e.TextoVoltajeSecundario = "240";
    e.TipoTuberia = "Metálica";
    e.Factores = ConjuntoFactores::Nec96();
    e.Tablas = t;
    e.Aparatos = {{"Horno", 3000, 240, 12.5, 1.25, 1.25, 0.7},
                  {"Refrigerador", 500, 120, 4.2, 1.25, 1.25, 1},
                  {"Lavadora", 1200, 120, 10, 1, 1, 1}};
    const ResultadoVivienda r = CalculoVivienda(e);
    if (r.Ok() == r.Resuelto.empty()) std::abort();  // a result, or a warning and nothing
    return 0;
}
