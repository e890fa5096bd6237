// The start-up loaders into the process-wide catalogues, with the problems
// shown to the user in one warning.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QFileInfo>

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

// A negative size ("-2") in a free-area file is refused, never wrapped to
// some four thousand kilometres, and the warning names its file and line;
// each file is read once however many rows name it.
TEST(CatalogueDemarrage, TailleNegativeRefuseeEtNommee)
{
    const QString dossier = TestSupport::dataPath(QStringLiteral("catalogues/taille_negative/"));
    TListesTaillesSorties listes;
    QString avertissement;
    TJournalLectures journal;
    EXPECT_FALSE(ChargeCataloguesVoletsGrilles(dossier, listes, avertissement));
    for (const char *attendu : {"« T.csv », ligne 1 : largeur « -2 »", "« T.csv », ligne 3 : hauteur « -2 »",
                                "« Volets.csv », ligne 3 : cote de la colonne 13 « -5 »",
                                "« G.csv », ligne 2 : hauteur « -2 »"})
        EXPECT_EQ(avertissement.count(QString::fromUtf8(attendu)), 1) << attendu << "\n" << avertissement.toStdString();

    ASSERT_EQ(Lst_Volets().size(), 2u);
    for (const TVolet &v : Lst_Volets()) {
        ASSERT_EQ(v.Passage_Libre.size(), 3u); // the refused height keeps its place, with no size
        EXPECT_EQ(v.Passage_Libre[1].Hauteur, 0u);
        EXPECT_TRUE(v.Passage_Libre[1].Largeur.empty());
        for (size_t k : {0u, 2u})
            EXPECT_EQ(v.Passage_Libre[k].Largeur, (std::vector<uint32_t>{400, 600}));
    }
    EXPECT_EQ(Lst_Volets()[1].Cote_A_X, 0u);
    ASSERT_EQ(Lst_Grilles().size(), 1u);
    ASSERT_EQ(Lst_Grilles()[0].Dimensions.size(), 2u);
    EXPECT_EQ(Lst_Grilles()[0].Dimensions[0].Hauteur, 0u);
    EXPECT_EQ(Lst_Grilles()[0].Dimensions[0].AK, (std::vector<double>{0.05, 0.06}));
    EXPECT_EQ(listes.cbHauteurSG, QStringList{QStringLiteral("500")});

    QStringList lus;
    for (const TLectureFichier &l : journal.lectures())
        lus << QFileInfo(l.chemin).fileName();
    lus.sort();
    EXPECT_EQ(lus, (QStringList{"G.csv", "Grilles Exterieures.csv", "T.csv", "Volets.csv"}));
    FinalisationStructureCatalogue();
}
