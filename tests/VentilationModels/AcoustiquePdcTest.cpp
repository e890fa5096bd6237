// Pressure drops of the acoustic network's elements: straight ducts,
// elbows, size and shape changes with the class limits of their tables,
// dampers, fire-compartment pieces and branches.
#include <gtest/gtest.h>

#include "PressureDrop/Engine/Colebrook.h"
#include "PressureDrop/Engine/FormulesAir.h"
#include "VentilationModels/Engine/Acoustique/PdcKrymo.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

const long double kRho = MasseVolumiqueAir(0, 20);
constexpr long double kPi = std::numbers::pi_v<long double>;

long double SectionRonde(long double D) { return kPi * (D / 2000) * (D / 2000); }
long double SectionRect(long double W, long double H) { return (W / 1000) * (H / 1000); }
long double Vitesse(long double Q, long double S) { return Q / 3600 / S; }
// The loss coefficient behind a pressure drop on velocity V.
long double Zeta(long double pdc, long double V) { return 2 * pdc / (kRho * V * V); }

TEST(AcoustiquePdc, FrottementColebrookDuModele)
{
    // The model's own factor searches on its term r / (3.71 D), r = 0.0001 / D:
    // the same bits as the step-by-step search on that term, over the round
    // ducts of 80 to 1250 mm and their flows, and the same factor as the
    // straight duct uses.
    int differences = 0;
    for (long double D = 0.08L; D <= 1.25L; D += 0.0473L)
        for (long double Re = 2500.0L; Re <= 2.0e6L; Re *= 1.37L) {
            const long double r = 0.0001L / D;
            if (CoefficientFrottementColebrook(r, Re, D) != FrottementColebrookPasAPas(r / (3.71L * D), Re))
                ++differences;
        }
    EXPECT_EQ(differences, 0);
    // 1000 m3/h in 315 mm: V = 3.5643 m/s, Re = 74851.
    const long double D = 0.315L;
    const long double V = 1000.0L / 3600.0L / (0.000001L * 3.14159265358979323846L * 315.0L * 315.0L / 4.0L);
    const long double lambda = CoefficientFrottementColebrook(0.0001L / D, V * D / 0.000015L, D);
    EXPECT_NEAR(static_cast<double>(kRho * lambda * V * V / (2.0L * D)),
                static_cast<double>(PdcComposantLineaireCirculaire(true, 0, 20, 1000, 0, 315, 1000)), 1e-12);
}

TEST(AcoustiquePdc, ConduitsDroits)
{
    EXPECT_NEAR(static_cast<double>(kRho), 1.204945, 1e-6);
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireCirculaire(false, 0, 20, 1000, 0, 315, 1000)), 0.4848, 1e-4);
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireCirculaire(true, 0, 20, 1000, 0, 315, 1000)), 0.5556, 1e-4);
    // Laminar below Re 2000 (here about 1179): 64 / Re.
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireCirculaire(true, 0, 20, 5, 0, 100, 2000)), 0.0204558, 1e-7);
    // The leak rate raises the flow: 10 % more flow, 1.1^1.9 more loss.
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireCirculaire(false, 0, 20, 1000, 10, 315, 1000)),
                0.4848066 * std::pow(1.1, 1.9), 1e-6);

    EXPECT_NEAR(static_cast<double>(DiametreEquivalentRectangulaire(500, 300)), 419.9793, 1e-4);
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireRectangulaire(false, false, 0, 3000, 0, 500, 300, 1000, 20)),
                0.927924, 1e-6);
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireRectangulaire(false, true, 0, 3000, 0, 500, 300, 1000, 20)),
                1.013436, 1e-5);
    // Oblong ducts by their listed equivalent diameter; an unlisted size has none.
    EXPECT_EQ(DiametreEquivalentOblong(410, 165), 250);
    EXPECT_EQ(DiametreEquivalentOblong(165, 410), 0);
    EXPECT_EQ(PdcComposantLineaireRectangulaire(true, false, 0, 1000, 0, 470, 165, 1000, 20), 0);
    EXPECT_EQ(PdcComposantLineaireRectangulaire(true, false, 0, 1000, 0, 410, 165, 1000, 20),
              PdcComposantLineaireCirculaire(false, 0, 20, 1000, 0, 250, 1000));
    // With friction an oblong duct takes its own section and hydraulic diameter.
    EXPECT_GT(PdcComposantLineaireRectangulaire(true, true, 0, 1000, 0, 470, 165, 1000, 20), 0);

    // Lined ducts: each elbow counts as 2 m.
    EXPECT_NEAR(static_cast<double>(PdcComposantLineaireAvecCoudes(2, 1000, 0, 250, 3000)), 32.332591, 1e-5);

    // Zero flow, size or length: nothing.
    EXPECT_EQ(PdcComposantLineaireCirculaire(true, 0, 20, 0, 0, 315, 1000), 0);
    EXPECT_EQ(PdcComposantLineaireCirculaire(false, 0, 20, 1000, 0, 0, 1000), 0);
    EXPECT_EQ(PdcComposantLineaireCirculaire(false, 0, 20, 1000, 0, 315, 0), 0);
    EXPECT_EQ(PdcComposantLineaireRectangulaire(false, true, 0, 1000, 0, 500, 0, 1000, 20), 0);
    EXPECT_EQ(PdcComposantLineaireAvecCoudes(2, 1000, 0, 0, 3000), 0);
    EXPECT_EQ(PdcComposantLineaireCirculaire(true, 0, 20, -1000, 0, 315, 1000), 0);
}

