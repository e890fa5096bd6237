// The scenario summary: lines as the grid shows them, the most unfavourable
// scenario and the duty point it gives, the smallest-flow point of a
// two-speed search.
#include "DesignDialogs/Engine/ResumeScenarios.h"

#include <gtest/gtest.h>

namespace {

struct Ligne {
    double pdc, total, nominal;
};

void Remplit(TResumeScenarios &r, std::initializer_list<Ligne> lignes)
{
    r.EffaceRecapScenarios();
    int n = 0;
    for (const Ligne &l : lignes) {
        ++n;
        r.AjouteLigneRecapScenario(n, 10 - n, l.pdc, l.total, l.nominal);
    }
}

} // namespace

TEST(ResumeScenarios, LignesArrondiesCommeLaGrilleLesMontre)
{
    TResumeScenarios r;
    EXPECT_EQ(r.NombreLignes(), 1); // a fresh grid has its one blank line
    r.AjouteLigneRecapScenario(1, 3, 1234.567, 123456.789, 0.004);
    EXPECT_EQ(r.NombreLignes(), 1); // line 1 written in place
    const TLigneRecapScenario l = r.Ligne(1);
    EXPECT_EQ(l.NumEtage, 3);
    EXPECT_DOUBLE_EQ(l.Pdc, 1234.6);       // 5 significant digits
    EXPECT_DOUBLE_EQ(l.DebitTotal, 123457); // 6 significant digits
    EXPECT_DOUBLE_EQ(l.DebitNominal, 0.0);
    EXPECT_EQ(r.data(r.index(0, 1)).toString(), QStringLiteral("1234,60"));
    EXPECT_EQ(r.data(r.index(0, 2)).toString(), QStringLiteral("123457,00"));
    EXPECT_EQ(r.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Deb nominal"));
    r.AjouteLigneRecapScenario(2, 2, 10, 20, 30);
    EXPECT_EQ(r.NombreLignes(), 2);
    r.ajout_scenario(1);
    EXPECT_EQ(r.Onglets(), QStringList{QStringLiteral("Scénario n° 1")});
    r.EffaceRecapScenarios();
    EXPECT_EQ(r.NombreLignes(), 1);
    EXPECT_TRUE(r.Onglets().isEmpty());
}

TEST(ResumeScenarios, ScenarioLePlusDefavoriseEtPointDeFonctionnement)
{
    TResumeScenarios r;
    Remplit(r, {{150.0, 1000, 900}, {210.50, 1100, 1000}, {210.50, 1200, 1100}});
    EXPECT_EQ(r.DetermineScenarioDefavorise(20, 0), 2); // the first of two equal pressure drops
    EXPECT_DOUBLE_EQ(r.PdcDefavorable(), 210.5);
    EXPECT_EQ(r.TextePdcDefavorable(), QStringLiteral("210,50"));

    struct Cas {
        uint8_t type;
        double debitVentilateur;
    };
    for (const Cas cas : {Cas{0, 10800}, Cas{1, 10100}}) {
        Remplit(r, {{100, 9500, 8000}, {90, 10100, 9000}});
        EXPECT_EQ(r.DetermineScenarioDefavorise(20, cas.type), 1);
        EXPECT_DOUBLE_EQ(r.DebitDefavorable(), cas.debitVentilateur) << int(cas.type);
        EXPECT_DOUBLE_EQ(r.DebitColonneMaxi(), 10100);
        EXPECT_EQ(r.TexteDebitTotal(), QStringLiteral("10100,00"));
        EXPECT_DOUBLE_EQ(r.DebitTotalAffiche(), 10100);
    }
}

TEST(ResumeScenarios, SansPdcRienNeChangeEtLaColonneRemetSonPointAZero)
{
    TResumeScenarios r;
    Remplit(r, {{100, 1000, 900}});
    ASSERT_EQ(r.DetermineScenarioDefavorise(20, 0), 1);
    Remplit(r, {{0, 1000, 900}});
    EXPECT_EQ(r.DetermineScenarioDefavorise(20, 0), 0);
    EXPECT_DOUBLE_EQ(r.PdcDefavorable(), 100.0); // left as it was
    double q = -1, p = -1;
    r.EffaceRecapScenarios();
    r.PointMinimumScenarios(20, 0, q, p);
    EXPECT_EQ(q, 0.0);
    EXPECT_EQ(p, 0.0);
    r.EffacePointDeFonctionnement();
    EXPECT_DOUBLE_EQ(r.PdcDefavorable(), 0.0);
    EXPECT_DOUBLE_EQ(r.DebitDefavorable(), 0.0);
    EXPECT_TRUE(r.TextePdcDefavorable().isEmpty());
}

TEST(ResumeScenarios, ScenarioEnEchecMontreSaRaisonEtNeComptePas)
{
    TResumeScenarios r;
    r.AjouteLigneRecapScenarioEchec(1, 4, QStringLiteral("L'étage n° 2 manque"));
    r.AjouteLigneRecapScenario(2, 3, 50, 1000, 900);
    EXPECT_EQ(r.data(r.index(0, 1)).toString(), QStringLiteral("Échec"));
    EXPECT_EQ(r.data(r.index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("L'étage n° 2 manque"));
    EXPECT_TRUE(r.data(r.index(0, 2)).toString().isEmpty());
    EXPECT_EQ(r.DetermineScenarioDefavorise(20, 0), 2);
    EXPECT_EQ(r.LigneDeEtage(3)->NumScenario, 2);
    EXPECT_EQ(r.LigneDeEtage(9), nullptr);
}

// The low-speed point lies on the same flows as the duty point: on an
// extraction conduit the smallest fire-floor flow raised by the tolerable
// leak (as the full-speed flow is the largest one so raised), on a supply
// conduit the smallest flow at the fan; with the pressure drop of its
// scenario, the first of equal flows winning.
TEST(ResumeScenarios, PointMinimumDuPlusPetitDebitDEtageEnFeu)
{
    struct Cas {
        const char *nom;
        std::initializer_list<Ligne> lignes;
        uint8_t type;
        double debit, pdc;
    };
    const Cas cas[] = {
        {"extraction, equal flows", {{120, 5000, 4000}, {80, 3000, 2500}, {90, 3000, 2600}, {70, 0, 0}}, 0, 3000, 80},
        {"supply, equal flows", {{120, 5000, 4000}, {80, 3000, 2500}, {90, 3000, 2600}, {70, 0, 0}}, 1, 3000, 80},
        {"extraction, smallest fire-floor flow not the smallest at the fan",
         {{100, 4000, 3900}, {110, 4200, 3000}}, 0, 3600, 110},
        {"supply, smallest flow at the fan not the smallest fire-floor flow",
         {{100, 4000, 3900}, {110, 4200, 3000}}, 1, 4000, 100},
        {"extraction, equal fire-floor flows", {{100, 4000, 3000}, {110, 3900, 3000}}, 0, 3600, 100},
    };
    for (const Cas &c : cas) {
        TResumeScenarios r;
        Remplit(r, c.lignes);
        double q = 0, p = 0;
        r.PointMinimumScenarios(20, c.type, q, p);
        EXPECT_DOUBLE_EQ(q, c.debit) << c.nom;
        EXPECT_DOUBLE_EQ(p, c.pdc) << c.nom;
        // Never above the full-speed flow.
        ASSERT_GT(r.DetermineScenarioDefavorise(20, c.type), 0) << c.nom;
        EXPECT_LE(q, r.DebitDefavorable()) << c.nom;
    }
}
