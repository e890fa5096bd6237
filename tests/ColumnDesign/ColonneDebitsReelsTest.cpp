// Real flows with the chosen fan: the stepped search, the leaks of the
// closed shutters, and the cases where no balance can be found.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/ScenariosColonne.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ColonneFixtures;

namespace {

// A conduit whose fan row holds a fan of the fan table (format 0) and whose
// scenarios are computed; the chosen fan's curve is a0 + a1 Q.
std::unique_ptr<TBanc> BancAvecVentilateur(int nbEtages, uint32_t debit, double a0, double a1,
                                           uint32_t debMax = 30000)
{
    auto banc = std::make_unique<TBanc>(Colonne(nbEtages, debit));
    for (TEtage *e : banc->colonne())
        e->Pdc = e->Nature == NatureVolet ? 50.0 : 0.0;
    TEtage &t = banc->tourelle();
    t.ComposantPose = true;
    t.FormatVentil = 0;
    CalculScenarios(banc->c);
    TEnr_Vent_Selec &G = banc->choisi;
    G.FAbrege = QStringLiteral("ESSAI");
    G.a0 = a0;
    G.a1 = a1;
    G.deb_max = debMax;
    return banc;
}

} // namespace

TEST(ColonneDebitsReels, LoisDeFuiteDesVoletsFermes)
{
    auto colonne = Colonne(1, 1000);
    TEtage &e = *colonne->GetItem(1);
    struct Cas {
        uint8_t nature;
        int famille;
        uint8_t type;
        bool joint;
        double fuite;
    };
    for (const Cas cas : {Cas{NatureVolet, 0, 0, true, 35.2499}, Cas{NatureVolet, 0, 0, false, 107.3451},
                          Cas{NatureVolet, 0, 1, true, 29.8365}, Cas{NatureVolet, 0, 1, false, 99.4551},
                          Cas{NatureVolet, 1, 0, false, 10.1193}, Cas{NatureHovimat, -1, 0, false, 8.2624},
                          Cas{NatureZobu, -1, 0, true, 107.4611}, Cas{NatureZobu, -1, 0, false, 214.9222},
                          Cas{NatureVolet, -1, 0, false, 42.0}}) {
        e.Nature = cas.nature;
        e.FamilleVolet = cas.famille;
        e.JointVisse = cas.joint;
        // X 500, Y 400 mm, 16 dm2, under 100 Pa; an unknown family keeps 42.
        EXPECT_NEAR(DebitDeFuiteVoletFerme(e, cas.type, 100.0, 42.0), cas.fuite, 1e-3)
            << int(cas.nature) << " " << cas.famille << " " << int(cas.type) << " " << cas.joint;
        EXPECT_EQ(DebitDeFuiteVoletFerme(e, cas.type, 0.0, 42.0), cas.famille == -1 && cas.nature == NatureVolet ? 42.0 : 0.0);
    }
}

TEST(ColonneDebitsReels, RechercheParPasDeUnPourCent)
{
    // Fire flow 10000: trials 9000, 9090, 9180 ...; the fan gives
    // 10 (9150 - Q) Pa, so 9090 passes and 9180 does not.
    auto banc = BancAvecVentilateur(1, 10000, 91500, -10);
    ASSERT_LT(CalculerPdcScenarioAuDebit(banc->c, 1, false, 9090), 600);
    EXPECT_EQ(CalculerPdcScenarioAuDebit(banc->c, 1, false, 0), 0);
    const TResultatDebitsReels r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_TRUE(r.Calcule);
    EXPECT_FALSE(r.Avertissement);
    EXPECT_EQ(banc->etage(1).DebitOptimise, 9135u); // mean of the last two trials
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimise, 0);
    // The fan row keeps the duty of the fan used.
    EXPECT_EQ(banc->tourelle().abrege, QStringLiteral("ESSAI"));

    // A fan that does not reach even the first trial: the balance is searched
    // below it, not taken as half the trial.
    banc = BancAvecVentilateur(1, 10000, 10 * 8555, -10);
    CalculerDebitsAuxVolets(banc->c);
    // 10 (8555 - Q) meets the path's need (about 430 Pa) near 8510 m3/h.
    EXPECT_NEAR(CalculerPdcScenarioAuDebit(banc->c, 1, false, 8510), 430, 30);
    EXPECT_NEAR(banc->etage(1).DebitOptimise, 8510.0, 50.0);
}

TEST(ColonneDebitsReels, LongueRechercheCommePasAPas)
{
    // A balance some fifty steps away, found as trying every step would.
    for (const double coupure : {12000.0, 13985.0, 16000.0}) {
        auto banc = BancAvecVentilateur(1, 10000, 20 * coupure, -20);
        double precedent = 0.0, Q = 9000.0;
        while (CalculerPdcScenarioAuDebit(banc->c, 1, false, Q) <= 20 * (coupure - Q)) {
            precedent = Q;
            Q += 90.0;
        }
        ASSERT_GT(precedent, 9000.0);
        CalculerDebitsAuxVolets(banc->c);
        EXPECT_EQ(banc->etage(1).DebitOptimise, static_cast<uint32_t>((Q + precedent) / 2)) << coupure;
    }
}

