// Material lists: the per-line and the grouped list of a study of 50
// conduits of 40 floors, built from the shipped samples' conduits (every fan,
// shutter and opening family), with flows varied so that the floors form
// many families.
#include <benchmark/benchmark.h>

#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"
#include "ProjectQuote/Engine/ListeMateriel/OptionsListeMateriel.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Creates one QCoreApplication on first call and reuses it afterwards. argc and argv are static
// because the application keeps references to them, so they must outlive it.
void ApplicationListe()
{
    static int argc = 1;
    static char nom[] = "tmx_bench";
    static char *argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication application(argc, argv);
}

// Holds the reference data that both list builders read. sources() bundles the fields into the
// TSourcesListeMateriel argument that CreationListeMateriel and CreationListeMaterielOption2 take.
struct TSourcesBanc {
    TOptionsListeMateriel options;
    TRechCaracValeur carac;
    TLstVolets volets;
    TLstGrilles grilles;
    QString tourelles;
    TSourcesListeMateriel sources() const { return {options, carac, volets, grilles, tourelles}; }
};

const TSourcesBanc &Sources()
{
    // Loaded on the first call only, from the source tree's Donnees folder. The object is
    // allocated with new and never deleted, so it stays valid for every later benchmark and is not
    // destroyed at exit.
    static const TSourcesBanc *s = [] {
        auto *b = new TSourcesBanc;
        const QString donnees = QStringLiteral(TMX_SOURCE_DIR "/Donnees/");
        b->carac.LoadFromCsv(donnees);
        Charge_Structure_Volet(b->volets, donnees);
        Charge_Structure_Grilles_Exterieures(b->grilles, donnees);
        // Unlike the other fields, this holds a file path, not loaded data.
        b->tourelles = QStringLiteral(TMX_SOURCE_DIR "/tests/data/listes/tourelle_carac.csv");
        return b;
    }();
    return *s;
}

// 50 conduits of 40 floors: the samples' conduits in turn, each with its fan
// row, its floors repeated (flows varied) and its defaults row.
std::unique_ptr<TBatimentTmx> EtudeGeneree()
{
    // The Qt application is created before any study file is read.
    ApplicationListe();
    std::vector<std::unique_ptr<TBatimentTmx>> modeles;
    for (const char *nom : {"Centre_Affaires_Le_Belvedere.etx", "Residence_Les_Tilleuls.etx"}) {
        TResultatLectureEtude lu =
            LitFichierEtude(QStringLiteral(TMX_SOURCE_DIR "/Exemples/") + QLatin1String(nom), QStringLiteral("1.0.0.1"));
        // A sample that fails to read is skipped. If both fail, sources stays empty, and the loop
        // below returns a study with no conduits.
        if (lu.Reussi())
            modeles.push_back(std::move(lu.etude));
    }
    std::vector<const TColonne *> sources;
    for (const auto &m : modeles)
        for (const TColonne *c : *m)
            sources.push_back(c);
    auto etude = std::make_unique<TBatimentTmx>(1);
    for (int i = 0; i < 50 && !sources.empty(); ++i) {
        // The sample conduits are reused in turn. For example, with 7 source conduits, conduit i =
        // 9 copies source 2.
        const TColonne &source = *sources[static_cast<std::size_t>(i) % sources.size()];
        auto colonne = std::make_unique<TColonne>(static_cast<int8_t>(i % 100 + 1), source.TypeColonne, etude.get());
        colonne->NomColonne = QStringLiteral("C%1").arg(i + 1);
        // The count of middle rows: every row except the first (fan) and the last (defaults). It
        // is clamped to 1 so the modulo below never divides by zero on a conduit of two rows or
        // fewer.
        const int milieu = std::max(1, source.Count() - 2);
        for (int n = 0; n < 42; ++n) {
            // n = 0 takes the fan row and n = 41 the defaults row. Rows 1 to 40 cycle through the
            // middle rows: with Count() = 6, milieu = 4, and n = 1, 2, 3, 4, 5 reads rows 1, 2, 3,
            // 4, 1.
            const int indice = n == 0 ? 0 : n == 41 ? source.Count() - 1 : 1 + (n - 1) % milieu;
            const TEtage &e = *source.GetItem(indice);
            // The defaults row is numbered -1 and the others 0 to 40.
            auto copie = std::make_unique<TEtage>(static_cast<int8_t>(n == 41 ? -1 : n), e.Nature, source.TypeColonne);
            CopieEtage(e, *copie);
            // Adds 0 to 60 in steps of 10 by n % 7. For example, n = 8 adds 10, so repeats of the
            // same source row get different flows.
            copie->Debit += static_cast<uint32_t>(10 * (n % 7));
            colonne->Add(std::move(copie));
        }
        etude->Add(std::move(colonne));
    }
    return etude;
}

void BM_ListeMaterielParLigne(benchmark::State &state)
{
    // Building the study and loading the sources happen outside the timed loop.
    const auto etude = EtudeGeneree();
    const TSourcesListeMateriel sources = Sources().sources();
    // The same table is passed to every iteration. The reported line count is the one from the
    // last iteration.
    TTableLignesMateriel table;
    int lignes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lignes = CreationListeMateriel(*etude, sources, table).Lignes);
    state.counters["lignes"] = lignes;
}
BENCHMARK(BM_ListeMaterielParLigne)->Unit(benchmark::kMillisecond);

void BM_ListeMaterielRegroupee(benchmark::State &state)
{
    const auto etude = EtudeGeneree();
    const TSourcesListeMateriel sources = Sources().sources();
    TTableLignesMateriel table;
    // Filled by the grouped builder. Its size is read once, after the last iteration.
    std::vector<TEtageStock> familles;
    int lignes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(lignes = CreationListeMaterielOption2(*etude, sources, table, familles).Lignes);
    state.counters["lignes"] = lignes;
    state.counters["familles"] = static_cast<double>(familles.size());
}
BENCHMARK(BM_ListeMaterielRegroupee)->Unit(benchmark::kMillisecond);

} // namespace
