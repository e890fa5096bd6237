// The shipped dwelling configurations of both rule sets load, and every
// terminal they name is in the shipped terminal catalogue.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "VentilationModels/Engine/DebitsCollectif.h"
#include "VentilationModels/Engine/RT2005.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>

namespace {

QString dossierRessource() { return TestSupport::sourcePath("Ressource/"); }

// Regulatory kitchen maximum and total minimum extract flows by number of
// main rooms (T1 .. T7).
constexpr double kCuisineMax[] = {75, 90, 105, 120, 135, 135, 135};
// Both tables are indexed by room count minus one, so T1 is index 0.
constexpr int kTotalMin[] = {35, 60, 75, 90, 105, 120, 135};

// Drops the first character and parses the rest, so "T3" gives 3. A non-numeric rest gives 0,
// which the 1-to-7 range checks reject.
int nbPieces(const QString &type) { return type.mid(1).toInt(); }

TEST(VentilationConfigsLivrees, FichiersDesDeuxJeux)
{
    // The exact set of shipped files. Both lists are sorted, so listing order does not matter.
    const QStringList attendus = {
        "AT2018_HygroACollectif.csv", "AT2018_HygroAMi.csv",      "AT2018_HygroBCollectif.csv",
        "AT2018_HygroBMi.csv",        "AT2018_HygroGazCollectif.csv", "RT2005_AutoCollectif.csv",
        "RT2005_AutoDFMi.csv",        "RT2005_AutoGazCollectif.csv", "RT2005_AutoSfMI.csv",
        "RT2005_AutoWuxen.csv",       "RT2005_HygroA.csv",        "RT2005_HygroB.csv",
        "RT2005_HygroDFMi.csv",       "RT2005_HygroDfMi.csv",     "RT2005_HygroGazCollectif.csv"};
    QStringList presents = QDir(dossierRessource()).entryList({"RT2005_*", "AT2018_*"}, QDir::Files, QDir::Name);
    QStringList tries = attendus;
    tries.sort();
    presents.sort();
    EXPECT_EQ(presents, tries);

    // The two names that differ only by case hold the same file.
    QFile a(dossierRessource() + "RT2005_HygroDfMi.csv");
    // Both files are opened and their contents compared, so the two names must hold identical
    // data.
    QFile b(dossierRessource() + "RT2005_HygroDFMi.csv");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(VentilationConfigsLivrees, ConfigurationsEtBouches)
{
    // One terminal catalogue is loaded and used by both rule sets in the loop.
    const auto base = ChargeBaseBouche(dossierRessource(), 1);
    ASSERT_FALSE(base->bouches.empty());
    for (int noAT : {0, 1}) {
        TRT2005 rt;
        rt.LoadAllConfigs(dossierRessource(), noAT);
        // The flag says whether a list holds gas configurations; only HygroGazCol is marked true.
        const std::pair<const TListeConfigsHygro *, bool> hygro[] = {
            {&rt.HygroACol, false}, {&rt.HygroBCol, false}, {&rt.HygroGazCol, true}, {&rt.HygroAMi, false},
            {&rt.HygroBMi, false},  {&rt.HygroDfMi, false}, {&rt.HygroAWuxenMi, false}, {&rt.HygroBWuxenMi, false}};
        for (const auto &[liste, gaz] : hygro) {
            // Stops at the first empty list, and streams the rule set so the failure shows which
            // set.
            ASSERT_FALSE(liste->empty()) << noAT;
            for (const auto &c : *liste) {
                const std::string ligne = std::to_string(noAT) + " " + c->TypeDeLogement.toStdString() + " "
                                          + c->BoucheCUISINE.toStdString();
                // The room count must be 1 to 7, because it indexes kCuisineMax and kTotalMin.
                const int n = nbPieces(c->TypeDeLogement);
                ASSERT_TRUE(n >= 1 && n <= 7) << ligne;
                // Every terminal named is in the catalogue.
                for (const QString *nom : c->Bouches()) {
                    // Empty names are unused slots and need no catalogue entry.
                    if (!nom->isEmpty()) {
                        EXPECT_NE(base->GetBoucheByNom(*nom), nullptr) << ligne << " : " << nom->toStdString();
                    }
                }
                // One terminal per room of the configuration.
                const auto places = [](std::initializer_list<const QString *> noms) {
                    // Counts the filled slots. With SDB 2, exactly two of the six bathroom names
                    // must be non-empty.
                    int k = 0;
                    for (const QString *nom : noms)
                        k += !nom->isEmpty();
                    return k;
                };
                EXPECT_EQ(places({&c->BoucheSDB1, &c->BoucheSDB2, &c->BoucheSDB3, &c->BoucheSDB4, &c->BoucheSDB5,
                                  &c->BoucheSDB6}),
                          c->SDB)
                    << ligne;
                EXPECT_EQ(places({&c->BoucheWC1, &c->BoucheWC2, &c->BoucheWC3}), c->WC) << ligne;
                EXPECT_EQ(places({&c->BoucheSdbWcCommun1, &c->BoucheSdbWcCommun2, &c->BoucheSdbWcCommun3,
                                  &c->BoucheSdbWcCommun4}),
                          c->SdbWcCommun)
                    << ligne;
                EXPECT_EQ(places({&c->BoucheSDE1, &c->BoucheSDE2, &c->BoucheSDE3}), c->SDE) << ligne;
                // The kitchen reaches the regulatory kitchen flow; gas lists
                // have gas kitchens and only they do.
                const TBouche *cuisine = base->GetBoucheByNom(c->BoucheCUISINE);
                ASSERT_NE(cuisine, nullptr) << ligne;
                // The larger of the kitchen's timed and maximum flows must reach the table value:
                // a T4 needs at least 120.
                EXPECT_GE(std::max(cuisine->QMaxTempo, cuisine->Qmax), kCuisineMax[n - 1]) << ligne;
                // A gas kitchen must appear in the gas list, and the gas list must hold only gas
                // kitchens.
                EXPECT_EQ(cuisine->isGaz, gaz) << ligne;
                EXPECT_GT(c->GetQmin(*base), 0) << ligne;
                // The maximum flow must not fall below the minimum flow of the same configuration.
                EXPECT_GE(c->GetQmax(*base, 10), c->GetQmin(*base)) << ligne;
                EXPECT_GT(c->GetQvRep(), 0) << ligne;
                EXPECT_GT(c->Smea, 0) << ligne;
            }
        }
        // Self-regulating lists are checked only on flows: Qmin against the regulatory total, and
        // Qmax strictly above Qmin.
        for (const TListeConfigsAuto *liste : {&rt.AutoCol, &rt.AutoGazCol, &rt.AutoSfMi, &rt.AutoWuxenMi,
                                               &rt.AutoDfMi}) {
            ASSERT_FALSE(liste->empty()) << noAT;
            for (const auto &c : *liste) {
                const int n = nbPieces(c->TypeDeLogement);
                ASSERT_TRUE(n >= 1 && n <= 7) << c->TypeDeLogement.toStdString();
                // For example, a T3 needs Qmin of at least 75.
                EXPECT_GE(c->Qmin, kTotalMin[n - 1]) << c->TypeDeLogement.toStdString();
                EXPECT_GT(c->Qmax, c->Qmin) << c->TypeDeLogement.toStdString();
            }
        }
    }
}

// A typical building of 6 T2, 10 T3 and 4 T4, each with one bathroom and one WC, is run through
// system codes 1 to 5 under rule set 1.
TEST(VentilationConfigsLivrees, ImmeubleTypique)
{
    TRT2005 rt;
    rt.LoadAllConfigs(dossierRessource(), 1);
    const auto base = ChargeBaseBouche(dossierRessource(), 1);
    TSaisie s;
    s.Marche = 3;
    s.Typologie = 1;
    s.ECS = 2;
    for (int systeme : {1, 2, 3, 4, 5}) {
        s.Systeme = systeme;
        // Dwellings are rebuilt for each system, so the lists do not accumulate across passes.
        s.AssistantCol.Logements.clear();
        for (auto [type, nombre] : {std::pair{"T2", 6}, {"T3", 10}, {"T4", 4}}) {
            auto l = std::make_unique<TLogementZelbor>();
            l->TypeLogement = type;
            l->Nombre = nombre;
            l->NbBain = l->NbWC = 1;
            s.AssistantCol.Logements.push_back(std::move(l));
        }
        // A false return means no problem was found, as the collective-flow tests also show.
        EXPECT_FALSE(UpdateDebitsCollectif(s, rt, *base, 1)) << systeme;
        // Every terminal of every dwelling must find a valid configuration.
        EXPECT_EQ(s.AssistantCol.GetNbBouchesValides(), s.AssistantCol.GetNbBouches()) << systeme;
        EXPECT_GT(s.QmaxExt, s.QminExt) << systeme;
        EXPECT_GE(s.QminExt, 0.0) << systeme;
    }
}

} // namespace
