// Curve fit on a Chebyshev basis with its acceptance band, the polynomial of
// degree 4, segment intersections, A-weighting and bounded conversions.
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {
struct Ajustement {
    bool accepte = false;
    long double a[5] = {-99, -99, -99, -99, -99};
};

Ajustement ajuste(const std::vector<long double> &x, const std::vector<long double> &y)
{
    Ajustement r;
    r.accepte = ajusteParMoindresCarres(x.data(), y.data(), static_cast<int>(x.size()), r.a[0], r.a[1], r.a[2],
                                        r.a[3], r.a[4]);
    return r;
}
} // namespace

TEST(VentilateurNumerique, FitIsExactOnFivePointsOfADegreeFourPolynomial)
{
    const auto f = [](long double x) { return 3 - 2 * x + 0.5L * x * x - 0.01L * x * x * x + 0.0002L * x * x * x * x; };
    std::vector<long double> x{1, 5, 10, 20, 40}, y;
    for (long double xi : x)
        y.push_back(f(xi));
    const Ajustement r = ajuste(x, y);
    ASSERT_TRUE(r.accepte);
    const long double attendu[5] = {3, -2, 0.5L, -0.01L, 0.0002L};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(static_cast<double>(r.a[i]), static_cast<double>(attendu[i]), 1e-9) << i;
}

TEST(VentilateurNumerique, FitOfEqualOrdinatesIsThatConstant)
{
    const Ajustement r = ajuste({100, 200, 300, 400, 500, 600}, {42, 42, 42, 42, 42, 42});
    ASSERT_TRUE(r.accepte);
    EXPECT_NEAR(static_cast<double>(r.a[0]), 42, 1e-9);
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(static_cast<double>(r.a[i]), 0, 1e-9);
}

TEST(VentilateurNumerique, AcceptanceBandIsEighteenPercentUnderTenPointsAndTenFromTen)
{
    // A zigzag around a straight line that no degree-4 polynomial follows:
    // the fit stays near the line, so every point deviates by about the
    // zigzag's amplitude.
    auto zigzag = [](int n, long double amplitude) {
        std::vector<long double> x, y;
        for (int i = 0; i < n; ++i) {
            x.push_back(i + 1);
            y.push_back(100 * (1 + ((i % 2) ? amplitude : -amplitude)));
        }
        return std::make_pair(x, y);
    };
    struct Cas {
        int n;
        long double amplitude;
        bool accepte;
    } const cas[] = {
        {9, 0.12L, true},   // within ±18 %
        {9, 0.25L, false},  // beyond ±18 %
        {10, 0.07L, true},  // within ±10 %
        {10, 0.14L, false}, // beyond ±10 % though within 18 %
    };
    for (const Cas &c : cas) {
        const auto [x, y] = zigzag(c.n, c.amplitude);
        EXPECT_EQ(ajuste(x, y).accepte, c.accepte) << c.n << " points, " << static_cast<double>(c.amplitude);
    }
}

TEST(VentilateurNumerique, NegativeOrdinatesAreJudgedInTheirOwnBand)
{
    // A discharge correction can be negative; a fit that follows it exactly
    // is accepted, one that misses it by 30 % is not.
    std::vector<long double> x, y, loin;
    for (int i = 0; i < 10; ++i) {
        x.push_back(1000 + 500 * i);
        y.push_back(-2e-6L * x.back() * x.back());
        loin.push_back(y.back() * ((i % 2) ? 1.3L : 0.7L));
    }
    EXPECT_TRUE(ajuste(x, y).accepte);
    EXPECT_FALSE(ajuste(x, loin).accepte);
}

TEST(VentilateurNumerique, FitFailsOnInputItCannotUse)
{
    // The input checks run in order and the last one that holds sets the code.
    struct Cas {
        const char *nom;
        std::vector<long double> x, y;
        int degre;
        uint8_t erreur;
    } const cas[] = {
        {"one point, one coefficient", {1}, {1}, 1, 1},
        {"one point, five coefficients", {1}, {1}, 5, 3},
        {"no coefficient", {1, 2}, {1, 2}, 0, 2},
        {"four points for five coefficients", {1, 2, 3, 4}, {1, 2, 3, 4}, 5, 3},
        {"all abscissae equal", {5, 5, 5, 5, 5}, {1, 2, 3, 4, 5}, 5, 4},
    };
    for (const Cas &c : cas) {
        uint8_t erreur = 0;
        std::vector<long double> coefs;
        ajustePolynomeTchebychev(static_cast<int>(c.x.size()), c.x.data(), c.y.data(), erreur, coefs, c.degre);
        EXPECT_EQ(erreur, c.erreur) << c.nom;
        if (c.degre == 5) {
            const Ajustement r = ajuste(c.x, c.y);
            EXPECT_FALSE(r.accepte) << c.nom;
            EXPECT_EQ(static_cast<double>(r.a[0]), -99) << c.nom << ": no coefficient written";
        }
    }
    const std::vector<long double> trop(101, 1.0L);
    EXPECT_FALSE(ajuste(trop, trop).accepte);
}

