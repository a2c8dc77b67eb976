#include "residence/balanceo.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Lower-voltage appliances as a dwelling has them: catalogue wattages, some
// of them motors whose demand is 125 % of the nameplate.
std::vector<trazel::Fijo> Realistas(int n)
{
    static const int kWatts[] = {100, 180, 250, 300, 400, 500, 600, 750, 800,
                                 1000, 1100, 1200, 1500, 1650, 1800};
    std::mt19937 gen(1996);
    std::vector<trazel::Fijo> p;
    for (int i = 0; i < n; ++i) {
        int64_t w = kWatts[gen() % std::size(kWatts)];
        bool motor = gen() % 4 == 0;
        p.push_back(trazel::Fijo::DesdeCrudo(w * trazel::Fijo::kEscala * (motor ? 125 : 100) / 100));
    }
    return p;
}

// Powers with four decimals, all different: nearly every group sum is
// distinct, the most the search can be asked to keep.
std::vector<trazel::Fijo> Distintas(int n)
{
    std::mt19937 gen(2026);
    std::vector<trazel::Fijo> p;
    for (int i = 0; i < n; ++i)
        p.push_back(trazel::Fijo::DesdeCrudo(1000000 + int64_t(gen() % 20000000)));
    return p;
}

void Balanceo(benchmark::State& st, std::vector<trazel::Fijo> (*potencias)(int))
{
    const auto p = potencias(static_cast<int>(st.range(0)));
    const bool economizar = st.range(1) != 0;
    for (auto _ : st) {
        auto r = trazel::BalanceoBarras(p, economizar);
        benchmark::DoNotOptimize(r);
    }
}

void Argumentos(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"n", "economizar"})->Unit(benchmark::kMillisecond);
    for (int economizar : {0, 1})
        for (int n : {10, 20, 30, 40}) b->Args({n, economizar});
}

BENCHMARK_CAPTURE(Balanceo, realistas, Realistas)->Apply(Argumentos);
BENCHMARK_CAPTURE(Balanceo, distintas, Distintas)->Apply(Argumentos);

} // namespace
