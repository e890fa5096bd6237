// Roof outlet of a supply-air conduit and the conduit section proposal.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/OptimisationConduit.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ColonneFixtures;

namespace {

// The free-area table replaced for one test, the shipped one put back after.
class TableAkDeTest {
public:
    // Replaces the shared free-area table for the lifetime of the object; each test that builds
    // one reads only the rows it passes in.
    explicit TableAkDeTest(std::vector<TKt514> lignes) { TableAk = std::move(lignes); }
    // Reloads the shipped table from the source tree's data folder when the object leaves scope,
    // which also happens when an ASSERT ends the test early, so later tests see the normal table
    // again.
    ~TableAkDeTest() { ChargeTableAk(TestSupport::sourcePath(QStringLiteral("Donnees/"))); }
};

} // namespace

TEST(ColonneSouche, VitesseEtPdcDesSorties)
{
    auto colonne = Colonne(1, 10000, 1);
    const TResultatSouche kh = CalculerSouche(*colonne, {TypeSouche::DeuxKH514, 600, 600, 0}, 10000, 50);
    // One grille alone carrying 5000 gives this same speed, so two grilles split the flow evenly
    // between them.
    EXPECT_NEAR(kh.Vitesse, 5.39, 0.005);
    EXPECT_EQ(std::nearbyint(kh.PdcSouche), 189);
    // The total is the conduit drop passed as the last argument plus the outlet's own drop.
    EXPECT_NEAR(kh.PdcTotale, 50 + kh.PdcSouche, 1e-9);
    EXPECT_EQ(kh.TexteVitesse(), QStringLiteral("Vitesse (m/s) = 5,39"));
    // One grille alone takes the whole flow.
    EXPECT_NEAR(CalculerSouche(*colonne, {TypeSouche::KH514Seule, 600, 600, 0}, 5000, 0).Vitesse, 5.39, 0.005);

    TableAkDeTest ak({{500, 800, 400, 0.5}});
    const TResultatSouche kt = CalculerSouche(*colonne, {TypeSouche::KT514, 800, 500, 400}, 7200, 20);
    // 4.0 traces as 7200 / 3600 / 0.5, the last field of the only table row.
    EXPECT_NEAR(kt.Vitesse, 4.0, 1e-9);
    EXPECT_EQ(std::nearbyint(kt.PdcSouche), 113);
    // This size has no row in the table, so the result is marked unavailable and the total keeps
    // only the conduit drop of 20.
    const TResultatSouche absente = CalculerSouche(*colonne, {TypeSouche::KT514, 800, 500, 500}, 7200, 20);
    EXPECT_FALSE(absente.DimensionDisponible);
    EXPECT_EQ(absente.TexteVitesse(), QStringLiteral("Dimension non disponible"));
    EXPECT_DOUBLE_EQ(absente.PdcTotale, 20.0);
}

TEST(ColonneSouche, ExigencesDuConduitDAmenee)
{
    struct Cas {
        uint32_t largeur, profondeur;
        double section;
        int grille;
        bool exigence1, exigence2;
    };
    // Going by these cases, width 400 by 900 fails requirement 2 where 450 passes; a section of 20
    // fails requirement 1 unless the grille is 1, and 19 passes; a width of 0 fails both.
    for (const Cas cas : {Cas{400, 900, 10, 255, true, false}, Cas{450, 900, 10, 255, true, true},
                          Cas{380, 500, 20, 255, false, true}, Cas{380, 500, 20, 1, true, true},
                          Cas{380, 500, 19, 255, true, true}, Cas{0, 500, 1, 255, false, false}}) {
        auto colonne = Colonne(2, 1000, 1);
        TEtage &e = *TrouveEtage(*colonne, 2);
        e.LargeurConduit = cas.largeur;
        e.ProfondeurConduit = cas.profondeur;
        e.Section = cas.section;
        e.Grille = cas.grille;
        TrouveTourelle(*colonne)->FormatVentil = 2;
        const TResultatSouche r = CalculerSouche(*colonne, {TypeSouche::DeuxKH514, 600, 600, 0}, 1000, 0);
        // Each requirement field holds -1 when every floor meets it, otherwise the list index of
        // the floor that fails.
        const int indice = 2; // the second floor's place in the list
        EXPECT_EQ(r.EtageExigence1, cas.exigence1 ? -1 : indice) << cas.largeur << "x" << cas.profondeur;
        EXPECT_EQ(r.EtageExigence2, cas.exigence2 ? -1 : indice) << cas.largeur << "x" << cas.profondeur;
        // The outlet row's AutoChange flag follows the result: 0 when both requirements hold, 1
        // otherwise.
        EXPECT_EQ(TrouveTourelle(*colonne)->AutoChange, r.ExigencesRespectees() ? 0 : 1);
    }
}

