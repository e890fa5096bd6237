// Octave-band acoustics of the duct elements: attenuation and regenerated
// noise per family, the noise-rating curves, the silencers, and the sizes
// and flows the formulas cannot use.
#include <gtest/gtest.h>

#include "VentilationModels/Engine/Acoustique/SpectresKrymo.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Bandes = TBandeDeFrequencesKrymo;
constexpr double kTol = 1e-4;

void AttenduBandes(const Bandes &obtenu, const Bandes &attendu, const char *quoi, double tol = kTol)
{
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(obtenu[i], attendu[i], tol) << quoi << ", bande " << i;
}

Bandes Constante(double x)
{
    Bandes b;
    b.fill(x);
    return b;
}

TEST(AcoustiqueSpectres, CombinaisonEtNiveauxGlobaux)
{
    // Through nothing, a 40 dB band meets a 0 dB source: 10 log10(1 + 10^4).
    Bandes entree = Constante(40), nul{}, resultat{};
    CombinerSpectres(nul, nul, entree, resultat);
    AttenduBandes(resultat, Constante(40.000434), "0 dB ajouté");
    // The result may be one of the inputs.
    Bandes attenuation = Constante(10), regeneration = Constante(20);
    CombinerSpectres(attenuation, regeneration, entree, entree);
    AttenduBandes(entree, Constante(10 * std::log10(100 + 1000)), "sur place");

    EXPECT_NEAR(NiveauGlobal_dB(Constante(40)), 40 + 10 * std::log10(8.0), 1e-12);
    // A-weighted: 40 dB in the 1 kHz band only (weighting 0).
    Bandes milleHz = Constante(-200);
    milleHz[4] = 40;
    EXPECT_NEAR(NiveauGlobal_dBA(milleHz), 40, 1e-9);
    milleHz[0] = 40;   // 63 Hz counts 26.2 dB less
    EXPECT_NEAR(NiveauGlobal_dBA(milleHz), 10 * std::log10(1e4 + std::pow(10, 1.38)), 1e-9);
}

TEST(AcoustiqueSpectres, MetresEnMillimetres)
{
    struct Cas { double m; int mm; };
    for (const Cas &c : {Cas{1.001, 1001}, Cas{0.0905, 90}, Cas{0.1135, 113}, Cas{0.315, 315}, Cas{0.0999999, 100},
                         Cas{-0.0905, -90}, Cas{0, 0}, Cas{std::numeric_limits<double>::quiet_NaN(), 0}, Cas{1e300, 0}})
        EXPECT_EQ(MetresEnMillimetres(c.m), c.mm) << c.m;
}

TEST(AcoustiqueSpectres, ConduitsDroits)
{
    Bandes att{}, reg{};
    SpectresLineaireCirculaire(5000, att, reg, 0.315, 1.0);
    AttenduBandes(att, {0.3222, 0.5308, 0.3222, 0.1472, 0.0984, 0.0558, 0.0558, 0.0558}, "atténuation 315");
    AttenduBandes(reg, {46.7197, 44.7197, 43.7197, 41.7197, 40.7197, 39.7197, 35.7197, 30.7197}, "bruit 5000 m3/h");
    SpectresLineaireCirculaire(1000, att, reg, 0.315, 1.0);
    AttenduBandes(reg, Constante(10), "bruit 1000 m3/h (plancher)");

    SpectresLineaireRectangulaire(3000, att, reg, 0.5, 0.3, 2.0);
    AttenduBandes(att, {0.5412, 0.8918, 0.5412, 0.2472, 0.1653, 0.0937, 0.0937, 0.0937}, "atténuation 500 x 300");
    AttenduBandes(reg, {21.7209, 19.7209, 18.7209, 16.7209, 15.7209, 14.7209, 10.7209, 10}, "bruit 500 x 300");
}

