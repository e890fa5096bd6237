// Study model: the study, its conduits and their numbering, network copies,
// conduit copies and the release of the current study.
#include <QDate>
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <memory>

namespace {

// Every test starts and ends without a current study.
class EtudeModele : public ::testing::Test {
protected:
    // BatimentEnCours is global: SetUp releases any study left behind, and TearDown releases this
    // test's study so the next test starts without one.
    void SetUp() override { LibereBatiment(); }
    void TearDown() override { LibereBatiment(); }

    // Adds a conduit of that number and type to the current study.
    static TColonne *AjouteColonne(int8_t num, uint8_t type)
    {
        // Add takes the unique_ptr by move, so the study ends up owning the conduit; the returned
        // pointer stays usable while that study lives.
        auto c = std::make_unique<TColonne>(num, type);
        // The raw pointer is taken before the move, because c is empty afterwards.
        TColonne *p = c.get();
        BatimentEnCours->Add(std::move(c));
        return p;
    }
};

// Checks the defaults of a new study and of a standalone conduit.
TEST_F(EtudeModele, NouvelleEtudeEtNomsDesConduits)
{
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    EXPECT_EQ(BatimentEnCours->Count(), 0);
    EXPECT_EQ(BatimentEnCours->NomEtude, "Nouvelle Etude");
    EXPECT_EQ(BatimentEnCours->TauxDeFuite, 5);
    EXPECT_TRUE(BatimentEnCours->TransfoPlenum);
    // Today or yesterday: the study may have been dated just before midnight and checked just
    // after.
    const QString jour = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(BatimentEnCours->Date == jour
                || BatimentEnCours->Date == QDate::currentDate().addDays(-1).toString(QStringLiteral("dd/MM/yyyy")))
        << BatimentEnCours->Date.toStdString();

    // Names built from type and number: type 0 gives VH, type 1 gives VB, type 2 gives an empty
    // name, and a negative number keeps its minus sign, as in VH-4.
    struct Cas { int8_t num; uint8_t type; const char *nom; };
    for (const Cas &c : {Cas{2, 0, "VH2"}, Cas{3, 1, "VB3"}, Cas{1, 2, ""}, Cas{-4, 0, "VH-4"}}) {
        const TColonne colonne(c.num, c.type);
        EXPECT_EQ(colonne.NomColonne, QString::fromLatin1(c.nom));
        EXPECT_EQ(colonne.NombreEtage, 3);
        EXPECT_EQ(colonne.DebitDeFuiteTolerable, 20);
        EXPECT_EQ(colonne.OrdreConduit, 0);
        EXPECT_FALSE(colonne.ConduitInverse);
    }
}

TEST_F(EtudeModele, IndexDesConduits)
{
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    // The first conduit of an empty study gets index 1.
    EXPECT_EQ(AjouteColonne(1, 0)->IndexConduit, 1);
    AjouteColonne(2, 0);
    // With indexes 1, 5 and 2 set, the next index is 6, the highest plus one, not the count plus
    // one, which would be 4; the fourth conduit added receives that same 6.
    BatimentEnCours->GetItem(1)->IndexConduit = 5;
    AjouteColonne(1, 1)->IndexConduit = 2;
    EXPECT_EQ(ProchainIndexConduit(), 6);
    EXPECT_EQ(AjouteColonne(3, 0)->IndexConduit, 6);
}

TEST_F(EtudeModele, IndiceColonne)
{
    // With no current study, the lookup returns 255.
    EXPECT_EQ(IndiceColonne(1, 0), 255);
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    AjouteColonne(1, 0);
    AjouteColonne(1, 1);
    AjouteColonne(2, 0);
    // The result is the position in the study list, counted from 0: VB1 was the second conduit
    // added, so it sits at 1.
    EXPECT_EQ(IndiceColonne(1, 1), 1);
    EXPECT_EQ(IndiceColonne(2, 0), 2);
    EXPECT_EQ(IndiceColonne(4, 0), 255);
    // Read as a signed byte, the not-found value 255 is -1.
    EXPECT_EQ(static_cast<int8_t>(IndiceColonne(4, 0)), -1);
    AjouteColonne(1, 1);   // two matches: the last one wins
    // Position 3 rather than 1: the duplicate VB1 added last is the one returned.
    EXPECT_EQ(IndiceColonne(1, 1), 3);
}

TEST_F(EtudeModele, SuppressionRenumeroteLesConduits)
{
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    // Extraction 1, 2, 3 and air supply 1, 2, 3; indexes 1..6, print order 6..1.
    for (uint8_t type : {0, 1})
        for (int8_t num = 1; num <= 3; ++num)
            AjouteColonne(num, type);
    // Conduit i gets print order 6 - i, so the study order and the print order run in opposite
    // directions.
    for (int i = 0; i < 6; ++i)
        BatimentEnCours->GetItem(i)->OrdreConduit = static_cast<uint16_t>(6 - i);

    ASSERT_TRUE(SupprimeColonne(2, 0));   // index 2, order 5
    ASSERT_EQ(BatimentEnCours->Count(), 5);
    struct Attendu { int8_t num; uint8_t type; uint16_t index; uint16_t ordre; };
    // Traced: the deleted conduit had index 2 and order 5. Indexes above 2 drop by one (3..6
    // become 2..5), the order above 5 drops by one (6 becomes 5), and orders below it are kept
    // (4..1). VH3 becomes number 2 within its own type.
    const Attendu attendus[] = {{1, 0, 1, 5}, {2, 0, 2, 4}, {1, 1, 3, 3}, {2, 1, 4, 2}, {3, 1, 5, 1}};
    for (int i = 0; i < 5; ++i) {
        const TColonne *c = BatimentEnCours->GetItem(i);
        EXPECT_EQ(c->NumColonne, attendus[i].num) << i;
        EXPECT_EQ(c->TypeColonne, attendus[i].type) << i;
        EXPECT_EQ(c->IndexConduit, attendus[i].index) << i;
        EXPECT_EQ(c->OrdreConduit, attendus[i].ordre) << i;
    }
    EXPECT_EQ(BatimentEnCours->GetItem(1)->NomColonne, "VH3");   // renumbered, name kept

    // A conduit outside the print order leaves the others' order alone.
    BatimentEnCours->GetItem(4)->OrdreConduit = 0;
    // The deleted VB3 now has order 0, so no order is closed up: the first conduit keeps 5 and the
    // fourth keeps 2.
    ASSERT_TRUE(SupprimeColonne(3, 1));
    EXPECT_EQ(BatimentEnCours->GetItem(0)->OrdreConduit, 5);
    EXPECT_EQ(BatimentEnCours->GetItem(3)->OrdreConduit, 2);
}

// A conduit is either in the index list (IndexConduit set, OrdreConduit 0) or
// in the print order (the reverse). Deleting one closes the gap of its own
// list only; the other list keeps its numbers.
TEST_F(EtudeModele, SuppressionFermeLeTrouDeSaSeuleListe)
{
    // VH1, VH2, VH3, VB1, VB2 in study order: indexes and print orders.
    struct Etat { uint16_t index; uint16_t ordre; };
    const Etat depart[] = {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {3, 0}};
    struct Cas {
        const char *nom;
        int8_t num;
        uint8_t type;
        Etat apres[4];   // the four conduits left, in study order
    };
    // Traced for the first row: deleting VH1, which has index 1, turns indexes 2 and 3 into 1 and
    // 2, while print orders 1 and 2 stay. Deleting VB1, which has order 2, leaves every index and
    // order as it was, since no order lies above 2.
    const Cas cas[] = {
        {"VH1, index 1", 1, 0, {{0, 1}, {1, 0}, {0, 2}, {2, 0}}},
        {"VH2, order 1", 2, 0, {{1, 0}, {2, 0}, {0, 1}, {3, 0}}},
        {"VH3, index 2", 3, 0, {{1, 0}, {0, 1}, {0, 2}, {2, 0}}},
        {"VB1, order 2", 1, 1, {{1, 0}, {0, 1}, {2, 0}, {3, 0}}},
        {"VB2, last index", 2, 1, {{1, 0}, {0, 1}, {2, 0}, {0, 2}}},
    };
    for (const Cas &c : cas) {
        // Each case starts from a fresh study, so one deletion never feeds into the next case.
        DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
        int i = 0;
        for (uint8_t type : {0, 1})
            for (int8_t num = 1; num <= (type == 0 ? 3 : 2); ++num, ++i) {
                TColonne *colonne = AjouteColonne(num, type);
                // These values overwrite the index that Add assigned, giving the mixed starting
                // state.
                colonne->IndexConduit = depart[i].index;
                colonne->OrdreConduit = depart[i].ordre;
            }
        ASSERT_TRUE(SupprimeColonne(c.num, c.type)) << c.nom;
        ASSERT_EQ(BatimentEnCours->Count(), 4) << c.nom;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(BatimentEnCours->GetItem(k)->IndexConduit, c.apres[k].index) << c.nom << ", conduit " << k;
            EXPECT_EQ(BatimentEnCours->GetItem(k)->OrdreConduit, c.apres[k].ordre) << c.nom << ", conduit " << k;
        }
    }
}

