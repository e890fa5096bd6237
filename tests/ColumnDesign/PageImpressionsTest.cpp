// Outputs of the column page: the records of the detailed print, the title
// of the conduit print, a free name for a data sheet.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/ImpressionsColonne.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ColonneFixtures;
using C = TControleInitCol;

TEST(PageImpressions, EnregistrementsDeLImpressionDetaillee)
{
    TBatimentTmx etude(1);
    etude.NomEtude = QStringLiteral("Résidence des Cèdres");
    auto colonne = Colonne(3, 3000, 0);
    colonne->NomColonne = QStringLiteral("VH4");
    // An added floor stands after the defaults row; floor 2 has no product.
    colonne->GetItem(2)->ComposantPose = false;
    TEtage &o = *colonne->GetItem(3);
    o.IIDeclancheur = 1;
    colonne->Insert(1, colonne->Extract(3)); // floor 3 moved up the list
    etude.Add(std::move(colonne));

    ASSERT_EQ(RemplitListeEtagesStock(etude, 0), 2);
    // In the conduit's list order, not in floor order.
    EXPECT_EQ(ListeEtagesStock[0].FEtage, 1);
    EXPECT_EQ(ListeEtagesStock[1].FEtage, 2);

    TOptionsInitCol options;
    TFicheVoletModeVolet fiche;
    ASSERT_TRUE(ReportData(etude, options, fiche));
    ASSERT_TRUE(fiche.etage);
    EXPECT_EQ(fiche.etage->NumEtage, 3);
    EXPECT_EQ(fiche.vRefClient, QStringLiteral("VH4-RDC"));
    EXPECT_EQ(fiche.vChantier, QStringLiteral("Résidence des Cèdres"));
    EXPECT_EQ(fiche.vConduit, QStringLiteral("VH4"));
    EXPECT_EQ(fiche.vDeclencheur, options.Etat(C::cb_declL).items.value(1));
    ASSERT_TRUE(ReportData(etude, options, fiche));
    EXPECT_EQ(fiche.vRefClient, QStringLiteral("VH4-R+2"));
    EXPECT_FALSE(ReportData(etude, options, fiche));
    EXPECT_EQ(PositionEtageStock, 0);
    ListeEtagesStock.clear();
}

// A ceiling shutter's sheet names the devices it holds and is ordered with:
// its own contact and FCU2 lists, not the tunnel shutter's release lists,
// whose items are another range's devices.
TEST(PageImpressions, AppareilsDuVoletPlafonnierSesPropres)
{
    TBatimentTmx etude(1);
    auto colonne = Colonne(1, 3000, 0);
    TEtage &e = *colonne->GetItem(1);
    e.Nature = NatureHovimat;
    e.IIHovimatContac = 3;
    e.IIHovimatFcu2 = 0;
    e.IIVentEmission = 1;
    e.IIVentRupture = 0;
    const TFicheVoletModeVolet fiche = FicheEtage(etude, *colonne, e, TOptionsInitCol());
    EXPECT_EQ(fiche.vDeclencheur, QStringLiteral("VDS48+FCU1+DCU1"));
    EXPECT_EQ(fiche.vDeclencheur2, QStringLiteral("FCU2+DCU2"));
}

TEST(PageImpressions, TitreDuConduit)
{
    const QStringList lignes = TitreImpressionConduit(QStringLiteral("VH1"), QStringLiteral("14/03/2024"));
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_EQ(lignes[0], QStringLiteral("VH1 (le 14/03/2024)"));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Les éventuels schémas de principe")));
    EXPECT_TRUE(lignes[4].endsWith(QStringLiteral("le cas échéant de l'entreprise spécialisée.")));
}

TEST(PageImpressions, NomDeFichierLibre)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Tromalyxe_2024_03_14_10_20_30.pdf"));
    EXPECT_EQ(NomFichierLibre(nom), nom);
    QFile(nom).open(QIODevice::WriteOnly);
    const QString deuxieme = NomFichierLibre(nom);
    EXPECT_EQ(deuxieme, dossier.filePath(QStringLiteral("Tromalyxe_2024_03_14_10_20_30_2.pdf")));
    QFile(deuxieme).open(QIODevice::WriteOnly);
    EXPECT_EQ(NomFichierLibre(nom), dossier.filePath(QStringLiteral("Tromalyxe_2024_03_14_10_20_30_3.pdf")));
}
