// The friction-factor search against the straightforward grid search that
// defines it (a fresh power of ten per step, every residual computed, no
// memo): over a dense table of roughnesses and Reynolds numbers with the
// degenerate inputs, and over a million random ducts, both give the same
// bits, on the first call and on a repeated one.
#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/FormulesAerauliques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace CalculGarde;

// t is the roughness term, k / 3.71 for a relative roughness k.
long double ResiduReference(long double x, long double t, long double Re)
{
    const long double rx = Racine(x);
    if (rx == 0.0L)
        return 0.0L;
    const long double argument = t + Div(2.51L, Re * rx);
    if (!(argument > 0.0L) || !std::isfinite(argument))
        return 0.0L;
    return 1.0L / rx + 2.0L * Log10(argument);
}

long double ColebrookReferenceTerme(long double t, long double Re)
{
    long double x = 1.0e-6L;
    long double garde = x;
    int p = 7;
    for (int n = 0; n < 30 && ResiduReference(x, t, Re) > 0.0L; ++n) {
        garde = x;
        x *= 10.0L;
        --p;
    }
    x = garde;
    ++p;
    long double pas = std::pow(0.1L, static_cast<long double>(p));
    for (int n = 0; n < 1000 && p < 10; ++n) {
        if (ResiduReference(x, t, Re) > 0.0L) {
            garde = x;
            x += pas;
        } else {
            x = garde;
            ++p;
            pas = std::pow(0.1L, static_cast<long double>(p));
        }
    }
    return x;
}

long double ColebrookReference(long double k, long double Re) { return ColebrookReferenceTerme(k / 3.71L, Re); }

// Same value and same representation (a sign of zero included).
bool MemesBits(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

std::vector<std::pair<long double, long double>> TableDense()
{
    std::vector<std::pair<long double, long double>> cas;
    // Roughness 1e-7 .. 1 and Reynolds 1e3 .. 1e9, 40 steps a decade each,
    // plus values a duct of the program really meets (Dh of 100 mm to 2 m).
    for (int i = 0; i <= 280; i += 3)
        for (int j = 0; j <= 240; j += 2) {
            const long double k = std::pow(10.0L, -7.0L + i / 40.0L);
            const long double Re = std::pow(10.0L, 3.0L + j / 40.0L);
            cas.emplace_back(k, Re);
        }
    for (long double Dh = 0.1L; Dh <= 2.0L; Dh += 0.0137L)
        for (long double V = 0.3L; V <= 25.0L; V += 0.71L)
            cas.emplace_back(0.001L / Dh, V * Dh / 1.5e-5L);
    // Degenerate inputs: zero, negative, huge, infinite and not-a-number.
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double max = std::numeric_limits<long double>::max();
    const long double min = std::numeric_limits<long double>::denorm_min();
    for (long double k : {0.0L, -0.0L, -0.001L, 0.002L, 1.0L, 1.0e6L, max, min, inf, -inf, nan})
        for (long double Re : {0.0L, -0.0L, -100.0L, 1.0L, 2000.1L, 1.0e5L, 1.0e30L, max, min, inf, -inf, nan})
            cas.emplace_back(k, Re);
    return cas;
}

} // namespace

TEST(PressionColebrook, MemeResultatQueLaRechercheDeReference)
{
    const auto cas = TableDense();
    ASSERT_GT(cas.size(), 13000u);
    int differences = 0;
    for (int passage = 0; passage < 2; ++passage) // the second pass meets the memo
        for (const auto &[k, Re] : cas) {
            const long double attendu = ColebrookReference(k, Re);
            const long double obtenu = CoefficientFrottementColebrook(k, Re);
            // The step-by-step search of the engine (the benchmarks' anchor)
            // is the same definition.
            const long double pasAPas = FrottementColebrookPasAPas(k / 3.71L, Re);
            if ((!MemesBits(obtenu, attendu) || !MemesBits(pasAPas, attendu)) && ++differences <= 10)
                ADD_FAILURE() << "k=" << static_cast<double>(k) << " Re=" << static_cast<double>(Re) << " : "
                              << static_cast<double>(obtenu) << " et " << static_cast<double>(pasAPas)
                              << " au lieu de " << static_cast<double>(attendu);
        }
    EXPECT_EQ(differences, 0);
}

