// Network pressure drops and the tunnel / ceiling shutters with their networks.
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/SortiesExterieures.h"
#include "PressureDrop/Engine/Transitions.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <gtest/gtest.h>

namespace {

// Converts the engine's long double results to double so that EXPECT_DOUBLE_EQ and EXPECT_NEAR can
// compare them.
double d(long double x) { return static_cast<double>(x); }

// Family 0 is the rectangular shape in these tests, sized by Hauteur and Largeur. Family 1 is
// sized by Diametre instead.
void Rectangle(TComposant &c, uint32_t hauteur, uint32_t largeur)
{
    c.Famille = 0;
    c.Hauteur = hauteur;
    c.Largeur = largeur;
}

// With no grille catalogue, an exterior grille on the network counts 0 Pa (see the last check of
// SortiesEtGrilles).
TContexteReseau Contexte(const TLstGrilles *grilles = nullptr) { return {0, grilles}; }

} // namespace

// Checks the arrival transformation alone. With equal sections it adds nothing; a narrower arrival
// gives a contraction and a wider one an expansion, each judged against the section in front of
// it.
TEST(PressionReseau, ReseauVideEtTransformationArrivee)
{
    TReseau r;
    r.Debit = 3600;
    Rectangle(r.Depart, 300, 500);
    Rectangle(r.Arrivee, 300, 500);
    LstXMLSousComposant lignes;
    // Equal departure and arrival and no components: 0 Pa, and not even a zero line is added.
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(r, false, -1, -1, lignes, Contexte())), 0.0);
    EXPECT_TRUE(lignes.empty());

    // 300 x 400 after 300 x 500 narrows the width. The drop must equal the contraction on the
    // arrival's width, height and the 3600 m3/h flow, with one line carrying the arrival's size
    // and family.
    Rectangle(r.Arrivee, 300, 400);
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(r, true, -1, -1, lignes, Contexte())),
                     d(PDCRetrecissementRectangulaire(400, 300, 3600)));
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("Transformation"));
    EXPECT_EQ(lignes[0].Largeur, QStringLiteral("400"));
    EXPECT_EQ(lignes[0].Hauteur, QStringLiteral("300"));
    EXPECT_EQ(lignes[0].Famille, 0);
    // The arrival wider than the section in front: an expansion.
    Rectangle(r.Arrivee, 400, 600);
    EXPECT_DOUBLE_EQ(d(PDCTransformationArrivee(r)), d(PDCElargissementRectangulaire(3600, 300, 500, 400, 600)));
    // Different families: nothing.
    r.Arrivee.Famille = 1;
    r.Arrivee.Diametre = 200;
    EXPECT_DOUBLE_EQ(d(PDCTransformationArrivee(r)), 0.0);
}

TEST(PressionReseau, ChangementDeDepart)
{
    TReseau r;
    r.Debit = 3600;
    Rectangle(r.Depart, 300, 400);
    Rectangle(r.Arrivee, 300, 400);
    // pProf 200: the section 300 x 400 becomes 300 x 200, a convergent at 45°.
    const double attendu = Arrondi(2, PDCConvergent(3600, 0, 200, 300, 400, 300, 45));
    EXPECT_GT(attendu, 0.0);
    // The second argument is -1 and the third is 200, so only the depth changes. The result must
    // equal the two-decimal convergent exactly.
    EXPECT_DOUBLE_EQ(d(PDCDepartArrivee(r, -1, 200)), attendu);
    LstXMLSousComposant lignes;
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(r, false, -1, 200, lignes, Contexte())), attendu);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("Transformation"));
    // A wider section: the divergent.
    EXPECT_DOUBLE_EQ(d(PDCDepartArrivee(r, 800, -1)), Arrondi(2, PDCDivergent(3600, 0, 800, 300, 400, 300, 45)));
    // Both -1 or both given: no change at the departure.
    lignes.clear();
    // Giving neither value, or both, leaves the departure section as it is: 0 Pa and no line.
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(r, false, -1, -1, lignes, Contexte())), 0.0);
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(r, false, 200, 200, lignes, Contexte())), 0.0);
    EXPECT_TRUE(lignes.empty());
}

