// The fan lists' sorts keep the exact order of the exchange procedure (for
// each i and each later j, exchange when the key at j is strictly smaller),
// equal keys included: every list of up to eight items over three keys, long
// lists full of ties, lists with NaN keys, and every sort of the shipped
// catalogue and of a generated 5000-fan one.
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/OrdreTriEchanges.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

// The exchange procedure, comparison by comparison, on the places.
template <typename Cle>
std::vector<std::size_t> Reference(const std::vector<Cle> &cles)
{
    std::vector<std::size_t> ordre(cles.size());
    for (std::size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    for (std::size_t i = 0; i < ordre.size(); ++i)
        for (std::size_t j = i + 1; j < ordre.size(); ++j)
            if (cles[ordre[j]] < cles[ordre[i]])
                std::swap(ordre[i], ordre[j]);
    return ordre;
}

QString Texte(const std::vector<int> &cles)
{
    QStringList t;
    for (int c : cles)
        t << QString::number(c);
    return t.join(QLatin1Char(' '));
}

QString ressource(const QString &nom = QString())
{
    return TestSupport::sourcePath(QStringLiteral("Ressource/") + nom);
}

void chargeEchantillon(TBaseZelbor &c)
{
    c.LoadVentilateursFromCsv(ressource(QStringLiteral("Ventilateurs.csv")), ressource(QStringLiteral("CourbesExternes/")),
                              ressource(QStringLiteral("EfficaciteExterneEN131417/")), 0, false);
    c.LoadAcoustiqueFromCsv(ressource(QStringLiteral("VentilateursAcoustique.csv")),
                            ressource(QStringLiteral("VentilateursAcoustiqueDetail.csv")));
}

// Each sort of the fan lists with the key it compares.
struct Tri {
    const char *nom;
    std::function<void(TBaseZelbor &)> trie;
    std::function<double(const TBaseVentilateur &)> cle;
};
// Minimum powers of two sample fans; the generated fans, whose
// abbreviations only begin like theirs, sort by their own power.
const TListePuissancesMinimales kMinimales{{QStringLiteral("GURBIX_450_1V"), 5000.0},
                                           {QStringLiteral("MORBULI_5000_STD"), 2500.0}};
const Tri kTris[] = {
    {"prix", [](TBaseZelbor &c) { c.SortVentilateursByPrixCroissant(); },
     [](const TBaseVentilateur &v) { return v.Prix; }},
    {"puissance", [](TBaseZelbor &c) { c.SortVentilateursByPuissanceCroissante(); },
     [](const TBaseVentilateur &v) { return v.PuissanceMoyenne; }},
    {"diametre", [](TBaseZelbor &c) { c.SortVentilateursByDiametre(); },
     [](const TBaseVentilateur &v) { return v.D_reprise_mm; }},
    {"moteur", [](TBaseZelbor &c) { c.SortVentilateursByPuissanceMoteurNominale(); },
     [](const TBaseVentilateur &v) { return v.PuissanceMoteurNominale; }},
    {"acoustique", [](TBaseZelbor &c) { c.SortVentilateursByAcoustiqueLw(); },
     [](const TBaseVentilateur &v) { return v.niveauGlobalGv; }},
    {"puissance finale", [](TBaseZelbor &c) { c.SortVentilateursByPuissanceFinaleCroissante(&kMinimales); },
     [](const TBaseVentilateur &v) { return appliquePuissanceMinimale(&kMinimales, v.Abrege, v.PuissanceMoyenne); }},
};

// Sorts the list by each sort and compares with the exchange procedure run
// on the same list; each sort starts from the order the previous one left.
// Counts the items whose key an earlier item has.
void VerifieChaqueTri(TBaseZelbor &c, int &egalites)
{
    for (const Tri &tri : kTris) {
        std::vector<double> cles;
        std::vector<const TBaseVentilateur *> avant;
        for (const auto &v : c.ventilateurs) {
            cles.push_back(tri.cle(*v));
            avant.push_back(v.get());
        }
        std::vector<double> triees = cles;
        std::sort(triees.begin(), triees.end());
        egalites += static_cast<int>(triees.size() - static_cast<std::size_t>(
                                         std::unique(triees.begin(), triees.end()) - triees.begin()));
        const std::vector<std::size_t> attendu = Reference(cles);
        tri.trie(c);
        ASSERT_EQ(c.Count(), static_cast<int>(attendu.size())) << tri.nom;
        int ecarts = 0;
        for (std::size_t k = 0; k < attendu.size(); ++k)
            ecarts += c.Item(static_cast<int>(k)) != avant[attendu[k]];
        EXPECT_EQ(ecarts, 0) << tri.nom;
    }
}

} // namespace

