// A floor choice on the column page of a 50-floor conduit: selecting a
// floor (its product pages, its shutter search, its row) and choosing a size
// in its grid (the floor stored, the scenarios, the duty point, the fan
// check, the search again and the changed rows drawn), on the program's data
// beside the executable, offscreen.
//
//   build/bin/tmx_bench_page_colonne
#include <benchmark/benchmark.h>

#include "ColumnDesign/Engine/EditionEtages.h"
#include "ColumnDesign/Forms/ModeCol.h"
#include "Demarrage.h"
#include "DesignDialogs/Forms/Scenario.h"
#include "Platform/Core/Messages.h"
#include "Platform/Ui/Grille.h"
#include "Platform/VersionInfo.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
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

    TBancPage()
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
        // Grown to 50 floors by inserting copies of its defaults.
        int etages = 0;
        for (const TEtage *e : *conduit)
            if (e->Nature != 1 && e->Nature != 2)
                etages = std::max<int>(etages, e->NumEtage);
        for (; etages < 50; ++etages) {
            InsereEtage(*conduit, 2);
            ++conduit->NombreEtage;
        }
        NumColonneEnCours = static_cast<uint8_t>(conduit->NumColonne);
        TypeColonneEnCours = conduit->TypeColonne;
        CommandesGestionProjet().PreparerConduit()(*conduit, conduit->TypeColonne);
        CommandesGestionProjet().OuvrirConduit()(*conduit, conduit->TypeColonne);
        QApplication::processEvents();
    }
};

// Made at the first benchmark that needs it, freed before the application
// object (its windows cannot outlive it).
std::unique_ptr<TBancPage> &BancEnCours()
{
    static std::unique_ptr<TBancPage> banc;
    return banc;
}

TBancPage &Banc()
{
    if (!BancEnCours())
        BancEnCours() = std::make_unique<TBancPage>();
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
