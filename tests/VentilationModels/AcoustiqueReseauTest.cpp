// The acoustic duct-network model: components built from their input
// records, the sound power carried from the fan to the room, the pressure
// drops of each network, and the JSON form of the project.
#include <gtest/gtest.h>

#include "VentilationModels/Engine/Acoustique/MarshallingKrymo.h"
#include "VentilationModels/Engine/Acoustique/ProjetKrymo.h"
#include "VentilationModels/Engine/Acoustique/SpectresKrymo.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace {

using Bandes = TBandeDeFrequencesKrymo;

// Checks all eight bands against one tolerance and tags each failure with the label and the band
// index, so a failing band can be identified. The default of 1e-4 suits the six-decimal spectra
// recorded in these tests.
void AttenduBandes(const Bandes &obtenu, const Bandes &attendu, const char *quoi, double tol = 1e-4)
{
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(obtenu[i], attendu[i], tol) << quoi << ", bande " << i;
}

// Sets only family, flow and section; callers then set the fields their family needs. A zero
// diameter with a nonzero width and height describes a rectangular section.
TInterfaceComposantKrymo Entree(int famille, int debit, double d, double l = 0, double h = 0)
{
    TInterfaceComposantKrymo e;
    e.famille = famille;
    e.debit = debit;
    e.diametre = d;
    e.largeur = l;
    e.hauteur = h;
    return e;
}

// Fan of 3000 m3/h on a 315 mm duct: straight duct, elbow, damper, branch,
// round silencer and lined duct upstream, to a room terminal; downstream a
// rectangular duct becoming round, a fire-compartment piece, a branch and a
// grille.
void ProjetFixture(TProjetKrymo &p)
{
    // Eight bands, lowest first. As the JSON test shows, index 0 is written as 63 Hz, index 4 as
    // 1000 Hz and index 7 as 8000 Hz.
    p.ventilateur.lw = {85, 88, 86, 84, 82, 79, 75, 70};
    p.ventilateur.dimensionsReseauAmont = {0.315, 0, 0};
    p.ventilateur.dimensionsReseauAval = {0, 0.5, 0.3};
    // A nonzero terminal area switches on the end-reflection term traced in CasLimites. A value of
    // 0 removes it.
    p.local.fAkTerminal = 0.05;
    p.local.lwTerminal = {35, 33, 31, 29, 27, 25, 22, 18};

    // The push order is the order the power crosses the pieces, starting at the fan. Indices used
    // later, such as 4 for the silencer, depend on it.
    auto &amont = p.reseauAmont.interfaceComposants;
    TInterfaceComposantKrymo e = Entree(kFamilleLineaire, 3000, 0.315);
    e.typeLineaire = 1;
    e.longueur = 5;
    amont.push_back(e);
    e = Entree(kFamilleCoude, 3000, 0.315);
    e.angleCoude = 90;
    amont.push_back(e);
    e = Entree(kFamilleRegistre, 3000, 0.315);
    e.angleFermeture = 20;
    amont.push_back(e);
    e = Entree(kFamilleDerivation, 3000, 0.315);
    e.typeDerivation = 1;
    e.angleDerivation = 90;
    e.nature = 1;
    e.diametreBranche = 0.2;
    e.debitTotalBranche = 500;
    amont.push_back(e);
    e = Entree(kFamillePiegeASon, 3000, 0.315);
    e.nbBaffles = 2;
    amont.push_back(e);
    e = Entree(kFamilleLineaire, 3000, 0.315);
    e.typeLineaire = 3;
    e.longueur = 2;
    amont.push_back(e);

    auto &aval = p.reseauAval.interfaceComposants;
    // The downstream side starts on a 0.5 × 0.3 rectangular duct, the same as the fan's downstream
    // dimensions set above.
    e = Entree(kFamilleLineaire, 3000, 0, 0.5, 0.3);
    e.typeLineaire = 1;
    e.longueur = 3;
    aval.push_back(e);
    // Zero diameter here, with a new diameter of 0.5, turns the rectangular run round. The pieces
    // after it are then given 0.5.
    e = Entree(kFamilleTransformation, 3000, 0);
    e.nouveauDiametreTransformation = 0.5;
    e.angleTransitionTransformation = 30;
    aval.push_back(e);
    e = Entree(kFamilleCompartimentage, 3000, 0.5);
    e.typeCompartimentage = 2;
    aval.push_back(e);
    e = Entree(kFamilleDerivation, 3000, 0.5);
    e.typeDerivation = 2;
    e.angleDerivation = 90;
    e.debitTotalBranche = 1000;
    aval.push_back(e);
    e = Entree(kFamilleGrille, 3000, 0, 0.6, 0.4);
    e.ak = 0.1;
    aval.push_back(e);

    const auto &da = p.ventilateur.dimensionsReseauAmont;
    const auto &dv = p.ventilateur.dimensionsReseauAval;
    // The components are built from the input records only here. The fan's dimensions are the
    // starting section for each network, and until this call composants is empty.
    p.reseauAmont.assignInterfaceToReseau(da.diametre, da.largeur, da.hauteur);
    p.reseauAval.assignInterfaceToReseau(dv.diametre, dv.largeur, dv.hauteur);
}