TEST(VentilateurOrdreTri, ToutesLesListesCourtesDeTroisCles)
{
    for (int n = 0; n <= 8; ++n) {
        int combinaisons = 1;
        for (int i = 0; i < n; ++i)
            combinaisons *= 3;
        for (int code = 0; code < combinaisons; ++code) {
            std::vector<int> cles;
            for (int i = 0, c = code; i < n; ++i, c /= 3)
                cles.push_back(c % 3);
            ASSERT_EQ(OrdreTriEchanges::Ordre(cles), Reference(cles)) << Texte(cles).toStdString();
        }
    }
}

TEST(VentilateurOrdreTri, ListesLonguesPleinesDEgalites)
{
    std::mt19937 hasard(28);
    for (int essai = 0; essai < 300; ++essai) {
        const int n = 1 + static_cast<int>(hasard() % 400);
        const int valeurs = 1 + static_cast<int>(hasard() % 12);
        std::vector<int> cles(static_cast<std::size_t>(n));
        for (int &c : cles)
            c = static_cast<int>(hasard() % static_cast<unsigned>(valeurs));
        // Also in decreasing runs, where the exchange procedure moves most.
        if (essai % 3 == 0)
            std::sort(cles.begin(), cles.end(), std::greater<>());
        ASSERT_EQ(OrdreTriEchanges::Ordre(cles), Reference(cles)) << Texte(cles).toStdString();
    }
    // Keys compared as the fans' doubles, NaN among them (no total order).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const std::vector<double> &cles : {std::vector<double>{2.5, nan, 1.0, 2.5, 0.5, nan, 1.0},
                                             std::vector<double>{-0.0, 0.0, -1.0, 0.0, -0.0}})
        EXPECT_EQ(OrdreTriEchanges::Ordre(cles), Reference(cles));
}

TEST(VentilateurOrdreTri, CatalogueLivreEtCatalogueDeCinqMilleVentilateurs)
{
    TBaseZelbor echantillon;
    chargeEchantillon(echantillon);
    ASSERT_GT(echantillon.Count(), 20);
    int egalites = 0;
    VerifieChaqueTri(echantillon, egalites);
    EXPECT_GT(egalites, 0) << "the shipped catalogue has equal keys";

    // 5000 fans made from the sample ones in a shuffled order, prices scaled
    // by a few factors and powers from a short list, so that many keys repeat.
    TBaseZelbor grand;
    std::mt19937 hasard(5000);
    for (int i = 0; i < 5000; ++i) {
        const TBaseVentilateur &modele = *echantillon.Item(static_cast<int>(hasard() % echantillon.Count()));
        auto v = std::make_unique<TBaseVentilateur>();
        v->Abrege = modele.Abrege + QStringLiteral("_%1").arg(i);
        const int facteur = 1 + static_cast<int>(hasard() % 4);
        v->Prix = modele.Prix * facteur;
        v->PuissanceMoyenne = 250.0 * static_cast<double>(hasard() % 40);
        v->D_reprise_mm = modele.D_reprise_mm;
        v->PuissanceMoteurNominale = modele.PuissanceMoteurNominale;
        v->niveauGlobalGv = modele.niveauGlobalGv;
        grand.Add(std::move(v));
    }
    egalites = 0;
    VerifieChaqueTri(grand, egalites);
    EXPECT_GT(egalites, 4000);
}
