// Pressure-drop hot paths: the straight duct with its Colebrook search and
// each shutter law, a million calls each (time per call reported).
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/LoisVolets.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t kMillion = 1000000;

void BM_PressionConduitDroitColebrook(benchmark::State &state)
{
    long double q = 3600;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PDCLineaireRectangulaire(q, 400, 200, 3000));
        q += 0.001L; // a new flow each call: no search is skipped
    }
}
BENCHMARK(BM_PressionConduitDroitColebrook)->Iterations(kMillion);

void BM_PressionLoiStandard(benchmark::State &state)
{
    double q = 3000, tg = 0, tv = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdcVoletStandard(-40, -40, 600, 500, 400, q, 400, 50, 110, 30, 0, 2, 0, false, tg, tv));
        q += 0.001;
    }
}
BENCHMARK(BM_PressionLoiStandard)->Iterations(kMillion);

void BM_PressionKrabel(benchmark::State &state)
{
    double q = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdcSecondaireKrabel20(580, 520, false, q, 0));
        benchmark::DoNotOptimize(PdcSecondaireKrabel21(610, 510, true, q, 0));
        q += 0.001;
    }
}
BENCHMARK(BM_PressionKrabel)->Iterations(kMillion);

void BM_PressionBrodimexa(benchmark::State &state)
{
    double q = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdcVoletBrodimexa(1, 10, 0, q, 500, 800));
        q += 0.001;
    }
}
BENCHMARK(BM_PressionBrodimexa)->Iterations(kMillion);

void BM_PressionFenlurk(benchmark::State &state)
{
    double q = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdcVoletFenlurk(4, true, true, q, 20, 600, 500));
        q += 0.001;
    }
}
BENCHMARK(BM_PressionFenlurk)->Iterations(kMillion);

void BM_PressionSepluk(benchmark::State &state)
{
    double q = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdcVoletSepluk(4, q, 5, 600, 700));
        q += 0.001;
    }
}
BENCHMARK(BM_PressionSepluk)->Iterations(kMillion);

void BM_PressionFenlurkPanneau(benchmark::State &state)
{
    double q = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PdcVoletFenlurkPanneau(1, q, 1000, 1000));
        q += 0.001;
    }
}
BENCHMARK(BM_PressionFenlurkPanneau)->Iterations(kMillion);

} // namespace