// Components left with family -1 take the shape of whatever precedes them. The total is the
// rounded sum of the drops that can be computed; kinds that give nothing add no line.
TEST(PressionReseau, ComposantsEtPropagation)
{
    TReseau r;
    r.Debit = 1000;
    r.Depart.Famille = 1;
    r.Depart.Diametre = 315;
    r.Arrivee.Famille = 0;
    r.Arrivee.Hauteur = 300;
    r.Arrivee.Largeur = 500;
    // Arguments are nature, family and characteristic text. Family -1 makes this duct inherit the
    // circular 315 departure, as the check on item 0 shows.
    r.AjouteComposant(0, -1, QStringLiteral("2000"));                    // circular straight duct
    TComposant *t = r.AjouteComposant(2, 0, QStringLiteral("1"));        // to rectangular 300 x 500
    t->Hauteur = 300;
    t->Largeur = 500;
    // Item 2 has family -1 and after the calculation holds family 0 and height 300, taken from the
    // transformation before it.
    r.AjouteComposant(0, -1, QStringLiteral("1500"));                    // rectangular now
    r.AjouteComposant(1, -1, QStringLiteral("00"));                      // elbow 90 without vanes
    r.AjouteComposant(1, -1, QStringLiteral("2"));                       // unknown elbow code
    // A K written with a decimal comma is read as 0.00002. At 1000 m3/h it gives 0.00002 x 1000^2
    // = 20 Pa, the 20.0 added to the expected total.
    r.AjouteComposant(3, -1, QStringLiteral("0,00002"));                 // K with a comma
    LstXMLSousComposant lignes;
    const double total = d(CalculPDCReseauRaccordement(r, false, -1, -1, lignes, Contexte()));
    EXPECT_EQ(r.Liste.GetItem(2)->Famille, 0);
    EXPECT_EQ(r.Liste.GetItem(2)->Hauteur, 300u);
    EXPECT_EQ(r.Liste.GetItem(0)->Diametre, 315u);
    const double attendu = d(PDCLineaireCirculaire(1000, 315, 2000)) + d(PDCLineaireRectangulaire(1000, 300, 500, 1500))
        + d(PDCCoudeRectangulaire(1000, 90, 300, 500)) + 20.0;
    EXPECT_DOUBLE_EQ(total, Arrondi(2, attendu));
    // Lines: straight, (transformation of family: 0 Pa, none), straight, elbow, (unknown elbow: none), special.
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("Linéaire"));
    EXPECT_EQ(lignes[0].Famille, 1);
    EXPECT_EQ(lignes[0].Diametre, QStringLiteral("315"));
    EXPECT_EQ(lignes[1].Titre, QStringLiteral("Linéaire"));
    EXPECT_EQ(lignes[2].Titre, QStringLiteral("Coude"));
    EXPECT_EQ(lignes[3].Titre, QStringLiteral("Spécial"));
    // The special component's line has no shape (family -1) and shows its drop as text.
    EXPECT_EQ(lignes[3].Famille, -1);
    EXPECT_EQ(lignes[3].PDC, QStringLiteral("20"));
}

// Exterior outlets: a nature 4 component picks its formula from its characteristic code and
// family. Some codes need the grille catalogue passed in the context.
TEST(PressionReseau, SortiesEtGrilles)
{
    TLstGrilles grilles(1);
    grilles[0].Designation = QStringLiteral("KVK 387 Standard");
    grilles[0].Dimensions.push_back({300, {400}, {0.1}, {}, {}});
    TReseau r;
    r.Debit = 1000;
    Rectangle(r.Depart, 300, 200);
    Rectangle(r.Arrivee, 300, 200);
    TComposant *kh = r.AjouteComposant(4, 0, QStringLiteral("0"));
    Rectangle(*kh, 300, 200);
    LstXMLSousComposant lignes;
    // 5.015e-7 x 1000^2 / ((0.2 - 0.04) x (0.3 - 0.14))^2
    EXPECT_NEAR(d(CalculPDCReseauRaccordement(r, false, -1, -1, lignes, Contexte())), 765.23, 1e-9);
    ASSERT_EQ(lignes.size(), 1u);
    // The line's title is fixed by the code "0" and does not come from the catalogue entry.
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("KH 514 Standard"));

    TReseau v;
    v.Debit = 1000;
    v.Depart.Famille = 1;
    v.Depart.Diametre = 355;
    v.Arrivee.Famille = 1;
    v.Arrivee.Diametre = 355;
    TComposant *visiere = v.AjouteComposant(4, 1, QStringLiteral("5"));
    visiere->Diametre = 355;
    lignes.clear();
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(v, false, -1, -1, lignes, Contexte())), 0.0);
    // Code "5" on a circular network: 0 Pa, yet it still reports a line, unlike the 0 Pa
    // transformation above.
    ASSERT_EQ(lignes.size(), 1u); // the rain visor adds its line even at 0 Pa
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("Visiere pare-pluie"));
    visiere->Caracteristique = QStringLiteral("3");
    lignes.clear();
    // Code "3" uses the roof-outlet formula for the named model at diameter 355 and 1000 m3/h.
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(v, false, -1, -1, lignes, Contexte())),
                     d(PDCSortieDeToit(QStringLiteral("Sortie de Toit Standard Ardoise"), 355, 1000, 0)));
    visiere->Caracteristique = QStringLiteral("1");
    visiere->Famille = 0;
    v.Depart.Famille = 0;
    Rectangle(*visiere, 300, 400);
    Rectangle(v.Arrivee, 300, 400);
    Rectangle(v.Depart, 300, 400);
    // Code "1" on a rectangular network looks the grille up by its designation in the catalogue.
    // Here the lines are not cleared between calls, so only the totals are checked.
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(v, false, -1, -1, lignes, Contexte(&grilles))),
                     d(PDCGrilleExterieure(grilles, QStringLiteral("KVK 387 Standard"), 300, 400, 1000, 0)));
    EXPECT_DOUBLE_EQ(d(CalculPDCReseauRaccordement(v, false, -1, -1, lignes, Contexte())), 0.0); // no catalogue
}