TEST(ColonneSouche, PropositionDeLaPlusPetiteSortie)
{
    const TLstGrilles &grilles = GrillesLivrees();
    auto colonne = Colonne(1, 10000, 1);
    TDimensionsSouche d;
    double v = 0;
    // On success the call fills both the chosen dimensions and the speed they give, and that speed
    // stays at or below 5 m/s.
    ASSERT_TRUE(DimensionnerSoucheGrille(*colonne, grilles, TypeSouche::DeuxKH514, 10000, {}, {}, {}, d, v));
    EXPECT_LE(v, 5.0);
    EXPECT_EQ(d.Type, TypeSouche::DeuxKH514);
    EXPECT_GT(CalculerSouche(*colonne, d, 10000, 0).PdcSouche, 0.0);

    // Sizes without free area are never proposed: a KH 514 grille too low
    // for its frame, a KT 514 size of Ak 0.
    TLstGrilles basse{{QStringLiteral("KH 514"), {}, {}, {}, {{100, {300}, {0.0}, {}, {}}, {400, {300, 600}, {}, {}, {}}}}};
    // The height-100 row has a free area of 0 and is passed over, so the first width of the 400
    // row, 300, is proposed.
    ASSERT_TRUE(DimensionnerSoucheGrille(*colonne, basse, TypeSouche::KH514Seule, 1000, {}, {}, {}, d, v));
    EXPECT_EQ(d.Hauteur, 400);
    EXPECT_EQ(d.Largeur, 300);
    TableAkDeTest ak({{300, 300, 300, 0.0}, {400, 300, 300, 0.1}});
    const QStringList tailles{QStringLiteral("300"), QStringLiteral("400")};
    // The 300 by 300 size has an area of 0 in the replaced table, so the proposal moves on to 400
    // with width 300.
    ASSERT_TRUE(DimensionnerSoucheGrille(*colonne, grilles, TypeSouche::KT514, 1000, tailles, tailles,
                                         {QStringLiteral("300")}, d, v));
    EXPECT_EQ(d.Largeur, 300);
    EXPECT_EQ(d.Hauteur, 400);
    // With the same size lists, a flow of 100000 finds no size, and the call returns false.
    EXPECT_FALSE(DimensionnerSoucheGrille(*colonne, grilles, TypeSouche::KT514, 100000, tailles, tailles,
                                          {QStringLiteral("300")}, d, v));
    // Nothing proposed once an outlet is fitted.
    TrouveTourelle(*colonne)->ComposantPose = true;
    // A fitted outlet on the turret row stops any proposal, even for inputs that succeeded above.
    EXPECT_FALSE(DimensionnerSoucheGrille(*colonne, grilles, TypeSouche::DeuxKH514, 10000, {}, {}, {}, d, v));
}

TEST(ColonneSouche, ValidationEtVerificationDeLaSortie)
{
    auto banc = std::make_unique<TBanc>(Colonne(2, 4000, 1), true);
    TEtage &t = banc->tourelle();
    // Storing a valid outlet clears this optimised flow back to 0.
    banc->etage(1).DebitOptimise = 3000;
    const TValidationSouche v = ValiderSouche(banc->colonne(), banc->grilles, {TypeSouche::DeuxKH514, 600, 600, 0},
                                              10000, 50);
    ASSERT_TRUE(v.Enregistree);
    EXPECT_TRUE(v.Avertissement.isEmpty());
    EXPECT_EQ(t.Libelle(), QStringLiteral("2 * KH 514(600x600)"));
    EXPECT_EQ(t.FormatVentil, 2);
    EXPECT_EQ(t.CodeArticle, QStringLiteral("11054034"));
    // The stored drop is the conduit drop passed in plus the outlet's own 189 from the speed test.
    EXPECT_DOUBLE_EQ(t.Pdc, 239.0); // 50 + 189
    EXPECT_EQ(t.DimensionX, 600u);
    EXPECT_EQ(banc->etage(1).DebitOptimise, 0u);

    // After a recalculation the outlet takes the conduit's new pressure drop.
    banc->resume.AjouteLigneRecapScenario(1, 1, 100, 10000, 4000);
    banc->resume.DetermineScenarioDefavorise(20, 1);
    VerifierVentilateurApresCalcul(banc->c);
    // 289 is the outlet's own 189 added to the 100 given to the recap line, which replaces the 50
    // used at validation.
    EXPECT_DOUBLE_EQ(t.Pdc, 289.0);
    EXPECT_TRUE(t.ComposantPose);

    // A KT 514 size missing from the table cannot be stored; a conduit that
    // fails a requirement is stored with a warning.
    TableAkDeTest ak({});
    EXPECT_FALSE(ValiderSouche(banc->colonne(), banc->grilles, {TypeSouche::KT514, 800, 500, 400}, 7200, 0)
                     .Enregistree);
    // Narrowing floor 2's conduit makes a requirement fail; the outlet is still stored, with a
    // warning that names the rule.
    banc->etage(2).LargeurConduit = 300;
    const TValidationSouche kh = ValiderSouche(banc->colonne(), banc->grilles, {TypeSouche::KH514Seule, 400, 300, 0},
                                               2000, 0);
    EXPECT_TRUE(kh.Enregistree);
    EXPECT_TRUE(kh.Avertissement.contains(QStringLiteral("IT246")));
    EXPECT_EQ(t.Libelle(), QStringLiteral("KH 514 (400x300)"));
    // A single KH 514 grille is stored with format 3, a pair with format 2.
    EXPECT_EQ(t.FormatVentil, 3);
}

