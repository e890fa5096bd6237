// Floor comparison (EtagesIdentiques) and copy (CopieEtage).
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <functional>

namespace {

// One case: two floors of one nature, the second changed by changeB, and whether EtagesIdentiques
// must still call them identical.
struct CasComparaison {
    const char *cas;
    uint8_t nature;
    std::function<void(TEtage &)> changeB;   // applied to the second floor only
    bool identiques;
    // Both floors take it: at format 4 a changed delivery-network flow tells two tourelles apart,
    // at format 0 it does not.
    uint8_t formatVentil = 0;                 // of both floors
};

TEST(EtudeComparaison, ChampsComparesParNature)
{
    // Each nature compares its own fields. Pdc and the leak values are ignored for nature 0 but
    // Pdc counts for nature 4. The Hovimat box counts for nature 5 and not for 3, and IIRearm the
    // other way round. Natures 2 and 7 are never identical, even unchanged.
    const CasComparaison cas[] = {
        {"volets égaux", 0, [](TEtage &) {}, true},
        {"volet Pdc", 0, [](TEtage &e) { e.Pdc = 12.5; }, true},
        {"volet TauxDeFuite", 0, [](TEtage &e) { e.TauxDeFuite = 9; }, true},
        {"volet fuites", 0, [](TEtage &e) { e.DebitDeFuite = 3; e.DebitDeFuitePetiteVitesse = 2; }, true},
        {"volet EpaisseurManchon", 0, [](TEtage &e) { e.EpaisseurManchon = 10; }, false},
        {"volet Krabel", 0, [](TEtage &e) { e.IIModeleGrilleQweKrabel = 2; }, false},
        {"volet CodeArticle", 0, [](TEtage &e) { e.CodeArticle = QStringLiteral("kv1"); }, false},
        {"volet casse du libellé", 0, [](TEtage &e) { e.SetLibelle(QStringLiteral("A")); }, false},
        {"volet Decalage", 0, [](TEtage &e) { e.Decalage = 5; }, false},
        {"volet FamilleOuvrant", 0, [](TEtage &e) { e.FamilleOuvrant = 3; }, true},
        {"ouvrant FamilleOuvrant", 4, [](TEtage &e) { e.FamilleOuvrant = 3; }, true},
        {"ouvrant SFenlurk", 4, [](TEtage &e) { e.SFenlurkPanneauFinition = QStringLiteral("RAL"); }, true},
        {"ouvrant SSepluk", 4, [](TEtage &e) { e.SSeplukDeclencheur = QStringLiteral("24V"); }, false},
        {"ouvrant Pdc", 4, [](TEtage &e) { e.Pdc = 1; }, false},
        {"ouvrant image", 4, [](TEtage &e) { e.ComposantPose = true; }, false},
        {"zobu IIRearm", 3, [](TEtage &e) { e.IIRearm = 1; }, false},
        {"zobu Hovimat", 3, [](TEtage &e) { e.CBHovimatFcu2 = true; }, true},
        {"hovimat Hovimat", 5, [](TEtage &e) { e.CBHovimatFcu2 = true; }, false},
        {"hovimat Rearm", 5, [](TEtage &e) { e.IIRearm = 1; }, true},
        {"défauts", 2, [](TEtage &) {}, false},
        {"nature 7", 7, [](TEtage &) {}, false},
        {"tourelle noCourbeSAP", 1, [](TEtage &e) { e.wistorelagTATR_noCourbeSAP = QStringLiteral("C12"); }, true},
        {"tourelle antiRetour", 1, [](TEtage &e) { e.wistorelagTATR_antiRetour = true; }, false},
        {"tourelle F0 refoulement", 1, [](TEtage &e) { e.ReseauRefoulement.Debit = 10; }, true},
        {"tourelle F4 refoulement", 1, [](TEtage &e) { e.ReseauRefoulement.Debit = 10; }, false, 4},
        {"tourelle F9 réseaux égaux", 1, [](TEtage &) {}, true, 9},
    };
    for (const CasComparaison &c : cas) {
        // The floors always carry different numbers, so the floor number plays no part in any
        // result that comes out true.
        TEtage a(1, c.nature, 0);
        TEtage b(2, c.nature, 0);
        a.FormatVentil = b.FormatVentil = c.formatVentil;
        c.changeB(b);
        EXPECT_EQ(EtagesIdentiques(a, b), c.identiques) << c.cas;
    }
    // A defaults floor is not identical even to itself, and two floors of different natures differ
    // even with the same article code.
    const TEtage defaut(1, NatureDefaut, 0);
    EXPECT_FALSE(EtagesIdentiques(defaut, defaut));
    TEtage volet(1, NatureVolet, 0);
    TEtage ouvrant(1, NatureOuvrant, 0);
    volet.CodeArticle = ouvrant.CodeArticle = QStringLiteral("X1");
    EXPECT_FALSE(EtagesIdentiques(volet, ouvrant));
}

// Two tourelles with the component set and abrege "M5" compare equal although SetLibelle stored
// different labels, so the stored text does not decide.
TEST(EtudeComparaison, LibelleParLAccesseur)
{
    // The global fan table is filled at index 3 for this test only; Vide at the end empties it,
    // and since EXPECT does not stop the test, that call is always reached.
    TableVentilateurs[3].FAbrege = QStringLiteral("M5");
    TableVentilateurs[3].FDesignation = QStringLiteral("Caisson M5");
    TEtage a(1, NatureTourelle, 0);
    TEtage b(1, NatureTourelle, 0);
    for (TEtage *e : {&a, &b}) {
        e->ComposantPose = true;
        e->abrege = QStringLiteral("M5");
    }
    a.SetLibelle(QStringLiteral("ancien"));
    b.SetLibelle(QStringLiteral("autre"));
    EXPECT_TRUE(EtagesIdentiques(a, b));
    TableVentilateurs.Vide();
}

TEST(EtudeComparaison, CopieEtage)
{
    // CopieEtage copies a defaults row into a floor of nature 6's number and volet nature.
    TEtage defaut(1, NatureDefaut, 1);
    defaut.DimensionX = 500;
    defaut.CodeArticle = QStringLiteral("KV-500");
    defaut.SetLibelle(QStringLiteral("Défaut"));
    defaut.DebitDeFuiteTemp = 4;
    defaut.FamilleUnique = 8;
    TEtage etage(6, NatureVolet, 1);
    etage.FamilleUnique = 2;
    etage.AutoChange = 1;
    const QString image = etage.FImage;
    CopieEtage(defaut, etage);
    // The target keeps its nature, number, FamilleUnique, AutoChange and image. DebitDeFuiteTemp
    // is reset to 0 rather than taking the source's 4.
    EXPECT_EQ(etage.Nature, NatureVolet);
    EXPECT_EQ(etage.NumEtage, 6);
    EXPECT_EQ(etage.DimensionX, 500u);
    EXPECT_EQ(etage.CodeArticle, "KV-500");
    EXPECT_EQ(etage.FLibelle, "Défaut");
    EXPECT_EQ(etage.FamilleUnique, 2);
    EXPECT_EQ(etage.AutoChange, 1);
    EXPECT_EQ(etage.DebitDeFuiteTemp, 0.0);
    EXPECT_EQ(etage.FImage, image);
    EXPECT_EQ(etage.CBFCU1Krabel, true);   // a defaults-row value
    // Every field copied, apart from those the target keeps.
    for (const TDescripteurChamp &champ : DescripteursEtage()) {
        // Only fields whose descriptor says TCopie::Copie must match the source; the others are
        // kept or reset as checked above.
        if (champ.copie == TCopie::Copie) {
            EXPECT_TRUE(ChampsEgaux(defaut, etage, champ)) << champ.nom;
        }
    }

    // From a tourelle the nature itself is copied, and the volet becomes a tourelle.
    TEtage tourelle(1, NatureTourelle, 0);
    tourelle.ReseauRaccordement.AjouteComposant(2, 1, QStringLiteral("90"));
    tourelle.ReseauRefoulement.Arrivee.Hauteur = 300;
    TEtage cible(2, NatureVolet, 0);
    const TReseau *reseauCible = &cible.ReseauRaccordement;
    CopieEtage(tourelle, cible);
    EXPECT_EQ(cible.Nature, NatureTourelle);
    // The networks stay the target's own member objects, with their content copied into them.
    EXPECT_EQ(&cible.ReseauRaccordement, reseauCible);
    EXPECT_TRUE(ReseauxIdentiques(cible.ReseauRaccordement, tourelle.ReseauRaccordement));
    EXPECT_TRUE(ReseauxIdentiques(cible.ReseauRefoulement, tourelle.ReseauRefoulement));
    EXPECT_TRUE(ReseauxIdentiques(cible.ReseauZobuGrille, tourelle.ReseauZobuGrille));
    // Changing the copied component leaves the source at "90", so the copy shares no component
    // with it.
    cible.ReseauRaccordement.Liste.GetItem(1)->Caracteristique = QStringLiteral("45");
    EXPECT_EQ(tourelle.ReseauRaccordement.Liste.GetItem(1)->Caracteristique, "90");
}

} // namespace
