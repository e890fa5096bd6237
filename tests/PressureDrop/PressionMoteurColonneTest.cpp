// The conduit engine on a three-floor rectangular branch built as the column
// page builds it (floor 1 in fire, codes 135, 1, 145, 146, 147, 148, 140, 144).
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/ElementsRectangulaires.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/LibellesComposants.h"
#include "PressureDrop/Engine/MoteurColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Air density from the ideal gas law at 101325 Pa and 273 K with 287 J/(kg·K): about 1.293 kg/m3.
// It serves as rho in the dynamic pressure rho·u²/2 that the expected values use.
constexpr double kRho0 = 101325.0 / 287.0 / 273.0;

// Builds a column of three floors numbered 1 to 3 with identical ducts of 600 × 400 mm. Each floor
// gets its own stored loss of 40 + n, so a row that reads a floor's stored value shows which floor
// it read.
std::unique_ptr<TColonne> ColonneTroisEtages(uint8_t type = 0)
{
    auto colonne = std::make_unique<TColonne>(1, type, nullptr);
    for (int n = 1; n <= 3; ++n) {
        // The column type is passed on to each floor; the leak-arrival test builds one column per
        // type.
        auto e = std::make_unique<TEtage>(static_cast<int8_t>(n), 0, type);
        e->LargeurConduit = 600;
        e->ProfondeurConduit = 400;
        e->HauteurSousPlafond = 3000;
        e->Debit = 5000;
        e->Pdc = 40.0 + n;
        e->TypeMontage = 1;
        e->EpaisseurVolet = 110;
        e->EpaisseurConduit = 30;
        e->EpaisseurManchon = 30;
        e->DimensionX = 400;
        colonne->Add(std::move(e));
    }
    // Floor 2 has an offset of 1.5 m of straight duct.
    TReseau &dev = colonne->GetItem(1)->ReseauDevoiement;
    dev.Depart.Famille = 0;
    dev.Depart.Hauteur = 400;
    dev.Depart.Largeur = 600;
    // Arrival is given the same section as departure, so the offset is one straight run with no
    // change of section.
    dev.Arrivee = dev.Depart;
    dev.AjouteComposant(0, 0, QStringLiteral("1500"));
    return colonne;
}

// Builds one element row: shape 5 (named "Rectangulaire" in the shape list) with a 600 × 400
// section. Only code 135 rows get coefficient 1 and reference "CF".
TEnr_Element_Colonne Ligne(uint8_t code, uint8_t etage, int32_t debitCumule, int32_t debit = 0, double parametre = 0)
{
    TEnr_Element_Colonne l;
    l.Forme = 5;
    l.CodeElement = code;
    l.Cote1 = 600;
    l.Cote2 = 400;
    l.NumEtage = etage;
    l.DebitCumule = debitCumule;
    l.Debit = debit;
    l.Parametre = parametre;
    if (code == 135) {
        l.Coefficient = 1.0;
        l.Repere = QStringLiteral("CF");
    }
    return l;
}

// Rows of the branch of floor 1, from row 1 on.
void ConstitueBranche(TTableElementsColonne &t)
{
    // Clears the table first, so the helper can be called again to rebuild the same branch from
    // scratch.
    t.VideLignes();
    const TEnr_Element_Colonne lignes[] = {
        Ligne(135, 1, 5000, 5000), Ligne(1, 1, 5000, 0, 3.0),   Ligne(145, 2, 5000), Ligne(146, 2, 5200, -200),
        Ligne(147, 2, 5200),       Ligne(1, 2, 5200, 0, 3.0),   Ligne(145, 3, 5200), Ligne(146, 3, 5400, 200),
        Ligne(1, 3, 5400, 0, 3.0), Ligne(148, 3, 5400, 400),    Ligne(140, 3, 5400), Ligne(144, 3, 5400),
    };
    int i = 1;
    // An ASSERT inside this void helper only leaves the helper on failure; the calling test
    // carries on.
    for (const auto &l : lignes)
        ASSERT_TRUE(t.Ecrit(i++, l));
}