TEST(AcoustiqueReseau, PuissanceAuLocalEtPertesDeCharge)
{
    TProjetKrymo p;
    ProjetFixture(p);
    // All six upstream families are known, so no input is dropped and components match inputs one
    // for one.
    ASSERT_EQ(p.reseauAmont.composants.size(), 6u);
    ASSERT_EQ(p.reseauAval.composants.size(), 5u);

    // true keeps the silencer in the chain; false, used below, leaves it out.
    const Bandes local = p.getLwReseauAmont(true);
    AttenduBandes(local, {66.375273, 72.688559, 70.323533, 64.786991, 57.158869, 53.761931, 52.263098, 55.393879},
                  "au local, dB");
    TComposantKrymo auLocal;
    auLocal.lw = local;
    // A bare component serves only to hold the spectrum, so its global-level methods can be used.
    EXPECT_NEAR(auLocal.lwGlobal_dB(), 75.794277, 1e-5);
    EXPECT_NEAR(auLocal.lwGlobal_dBA(), 66.728963, 1e-5);
    // Recomputes the dBA bands by adding kPonderationA band by band. At the first band, 66.375273
    // − 26.2 = 40.175273.
    Bandes pondere{};
    for (std::size_t i = 0; i < 8; ++i)
        pondere[i] = local[i] + kPonderationA[i];
    AttenduBandes(pondere, {40.175273, 56.588559, 61.723533, 61.586991, 57.158869, 54.961931, 53.263098, 54.293879},
                  "au local, dBA");

    // Without the silencer, the lined duct takes what left the branch.
    AttenduBandes(p.getLwReseauAmont(false),
                  {68.040836, 74.569764, 77.042153, 78.409496, 73.502359, 70.397163, 69.310859, 65.293809},
                  "sans silencieux");
    // Index 4 is the silencer, the fifth piece. The result is the power entering it, after the
    // first four pieces.
    AttenduBandes(p.getLwReseauAmontJusquAuComposant(4),
                  {81.917023, 83.686739, 82.724062, 81.241167, 78.888418, 75.268311, 70.62258, 65.293636},
                  "entrée du silencieux");
    // Nothing lies before index 0, so the fan spectrum comes back unchanged.
    AttenduBandes(p.getLwReseauAmontJusquAuComposant(0), p.ventilateur.lw, "entrée du premier composant");
    // −1 means the whole network, which is the output of the last component.
    AttenduBandes(p.getLwReseauAmontJusquAuComposant(-1), p.reseauAmont.composants.back()->lw, "tous");

    // Upstream: direction 1 treats the branch as converging, 2 as diverging.
    EXPECT_NEAR(static_cast<double>(p.getPdcReseauAmont(1)), 187.918870, 1e-5);
    EXPECT_NEAR(static_cast<double>(p.getPdcReseauAmont(2)), 169.835393, 1e-5);
    // Downstream the other way round.
    EXPECT_NEAR(static_cast<double>(p.getPdcReseauAval(1)), 19.453737, 1e-5);
    EXPECT_NEAR(static_cast<double>(p.getPdcReseauAval(2)), 41.016909, 1e-5);
    // Any direction other than 1 or 2, including a negative one, gives 0 Pa on both networks.
    for (int sens : {0, 3, -1}) {
        EXPECT_EQ(p.getPdcReseauAmont(sens), 0) << sens;
        EXPECT_EQ(p.getPdcReseauAval(sens), 0) << sens;
    }
}

