// The Italian systems: checks and their messages, derived counts, machines
// and the articles each one adds to the quote; the quote's discounts.
#include "CloudServices/Engine/Ws/DevisIT.h"
#include "CloudServices/Engine/Ws/SystemesIT.h"

#include <gtest/gtest.h>

namespace {
// 0 when no article has the code, so an absent code and a quantity of zero compare the same.
int quantite(const TDevisIT &d, const char *code)
{
    const TArticleIT *a = d.getArticleFromCode(QString::fromLatin1(code));
    return a ? a->FQuantite : 0;
}
} // namespace

TEST(SystemesIT, Validations)
{
    TDevisIT devis;
    devis.ajouteArticle("ancien", 1);
    // Both the message and the quote start non-empty, so the first SetPrix shows that each is
    // cleared even when nothing has been entered.
    QString message = QStringLiteral("avant");

    TSystemeVmcMonoIT mono;
    EXPECT_EQ(mono.ValidationProjet(), 4); // nothing entered: no message
    mono.SetPrix(devis, message);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(devis.Articles.empty());
    mono.FNombreDeBains = 4;
    mono.SetPrix(devis, message);
    EXPECT_EQ(message, "Bagni : massimo = 3");
    EXPECT_TRUE(devis.Articles.empty());
    mono.FNombreDeBains = 1;
    mono.FNombreDeChambres = 2;
    mono.FSejourSup35m2 = true;
    mono.FMontageSoufflageCadre = 2;
    mono.SetPrix(devis, message);
    EXPECT_EQ(message, "Numero immissioni non corrispondente"); // 3 terminals for 2 mountings
    mono.FMontageSoufflageMural = 8;
    mono.SetPrix(devis, message);
    EXPECT_EQ(message, "Installazione : massimo = 7");

    TSystemeSempliceFlussoIT semplice;
    EXPECT_EQ(semplice.ValidationProjet(), 5);
    semplice.FNombreDeChambres = 6;
    semplice.SetPrix(devis, message);
    EXPECT_EQ(message, "Camere : massimo = 5");

    TSystemeDoppioFlussoIT doppio;
    EXPECT_EQ(doppio.ValidationProjet(), 5);
    doppio.FCuisine = true;
    // A negative surface is reported as below the minimum of 0 m², with the text compared exactly.
    doppio.FSurface = -1;
    doppio.SetPrix(devis, message);
    EXPECT_EQ(message, QString::fromUtf8("Metratura : minimo = 0 m²"));
    doppio.FSurface = 80;
    doppio.FNombreDeChambresParentales = 5;
    doppio.SetPrix(devis, message);
    EXPECT_EQ(message, QString::fromUtf8("Camere > 10 m² : massimo = 4"));

    TSystemeZifaIT zifa;
    zifa.FSejour = 1;
    EXPECT_EQ(zifa.ValidationProjet(), 3);
    zifa.FNombreDeChambres = 6;
    zifa.SetPrix(devis, message);
    EXPECT_EQ(message, "Camere : massimo = 5");
}

