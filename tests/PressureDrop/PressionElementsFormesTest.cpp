// Circular, oblong and panel-duct elements of the conduit engine.
#include "PressureDrop/Engine/ElementsCirculaires.h"
#include "PressureDrop/Engine/ElementsGaineType3.h"
#include "PressureDrop/Engine/ElementsOblongs.h"
#include "PressureDrop/Engine/MoteurColonne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kRho0 = 101325.0 / 287.0 / 273.0;
constexpr double kPi = std::numbers::pi;

TEnr_Element_Colonne Ligne(uint8_t forme, uint8_t code, int32_t cote1, int32_t cote2, double parametre = 0,
                           uint8_t angle = 0)
{
    TEnr_Element_Colonne l;
    l.Forme = forme;
    l.CodeElement = code;
    l.Cote1 = cote1;
    l.Cote2 = cote2;
    l.Parametre = parametre;
    l.Angle = angle;
    return l;
}

double PdCirc(double Q, double D)
{
    const double u = Q / (900 * kPi * (D / 1000) * (D / 1000));
    return kRho0 * u * u / 2;
}

} // namespace

TEST(PressionFormes, Circulaires)
{
    const TContexteMoteurColonne ctx;
    struct Cas {
        const char *nom;
        uint8_t code;
        int32_t D;
        double parametre;
        uint8_t angle;
        double zeta;
    } cas[] = {
        {"elbow 90, D 200", 2, 200, 90, 0, 0.6},  {"elbow 90, D 315", 2, 315, 90, 0, 0.5},
        {"elbow 45", 2, 315, 45.7, 0, 0.3},       {"elbow 50", 2, 315, 50, 0, 0},
        {"bend D 315", 8, 315, 90, 0, 0},         {"bend D 200, 45", 8, 200, 45, 0, 0.17},
        {"damper 40", 29, 315, 40, 0, 10.8},      {"damper 45", 29, 315, 45, 0, 0},
        {"fitting 27 at 90, D 200", 27, 200, 0, 90, 1.5}, {"fitting 27 at 90, D 315", 27, 315, 0, 90, 1.25},
        {"fitting 27 at 30, D 100", 27, 100, 0, 30, 0.5}, {"fitting 28 at 90, D 315", 28, 315, 0, 90, 0},
    };
    for (const Cas &c : cas) {
        const auto l = Ligne(1, c.code, 0, 0, c.parametre, c.angle);
        EXPECT_NEAR(CalculPdcElementCirculaire(l, c.D, 0, 2000, 0, ctx), c.zeta * PdCirc(2000, c.D), 1e-9) << c.nom;
    }
    // Flexible duct 23: D 355 uses 0.615, D 300 none.
    const auto l23 = Ligne(1, 23, 0, 0);
    EXPECT_GT(CalculPdcElementCirculaire(l23, 355, 0, 2000, 0, ctx), 0.0);
    EXPECT_DOUBLE_EQ(CalculPdcElementCirculaire(l23, 300, 0, 2000, 0, ctx), 0.0);
    // A zero diameter gives 0 for the laws built on the velocity.
    EXPECT_DOUBLE_EQ(CalculPdcElementCirculaire(Ligne(1, 1, 0, 0, 3), 0, 0, 2000, 0, ctx), 0.0);
    EXPECT_DOUBLE_EQ(CalculPdcElementCirculaire(Ligne(1, 31, 0, 0), 0, 0, 2000, 0, ctx), 0.0);
}

TEST(PressionFormes, CirculaireDansLeMoteur)
{
    // Chosen: a circular run carries its diameter: the straight duct gives
    // it (Cote1 250), the elbow after it (Cote1 0) takes it, a change of
    // diameter (code 10, Cote1 = the new diameter 315) passes 315 on.
    TTableElementsColonne t;
    ASSERT_TRUE(t.Ecrit(1, Ligne(1, 1, 250, 0, 10)));
    ASSERT_TRUE(t.Ecrit(2, Ligne(1, 2, 0, 0, 90)));
    ASSERT_TRUE(t.Ecrit(3, Ligne(1, 10, 315, 0)));
    ASSERT_TRUE(t.Ecrit(4, Ligne(6, 2, 0, 0, 90)));
    for (int i = 1; i <= 4; ++i)
        t.Ligne(i)->DebitCumule = 2000;
    TContexteMoteurColonne ctx;
    int32_t dr = 0, q = 0, a = 0, b = 0;
    double total = 0;
    CalculPdcColonne(t, ctx, {}, dr, q, a, b, total);
    EXPECT_DOUBLE_EQ(t.Ligne(2)->Pdc, std::trunc(0.6 * PdCirc(2000, 250)));
    EXPECT_DOUBLE_EQ(t.Ligne(4)->Pdc, std::trunc(0.5 * PdCirc(2000, 315)));
    EXPECT_NEAR(t.Ligne(2)->Vitesse, 2000 / 2827.43 / 0.0625, 1e-9);
    EXPECT_NEAR(t.Ligne(4)->Vitesse, 2000 / 2827.43 / (0.315 * 0.315), 1e-9);
    EXPECT_EQ(t.Ligne(4)->LibelleForme.Texte(), QStringLiteral("Circ. non Kelvo"));
    EXPECT_EQ(t.Ligne(3)->LibelleForme2.Texte(), QString()); // Forme2 0: no name
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(t.Ligne(i)->Pdc, std::trunc(t.Ligne(i)->Pdc)) << "whole pascals, row " << i;
    EXPECT_EQ(dr, 315); // the diameter carried to the end of the run
}