TEST(AcoustiquePdc, Coudes)
{
    // 100 mm at 45 degrees: R = 110 mm, R / D = 1.1, zeta 0.17.
    EXPECT_NEAR(static_cast<double>(PdcComposantCoudeCirculaire(0, 20, 300, 0, 100, 45)), 11.5304, 1e-4);
    EXPECT_EQ(RayonCourbureCoude(100, 30), 0);
    EXPECT_EQ(PdcComposantCoudeCirculaire(0, 20, 300, 0, 100, 30), 0);
    // The angle is truncated; the diameter must be a row of the table.
    EXPECT_EQ(PdcComposantCoudeCirculaire(0, 20, 300, 0, 100, 45.9L), PdcComposantCoudeCirculaire(0, 20, 300, 0, 100, 45));
    EXPECT_EQ(PdcComposantCoudeCirculaire(0, 20, 300, 0, 101, 45), 0);
    EXPECT_EQ(PdcComposantCoudeCirculaire(0, 20, 300, 0, 100, 50), 0);
    // Relative radius classes: 315 at 90 (R / D = 1), 355 at 90 (0.93).
    struct Cas { long double D; int angle; long double zeta; };
    for (const Cas &c : {Cas{315, 90, 0.29L}, Cas{315, 30, 0.12L}, Cas{315, 60, 0.22L}, Cas{355, 90, 0.57L},
                         Cas{560, 45, 0.33L}, Cas{1250, 60, 0.43L}}) {
        const long double p = PdcComposantCoudeCirculaire(0, 20, 2000, 0, c.D, c.angle);
        EXPECT_NEAR(static_cast<double>(Zeta(p, Vitesse(2000, SectionRonde(c.D)))), static_cast<double>(c.zeta), 1e-9)
            << c.D << " " << c.angle;
    }

    // Rectangular: vanes 0.59 at any angle; without, the shape factor with
    // the roughness factor and the angle factors of 45 and 90 degrees only.
    EXPECT_NEAR(static_cast<double>(PdcComposantCoudeRectangulaire(true, 0, 20, 3000, 0, 500, 300, 60)), 10.970947, 1e-5);
    EXPECT_NEAR(static_cast<double>(PdcComposantCoudeRectangulaire(false, 0, 20, 3000, 0, 500, 300, 90)), 26.306803, 1e-5);
    EXPECT_NEAR(static_cast<double>(PdcComposantCoudeRectangulaire(false, 0, 20, 3000, 0, 500, 300, 45)), 7.039506, 1e-5);
    EXPECT_EQ(PdcComposantCoudeRectangulaire(false, 0, 20, 3000, 0, 500, 300, 60), 0);
    EXPECT_EQ(PdcComposantCoudeRectangulaire(true, 0, 20, 3000, 0, 0, 300, 90), 0);
}

