#include "config/tablas_motor.h"

#include "common/error.h"
#include "common/nombres.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace trazel {
namespace {

std::string FallaDe(const char* relativo, const std::vector<std::string>& lineas)
{
    try {
        ComprobarTabla(relativo, lineas);
    } catch (const ErrorArchivo& e) {
        return e.what();
    }
    return "";
}

using Celdas = std::vector<std::string>;

// `encabezado`, then `filas` rows each made by `fila(i)` (i from 1).
Celdas Tabla(Celdas encabezado, size_t filas, const std::function<Celdas(size_t)>& fila)
{
    for (size_t i = 1; i <= filas; ++i)
        for (std::string& celda : fila(i)) encabezado.push_back(std::move(celda));
    return encabezado;
}

// Every row of its own value, sound as a table, and `filas` of them.
std::vector<std::string> TablaSana(const char* relativo, size_t filas)
{
    const auto n = [](size_t i) { return std::to_string(i); };
    const std::string tabla = relativo;
    if (tabla == archivos::kBreakers) return Tabla({"nota"}, filas, [&](size_t i) { return Celdas{n(i)}; });
    if (tabla == archivos::kConductores)
        return Tabla({"2", "1", "2", "nota"}, filas, [&](size_t i) { return Celdas{n(100 + i), n(i)}; });
    if (tabla == archivos::kResistencias)
        return Tabla({"3", "1", "2", "3", "nota"}, filas, [&](size_t i) { return Celdas{n(i), "1", "2"}; });
    if (tabla == archivos::kTierra)
        return Tabla({"nota"}, filas, [&](size_t i) { return Celdas{n(100 + i), n(100 + i), "8"}; });
    if (tabla == archivos::kCargaGeneral)
        return Tabla({n(filas)}, filas, [&](size_t i) { return Celdas{n(i), "50"}; });
    if (tabla == archivos::kDemandaSecadoras) return Tabla({}, filas, [&](size_t i) { return Celdas{n(i), "70"}; });
    return Tabla({}, filas, [&](size_t) { return Celdas{"1", "4", "100", "Modelo"}; });
}

// A file far longer than any real table is refused by its length, before its
// rows are looked at one by one; one of the longest a table may be passes.
TEST(TablasMotorLargas, UnaTablaMasLargaQueCualquieraRealSeRechaza)
{
    const std::string tabla = "La tabla tiene 10001 filas; ninguna tabla real pasa de 10000: ";
    const struct {
        const char* relativo;
        std::string error;
    } casos[] = {
        {archivos::kBreakers, tabla + archivos::kBreakers},
        {archivos::kConductores, tabla + archivos::kConductores},
        {archivos::kResistencias, tabla + archivos::kResistencias},
        {archivos::kTierra, tabla + archivos::kTierra},
        {archivos::kCargaGeneral, tabla + archivos::kCargaGeneral},
        {archivos::kDemandaSecadoras, tabla + archivos::kDemandaSecadoras},
        {archivos::kPaneles, std::string("El catálogo de paneles tiene 10001 registros; ningún catálogo real pasa de "
                                         "10000: ") +
                                 archivos::kPaneles},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.relativo);
        EXPECT_EQ(FallaDe(c.relativo, TablaSana(c.relativo, kMaximoFilasTabla + 1)), c.error);
        EXPECT_EQ(FallaDe(c.relativo, TablaSana(c.relativo, kMaximoFilasTabla)), "");
    }
}

// Repeats are named as a reading row by row names them: the first row that
// repeats an earlier one, unless another fault comes first.
TEST(TablasMotorLargas, LaRepeticionQueSeNombraEsLaPrimera)
{
    const std::string breakers = std::string(": ") + archivos::kBreakers;
    const std::string resistencias = std::string(": ") + archivos::kResistencias;
    const struct {
        const char* relativo;
        std::vector<std::string> lineas;
        std::string error;
    } casos[] = {
        {archivos::kBreakers, {"nota", "30", "20", "20", "30"},
         "La tabla de breakers está dañada: en la fila 3, la capacidad \"20\" repite la de la fila 2" + breakers},
        {archivos::kBreakers, {"nota", "15", "20", "15", "20", "15"},
         "La tabla de breakers está dañada: en la fila 3, la capacidad \"15\" repite la de la fila 1" + breakers},
        {archivos::kBreakers, {"nota", "15", "15", "x"},
         "La tabla de breakers está dañada: en la fila 2, la capacidad \"15\" repite la de la fila 1" + breakers},
        {archivos::kBreakers, {"nota", "15", "x", "15"},
         "La tabla de breakers está dañada: en la fila 2, la capacidad \"x\" no es un número" + breakers},
        {archivos::kBreakers, {"nota", "15", "20", "25", "0", "20"},
         "La tabla de breakers está dañada: en la fila 4, la capacidad \"0\" no es mayor que cero" + breakers},
        // A size written two ways is the same size.
        {archivos::kResistencias, {"3", "1", "2", "3", "nota", "12", "1", "2", "10", "1", "2", "12.0", "1", "2"},
         "La tabla de resistencias está dañada: en la fila 3, columna 1, el calibre \"12.0\" ya está en la fila 1" +
             resistencias},
        // The repeated size comes before the bad cell of its own row.
        {archivos::kResistencias, {"3", "1", "2", "3", "nota", "12", "1", "2", "12", "x1", "2"},
         "La tabla de resistencias está dañada: en la fila 2, columna 1, el calibre \"12\" ya está en la fila 1" +
             resistencias},
        {archivos::kResistencias, {"3", "1", "2", "3", "nota", "12", "1", "2", "10", "x1", "2", "12", "1", "2"},
         "La tabla de resistencias está dañada: en la fila 2, columna 2, la resistencia \"x1\" no es un número" +
             resistencias},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(FallaDe(c.relativo, c.lineas), c.error);
    }
}

} // namespace
} // namespace trazel
