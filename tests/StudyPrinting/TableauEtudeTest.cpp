// The study table model: the grid's size and footer rows by the number of
// conduits and floors, the order of the organised print with an inverted
// conduit, and the lines of a floor's description by kind of print. Small
// studies built here; the table only reads them.
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"
#include "StudyPrinting/Engine/Impression/TableauEtude.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A conduit: its fan row, `volets` placed shutters below it and the defaults row.
TColonne &Conduit(TBatimentTmx &etude, const QString &nom, int volets, uint8_t type = 0, uint16_t ordre = 0)
{
    auto c = std::make_unique<TColonne>(static_cast<int8_t>(etude.Count() + 1), type, &etude);
    c->NomColonne = nom;
    c->NombreEtage = static_cast<uint8_t>(volets);
    c->OrdreConduit = ordre;
    TColonne &ref = *c;
    etude.Add(std::move(c));
    auto etage = [&ref, type](uint8_t nature) -> TEtage & {
        auto e = std::make_unique<TEtage>(static_cast<int8_t>(ref.Count()), nature, type);
        TEtage &r = *e;
        ref.Add(std::move(e));
        return r;
    };
    etage(NatureTourelle);
    for (int i = 0; i < volets; ++i) {
        TEtage &v = etage(NatureVolet);
        v.ComposantPose = true;
        v.Debit = 5000;
        v.Section = 0.25;
        v.ErreurDebitOptimise = 0;
    }
    etage(NatureDefaut);
    return ref;
}

TOptionsImpression Options(int32_t type)
{
    TOptionsImpression o;
    o.TypeImpression = type;
    return o;
}

// The conduit names in the description column's fan rows and inverted
// conduits' first rows, left to right.
QStringList NomsImprimes(const TTableauEtude &t)
{
    QStringList noms;
    for (int c = 2; c < t.NbColonnes(); c += 4)
        for (int l = 0; l < t.NbLignes(); ++l)
            if (!t.Case(c, l).texte.Vide() && t.Case(c, l).texte.Paragraphes().front().segments.front().gras) {
                noms << t.Case(c, l).texte.Lignes().front();
                break;
            }
    return noms;
}

} // namespace

TEST(TableauEtude, TailleEtPiedsSelonConduitsEtEtages)
{
    struct Cas {
        std::vector<int> volets; // per conduit
        int colonnes, lignes;
        std::vector<int> pieds;
    };
    for (const Cas &cas : {Cas{{4, 2, 3}, 16, 8, {7}}, Cas{{7}, 16, 16, {7, 15}},
                           Cas{{1, 1, 1, 1, 1}, 32, 8, {7}}}) {
        TBatimentTmx etude(1);
        for (std::size_t i = 0; i < cas.volets.size(); ++i)
            Conduit(etude, QStringLiteral("C%1").arg(i + 1), cas.volets[i]);
        const TTableauEtude t = ChargementGrilleEtudePourImpression(etude, 0, Options(TypeImpressionComplete));
        EXPECT_EQ(t.NbColonnes(), cas.colonnes) << cas.volets.size();
        EXPECT_EQ(t.NbLignes(), cas.lignes) << cas.volets.size();
        EXPECT_EQ(t.LignesPied(), cas.pieds) << cas.volets.size();
        // Footer cells: one per block of 16 columns, spanning it.
        for (int l : cas.pieds)
            for (int bloc = 0; bloc < t.NbColonnes(); bloc += kColonnesBlocEtude) {
                EXPECT_TRUE(t.Case(bloc, l).pied);
                EXPECT_EQ(t.Case(bloc, l).fusion, kColonnesBlocEtude);
                EXPECT_TRUE(t.Case(bloc + 1, l).couverte);
            }
    }

    // Seven floors: the eighth floor row moves past the first footer; the
    // fan row is at the top, the lowest shutter right above the last footer.
    TBatimentTmx etude(1);
    Conduit(etude, QStringLiteral("VH1"), 7);
    const TTableauEtude t = ChargementGrilleEtudePourImpression(etude, 0, Options(TypeImpressionComplete));
    EXPECT_EQ(t.Case(2, 0).texte.Lignes().value(0), QStringLiteral("VH1"));
    EXPECT_FALSE(t.Case(2, 6).texte.Vide());
    EXPECT_FALSE(t.Case(2, 8).texte.Vide());
    EXPECT_TRUE(t.Case(2, 9).texte.Vide());
}

