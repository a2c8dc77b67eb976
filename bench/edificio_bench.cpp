#include "building/motor_edificio.h"

#include "common/nombres.h"
#include "config/tablas_integradas.h"

#include <benchmark/benchmark.h>

namespace {

// 30 towers of 100 floors x 8 apartments, 30 appliance units an apartment
// (20 at 120 V for the bus split, 10 between the bars), towers from 20 to
// 155 m away: every floor and tower feeder goes through the drop test.
trazel::EntradaEdificio EdificioGrande()
{
    trazel::EntradaEdificio e;
    e.Torres = trazel::Valor(30.0);
    e.PisosPorTorre = trazel::Valor(100.0);
    e.AptosPorPiso = trazel::Valor(8.0);
    e.AptosPorTorre = trazel::Valor(800.0);
    e.AlturaPiso = trazel::Valor(3.0);
    e.Area = trazel::Valor(120.0);
    e.Salidas = trazel::Valor(30.0);
    e.CargaComun = trazel::Valor(50000.0);
    e.Perdida = trazel::Valor(3.0);
    e.TextoVoltajePrimario = "120";
    e.TextoVoltajeSecundario = "208";
    // Metallic conduit: in PVC the grounding conductor of a feeder this size
    // (sized on the whole current) could not share a conduit with anything.
    e.TipoTuberia = "Metálica";
    for (int k = 0; k < 30; ++k) e.DistanciaTorresPies.push_back((10 + 5 * k) / 0.3048);
    e.Factores = trazel::ConjuntoFactores::Nec96();
    e.PorcentajeExpansion = trazel::Valor(15.0);
    e.Tablas = trazel::TablasMotorIntegradas();
    e.Resistencias = trazel::LeerTablaResistencias(trazel::LineasIntegradas(trazel::archivos::kResistencias));
    const struct { const char* tipo; double w, v, a, f; } u[] = {
        {"Refrigerador", 600, 120, 5, 1.25},        {"Refrigerador", 450, 120, 3.8, 1.25},
        {"Lavaplatos", 1200, 120, 10, 1},           {"Triturador de Basura", 560, 120, 4.7, 1.25},
        {"Lavadora de Ropa", 1150, 120, 9.6, 1.25}, {"Microondas", 1500, 120, 12.5, 1},
        {"Extractor", 180, 120, 1.5, 1.25},         {"Bomba de Piscina", 1100, 120, 9.2, 1.25},
        {"Congelador", 700, 120, 5.8, 1.25},        {"Tostadora", 1650, 120, 13.8, 1},
        {"Cafetera", 1000, 120, 8.3, 1},            {"Portón Eléctrico", 750, 120, 6.3, 1.25},
        {"Aspiradora Central", 1800, 120, 15, 1.25}, {"Calentador de Toallas", 250, 120, 2.1, 1},
        {"Sauna", 1500, 120, 12.5, 1},              {"Deshumidificador", 500, 120, 4.2, 1.25},
        {"Ventilador de Ático", 400, 120, 3.3, 1.25}, {"Horno Tostador", 1200, 120, 10, 1},
        {"Bomba de Agua", 800, 120, 6.7, 1.25},     {"Purificador", 300, 120, 2.5, 1},
        {"Estufa Eléctrica", 8000, 208, 38.5, 1},   {"Horno", 4000, 208, 19.2, 1},
        {"Secadora de Ropa", 5000, 208, 24, 1},     {"Calentador de Agua", 4500, 208, 21.6, 1},
        {"Calentador de Agua", 4500, 208, 21.6, 1}, {"Acondicionador de Aire", 3500, 208, 16.8, 1.25},
        {"Acondicionador de Aire", 2500, 208, 12, 1.25}, {"Bomba de Calor", 5000, 208, 24, 1.25},
        {"Bomba de Pozo", 1500, 208, 7.2, 1.25},    {"Jacuzzi", 6000, 208, 28.8, 1},
    };
    for (const auto& a : u)
        e.Aparatos.push_back({{a.tipo, a.w, a.v, a.a, a.f, a.f, 0.7}, 10, 5, 800, 24000});
    return e;
}

// From the captured inputs to the bytes of all six files and both feeder
// texts.
void Edificio30x100x8(benchmark::State& st)
{
    const trazel::EntradaEdificio e = EdificioGrande();
    for (auto _ : st) {
        auto r = trazel::CalculoEdificio(e);
        if (!r.Ok()) st.SkipWithError(r.Aviso->what());
        auto pisos = trazel::BytesAlimentadores(r.AlimPisos);
        auto torres = trazel::BytesAlimentadores(r.AlimTorres);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(pisos);
        benchmark::DoNotOptimize(torres);
    }
}
BENCHMARK(Edificio30x100x8)->Unit(benchmark::kMillisecond);

} // namespace