// One change of section, the velocity its coefficient applies to, and the
// coefficient expected.
struct Changement {
    const char *quoi;
    std::function<long double()> pdc;
    long double V;
    long double zeta;
};

void Verifie(const std::vector<Changement> &cas)
{
    for (const Changement &c : cas)
        EXPECT_NEAR(static_cast<double>(Zeta(c.pdc(), c.V)), static_cast<double>(c.zeta), 1e-9) << c.quoi;
}

// A size just above (e > 0) or just below (e < 0) a ratio bound.
long double Pres(long double borne, int e) { return borne * (1 + e * 1e-7L); }

TEST(AcoustiquePdc, ChangementsBrusquesEtProgressifsRonds)
{
    const long double Q = 2000;
    const long double V315 = Vitesse(Q, SectionRonde(315));
    std::vector<Changement> cas{
        {"rétrécissement brusque", [&] { return PdcRetrecissementBrusqueCirculaire(0, 20, Q, 0, 315); }, V315, 0.44L},
        {"élargissement brusque", [&] { return PdcElargissementBrusqueCirculaire(0, 20, Q, 0, 315, 400); }, V315,
         std::pow(1 - std::pow(315.0L / 400, 2), 2)},
        {"élargissement progressif", [&] { return PdcElargissementProgressifCirculaire(0, 20, Q, 0, 315, 400); }, V315,
         1.12L * std::pow(1 - std::pow(315.0L / 400, 2), 2)},
    };
    // Progressive contraction by area ratio new / old: 0.8, 0.6, 0.2 on both sides.
    struct Classe { long double a; long double zeta; };
    for (const Classe &k : {Classe{Pres(0.8L, 1), 0.02L}, Classe{Pres(0.8L, -1), 0.06L}, Classe{Pres(0.6L, 1), 0.06L},
                            Classe{Pres(0.6L, -1), 0.08L}, Classe{Pres(0.2L, 1), 0.08L}, Classe{Pres(0.2L, -1), 0}}) {
        const long double Dn = 400 * std::sqrt(k.a);
        cas.push_back({"rétrécissement progressif", [=] { return PdcRetrecissementProgressifCirculaire(0, 20, Q, 0, 400, Dn); },
                       Vitesse(Q, SectionRonde(Dn)), k.zeta});
    }
    Verifie(cas);
    EXPECT_EQ(PdcRetrecissementBrusqueCirculaire(0, 20, Q, 0, 0), 0);
    EXPECT_EQ(PdcElargissementBrusqueCirculaire(0, 20, Q, 0, 315, 0), 0);
    EXPECT_EQ(PdcRetrecissementProgressifCirculaire(0, 20, Q, 0, 0, 315), 0);
}