TEST(AcoustiqueReseau, ConstructionDesComposants)
{
    TReseauKrymo r(1);
    auto &in = r.interfaceComposants;
    // The reduction takes the starting section of 0.315 passed below. After it, the running
    // section becomes its new diameter of 0.25.
    TInterfaceComposantKrymo e = Entree(kFamilleReduction, 2000, 9, 9, 9);   // its own section is ignored
    e.typeReduction = 3;
    e.nouveauDiametreReduction = 0.25;
    in.push_back(e);
    e = Entree(kFamilleLineaire, 2000, 0.4);   // keeps its own section
    e.typeLineaire = 1;
    e.longueur = 1;
    // Spectra given in the input record are copied onto the component, as the checks on c[1] show.
    e.attenuation.fill(1);
    e.regeneration.fill(2);
    e.lw.fill(3);
    in.push_back(e);
    e = Entree(kFamilleDerivation, 1500, 0.3);
    e.nature = 2;
    e.diametreBranche = 0.9;   // replaced by the running section
    in.push_back(e);
    in.push_back(Entree(42, 100, 0.1));   // unknown family: skipped
    // New sizes 0.4 × 0.2 make the running section rectangular for the pieces that follow.
    e = Entree(kFamilleTransformation, 2000, 0);
    e.nouvelleLargeurTransformation = 0.4;
    e.nouvelleHauteurTransformation = 0.2;
    in.push_back(e);
    // This branch comes after the transformation, so its branch takes 0.4 × 0.2 and no diameter.
    e = Entree(kFamilleDerivation, 800, 0.1);
    e.nature = 2;
    in.push_back(e);
    e = Entree(kFamillePiegeASon, 2000, 0, 0.4, 0.2);
    e.ubraAuto = true;
    e.profondeur = 900;
    e.epaisseur = 100;
    e.epaisseurRives = 50;
    e.nbBaffles = 3;
    e.ecartement = 80;
    e.puissanceSouhaitee = 40;
    e.pressionSouhaitee = 30;
    e.distance = 5;
    in.push_back(e);

    // Seven inputs, minus the unknown family 42, give six components. Every component index after
    // the third input is one less than its input index.
    r.assignInterfaceToReseau(0.315, 0, 0);
    ASSERT_EQ(r.composants.size(), 6u);
    const auto &c = r.composants;
    // The reduction reports the running section of 0.315, not the 9 in its record.
    EXPECT_EQ(c[0]->fDiametre, 0.315);
    EXPECT_EQ(c[0]->fDebit, 2000);
    // The duct keeps its own 0.4 but does not change the running section, so the next branch still
    // gets 0.25.
    EXPECT_EQ(c[1]->fDiametre, 0.4);
    EXPECT_EQ(c[1]->attenuation[0], 1);
    EXPECT_EQ(c[1]->regeneration[7], 2);
    EXPECT_EQ(c[1]->lw[3], 3);
    const auto *branche = dynamic_cast<const TDerivationKrymo *>(c[2].get());
    ASSERT_NE(branche, nullptr);
    EXPECT_EQ(branche->fDiametreBranche, 0.25);   // after the size change
    EXPECT_EQ(branche->fDiametre, 0.3);
    EXPECT_EQ(c[3]->fDiametre, 0.25);             // the shape change takes the running section
    EXPECT_EQ(c[3]->getForme(), 1);
    // Input 5 becomes component 4 because the unknown family was skipped.
    const auto *branche2 = dynamic_cast<const TDerivationKrymo *>(c[4].get());
    EXPECT_EQ(branche2->fDiametreBranche, 0.0);
    EXPECT_EQ(branche2->fLargeurBranche, 0.4);
    EXPECT_EQ(branche2->fHauteurBranche, 0.2);
    const auto *piege = dynamic_cast<const TPiegeASonKrymo *>(c[5].get());
    ASSERT_NE(piege, nullptr);
    EXPECT_TRUE(piege->fUbraAuto);
    EXPECT_EQ(piege->fProfondeur, 900);
    EXPECT_EQ(piege->fEpaisseur, 100);
    EXPECT_EQ(piege->fEpaisseurRives, 50);
    EXPECT_EQ(piege->fNbBaffles, 3);
    EXPECT_EQ(piege->fEcartement, 80);
    EXPECT_EQ(piege->fPuissanceSouhaitee, 40);
    EXPECT_EQ(piege->fPressionSouhaitee, 30);
    EXPECT_EQ(piege->fDistance, 5);
    EXPECT_EQ(piege->getForme(), 2);

    // Rebuilding replaces every component.
    in.resize(1);
    r.assignInterfaceToReseau(0.2, 0, 0);
    ASSERT_EQ(r.composants.size(), 1u);
    EXPECT_EQ(r.composants[0]->fDiametre, 0.2);
}

