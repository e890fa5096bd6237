// The save dialogs of the quote's CSV export and of the downloaded update,
// through their real dialog: the name given keeps the file's type (« .csv »,
// the installer's own suffix), and the dialog asks before replacing that file.
#include "CloudServices/Forms/FrmChiffrageRapide.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "Platform/Core/Dossiers.h"
#include "common/PiloteEnregistrement.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The dialog given the proposed file: « x » typed where x.<suffix> exists
// asks first and, refused, gives nothing; a new name gets the suffix.
void Verifie(const std::function<QString()> &demande, const QTemporaryDir &dossier, const QString &suffixe)
{
    TestSupport::writeFile(dossier.filePath(QStringLiteral("x.") + suffixe), "ancien");
    {
        PiloteEnregistrement refuse(QStringLiteral("x"), false);
        EXPECT_TRUE(demande().isEmpty());
        ASSERT_TRUE(refuse.vu);
        EXPECT_EQ(refuse.suffixe, suffixe);
        EXPECT_TRUE(refuse.question.contains(QStringLiteral("x.") + suffixe)) << refuse.question.toStdString();
    }
    PiloteEnregistrement nouveau(QStringLiteral("nouveau"), false);
    EXPECT_EQ(demande(), dossier.filePath(QStringLiteral("nouveau.") + suffixe));
    EXPECT_TRUE(nouveau.question.isEmpty()) << nouveau.question.toStdString();
}

} // namespace

TEST(Enregistrements, ExportBemtraskEnCsv)
{
    QTemporaryDir dossier;
    Platform::definirDossierEnregistrement([&dossier] { return dossier.path(); });
    TFrm_ChiffrageRapide forme(dossier.filePath(QStringLiteral("PreferenceUtilisateur.dat")));
    Verifie([&forme] { return forme.echanges().FichierExport(QStringLiteral("Bemtrask_Tour A.csv")); }, dossier,
            QStringLiteral("csv"));
    Platform::definirDossierEnregistrement({});
}

TEST(Enregistrements, MiseAJourTelechargee)
{
    QTemporaryDir dossier;
    TfrmXMLMaj maj(dossier.path(), dossier.path());
    Verifie([&] { return maj.choisitFichier(dossier.filePath(QStringLiteral("Tromalyxe Setup 5.7.exe"))); }, dossier,
            QStringLiteral("exe"));
}
