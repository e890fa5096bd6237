// Axial smoke-fan tables: loading of the shipped tables, and the selection
// over them and over a catalogue scaled up from them (each configuration
// repeated at slightly different blade settings by the fan laws).
#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QString dossierRessource() { return QStringLiteral(TMX_SOURCE_DIR "/Ressource"); }

const TTablesQuobrins &tablesLivrees()
{
    static const TTablesQuobrins tables = [] {
        TTablesQuobrins t;
        t.chargementDesDonnees(dossierRessource());
        return t;
    }();
    return tables;
}

// The shipped tables with a catalogue of `facteur` variants per configuration:
// variant v scales flows by s and pressures by s^2 (s from 0.8 to 1.2).
TTablesQuobrins tablesAgrandies(int facteur)
{
    TTablesQuobrins t = tablesLivrees();
    t.CatalogueQuobrins.Clear();
    for (const TQuobrin &q : tablesLivrees().CatalogueQuobrins.quobrins()) {
        for (int v = 0; v < facteur; ++v) {
            const double s = facteur > 1 ? 0.8 + 0.4 * v / (facteur - 1) : 1.0;
            TQuobrin n = q;
            for (int i = 0; i < TQuobrin::kNbPointsStockes; ++i) {
                n.V[i] *= s;
                n.P[i] *= s * s;
                n.W[i] *= s * s * s;
            }
            t.CatalogueQuobrins.ajouterUnQuobrin(n);
        }
    }
    return t;
}

THypothesesQuobrins duty(bool deuxVitesses)
{
    THypothesesQuobrins h;
    h.typeQuobrin = QStringLiteral("F400");
    h.deuxVitesses = deuxVitesses;
    h.setDiametre(0);
    h.debit = 9000;
    h.debitPetiteVitesse = 3000;
    h.pression = 300;
    h.tolerance = 10;
    h.grilleCoteHelice = true;
    return h;
}

void BM_QuobrinsChargement(benchmark::State &state)
{
    for (auto _ : state) {
        TTablesQuobrins t;
        t.chargementDesDonnees(dossierRessource());
        benchmark::DoNotOptimize(t.CatalogueQuobrins.count());
    }
}
BENCHMARK(BM_QuobrinsChargement)->Unit(benchmark::kMillisecond);

void BM_QuobrinsSelection(benchmark::State &state)
{
    TTablesQuobrins t = tablesAgrandies(static_cast<int>(state.range(0)));
    const THypothesesQuobrins h = duty(state.range(1) != 0);
    std::size_t retenus = 0;
    for (auto _ : state) {
        const auto r = t.CatalogueQuobrins.getValidationQuobrins(h, false, t);
        retenus = r->quobrins().size();
        benchmark::DoNotOptimize(retenus);
    }
    state.counters["configurations"] = t.CatalogueQuobrins.count();
    state.counters["retenues"] = static_cast<double>(retenus);
}
// Shipped catalogue (x1) and scaled up x50 and x500; one and two speeds.
BENCHMARK(BM_QuobrinsSelection)->Args({1, 0})->Args({1, 1})->Args({50, 0})->Args({500, 0})->Unit(benchmark::kMicrosecond);

} // namespace