TEST(AcoustiqueReseau, CasLimites)
{
    TProjetKrymo p;
    // A flat spectrum, so each band differs only by the reflection term.
    p.ventilateur.lw = {80, 80, 80, 80, 80, 80, 80, 80};
    p.local.fAkTerminal = 0.05;
    p.local.lwTerminal.fill(20);
    // An empty network: the fan through the terminal only.
    Bandes attendu{};
    // Reflection per band is 10·log10(3·Ak^−0.7·(63/f)^1.6), clipped at 0. With Ak 0.05,
    // 3·0.05^−0.7 ≈ 24.4, giving about 13.9 dB at 63 Hz. At 8000 Hz the ratio term is about
    // 4.3e-4, giving about −19.8, which is clipped to 0.
    Bandes reflexion{};
    for (std::size_t i = 0; i < 8; ++i) {
        const double x = 10 * std::log10(3 * std::pow(0.05, -0.7) * std::pow(63 / kFrequencesBandes[i], 1.6));
        reflexion[i] = x > 0 ? x : 0;
    }
    // With no component, the expected result is just this combination. The 1e-12 tolerance
    // requires the same arithmetic as the model.
    CombinerSpectres(reflexion, p.local.lwTerminal, p.ventilateur.lw, attendu);
    AttenduBandes(p.getLwReseauAmont(true), attendu, "réseau vide", 1e-12);
    EXPECT_GT(reflexion[0], 0);
    EXPECT_EQ(reflexion[7], 0);
    // An empty network has no last component, so −1 returns the fan spectrum itself.
    AttenduBandes(p.getLwReseauAmontJusquAuComposant(-1), p.ventilateur.lw, "réseau vide jusqu'au composant", 0);
    // Without a terminal area: no reflection.
    p.local.fAkTerminal = 0;
    // With a zero area, the reflection is all zero bands, passed as {}.
    CombinerSpectres({}, p.local.lwTerminal, p.ventilateur.lw, attendu);
    AttenduBandes(p.getLwReseauAmont(true), attendu, "sans terminal", 1e-12);

    // A component with no section: 0 Pa, and only the 0 dB source of the
    // combination.
    for (int famille = kFamilleLineaire; famille <= kFamillePiegeASon; ++famille) {
        // Every family is built with a zero section. Each type field is set so that every family
        // has a valid type. The loop relies on the family codes being consecutive from
        // kFamilleLineaire to kFamillePiegeASon.
        TInterfaceComposantKrymo e = Entree(famille, 1000, 0);
        e.typeLineaire = 1;
        e.typeReduction = 1;
        e.typeCompartimentage = 1;
        e.typeDerivation = 1;
        e.angleDerivation = 90;
        e.nature = 1;
        p.reseauAmont.interfaceComposants = {e};
        // A zero starting section means that pieces which inherit the running section also get
        // zero.
        p.reseauAmont.assignInterfaceToReseau(0, 0, 0);
        TComposantKrymo &c = *p.reseauAmont.composants[0];
        EXPECT_EQ(c.setPdc(0), 0) << famille;
        c.setAttenuationEtRegeneration(Bandes{40, 40, 40, 40, 40, 40, 40, 40});
        // 40.000434 = 10·log10(10^4 + 10^0): the 40 dB entering combined with a 0 dB source, and
        // no attenuation.
        AttenduBandes(c.lw, {40.000434, 40.000434, 40.000434, 40.000434, 40.000434, 40.000434, 40.000434, 40.000434},
                      "sans section");
    }

    // A damper closed beyond 90 degrees keeps the cleared regeneration.
    TRegistreKrymo registre(91);
    // The regeneration is preset to 50 so that the check can see it cleared to zero.
    registre.setDonnees(2000, 0.315, 0, 0);
    registre.regeneration.fill(50);
    registre.setAttenuationEtRegeneration(Bandes{});
    AttenduBandes(registre.regeneration, {}, "registre à 91 degrés", 0);

    // Another element: the NR curve from 125 Hz, the input elsewhere.
    TAutreKrymo autre(QStringLiteral("Bouche"), 25);
    // These presets show which spectra the call rewrites: band 0 and the attenuation keep them.
    autre.attenuation.fill(3);
    autre.regeneration.fill(7);
    autre.setAttenuationEtRegeneration(Bandes{});
    AttenduBandes(autre.regeneration, {7, 43.7, 35.2, 29.0, 25.0, 21.9, 19.5, 17.7}, "NR 25");
    EXPECT_EQ(autre.attenuation[4], 3);
    // NR 95 falls outside the curves, so the regeneration stays as set.
    TAutreKrymo horsPlage(QString(), 95);
    horsPlage.regeneration.fill(7);
    horsPlage.setAttenuationEtRegeneration(Bandes{});
    AttenduBandes(horsPlage.regeneration, {7, 7, 7, 7, 7, 7, 7, 7}, "NR hors plage", 0);
    // The grille keeps the regeneration of its input, never attenuates.
    TGrilleKrymo grille(0.1);
    // The attenuation preset of 9 is cleared to zero.
    grille.attenuation.fill(9);
    grille.regeneration.fill(30);
    grille.setAttenuationEtRegeneration(Bandes{});
    AttenduBandes(grille.attenuation, {}, "grille", 0);
    EXPECT_EQ(grille.regeneration[0], 30);

    // A round silencer of unknown diameter says so.
    TPiegeASonKrymo piege;
    // A diameter of 0.26 with 2 baffles has no matching row. The error message is set, the
    // attenuation preset is cleared and the pressure drop is 0.
    piege.setDonnees(1000, 0.26, 0, 0);
    piege.fNbBaffles = 2;
    piege.attenuation.fill(5);
    piege.setAttenuationEtRegeneration(Bandes{});
    EXPECT_EQ(piege.fMessageErreur, "diametre");
    AttenduBandes(piege.attenuation, {}, "silencieux inconnu", 0);
    EXPECT_EQ(piege.setPdc(1), 0);
    // Rectangular now: setPdc returns the stored fPdc of 42 instead of computing one.
    piege.setDonnees(1000, 0, 0.4, 0.2);
    piege.fPdc = 42;
    EXPECT_EQ(piege.setPdc(1), 42);
    // The maker's standard rectangular silencer keeps its spectra.
    piege.fUbraAuto = true;
    piege.attenuation.fill(5);
    piege.setAttenuationEtRegeneration(Bandes{});
    EXPECT_EQ(piege.attenuation[2], 5);

    // The maker's reference and picture.
    piege.fRefProduit = QStringLiteral("TRAZU BS");
    EXPECT_EQ(piege.refProduitKelvo(), "UBRA");
    piege.fRefProduit = QStringLiteral("TRAZU BR");
    EXPECT_EQ(piege.refProduitKelvo(), "TRAZU BR");
    // The picture depends on the baffle count. With none, the plain picture is used; with three
    // and edges of 50, the edge picture is used.
    piege.fNbBaffles = 0;
    piege.fEpaisseurRives = 50;
    EXPECT_EQ(piege.imgProduit(), "KrymoBaffle.jpg");
    piege.fNbBaffles = 3;
    EXPECT_EQ(piege.imgProduit(), "KrymoBaffleEnRives.jpg");
}

