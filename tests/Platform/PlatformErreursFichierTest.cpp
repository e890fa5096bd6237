// Failures of reading and writing files told in French, found from the file
// system; reading a regular file whole under a size limit.
#include <gtest/gtest.h>

#include "Platform/Core/ErreursFichier.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Platform::CauseEchecFichier;
using Platform::OperationFichier;

QString Ecrit(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    return chemin;
}

// Each failure a user can meet, as the file system shows it: its cause and a
// sentence naming the file with the words of that cause.
TEST(PlatformErreursFichier, CausesEtMessages)
{
    QTemporaryDir dossier;
    const QString fichier = Ecrit(dossier.filePath(QStringLiteral("présent.txt")), "x");
    QDir(dossier.path()).mkdir(QStringLiteral("sous-dossier"));
    struct Cas {
        QString chemin;
        OperationFichier operation;
        CauseEchecFichier cause;
        const char *mots;
    };
    const Cas cas[] = {
        {dossier.filePath(QStringLiteral("absent.etx")), OperationFichier::Lecture, CauseEchecFichier::Absent, "n'existe pas"},
        {dossier.filePath(QStringLiteral("manque/a.etx")), OperationFichier::Lecture, CauseEchecFichier::DossierAbsent, "le dossier"},
        {dossier.filePath(QStringLiteral("manque/a.etx")), OperationFichier::Enregistrement, CauseEchecFichier::DossierAbsent, "n'existe pas"},
        {fichier + QStringLiteral("/a.etx"), OperationFichier::Enregistrement, CauseEchecFichier::CheminBarreParUnFichier, "est un fichier, pas un dossier"},
        {dossier.filePath(QStringLiteral("sous-dossier")), OperationFichier::Lecture, CauseEchecFichier::EstUnDossier, "c'est un dossier"},
        {dossier.filePath(QStringLiteral("sous-dossier")), OperationFichier::Enregistrement, CauseEchecFichier::EstUnDossier, "c'est un dossier"},
        {QStringLiteral("/dev/null"), OperationFichier::Lecture, CauseEchecFichier::PasUnFichierOrdinaire, "pas un fichier ordinaire"},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(Platform::causeEchecFichier(c.chemin, c.operation), c.cause) << c.chemin.toStdString();
        const QString message = Platform::messageEchecFichier(c.chemin, c.operation);
        EXPECT_TRUE(message.contains(QStringLiteral("« %1 »").arg(c.chemin))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.mots))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QLatin1Char('.'))) << message.toStdString();
    }
    EXPECT_TRUE(Platform::messageEchecFichier(fichier, OperationFichier::Enregistrement).contains("n'a pas pu être enregistré"));
}

// Folders that take no file whatever the user's rights (the tests run as the
// administrator too): a file standing where a folder should be, and system
// folders that refuse new entries. The save fails, and the whole sentence says
// why in French, naming the file once and the obstacle.
TEST(PlatformErreursFichier, DossiersQuiNAcceptentRien)
{
    QTemporaryDir dossier;
    const QString fichier = Ecrit(dossier.filePath(QStringLiteral("notes.txt")), "x");
    struct Cas {
        QString chemin;
        CauseEchecFichier cause;
        QString message;
    };
    const QString sousFichier = fichier + QStringLiteral("/plans/fiche.pdf");
    const Cas cas[] = {
        {sousFichier, CauseEchecFichier::CheminBarreParUnFichier,
         QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : « %2 » est un fichier, pas un dossier.")
             .arg(sousFichier, fichier)},
        {QStringLiteral("/proc/fiche.pdf"), CauseEchecFichier::AccesRefuse,
         QStringLiteral("Le fichier « /proc/fiche.pdf » n'a pas pu être enregistré : vous n'avez pas le droit "
                        "d'écrire dans le dossier « /proc ».")},
        {QStringLiteral("/sys/devis.csv"), CauseEchecFichier::AccesRefuse,
         QStringLiteral("Le fichier « /sys/devis.csv » n'a pas pu être enregistré : vous n'avez pas le droit "
                        "d'écrire dans le dossier « /sys ».")},
    };
    for (const Cas &c : cas) {
        QSaveFile f(c.chemin);
        ASSERT_FALSE(f.open(QIODevice::WriteOnly)) << c.chemin.toStdString();
        EXPECT_EQ(Platform::causeEchecFichier(c.chemin, OperationFichier::Enregistrement, f.error()), c.cause)
            << c.chemin.toStdString();
        EXPECT_EQ(Platform::messageEchecFichier(c.chemin, OperationFichier::Enregistrement, f.error()), c.message);
    }
    EXPECT_EQ(Platform::messageEchecFichier(sousFichier, OperationFichier::Lecture),
              QStringLiteral("Le fichier « %1 » ne peut pas être lu : « %2 » est un fichier, pas un dossier.")
                  .arg(sousFichier, fichier));
    QByteArray octets;
    EXPECT_EQ(Platform::litFichierOrdinaire(sousFichier, 10, octets), CauseEchecFichier::CheminBarreParUnFichier);
}

