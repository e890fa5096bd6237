// Texts of the download window: size, rate, remaining time, and when the rate
// is shown again.
#include "CloudServices/Engine/MiseAJour/TextesTelechargement.h"

#include <gtest/gtest.h>

TEST(MajTextes, TailleTauxTemps)
{
    EXPECT_EQ(TexteTailleMo(5242880), "5 Mo");
    EXPECT_EQ(TexteTailleMo(1572864), "1,5 Mo");
    EXPECT_EQ(TexteTailleMo(0), "0 Mo");
    EXPECT_EQ(TexteTailleMo(5'000'000'000LL), "4768,4 Mo"); // beyond 32 bits

    EXPECT_EQ(TexteTaux(800.0 / 2), "400 Ko/s");
    EXPECT_EQ(TexteTaux(3072.0 / 2), "1,5 Mo/s");
    EXPECT_EQ(TexteTaux(1023.4), "1023 Ko/s");
    EXPECT_EQ(TexteTaux(0), "Indéterminé");

    const std::pair<double, const char *> temps[] = {
        {89.4, "1 minute"}, {0.3, "1 seconde"}, {7200, "2 heures"}, {3599, "1 heure"},
        {130, "2 minutes"}, {5.2, "6 secondes"}, {-1, "???"}, {86399, "???"},
    };
    for (const auto &[secondes, texte] : temps)
        EXPECT_EQ(TexteTempsRestant(secondes), QString::fromUtf8(texte)) << secondes;
}

TEST(MajTextes, RafraichiAuPlusUneFoisParSeconde)
{
    TMesureDebit m;
    m.Demarre();
    EXPECT_FALSE(m.Mesure(0, 0, 1000).has_value()); // no time elapsed yet
    // The first measure shows at once: 800 Ko in 2 s of 5 Mo.
    auto a = m.Mesure(2000, 800 * 1024, 5 * 1024 * 1024);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->taux, "400 Ko/s");
    EXPECT_EQ(a->tempsRestant, "11 secondes"); // (5120 - 800) / 400 + 1 = 11.8
    EXPECT_FALSE(m.Mesure(2900, 900 * 1024, 5 * 1024 * 1024).has_value());
    EXPECT_FALSE(m.Mesure(3000, 900 * 1024, 5 * 1024 * 1024).has_value());
    a = m.Mesure(3001, 3072 * 1024, -1);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->tempsRestant, "???"); // no total announced
    m.Demarre();
    EXPECT_TRUE(m.Mesure(10, 0, 100).has_value());
}