// A negative flow or size has no physical reading: every component that
// computes from them gives zero spectra (the entering power passes through)
// and 0 Pa, where the same values taken positive give a result.
TEST(AcoustiqueReseau, ValeursNegativesSansResultat)
{
    using Fabrique = std::function<std::unique_ptr<TComposantKrymo>(double s)>;
    // A component with the given flow and sizes (m); `s` is the sign put on
    // the value a row tests.
    auto avec = [](auto composant, double debit, double d, double l = 0, double h = 0) {
        // Copies the component passed by value into a new heap object, so each call of a row gets
        // a fresh instance. The flow is truncated to int before setDonnees.
        auto c = std::make_unique<decltype(composant)>(composant);
        c->setDonnees(static_cast<int>(debit), d, l, h);
        return std::unique_ptr<TComposantKrymo>(std::move(c));
    };
    // The round silencer uses 0.25, a diameter that gives a result, unlike 0.26 in CasLimites. The
    // rectangular one stores 42 Pa, so its positive row is nonzero without any table.
    TPiegeASonKrymo piegeRond;
    piegeRond.fNbBaffles = 2;
    TPiegeASonKrymo piegeRect;
    piegeRect.fUbraAuto = true;
    piegeRect.fPdc = 42;
    // Each row multiplies exactly one value by s. The same builder therefore gives the positive
    // and the negative case.
    const std::vector<std::pair<const char *, Fabrique>> cas = {
        {"conduit droit, longueur", [&](double s) { return avec(TLineaireKrymo(1, 1.0 * s), 5000, 0.315); }},
        {"conduit droit, débit", [&](double s) { return avec(TLineaireKrymo(1, 1.0), 5000 * s, 0.315); }},
        {"conduit isolé, diamètre", [&](double s) { return avec(TLineaireKrymo(3, 1.0), 5000, 0.2 * s); }},
        {"conduit rectangulaire, longueur",
         [&](double s) { return avec(TLineaireKrymo(1, 2.0 * s), 5000, 0, 0.5, 0.3); }},
        {"conduit avec coudes, longueur", [&](double s) { return avec(TLineaireKrymo(2, 3.0 * s, 2), 3000, 0.315); }},
        {"coude, débit", [&](double s) { return avec(TCoudeKrymo(90, 0), 3000 * s, 0.315); }},
        {"dérivation, débit de branche",
         [&](double s) { return avec(TDerivationKrymo(1, 90, 1, 0.2, 0, 0, int(1000 * s)), 3000, 0.315); }},
        {"dérivation, diamètre de branche",
         [&](double s) { return avec(TDerivationKrymo(1, 90, 1, 0.2 * s, 0, 0, 1000), 3000, 0.315); }},
        {"dérivation type 3, second débit de branche",
         [&](double s) { return avec(TDerivationKrymo(3, 90, 2, 0, 0, 0, 1000, int(500 * s)), 3000, 0.315); }},
        {"dérivation type 3 à 45°, second débit de branche",
         [&](double s) { return avec(TDerivationKrymo(3, 45, 1, 0, 0, 0, 1000, int(500 * s)), 3000, 0.315); }},
        {"réduction, nouveau diamètre", [&](double s) { return avec(TReductionKrymo(3, 0.2 * s), 3000, 0.315); }},
        {"réduction brusque rectangulaire, nouvelle largeur",
         [&](double s) { return avec(TReductionKrymo(1, 0, 0.4 * s, 0.2), 3000, 0, 0.5, 0.3); }},
        {"réduction brusque rectangulaire, nouvelle hauteur",
         [&](double s) { return avec(TReductionKrymo(1, 0, 0.4, 0.2 * s), 3000, 0, 0.5, 0.3); }},
        {"transformation, nouvelle largeur",
         [&](double s) { return avec(TTransformationKrymo(0, 0.4 * s, 0.2, 30), 3000, 0.315); }},
        {"dérivation rectangulaire, hauteur de branche",
         [&](double s) { return avec(TDerivationKrymo(1, 90, 2, 0, 0.3, 0.2 * s, 1000), 3000, 0, 0.5, 0.3); }},
        {"registre, débit", [&](double s) { return avec(TRegistreKrymo(30), 3000 * s, 0.315); }},
        {"compartimentage, débit", [&](double s) { return avec(TCompartimentageKrymo(1), 3000 * s, 0.315); }},
        {"silencieux rond, débit", [&](double s) { return avec(piegeRond, 5000 * s, 0.25); }},
        {"silencieux rectangulaire, débit", [&](double s) { return avec(piegeRect, 3000 * s, 0, 0.4, 0.2); }},
    };
    const Bandes entrant{40, 40, 40, 40, 40, 40, 40, 40};
    // Same value as in CasLimites: 40 dB combined with a 0 dB source.
    const double traversee = 40.000434;
    for (const auto &[quoi, fabrique] : cas) {
        SCOPED_TRACE(quoi);
        const auto positif = fabrique(1);
        positif->setAttenuationEtRegeneration(entrant);
        // Requires a nonzero result from the positive values, so that an all-zero negative result
        // cannot pass merely because the row never computes anything.
        const bool calcule =
            positif->setPdc(1) != 0 || positif->attenuation != Bandes{} || positif->regeneration != Bandes{};
        EXPECT_TRUE(calcule) << "les mêmes valeurs positives donnent un résultat";

        const auto negatif = fabrique(-1);
        // The pressure drop is asked before the spectra. It must be 0 whether or not the spectra
        // have been computed.
        EXPECT_EQ(negatif->setPdc(1), 0);
        negatif->setAttenuationEtRegeneration(entrant);
        AttenduBandes(negatif->attenuation, {}, "atténuation", 0);
        AttenduBandes(negatif->regeneration, {}, "régénération", 0);
        Bandes sortant;
        sortant.fill(traversee);
        AttenduBandes(negatif->lw, sortant, "puissance sortante");
    }
}

