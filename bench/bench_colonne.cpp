// The column design roads on a 50-floor extraction conduit (an offset every
// tenth floor) with the shipped fan catalogue and fan table: the scenarios
// and duty point with the fan search and the check of the chosen fan (the
// road run after every change of the page), and the real flows at the
// shutters with the chosen fan, beside the earlier real-flow pass.
#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "ColumnDesign/Engine/TablesColonne.h"
#include "PressureDrop/Engine/Colebrook.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "bench/reference/ColonneCinquanteEtages.h"
#include "bench/reference/DebitsReelsReference.h"

#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

const QString kSource = QStringLiteral(TMX_SOURCE_DIR "/");

// A study of one conduit, the shipped catalogues and tables of its own.
struct TBancColonne {
    std::unique_ptr<TBatimentTmx> etude = std::make_unique<TBatimentTmx>(1);
    QStringList libelles;
    TLstVolets volets;
    TLstGrilles grilles;
    std::unique_ptr<TTableVentilateurs> table = std::make_unique<TTableVentilateurs>();
    TBaseZelbor catalogue;
    TTablesColonne tables;
    TContexteColonne c;

    TBancColonne()
    {
        const QString donnees = kSource + QStringLiteral("Donnees/");
        const QString ressource = kSource + QStringLiteral("Ressource/");
        ChargeLibellesComposants(donnees + QStringLiteral("Lib_comp.csv"), libelles);
        Charge_Structure_Volet(volets, donnees);
        Charge_Structure_Grilles_Exterieures(grilles, donnees);
        QString message;
        ChargementDonneesVentilo(donnees + kFichierTableVentilateurs, *table, message);
        catalogue.LoadVentilateursFromCsv(ressource + QStringLiteral("Ventilateurs.csv"),
                                          ressource + QStringLiteral("CourbesExternes/"),
                                          ressource + QStringLiteral("EfficaciteExterneEN131417/"), 0, false);

        auto colonne = ColonneCinquanteEtages(etude.get());
        TColonne *conduit = colonne.get();
        etude->Add(std::move(colonne));
        c = tables.Contexte(conduit, etude.get(), {&volets, &grilles, &catalogue, table.get(), &libelles});
        c.Reglages.Page = PageVentilateur::Tourelle;

        // The first fan of the list is chosen.
        RechercheVentilateurs(c);
        if (!ChoixVentilateur(c, 1).Enregistre)
            throw std::runtime_error("aucun ventilateur pour le conduit de 50 étages");
    }
};

TBancColonne &Banc()
{
    static TBancColonne banc;
    return banc;
}

// The friction factor's cost over the iterations, as counters: its calls
// and the searches they ran per pass, and the residuals evaluated per search
// (in extended and in double precision).
void CompteFrottement(benchmark::State &state, const TEvaluationsColebrook &avant)
{
    const TEvaluationsColebrook apres = EvaluationsColebrook();
    const double passes = static_cast<double>(state.iterations());
    const double recherches = static_cast<double>(apres.recherches - avant.recherches);
    state.counters["frottement_appels"] = static_cast<double>(apres.appels - avant.appels) / passes;
    state.counters["frottement_recherches"] = recherches / passes;
    if (recherches > 0) {
        state.counters["F_etendu_par_recherche"] = static_cast<double>(apres.residus - avant.residus) / recherches;
        state.counters["F_double_par_recherche"]
            = static_cast<double>(apres.residusDouble - avant.residusDouble) / recherches;
    }
}

void BM_ColonneScenariosRechercheVerification(benchmark::State &state)
{
    TBancColonne &banc = Banc();
    for (auto _ : state) {
        const TResultatRechercheVentilateurs r = RechercheVentilateurs(banc.c);
        benchmark::DoNotOptimize(r.NombreLignes);
        benchmark::DoNotOptimize(VerifierVentilateurApresCalcul(banc.c).Supprime);
    }
    state.counters["scenarios"] = static_cast<double>(banc.tables.Resume.NombreLignes());
    state.counters["ventilateurs"] = static_cast<double>(NombreLignesVentilateurs(banc.c));
}
BENCHMARK(BM_ColonneScenariosRechercheVerification)->Unit(benchmark::kMillisecond);

void BM_ColonneDebitsReels(benchmark::State &state)
{
    TBancColonne &banc = Banc();
    RechercheVentilateurs(banc.c);
    const TEvaluationsColebrook avant = EvaluationsColebrook();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculerDebitsAuxVolets(banc.c).Avertissement);
    CompteFrottement(state, avant);
    state.counters["debit_etage_1"] = static_cast<double>(TrouveEtage(*banc.c.Colonne, 1)->DebitOptimise);
}
BENCHMARK(BM_ColonneDebitsReels)->Unit(benchmark::kMillisecond);

// Its anchor: the same pass as it stood before it kept the leaks per trial
// flow (bench/reference), with the friction factor's step-by-step search,
// on the same conduit and fan.
void BM_ColonneDebitsReelsPasseAnterieure(benchmark::State &state)
{
    TBancColonne &banc = Banc();
    RechercheVentilateurs(banc.c);
    const TColebrookPasAPas pasAPas;
    const TEvaluationsColebrook avant = EvaluationsColebrook();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReferenceDebitsReels::CalculerDebitsAuxVolets(banc.c).Avertissement);
    CompteFrottement(state, avant);
    state.counters["debit_etage_1"] = static_cast<double>(TrouveEtage(*banc.c.Colonne, 1)->DebitOptimise);
}
BENCHMARK(BM_ColonneDebitsReelsPasseAnterieure)->Unit(benchmark::kMillisecond);

} // namespace
