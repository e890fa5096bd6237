// The curve export's save dialogs through their real dialog: the bitmap's
// name ends with « .bmp », the vector file's with « .pdf », and each asks
// before replacing that file. The names are typed whole: the dialogs open
// where the last export went, which an earlier run may have left elsewhere.
#include "DesignDialogs/Forms/CopyForm.h"
#include "Platform/Core/Dossiers.h"
#include "common/PiloteEnregistrement.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EnregistrementCourbe, LesDialoguesDemandentAvantDeRemplacer)
{
    QTemporaryDir dossier;
    Platform::definirDossierEnregistrement([&dossier] { return dossier.path(); });
    TCopyForm forme;
    const struct {
        bool bitmap;
        const char *suffixe;
    } cas[] = {{true, "bmp"}, {false, "pdf"}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.suffixe);
        const QString existant = dossier.filePath(QStringLiteral("courbe.") + QLatin1String(c.suffixe));
        TestSupport::writeFile(existant, "ancien");
        const auto demande = [&] { return c.bitmap ? forme.DemanderNomFichierBmp() : forme.DemanderNomFichierWmf(); };
        {
            PiloteEnregistrement refuse(dossier.filePath(QStringLiteral("courbe")), false);
            EXPECT_FALSE(demande());
            ASSERT_TRUE(refuse.vu);
            EXPECT_EQ(refuse.suffixe, QLatin1String(c.suffixe));
            EXPECT_TRUE(refuse.question.contains(QStringLiteral("courbe.") + QLatin1String(c.suffixe)))
                << refuse.question.toStdString();
        }
        PiloteEnregistrement nouveau(dossier.filePath(QStringLiteral("nouvelle")), false);
        EXPECT_TRUE(demande());
        EXPECT_TRUE(nouveau.question.isEmpty()) << nouveau.question.toStdString();
    }
    Platform::definirDossierEnregistrement({});
}