TEST(AcoustiqueReseau, ComposantsEtGeometrie)
{
    // The constructor argument is the same for all four. Only setDonnees distinguishes them, and
    // rien keeps no section.
    TComposantKrymo rond(1), rect(1), rien(1), lesDeux(1);
    rond.setDonnees(3600, 0.2, 0, 0);
    rect.setDonnees(3600, 0, 0.5, 0.2);
    lesDeux.setDonnees(3600, 0.2, 0.5, 0.2);
    EXPECT_EQ(rond.getForme(), 1);
    EXPECT_EQ(rect.getForme(), 2);
    EXPECT_EQ(rien.getForme(), 0);
    EXPECT_EQ(lesDeux.getForme(), 1);   // round first
    // 3600 m³/h is 1 m³/s. Over π·0.1² = π·0.01 m² this gives about 31.83 m/s. The rectangular
    // case gives 1 / (0.5·0.2) = 10 m/s, and no section gives 0 rather than a division.
    EXPECT_NEAR(rond.vitesse(), 1 / (3.14159265358979 * 0.01), 1e-9);
    EXPECT_NEAR(rect.vitesse(), 10, 1e-12);
    EXPECT_EQ(rien.vitesse(), 0);

    // The elbow takes its millimetres by rounding to the micrometre then
    // truncating: 0.315 m finds the 315 mm bend radius.
    TCoudeKrymo coude(45, 0);
    coude.setDonnees(3000, 0.315, 0, 0);
    EXPECT_GT(coude.setPdc(0), 0);
    TCoudeKrymo presque(45, 0);
    presque.setDonnees(3000, 0.3149, 0, 0);   // 314 mm: no row
    EXPECT_EQ(presque.setPdc(0), 0);

    // Defaults of the input record, the silencer and the project.
    TInterfaceComposantKrymo e;
    EXPECT_EQ(e.distance, 8);
    EXPECT_EQ(TPiegeASonKrymo().fDistance, 8);
    TProjetKrymo p;
    EXPECT_EQ(p.fIndexProjet, -1);
    EXPECT_EQ(p.fMarche, -1);
    EXPECT_EQ(p.fSens, -1);
    EXPECT_EQ(p.reseauAmont.fTypeReseau, 1);
    EXPECT_EQ(p.reseauAval.fTypeReseau, 2);
    EXPECT_EQ(p.ventilateur.fTypeVitesse, 1);
    EXPECT_EQ(p.infoPiegeASon.fDistance_m, 8);
}

