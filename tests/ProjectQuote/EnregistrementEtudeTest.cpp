// The save dialog of a study through its real dialog: the name it gives ends
// with « .etx », and it asks before replacing that file.
#include "ProjectQuote/Forms/DemandeurFenetres.h"
#include "common/PiloteEnregistrement.h"
#include "common/TestSupport.h"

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