TEST(AcoustiqueSpectres, ConduitsIsolesParClasseEtLongueur)
{
    Bandes att{}, reg{};
    // 1 m: the base row itself; 10 m: x (2.302585 g + 1), capped at 50;
    // 0.5 m lowers every band, below zero at 8 kHz (no lower bound).
    SpectresLineaireType4(500, att, reg, 0.08, 1.0);
    AttenduBandes(att, {4, 8, 12, 22, 24, 21, 13, 12}, "type 4, 1 m");
    SpectresLineaireType4(500, att, reg, 0.08, 10.0);
    AttenduBandes(att, {6.763102, 13.526204, 27.197062, 50, 50, 50, 26.470123, 50}, "type 4, 10 m");
    SpectresLineaireType4(500, att, reg, 0.08, 0.5);
    AttenduBandes(att, {3.168223, 6.336447, 7.425229, 12.850457, 15.682234, 7.899518, 8.945089, -0.476649}, "type 4, 0,5 m");
    // The regeneration is the round duct's.
    Bandes attRond{}, regRond{};
    SpectresLineaireCirculaire(500, attRond, regRond, 0.08, 1.0);
    AttenduBandes(reg, regRond, "bruit du type 4");

    // The class goes by the millimetres truncated after rounding to the
    // micrometre; beyond the last class, and at 0 or below, the last row.
    struct Cas { void (*formule)(int, Bandes &, Bandes &, double, double); double d; Bandes base; };
    const Cas cas[] = {
        {SpectresLineaireType3, 0.0905, {2, 3, 5, 10, 12, 12, 5, 3}},
        {SpectresLineaireType3, 0.091, {1, 3, 4, 8, 12, 11, 3, 3}},
        {SpectresLineaireType3, 0.1135, {1, 3, 4, 8, 12, 11, 3, 3}},
        {SpectresLineaireType3, 0.114, {0, 2, 4, 6, 11, 10, 3, 2}},
        {SpectresLineaireType3, 0.630, {0, 0, 1, 1, 3, 3, 1, 0}},
        {SpectresLineaireType3, 0.0, {0, 0, 1, 1, 3, 3, 1, 0}},
        {SpectresLineaireType4, 0.476, {0, 1, 2, 6, 6, 4, 3, 2}},
        {SpectresLineaireType4, 0.475, {0, 1, 3, 6, 7, 5, 4, 3}},
        {SpectresLineaireType5, 0.001, {0, 0, 4, 9, 22, 22, 19, 12}},
        {SpectresLineaireType5, -0.2, {0, 0, 1, 3, 4, 3, 2, 2}},
    };
    for (const Cas &c : cas) {
        c.formule(500, att, reg, c.d, 1.0);
        AttenduBandes(att, c.base, "classe");
    }
}

TEST(AcoustiqueSpectres, Coudes)
{
    Bandes att{}, reg{};
    SpectresCoudeCirculaire(315, 3000, att, reg);
    AttenduBandes(att, {0.0381, 0.2035, 0.2035, 0.558, 1.1538, 1.9884, 2.6345, 2.9636}, "coude 315");
    AttenduBandes(reg, {50.518, 52.518, 49.518, 47.518, 46.518, 45.518, 41.518, 36.518}, "bruit coude 315", 1e-3);
    // The vanes-2 rectangular elbow takes its width as the round one its diameter.
    Bandes att2{}, reg2{};
    SpectresCoudeRectangulaireAubes2(315, 250, 3000, att2, reg2);
    AttenduBandes(att2, att, "aubes 2");
    // Small elbows attenuate nothing (the logarithm law below zero).
    SpectresCoudeCirculaire(80, 300, att, reg);
    EXPECT_EQ(att[0], 0.0);

    // Vanes 1: 63 Hz left as it was, 1 kHz capped to 3 dB from 10 up.
    att.fill(-1);
    SpectresCoudeRectangulaireAubes1(2000, 500, 3000, att, reg);
    AttenduBandes(att, {-1, 3.195184, 8.089765, 3.9046, 3.0, 1.877974, 2.198268, 2.817774}, "aubes 1, 2000 mm");
    SpectresCoudeRectangulaireAubes1(500, 500, 3000, att, reg);
    AttenduBandes(att, {-1, 1.284316, 3.658752, 5.1046, 6.7317, 4.499040, 3.476431, 3.072991}, "aubes 1, 500 mm");
}

TEST(AcoustiqueSpectres, Derivations)
{
    Bandes att{}, reg{};
    SpectresDerivationCirculaire(0, 2500, 500, 0.4, 0.2, att, reg);
    AttenduBandes(att, Constante(0.9691), "dérivation ronde");
    AttenduBandes(reg, {48.5597, 44.6848, 39.9055, 34.2619, 27.754, 20.3817, 12.1452, 10}, "bruit dérivation ronde");
    SpectresDerivationRectangulaire(0, 3000, 1000, 0.5, 0.3, 0.3, 0.2, att, reg);
    AttenduBandes(att, Constante(1.4613), "dérivation rectangulaire");
    AttenduBandes(reg, {48.469, 44.1734, 38.9595, 32.8724, 25.9119, 18.0781, 10, 10}, "bruit dérivation rectangulaire");
    // A bend radius lowers the noise (factor 1 - R / 0.15 of the bend term).
    Bandes regCourbe{};
    SpectresDerivationCirculaire(100, 2500, 500, 0.4, 0.2, att, regCourbe);
    EXPECT_LT(regCourbe[0], reg[0]);
}