TEST(VentilateurNumerique, PolynomialOfDegreeFourDropsPowersOfNegativeAbscissae)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(evaluePolynome4(2, 1, 1, 1, 1, 1)), 31);
    EXPECT_DOUBLE_EQ(static_cast<double>(evaluePolynome4(-2, 1, 1, 1, 1, 1)), -1); // a0 + a1·x only
    EXPECT_EQ(puissanceReelle(2, 1e-11L), 0);
}

TEST(VentilateurNumerique, SegmentIntersection)
{
    double ix = -1, iy = -1;
    EXPECT_TRUE(intersectionSegments(0, 0, 10, 10, 0, 10, 10, 0, ix, iy));
    EXPECT_DOUBLE_EQ(ix, 5);
    EXPECT_DOUBLE_EQ(iy, 5);
    // Parallel segments, and segments whose boxes do not overlap: I untouched.
    ix = iy = -1;
    EXPECT_FALSE(intersectionSegments(0, 0, 10, 0, 0, 1, 10, 1, ix, iy));
    EXPECT_FALSE(intersectionSegments(0, 0, 1, 1, 5, 5, 6, 7, ix, iy));
    EXPECT_EQ(ix, -1);
    // Touching at an end within 0.001 in y but beyond the end in x: no meeting.
    EXPECT_FALSE(intersectionSegments(0, 0, 10, 0, 10.0005, -1, 10.0005, 0.0005, ix, iy));
    EXPECT_DOUBLE_EQ(distance2D(0, 0, 3, 4), 5);
}

TEST(VentilateurNumerique, AWeighting)
{
    struct Cas {
        double f, dB;
    } const cas[] = {{1000, 0.0}, {100, -19.1}, {63, -26.2}};
    for (const Cas &c : cas)
        EXPECT_NEAR(std::round(ponderationA(c.f) * 10) / 10, c.dB, 1e-9) << c.f;
    EXPECT_EQ(ponderationA(0), 0);
}

TEST(VentilateurNumerique, MinimumPowerList)
{
    const TListePuissancesMinimales liste{{QStringLiteral("A"), 500}, {QStringLiteral("B"), 0}};
    EXPECT_EQ(appliquePuissanceMinimale(&liste, QStringLiteral("A"), 300), 500);
    EXPECT_EQ(appliquePuissanceMinimale(&liste, QStringLiteral("A"), 700), 700);
    EXPECT_EQ(appliquePuissanceMinimale(&liste, QStringLiteral("B"), 300), 300);
    EXPECT_EQ(appliquePuissanceMinimale(nullptr, QStringLiteral("A"), 300), 300);
    EXPECT_EQ(cherchePuissanceMinimale(&liste, QStringLiteral("C")), nullptr);
}

TEST(VentilateurNumerique, BoundedIntegerConversions)
{
    EXPECT_EQ(TronqueEntier(1499.9), 1499);
    EXPECT_EQ(TronqueEntier(-2.7), -2);
    EXPECT_EQ(ArrondiEntier(2.5), 2);
    EXPECT_EQ(ArrondiEntier(3.5), 4);
    EXPECT_EQ(TronqueEntier(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TronqueEntier(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ArrondiEntier(-1e30), std::numeric_limits<int>::min());
}

// The runs of repeated additions give every flow bit for bit as the additions
// made one after the other: from zero, negative and positive starts, across
// binades, with steps that tie halfway between two representable increments,
// steps too small to move the sum, negative steps, and huge ranges.
TEST(VentilateurNumerique, RepeatedAdditionsByRuns)
{
    const double debut52 = std::ldexp(1.0, 52); // spacing 1: a step of 0.5 or 2.5 ties
    const std::pair<double, double> cas[] = {
        {-1, 20.01},        {-1, 1.0 / 3},         {0, 7.3},           {499, 12.345},
        {999, 100.01},      {1999, 0.1},           {2699, 64.81},      {1e9 - 1, 4500000.01},
        {2e9 - 1, 0.01},    {debut52 - 8, 0.5},    {debut52 - 8, 2.5}, {debut52, 0.25},
        {debut52 + 3, 1.5}, {4095.99, 0.0009},     {1e-300, 1e-301},   {5000.5, -33.7},
        {20000, -99.99},    {1, 1e-17},            {3, 1e300},         {1e308, 1e307},
        {12.75, 0.125},     {0.1, 0.1},            {1000, 0},          {std::nan(""), 1}};
    for (const auto &[depart, pas] : cas)
        for (const int n : {1, 2, 3, 200, 201, 5000}) {
            TPasRepetes suite(depart, pas);
            double attendu = depart;
            int indice = 0;
            while (indice < n) {
                const TPasRepetes::Troncon t = suite.suivant(n - indice);
                ASSERT_EQ(t.debut, indice);
                ASSERT_GE(t.nombre, 1);
                ASSERT_LE(t.debut + t.nombre, n);
                for (int j = 0; j < t.nombre; ++j, ++indice, attendu += pas)
                    ASSERT_EQ(std::bit_cast<uint64_t>(t.valeur(j)), std::bit_cast<uint64_t>(attendu))
                        << depart << " + " << indice << " x " << pas;
            }
            ASSERT_EQ(std::bit_cast<uint64_t>(suite.prochain()), std::bit_cast<uint64_t>(attendu));
        }
}