TEST(AcoustiquePdc, ChangementsRectangulaires)
{
    const long double Q = 3000;
    auto V = [&](long double W, long double H) { return Vitesse(Q, SectionRect(W, H)); };
    std::vector<Changement> cas{
        // Only the width changes, E = 2, 30 degrees: 0.28 on the old velocity.
        {"600x300 vers 300x300", [&] { return PdcRetrecissementProgressifRectangulaire(0, 20, Q, 0, 600, 300, 300, 300, 30); },
         V(600, 300), 0.28L},
        // Both sides change: the round rule with a = 0.25, on the new velocity.
        {"600x300 vers 300x150", [&] { return PdcRetrecissementProgressifRectangulaire(0, 20, Q, 0, 600, 300, 300, 150, 30); },
         V(300, 150), 0.08L},
        {"rétrécissement brusque", [&] { return PdcRetrecissementBrusqueRectangulaire(0, 20, Q, 0, 300, 150); }, V(300, 150), 0.44L},
        {"élargissement brusque", [&] { return PdcElargissementBrusqueRectangulaire(0, 20, Q, 0, 300, 150, 600, 300); },
         V(300, 150), std::pow(1 - std::pow(0.2L / 0.4L, 2), 2)},
    };
    // One-sided contraction (width only), E = old / new at 10, 6, 4, 2 on both
    // sides, at 30 degrees; then the angle classes at E = 10.
    struct Classe { long double ratio; long double angle; long double zeta; };
    for (const Classe &k : {Classe{Pres(10, 1), 30, 8.02L}, Classe{Pres(10, -1), 30, 2.53L}, Classe{Pres(6, 1), 30, 2.53L},
                            Classe{Pres(6, -1), 30, 1.12L}, Classe{Pres(4, 1), 30, 1.12L}, Classe{Pres(4, -1), 30, 0.28L},
                            Classe{Pres(2, 1), 30, 0.28L}, Classe{Pres(2, -1), 30, 0}, Classe{11, 45, 19.1L},
                            Classe{11, 44.9L, 8.02L}, Classe{11, 29.9L, 6.5L}, Classe{11, 22.5L, 6.5L},
                            Classe{11, 22.4L, 5.0L}, Classe{11, 15, 5.0L}, Classe{11, 14.9L, 0}}) {
        const long double Wn = 1000 / k.ratio;
        cas.push_back({"rétrécissement d'un côté",
                       [=] { return PdcRetrecissementProgressifRectangulaire(0, 20, Q, 0, 1000, 500, Wn, 500, k.angle); },
                       V(1000, 500), k.zeta});
    }
    // One-sided expansion, w = old / new at 1, 0.5, 0.25, 0.1, 0.06 on both sides.
    for (const Classe &k : {Classe{Pres(1, 1), 45, 0}, Classe{Pres(1, -1), 45, 0.38L}, Classe{Pres(0.5L, 1), 45, 0.38L},
                            Classe{Pres(0.5L, -1), 45, 0.69L}, Classe{Pres(0.25L, 1), 30, 0.68L},
                            Classe{Pres(0.25L, -1), 30, 0.82L}, Classe{Pres(0.1L, 1), 22.5L, 0.69L},
                            Classe{Pres(0.1L, -1), 22.5L, 0.71L}, Classe{Pres(0.06L, 1), 15, 0.56L},
                            Classe{Pres(0.06L, -1), 15, 0}, Classe{0.3L, 14, 0}}) {
        const long double Wn = 100 / k.ratio;
        cas.push_back({"élargissement d'un côté",
                       [=] { return PdcElargissementProgressifRectangulaire(0, 20, Q, 0, 100, 500, Wn, 500, k.angle); },
                       V(100, 500), k.zeta});
    }
    // Expansion of both sides, on the mean velocity: every ratio bound on
    // both sides, the angle classes, and the table's 0.1 cell.
    for (const Classe &k :
         {Classe{Pres(0.6L, 1), 30, 0.18L},   Classe{Pres(0.6L, -1), 30, 0.27L}, Classe{Pres(0.5L, -1), 30, 0.4L},
          Classe{Pres(0.4L, -1), 30, 0.54L},  Classe{Pres(0.3L, -1), 30, 0.63L}, Classe{Pres(0.25L, -1), 30, 0.7L},
          Classe{Pres(0.2L, -1), 30, 0.8L},   Classe{Pres(0.15L, -1), 30, 0.9L}, Classe{Pres(0.1L, 1), 30, 0.9L},
          Classe{Pres(0.1L, -1), 30, 0.1L},   Classe{Pres(0.05L, -1), 30, 1.1L}, Classe{Pres(0.05L, 1), 29.9L, 0.95L},
          Classe{Pres(0.05L, 1), 20, 0.95L},  Classe{Pres(0.05L, 1), 19.9L, 0.75L}, Classe{Pres(0.05L, 1), 15, 0.75L},
          Classe{Pres(0.05L, 1), 14.9L, 0.4L}, Classe{Pres(0.05L, 1), 10, 0.4L}, Classe{Pres(0.05L, 1), 9.9L, 0.18L},
          Classe{Pres(0.05L, 1), 5, 0.18L},   Classe{Pres(0.05L, 1), 4.9L, 0}}) {
        // Width from 100 mm, height from 500 to 1000 mm: w = 100 / (2 Wn).
        const long double Wn = 100 / k.ratio / 2;
        const long double Vm = (V(100, 500) + V(Wn, 1000)) / 2;
        cas.push_back({"élargissement des deux côtés",
                       [=] { return PdcElargissementProgressifRectangulaire(0, 20, Q, 0, 100, 500, Wn, 1000, k.angle); },
                       Vm, k.zeta});
    }
    Verifie(cas);
    EXPECT_EQ(PdcRetrecissementBrusqueRectangulaire(0, 20, Q, 0, 0, 150), 0);
    EXPECT_EQ(PdcElargissementProgressifRectangulaire(0, 20, Q, 0, 100, 500, 0, 0, 30), 0);
}