TEST(PressionColebrook, UnMillionDeConduitsTiresAuHasardBitABit)
{
    // The examples of the definition, then a million draws over the ducts
    // the program meets past the laminar range: Re from 2000 to 1e7 (half
    // spread evenly, half by decades), k from 0 to 0.05 (evenly, every 64th
    // exactly 0, a quarter by decades down to 1e-7, where the smooth-duct
    // term weighs most).
    EXPECT_EQ(ColebrookReference(0.002L, 100000.0L), CoefficientFrottementColebrook(0.002L, 100000.0L));
    EXPECT_NEAR(static_cast<double>(CoefficientFrottementColebrook(0.002L, 100000.0L)), 0.025092668, 1e-15);
    EXPECT_NEAR(static_cast<double>(CoefficientFrottementColebrook(0.0L, 1.0e6L)), 0.01164504, 1e-15);
    constexpr int kTirages = 1000000;
    std::vector<std::pair<long double, long double>> cas;
    cas.reserve(kTirages);
    std::mt19937_64 alea(20240047);
    std::uniform_real_distribution<long double> uniforme(0.0L, 1.0L);
    for (int i = 0; i < kTirages; ++i) {
        const long double u = uniforme(alea);
        const long double v = uniforme(alea);
        const long double Re = i % 2 == 0 ? 2000.0L + u * (1.0e7L - 2000.0L) : 2000.0L * std::pow(5000.0L, u);
        long double k = 0.05L * v;
        if (i % 64 == 0)
            k = 0.0L;
        else if (i % 4 == 1)
            k = 1.0e-7L * std::pow(5.0e5L, v);
        cas.emplace_back(k, Re);
    }
    // The reference takes some fifty residuals a search: the draws are
    // shared among a few threads.
    const unsigned nombreFils = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<int> differences(nombreFils, 0);
    std::vector<std::pair<long double, long double>> premiere(nombreFils, {0.0L, 0.0L});
    std::vector<std::thread> fils;
    for (unsigned f = 0; f < nombreFils; ++f)
        fils.emplace_back([&, f] {
            for (std::size_t i = f; i < cas.size(); i += nombreFils) {
                const auto [k, Re] = cas[i];
                if (!MemesBits(CoefficientFrottementColebrook(k, Re), ColebrookReference(k, Re))
                    && differences[f]++ == 0)
                    premiere[f] = cas[i];
            }
        });
    for (std::thread &t : fils)
        t.join();
    for (unsigned f = 0; f < nombreFils; ++f)
        EXPECT_EQ(differences[f], 0) << "par exemple k=" << static_cast<double>(premiere[f].first)
                                     << " Re=" << static_cast<double>(premiere[f].second);
}

TEST(PressionColebrook, MemoireParFilEtSansCollisionDeResultats)
{
    // Inputs that share a memo slot, or differ only by the sign of zero,
    // keep their own results; threads computing at once agree with the
    // reference.
    EXPECT_TRUE(MemesBits(CoefficientFrottementColebrook(0.0L, 1.0e6L), ColebrookReference(0.0L, 1.0e6L)));
    EXPECT_TRUE(MemesBits(CoefficientFrottementColebrook(-0.0L, 1.0e6L), ColebrookReference(-0.0L, 1.0e6L)));
    const auto cas = TableDense();
    std::vector<std::thread> fils;
    std::vector<int> erreurs(4, 0);
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&, f] {
            for (std::size_t i = static_cast<std::size_t>(f); i < cas.size(); i += 7)
                if (!MemesBits(CoefficientFrottementColebrook(cas[i].first, cas[i].second),
                               ColebrookReference(cas[i].first, cas[i].second)))
                    ++erreurs[static_cast<std::size_t>(f)];
        });
    for (std::thread &t : fils)
        t.join();
    EXPECT_EQ(erreurs, std::vector<int>(4, 0));
}

TEST(PressionColebrook, QuelquesResidusParRecherche)
{
    // Over the ducts the program meets, the search takes its root in double
    // precision (a couple of steps and the check on both sides) and looks at
    // the extended-precision residual only at the rare grid values closest
    // to the root; step by step, it takes some fifty of those.
    std::mt19937_64 alea(47);
    std::uniform_real_distribution<long double> uniforme(0.0L, 1.0L);
    std::vector<std::pair<long double, long double>> cas;
    for (int i = 0; i < 10000; ++i)
        cas.emplace_back(0.05L * uniforme(alea) / 3.71L, 2000.0L * std::pow(5000.0L, uniforme(alea)));
    for (const bool pasAPas : {false, true}) {
        const TEvaluationsColebrook avant = EvaluationsColebrook();
        for (const auto &[t, Re] : cas)
            (void)(pasAPas ? FrottementColebrookPasAPas(t, Re) : FrottementColebrookTerme(t, Re));
        const TEvaluationsColebrook apres = EvaluationsColebrook();
        ASSERT_EQ(apres.recherches - avant.recherches, cas.size());
        const double etendus = static_cast<double>(apres.residus - avant.residus) / static_cast<double>(cas.size());
        const double doubles
            = static_cast<double>(apres.residusDouble - avant.residusDouble) / static_cast<double>(cas.size());
        if (pasAPas) {
            EXPECT_GT(etendus, 40.0);
            EXPECT_EQ(doubles, 0.0);
        } else {
            EXPECT_LT(etendus, 0.1);
            EXPECT_LE(doubles, 6.0);
        }
    }
}
