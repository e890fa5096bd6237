// Pressure-drop hot paths: the straight duct with its Colebrook search and
// each shutter law, a million calls each (time per call reported); the
// friction factor beside its step-by-step definition.
#include "PressureDrop/Engine/Colebrook.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/LoisVolets.h"
#include "PressureDrop/Engine/MoteurColonne.h"
#include "PressureDrop/Engine/TableScenarios.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <cmath>
#include <memory>
#include <random>
#include <vector>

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

// The friction factor alone over 4096 ducts drawn once (relative roughness
// 0 to 0.05, Reynolds numbers 2000 to 1e7 by decades), beside its anchor,
// the step-by-step grid search that defines it (every residual evaluated).
const std::vector<std::pair<long double, long double>> &TermesColebrook()
{
    static const auto termes = [] {
        std::vector<std::pair<long double, long double>> t;
        std::mt19937_64 alea(47);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        for (int i = 0; i < 4096; ++i)
            t.emplace_back(0.05L * u(alea) / 3.71L, 2000.0L * std::pow(5000.0L, static_cast<long double>(u(alea))));
        return t;
    }();
    return termes;
}

template <long double (*Recherche)(long double, long double)>
void Colebrook(benchmark::State &state)
{
    const auto &termes = TermesColebrook();
    std::size_t i = 0;
    const TEvaluationsColebrook avant = EvaluationsColebrook();
    for (auto _ : state) {
        const auto &[t, Re] = termes[i++ & 4095];
        benchmark::DoNotOptimize(Recherche(t, Re));
    }
    // The residuals F evaluated per search, in extended and double precision.
    const TEvaluationsColebrook apres = EvaluationsColebrook();
    const double recherches = static_cast<double>(apres.recherches - avant.recherches);
    if (recherches > 0) {
        state.counters["F_etendu"] = static_cast<double>(apres.residus - avant.residus) / recherches;
        state.counters["F_double"] = static_cast<double>(apres.residusDouble - avant.residusDouble) / recherches;
    }
}
void BM_ColebrookFrottement(benchmark::State &state) { Colebrook<FrottementColebrookTerme>(state); }
void BM_ColebrookFrottementPasAPas(benchmark::State &state) { Colebrook<FrottementColebrookPasAPas>(state); }
BENCHMARK(BM_ColebrookFrottement);
BENCHMARK(BM_ColebrookFrottementPasAPas);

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

// A 50-floor extraction conduit: a shutter on every floor, an offset
// network on every tenth.
std::unique_ptr<TColonne> Colonne50Etages()
{
    auto colonne = std::make_unique<TColonne>(1, 0, nullptr);
    for (int n = 1; n <= 50; ++n) {
        auto e = std::make_unique<TEtage>(static_cast<int8_t>(n), 0, 0);
        e->LargeurConduit = 600;
        e->ProfondeurConduit = 400;
        e->HauteurSousPlafond = 2800;
        e->Debit = 6000;
        e->Pdc = 35.0;
        e->TypeMontage = 1;
        e->EpaisseurVolet = 110;
        e->EpaisseurConduit = 30;
        e->EpaisseurManchon = 30;
        e->DimensionX = 400;
        if (n % 10 == 0) {
            e->Devoiement = true;
            TReseau &r = e->ReseauDevoiement;
            r.Depart.Famille = 0;
            r.Depart.Hauteur = 400;
            r.Depart.Largeur = 600;
            r.Arrivee = r.Depart;
            r.AjouteComposant(1, 0, QStringLiteral("00"));
            r.AjouteComposant(0, 0, QStringLiteral("1200"));
            r.AjouteComposant(1, 0, QStringLiteral("00"));
        }
        colonne->Add(std::move(e));
    }
    return colonne;
}

// The branch of the floor in fire, as the column page builds it.
int32_t ConstitueBranche(TTableElementsColonne &t, const TColonne &colonne, int feu)
{
    t.VideLignes();
    int i = 0;
    int32_t debit = 0;
    auto ajoute = [&](uint8_t code, const TEtage &e, int32_t propre, double parametre) {
        TEnr_Element_Colonne l;
        l.Forme = 5;
        l.CodeElement = code;
        l.Cote1 = static_cast<int32_t>(e.LargeurConduit);
        l.Cote2 = static_cast<int32_t>(e.ProfondeurConduit);
        l.NumEtage = static_cast<uint8_t>(e.NumEtage);
        l.Debit = propre;
        l.Parametre = parametre;
        debit += code == 146 ? propre : 0;
        l.DebitCumule = debit;
        (void)t.Ecrit(++i, l);
    };
    for (const TEtage *e : colonne) {
        if (e->NumEtage < feu)
            continue;
        if (e->NumEtage == feu) {
            debit = static_cast<int32_t>(e->Debit);
            ajoute(135, *e, debit, 0);
        } else {
            ajoute(145, *e, 0, 0);
            ajoute(146, *e, 150, 0);
            if (e->Devoiement)
                ajoute(147, *e, 0, 0);
        }
        ajoute(1, *e, 0, e->HauteurSousPlafond / 1000.0);
    }
    ajoute(148, *colonne.GetItem(colonne.Count() - 1), 0, 0);
    ajoute(144, *colonne.GetItem(colonne.Count() - 1), 0, 0);
    return t.Ligne(1)->Debit;
}

// Every fire scenario of the conduit: one full recompute per iteration.
// With `debitsNouveaux`, every recompute starts from fire-floor flows never
// computed before (as when the user types a new flow), so no friction factor
// is known from an earlier recompute; otherwise the same conduit is computed
// again (as when an unrelated field changes).
void scenarios50Etages(benchmark::State &state, bool debitsNouveaux)
{
    auto colonne = Colonne50Etages();
    TContexteMoteurColonne ctx;
    ctx.ModeCalcul = 2;
    ctx.Colonne = colonne.get();
    TTableElementsColonne table;
    TTableScenarios scenarios;
    double debit = 6000;
    for (auto _ : state) {
        if (debitsNouveaux) {
            debit += 1;
            for (TEtage *e : *colonne)
                e->Debit = debit;
        }
        DebuteCalculScenarios(scenarios);
        for (int feu = 1; feu <= 50; ++feu) {
            const int32_t debitBranche = ConstitueBranche(table, *colonne, feu);
            int32_t dr = 0, q = 0, a = 0, b = 0;
            double total = 0;
            CalculPdcColonne(table, ctx, {debitBranche, 600, 400}, dr, q, a, b, total);
            (void)EnregistreScenario(scenarios, feu, feu, 1, 9, 4, 600, 400, feu, debitBranche, debitBranche, total);
        }
        benchmark::DoNotOptimize(scenarios.Ligne(50)->PdcTotale);
    }
}

void BM_PressionScenarios50Etages(benchmark::State &state) { scenarios50Etages(state, false); }
void BM_PressionScenarios50EtagesDebitsNouveaux(benchmark::State &state) { scenarios50Etages(state, true); }
BENCHMARK(BM_PressionScenarios50Etages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PressionScenarios50EtagesDebitsNouveaux)->Unit(benchmark::kMillisecond);

} // namespace