TEST(ColonneDebitsReels, FuitesDesVoletsFermesEtDifferenceNegative)
{
    auto banc = BancAvecVentilateur(3, 5000, 2000, -0.05);
    CalculerDebitsAuxVolets(banc->c);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_GT(banc->etage(n).DebitOptimise, 4000u) << n;
        EXPECT_GT(banc->etage(n).DebitDeFuite, 0.0) << n;
    }
    // A network term larger than the fan's pressure: no pressure across the
    // closed shutters, no leak.
    banc->c.Reglages.Page = PageVentilateur::Caisson;
    banc->choisi.PDCRaccordement = 1e9;
    CalculerDebitsAuxVolets(banc->c);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(banc->etage(n).DebitDeFuite, 0.0) << n;
}

TEST(ColonneDebitsReels, SansEquilibreSignaleEtJamaisCommeTrouve)
{
    // A fan far too strong: no balance below 30000 m3/h.
    auto banc = BancAvecVentilateur(1, 10000, 1e6, 0);
    TResultatDebitsReels r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_TRUE(r.Avertissement);
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimise, -1);
    EXPECT_GT(banc->etage(1).DebitOptimise, 29000u);

    // A balance at the fan's largest flow is flagged too.
    banc = BancAvecVentilateur(1, 10000, 91500, -10, 9000);
    r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_TRUE(r.Avertissement);
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimise, -1);

    // A fire floor of no design flow is skipped; a tiny flow still moves on
    // by at least 1 m3/h a step.
    banc = BancAvecVentilateur(2, 0, 400, -0.01);
    banc->etage(2).Debit = 40;
    CalculScenarios(banc->c);
    r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_EQ(banc->etage(1).DebitOptimise, 0u);
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimise, 0);
    EXPECT_GT(banc->etage(2).DebitOptimise, 36u);
    EXPECT_FALSE(r.Avertissement);

    // Low speed of a fan scaled by its speed ratio, with no ratio to read.
    banc = BancAvecVentilateur(1, 10000, 91500, -10);
    banc->tourelle().CBVentilo2Vitesses = true;
    banc->choisi.FType = QStringLiteral("WistoreLAGR");
    banc->choisi.b0 = 720;
    banc->choisi.b1 = 0;
    r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_TRUE(r.Avertissement);
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimisePetiteVitesse, -1);
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimise, 0);
    banc->choisi.b1 = 1440;
    r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_FALSE(r.Avertissement);
    EXPECT_GT(banc->etage(1).DebitOptimisePetiteVitesse, 0u);
    EXPECT_LT(banc->etage(1).DebitOptimisePetiteVitesse, banc->etage(1).DebitOptimise);
}

TEST(ColonneDebitsReels, SortieSansSurfaceEtRienSansVentilateur)
{
    // A Wistorelag TA/TR with a ducted discharge but no outlet areas: no
    // outlet term, a finite result.
    auto banc = BancAvecVentilateur(1, 10000, 91500, -10);
    banc->c.Reglages.Page = PageVentilateur::Caisson;
    banc->c.Reglages.Refoulement = true;
    banc->choisi.FType = QStringLiteral("WistoreLAGTATR");
    CalculerDebitsAuxVolets(banc->c);
    EXPECT_EQ(banc->etage(1).DebitOptimise, 9135u);

    // No fan in the fan row, or a roof outlet: nothing is computed.
    banc->tourelle().ComposantPose = false;
    banc->etage(1).DebitOptimise = 1234;
    EXPECT_FALSE(CalculerDebitsAuxVolets(banc->c).Calcule);
    EXPECT_EQ(banc->etage(1).DebitOptimise, 0u);
    banc->tourelle().ComposantPose = true;
    banc->tourelle().FormatVentil = 2;
    EXPECT_FALSE(CalculerDebitsAuxVolets(banc->c).Calcule);
}

TEST(ColonneDebitsReels, EtagesTrouvesParLeurNumero)
{
    // The same conduit with floor 2 moved after the defaults row: every
    // scenario and every real flow is that floor's, wherever it stands.
    auto ordonne = BancAvecVentilateur(3, 5000, 2000, -0.05);
    CalculerDebitsAuxVolets(ordonne->c);
    auto deplace = BancAvecVentilateur(3, 5000, 2000, -0.05);
    TColonne &colonne = deplace->colonne();
    colonne.Add(colonne.Extract(2));
    ASSERT_EQ(colonne.GetItem(colonne.Count() - 1)->NumEtage, 2);
    CalculScenarios(deplace->c);
    CalculerDebitsAuxVolets(deplace->c);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(deplace->etage(n).DebitOptimise, ordonne->etage(n).DebitOptimise) << n;
        EXPECT_DOUBLE_EQ(deplace->etage(n).DebitDeFuite, ordonne->etage(n).DebitDeFuite) << n;
        EXPECT_DOUBLE_EQ(deplace->resume.LigneDeEtage(n)->Pdc, ordonne->resume.LigneDeEtage(n)->Pdc) << n;
    }
}
