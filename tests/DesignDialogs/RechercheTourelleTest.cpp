// The fan mode's search over the fan table: family, speeds, flow range,
// discharge correction, damper opening of the adjustable fans, the bound of
// the selection, and the grid lines it gives.
#include "DesignDialogs/Engine/RechercheTourelle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A fan of the table whose curves are flat: pressure a0 at any flow.
TEnr_Vent_Selec ligne(const char *type, const QString &designation, double a0, double b0 = 0, uint32_t debMin = 1000,
                      uint32_t debMax = 20000)
{
    TEnr_Vent_Selec l;
    l.FType = QLatin1String(type);
    l.FAlim = QStringLiteral("Tri 400 V");
    l.FDesignation = designation;
    l.deb_min = debMin;
    l.deb_max = debMax;
    l.a0 = a0;
    l.b0 = b0;
    return l;
}

struct Recherche {
    std::unique_ptr<TTableVentilateurs> table = std::make_unique<TTableVentilateurs>();
    std::unique_ptr<TVentilateursSelectionnes> selection = std::make_unique<TVentilateursSelectionnes>();
    int n = 0;
    int nombre = -1;

    void ajoute(const TEnr_Vent_Selec &l) { (*table)[++n] = l; }
    bool cherche(const QString &famille, uint32_t q, uint32_t p, bool deuxVitesses = false, bool refoulement = false,
                 int pdcRefoulement = 0)
    {
        TParametresRechercheTourelle r;
        r.famille = famille;
        r.debit = q;
        r.pression = p;
        r.deuxVitesses = deuxVitesses;
        r.refoulement = refoulement;
        r.pdcRefoulement = pdcRefoulement;
        return RechercherVentilateurs(*table, r, *selection, nombre);
    }
    QStringList retenus() const
    {
        QStringList noms;
        for (int i = 1; i <= nombre; ++i)
            noms << (*selection)[i].FDesignation;
        return noms;
    }
};

TEST(RechercheTourelle, FamilySpeedsFlowRangeAndPressure)
{
    Recherche r;
    r.ajoute(ligne("Gurbix", QStringLiteral("G1 300"), 300));
    r.ajoute(ligne("Gurbix", QStringLiteral("G2 250"), 250));
    r.ajoute(ligne("Gurbix", QStringLiteral("G3 2V"), 500, 200));
    r.ajoute(ligne("Gurbix", QStringLiteral("G4 petit"), 500, 0, 1000, 9000));
    r.ajoute(ligne("Gurbix", QStringLiteral("G5 gros"), 500, 0, 15000, 30000));
    r.ajoute(ligne("GURBIX", QStringLiteral("majuscules"), 500));
    r.ajoute(ligne("Zumerak", QStringLiteral("Z1"), 500));
    const TTableVentilateurs avant = *r.table;

    struct Cas {
        const char *famille;
        uint32_t q, p;
        bool deuxVitesses;
        QStringList attendus;
    } const cas[] = {
        {"Gurbix", 12000, 300, false, {QStringLiteral("G1 300")}},
        {"Gurbix", 12000, 250, false, {QStringLiteral("G1 300"), QStringLiteral("G2 250")}},
        {"Gurbix", 12000, 251, true, {QStringLiteral("G3 2V")}},
        {"Gurbix", 9000, 100, false, {QStringLiteral("G1 300"), QStringLiteral("G2 250"), QStringLiteral("G4 petit")}},
        {"Gurbix", 20000, 100, false, {QStringLiteral("G1 300"), QStringLiteral("G2 250"), QStringLiteral("G5 gros")}},
        {"urbi", 12000, 300, false, {QStringLiteral("G1 300")}},
        {"GURBIX", 12000, 300, false, {QStringLiteral("majuscules")}},
        {"Zumerak", 12000, 600, false, {}},
    };
    for (const Cas &c : cas) {
        ASSERT_TRUE(r.cherche(QLatin1String(c.famille), c.q, c.p, c.deuxVitesses));
        EXPECT_EQ(r.retenus(), c.attendus) << c.famille << " " << c.q << " " << c.p;
    }
    // The main curve's pressure at the flow; the second curve's for a
    // one-speed search.
    ASSERT_TRUE(r.cherche(QStringLiteral("Gurbix"), 12000, 100));
    EXPECT_DOUBLE_EQ((*r.selection)[1].pres_min, 300);
    EXPECT_DOUBLE_EQ((*r.selection)[1].pres_max, 0);
    // Rows past the kept ones are emptied; the table itself is never written.
    EXPECT_TRUE((*r.selection)[3].FDesignation.isEmpty());
    EXPECT_EQ((*r.selection)[3].FIndiceTableauGeneral, -1);
    for (int i = 1; i <= r.n; ++i)
        EXPECT_EQ((*r.table)[i].pres_min, avant[i].pres_min) << i;

    // An empty family searches nothing and leaves the last selection.
    EXPECT_FALSE(r.cherche(QString(), 12000, 100));
    EXPECT_EQ((*r.selection)[1].FDesignation, QStringLiteral("G1 300"));
}