// Expected loss of a code 146 leak arrival on an extraction column. It divides the flow by the
// 0.24 m2 section, takes the leak share x = leak / (flow + leak) and applies (1.55x − x²) times
// rho·u²/2. For 5200 and 200, x = 200 / 5400 ≈ 0.037 and u ≈ 6.02 m/s.
double Arrivee146(double q, double fuite)
{
    const double u = q / 3600.0 / 0.24;
    const double x = fuite / (q + fuite);
    return (1.55 * x - x * x) * kRho0 * u * u / 2.0;
}

} // namespace

// Runs the whole floor-1 branch through the engine and checks every row's loss against values
// computed independently with the same formulas.
TEST(PressionMoteur, BrancheTroisEtages)
{
    auto colonne = ColonneTroisEtages();
    QStringList libelles;
    ASSERT_TRUE(ChargeLibellesComposants(TestSupport::sourcePath(QStringLiteral("Donnees/Lib_comp.csv")), libelles));
    TContexteMoteurColonne ctx;
    ctx.ModeCalcul = 2;
    ctx.Libelles = &libelles;
    ctx.Colonne = colonne.get();
    TTableElementsColonne table;
    ConstitueBranche(table);
    // Diametre starts at 99 so the test can see the engine writing 0 into it for a rectangular
    // start.
    int32_t diametre = 99, debit = 0, c1 = 0, c2 = 0;
    double total = -1;
    ASSERT_TRUE(CalculPdcColonne(table, ctx, {5000, 600, 400}, diametre, debit, c1, c2, total));
    EXPECT_EQ(diametre, 0);
    EXPECT_EQ(debit, 5000);
    EXPECT_EQ(c1, 600);

    // Mirrors the floor fields in turn: mounting 1, shutter 110, duct and sleeve walls 30,
    // dimension X 400, the 600 × 400 section and the floor's own 5000 m3/h.
    const double obstacle = static_cast<double>(PDCObstructionVolet(1, 110, 30, 30, 400, 600, 400, 5000));
    LstXMLSousComposant brouillon;
    TReseau dev;
    // Works on a copy of floor 2's offset network at the row's cumulative flow of 5200, so
    // computing the expected value leaves the column untouched; brouillon only receives
    // sub-components.
    dev.Assign(&colonne->GetItem(1)->ReseauDevoiement);
    dev.Debit = 5200;
    const double devoiement = static_cast<double>(CalculPDCReseauRaccordement(dev, false, -1, -1, brouillon, {0, nullptr}));
    // Expected losses of rows 1 to 10 in table order. Row 1 is floor 1's stored 41, not a computed
    // value, and row 10 (code 148) contributes nothing.
    const double attendus[] = {
        41.0,                                                            // shutter of floor 1, as stored
        static_cast<double>(PDCLineaireRectangulaire(5000, 600, 400, 3000)),
        obstacle,                                                        // floor 2's own flow, 5000
        Arrivee146(5200, 200),                                           // |-200|
        devoiement,
        static_cast<double>(PDCLineaireRectangulaire(5200, 600, 400, 3000)),
        obstacle,
        Arrivee146(5400, 200),
        static_cast<double>(PDCLineaireRectangulaire(5400, 600, 400, 3000)),
        0.0,                                                             // 148
    };
    double somme = 0;
    // Sums only rows 1 to 10; row 11 (code 140) must hold that sum, and row 12 (code 144) must
    // hold 0.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NEAR(table.Ligne(i)->Pdc, attendus[i - 1], 1e-9) << "row " << i;
        somme += attendus[i - 1];
    }
    // Guards against the offset term passing the comparison just because both sides are 0.
    EXPECT_GT(devoiement, 0.0);
    EXPECT_NEAR(table.Ligne(11)->Pdc, somme, 1e-9); // subtotal row
    EXPECT_DOUBLE_EQ(table.Ligne(12)->Pdc, 0.0);    // fan row
    EXPECT_NEAR(total, somme, 1e-9);                // the subtotal is not added again
    // The offset network keeps the element's flow.
    EXPECT_EQ(colonne->GetItem(1)->ReseauDevoiement.Debit, 5200u);
    // Labels, names and velocities.
    EXPECT_EQ(table.Ligne(1)->Libelle.Texte(), QStringLiteral("Volet de désenfumage"));
    EXPECT_EQ(table.Ligne(2)->Libelle.Texte(), QStringLiteral("Conduit droit"));
    EXPECT_EQ(table.Ligne(11)->Libelle.Texte(), QStringLiteral("Sous-total"));
    EXPECT_EQ(table.Ligne(1)->LibelleForme.Texte(), QStringLiteral("Rectangulaire"));
    EXPECT_TRUE(table.Ligne(1)->LibelleForme2.EstVide());
    // Row 4's velocity is its cumulative flow in the 0.24 m2 section: 5200 / 3600 / 0.24 ≈ 6.02
    // m/s.
    EXPECT_NEAR(table.Ligne(4)->Vitesse, 5200.0 / 3600 / 0.24, 1e-12);
    EXPECT_TRUE(table.Ligne(13)->Libelle.EstVide()); // untouched blank rows

    // Junction method 0: the column page's codes do not depend on it.
    ctx.ModeCalcul = 0;
    // Clears the flow the first run wrote into the offset network, so the second run has to set it
    // again.
    colonne->GetItem(1)->ReseauDevoiement.Debit = 0;
    ConstitueBranche(table);
    double total0 = 0;
    CalculPdcColonne(table, ctx, {5000, 600, 400}, diametre, debit, c1, c2, total0);
    // Same total with method 0, because none of this branch's codes depend on the junction method.
    EXPECT_NEAR(total0, total, 1e-9);
}

