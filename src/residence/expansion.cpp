/*
 * Keeps the future-expansion percentage in its one-line file in the program folder. The functions
 * read it as a Valor or as a checked number, rewrite it, normalize what the user types, and choose
 * the advice and offered percentages for a building or a residence. Every access reaches the file
 * through RutaReal and archivos::kExpansion, so all of them share one file.
 */
#include "residence/expansion.h"

#include "common/archivo.h"
#include "common/error.h"
#include "common/linea.h"
#include "common/nombres.h"
#include "common/numero.h"
#include "common/rutas.h"

#include <cmath>

namespace trazel {

Valor LeerPorcentajeExpansion(const std::filesystem::path& programa)
{
    auto ruta = RutaReal(programa, archivos::kExpansion);
    std::error_code ec;
    // The error_code overload does not throw, so a folder that cannot be checked is treated like a
    // missing file, which is 0.
    if (!std::filesystem::exists(ruta, ec)) return Valor(0.0);
    LectorLineas archivo(ruta);
    if (archivo.Fin()) return Valor(0.0);
    return LeerLinea(archivo);
}

double PorcentajeExpansionNumero(const std::filesystem::path& programa)
{
    Valor v = LeerPorcentajeExpansion(programa);
    // A text line passes LeerPorcentajeExpansion but is refused here, because the calculations
    // need a number.
    if (!v.EsNumero())
        throw ErrorArchivo(RutaReal(programa, archivos::kExpansion).string(),
                           Clave("El porcentaje de expansión \"%1\" no es un número"), {CitaLinea(v.Texto())});
    return v.Numero();
}

void EscribirPorcentajeExpansion(const std::filesystem::path& programa, const Valor& valor)
{
    EscritorLineas e;
    EscribirComoLeido(e, valor);
    Escribir(RutaReal(programa, archivos::kExpansion), e);
}

std::optional<std::string> NormalizarExpansion(std::string_view entrada)
{
    auto n = LeerNumero(entrada);
    // Zero passes and means no expansion; a negative entry is refused.
    if (!n || !std::isfinite(*n) || *n < 0) return std::nullopt;
    return TextoNumero(*n);
}

RecomendacionExpansion RecomendarExpansion(ModoDiseno modoEdificio)
{
    // A building is offered 0, 15 and 20, and anything else 0, 25 and 30.
    if (EsApartamento(modoEdificio))
        return {Clave("Para edificios se recomienda que si se van a considerar futuras"),
                Clave("expansiones esten en un rango de 15% a 20%."), {"0", "15", "20"}};
    return {Clave("Para residencias se recomienda que si se van a considerar futuras"),
            Clave("expansiones esten en un rango de 25% a 30%."), {"0", "25", "30"}};
}

} // namespace trazel