// A write that finds no room says that the disk is full.
TEST(PlatformErreursFichier, DisquePlein)
{
    QFile plein(QStringLiteral("/dev/full"));
    if (!plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(plein.write(QByteArray(4096, 'x')), -1);
    EXPECT_EQ(Platform::causeEchecFichier(plein.fileName(), OperationFichier::Enregistrement, plein.error()),
              CauseEchecFichier::DisquePlein);
    EXPECT_TRUE(Platform::messageEchecFichier(plein.fileName(), OperationFichier::Enregistrement, plein.error())
                    .contains("le disque est plein"));
}

TEST(PlatformErreursFichier, AccesRefuse)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the administrator is refused nothing";
    QTemporaryDir dossier;
    const QString fichier = Ecrit(dossier.filePath(QStringLiteral("secret.txt")), "x");
    QFile::setPermissions(fichier, QFileDevice::WriteOwner);
    QByteArray octets;
    EXPECT_EQ(Platform::litFichierOrdinaire(fichier, 100, octets), CauseEchecFichier::AccesRefuse);
    EXPECT_TRUE(Platform::messageEchecFichier(fichier, OperationFichier::Lecture).contains("pas le droit de le lire"));
    QFile::setPermissions(fichier, QFileDevice::ReadOwner);
    QSaveFile f(fichier);
    EXPECT_FALSE(f.open(QIODevice::WriteOnly));
    EXPECT_EQ(Platform::causeEchecFichier(fichier, OperationFichier::Enregistrement, f.error()), CauseEchecFichier::LectureSeule);
}

// Regular files only, whole, under a limit counted on the bytes read: a
// pipe is refused at once instead of blocking, a device that never ends is
// not read.
TEST(PlatformErreursFichier, LectureDUnFichierOrdinaire)
{
    QTemporaryDir dossier;
    const QByteArray contenu = QByteArray(70000, 'a') + "fin";
    const QString fichier = Ecrit(dossier.filePath(QStringLiteral("f.bin")), contenu);
    QByteArray octets;
    EXPECT_EQ(Platform::litFichierOrdinaire(fichier, contenu.size(), octets), CauseEchecFichier::Aucune);
    EXPECT_EQ(octets, contenu);
    EXPECT_EQ(Platform::litFichierOrdinaire(fichier, contenu.size() - 1, octets), CauseEchecFichier::TropVolumineux);
    EXPECT_TRUE(octets.isEmpty());
    EXPECT_EQ(Platform::litFichierOrdinaire(Ecrit(dossier.filePath(QStringLiteral("vide")), {}), 10, octets), CauseEchecFichier::Aucune);
    EXPECT_TRUE(octets.isEmpty());

    const QString tube = dossier.filePath(QStringLiteral("tube"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    EXPECT_EQ(Platform::litFichierOrdinaire(tube, 100, octets), CauseEchecFichier::PasUnFichierOrdinaire);
    EXPECT_EQ(Platform::litFichierOrdinaire(QStringLiteral("/dev/zero"), 100, octets), CauseEchecFichier::PasUnFichierOrdinaire);
    EXPECT_EQ(Platform::litFichierOrdinaire(dossier.path(), 100, octets), CauseEchecFichier::EstUnDossier);
    EXPECT_EQ(Platform::litFichierOrdinaire(dossier.filePath(QStringLiteral("absent")), 100, octets), CauseEchecFichier::Absent);
}

} // namespace