TEST(SystemesIT, ArticlesDuMonoEtDuZifa)
{
    // This test and the Zifa part change the global tariffs and the current quote. Both are reset
    // at the end so that other tests start from defaults.
    TTarifsVmcMonoIT &t = TarifsVmcMonoIT();
    t.codesExtraction = {"EX1", "EX2"};
    t.prixExtraction = {100, 10};
    t.codesSoufflage = {"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
    t.prixSoufflage = {0, 1, 2, 3, 4, 5, 6, 7};
    TSystemeVmcMonoIT mono;
    mono.FNombreDeBains = 2;
    mono.FCuisine = true;
    mono.FNombreDeChambres = 3;
    mono.FMontageSoufflageCadre = 1;
    mono.FMontageSoufflageBoite = 1;
    mono.FMontageSoufflageMural = 1;
    QString message;
    TDevisIT &devis = DevisCourantIT();
    mono.SetPrix(message);
    EXPECT_TRUE(message.isEmpty());
    ASSERT_EQ(devis.Articles.size(), 4u);
    EXPECT_EQ(devis.Articles[0]->FCode, "EX1");
    EXPECT_EQ(devis.Articles[0]->FQuantite, 3);
    // Price is the unit price times the quantity: 100 × 3 = 300 for EX1 and 10 × 3 = 30 for EX2.
    EXPECT_EQ(devis.Articles[0]->FPrixTarif, 300);
    EXPECT_EQ(devis.Articles[1]->FPrixTarif, 30);
    EXPECT_EQ(devis.Articles[2]->FCode, "-");
    EXPECT_EQ(devis.Articles[2]->FQuantite, 2);
    EXPECT_EQ(devis.Articles[2]->FPrixTarif, 1 * 1 + 1 * (1 + 3));
    // The supply codes are joined with ';' in the order shown, and their prices add up: 2 + 4 + 5
    // + 6 + 7 = 24.
    EXPECT_EQ(devis.Articles[3]->FCode, "S2;S4;S7;S5;S6");
    EXPECT_EQ(devis.Articles[3]->FPrixTarif, 2 + 4 + 5 + 6 + 7);
    EXPECT_EQ(mono.FDonneesExtraction, (std::array<int, 2>{3, 3}));
    EXPECT_EQ(mono.FDonneesSoufflage[4], 1);

    // Without prices (the program's case): empty codes, joined.
    t = TTarifsVmcMonoIT();
    mono.SetPrix(message);
    EXPECT_EQ(devis.Articles[3]->FCode, ";;;;");
    EXPECT_EQ(devis.PrixTotalTarif(), 0);

    TarifZifaIT() = {QStringLiteral("ZIFA"), 250};
    TSystemeZifaIT zifa;
    zifa.FNombreDeChambres = 2;
    zifa.FSejour = 2;
    zifa.SetPrix(message);
    ASSERT_EQ(devis.Articles.size(), 1u);
    // 2 rooms plus a séjour of 2 give a quantity of 4, and 4 × 250 = 1000.
    EXPECT_EQ(devis.Articles[0]->FQuantite, 4);
    EXPECT_EQ(devis.Articles[0]->FPrixTarif, 1000);
    TarifZifaIT() = {};
    devis = TDevisIT();
}

TEST(SystemesIT, ArticlesDuSimpleEtDuDoubleFlux)
{
    TDevisIT devis;
    QString message;
    TSystemeSempliceFlussoIT semplice;
    semplice.FNombreDeBainsFenetres = 2;
    semplice.FTypeDistrib = true;
    semplice.SetPrix(devis, message);
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(quantite(devis, "11091989"), 2 * 2 + 2); // equal codes add up
    EXPECT_EQ(quantite(devis, "11026034"), 1);
    EXPECT_EQ(quantite(devis, "11052241"), 1);
    EXPECT_EQ(semplice.Machine(), 1);

    TSystemeDoppioFlussoIT d;
    d.FNombreDeChambres = 2;
    d.FCuisine = true;
    d.FSurface = 150;
    d.FInstallation = 2;
    d.FPremium = true;
    EXPECT_EQ(d.Machine(), 9);
    d.SetPrix(devis, message);
    EXPECT_EQ(quantite(devis, "11023474"), 1);
    d.FSurface = 350;
    // At 350 no machine fits. The quote stays empty, as it also does below with installation 3.
    EXPECT_EQ(d.Machine(), -1);
    d.SetPrix(devis, message);
    EXPECT_TRUE(devis.Articles.empty());
    d.FSurface = 90;
    d.FInstallation = 3;
    d.SetPrix(devis, message);
    EXPECT_TRUE(devis.Articles.empty());

    // Each row is surface, installation, premium and the expected machine. The rows test the edges
    // at 100/101 and 300/301.
    const std::tuple<int, int, bool, int> machines[] = {
        {100, 0, false, 2}, {101, 1, true, 3}, {300, 0, false, 1}, {180, 2, false, 8}, {250, 2, true, 12}, {301, 0, false, -1},
    };
    for (const auto &[surface, installation, premium, machine] : machines) {
        d.FSurface = surface;
        d.FInstallation = installation;
        d.FPremium = premium;
        EXPECT_EQ(d.Machine(), machine) << surface << " " << installation << " " << premium;
    }

    // Expulsion and fresh air of one kind on one line.
    d.FSurface = 120;
    d.FInstallation = 0;
    d.FTypeExpulsion = 1;
    d.FTypeAirNeuf = 1;
    d.SetPrix(devis, message);
    EXPECT_EQ(quantite(devis, "11094892"), 2);
    // 2 supply + 1 extraction terminals, 3 distributors: ceil((2 + 4 + 6) / 10).
    EXPECT_EQ(quantite(devis, "11091875"), 2);
    EXPECT_EQ(quantite(devis, "11016307"), 3);
    EXPECT_EQ(d.DebitExtraction(), 60);
    EXPECT_EQ(d.DebitSoufflage(), 60);

    // Twelve supply plenums add none; twelve extraction plenums do.
    TSystemeDoppioFlussoIT p;
    p.FSurface = 120;
    p.FNombreDeChambres = 6;
    p.FNombreDeChambresParentales = 3; // 6 + 2 x 3 = 12 supply plenums
    p.FSejourSup35m2 = false;
    p.FNombreDeBainsFenetres = 4;
    p.FNombreDeBainsSansFenetres = 3;
    p.FCuisine = true; // 4 + 2 x 3 + 2 = 12 extraction plenums
    EXPECT_EQ(p.NombrePlenumsSoufflage(), 12);
    EXPECT_EQ(p.NombrePlenumsExtraction(), 12);
    p.SetPrix(devis, message);
    EXPECT_TRUE(message.isEmpty());
    // With twelve extraction plenums, code 11091882 appears once and 11091881 not at all.
    EXPECT_EQ(quantite(devis, "11091882"), 1);
    EXPECT_EQ(quantite(devis, "11091881"), 0);
    p.FTypeConduit = 2;
    // With FTypeConduit at 2 the extraction plenum count drops to 0.
    EXPECT_EQ(p.NombrePlenumsExtraction(), 0);
}

TEST(SystemesIT, RemisesEtCopies)
{
    TDevisIT d;
    d.ajouteArticle("A", 2, "premier");
    d.ajouteArticle("B", 1);
    // A repeated code adds to the existing quantity and keeps the first description.
    d.ajouteArticle("A", 3, "ignoré");
    ASSERT_EQ(d.Articles.size(), 2u);
    EXPECT_EQ(d.Articles[0]->FQuantite, 5);
    EXPECT_EQ(d.Articles[0]->FDescription, "premier");
    d.Articles[0]->FPrixTarif = 100;
    d.Articles[1]->FPrixTarif = 50;
    d.Articles[1]->FErreur = "erreur";
    EXPECT_EQ(d.getArticleFromListOfCode({"A", "X", "B", "Y"}), d.Articles[1].get()); // the last code found
    EXPECT_EQ(d.getArticleFromListOfCode({"X"}), nullptr);

    // With FRemise1 at 0, the net total stays 150 despite FRemise2 = 10. With FRemise1 at 20 both
    // apply: 150 × 0.8 × 0.9 = 108, and article A gives 100 × 0.8 × 0.9 = 72.
    d.FRemise1 = 0;
    d.FRemise2 = 10;
    EXPECT_EQ(d.PrixTotalNet(), 150);
    EXPECT_EQ(d.Articles[0]->PrixNet(d), 100);
    d.FRemise1 = 20;
    EXPECT_DOUBLE_EQ(d.PrixTotalNet(), 150 * 0.8 * 0.9);
    EXPECT_DOUBLE_EQ(d.Articles[0]->PrixNet(d), 72);

    TDevisIT copie;
    copie.ajouteArticle("Z", 1);
    // Assign replaces the copy's own Z line. It copies the discounts and the prices but not
    // FErreur, and the copy gets its own article objects.
    copie.Assign(d);
    ASSERT_EQ(copie.Articles.size(), 2u);
    EXPECT_EQ(copie.FRemise1, 20);
    EXPECT_EQ(copie.Articles[1]->FPrixTarif, 50);
    EXPECT_TRUE(copie.Articles[1]->FErreur.isEmpty());
    EXPECT_NE(copie.Articles[0].get(), d.Articles[0].get());
}