TEST(PressionReseau, VoletsTunnelEtPlafond)
{
    TReseau grille, conduit;
    LstXMLSousComposant lignes;
    // Mode 1: networks left out; code 6 at 1116 m3/h: 0.5921 Pa; v 0: no free-section term.
    EXPECT_NEAR(CalculPDCVoletTunnel(-40, -40, 1, lignes, 0, false, grille, conduit, 400, 600, 6, 0, 1116, 500, 600,
                                     Contexte()),
                0.5921, 1e-12);
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].Titre, QStringLiteral("Grille"));
    EXPECT_NEAR(CalculPDCVoletTunnel(-40, -40, 1, lignes, 0, false, grille, conduit, 400, 600, 7, 0, 2304, 500, 600,
                                     Contexte()),
                0.5921, 1e-12);
    // Free-section term: (S1 / S2)^3 (3600 v / 6680)^2.
    const double S1 = 0.3, S2 = 0.56 * 0.46;
    // Code 0 with a velocity of 5: (0.3 / 0.2576)^3 is about 1.5795 and (18000 / 6680)^2 about
    // 7.2609, so the drop is about 11.47 Pa.
    EXPECT_NEAR(CalculPDCVoletTunnel(-40, -40, 1, lignes, 0, false, grille, conduit, 400, 600, 0, 5, 1116, 500, 600,
                                     Contexte()),
                std::pow(S1 / S2, 3) * std::pow(3600 * 5 / 6680.0, 2), 1e-9);

    // Mode 2: the networks take the shutter's size as arrival and the junction counts.
    grille.Debit = 1116;
    Rectangle(grille.Depart, 500, 600);
    grille.AjouteComposant(1, 0, QStringLiteral("00"));
    conduit.Debit = 1116;
    Rectangle(conduit.Depart, 200, 300);
    lignes.clear();
    const double total = CalculPDCVoletTunnel(-40, -40, 2, lignes, 0, false, grille, conduit, 400, 800, 6, 0, 1116,
                                              500, 600, Contexte());
    // In mode 2 the duct network's arrival is overwritten with the last two size arguments (500 x
    // 600) before it is calculated.
    EXPECT_EQ(conduit.Arrivee.Hauteur, 500u);
    EXPECT_EQ(conduit.Arrivee.Largeur, 600u);
    EXPECT_EQ(grille.Arrivee.Hauteur, 500u); // from its last component
    // Position 0, P 400 > DimensionX 600 fails: inlet height = L (800).
    const double J = d(PDCJonctionLaterale(0, 400, 800, 1116, 200, 800));
    ASSERT_GT(J, 0.0);
    // The total also holds the shutter, the grille network's elbow and the duct network, so it
    // must exceed the shutter plus the junction alone.
    EXPECT_GT(total, 0.5921 + J);
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes.back().Titre, QStringLiteral("Coude Aéraulique"));

    // Ceiling shutter: K of the row at the size, on the velocity in the size.
    TVolet plafond;
    plafond.Passage_Libre = {{500, {600, 700}, {20, 22}, {}, {1.5, 2.5}}};
    TReseau g2, c2;
    lignes.clear();
    // 1080 m3/h is 0.3 m3/s, through 0.6 x 0.5 = 0.3 m2, so the velocity is 1 m/s and the expected
    // drop is 1.5 x 1 x 1 = 1.5 Pa.
    const double vp = 1080.0 / 3600 / (0.6 * 0.5);
    EXPECT_NEAR(CalculPDCVoletPlafond(plafond, 0, 0, 1, lignes, 0, false, g2, c2, 400, 600, 0, 99, 1080, 500, 600,
                                      Contexte()),
                1.5 * vp * vp, 1e-9);
    // Height 400 has no row in Passage_Libre, so K falls to 0 rather than an error.
    EXPECT_DOUBLE_EQ(CalculPDCVoletPlafond(plafond, 0, 0, 1, lignes, 0, false, g2, c2, 400, 600, 0, 99, 1080, 400, 600,
                                           Contexte()),
                     0.0); // no such size: K = 0
}

