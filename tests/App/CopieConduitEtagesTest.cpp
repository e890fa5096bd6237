// A conduit copied and pasted on the project page, then given a floor on the
// column page: the copy holds the floors of its source, marks included, and
// each floor's mark names the level the floor is on once a floor is added.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"
#include "SessionColonne.h"

#include "ColumnDesign/Engine/RenduEtage.h"
#include "Platform/Ui/Grille.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>

namespace {

const QString kBelvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");

// The marks of the conduit's floors, by floor number.
std::map<int, QString> Reperes(const TColonne &c)
{
    std::map<int, QString> m;
    for (const TEtage *e : c)
        if (e->Nature != NatureTourelle && e->Nature != NatureDefaut)
            m[e->NumEtage] = RepereEtage(c, *e);
    return m;
}

} // namespace

// Belvédère VH2 copied and pasted: « Copie de VH2 » keeps its source's
// shutter marks (the copy is a copy of every floor). « Ajouter un étage »
// then puts a floor under them: it is the ground floor, named by the
// conduit and its level, and every floor above reads the level it is now on
// (its grid row shows it); no two floors read the same level. The conduit
// counts one floor more. Inserting and removing a floor move the marks
// above it the same way.
TEST(CopieConduitEtages, ReperesApresAjoutDUnEtageALaCopie)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(kBelvedere));
    auto *liste = s.gestion->findChild<QTableWidget *>(QStringLiteral("adv_extrac"));
    ASSERT_NE(liste, nullptr);
    const TColonne *vh2 = TSessionColonne::conduit(QStringLiteral("VH2"));
    ASSERT_NE(vh2, nullptr);
    liste->setCurrentCell(vh2->NumColonne - 1, 0);
    liste->selectRow(vh2->NumColonne - 1);
    s.gestion->findChild<QPushButton *>(QStringLiteral("bt_copcol"))->click();
    s.gestion->findChild<QPushButton *>(QStringLiteral("bt_colcol"))->click();
    TColonne *copie = TSessionColonne::conduit(QStringLiteral("Copie de VH2"));
    ASSERT_NE(copie, nullptr);
    const std::map<int, QString> source{{1, "VH2-R+3"}, {2, "VH2-R+2"}, {3, "VH2-R+1"}, {4, "VH2-RDC"}};
    ASSERT_EQ(Reperes(*vh2), source);
    EXPECT_EQ(Reperes(*copie), source);

    s.entre(*copie);
    const int etages = copie->NombreEtage;
    s.page->findChild<QPushButton *>(QStringLiteral("btAjouterEtage"))->click();
    QApplication::processEvents();
    const std::map<int, QString> attendus{
        {1, "VH2-R+4"}, {2, "VH2-R+3"}, {3, "VH2-R+2"}, {4, "VH2-R+1"}, {5, "Copie de VH2-RDC"}};
    EXPECT_EQ(Reperes(*copie), attendus);
    EXPECT_EQ(copie->NombreEtage, etages + 1);
    // The placed floors show their mark on their row.
    const Platform::Grille *grille = s.page->GrilleEtages();
    ASSERT_EQ(grille->rowCount(), 6);
    for (int ligne = 1; ligne <= 4; ++ligne) {
        QString texte;
        for (int colonne = 0; colonne < grille->columnCount(); ++colonne)
            texte += ProgrammeColonne::TexteLigne(grille, ligne, colonne) + QLatin1Char('\n');
        EXPECT_TRUE(texte.split(QLatin1Char('\n')).contains(attendus.at(ligne))) << ligne << ": " << texte.toStdString();
    }
    // A floor inserted above floor 2 pushes floor 1 a level up; removing it
    // brings floor 1 back. One floor more, then one less.
    s.page->SelectionnerEtage(2);
    s.page->miInsererEtageClick();
    EXPECT_EQ(Reperes(*copie), (std::map<int, QString>{{1, "VH2-R+5"}, {2, "Copie de VH2-R+4"}, {3, "VH2-R+3"},
                                                       {4, "VH2-R+2"}, {5, "VH2-R+1"}, {6, "Copie de VH2-RDC"}}));
    EXPECT_EQ(copie->NombreEtage, etages + 2);
    s.page->SelectionnerEtage(2);
    s.page->btSupprimerEtageClick();
    EXPECT_EQ(Reperes(*copie), attendus);
    EXPECT_EQ(copie->NombreEtage, etages + 1);
    // The source is as it was.
    EXPECT_EQ(Reperes(*vh2), source);
}
