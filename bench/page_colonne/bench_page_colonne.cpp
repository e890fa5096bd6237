// A floor choice on the column page of a 50-floor conduit: selecting a
// floor (its product pages, its shutter search, its row) and choosing a size
// in its grid (the floor stored, the scenarios, the duty point, the fan
// check, the search again and the changed rows drawn); and a floor deleted
// from 50 fitted floors under a fan (the scenarios, the real flows of every
// floor computed again with the fan, the rows drawn), on the program's data
// beside the executable, offscreen.
//
//   build/bin/tmx_bench_page_colonne
#include <benchmark/benchmark.h>

#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/EditionEtages.h"
#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/Grille.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>

#include <memory>

namespace {

struct TBancPage {
    std::unique_ptr<TfrmPrincipale> principale;
    TFrm_mode_col *page = nullptr;
    TColonne *conduit = nullptr;

    // toutPose: every floor added is a copy of the conduit's first floor,
    // its shutter fitted; otherwise of its defaults, without a product.
    explicit TBancPage(bool toutPose = false)
    {
        Platform::setMessageHandler([](Platform::MessageKind, const QString &, const QString &) {
            return Platform::Answer::Ok;
        });
        principale = std::make_unique<TfrmPrincipale>(
            QStringList{}, TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});
        page = new TFrm_mode_col(*principale);
        TFrm_mode_col::TaillesSorties() = &ListesTaillesSorties();
        ChargeTableVentilateursScenarios();
        new Tfrm_scenario(principale.get());
        principale->resize(1280, 1024);
        principale->show();
        QApplication::processEvents();
        TResultatLectureEtude lu =
            LitFichierEtude(QStringLiteral(TMX_SOURCE_DIR "/Exemples/Residence_Les_Tilleuls.etx"),
                            QString::fromLatin1(Platform::kVersionText));
        if (!lu.Reussi())
            throw std::runtime_error("étude d'exemple illisible");
        DefinitBatimentEnCours(std::move(lu.etude));
        for (TColonne *c : *BatimentEnCours)
            if (c->NomColonne == QStringLiteral("VH1"))
                conduit = c;
        if (!conduit)
            throw std::runtime_error("conduit VH1 absent");
        // Grown to 50 floors by inserting copies of its defaults (or of its
        // fitted first floor).
        int etages = 0;
        for (const TEtage *e : *conduit)
            if (e->Nature != 1 && e->Nature != 2)
                etages = std::max<int>(etages, e->NumEtage);
        for (; etages < 50; ++etages) {
            InsereEtage(*conduit, 2);
            ++conduit->NombreEtage;
            if (toutPose)
                CopieEtage(*Etage(1), *Etage(2));
        }
        NumColonneEnCours = static_cast<uint8_t>(conduit->NumColonne);
        TypeColonneEnCours = conduit->TypeColonne;
        CommandesGestionProjet().PreparerConduit()(*conduit, conduit->TypeColonne);
        CommandesGestionProjet().OuvrirConduit()(*conduit, conduit->TypeColonne);
        QApplication::processEvents();
    }

    TEtage *Etage(int n) const
    {
        for (TEtage *e : *conduit)
            if (e->NumEtage == n && e->Nature != 2)
                return e;
        return nullptr;
    }
};

// Made at the first benchmark that needs it (one bench at a time: the page
// shows one conduit), freed before the application object (its windows
// cannot outlive it).
std::unique_ptr<TBancPage> &BancEnCours()
{
    static std::unique_ptr<TBancPage> banc;
    return banc;
}

TBancPage &Banc(bool toutPose = false)
{
    static bool pose = false;
    if (BancEnCours() && pose != toutPose)
        BancEnCours().reset();
    if (!BancEnCours())
        BancEnCours() = std::make_unique<TBancPage>(toutPose);
    pose = toutPose;
    return *BancEnCours();
}

void BM_PageColonneSelectionEtage(benchmark::State &state)
{
    TBancPage &banc = Banc();
    int n = 40;
    for (auto _ : state) {
        banc.page->SelectionnerEtage(n);
        n = n == 40 ? 41 : 40;
    }
}
BENCHMARK(BM_PageColonneSelectionEtage)->Unit(benchmark::kMillisecond);

void BM_PageColonneChoixTaille(benchmark::State &state)
{
    TBancPage &banc = Banc();
    banc.page->SelectionnerEtage(45);
    const int onglet = banc.page->OngletActif();
    if (onglet < 0 || onglet >= kNombreGrillesColonne) {
        state.SkipWithError("aucune grille de volets sur l'étage 45");
        return;
    }
    const auto grille = static_cast<TGrilleColonne>(onglet);
    int ligne = 1;
    for (auto _ : state) {
        banc.page->ChoisitTaille(grille, ligne);
        ligne = ligne == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_PageColonneChoixTaille)->Unit(benchmark::kMillisecond);

// "Supprimer l'étage en cours" on floor 25 of 50 under a fan: the floors
// renumbered, the scenarios, every floor's real flows computed again with
// the fan, the rows drawn. Argument 0: the conduit of the benches above (its
// own fitted floors, the others without a product); 1: every floor fitted
// with the shutter of its first floor. Between two runs, out of the timing,
// the floor deleted is added again at the bottom, so that every run deletes
// from the same conduit.
void BM_PageColonneSuppressionEtageAvecVentilateur(benchmark::State &state)
{
    TBancPage &banc = Banc(state.range(0) != 0);
    // A fan fit for 50 floors: the conduit's own, or the first the list
    // offers when it is too weak for them.
    if (!PorteVentilateur(banc.Etage(0))) {
        banc.page->SelectionnerEtage(0);
        banc.page->ChoisitVentilateur(1);
    }
    if (!PorteVentilateur(banc.Etage(0))) {
        state.SkipWithError("aucun ventilateur pour le conduit de 50 étages");
        return;
    }
    TEtage supprime(-1, NatureVolet, banc.conduit->TypeColonne);
    for (auto _ : state) {
        state.PauseTiming();
        CopieEtage(*banc.Etage(25), supprime);
        banc.page->SelectionnerEtage(25);
        state.ResumeTiming();
        banc.page->btSupprimerEtageClick();
        state.PauseTiming();
        banc.page->btAjouterEtageClick();
        if (TEtage *dernier = banc.Etage(banc.page->GrilleEtages()->rowCount() - 1))
            CopieEtage(supprime, *dernier);
        state.ResumeTiming();
    }
    int poses = 0;
    for (const TEtage *e : *banc.conduit)
        poses += e->Nature != 1 && e->Nature != 2 && e->ComposantPose ? 1 : 0;
    state.counters["etages_poses"] = poses;
    state.counters["debit_etage_1"] = static_cast<double>(banc.Etage(1)->DebitOptimise);
}
BENCHMARK(BM_PageColonneSuppressionEtageAvecVentilateur)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BancEnCours().reset();
    return 0;
}