TEST(AcoustiquePdc, TransformationsRondRectangle)
{
    const long double Q = 2000;
    // Round 400 (0.12566 m2) to a rectangle of area old / r, and back.
    const long double S400 = SectionRonde(400);
    struct Classe { int table; long double r; long double angle; long double zeta; };
    std::vector<Changement> cas;
    for (const Classe &k : {
             // round -> rectangular, expansion
             Classe{0, Pres(1, -1), 22.5L, 0.33L}, Classe{0, Pres(1, 1), 45, 0}, Classe{0, Pres(0.5L, 1), 15, 0.3L},
             Classe{0, Pres(0.5L, -1), 15, 0.52L}, Classe{0, Pres(0.25L, -1), 30, 0.84L}, Classe{0, Pres(0.1L, -1), 45, 0.95L},
             Classe{0, Pres(0.06L, -1), 45, 0}, Classe{0, 0.7L, 14, 0},
             // round -> rectangular, contraction
             Classe{1, Pres(10, 1), 45, 19.06L}, Classe{1, Pres(10, -1), 45, 6.51L}, Classe{1, Pres(6, -1), 22.5L, 0.88L},
             Classe{1, Pres(4, -1), 15, 0.2L}, Classe{1, Pres(2, -1), 45, 0},
             // rectangular -> round, expansion
             Classe{2, Pres(0.5L, 1), 45, 0.12L}, Classe{2, Pres(0.5L, 1), 30, 0.06L}, Classe{2, Pres(0.5L, -1), 15, 0.04L},
             Classe{2, Pres(0.25L, -1), 45, 0.18L}, Classe{2, Pres(0.17L, -1), 45, 0.19L}, Classe{2, Pres(0.1L, -1), 45, 0},
             // rectangular -> round, contraction
             Classe{3, Pres(16, 1), 30, 225.28L}, Classe{3, Pres(16, -1), 30, 84}, Classe{3, Pres(10, -1), 30, 9.92L},
             Classe{3, Pres(4, -1), 22.5L, 1.32L}, Classe{3, Pres(4, -1), 15, 1.2L}, Classe{3, Pres(2, -1), 45, 0}}) {
        if (k.table < 2) {
            // Rectangle of height 250 mm and the width giving S400 / r.
            const long double W = S400 / k.r / 0.25L * 1000;
            const auto f = k.table == 0 ? PdcTransformationCirculaireRectangulaireElargissement
                                        : PdcTransformationCirculaireRectangulaireRetrecissement;
            cas.push_back({"rond vers rectangle", [=] { return f(0, 20, Q, 0, 400, W, 250, k.angle); }, Vitesse(Q, S400), k.zeta});
        } else {
            // Old rectangle 500 x 250 (0.125 m2), new round of area 0.125 / r.
            const long double Dn = 2000 * std::sqrt(0.125L / k.r / kPi);
            const auto f = k.table == 2 ? PdcTransformationRectangulaireCirculaireElargissement
                                        : PdcTransformationRectangulaireCirculaireRetrecissement;
            cas.push_back({"rectangle vers rond", [=] { return f(0, 20, Q, 0, 500, 250, Dn, k.angle); },
                           Vitesse(Q, SectionRect(500, 250)), k.zeta});
        }
    }
    Verifie(cas);
    EXPECT_EQ(PdcTransformationRectangulaireCirculaireRetrecissement(0, 20, Q, 0, 500, 250, 0, 45), 0);
}