TEST(TableauEtude, DescriptionSimpleOuCompleteEtDebitArrondi)
{
    TBatimentTmx etude(1);
    TColonne &c = Conduit(etude, QStringLiteral("VH1"), 2);
    c.GetItem(1)->DebitOptimise = 1234;
    c.GetItem(2)->DebitOptimise = 1230;
    const auto description = [&](int32_t type, int ligne) {
        return ChargementGrilleEtudePourImpression(etude, 0, Options(type)).Case(2, ligne).texte.Lignes();
    };
    // The fan row takes row 0, floor 1 row 1 and floor 2 row 2 (the rows of
    // the tallest conduit, the defaults row left out).
    const QStringList complete = description(TypeImpressionComplete, 1);
    EXPECT_TRUE(complete.contains(QStringLiteral("Débit réel théorique = 1240"))) << complete.join('|').toStdString();
    EXPECT_TRUE(complete.filter(QStringLiteral("Pdc volet+singularité")).size() == 1);
    EXPECT_TRUE(description(TypeImpressionComplete, 2).contains(QStringLiteral("Débit réel théorique = 1230")));
    const QStringList simple = description(TypeImpressionSimple, 1);
    EXPECT_TRUE(simple.filter(QStringLiteral("Débit réel")).isEmpty());
    EXPECT_TRUE(simple.filter(QStringLiteral("Pdc")).isEmpty());
    EXPECT_TRUE(simple.contains(QStringLiteral("Débit nominal = 5000")));
    // A floor with nothing placed: its label and picture, no description.
    c.GetItem(2)->ComposantPose = false;
    const TTableauEtude t = ChargementGrilleEtudePourImpression(etude, 0, Options(TypeImpressionComplete));
    EXPECT_TRUE(t.Case(2, 2).texte.Vide());
    EXPECT_FALSE(t.Case(1, 2).image.isEmpty());
    EXPECT_FALSE(t.Case(0, 2).texte.Vide());
    // Every answer but the simple print is complete.
    EXPECT_EQ(description(TypeImpressionAucune, 1), complete);
}

TEST(TableauEtude, OrdreOrganiseEtConduitInverse)
{
    TBatimentTmx etude(1);
    Conduit(etude, QStringLiteral("A"), 2, 0, 2);
    Conduit(etude, QStringLiteral("B"), 2, 1, 1);
    Conduit(etude, QStringLiteral("C"), 2, 0, 2);
    Conduit(etude, QStringLiteral("D"), 2, 0, 0);
    const TOptionsImpression options = Options(TypeImpressionComplete);
    EXPECT_EQ(NomsImprimes(ChargementGrilleEtudePourImpressionOrganisee(etude, options)),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));

    // A inverted: its name in row 0 of its description column, its floors
    // downwards from row 1 in reverse list order, its fan row in the
    // technical room; the others start one row above the bottom row.
    etude.GetItem(0)->ConduitInverse = true;
    const TTableauEtude t = ChargementGrilleEtudePourImpressionOrganisee(etude, options);
    const int colA = 4; // second printed
    EXPECT_EQ(t.Case(colA + 2, 0).texte.Lignes().value(0), QStringLiteral("A"));
    EXPECT_TRUE(t.Case(colA, 1).texte.Lignes().join(' ').isEmpty() == false);
    const QString tourelleA = t.Case(colA, 3).texte.Lignes().join(' ');
    EXPECT_TRUE(tourelleA.contains(QStringLiteral("Local Technique"))) << tourelleA.toStdString();
    EXPECT_FALSE(t.Case(colA + 2, 3).texte.Lignes().join(' ').contains(QStringLiteral("A ")));
    // B (not inverted): its lowest floor one row above the bottom row 3 of
    // the conduits, its fan row two rows higher.
    EXPECT_EQ(t.Case(2, 0).texte.Lignes().value(0), QStringLiteral("B"));
    EXPECT_FALSE(t.Case(2, 2).texte.Vide());
    EXPECT_TRUE(t.Case(2, 3).texte.Vide());
    // Printing changed nothing.
    EXPECT_TRUE(etude.GetItem(0)->ConduitInverse);
    EXPECT_EQ(etude.GetItem(3)->OrdreConduit, 0);
}

// Floors without a denomination are named by their level, counted from the
// ground floor; a conduit ending in a natural outlet prints no real flows,
// whatever its floors still hold.
TEST(TableauEtude, NomsDesNiveauxEtSortieNaturelleSansDebitsReels)
{
    TBatimentTmx etude(1);
    TColonne &c = Conduit(etude, QStringLiteral("VB1"), 3, 1);
    c.GetItem(1)->DebitOptimise = 4000;
    const auto libelles = [&etude] {
        const TTableauEtude t = ChargementGrilleEtudePourImpression(etude, 1, Options(TypeImpressionComplete));
        QStringList noms;
        for (int ligne = 0; ligne < 4; ++ligne)
            noms << t.Case(0, ligne).texte.Lignes().value(0);
        return noms;
    };
    EXPECT_EQ(libelles(), (QStringList{"Terrasse", "Etage 2", "Etage 1", "RDC"}));
    c.GetItem(2)->Denomination = QStringLiteral("Mezzanine");
    EXPECT_EQ(libelles().value(2), QStringLiteral("Mezzanine"));

    const auto debitsReels = [&etude] {
        return ChargementGrilleEtudePourImpression(etude, 1, Options(TypeImpressionComplete))
            .Case(2, 1)
            .texte.Lignes()
            .filter(QStringLiteral("Débit réel"));
    };
    EXPECT_EQ(debitsReels(), QStringList{QStringLiteral("Débit réel théorique = 4000")});
    for (uint8_t sortie : {uint8_t{1}, uint8_t{2}, uint8_t{3}}) {
        c.GetItem(0)->FormatVentil = sortie;
        EXPECT_TRUE(debitsReels().isEmpty()) << int(sortie);
    }
}
