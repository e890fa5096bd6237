// Real flows with the chosen fan: the stepped search, the leaks of the
// closed shutters, and the cases where no balance can be found.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/PorteeVentilateur.h"
#include "ColumnDesign/Engine/RechercheDebitReel.h"
#include "ColumnDesign/Engine/ScenariosColonne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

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

TEST(ColonneDebitsReels, PremierEssaiEtPas)
{
    struct Cas {
        double debitFeu;
        bool petiteVitesse;
        double debut, pas;
    };
    for (const Cas cas : {Cas{10000, false, 9000, 90}, Cas{250, false, 225, 2}, Cas{10000, true, 0, 100},
                          Cas{250, true, 0, 2}, Cas{150, true, 0, 2},
                          // steps that round to 0 move on by 1 m3/h
                          Cas{50, false, 45, 1}, Cas{50, true, 0, 1}, Cas{0, false, 0, 1}}) {
        const TDebutRechercheDebit d = DebutRechercheDebit(cas.debitFeu, cas.petiteVitesse);
        EXPECT_DOUBLE_EQ(d.Debut, cas.debut) << cas.debitFeu << " " << cas.petiteVitesse;
        EXPECT_DOUBLE_EQ(d.Pas, cas.pas) << cas.debitFeu << " " << cas.petiteVitesse;
    }
}

TEST(ColonneDebitsReels, DifferenceEtFuiteDuVoletFerme)
{
    auto colonne = Colonne(1, 1000);
    const TEtage &e = *colonne->GetItem(1); // 500 x 400 Dujamir, no screwed joint
    struct Cas {
        double Pf, Q, Kv;
        double Y;
    };
    for (const Cas cas : {Cas{300, 1000, 1e-4, 200}, Cas{300, 0, 1e-4, 300}, Cas{100, 1000, 1e-4, 0},
                          Cas{-50, 0, 0, 0}, Cas{300, 1000, std::nan(""), 0}}) {
        const double Y = DifferencePressionVoletFerme(cas.Pf, cas.Q, cas.Kv);
        EXPECT_DOUBLE_EQ(Y, cas.Y) << cas.Pf << " " << cas.Q << " " << cas.Kv;
        EXPECT_DOUBLE_EQ(FuiteVoletFermeAuDebit(e, 0, cas.Pf, cas.Q, cas.Kv, 42.0),
                         DebitDeFuiteVoletFerme(e, 0, cas.Y, 42.0));
    }
    // 200 Pa across it: (0.0032 x 400 + 4.1) x 200^0.65.
    EXPECT_NEAR(FuiteVoletFermeAuDebit(e, 0, 300, 1000, 1e-4, 42.0), 5.38 * std::pow(200.0, 0.65), 1e-9);
    // The path's coefficient: (T + D) / Dc^2, 0 without a flow.
    EXPECT_DOUBLE_EQ(CoefficientCheminVoletFerme(100, 300, 2000), 1e-4);
    EXPECT_DOUBLE_EQ(CoefficientCheminVoletFerme(100, 300, 0), 0.0);
}

