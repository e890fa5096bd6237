// The study model sits at the bottom of the tree, on Platform only: none of
// its files includes a header of a subsystem above it (the program and its
// start-up wiring live in App/). Platform includes nothing of the subsystems.
#include <gtest/gtest.h>

#include "common/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

TEST(Couches, ModeleEtPlateformeNIncluentRienAuDessus)
{
    struct Couche {
        const char *dossier;
        QStringList permis;   // first folder of the include paths it may use
    };
    const Couche couches[] = {{"StudyModel", {"StudyModel", "Platform"}}, {"Platform", {"Platform"}}};
    // A project include names its subsystem folder first: "Folder/...".
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([A-Za-z0-9_]+)/"));
    for (const Couche &c : couches) {
        int fichiers = 0;
        QDirIterator it(TestSupport::sourcePath(QString::fromLatin1(c.dossier)), {"*.h", "*.cpp", "*.in"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            ++fichiers;
            int numero = 0;
            while (!f.atEnd()) {
                const QString ligne = QString::fromUtf8(f.readLine());
                ++numero;
                const QRegularExpressionMatch m = include.match(ligne);
                if (m.hasMatch()) {
                    EXPECT_TRUE(c.permis.contains(m.captured(1)))
                        << f.fileName().toStdString() << ":" << numero << ": " << ligne.trimmed().toStdString();
                }
            }
        }
        EXPECT_GT(fichiers, 10) << c.dossier;
    }
}