TEST(AcoustiquePdc, RegistresEtCompartimentage)
{
    const long double Q = 2000;
    const long double Vr = Vitesse(Q, SectionRonde(315)), Vre = Vitesse(Q, SectionRect(500, 300));
    const long double a = 0.3L, b = 0.5L;
    const long double Vob = Vitesse(Q, a * (b - a) + kPi * a * a / 4);
    Verifie({
        {"rond 0", [&] { return PdcRegistreCirculaire(0, 20, Q, 0, 315, 0); }, Vr, 0.15L},
        {"rond 10", [&] { return PdcRegistreCirculaire(0, 20, Q, 0, 315, 10.7L); }, Vr, 0.52L},
        {"rond 80", [&] { return PdcRegistreCirculaire(0, 20, Q, 0, 315, 80); }, Vr, 3000},
        {"rectangulaire 20", [&] { return PdcRegistreRectangulaire(false, 0, 20, Q, 0, 500, 300, 20); }, Vre, 1.2L},
        {"oblong 20", [&] { return PdcRegistreRectangulaire(true, 0, 20, Q, 0, 500, 300, 20); }, Vob, 1.4L},
        {"oblong 70", [&] { return PdcRegistreRectangulaire(true, 0, 20, Q, 0, 500, 300, 70); }, Vob, 370},
        {"rectangulaire 70", [&] { return PdcRegistreRectangulaire(false, 0, 20, Q, 0, 500, 300, 70); }, Vre, 300},
    });
    for (long double angle : {15.0L, 90.0L, -10.0L})
        EXPECT_EQ(PdcRegistreCirculaire(0, 20, Q, 0, 315, angle), 0) << static_cast<double>(angle);
    EXPECT_EQ(PdcRegistreRectangulaire(true, 0, 20, Q, 0, 500, 300, 15), 0);

    // Fire-compartment cubics by diameter and kind; never below zero.
    EXPECT_NEAR(static_cast<double>(PdcCompartimentage(2, 200, 0, 160)), 0.44137931034483 * 200 - 43, 1e-9);
    EXPECT_EQ(PdcCompartimentage(2, 50, 0, 160), 0);       // 0.441 x 50 - 43 < 0
    EXPECT_EQ(PdcCompartimentage(0, 200, 0, 160), PdcCompartimentage(1, 200, 0, 160));
    EXPECT_NE(PdcCompartimentage(0, 200, 0, 160), PdcCompartimentage(2, 200, 0, 160));
    EXPECT_NEAR(static_cast<double>(PdcCompartimentage(0, 0, 0, 100)), 1.10939967314569, 1e-12);   // flow 0: c0
    EXPECT_EQ(PdcCompartimentage(0, 300, 0, 100.9L), PdcCompartimentage(0, 300, 0, 100));
    EXPECT_EQ(PdcCompartimentage(0, 300, 0, 101), 0);
    EXPECT_EQ(PdcCompartimentage(3, 300, 0, 100), 0);
    EXPECT_NEAR(static_cast<double>(PdcCompartimentage(0, 1000, 0, 500)),
                0.65024838196008 - 0.00041443080914 * 1000 + 9.6890257e-07 * 1e6 - 6.27e-12 * 1e9, 1e-12);
}