TEST(ColonneDebitsReels, MarcheParPasJusquAuPremierEssaiNonPorte)
{
    // The trial flow goes through whole; the path needs N(Q), the fan gives
    // Pf(Q). Each case also gives the trials run, in order, where it matters.
    using Fonction = std::function<double(double)>;
    struct Cas {
        const char *nom;
        double debut, pas;
        Fonction Pf, N;
        TFinRechercheDebit fin;
        uint32_t debit;
        std::vector<double> essais; // empty: not checked
    };
    const Fonction dixieme = [](double Q) { return std::trunc(0.1 * Q); };
    const std::vector<Cas> cas{
        // 9990 carried (999 <= 1001), 10080 not (1008 > 992).
        {"courbe descendante", 9000, 90, [](double Q) { return 2000 - 0.1 * Q; }, dixieme,
         TFinRechercheDebit::Equilibre, 10035, {}},
        // Low speed from 0: the fan stalls between 1800 and 2200 m3/h and
        // gives 1000 Pa again above; the first trial it cannot carry is 1800.
        {"decrochage", 0, 100, [](double Q) { return Q >= 1800 && Q <= 2200 ? 100.0 : 1000.0; }, dixieme,
         TFinRechercheDebit::Equilibre, 1750, {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200,
                                                1300, 1400, 1500, 1600, 1700, 1800}},
        // Balance at 8500 below the first trial 9000: down to 8460, then
        // 8550 again so that the last trial run is the one not carried.
        {"premier essai non porte", 9000, 90, [](double Q) { return 1700 - 0.1 * Q; }, dixieme,
         TFinRechercheDebit::Equilibre, 8505, {9000, 8910, 8820, 8730, 8640, 8550, 8460, 8550}},
        {"rien n'est porte", 300, 100, [](double) { return -1.0; }, dixieme, TFinRechercheDebit::AucunDebit, 0,
         {300, 200, 100}},
        // A fan that carries everything: the last trial under 30000 stays.
        {"plafond", 9000, 90, [](double) { return 1e6; }, dixieme, TFinRechercheDebit::Plafond, 29970, {}},
        // The walk goes on while the trial flow is at most 30000: a trial of
        // exactly 30000 is run and kept.
        {"plafond atteint", 10000, 100, [](double) { return 1e6; }, dixieme, TFinRechercheDebit::Plafond, 30000, {}},
        // 1 m3/h steps: 50 carried, 51 not.
        {"pas minimal", 45, 1, [](double Q) { return 100 - Q; }, [](double Q) { return Q; },
         TFinRechercheDebit::Equilibre, 50, {45, 46, 47, 48, 49, 50, 51}},
        // Low speed from 0: 4960 carried, 5040 not.
        {"petite vitesse", 0, 80, [](double Q) { return 500 - 0.05 * Q; }, [](double Q) { return std::trunc(0.05 * Q); },
         TFinRechercheDebit::Equilibre, 5000, {}},
        // A fan with no pressure at no flow: the first trial 0 is not
        // carried either, and the real flow is 0.
        {"rien des zero", 0, 80, [](double) { return -1.0; }, dixieme, TFinRechercheDebit::Equilibre, 0, {0}},
    };
    for (const Cas &k : cas) {
        std::vector<double> essais;
        const TResultatRechercheDebit r = RechercheDebitReel(k.debut, k.pas, [&](double Q) {
            essais.push_back(Q);
            return TEssaiDebitReel{k.Pf(Q), static_cast<int32_t>(k.N(Q)), static_cast<uint32_t>(Q)};
        });
        EXPECT_EQ(r.Fin, k.fin) << k.nom;
        EXPECT_EQ(r.Debit, k.debit) << k.nom;
        EXPECT_EQ(r.Essais, static_cast<int>(essais.size())) << k.nom;
        if (!k.essais.empty()) {
            EXPECT_EQ(essais, k.essais) << k.nom;
        }
        if (k.fin == TFinRechercheDebit::Plafond) {
            EXPECT_EQ(essais.back(), static_cast<double>(k.debit)) << k.nom; // the last trial run is the one kept
        }
    }
}