TEST(AcoustiqueReseauJson, AllerRetour)
{
    TProjetKrymo p;
    ProjetFixture(p);
    p.fNom = QStringLiteral("Salle de réunion");
    p.local.dimension = {5, 4, 2.7};
    // Computing upstream fills each component's spectra, and the downstream first piece is given
    // spectra too. The JSON therefore carries computed values, which the round trip must keep.
    p.getLwReseauAmont(true);
    p.reseauAval.composants[0]->setAttenuationEtRegeneration(p.ventilateur.lw);

    const QJsonObject json = VersJsonWs(p);
    EXPECT_EQ(json["type"].toString(), "u_globalKrymo.TProjetKrymo");
    // Objects are numbered in the order they are written. The project is 1, the fan 2, the
    // upstream network 3, its six components 4 to 9, and its first input record 10.
    EXPECT_EQ(json["id"].toInt(), 1);
    const QJsonObject champs = json["fields"].toObject();
    EXPECT_EQ(champs["fNom"].toString(), "Salle de réunion");
    EXPECT_EQ(champs["ventilateur"]["id"].toInt(), 2);
    // Dimensions are written as a [diameter, width, height] array.
    EXPECT_EQ(champs["ventilateur"]["fields"]["dimensionsReseauAval"].toArray(), (QJsonArray{0, 0.5, 0.3}));
    EXPECT_EQ(champs["ventilateur"]["fields"]["lw"].toArray().size(), 8);
    const QJsonObject amont = champs["reseauAmont"].toObject();
    EXPECT_EQ(amont["id"].toInt(), 3);
    const QJsonArray composants = amont["fields"]["composants"].toArray();
    ASSERT_EQ(composants.size(), 6);
    EXPECT_EQ(composants[0]["type"].toString(), "u_globalKrymo.TLineaireKrymo");
    EXPECT_EQ(composants[0]["id"].toInt(), 4);
    EXPECT_EQ(composants[0]["fields"]["fLongueur"].toDouble(), 5);
    EXPECT_EQ(composants[4]["type"].toString(), "u_globalKrymo.TPiegeASonKrymo");
    EXPECT_EQ(composants[4]["fields"]["fDistance"].toInt(), 8);
    EXPECT_EQ(composants[4]["fields"].toObject().size(), 8 + 14);
    const QJsonArray entrees = amont["fields"]["interfaceComposants"].toArray();
    EXPECT_EQ(entrees[0]["type"].toString(), "u_globalKrymo.TInterfaceComposantKrymo");
    EXPECT_EQ(entrees[0]["id"].toInt(), 10);
    EXPECT_EQ(entrees[0]["fields"].toObject().size(), 44);
    EXPECT_EQ(champs["local"]["fields"]["dimension"].toArray(), (QJsonArray{5, 4, 2.7}));

    // Back: the same JSON, and the same results from the components read.
    const auto relu = ProjetKrymoDepuisJson(json);
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(VersJsonWs(*relu), json);
    ASSERT_EQ(relu->reseauAmont.composants.size(), 6u);
    EXPECT_NE(dynamic_cast<const TDerivationKrymo *>(relu->reseauAmont.composants[3].get()), nullptr);
    // The components read back compute the same pressure drop as the ones built in ProjetFixture.
    EXPECT_NEAR(static_cast<double>(relu->getPdcReseauAmont(1)), 187.918870, 1e-5);

    // A copy is deep: same JSON, its own components.
    TProjetKrymo copie;
    // Assign copies the components deeply: different pointers, and changing the copy's flow leaves
    // the original's 3000.
    copie.Assign(*relu);
    EXPECT_EQ(VersJsonWs(copie), json);
    EXPECT_NE(copie.reseauAmont.composants[0].get(), relu->reseauAmont.composants[0].get());
    copie.reseauAmont.composants[0]->fDebit = 1;
    EXPECT_EQ(relu->reseauAmont.composants[0]->fDebit, 3000);

    TProjetsKrymoWs liste;
    liste.ListeProjetsKrymoWs.push_back(ProjetKrymoDepuisJson(json));
    // A default project sits beside the full one, so that empty networks are copied and written
    // too.
    liste.ListeProjetsKrymoWs.push_back(std::make_unique<TProjetKrymo>());
    TProjetsKrymoWs copieListe;
    copieListe.Assign(liste);
    EXPECT_EQ(VersJsonWs(copieListe), VersJsonWs(liste));
    const QJsonObject jl = VersJsonWs(liste);
    EXPECT_EQ(jl["type"].toString(), "u_globalKrymo.TProjetsKrymoWs");
    const auto lr = ProjetsKrymoWsDepuisJson(jl);
    ASSERT_NE(lr, nullptr);
    ASSERT_EQ(lr->ListeProjetsKrymoWs.size(), 2u);
    EXPECT_EQ(VersJsonWs(*lr), jl);

    TResultatAcoustiqueEtPdc r;
    // Each band of each array becomes its own field, named by frequency. dB[0] is written as
    // dB_63Hz and Lp_dBA[4] as Lp_dBA_1000Hz.
    r.dB[0] = 66.4;
    r.dBA[7] = 54.3;
    r.Lp_dBA[4] = 40;
    r.pdcAmont = 187.9L;
    r.iterations = 3;
    const QJsonObject jr = VersJsonWs(r);
    EXPECT_EQ(jr["fields"]["dB_63Hz"].toDouble(), 66.4);
    EXPECT_EQ(jr["fields"]["dBA_8000Hz"].toDouble(), 54.3);
    EXPECT_EQ(jr["fields"]["Lp_dBA_1000Hz"].toDouble(), 40);
    EXPECT_EQ(jr["fields"].toObject().size(), 8 * 4 + 6);
    const auto rr = ResultatAcoustiqueEtPdcDepuisJson(jr);
    ASSERT_NE(rr, nullptr);
    EXPECT_EQ(VersJsonWs(*rr), jr);
}