// CalculeReseau must give the same total and lines as CalculPDCReseauRaccordement, plus a verdict
// naming the first unreadable component. Bad text still counts as before in the total.
TEST(PressionReseau, ComposantIlisibleSignaleAuLieuDeCompterZero)
{
    // A valid straight duct and special component, then the text under test
    // on the third component.
    const struct {
        int nature;
        const char *texte;
        const char *defaut; // empty: the component reads
    } cas[] = {
        {0, "2147483648", "sa longueur « 2147483648 » n'est pas un nombre entier de millimètres"},
        {0, "1,5", "sa longueur « 1,5 » n'est pas un nombre entier de millimètres"},
        {0, "", "sa longueur «  » n'est pas un nombre entier de millimètres"},
        {0, "-20", "sa longueur « -20 » est négative"},
        {3, "1..5", "son coefficient K « 1..5 » n'est pas un nombre"},
        {3, "1,5,2", "son coefficient K « 1,5,2 » n'est pas un nombre"},
        {3, "-0,1", "son coefficient K « -0,1 » est négatif"},
        {0, "2147483647", ""},
        {0, "0", ""},
        {3, "0,00002", ""},
        {3, "0.5", ""},
    };
    for (const auto &c : cas) {
        TReseau r;
        r.Debit = 1000;
        Rectangle(r.Depart, 300, 500);
        r.Arrivee = r.Depart;
        r.AjouteComposant(0, 0, QStringLiteral("1500"));
        r.AjouteComposant(3, 0, QStringLiteral("0,00002"));
        // The component under test is the third, hence "composant 3" in every message.
        r.AjouteComposant(c.nature, 0, QString::fromUtf8(c.texte));
        LstXMLSousComposant lignes, lignesSeules;
        const TResultatReseau resultat = CalculeReseau(r, false, -1, -1, lignes, Contexte());
        // The total is the one the calculation always gave.
        EXPECT_EQ(resultat.Pdc, CalculPDCReseauRaccordement(r, false, -1, -1, lignesSeules, Contexte())) << c.texte;
        EXPECT_EQ(lignes.size(), lignesSeules.size()) << c.texte;
        const QString nature = c.nature == 0 ? QStringLiteral("Linéaire") : QStringLiteral("Spécial");
        // An empty defaut marks a readable case, so the expected verdict is a null QString and
        // Reussi must hold.
        const QString attendu = *c.defaut == '\0'
            ? QString()
            : QStringLiteral("Le composant 3 du réseau (« %1 ») ne peut pas être calculé : %2. Corrigez-le dans la "
                             "gestion des raccordements.")
                  .arg(nature, QString::fromUtf8(c.defaut));
        EXPECT_EQ(resultat.Erreur, attendu) << c.texte;
        EXPECT_EQ(resultat.Reussi(), attendu.isEmpty()) << c.texte;
        EXPECT_EQ(ComposantIlisible(r), attendu) << c.texte;
    }
    // Kinds without a text to read (an elbow of unknown code, an empty inserted
    // component) count 0 Pa, as they always did, without a verdict.
    TReseau r;
    // Elbow code "7" and nature -1 carry no text to parse, so they give no verdict even though
    // they count 0 Pa.
    r.AjouteComposant(1, 0, QStringLiteral("7"));
    r.AjouteComposant(-1, -1, QString());
    EXPECT_TRUE(ComposantIlisible(r).isEmpty());
}