TEST(ColonneOptimisation, SectionProposee)
{
    TVolet rangee;
    rangee.Cote_G_X = 250;
    rangee.Cote_A_X = 40;
    rangee.Cote_C_X = 90;
    const TLstVolets volets{rangee};
    struct Cas {
        uint32_t X;
        uint8_t vantaux;
        uint32_t manchon;
        uint32_t profondeur;
        uint32_t largeur;
    };
    // Depth: X + (250 - sleeve - 30) + 10, or X / 2 + ... for two leaves
    // (halves to even); width: 2 x 5 + X + 40; both raised to a multiple of 10.
    for (const Cas cas : {Cas{600, 1, 80, 750, 650}, Cas{1201, 2, 80, 750, 1260}, Cas{601, 1, 80, 760, 660}}) {
        auto colonne = Colonne(1, 1000);
        TEtage &e = *TrouveEtage(*colonne, 1);
        e.IndiceVolet = 0;
        e.DimensionX = cas.X;
        e.NombreVantail = cas.vantaux;
        e.EpaisseurManchon = cas.manchon;
        e.EpaisseurConduit = 30;
        e.TypeMontage = 0;
        e.ContreCadre = 1; // without a counter-frame
        e.ELV = 5;
        // Case 600: depth 600 + (250 − 80 − 30) + 10 = 750 and width 10 + 600 + 40 = 650. Case 601
        // gives 751 and 651, raised to 760 and 660. Case 1201 with two leaves halves to 600 and
        // gives depth 750, while its width 1251 rounds up to 1260.
        const TPropositionConduit p = PropositionSectionConduit(*colonne, volets);
        EXPECT_TRUE(p.Proposee);
        EXPECT_EQ(p.Profondeur, cas.profondeur) << cas.X;
        EXPECT_EQ(p.Largeur, cas.largeur) << cas.X;
        EXPECT_TRUE(p.Question().contains(QStringLiteral("Profondeur = %1mm").arg(cas.profondeur)));
    }

    // Tunnel shutters run along the depth give no width: no proposal.
    auto tunnels = Colonne(2, 1000);
    for (TEtage *e : *tunnels)
        if (e->Nature == NatureVolet) {
            e->Nature = NatureZobu;
            e->TypeMontage = 3;
            e->PositionTrainasse = 0;
        }
    // Every shutter is a tunnel shutter run along the depth, so no floor gives a width and nothing
    // is proposed.
    EXPECT_FALSE(PropositionSectionConduit(*tunnels, volets).Proposee);

    // No shutter to fit: the square section of 8 m/s for the largest flow.
    auto sansVolet = Colonne(2, 28800);
    for (TEtage *e : *sansVolet)
        e->TypeMontage = 3;
    // 28800 / 3600 = 8, and at 8 m/s that needs 1 m², which gives a square of 1000 by 1000 mm.
    const TPropositionConduit p = PropositionSectionConduit(*sansVolet, volets);
    EXPECT_TRUE(p.Proposee);
    EXPECT_EQ(p.Largeur, 1000u);
    EXPECT_EQ(p.Profondeur, 1000u);
    AppliqueSectionConduit(*sansVolet, p.Largeur, p.Profondeur);
    // After the section is applied, the last row of the list carries the new width.
    EXPECT_EQ(sansVolet->GetItem(sansVolet->Count() - 1)->LargeurConduit, 1000u);
}