TEST(ColonneDebitsReels, DecrochageEnPetiteVitesse)
{
    // A low-speed curve that dips below the path's need between some 2100
    // and 2500 m3/h and rises again, 4e-4 (Q - 2300)^2: the real flow is the
    // one before the dip, as trying every step from no flow finds it.
    auto banc = BancAvecVentilateur(1, 10000, 91500, -10);
    banc->tourelle().CBVentilo2Vitesses = true;
    TEnr_Vent_Selec &G = banc->choisi;
    G.b0 = 2116;
    G.b1 = -1.84;
    G.b2 = 4e-4;
    auto Pf = [&](double Q) { return G.b0 + G.b1 * Q + G.b2 * Q * Q; };
    double precedent = 0.0, Q = 0.0;
    while (CalculerPdcScenarioAuDebit(banc->c, 1, true, Q) <= Pf(Q)) {
        precedent = Q;
        Q += 100.0;
    }
    ASSERT_GT(precedent, 1500.0);
    ASSERT_LT(Q, 2500.0);
    const TResultatDebitsReels r = CalculerDebitsAuxVolets(banc->c);
    EXPECT_EQ(banc->etage(1).DebitOptimisePetiteVitesse, static_cast<uint32_t>((Q + precedent) / 2));
    EXPECT_EQ(banc->etage(1).ErreurDebitOptimisePetiteVitesse, 0);
    EXPECT_FALSE(r.Avertissement);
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

    // A balance (9135 m3/h, the whole flow at the fan of a conduit with no
    // other shutter) past the end of the fan's curve is flagged; one at its
    // end or before it is not.
    for (const auto &[debMax, signale] : {std::pair{9000u, true}, std::pair{9134u, true}, std::pair{9135u, false}}) {
        banc = BancAvecVentilateur(1, 10000, 91500, -10, debMax);
        r = CalculerDebitsAuxVolets(banc->c);
        EXPECT_EQ(banc->etage(1).DebitOptimise, 9135u);
        EXPECT_EQ(r.Avertissement, signale) << debMax;
        EXPECT_EQ(banc->etage(1).ErreurDebitOptimise, signale ? -1 : 0) << debMax;
    }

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

// Scenarios the real flows leave out, since no walk would be right or would
// end: one whose branch cannot be built (a floor missing between the fire
// floor and the fan), and one whose fire floor no longer holds its shutter.
// Their fire floor keeps no real flow and no flag; the others are computed.
TEST(ColonneDebitsReels, ScenariosLaissesDeCote)
{
    struct Cas {
        const char *nom;
        std::function<void(TBanc &)> change;
        bool recalcule;   // the scenarios computed again once changed
        int laisse;       // the fire floor left out
    };
    const Cas cas[] = {
        {"branch not built", [](TBanc &b) { b.colonne().Delete(2); }, true, 3},
        {"shutter not fitted", [](TBanc &b) { b.etage(2).ComposantPose = false; }, false, 2},
    };
    for (const Cas &c : cas) {
        auto banc = BancAvecVentilateur(3, 5000, 2000, -0.05);
        c.change(*banc);
        if (c.recalcule)
            CalculScenarios(banc->c);
        const TLigneRecapScenario *ligne = banc->resume.LigneDeEtage(c.laisse);
        ASSERT_NE(ligne, nullptr) << c.nom;
        ASSERT_TRUE(ligne->Echec || ligne->DebitNominal > 0.0) << c.nom;
        TEtage &laisse = banc->etage(c.laisse);
        laisse.DebitOptimise = 0;
        laisse.ErreurDebitOptimise = 0;
        const TResultatDebitsReels r = CalculerDebitsAuxVolets(banc->c);
        EXPECT_FALSE(r.Avertissement) << c.nom;
        EXPECT_EQ(laisse.DebitOptimise, 0u) << c.nom;
        EXPECT_EQ(laisse.ErreurDebitOptimise, 0) << c.nom;
        EXPECT_GT(banc->etage(1).DebitOptimise, 0u) << c.nom;
    }
}

TEST(ColonneDebitsReels, RefoulementDesCaissons)
{
    // With the discharge ducted, a Wistorelag TA/TR gains the pressure of
    // its outlet flange, (Va^2 - Vb^2) x 0.6, on either speed (the low one
    // being its high curve by the fan laws); another fan takes its discharge
    // curve a2 - d2 + e2. Each real flow is the one found trying every step
    // on that pressure.
    struct Cas {
        const char *type;
        bool petiteVitesse;
    };
    for (const Cas cas : {Cas{"WistoreLAGTATR", false}, Cas{"WistoreLAGTATR", true}, Cas{"ESSAI", false}}) {
        auto banc = BancAvecVentilateur(1, 10000, 2000, -0.1);
        banc->c.Reglages.Page = PageVentilateur::Caisson;
        banc->c.Reglages.Refoulement = true;
        banc->tourelle().CBVentilo2Vitesses = cas.petiteVitesse;
        TEnr_Vent_Selec &G = banc->choisi;
        G.FType = QString::fromLatin1(cas.type);
        G.SurfaceSortie = 0.2;
        G.SurfaceSortieAvecBride = 0.4;
        G.d2 = 2e-6;
        G.e2 = 1e-6;
        G.b0 = 1440;
        G.b1 = 1440 * 1.25; // low speed at 80 %
        const bool tatr = G.FType == QLatin1String("WistoreLAGTATR");
        auto Pf = [&](double Q) {
            const double r = cas.petiteVitesse ? 0.8 : 1.0;
            double p = (G.a0 + G.a1 * Q / r) * r * r;
            if (tatr) {
                const double Va = Q / 3600 / 0.2, Vb = Q / 3600 / 0.4;
                p += (Va * Va - Vb * Vb) * 0.6;
            } else {
                p += (G.e2 - G.d2) * Q * Q;
            }
            return p;
        };
        double precedent = 0.0, Q = cas.petiteVitesse ? 0.0 : 9000.0;
        const double pas = cas.petiteVitesse ? 100.0 : 90.0;
        while (CalculerPdcScenarioAuDebit(banc->c, 1, cas.petiteVitesse, Q) <= Pf(Q)) {
            precedent = Q;
            Q += pas;
        }
        ASSERT_GT(precedent, cas.petiteVitesse ? 5000.0 : 9000.0) << cas.type;
        CalculerDebitsAuxVolets(banc->c);
        const TEtage &e = banc->etage(1);
        EXPECT_EQ(cas.petiteVitesse ? e.DebitOptimisePetiteVitesse : e.DebitOptimise,
                  static_cast<uint32_t>((Q + precedent) / 2))
            << cas.type << " " << cas.petiteVitesse;
    }
}

// The curve a chart of the real flows draws: with the discharge correction
// only for an extraction conduit whose box fan has its discharge ticked, read
// from the column page's settings or from a saved fan row alike.
TEST(ColonneDebitsReels, CourbeDesDebitsReelsAvecOuSansRefoulement)
{
    struct Cas {
        uint8_t typeColonne;
        uint8_t format;           // of the fan row: 0 and 12 roof fans
        bool refoulement;
        bool attendu;
    };
    const Cas cas[] = {{0, 14, true, true}, {0, 11, true, true},  {0, 14, false, false}, {1, 14, true, false},
                       {1, 17, true, false}, {0, 0, true, false}, {0, 12, true, false}};
    for (const Cas &c : cas) {
        auto banc = BancAvecVentilateur(1, 10000, 2000, -0.1);
        banc->colonne().TypeColonne = c.typeColonne;
        TEtage &t = banc->tourelle();
        t.FormatVentil = c.format;
        t.CBRefoulement = c.refoulement;
        banc->c.Reglages.Page = (c.format == 0 || c.format == 12) ? PageVentilateur::Tourelle : PageVentilateur::Caisson;
        banc->c.Reglages.Refoulement = c.refoulement;
        EXPECT_EQ(RefoulementDesDebitsReels(banc->c), c.attendu) << int(c.typeColonne) << " " << int(c.format);
        EXPECT_EQ(RefoulementDesDebitsReels(c.typeColonne, t), c.attendu) << int(c.typeColonne) << " " << int(c.format);
    }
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

}

// Nothing to compute with: no fan in the fan row, a fan row whose fan the
// last search did not find again, one changed automatically, or a roof
// outlet. The results of an earlier run are cleared and nothing is computed,
// flagged or warned about.
TEST(ColonneDebitsReels, RienSansVentilateur)
{
    using Change = std::function<void(TBanc &)>;
    const std::pair<const char *, Change> cas[] = {
        {"rangée sans ventilateur", [](TBanc &b) { b.tourelle().ComposantPose = false; }},
        {"ventilateur non retrouvé", [](TBanc &b) { b.choisi = TEnr_Vent_Selec{}; }},
        {"changé automatiquement", [](TBanc &b) { b.tourelle().AutoChange = 1; }},
        {"souche KT 514", [](TBanc &b) { b.tourelle().FormatVentil = 1; }},
        {"souche 2 KH 514", [](TBanc &b) { b.tourelle().FormatVentil = 2; }},
        {"souche KH 514", [](TBanc &b) { b.tourelle().FormatVentil = 3; }},
    };
    for (const auto &[nom, change] : cas) {
        auto banc = BancAvecVentilateur(2, 10000, 91500, -10);
        ASSERT_TRUE(CalculerDebitsAuxVolets(banc->c).Calcule) << nom;
        banc->etage(1).ErreurDebitOptimise = -1;
        change(*banc);
        const TResultatDebitsReels r = CalculerDebitsAuxVolets(banc->c);
        EXPECT_FALSE(r.Calcule) << nom;
        EXPECT_FALSE(r.Avertissement) << nom;
        EXPECT_TRUE(banc->tourelle().abrege.isEmpty()) << nom;
        for (int n = 1; n <= 2; ++n) {
            const TEtage &e = banc->etage(n);
            EXPECT_EQ(e.DebitOptimise, 0u) << nom << " " << n;
            EXPECT_EQ(e.ErreurDebitOptimise, 0) << nom << " " << n;
            EXPECT_EQ(e.DebitDeFuite, 0.0) << nom << " " << n;
        }
    }
}

// The low-speed pass of a two-speed fan row: none without a low-speed curve
// (b0 = b1 = 0), whatever the fan's kind; its result never takes back a
// warning of the high speed.
TEST(ColonneDebitsReels, PetiteVitesseSansCourbeEtAvertissementsCumules)
{
    struct Cas {
        const char *nom;
        const char *type;
        double b0, b1;
        uint32_t debMax;
        bool petiteCalculee, signaleGrande, avertissement;
    };
    const Cas cas[] = {
        {"sans courbe petite vitesse", "ESSAI", 0, 0, 30000, false, false, false},
        {"Wistorelag sans courbe petite vitesse", "WistoreLAGR", 0, 0, 30000, false, false, false},
        // High speed at 9135, beyond the fan's 9000; low speed near 3950.
        {"grande vitesse au-delà du débit maximal", "ESSAI", 40000, -10, 9000, true, true, true},
    };
    for (const Cas &c : cas) {
        auto banc = BancAvecVentilateur(1, 10000, 91500, -10, c.debMax);
        banc->tourelle().CBVentilo2Vitesses = true;
        TEnr_Vent_Selec &G = banc->choisi;
        G.FType = QString::fromLatin1(c.type);
        G.b0 = c.b0;
        G.b1 = c.b1;
        const TResultatDebitsReels r = CalculerDebitsAuxVolets(banc->c);
        const TEtage &e = banc->etage(1);
        EXPECT_EQ(e.DebitOptimise, 9135u) << c.nom;
        EXPECT_EQ(e.DebitOptimisePetiteVitesse > 0, c.petiteCalculee) << c.nom;
        EXPECT_LT(e.DebitOptimisePetiteVitesse, 9000u) << c.nom;
        EXPECT_EQ(e.ErreurDebitOptimise, c.signaleGrande ? -1 : 0) << c.nom;
        EXPECT_EQ(e.ErreurDebitOptimisePetiteVitesse, 0) << c.nom;
        EXPECT_EQ(r.Avertissement, c.avertissement) << c.nom;
    }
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

// A floor whose shutter was taken away has no closed shutter to leak
// through: whatever trial leak it kept from a run when it had one (a floor
// record keeps it in memory, its file record does not), the real flows of
// the fires above it are those of a floor that never had a shutter, on
// either speed.
TEST(ColonneDebitsReels, EtageSansVoletNeFuitPas)
{
    for (const bool petiteVitesse : {false, true}) {
        const auto banc = [petiteVitesse](double fuiteGardee) {
            auto b = BancAvecVentilateur(3, 5000, 2000, -0.05);
            b->tourelle().CBVentilo2Vitesses = petiteVitesse;
            b->choisi.b0 = 1200;
            b->choisi.b1 = -0.05;
            TEtage &sansVolet = b->etage(3);
            sansVolet.ComposantPose = false;
            (petiteVitesse ? sansVolet.DebitDeFuitePetiteVitesseTemp : sansVolet.DebitDeFuiteTemp) = fuiteGardee;
            CalculScenarios(b->c);
            CalculerDebitsAuxVolets(b->c);
            return b;
        };
        const auto neuf = banc(0.0);
        const auto garde = banc(800.0);
        for (int n = 1; n <= 2; ++n) {
            const TEtage &attendu = neuf->etage(n);
            const TEtage &e = garde->etage(n);
            ASSERT_GT(attendu.DebitOptimise, 0u) << n;
            EXPECT_EQ(e.DebitOptimise, attendu.DebitOptimise) << n << " low speed " << petiteVitesse;
            EXPECT_EQ(e.DebitOptimisePetiteVitesse, attendu.DebitOptimisePetiteVitesse) << n << " low speed " << petiteVitesse;
            EXPECT_DOUBLE_EQ(e.DebitDeFuite, attendu.DebitDeFuite) << n << " low speed " << petiteVitesse;
        }
        if (petiteVitesse) {
            EXPECT_GT(neuf->etage(1).DebitOptimisePetiteVitesse, 0u);
        }
    }
}

// The fan's reach is judged on the whole flow it moves in a scenario: the
// open shutter's real flow with the largest leaks of the other closed
// shutters, which all join the smoke on its way to the fan (the scenario's
// total as the reports state it). A curve ending at that whole flow reaches
// it; one ending 1 m3/h short does not, though the open shutter's own flow
// lies well within it. Both passes, each on its own flows and leaks.
TEST(ColonneDebitsReels, PorteeJugeeSurLeDebitAuVentilateur)
{
    const auto calcule = [](uint32_t debMax) {
        auto b = BancAvecVentilateur(3, 5000, 2000, -0.05, debMax);
        b->tourelle().CBVentilo2Vitesses = true;
        b->choisi.b0 = 1200;
        b->choisi.b1 = -0.05;
        const TResultatDebitsReels r = CalculerDebitsAuxVolets(b->c);
        return std::pair{std::move(b), r};
    };
    // Plain names rather than a structured binding: the lambda below captures
    // the bench, which clang 14 refuses for a binding.
    const auto avecReference = calcule(30000);
    const auto &reference = avecReference.first;
    const TResultatDebitsReels &sansLimite = avecReference.second;
    ASSERT_FALSE(sansLimite.Avertissement);
    // The flow at the fan of the fire on floor n, in whole m3/h.
    const auto total = [&](int n, bool pv) {
        double t = pv ? reference->etage(n).DebitOptimisePetiteVitesse : reference->etage(n).DebitOptimise;
        for (int m = 1; m <= 3; ++m) {
            const TEtage &ferme = reference->etage(m);
            const double fuite = pv ? ferme.DebitDeFuitePetiteVitesse : ferme.DebitDeFuite;
            if (m != n) {
                EXPECT_GT(fuite, 1.0) << m;
                t += fuite;
            }
        }
        return static_cast<uint32_t>(std::nearbyint(t));
    };
    for (const bool pv : {false, true}) {
        for (const uint32_t debMax : {total(2, pv), total(2, pv) - 1}) {
            SCOPED_TRACE(testing::Message() << "low speed " << pv << ", curve's end " << debMax);
            const auto [banc, r] = calcule(debMax);
            bool averti = false;
            for (int n = 1; n <= 3; ++n)
                for (const bool passe : {false, true}) {
                    const TEtage &e = banc->etage(n);
                    ASSERT_EQ(passe ? e.DebitOptimisePetiteVitesse : e.DebitOptimise,
                              passe ? reference->etage(n).DebitOptimisePetiteVitesse : reference->etage(n).DebitOptimise);
                    const bool hors = total(n, passe) > debMax;
                    EXPECT_EQ(passe ? e.ErreurDebitOptimisePetiteVitesse : e.ErreurDebitOptimise, hors ? -1 : 0)
                        << n << " " << passe;
                    averti = averti || hors;
                }
            EXPECT_EQ(r.Avertissement, averti);
            const TEtage &deux = banc->etage(2);
            EXPECT_EQ(pv ? deux.ErreurDebitOptimisePetiteVitesse : deux.ErreurDebitOptimise,
                      debMax == total(2, pv) ? 0 : -1);
            EXPECT_LT((pv ? deux.DebitOptimisePetiteVitesse : deux.DebitOptimise) + 100, debMax);
        }
    }
}

// In a supply-air conduit the fan blows past the closed tunnel and ceiling
// shutters between it and the fire floor: their leaks are not air it moves
// to the fire. The closed wall shutters on that way leak into the conduit,
// and the leaks of every shutter below the fire floor come in through its
// open shutter, as in an extraction conduit, which draws every leak. From
// the top: a ceiling shutter, a tunnel shutter, a wall shutter, the fire
// floor's wall shutter, a wall shutter below it; each pass on its own flows.
TEST(ColonneDebitsReels, FuitesDesVoletsTunnelEtPlafondEnSoufflage)
{
    struct Passe {
        bool petiteVitesse;
        uint32_t reel;                                  // the fire floor's real flow
        double plafond, tunnel, mural, dessous;         // the leaks
        double soufflage, extraction;                   // at the fan
    };
    const Passe passes[] = {{false, 4550, 80, 120, 150, 300, 5000, 5200},
                            {true, 2750, 40, 60, 90, 160, 3000, 3100}};
    for (const uint8_t type : {uint8_t{1}, uint8_t{0}}) {
        auto colonne = Colonne(0, 0, type);
        TEtage &plafond = AjouteVolet(*colonne, 1, 3000, NatureHovimat);
        TEtage &tunnel = AjouteVolet(*colonne, 2, 3000, NatureZobu);
        TEtage &mural = AjouteVolet(*colonne, 3, 3000);
        TEtage &feu = AjouteVolet(*colonne, 4, 5000);
        TEtage &dessous = AjouteVolet(*colonne, 5, 3000);
        plafond.FamilleVolet = tunnel.FamilleVolet = -1;
        for (const Passe &p : passes) {
            SCOPED_TRACE(testing::Message() << (type == 1 ? "supply" : "extraction") << ", low speed " << p.petiteVitesse);
            (p.petiteVitesse ? feu.DebitOptimisePetiteVitesse : feu.DebitOptimise) = p.reel;
            (p.petiteVitesse ? plafond.DebitDeFuitePetiteVitesse : plafond.DebitDeFuite) = p.plafond;
            (p.petiteVitesse ? tunnel.DebitDeFuitePetiteVitesse : tunnel.DebitDeFuite) = p.tunnel;
            (p.petiteVitesse ? mural.DebitDeFuitePetiteVitesse : mural.DebitDeFuite) = p.mural;
            (p.petiteVitesse ? dessous.DebitDeFuitePetiteVitesse : dessous.DebitDeFuite) = p.dessous;
            const double total = DebitTotalScenario(*colonne, feu, p.petiteVitesse);
            EXPECT_DOUBLE_EQ(total, type == 1 ? p.soufflage : p.extraction);
            // A curve ending at the supply conduit's total reaches its fire.
            EXPECT_EQ(HorsDePorteeDuVentilateur(total, p.soufflage), type == 0);
        }
    }

    // The real flows of a supply-air conduit built so, flagged by that rule:
    // the lowest floor's fire reaches the fan with its real flow and the
    // largest leak of the wall shutter above it, whatever the tunnel and
    // ceiling shutters leak. A curve ending at that whole flow reaches it;
    // one ending 1 m3/h short does not.
    const auto calcule = [](uint32_t debMax) {
        auto b = std::make_unique<TBanc>(Colonne(0, 0, 1));
        AjouteVolet(b->colonne(), 1, 3000, NatureHovimat).FamilleVolet = -1;
        AjouteVolet(b->colonne(), 2, 3000, NatureZobu).FamilleVolet = -1;
        AjouteVolet(b->colonne(), 3, 3000);
        AjouteVolet(b->colonne(), 4, 5000);
        for (TEtage *e : b->colonne())
            e->Pdc = e->Nature == NatureTourelle || e->Nature == NatureDefaut ? 0.0 : 50.0;
        b->tourelle().ComposantPose = true;
        b->tourelle().FormatVentil = 0;
        CalculScenarios(b->c);
        b->choisi.FAbrege = QStringLiteral("ESSAI");
        b->choisi.a0 = 2000;
        b->choisi.a1 = -0.05;
        b->choisi.deb_max = debMax;
        CalculerDebitsAuxVolets(b->c);
        return b;
    };
    const auto reference = calcule(30000);
    const TEtage &feu = reference->etage(4);
    ASSERT_GT(feu.DebitOptimise, 4000u);
    for (const int ferme : {1, 2, 3})
        ASSERT_GT(reference->etage(ferme).DebitDeFuite, 1.0) << ferme;
    const auto total = static_cast<uint32_t>(std::nearbyint(feu.DebitOptimise + reference->etage(3).DebitDeFuite));
    for (const uint32_t debMax : {total, total - 1}) {
        const auto banc = calcule(debMax);
        EXPECT_EQ(banc->etage(4).DebitOptimise, feu.DebitOptimise) << debMax;
        EXPECT_EQ(static_cast<int>(banc->etage(4).ErreurDebitOptimise), debMax == total ? 0 : -1) << debMax;
    }
}
