// The fan module's result page without its widgets: the search of the
// catalogue, the entries of the chart and of the sheets, and the cards'
// names and list height.
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"
#include "FanSelection/Engine/Graphe/GrapheData.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/VentilateurFixtures.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "common/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace VentilateurFixtures;

// Builds one fan per price, each from the same one-speed roof fan, with distinct short names so
// each copy can be found again in the catalogue.
TBaseZelbor catalogueAuxPrix(std::initializer_list<int> prix)
{
    TBaseZelbor c;
    int i = 0;
    for (int p : prix) {
        auto v = tourelle1V();
        v->Prix = p;
        v->Abrege = QStringLiteral("TOURELLE_%1").arg(i++);
        c.Add(std::move(v));
    }
    return c;
}

TEST(ModuleVentilateurResultats, ValidFansCopiedAndRankedByPrice)
{
    TBaseZelbor catalogue = catalogueAuxPrix({900, 500, 700});
    // A fan whose curve cannot give the duty stays out.
    auto faible = tourelle1V();
    faible->Courbes[0].CourbeDebitPression.CoefCourbe.a0 = 100;
    // Rebuilds the curves from the changed coefficient before the fan goes into the catalogue.
    faible->UpdateCourbes();
    faible->Prix = 100;
    catalogue.Add(std::move(faible));
    THypotheses h = dutyExtraction(10000, 230);
    TBaseZelbor resultats;
    resultats.Add(tourelle1V()); // the previous search's fans go
    RechercheVentilateursModule(catalogue, h, resultats);
    // Three of the four fans remain: the weak fan is out and the leftover fan has been cleared.
    ASSERT_EQ(resultats.Count(), 3);
    const int attendus[] = {500, 700, 900};
    for (int i = 0; i < 3; ++i) {
        const TBaseVentilateur &v = *resultats.Item(i);
        EXPECT_EQ(v.Prix, attendus[i]);
        // These fans are validated on their extraction side, 1, against 2 for the supply duty
        // below.
        EXPECT_EQ(v.CurrentTypeVentilateur, 1);
        // Copies with the duty's results, not the catalogue's fans.
        EXPECT_EQ(catalogue.GetVentilateurByAbrege(v.Abrege)->Prix, v.Prix);
        EXPECT_NE(catalogue.GetVentilateurByAbrege(v.Abrege), &v);
        // The curve gives more than the 230 Pa asked at the maximum flow.
        EXPECT_GT(v.PointPressionSurCourbeGv_AQmax, 230);
    }
    // The card index counts from 1: the second fan is card 2, and a null fan or a fan outside the
    // list is 0.
    EXPECT_EQ(IndiceVignette(resultats, resultats.Item(1)), 2);
    EXPECT_EQ(IndiceVignette(resultats, nullptr), 0);
    EXPECT_EQ(IndiceVignette(resultats, catalogue.Item(0)), 0);

    // Nothing meets a duty beyond every curve.
    THypotheses trop = dutyExtraction(10000, 5000);
    // The three earlier results are still in the list, so this also checks that a search that
    // finds nothing empties it.
    RechercheVentilateursModule(catalogue, trop, resultats);
    EXPECT_EQ(resultats.Count(), 0);
}

