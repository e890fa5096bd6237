// The program as shipped on a system set to English: it speaks French all
// the same, down to the sizes and dates Qt's own file dialog writes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#ifdef TMX_PILOTE_PROGRAMME
namespace {

// The program started as a user starts it (its own entry, the test setting
// nothing), on a system whose language is English: the open dialog of the
// project page lists a study's size and date the French way.
TEST(AppSystemeAnglais, LeDialogueDOuvertureListeEnFrancais)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const char *sousDossier : {"etudes", "maison/run", "maison/config", "maison/share"})
        QDir(dossier.path()).mkpath(QString::fromLatin1(sousDossier));
    QFile::setPermissions(dossier.filePath(QStringLiteral("maison/run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        QFile etude(dossier.filePath(QStringLiteral("etudes/Tour A.etx")));
        ASSERT_TRUE(etude.open(QIODevice::WriteOnly));
        etude.write(QByteArray(1300, ' '));
        ASSERT_TRUE(etude.flush());   // written before its date is set
        ASSERT_TRUE(etude.setFileTime(QDateTime(QDate(2025, 11, 28), QTime(17, 45)), QFileDevice::FileModificationTime));
    }
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : environnement.keys())
        if (variable.startsWith(QLatin1String("LC_")) || variable == QLatin1String("LANGUAGE"))
            environnement.remove(variable);
    environnement.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // User folders of its own: no other instance holds its lock, and the
    // preferences it writes are read by no other test.
    environnement.insert(QStringLiteral("HOME"), dossier.filePath(QStringLiteral("maison")));
    environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), dossier.filePath(QStringLiteral("maison/run")));
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("maison/config")));
    environnement.insert(QStringLiteral("XDG_DATA_HOME"), dossier.filePath(QStringLiteral("maison/share")));
    environnement.insert(QStringLiteral("TMX_PILOTE_DOSSIER"), dossier.filePath(QStringLiteral("etudes")));
    environnement.insert(QStringLiteral("TMX_PILOTE_FICHIER"), QStringLiteral("Tour A.etx"));
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    programme.start(QStringLiteral(TMX_PILOTE_PROGRAMME), {});
    // The bound only ends a program that hangs; a slow one is waited for.
    const bool fini = programme.waitForFinished(300000);
    if (!fini) {
        programme.kill();
        programme.waitForFinished();
    }
    const QString sortie = QString::fromUtf8(programme.readAllStandardOutput());
    const std::string recit = sortie.toStdString() + QString::fromLocal8Bit(programme.readAllStandardError()).toStdString();
    ASSERT_TRUE(fini) << recit;
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit) << recit;
    EXPECT_EQ(programme.exitCode(), 0) << recit;
    const auto valeur = [&](const char *cle) {
        return QRegularExpression(QStringLiteral("^%1 (.*)$").arg(QLatin1String(cle)), QRegularExpression::MultilineOption)
            .match(sortie)
            .captured(1);
    };
    ASSERT_EQ(valeur("SYSTEME"), QStringLiteral("en_US")) << recit;
    const QStringList ligne = valeur("LIGNE").split(QLatin1Char('|'));
    ASSERT_EQ(ligne.size(), 4) << recit;
    EXPECT_EQ(ligne[0], QStringLiteral("Tour A.etx"));
    // 1300 octets are 1,27 Kio.
    EXPECT_EQ(ligne[1], QStringLiteral("1,27 Kio"));
    EXPECT_EQ(ligne[3], QStringLiteral("28/11/2025 17:45"));
}

} // namespace
#endif