// Checks codes whose result depends on the method, empty rows, the last row and floor lookups that
// fail.
TEST(PressionMoteur, ModeCalculEtCodesParticuliers)
{
    auto colonne = ColonneTroisEtages();
    TContexteMoteurColonne ctx;
    // No label list is given, so every label comes out empty while the losses are still computed.
    ctx.Colonne = colonne.get();
    // A junction passage (19) gives 0 while the method is 0, a loss with method 2.
    TTableElementsColonne table;
    ASSERT_TRUE(table.Ecrit(1, Ligne(19, 1, 5000, 1000)));
    ASSERT_TRUE(table.Ecrit(3, Ligne(135, 3, 5000)));  // row 2 empty: skipped, row 3 computed
    ASSERT_TRUE(table.Ecrit(4, Ligne(29, 3, 5000)));   // damper, Parametre 120: w0
    table.Ligne(4)->Valeur2 = 2;
    table.Ligne(4)->Angle = 30;
    ASSERT_TRUE(table.Ecrit(200, Ligne(200, 3, 5000))); // label "*", never looks past row 200
    int32_t dr = 0, debit = 0, c1 = 0, c2 = 0;
    double total = 0;
    // An empty starting state is enough here, since each row carries its own flow and sizes.
    CalculPdcColonne(table, ctx, {}, dr, debit, c1, c2, total);
    EXPECT_DOUBLE_EQ(table.Ligne(1)->Pdc, 0.0);
    // Code 135 on floor 3 reads that floor's stored loss, 40 + 3.
    EXPECT_DOUBLE_EQ(table.Ligne(3)->Pdc, 43.0);
    const double u = 5000.0 / 3600 / 0.24;
    // Valeur2 of 2 acts as a loss coefficient on the dynamic pressure at 5000 m3/h in 0.24 m2,
    // where u ≈ 5.79 m/s.
    EXPECT_NEAR(table.Ligne(4)->Pdc, 2 * kRho0 * u * u / 2, 1e-9);
    EXPECT_EQ(table.Ligne(200)->Libelle.Texte(), QStringLiteral("*"));
    EXPECT_TRUE(table.Ligne(1)->Libelle.EstVide()); // no label list: empty labels, the calculation completes
    ctx.ModeCalcul = 2;
    CalculPdcColonne(table, ctx, {}, dr, debit, c1, c2, total);
    // Methods 2 and 1 both give the junction passage a positive loss, unlike method 0.
    EXPECT_GT(table.Ligne(1)->Pdc, 0.0);
    ctx.ModeCalcul = 1;
    CalculPdcColonne(table, ctx, {}, dr, debit, c1, c2, total);
    EXPECT_GT(table.Ligne(1)->Pdc, 0.0);

    // Floor elements without a column or without the floor give 0.
    TTableElementsColonne t2;
    ASSERT_TRUE(t2.Ecrit(1, Ligne(135, 7, 5000)));
    ASSERT_TRUE(t2.Ecrit(2, Ligne(145, 1, 5000)));
    ctx.Colonne = nullptr;
    CalculPdcColonne(t2, ctx, {}, dr, debit, c1, c2, total);
    EXPECT_DOUBLE_EQ(total, 0.0);
    // Two floors numbered 3: the first in list order counts.
    auto doublon = std::make_unique<TEtage>(3, 0, 0);
    doublon->Pdc = 99;
    colonne->Insert(0, std::move(doublon));
    ctx.Colonne = colonne.get();
    // Overwrites row 1 so it points at floor 3; row 2 (code 145) is left in place.
    ASSERT_TRUE(t2.Ecrit(1, Ligne(135, 3, 1)));
    CalculPdcColonne(t2, ctx, {}, dr, debit, c1, c2, total);
    EXPECT_DOUBLE_EQ(t2.Ligne(1)->Pdc, 99.0);
}