TEST(AcoustiqueReseauJson, ReponsesInattendues)
{
    // Any value that is not an object gives nullptr.
    EXPECT_EQ(ProjetKrymoDepuisJson(QJsonValue()), nullptr);
    EXPECT_EQ(ProjetKrymoDepuisJson(QJsonArray{}), nullptr);
    // A component with a type but no fields object is refused.
    EXPECT_EQ(ComposantKrymoDepuisJson(QJsonObject{{"type", "u_globalKrymo.TCoudeKrymo"}}), nullptr);

    // Mixes wrong types: a string index, a fractional integer, a non-numeric band, a short
    // dimension array, unknown classes, a non-object entry and a null room.
    const QByteArray texte = R"({"type":"u_globalKrymo.TProjetKrymo","id":1,"fields":{
        "fIndexProjet":"12","fNom":"Bureau","fMarche":2.5,
        "ventilateur":{"fields":{"fDebit":1200,"lw":[80,"x",78],"dimensionsReseauAmont":[0.25]}},
        "reseauAmont":{"fields":{"composants":[
            {"type":"u_globalKrymo.TCoudeKrymo","fields":{"fFamille":2,"fAngle":90,"fDiametre":0.25}},
            {"type":"u_autre.TInconnu","fields":{"fFamille":6,"fAngleFermeture":30}},
            {"type":"u_globalKrymo.TInconnu","fields":{"fFamille":77}},
            {"type":"u_globalKrymo.TComposantKrymo","fields":{"fFamille":0}},
            42],
          "interfaceComposants":[{"fields":{"famille":1,"libelle":7}}, "x"]}},
        "local":null}})";
    const auto p = ProjetKrymoDepuisJson(QJsonDocument::fromJson(texte).object());
    ASSERT_NE(p, nullptr);
    // A string where an int is expected leaves the default of −1. So does 2.5, which is not
    // truncated to 2.
    EXPECT_EQ(p->fIndexProjet, -1);
    EXPECT_EQ(p->fNom, "Bureau");
    EXPECT_EQ(p->fMarche, -1);
    EXPECT_EQ(p->ventilateur.fDebit, 1200);
    // Missing bands and the non-numeric "x" read as 0.
    AttenduBandes(p->ventilateur.lw, {80, 0, 78, 0, 0, 0, 0, 0}, "spectre partiel", 0);
    // A one-element dimension array sets only the diameter.
    EXPECT_EQ(p->ventilateur.dimensionsReseauAmont.diametre, 0.25);
    const auto &c = p->reseauAmont.composants;
    // Five entries give three. The elbow is kept, the unknown class with family 6 is built as a
    // damper, family 77 is dropped, the base class is kept and the bare 42 is dropped.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_STREQ(c[0]->NomClasse(), "TCoudeKrymo");
    EXPECT_EQ(dynamic_cast<const TCoudeKrymo &>(*c[0]).fAngle, 90);
    // An unknown class goes by its family code.
    EXPECT_STREQ(c[1]->NomClasse(), "TRegistreKrymo");
    EXPECT_EQ(dynamic_cast<const TRegistreKrymo &>(*c[1]).fAngleFermeture, 30);
    EXPECT_STREQ(c[2]->NomClasse(), "TComposantKrymo");
    // The "x" entry is dropped. A wrongly typed libelle does not reject the record, and its
    // distance takes the default of 8.
    ASSERT_EQ(p->reseauAmont.interfaceComposants.size(), 1u);
    EXPECT_EQ(p->reseauAmont.interfaceComposants[0].famille, 1);
    EXPECT_EQ(p->reseauAmont.interfaceComposants[0].distance, 8);
}

} // namespace