TEST(ModuleVentilateurResultats, EntriesOfTheChartAndOfTheSheets)
{
    THypotheses h = dutyExtraction(12000, 230, 4, 2, 4800, 60);
    for (bool fiche : {false, true}) {
        // The chart's entry and the sheet's entry differ only in the minimums: the chart has no
        // minimum pressure and uses the minimum flow as its consumption minimum, while the sheet
        // keeps the pressure and sets that consumption to 0.
        const auto s = fiche ? SaisieFicheTechnique(h) : SaisieCourbe(h);
        EXPECT_EQ(s->CurrentTypeVentilation, 2);
        EXPECT_EQ(s->Metier, 5);
        EXPECT_DOUBLE_EQ(s->QmaxExt, 12000);
        EXPECT_DOUBLE_EQ(s->PMaxExt, 230);
        EXPECT_DOUBLE_EQ(s->QminExt, 4800);
        EXPECT_DOUBLE_EQ(s->PMinExt, fiche ? 60 : 0);
        EXPECT_DOUBLE_EQ(s->QConsoMinExt, fiche ? 0 : 4800);
        EXPECT_DOUBLE_EQ(s->QmaxSouf, 0);
    }
    THypotheses souf;
    // Ventilation type 2 is supply, which the entries show as type 3.
    souf.TypeVentilation = 2;
    souf.QsoufMax = 9000;
    souf.QSoufMin = 3000;
    souf.PressionSoufMax = 180;
    souf.PressionSoufMin = 40;
    for (bool fiche : {false, true}) {
        const auto s = fiche ? SaisieFicheTechnique(souf) : SaisieCourbe(souf);
        EXPECT_EQ(s->CurrentTypeVentilation, 3);
        EXPECT_DOUBLE_EQ(s->QmaxSouf, 9000);
        EXPECT_DOUBLE_EQ(s->PMaxSouf, 180);
        EXPECT_DOUBLE_EQ(s->QminSouf, 3000);
        EXPECT_DOUBLE_EQ(s->PMinSouf, fiche ? 40 : 0);
        EXPECT_DOUBLE_EQ(s->QConsoMinSouf, fiche ? 0 : 3000);
        EXPECT_DOUBLE_EQ(s->PMaxExt, 0);
    }
}

// A supply-air duty: the fan is validated on its supply side and its chart
// marks the supply pressure asked.
TEST(ModuleVentilateurResultats, SupplyDutyMarkedOnTheChart)
{
    TBaseZelbor catalogue;
    auto v = tourelle1V();
    // Casing model 2, supply use and the smoke-supply permit of its first country make this fan
    // fit a supply duty.
    v->ModeleBoitier = 2;
    v->IsSoufflage = true;
    v->Countries[0].CanDesenfumageSoufflage = true;
    catalogue.Add(std::move(v));
    // Built as an extraction duty, then every field that tells extraction from supply is switched
    // to supply.
    THypotheses h = dutyExtraction(0, 0, 2);
    h.TypeVentilation = 2;
    h.IsDesenfumageExtraction = false;
    h.IsDesenfumageSoufflage = true;
    h.C4 = 0;
    h.QsoufMax = h.QSoufConsoMax = 9000;
    h.PressionSoufMax = 180;
    h.Technique = 6;
    TBaseZelbor resultats;
    RechercheVentilateursModule(catalogue, h, resultats);
    ASSERT_EQ(resultats.Count(), 1);
    EXPECT_EQ(resultats.Item(0)->CurrentTypeVentilateur, 2);
    TGrapheData graphe;
    graphe.AddMarksPression(*resultats.Item(0), *SaisieCourbe(h));
    bool marque = false;
    for (const auto &m : graphe.Marks)
        marque = marque || (m->Q == 9000 && m->Pression == 180);
    EXPECT_TRUE(marque);
}

TEST(ModuleVentilateurResultats, CardNamesListHeightAndPhoto)
{
    EXPECT_EQ(NomCarte(QStringLiteral("cardVentilo"), 0), QStringLiteral("cardVentilo00"));
    EXPECT_EQ(NomCarte(QStringLiteral("lbVentilo"), 9), QStringLiteral("lbVentilo09"));
    EXPECT_EQ(NomCarte(QStringLiteral("cardVentilo"), 11), QStringLiteral("cardVentilo11"));
    // Sets the list's height for many cards, for a few cards in a tall view and for no cards at
    // all.
    EXPECT_EQ(HauteurListeCartes(12, 600), 1985);
    EXPECT_EQ(HauteurListeCartes(3, 600), 601);
    EXPECT_EQ(HauteurListeCartes(0, 0), 5);

    // The temporary folder holds only the photo written below, so the other names are sure to be
    // missing.
    QTemporaryDir dossier;
    const QString photos = dossier.path() + QLatin1Char('/');
    TestSupport::writeFile(photos + QStringLiteral("GURBIX.png"), "png");
    TBaseVentilateur v;
    v.Photo = QStringLiteral("GURBIX.png");
    EXPECT_EQ(CheminPhotoVentilateur(photos, v), photos + QStringLiteral("GURBIX.png"));
    v.Photo = QStringLiteral("ABSENT.png");
    EXPECT_TRUE(CheminPhotoVentilateur(photos, v).isEmpty());
    v.Photo.clear();
    // Without a photo name there is no path either.
    EXPECT_TRUE(CheminPhotoVentilateur(photos, v).isEmpty());
}

} // namespace