// The same code 146 row on three column types. Type 0 uses the leak-arrival law of Arrivee146,
// type 1 uses 0.4(1 − r)² with r = (5200 − 200) / 5200 ≈ 0.962, and type 2 gives 0.
TEST(PressionMoteur, ArriveeDeFuiteParTypeDeColonne)
{
    auto extraction = ColonneTroisEtages(0);
    auto soufflage = ColonneTroisEtages(1);
    TContexteMoteurColonne ctx;
    TEnr_Element_Colonne l = Ligne(146, 2, 5200, -200);
    ctx.Colonne = extraction.get();
    // The row's Debit of −200 is used as a leak of 200, which matches Arrivee146(5200, 200).
    EXPECT_NEAR(CalculPdcElementRectangulaire(l, 0, 0, 5200, 600, 400, ctx), Arrivee146(5200, 200), 1e-9);
    ctx.Colonne = soufflage.get();
    const double u = 5200.0 / 3600 / 0.24;
    const double r = (5200.0 - 200) / 5200;
    EXPECT_NEAR(CalculPdcElementRectangulaire(l, 0, 0, 5200, 600, 400, ctx), 0.4 * (1 - r) * (1 - r) * kRho0 * u * u / 2,
                1e-9);
    soufflage->TypeColonne = 2;
    EXPECT_DOUBLE_EQ(CalculPdcElementRectangulaire(l, 0, 0, 5200, 600, 400, ctx), 0.0);
}

TEST(PressionMoteur, TePassageMethode2)
{
    // Tee passage (127), method 2, on 600 x 400 with a 200 x 200 branch
    // carrying 1200 m3/h: s = 40000 / 240000 selects the second curve, read
    // at the branch share 1200 / 4800 = 0.25 (1.1), applied to the velocity
    // of q + Q = 7200 m3/h in the section.
    TContexteMoteurColonne ctx;
    ctx.ModeCalcul = 2;
    TEnr_Element_Colonne l = Ligne(127, 1, 3600, 1200);
    l.Cote3 = 200;
    l.Cote4 = 200;
    // q + Q = 7200 m3/h in 0.24 m2 gives u ≈ 8.33 m/s.
    const double u = 7200.0 / 3600 / 0.24;
    EXPECT_NEAR(CalculPdcElementRectangulaire(l, 0, 0, 3600, 600, 400, ctx), 1.1 * kRho0 * u * u / 2, 1e-9);
}

