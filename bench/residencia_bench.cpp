/*
 * Benchmarks the full dwelling calculation on one large house, run once with economizar off and
 * once with it on. CasaGrande builds the input before timing starts, so each timed iteration is
 * only the call to CalculoVivienda, and a refused calculation marks the run as failed with its
 * warning text.
 */
#include "residence/motor_vivienda.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A large house: 30 appliance units, 20 of them at 120 V for the bus split
// (lamps, kitchen appliances, motors at 125 %) and 10 between the bars
// (range, oven, dryer, water heaters, air conditioners, pumps).
trazel::EntradaVivienda CasaGrande(bool economizar)
{
    trazel::EntradaVivienda e;
    e.AreaM2 = 350;
    e.Salidas = 60;
    e.TextoVoltajePrimario = "120";
    e.TextoVoltajeSecundario = "240";
    e.TipoTuberia = "No Metálica";
    e.Factores = trazel::ConjuntoFactores::Nec96();
    // The benchmark argument (0 or 1) reaches the calculation only here, through OpcionEconomizar
    // into BalanceoLimitado; it is the only difference between the two runs.
    e.Factores.BalanceoLimitado = trazel::OpcionEconomizar(economizar);
    e.PorcentajeExpansion = 25;
    e.Tablas = trazel::TablasMotorIntegradas();
    // Each row is tipo, watts, volts, amps, then ramal, prin and util, pushed in that order at the
    // end; the 120 V rows are the ones split across the buses, the 240 V rows sit between the
    // bars.
    const struct { const char* tipo; double w, v, a, ramal, prin, util; } unidades[] = {
        {"Refrigerador", 600, 120, 5, 1.25, 1.25, 1},        {"Refrigerador", 450, 120, 3.8, 1.25, 1.25, 1},
        {"Lavaplatos", 1200, 120, 10, 1, 1, 1},             {"Triturador de Basura", 560, 120, 4.7, 1.25, 1.25, 1},
        {"Lavadora de Ropa", 1150, 120, 9.6, 1.25, 1.25, 1}, {"Microondas", 1500, 120, 12.5, 1, 1, 1},
        {"Extractor", 180, 120, 1.5, 1.25, 1.25, 1},         {"Bomba de Piscina", 1100, 120, 9.2, 1.25, 1.25, 1},
        {"Congelador", 700, 120, 5.8, 1.25, 1.25, 1},        {"Tostadora", 1650, 120, 13.8, 1, 1, 1},
        {"Cafetera", 1000, 120, 8.3, 1, 1, 1},               {"Portón Eléctrico", 750, 120, 6.3, 1.25, 1.25, 1},
        {"Aspiradora Central", 1800, 120, 15, 1.25, 1.25, 1}, {"Calentador de Toallas", 250, 120, 2.1, 1, 1, 1},
        {"Sauna", 1500, 120, 12.5, 1, 1, 1},                 {"Deshumidificador", 500, 120, 4.2, 1.25, 1.25, 1},
        {"Ventilador de Ático", 400, 120, 3.3, 1.25, 1.25, 1}, {"Horno Tostador", 1200, 120, 10, 1, 1, 1},
        {"Bomba de Agua", 800, 120, 6.7, 1.25, 1.25, 1},     {"Purificador", 300, 120, 2.5, 1, 1, 1},
        {"Estufa Eléctrica", 8000, 240, 33.3, 1, 1, 0.7},    {"Horno", 4000, 240, 16.7, 1, 1, 0.7},
        {"Secadora de Ropa", 5000, 240, 24, 1, 1, 0.7},      {"Calentador de Agua", 4500, 240, 18.8, 1, 1, 1},
        {"Calentador de Agua", 4500, 240, 18.8, 1, 1, 1},    {"Acondicionador de Aire", 3500, 240, 17.5, 1.25, 1.25, 1},
        {"Acondicionador de Aire", 2500, 240, 12.5, 1.25, 1.25, 1}, {"Bomba de Calor", 5000, 240, 25, 1.25, 1.25, 1},
        {"Bomba de Pozo", 1500, 240, 8, 1.25, 1.25, 1},      {"Jacuzzi", 6000, 240, 25, 1, 1, 1},
    };
    for (const auto& u : unidades) e.Aparatos.push_back({u.tipo, u.w, u.v, u.a, u.ramal, u.prin, u.util});
    return e;
}

// The whole residence, from the captured inputs to the bytes of both
// results files.
void Residencia30Aparatos(benchmark::State& st)
{
    // The house is built once per run, outside the timed loop; any nonzero argument selects
    // economizar.
    const trazel::EntradaVivienda e = CasaGrande(st.range(0) != 0);
    for (auto _ : st) {
        auto r = trazel::CalculoVivienda(e);
        // Aviso is read only when Ok() is false, so its warning text is there to report.
        if (!r.Ok()) st.SkipWithError(r.Aviso->what());
        benchmark::DoNotOptimize(r);
    }
}
// Two runs, economizar=0 and economizar=1, each reported in milliseconds.
BENCHMARK(Residencia30Aparatos)->ArgName("economizar")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
