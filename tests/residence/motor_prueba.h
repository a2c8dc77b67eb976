#pragma once
// Helpers shared by the dwelling-calculation tests.
#include "common/cp1252.h"
#include "common/linea.h"
#include "residence/motor_vivienda.h"

#include <algorithm>
#include <string>
#include <vector>

namespace trazel::prueba {

inline std::vector<std::string> Lineas(const std::string& bytes) { return PartirLineas(Cp1252AUtf8(bytes)); }

// A residence of 100 m² at 120/240 V, non-metallic conduit, the NEC 1996
// factors and the built-in tables, without appliances.
inline EntradaVivienda EntradaBase()
{
    EntradaVivienda e;
    e.AreaM2 = 100;
    e.Salidas = 20;
    e.TextoVoltajePrimario = "120";
    e.TextoVoltajeSecundario = "240";
    e.TipoTuberia = "No Metálica";
    e.Factores = ConjuntoFactores::Nec96();
    e.Tablas = TablasMotorIntegradas();
    return e;
}

// A dwelling whose only load is a general demand of exactly `va` (no area,
// one kitchen circuit of `va`, no laundry, demand at 100 %) and no
// appliances: the feeder current is then va / 120 / 2 + 1, rounded down.
inline EntradaVivienda EntradaDemanda(double va)
{
    EntradaVivienda e = EntradaBase();
    e.AreaM2 = 0;
    e.Factores.ncocina = Fijo::DesdeDouble(1);
    e.Factores.capcocina = Fijo::DesdeDouble(va);
    e.Factores.nlavanderia = Fijo::DesdeDouble(0);
    e.Tablas.TablaCargaGeneral = {{Valor("Resto"), 100}};
    return e;
}

inline RegistroAparato Aparato(std::string tipo, double w, double v, double a, double ramal = 1, double prin = 1,
                               double util = 1)
{
    return {std::move(tipo), w, v, a, ramal, prin, util};
}

// The record of the results file that starts with `clave`, `n` lines.
inline std::vector<std::string> Registro(const std::vector<std::string>& l, const std::string& clave, size_t n)
{
    auto i = std::find(l.begin(), l.end(), clave);
    if (i == l.end() || static_cast<size_t>(l.end() - i) < n) return {};
    return std::vector<std::string>(i, i + n);
}

} // namespace trazel::prueba
