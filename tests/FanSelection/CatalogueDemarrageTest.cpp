// The start-up loaders into the process-wide catalogues, with the problems
// shown to the user in one warning.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "Platform/Core/Messages.h"

#include <gtest/gtest.h>

TEST(CatalogueDemarrage, CataloguesGlobauxEtAvertissement)
{
    QStringList messages;
    const auto precedent = Platform::setMessageHandler(
        [&](Platform::MessageKind, const QString &, const QString &texte) {
            messages << texte;
            return Platform::Answer::Ok;
        });

    const QString donnees = TestSupport::sourcePath(QStringLiteral("Donnees/"));
    TListesTaillesSorties listes;
    QString avertissement;
    EXPECT_TRUE(ChargeCataloguesVoletsGrilles(donnees, listes, avertissement));
    EXPECT_TRUE(avertissement.isEmpty());
    EXPECT_GE(Lst_Volets().size(), 60u);
    EXPECT_GE(Lst_Grilles().size(), 5u);
    EXPECT_FALSE(listes.cbHauteurSP.isEmpty());
    EXPECT_GE(Get_Code_Article_1V(3, 0, 2, -1, 0), 0);

    ChargeTableCaracsValeurs(donnees);
    ChargeTableCaracsValeurs(donnees); // loading again replaces the rows, it does not add to them
    const int lignes = RechCaracValeur().Count();
    EXPECT_GT(lignes, 0);
    TRechCaracValeur seule(donnees);
    EXPECT_EQ(seule.Count(), lignes);

    ChargeCatalogueProduits(1, TestSupport::sourcePath(QStringLiteral("Ressource/")),
                            TestSupport::sourcePath(QStringLiteral("Ressource/Catalogue_Zelbor/")));
    EXPECT_NE(ClumberaNew().GetArticleByCodeArticle(11021191), nullptr);

    // A size file missing and the grille catalogue absent: both said in one warning.
    CatalogueFixtures::DossierTemporaire d;
    d.ecrit(QStringLiteral("Volets.csv"),
            CatalogueFixtures::fichierVolets({CatalogueFixtures::ligneVolet({{7, QStringLiteral("1")},
                                                                              {40, QStringLiteral("absent.csv")}})}));
    EXPECT_FALSE(ChargeCataloguesVoletsGrilles(d.chemin(), listes, avertissement));
    EXPECT_TRUE(avertissement.contains(QStringLiteral("absent.csv")));
    EXPECT_TRUE(avertissement.contains(QStringLiteral("Grilles Exterieures.csv")));
    EXPECT_EQ(Lst_Volets().size(), 1u);
    EXPECT_TRUE(Lst_Grilles().empty());
    EXPECT_TRUE(listes.cbHauteurSP.isEmpty());

    FinalisationStructureCatalogue();
    EXPECT_TRUE(Lst_Volets().empty());
    // The loaders only return their problems: the window shows them.
    EXPECT_TRUE(messages.isEmpty());
    Platform::setMessageHandler(precedent);
}