TEST(PressionFormes, Oblongs)
{
    TContexteMoteurColonne ctx;
    EXPECT_DOUBLE_EQ(CalculPdcElementOblong(Ligne(2, 1, 800, 0, 3), 0, 0, 3600, 800, 0, ctx), 0.0);
    EXPECT_GT(CalculPdcElementOblong(Ligne(2, 1, 800, 300, 3), 0, 0, 3600, 800, 300, ctx), 0.0);
    // Code 10 with Cote2 0 uses the velocity table in the circle of the small side.
    auto dixAVitesse = [&](double ud) {
        const double Q = ud * 900 * kPi * 0.09; // s = 300 mm
        return CalculPdcElementOblong(Ligne(2, 10, 800, 0), 0, 0, Q, 800, 300, ctx) / (kRho0 * ud * ud / 2);
    };
    EXPECT_NEAR(dixAVitesse(5.1), 0.039, 1e-9);
    EXPECT_NEAR(dixAVitesse(25), 0.08, 1e-9);
    EXPECT_NEAR(dixAVitesse(1), 0.018, 1e-9);
    EXPECT_NEAR(dixAVitesse(6.1), (0.039 + 0.048) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(CalculPdcElementOblong(Ligne(2, 29, 800, 300, 0, 80), 0, 0, 3600, 800, 300, ctx), 0.0);
    EXPECT_GT(CalculPdcElementOblong(Ligne(2, 29, 800, 300, 0, 70), 0, 0, 3600, 800, 300, ctx), 0.0);
    // Bends need their size-table entry; a missing one gives 0 at the table's end.
    const auto coude = Ligne(2, 2, 800, 300, 0, 90);
    EXPECT_DOUBLE_EQ(CalculPdcElementOblong(coude, 0, 0, 3600, 800, 300, ctx), 0.0);
    ctx.TableOblongs[59] = {800, 300, 600, 650, 500, 400};
    EXPECT_NE(EntreeOblong(ctx, 800, 300), nullptr);
    EXPECT_GT(CalculPdcElementOblong(coude, 0, 0, 3600, 800, 300, ctx), 0.0);
    EXPECT_GT(CalculPdcElementOblong(Ligne(2, 7, 800, 300, 0, 45), 0, 0, 3600, 800, 300, ctx), 0.0);
    EXPECT_EQ(EntreeOblong(ctx, 300, 800), nullptr); // sides swapped: another size

    // Junction with a side branch (40), method 1, takes the carried diameter
    // 400 as its main section: A1 = pi 0.4^2 / 4, u = Q / (2827.43 x 0.16);
    // the branch of the oblong 800 x 300: ub = (Q / 3600) / (0.5 x 0.3 + pi 0.09 / 2).
    ctx.ModeCalcul = 1;
    const double uMain = 3600 / (2827.43 * 0.16);
    const double ub = 1.0 / (0.5 * 0.3 + kPi * 0.09 / 2);
    const double r = ub / uMain;
    const double A1 = kPi * 0.16 / 4, A2 = (0.3 - 0.8) * 0.8 + kPi * 0.64 / 2;
    ASSERT_GE(A2 / A1, 0.5);
    EXPECT_NEAR(CalculPdcElementOblong(Ligne(2, 40, 800, 300), 0, 400, 3600, 800, 300, ctx),
                (0.45 * r * r + 0.95) * kRho0 * uMain * uMain / 2, 1e-9);
}

TEST(PressionFormes, GainesBrovend)
{
    const TContexteMoteurColonne ctx;
    const double u = 3600.0 / 3600 / 0.08;
    const double pd = kRho0 * u * u / 2;
    // Code 1, 400 x 200, 3 m: Dh = 266.7 mm; "Brovend" 0.023, "Brovend Alu" 0.017 (chosen by the shape).
    const double Dh = 2.0 * 400 * 200 / 600;
    EXPECT_NEAR(CalculPdcElementGaineType3(Ligne(3, 1, 400, 200, 3), 0, 0, 3600, 400, 200, ctx),
                0.023 * 3000 / Dh * pd, 1e-9);
    EXPECT_NEAR(CalculPdcElementGaineType3(Ligne(4, 1, 400, 200, 3), 0, 0, 3600, 400, 200, ctx),
                0.017 * 3000 / Dh * pd, 1e-9);
    // Code 2 at 45 with a = b: 0.47685 x 1.006.
    const double u2 = 3600.0 / 3600 / 0.09;
    EXPECT_NEAR(CalculPdcElementGaineType3(Ligne(3, 2, 300, 300, 0, 45), 0, 0, 3600, 300, 300, ctx),
                0.47685 * 1.006 * kRho0 * u2 * u2 / 2, 1e-9);
    // Code 11 with its own Cote2 equal to b: 0.2.
    EXPECT_NEAR(CalculPdcElementGaineType3(Ligne(3, 11, 400, 200), 0, 0, 3600, 400, 200, ctx), 0.2 * pd, 1e-9);
    // Damper by angle; another angle takes w0.
    auto registre = Ligne(3, 29, 400, 200, 0, 40);
    EXPECT_NEAR(CalculPdcElementGaineType3(registre, 0, 0, 3600, 400, 200, ctx), 10.8 * pd, 1e-9);
    registre.Angle = 45;
    registre.Valeur2 = 3;
    EXPECT_NEAR(CalculPdcElementGaineType3(registre, 0, 0, 3600, 400, 200, ctx), 3 * pd, 1e-9);
}

TEST(PressionFormes, ChoixDesFormesNonConstruites)
{
    // The documented choices where the laws leave a quantity open.
    TContexteMoteurColonne ctx;
    // Circular 63: its table read at the element velocity, w0 outside it.
    auto l63 = Ligne(1, 63, 0, 0);
    l63.Valeur2 = 2;
    const double q51 = 5.1 * 900 * kPi * 0.315 * 0.315;
    EXPECT_NEAR(CalculPdcElementCirculaire(l63, 315, 0, q51, 0, ctx), 0.105 * PdCirc(q51, 315), 1e-9);
    const double q25 = 25 * 900 * kPi * 0.315 * 0.315;
    EXPECT_NEAR(CalculPdcElementCirculaire(l63, 315, 0, q25, 0, ctx), 2 * PdCirc(q25, 315), 1e-9);

    ctx.ModeCalcul = 2;
    // Circular 13, method 2: 1 + (Cote1 / D)^4 Y^2 - 8 Y^2 / 4 with Y = (Q + w0) / (Q + Qd + w0),
    // on the dynamic pressure of Q + Qd + w0 in Cote1.
    auto l13 = Ligne(1, 13, 250, 0);
    l13.Debit = 500;
    l13.Valeur2 = 300;
    const double Y = 2300.0 / 2800;
    const double zeta13 = 1 + std::pow(250.0 / 315, 4) * Y * Y - 2 * Y * Y;
    EXPECT_NEAR(CalculPdcElementCirculaire(l13, 315, 0, 2000, 0, ctx),
                zeta13 * kRho0 * 62500 * std::pow(2800.0 / (250.0 * 250), 2), 1e-9);
    // Circular 126, method 2: the oblong branch 400 x 200 over the circle of D
    // (0.916: the last curve), step of the share 1000 / 3000 (0.4), on the
    // velocity of Q + Qd in the branch.
    auto l126 = Ligne(1, 126, 400, 200);
    l126.Debit = 1000;
    const double oblong = 0.2 * 0.2 + kPi * 0.04 / 4;
    const double ub = 3000.0 / 3600 / oblong;
    EXPECT_NEAR(CalculPdcElementCirculaire(l126, 315, 0, 2000, 0, ctx), 0.4 * kRho0 * ub * ub / 2, 1e-9);
    // Rectangular-law passage with a side branch (91) in a panel duct, method 2:
    // the branch share f = Qd / (Q + Qd).
    auto l91 = Ligne(3, 91, 600, 400);
    l91.Debit = 1200;
    const double u = 3600.0 / 3600 / 0.24, us = 4800.0 / 3600 / 0.24, f = 0.25;
    EXPECT_NEAR(CalculPdcElementGaineType3(l91, 0, 0, 3600, 600, 400, ctx),
                ((u / us) * (u / us) + 1 - 1.41 * f * f - 2 * (1 - f) * (1 - f)) * kRho0 * us * us / 2, 1e-9);
}
