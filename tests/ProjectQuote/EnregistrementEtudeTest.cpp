// The save dialog of a study through its real dialog: the name it gives ends
// with « .etx », and it asks before replacing that file. The open dialog
// lists its folder in French.
#include "ProjectQuote/Forms/DemandeurFenetres.h"
#include "common/FenetresEcran.h"
#include "common/PiloteEnregistrement.h"
#include "common/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EnregistrementEtude, LeDialogueDemandeAvantDeRemplacerLEtude)
{
    QTemporaryDir dossier;
    TestSupport::writeFile(dossier.filePath(QStringLiteral("Tour A.etx")), "<etude/>");
    TDemandeurFenetres demandeur(nullptr);
    const struct {
        const char *tape;
        bool remplacer;
        const char *question, *choisi;
    } cas[] = {
        {"Tour A", false, "Tour A.etx", ""},
        {"Tour A", true, "Tour A.etx", "Tour A.etx"},
        {"Tour B", true, "", "Tour B.etx"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.tape << (c.remplacer ? ", replaced" : ", kept"));
        PiloteEnregistrement pilote(QString::fromUtf8(c.tape), c.remplacer);
        const QString choisi = demandeur.FichierAEnregistrer(dossier.path(), QStringLiteral("Tour A"));
        ASSERT_TRUE(pilote.vu);
        EXPECT_EQ(pilote.suffixe, QStringLiteral("etx"));
        EXPECT_TRUE(pilote.demandeAvantDeRemplacer);
        EXPECT_EQ(choisi, *c.choisi ? dossier.filePath(QString::fromUtf8(c.choisi)) : QString());
        if (*c.question) {
            EXPECT_TRUE(pilote.question.contains(QString::fromUtf8(c.question))) << pilote.question.toStdString();
        } else {
            EXPECT_TRUE(pilote.question.isEmpty()) << pilote.question.toStdString();
        }
    }
}

// The open dialog speaks French as the save dialog does, with Qt's formats
// in French as the program sets them: a study's size and date the French
// way, not the system's; its captions Qt's French for each of them.
TEST(EnregistrementEtude, LeDialogueDOuvertureListeEnFrancais)
{
    QtEnFrancais francais;
    QTemporaryDir dossier;
    {
        QFile etude(dossier.filePath(QStringLiteral("Tour A.etx")));
        ASSERT_TRUE(etude.open(QIODevice::WriteOnly));
        etude.write(QByteArray(1300, ' '));
        ASSERT_TRUE(etude.flush());   // written before its date is set
        ASSERT_TRUE(etude.setFileTime(QDateTime(QDate(2025, 11, 28), QTime(17, 45)), QFileDevice::FileModificationTime));
    }
    TDemandeurFenetres demandeur(nullptr);
    QStringList ligne, libelles;
    EXPECT_TRUE(FenetresEcran::SurModale([&] { EXPECT_TRUE(demandeur.FichierAOuvrir(dossier.path()).isEmpty()); },
                                         [&](QWidget &fenetre) {
                                             auto *dialogue = qobject_cast<QFileDialog *>(&fenetre);
                                             ASSERT_NE(dialogue, nullptr);
                                             ligne = LigneDeLaListe(*dialogue, QStringLiteral("Tour A.etx"));
                                             libelles = LibellesDuDialogue(*dialogue);
                                         }));
    EXPECT_EQ(libelles, (QStringList{"Voir dans :", "&Nom de fichier :", "Fichiers de type :", "&Ouvrir"}));
    ASSERT_EQ(ligne.size(), 4) << ligne.join(QLatin1Char('|')).toStdString();
    // 1300 octets are 1,27 Kio.
    EXPECT_EQ(ligne[1], QStringLiteral("1,27 Kio"));
    EXPECT_EQ(ligne[3], QStringLiteral("28/11/2025 17:45"));
}