// Removing a conduit that does not exist changes nothing (the numbers of
// the others stay as they are).
TEST_F(EtudeModele, SuppressionSansConduitCorrespondant)
{
    // VH3 has index 2 from Add and order 2 set by hand. Deleting the absent VH2 returns false and
    // does not renumber VH3 or shift its index or order.
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    AjouteColonne(1, 0);
    AjouteColonne(3, 0)->OrdreConduit = 2;
    EXPECT_FALSE(SupprimeColonne(2, 0));
    EXPECT_EQ(BatimentEnCours->Count(), 2);
    EXPECT_EQ(BatimentEnCours->GetItem(1)->NumColonne, 3);
    EXPECT_EQ(BatimentEnCours->GetItem(1)->IndexConduit, 2);
    EXPECT_EQ(BatimentEnCours->GetItem(1)->OrdreConduit, 2);
}

// Assign must copy values and components into new objects, replacing what the target held.
TEST_F(EtudeModele, AssignCopieEnProfondeur)
{
    TReseau source;
    source.Debit = 4200;
    source.Depart.Famille = 1;
    source.Arrivee.Diametre = 400;
    // Three components with widths 7, 8 and 9 and characteristics "0", "100" and "200".
    for (int i = 0; i < 3; ++i)
        source.AjouteComposant(i, 0, QString::number(100 * i))->Largeur = static_cast<uint32_t>(i + 7);
    // The target starts with five unrelated components; after Assign it holds exactly the source's
    // three.
    TReseau cible;
    for (int i = 0; i < 5; ++i)
        cible.AjouteComposant(9, 9, QStringLiteral("x"));

    cible.Assign(&source);
    EXPECT_TRUE(ReseauxIdentiques(source, cible));
    ASSERT_EQ(cible.Liste.Count(), 3);
    // The pointers differ, so the components are distinct objects, and the change made next to the
    // target does not reach the source.
    EXPECT_NE(cible.Liste.GetItem(0), source.Liste.GetItem(0));
    cible.Liste.GetItem(2)->Caracteristique = QStringLiteral("changé");
    EXPECT_EQ(source.Liste.GetItem(2)->Caracteristique, "200");
    // A null source leaves the target as it is.
    cible.Assign(nullptr);
    EXPECT_EQ(cible.Liste.Count(), 3);
}

