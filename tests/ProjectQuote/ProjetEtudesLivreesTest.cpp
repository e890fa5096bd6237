// The shipped sample studies seen through the project page: the rows of
// their conduits, the withdrawn-product check before saving, and a study
// without withdrawn product saved and read back unchanged.
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"
#include "ProjectQuote/Engine/LignesConduits.h"
#include "ProjectQuote/Engine/ProduitsRetires.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/EtudeOutils.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace GestionProjetFixtures;

namespace {

using Banc = BancControleur;

QString Ligne(const TLigneConduit &l)
{
    return QStringList{l.nom, l.nombreEtage, l.ventilateur, l.debit, QString::number(l.image)}.join(QLatin1Char('|'));
}

} // namespace

TEST(ProjetEtudesLivrees, ResidenceLesTilleuls)
{
    Banc b;
    ASSERT_TRUE(b.controleur->OuvreProjet(TestSupport::sourcePath("Exemples/Residence_Les_Tilleuls.etx")))
        << b.demandeur.journal.join('\n').toStdString();
    EXPECT_TRUE(b.demandeur.journal.isEmpty());
    EXPECT_EQ(b.controleur->Etat(), TEtatPageProjet::Listes);
    EXPECT_FALSE(b.controleur->ProjetModifie());
    ASSERT_GE(b.controleur->NombreConduits(0), 2);
    ASSERT_GE(b.controleur->NombreConduits(1), 1);
    EXPECT_EQ(Ligne(LigneConduit(*b.controleur->Conduit(0, 1))), "VH1|8|Zumerak F400 315 1V|6480 m3/h|1");
    // VH2's warning: a fire on its lowest floor makes the Mafru 3 move
    // 12030 m3/h, past the end of its curve (12000).
    EXPECT_EQ(Ligne(LigneConduit(*b.controleur->Conduit(0, 2))), "VH2|12|Mafru 3|9430 m3/h|2");
    const TLigneConduit vb1 = LigneConduit(*b.controleur->Conduit(1, 1));
    EXPECT_EQ(vb1.nom, "VB1");
    EXPECT_EQ(vb1.ventilateur, "Ouvrants de désenfumage");
    EXPECT_EQ(vb1.image, 0);

    // Its tunnel shutter blocks the save: the message says nothing was saved,
    // names the conduit and the floor and how to replace the product.
    const QString fichier = b.dossier.filePath("tilleuls.etx");
    b.demandeur.fichiers = {fichier};
    EXPECT_FALSE(b.controleur->EnregistrerProjet());
    EXPECT_EQ(b.demandeur.journal,
              QStringList{"W:L'étude « Résidence Les Tilleuls - Bâtiment A » n'a pas été enregistrée : elle contient "
                          "des produits qui ne sont plus proposés.\n\nPrésence de Zobu dans les conduits suivants :\n"
                          "- VH2 : niveau « VH2-P1 »\n\nPrésence de Brodimexa dans les conduits suivants :\n- VB1 : "
                          "niveaux « VB1-R+5 », « VB1-R+4 », « VB1-R+3 », « VB1-R+2 », « VB1-R+1 », « VB1-RDC »"
                          "\n\nPour l'enregistrer, remplacez ces produits : ouvrez chaque "
                          "conduit cité (double-clic sur sa ligne) et choisissez pour les niveaux cités un produit "
                          "encore proposé."});
    EXPECT_FALSE(QFileInfo::exists(fichier));
    EXPECT_EQ(b.demandeur.fichiers.size(), 1u); // no dialog was shown
    // Its conduits each stand in exactly one list, numbered without gaps.
    for (const TColonne *c : *BatimentEnCours)
        EXPECT_TRUE((c->IndexConduit == 0) != (c->OrdreConduit == 0)) << c->NomColonne.toStdString();
}

TEST(ProjetEtudesLivrees, EtudeSansProduitRetireEnregistreeEtRelue)
{
    int relues = 0;
    const QStringList fichiers = QDir(TestSupport::sourcePath("Exemples")).entryList({"*.etx"}, QDir::Files, QDir::Name);
    for (const QString &nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        Banc b;
        ASSERT_TRUE(b.controleur->OuvreProjet(TestSupport::sourcePath("Exemples/") + nom));
        bool retire = false;
        for (const TControleRetire c : kOrdreControlesRetires)
            retire = retire || !ConduitsProduitsRetires(BatimentEnCours, c).isEmpty();
        if (retire)
            continue;
        ++relues;
        const QString fichier = b.chemin("copie.etx");
        b.demandeur.fichiers = {fichier};
        ASSERT_TRUE(b.controleur->EnregistrerProjet()) << b.demandeur.journal.join('\n').toStdString();
        EXPECT_EQ(b.demandeur.genres(), QStringList{"S"});
        TResultatLectureEtude relue = LitFichierEtude(fichier, QStringLiteral("1.0.0.1"));
        ASSERT_TRUE(relue.Reussi()) << relue.message.toStdString();
        EXPECT_EQ(EtudeOutils::DifferencesEtudes(*BatimentEnCours, *relue.etude), QStringList{});
    }
    EXPECT_GE(relues, 1);
}