TEST(AcoustiqueSpectres, ChangementsDeSectionEtRegistres)
{
    Bandes att = Constante(7), reg{};
    SpectresReductionCirculaire(3000, att, reg, 0.315);
    AttenduBandes(att, {}, "réduction sans atténuation");
    Bandes attDroit{}, regDroit{};
    SpectresLineaireCirculaire(3000, attDroit, regDroit, 0.315, 1.0);
    AttenduBandes(reg, regDroit, "réduction : bruit de la nouvelle section");
    SpectresTransformationVersRectangulaire(3000, att, reg, 0.5, 0.3);
    SpectresLineaireRectangulaire(3000, attDroit, regDroit, 0.5, 0.3, 1.0);
    AttenduBandes(reg, regDroit, "transformation vers rectangulaire");

    // Damper constant by closing angle; beyond 90 degrees (or negative) the
    // regeneration stays as the caller set it.
    struct Cas { int angle; double bruit63; };
    for (const Cas &c : {Cas{0, 40.518}, Cas{14, 40.518}, Cas{15, 49.518}, Cas{44, 49.518}, Cas{45, 61.518},
                         Cas{90, 61.518}, Cas{91, -3}, Cas{-5, -3}}) {
        att = Constante(7);
        reg = Constante(-3);
        SpectresRegistreCirculaire(3000, c.angle, att, 0.315, reg);
        EXPECT_NEAR(reg[0], c.bruit63, 1e-3) << c.angle;
        EXPECT_EQ(att[3], 0.0) << c.angle;
    }
    SpectresRegistreRectangulaire(3000, 30, att, 0.5, 0.3, reg);
    EXPECT_NEAR(reg[0], 10 * std::log10(0.15) + 53 + 55 * std::log10(3000 / 3600.0 / 0.15) - 50 + 1, 1e-9);
}

TEST(AcoustiqueSpectres, CourbesNR)
{
    Bandes s = Constante(-1);
    SpectreCourbeNR(22, s);
    EXPECT_EQ(s[0], -1);   // 63 Hz never written
    EXPECT_NEAR(s[1], 41.12, 1e-9);
    EXPECT_NEAR(s[7], 12.6 + (17.7 - 12.6) * 0.4, 1e-9);
    SpectreCourbeNR(90, s);
    AttenduBandes(s, {-1, 100.3, 95.7, 92.5, 90.0, 87.8, 86.2, 84.7}, "NR 90");
    SpectreCourbeNR(85, s);
    EXPECT_NEAR(s[1], 95.9, 1e-9);
    for (int nr : {19, 91, 0, -20}) {
        Bandes intact = Constante(-1);
        SpectreCourbeNR(nr, intact);
        AttenduBandes(intact, Constante(-1), "NR hors plage");
    }
}

TEST(AcoustiqueSpectres, PiegesASonRonds)
{
    Bandes att{}, reg{};
    QString message;
    SpectresPiegeASon(1000, att, reg, 0.2499, message);   // rounds to 250 mm
    EXPECT_TRUE(message.isEmpty());
    AttenduBandes(att, {4, 5, 11, 20, 31, 39, 29, 15}, "piège 250");
    EXPECT_NEAR(reg[0], 55.2712, kTol);
    Bandes reg250{};
    SpectreRegenerationPiege250(1000, reg250);
    AttenduBandes(reg, reg250, "bruit du piège 250");
    // The larger silencers are quieter at the same flow, louder at the same speed.
    SpectresPiegeASon(1000, att, reg, 0.5, message);
    EXPECT_LT(reg[0], reg250[0]);
    SpectresPiegeASon(4000, att, reg, 0.5, message);
    EXPECT_NEAR(reg[0], reg250[0] + 20 * std::log10(2.0), 1e-3);
    SpectresPiegeASon(1000, att, reg, 0.63, message);
    AttenduBandes(reg, {}, "piège 630 sans bruit");
    EXPECT_TRUE(message.isEmpty());

    SpectresPiegeASonSansBaffles(0, att, reg, 0.8, message);
    AttenduBandes(att, {2, 6, 11, 16, 11, 9, 8, 5}, "sans baffles 800");
    AttenduBandes(reg, Constante(10), "sans baffles : bruit");

    for (double d : {0.26, 0.0, -0.25}) {
        att.fill(3);
        reg.fill(3);
        message.clear();
        SpectresPiegeASon(1000, att, reg, d, message);
        EXPECT_EQ(message, "diametre") << d;
        AttenduBandes(att, {}, "diamètre inconnu");
        AttenduBandes(reg, {}, "diamètre inconnu");
    }
    message.clear();
    SpectresPiegeASonSansBaffles(1000, att, reg, 0.9, message);
    EXPECT_EQ(message, "diametre");
}