TEST_F(EtudeModele, CopieColonne)
{
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    TColonne *source = AjouteColonne(1, 0);
    source->LargeurConduit = 600;
    source->ConduitInverse = true;
    source->DebitDeFuiteTolerable = 30;
    // The turret floor's network gets one more component here; afterwards the source network is
    // expected to hold two.
    source->Add(std::make_unique<TEtage>(1, NatureVolet, 0));
    source->Add(std::make_unique<TEtage>(2, NatureTourelle, 0));
    source->GetItem(1)->ReseauRefoulement.AjouteComposant(3, 1, QStringLiteral("45"));

    // The target is built as VH2 and is not added to the study.
    TColonne copie(2, 0);
    CopieColonne(*source, copie);
    // The name becomes "Copie de " followed by the source name, and the width is copied.
    // ConduitInverse and the tolerable leak rate keep the target's constructor values, false and
    // 20. The index is 2, while the study's only conduit has index 1.
    EXPECT_EQ(copie.NomColonne, "Copie de VH1");
    EXPECT_EQ(copie.LargeurConduit, 600u);
    EXPECT_FALSE(copie.ConduitInverse);
    EXPECT_EQ(copie.DebitDeFuiteTolerable, 20);
    EXPECT_EQ(copie.IndexConduit, 2);
    ASSERT_EQ(copie.Count(), 2);
    EXPECT_EQ(copie.GetItem(1)->Nature, NatureTourelle);
    EXPECT_EQ(copie.GetItem(1)->ReseauRefoulement.Liste.Count(), 2);
    // Emptying the copy's floor network leaves the source's two components, so the floors and
    // their networks are copied deeply.
    copie.GetItem(1)->ReseauRefoulement.Liste.Clear();
    EXPECT_EQ(source->GetItem(1)->ReseauRefoulement.Liste.Count(), 2);
}

TEST_F(EtudeModele, LibereBatiment)
{
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    AjouteColonne(1, 0)->Add(std::make_unique<TEtage>(1, NatureVolet, 0));
    // Releasing clears the global pointer along with the conduit and the floor the study held. A
    // second call with no study does nothing and leaves the pointer null.
    LibereBatiment();
    EXPECT_EQ(BatimentEnCours, nullptr);
    LibereBatiment();
    EXPECT_EQ(BatimentEnCours, nullptr);
}

TEST_F(EtudeModele, AccesAuxListesBornes)
{
    // Bounds of the component list: reads out of range give null, and writes out of range return
    // false.
    TListeComposants liste;
    EXPECT_EQ(liste.GetItem(0), nullptr);
    // Add returns the new item's position, 0 for the first.
    EXPECT_EQ(liste.Add(std::make_unique<TComposant>()), 0);
    // Inserting at 0 shifts the first item to 1, which keeps its default Nature of -1 while the
    // new item at 0 is set to 4.
    EXPECT_TRUE(liste.Insert(0, std::make_unique<TComposant>()));
    liste.GetItem(0)->Nature = 4;
    EXPECT_EQ(liste.GetItem(1)->Nature, -1);
    // Insert at 5 and SetItem or Delete at 2 on a two-item list all fail, and the count stays 2.
    EXPECT_FALSE(liste.Insert(5, std::make_unique<TComposant>()));
    EXPECT_FALSE(liste.SetItem(2, std::make_unique<TComposant>()));
    EXPECT_EQ(liste.GetItem(-1), nullptr);
    EXPECT_FALSE(liste.Delete(2));
    EXPECT_EQ(liste.Count(), 2);
}

} // namespace