// The ducted discharge: its typed pressure drop adds to the required
// pressure and the curve loses its dynamic pressure and gains the regain,
// for the four families that take it only.
TEST(RechercheTourelle, DischargeCorrectionOfTheFourFamilies)
{
    for (const char *famille : {"Zumerak", "MAFRU", "WistoreLAGR", "WistoreLAGEL", "Gurbix"}) {
        Recherche r;
        TEnr_Vent_Selec l = ligne(famille, QStringLiteral("F"), 400);
        l.minA0 = 100;
        l.moyA0 = 200;
        l.d0 = 60;
        l.e0 = 20;
        r.ajoute(l);
        const bool prend = FamillePrendRefoulement(QLatin1String(famille));
        // 400 - 60 + 20 = 360 against 300 + 50.
        ASSERT_TRUE(r.cherche(QLatin1String(famille), 12000, 300, false, true, 50));
        ASSERT_EQ(r.nombre, 1) << famille;
        const TEnr_Vent_Selec &s = (*r.selection)[1];
        EXPECT_DOUBLE_EQ(s.pres_min, prend ? 360 : 400) << famille;
        EXPECT_DOUBLE_EQ(static_cast<double>(s.PDCRaccordement), prend ? 50 : 0) << famille;
        EXPECT_DOUBLE_EQ(s.press_dyn, 60) << famille;
        EXPECT_DOUBLE_EQ(s.correction, 20) << famille;
        // 360 against 300 + 70 fails where the discharge counts.
        ASSERT_TRUE(r.cherche(QLatin1String(famille), 12000, 300, false, true, 70));
        EXPECT_EQ(r.nombre, prend ? 0 : 1) << famille;
        // Without the box nothing changes.
        ASSERT_TRUE(r.cherche(QLatin1String(famille), 12000, 390, false, false, 70));
        EXPECT_EQ(r.nombre, 1) << famille;
    }
}

TEST(RechercheTourelle, DamperOpeningOfTheAdjustableFans)
{
    struct Cas {
        uint32_t p;
        double moy;
        double ratio;
    } const cas[] = {
        {300, 300, 50},  // on the middle curve
        {400, 300, 100}, // on the full-opening curve
        {350, 300, 75},
        {250, 300, 25},
        {150, 300, -1},  // below the minimum curve, still kept
        {400, 400, 100}, // middle and full curves meet at the duty
    };
    for (const Cas &c : cas) {
        Recherche r;
        TEnr_Vent_Selec l = ligne("WistoreLAGR", QStringLiteral("R"), 400);
        l.minA0 = 200;
        l.moyA0 = c.moy;
        r.ajoute(l);
        TEnr_Vent_Selec sansCourbes = ligne("WistoreLAGR", QStringLiteral("sans courbe minimum"), 400);
        sansCourbes.moyA0 = 300;
        r.ajoute(sansCourbes);
        ASSERT_TRUE(r.cherche(QStringLiteral("WistoreLAGR"), 12000, c.p));
        ASSERT_EQ(r.retenus(), QStringList{QStringLiteral("R")}) << c.p;
        const TEnr_Vent_Selec &s = (*r.selection)[1];
        EXPECT_DOUBLE_EQ(s.RatioWistorelag, c.ratio) << c.p << " " << c.moy;
        EXPECT_DOUBLE_EQ(s.PCourbeMax, 400);
        EXPECT_DOUBLE_EQ(s.PCourbeMoy, c.moy);
        EXPECT_DOUBLE_EQ(s.PCourbeMin, 200);
    }
    // Above the full-opening curve the fan is out.
    Recherche r;
    TEnr_Vent_Selec l = ligne("WistoreLAGEL", QStringLiteral("EL"), 400);
    l.minA0 = 200;
    l.moyA0 = 300;
    r.ajoute(l);
    ASSERT_TRUE(r.cherche(QStringLiteral("WistoreLAGEL"), 12000, 401));
    EXPECT_EQ(r.nombre, 0);
}

// More qualifying fans than the selection holds: its 100 rows fill, nothing
// is written beyond; the grid shows the first eight.
TEST(RechercheTourelle, SelectionBoundAndGridLines)
{
    Recherche r;
    for (int i = 1; i <= 150; ++i)
        r.ajoute(ligne("Gurbix", QStringLiteral("Gurbix %1").arg(i), 300 + i));
    ASSERT_TRUE(r.cherche(QStringLiteral("Gurbix"), 12000, 200));
    EXPECT_EQ(r.nombre, 100);
    EXPECT_EQ((*r.selection)[100].FDesignation, QStringLiteral("Gurbix 100"));
    const std::vector<TLigneTourelle> lignes = LignesVentilateurs(*r.selection);
    ASSERT_EQ(lignes.size(), 8u);
    EXPECT_EQ(lignes[0].designation, QStringLiteral("Gurbix 1"));
    EXPECT_EQ(lignes[0].pressionMin, QStringLiteral("301"));
    EXPECT_EQ(lignes[0].pressionMax, QStringLiteral("0"));
    EXPECT_EQ(lignes[7].designation, QStringLiteral("Gurbix 8"));

    ASSERT_TRUE(r.cherche(QStringLiteral("Gurbix"), 12000, 448));
    EXPECT_EQ(LignesVentilateurs(*r.selection).size(), 3u);
    ASSERT_TRUE(r.cherche(QStringLiteral("Gurbix"), 12000, 1000));
    EXPECT_TRUE(LignesVentilateurs(*r.selection).empty());
}

TEST(RechercheTourelle, FamiliesOfTheCombos)
{
    const char *const extraction[] = {"Gurbix", "Zumerak", "MAFRU", "WistoreLAGR", "WistoreLAGEL"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(FamilleTourelle(true, i), QLatin1String(extraction[i]));
    EXPECT_TRUE(FamilleTourelle(true, 5).isEmpty());
    EXPECT_TRUE(FamilleTourelle(true, -1).isEmpty());
    EXPECT_EQ(FamilleTourelle(false, 0), QStringLiteral("ZUD"));
    EXPECT_TRUE(FamilleTourelle(false, 1).isEmpty());
    EXPECT_TRUE(FamilleWistorelagReglable(QStringLiteral("WistoreLAGEL")));
    EXPECT_FALSE(FamilleWistorelagReglable(QStringLiteral("MAFRU")));
}

} // namespace