TEST(AcoustiqueSpectres, DebitsEtTaillesInutilisables)
{
    // Each formula that would take the logarithm of a zero or negative flow
    // or size gives 0 in every band of that spectrum (never NaN, never the
    // 10 dB floor of a flow that does not exist).
    auto fini = [](const Bandes &b) {
        for (double x : b)
            if (!std::isfinite(x))
                return false;
        return true;
    };
    struct Cas { const char *quoi; std::function<void(Bandes &, Bandes &)> formule; bool attenuationNulle; };
    const Cas cas[] = {
        {"conduit débit nul", [](Bandes &a, Bandes &r) { SpectresLineaireCirculaire(0, a, r, 0.315, 1); }, false},
        {"conduit débit négatif", [](Bandes &a, Bandes &r) { SpectresLineaireCirculaire(-50, a, r, 0.315, 1); }, false},
        {"conduit diamètre nul", [](Bandes &a, Bandes &r) { SpectresLineaireCirculaire(500, a, r, 0, 1); }, true},
        {"rectangle sans hauteur", [](Bandes &a, Bandes &r) { SpectresLineaireRectangulaire(500, a, r, 0.5, 0, 1); }, true},
        {"isolé longueur nulle", [](Bandes &a, Bandes &r) { SpectresLineaireType3(0, a, r, 0.2, 0); }, true},
        {"coude diamètre négatif", [](Bandes &a, Bandes &r) { SpectresCoudeCirculaire(-100, 500, a, r); }, true},
        {"dérivation sans débit de branche",
         [](Bandes &a, Bandes &r) { SpectresDerivationCirculaire(0, 500, 0, 0.4, 0.2, a, r); }, true},
        {"dérivation sans branche",
         [](Bandes &a, Bandes &r) { SpectresDerivationRectangulaire(0, 500, 200, 0.4, 0.2, 0, 0.2, a, r); }, true},
        {"réduction vers rien", [](Bandes &a, Bandes &r) { SpectresReductionCirculaire(500, a, r, 0); }, true},
        {"registre sans débit", [](Bandes &a, Bandes &r) { SpectresRegistreCirculaire(0, 10, a, 0.2, r); }, true},
    };
    for (const Cas &c : cas) {
        Bandes att = Constante(5), reg = Constante(5);
        c.formule(att, reg);
        EXPECT_TRUE(fini(att) && fini(reg)) << c.quoi;
        AttenduBandes(reg, {}, c.quoi);
        if (c.attenuationNulle)
            AttenduBandes(att, {}, c.quoi);
    }
    // The vanes-1 elbow still leaves its 63 Hz band alone.
    Bandes att = Constante(5), reg{};
    SpectresCoudeRectangulaireAubes1(0, 200, 500, att, reg);
    AttenduBandes(att, {5, 0, 0, 0, 0, 0, 0, 0}, "coude aubes 1 largeur nulle");
    AttenduBandes(reg, {}, "coude aubes 1 largeur nulle");

    // A zero-length plain duct attenuates nothing, its flow still makes noise.
    SpectresLineaireCirculaire(5000, att, reg, 0.315, 0);
    AttenduBandes(att, {}, "longueur nulle");
    EXPECT_NEAR(reg[0], 46.7197, kTol);
}

TEST(AcoustiqueSpectres, PolynomeAuCarreEtAuCubeEnSimplePrecision)
{
    EXPECT_DOUBLE_EQ(PolynomeDegre3(2, 1, 2, 3, 4), 1 + 4 + 12 + 32);
    // 4097^2 and 4097^3 are not exact in single precision.
    const double x = 4097;
    EXPECT_EQ(PolynomeDegre3(4097, 0, 0, 1, 0), static_cast<double>(static_cast<float>(x * x)));
    EXPECT_EQ(PolynomeDegre3(4097, 0, 0, 0, 1), static_cast<double>(static_cast<float>(x * x * x)));
    EXPECT_NE(PolynomeDegre3(4097, 0, 0, 0, 1), x * x * x);
}

} // namespace