TEST(AcoustiquePdc, Derivations)
{
    // Round 400 with a 200 branch (rectangular 500 x 300 with 300 x 200):
    // Q 2000, Qb 500, Qb2 300; codes 1 diverging, 0 converging.
    struct Cas { const char *quoi; std::function<long double(int)> pdc; int sens; double attendu; };
    const Cas cas[] = {
        {"90 rond n1 div", [](int s) { return PdcDerivation90CirculaireNature1(s, 0, 20, 2000, 500, 0, 400); }, 1, 0.294382758},
        {"90 rond n1 conv", [](int s) { return PdcDerivation90CirculaireNature1(s, 0, 20, 2000, 500, 0, 400); }, 0, 4.967709045},
        {"90 rond n2 div", [](int s) { return PdcDerivation90CirculaireNature2(s, 0, 20, 2000, 500, 0, 400, 200); }, 3, 14.20102426},
        {"90 rond n2 conv", [](int s) { return PdcDerivation90CirculaireNature2(s, 0, 20, 2000, 500, 0, 400, 200); }, 2, 5.795660552},
        {"45 rond n1 conv", [](int s) { return PdcDerivation45CirculaireNature1(s, 0, 20, 2000, 500, 0, 400, 200); }, 0, -9.979575503},
        {"45 rond n2 div", [](int s) { return PdcDerivation45CirculaireNature2(s, 0, 20, 2000, 500, 0, 400, 200); }, 1, 6.208035380},
        {"45 rond n2 conv", [](int s) { return PdcDerivation45CirculaireNature2(s, 0, 20, 2000, 500, 0, 400, 200); }, 0, 26.81826927},
        {"type 2 90 div", [](int s) { return PdcDerivationType2Circulaire90(s, 0, 20, 2000, 500, 0, 400); }, 1, 8.242717230},
        {"type 2 90 conv", [](int s) { return PdcDerivationType2Circulaire90(s, 0, 20, 2000, 500, 0, 400); }, 0, 31.25619345},
        {"type 2 180 div", [](int s) { return PdcDerivationType2Circulaire180(s, 0, 20, 2000, 500, 0, 400); }, 1, 11.02169047},
        {"type 2 180 conv", [](int s) { return PdcDerivationType2Circulaire180(s, 0, 20, 2000, 500, 0, 400); }, 0, 4.596499036},
        {"type 3 90 n1 div", [](int s) { return PdcDerivationType3Circulaire90Nature1(s, 0, 20, 2000, 500, 0, 400); }, 1, 1.177531033},
        {"type 3 90 n1 conv", [](int s) { return PdcDerivationType3Circulaire90Nature1(s, 0, 20, 2000, 500, 0, 400); }, 0, 4.280863511},
        {"type 3 90 n2 div", [](int s) { return PdcDerivationType3Circulaire90Nature2(s, 0, 20, 2000, 500, 300, 0, 400); }, 1, 27.22451748},
        {"type 3 90 n2 conv", [](int s) { return PdcDerivationType3Circulaire90Nature2(s, 0, 20, 2000, 500, 300, 0, 400); }, 0, 34.14875444},
        {"type 3 45 n1 conv", [](int s) { return PdcDerivationType3Circulaire45Nature1(s, 0, 20, 2000, 500, 300, 0, 400); }, 0, 10.01532948},
        {"type 3 45 n2 div", [](int s) { return PdcDerivationType3Circulaire45Nature2(s, 0, 20, 2000, 500, 300, 0, 400); }, 1, 5.643317475},
        {"type 3 45 n2 conv", [](int s) { return PdcDerivationType3Circulaire45Nature2(s, 0, 20, 2000, 500, 300, 0, 400); }, 0, 15.89428628},
        {"90 rect n1 conv", [](int s) { return PdcDerivation90RectangulaireNature1(s, 0, 20, 2000, 500, 0, 500, 300); }, 0, 3.486529639},
        {"90 rect n2 div", [](int s) { return PdcDerivation90RectangulaireNature2(s, 0, 20, 2000, 500, 0, 500, 300, 300, 200); }, 1, 6.038152812},
        {"90 rect n2 conv", [](int s) { return PdcDerivation90RectangulaireNature2(s, 0, 20, 2000, 500, 0, 500, 300, 300, 200); }, 0, -0.290544137},
        {"type 2 rect div", [](int s) { return PdcDerivationType2Rectangulaire90(s, 0, 20, 2000, 500, 0, 500, 300); }, 1, 7.621370897},
        {"type 2 rect conv", [](int s) { return PdcDerivationType2Rectangulaire90(s, 0, 20, 2000, 500, 0, 500, 300); }, 0, 0},
    };
    for (const Cas &c : cas) {
        EXPECT_NEAR(static_cast<double>(c.pdc(c.sens)), c.attendu, 1e-6) << c.quoi;
        // Codes 0/2 and 1/3 are the same direction; other codes give nothing.
        EXPECT_EQ(c.pdc(c.sens), c.pdc(c.sens ^ 2)) << c.quoi;
        EXPECT_EQ(c.pdc(4), 0) << c.quoi;
        EXPECT_EQ(c.pdc(-1), 0) << c.quoi;
    }
    // A calculation that fails (no main flow to divide by) gives 0, not a
    // value of its other terms.
    EXPECT_EQ(PdcDerivationType3Circulaire90Nature2(0, 0, 20, 0, 500, 300, 0, 400), 0);
    EXPECT_EQ(PdcDerivation90CirculaireNature1(1, 0, 20, 0, 500, 0, 400), 0);
    EXPECT_EQ(PdcDerivation90CirculaireNature2(0, 0, 20, 2000, 500, 0, 400, 0), 0);
    EXPECT_EQ(PdcDerivationType2Circulaire90(0, 0, 20, 2000, 500, 0, 0), 0);
}

} // namespace