// Air velocity and display name by shape code.
TEST(PressionMoteur, VitessesEtNomsParForme)
{
    const double pi = 3.141592653589793;
    // Shapes 1 and 6 use a circle of diameter 1000 mm: π × 1² / 4 m2 × 3600 ≈ 2827.43, so 3600
    // m3/h gives about 1.273 m/s.
    EXPECT_NEAR(VitesseAirElement(1, 3600, 1000, 0), 3600 / 2827.43, 1e-12);
    EXPECT_NEAR(VitesseAirElement(6, 3600, 1000, 0), 3600 / 2827.43, 1e-12);
    EXPECT_DOUBLE_EQ(VitesseAirElement(1, 3600, 0, 500), 0.0);
    // The oblong shape is a 500 × 500 rectangle plus a circle of diameter 500: 0.25 + 0.196 ≈
    // 0.446 m2, so about 2.24 m/s.
    EXPECT_NEAR(VitesseAirElement(2, 3600, 1000, 500), 1.0 / (0.5 * 0.5 + pi * 0.25 / 4), 1e-12);
    EXPECT_DOUBLE_EQ(VitesseAirElement(2, 3600, 1000, 0), 0.0);
    for (uint8_t f : {3, 4, 5}) {
        // Shapes 3 to 5 are rectangles: 0.5 × 0.4 = 0.2 m2, and 3600 / 3600 / 0.2 = 5 m/s.
        EXPECT_NEAR(VitesseAirElement(f, 3600, 500, 400), 5.0, 1e-12);
        EXPECT_DOUBLE_EQ(VitesseAirElement(f, 3600, 500, 0), 0.0);
    }
    // Shape 7 has no velocity law and gives 0.
    EXPECT_DOUBLE_EQ(VitesseAirElement(7, 3600, 500, 400), 0.0);
    // Indexed by shape code; codes 0 and 7 have empty names.
    const char *noms[] = {"", "Circulaire", "Oblong", "Brovend", "Brovend Alu", "Rectangulaire", "Circ. non Kelvo", ""};
    for (uint8_t f = 0; f <= 7; ++f)
        EXPECT_EQ(NomForme(f), QString::fromUtf8(noms[f])) << int(f);
}

// Label lookup by code cuts each label to 25 characters. Codes past the end of the list give an
// empty label, and code 150 gives "*".
TEST(PressionMoteur, LibellesCoupesEtManquants)
{
    QStringList libelles{QStringLiteral("Un libellé de plus de vingt-cinq caractères"), QStringLiteral("Coude")};
    EXPECT_EQ(LibelleElement(libelles, 1), QStringLiteral("Un libellé de plus de vin"));
    EXPECT_EQ(LibelleElement(libelles, 2), QStringLiteral("Coude"));
    EXPECT_EQ(LibelleElement(libelles, 3), QString());   // missing line: empty label
    EXPECT_EQ(LibelleElement(libelles, 149), QString());
    EXPECT_EQ(LibelleElement(libelles, 150), QStringLiteral("*"));
    QStringList absent;
    // A file that cannot be read makes the loader return false and leaves the list empty.
    EXPECT_FALSE(ChargeLibellesComposants(TestSupport::dataPath(QStringLiteral("pressure/absent.csv")), absent));
    EXPECT_TRUE(absent.isEmpty());

    // The shipped file: one label for every code up to 149, each within 25 characters.
    QStringList livres;
    ASSERT_TRUE(ChargeLibellesComposants(TestSupport::sourcePath(QStringLiteral("Donnees/Lib_comp.csv")), livres));
    ASSERT_GE(livres.size(), 149);
    for (int code = 1; code <= 149; ++code) {
        EXPECT_FALSE(LibelleElement(livres, code).isEmpty()) << code;
        // Code n is read from list entry n − 1.
        EXPECT_LE(livres.at(code - 1).size(), 25) << code;
    }
    EXPECT_EQ(LibelleElement(livres, 3), livres.at(2));
}

// Checks the program-wide engine state: the global context, the global element table and the
// current column state.
TEST(PressionMoteur, EtatDuProgramme)
{
    // The program's engine: ModeCalcul 0 until the column page sets it, the
    // labels of ListeLibellesComposants, the current column of the study.
    EXPECT_EQ(ContexteMoteurEnCours().ModeCalcul, 0);
    EXPECT_EQ(ContexteMoteurEnCours().Libelles, &ListeLibellesComposants());
    // Clears the global table at the start and again at the end, so rows from other tests cannot
    // leak in or out.
    ElementsColonne().VideLignes();
    ASSERT_TRUE(ElementsColonne().Ecrit(1, Ligne(1, 1, 3600, 0, 3.0)));
    EtatColonneEnCours() = {3600, 600, 400};
    int32_t dr = 0, q = 0, a = 0, b = 0;
    double total = 0;
    ASSERT_TRUE(CalculPdcColonne(dr, q, a, b, total));
    EXPECT_EQ(q, 3600);
    EXPECT_DOUBLE_EQ(total, static_cast<double>(PDCLineaireRectangulaire(3600, 600, 400, 3000)));
    EXPECT_EQ(ContexteMoteurEnCours().Colonne, nullptr); // no current study
    ElementsColonne().VideLignes();
}
