// The converter as the main program calls it: two arguments, the XML quote
// beside the binary file, present exactly when the conversion succeeded.
#include "FichierDevisTest.h"

#include "QuoteConverter/Engine/LectureDevis.h"
#include "QuoteConverter/Engine/Wespardin.h"
#include "QuoteConverter/Engine/u_DevToDostramekin.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "common/TestSupport.h"

using namespace FichierDevisTest;

namespace {

QByteArray contenu(const QString &chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// Runs the program's main block on a conversion call; gives what it wrote to
// standard output. Its exit code is 1 exactly when it wrote a reason, and
// nothing goes to standard error.
QString execute(const QStringList &arguments)
{
    QString sortie, erreurs;
    QTextStream flux(&sortie), fluxErreurs(&erreurs);
    const int code = ExecuteWespardin(arguments, flux, fluxErreurs);
    flux.flush();
    EXPECT_EQ(code, sortie.isEmpty() ? 0 : 1) << sortie.toStdString();
    EXPECT_EQ(erreurs, QString());
    return sortie;
}

const QByteArray DevisSimple = fichier({ligneTag("<COMM>", "*** Projet ***"), article("4711", "Volet", 2)});

} // namespace

TEST(QuoteConverterProgramme, WritesTheXmlQuoteBesideTheBinaryFile)
{
    QTemporaryDir dossier;
    const QString dev = TestSupport::writeFile(dossier.filePath("Q12.DEV"), DevisSimple);
    TestSupport::writeFile(dossier.filePath("Q12.xml"), "<ancien devis/>");
    const QString avant = QDate::currentDate().toString("yyyyMMdd");
    EXPECT_EQ(execute({dev, QStringLiteral("Résidence été")}), QString());
    const QString apres = QDate::currentDate().toString("yyyyMMdd");

    QStringList xml = aplatit(contenu(dossier.filePath("Q12.xml")));
    ASSERT_GE(xml.size(), 2);
    EXPECT_TRUE(xml[1] == "TDevis/FDate=" + avant || xml[1] == "TDevis/FDate=" + apres) << xml[1].toStdString();
    xml[1] = "TDevis/FDate=" + avant;
    EXPECT_EQ(xml, attenduEntete(QStringLiteral("Résidence été"), avant) + attenduCommentaire("20000", "*** Projet ***")
                       + attenduArticle("2", "4711", "Volet"));
    EXPECT_TRUE(QFile::exists(dev)) << "the caller deletes the binary file";
}

TEST(QuoteConverterProgramme, WrongArgumentsAndMissingFilesWriteNothing)
{
    QTemporaryDir dossier;
    const QString dev = TestSupport::writeFile(dossier.filePath("Q.DEV"), DevisSimple);
    const QString xml = dossier.filePath("Q.xml");
    // A call that names no file and project converts nothing and is no
    // success: the usage goes to standard error, with the exit code 2.
    for (const QStringList &arguments : {QStringList{}, QStringList{dev}, QStringList{"-h"},
                                         QStringList{dev, "Projet", "En trop"}}) {
        QString sortie, erreurs;
        QTextStream flux(&sortie), fluxErreurs(&erreurs);
        EXPECT_EQ(ExecuteWespardin(arguments, flux, fluxErreurs), 2) << arguments.size();
        EXPECT_EQ(sortie, QString()) << arguments.size();
        EXPECT_EQ(erreurs, UsageWespardin()) << arguments.size();
        EXPECT_FALSE(QFile::exists(xml)) << arguments.size();
    }
    EXPECT_TRUE(UsageWespardin().startsWith(QStringLiteral("Utilisation : Wespardin \"<fichier>.DEV\" \"<nom du projet>\"")));
    // Asked for alone, the usage is an answer, not a failure.
    {
        QString sortie, erreurs;
        QTextStream flux(&sortie), fluxErreurs(&erreurs);
        EXPECT_EQ(ExecuteWespardin({QStringLiteral("--help")}, flux, fluxErreurs), 0);
        EXPECT_EQ(sortie, UsageWespardin());
        EXPECT_EQ(erreurs, QString());
    }
    // No conversion is attempted for a missing file or a folder: the reason
    // is told, and an earlier quote of that name is left alone.
    const QString ancien = TestSupport::writeFile(dossier.filePath("Absent.xml"), "<ancien devis/>");
    EXPECT_EQ(execute({dossier.filePath("Absent.DEV"), "Projet"}),
              "EConversionDevis: Le fichier « " + dossier.filePath("Absent.DEV")
                  + " » ne peut pas être converti : il n'existe pas.\n");
    EXPECT_EQ(execute({dossier.path(), "Projet"}), "EConversionDevis: Le fichier « " + dossier.path()
                                                       + " » ne peut pas être converti : c'est un dossier, pas un "
                                                         "fichier.\n");
    EXPECT_EQ(contenu(ancien), "<ancien devis/>");
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"Absent.xml", "Q.DEV"}));
}

TEST(QuoteConverterProgramme, AnEarlierQuoteThatCannotBeRemovedIsReportedOnStandardOutput)
{
    QTemporaryDir dossier;
    const QString dev = TestSupport::writeFile(dossier.filePath("Q.DEV"), DevisSimple);
    const QString xml = dossier.filePath("Q.xml");
    ASSERT_TRUE(QDir().mkpath(xml + "/occupe"));
    EXPECT_EQ(execute({dev, "Projet"}),
              "EConversionDevis: Impossible de supprimer l'ancien devis « " + xml + " ».\n");
    EXPECT_TRUE(QFileInfo(xml).isDir());
}

TEST(QuoteConverterProgramme, ABinaryFileNamedLikeItsXmlQuoteIsLeftAlone)
{
    QTemporaryDir dossier;
    const QString dev = TestSupport::writeFile(dossier.filePath("Z.xml"), DevisSimple);
    EXPECT_EQ(execute({dev, "Projet"}),
              "EConversionDevis: Le fichier « " + dev + " » porte le nom du devis XML à écrire : il n'est pas converti.\n");
    QFile f(dev);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), DevisSimple);
    tabdevis table;
    ASSERT_TRUE(OuvertureOldGrumalet(dev, table));
    EXPECT_FALSE(DevToDostramekin(table, dev, "Projet", true));
    EXPECT_TRUE(QFile::exists(dev));
}

// A folder that takes no new file, whatever the user's rights: the binary
// file is reached through the process's own descriptor folder, where no file
// can be made. The reason is told in French and no XML quote appears.
TEST(QuoteConverterProgramme, AnUnwritableFolderIsToldAndWritesNothing)
{
    QTemporaryDir dossier;
    QFile source(TestSupport::writeFile(dossier.filePath("Q.DEV"), DevisSimple));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString dev = QStringLiteral("/proc/self/fd/%1").arg(source.handle());
    ASSERT_TRUE(QFileInfo(dev).isFile());
    EXPECT_EQ(execute({dev, "Projet"}), "EConversionDevis: Le devis XML « " + dev
                                            + ".xml » n'a pas pu être écrit : vous n'avez pas le droit d'écrire dans "
                                              "le dossier « /proc/self/fd ».\n");
    EXPECT_FALSE(QFileInfo::exists(dev + ".xml"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"Q.DEV"});
}

TEST(QuoteConverterProgramme, DevToDostramekinWritesTheQuoteOnlyWhenItSucceeds)
{
    QTemporaryDir dossier;
    const QString dev = TestSupport::writeFile(dossier.filePath("a.b.DEV"), DevisSimple);
    tabdevis table;
    ASSERT_TRUE(OuvertureOldGrumalet(dev, table));

    // The XML name is taken in place by a folder: no quote, the binary file stays.
    const QString xml = dossier.filePath("a.b.xml");
    ASSERT_TRUE(QDir().mkpath(xml + "/occupe"));
    EXPECT_FALSE(DevToDostramekin(table, dev, "Projet", true));
    EXPECT_TRUE(QFile::exists(dev));
    ASSERT_TRUE(QDir(xml).removeRecursively());

    // Success: the binary file is deleted when asked.
    EXPECT_TRUE(DevToDostramekin(table, dev, "Projet", true));
    EXPECT_TRUE(QFileInfo(xml).isFile());
    EXPECT_FALSE(QFile::exists(dev));
}

TEST(QuoteConverterProgramme, XmlNameReplacesTheLastExtensionOfTheFileName)
{
    const struct {
        const char *dev;
        const char *xml;
    } cas[] = {
        {"/d/Q12.DEV", "/d/Q12.xml"}, {"/d/a.b.DEV", "/d/a.b.xml"}, {"/d/Q12", "/d/Q12.xml"},
        {"/d.x/Q", "/d.x/Q.xml"},     {"Q.dev", "Q.xml"},           {"/d/.DEV", "/d/.xml"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NomFichierXmlDevis(c.dev), c.xml);
}

TEST(QuoteConverterProgramme, AFileThatIsNotAWholeQuoteGivesNoXmlAndItsReason)
{
    QTemporaryDir dossier;
    const QByteArray tronque = contenu(TestSupport::dataPath("devis/tronque.DEV"));
    ASSERT_EQ(tronque.size(), 1626);
    const QByteArray version5 = entetes("5.0;05/03/2025");
    const struct {
        const char *nom;
        QByteArray octets;
        QString raison; // after the file's name
    } cas[] = {
        {"tronque.DEV", tronque,
         " n'est pas un devis complet : sa taille (1626 octets) n'est pas un nombre entier d'enregistrements de 256 "
         "octets ; il a sans doute été tronqué."},
        {"vide.DEV", QByteArray(),
         " n'est pas un devis complet : il fait 0 octets, moins que les trois en-têtes d'un devis (768 octets)."},
        {"entetes.DEV", entetes().left(700),
         " n'est pas un devis complet : il fait 700 octets, moins que les trois en-têtes d'un devis (768 octets)."},
        {"autre.DEV", QByteArray(1024, 'x'),
         " n'est pas un devis : son enregistrement 1 n'est pas l'en-tête « header1 » d'un devis."},
        {"sans3.DEV", entetes().left(512) + article("1", "Ligne", 1).octets(),
         " n'est pas un devis : son enregistrement 3 n'est pas l'en-tête « header3 » d'un devis."},
        {"bloc.DEV", version5 + QByteArray(1024, '\0'),
         " n'est pas un devis complet : le bloc de 2048 octets qui suit les en-têtes d'un devis de version 5 ou plus "
         "est tronqué."},
    };
    for (const auto &c : cas) {
        const QString dev = TestSupport::writeFile(dossier.filePath(c.nom), c.octets);
        const QString xml = NomFichierXmlDevis(dev);
        TestSupport::writeFile(xml, "<devis d'un essai précédent/>");
        EXPECT_EQ(execute({dev, "Projet"}), "EConversionDevis: Le fichier « " + dev + " »" + c.raison
                                                + "\n")
            << c.nom;
        EXPECT_FALSE(QFile::exists(xml)) << c.nom;
        EXPECT_TRUE(QFile::exists(dev)) << c.nom;
    }
    // Whole files convert: headers only, and a version 5 file with its block.
    for (const QByteArray &octets : {entetes(), version5 + QByteArray(2048, '\0') + article("8", "Bloc", 1).octets()}) {
        const QString dev = TestSupport::writeFile(dossier.filePath("entier.DEV"), octets);
        EXPECT_EQ(execute({dev, "Projet"}), QString());
        EXPECT_TRUE(QFile::exists(dossier.filePath("entier.xml")));
    }
}

#ifdef TMX_WESPARDIN
// The built program, as the main program and a shell start it: its exit code
// says whether the XML quote was written.
TEST(QuoteConverterProgramme, TheBuiltProgramTellsItsOutcomeByItsExitCode)
{
    QTemporaryDir dossier;
    const QString dev = TestSupport::writeFile(dossier.filePath("Q.DEV"), DevisSimple);
    const struct {
        QStringList arguments;
        int code;
        bool sortie, erreurs;   // something written there
    } cas[] = {
        {{dev, "Projet"}, 0, false, false},
        {{dossier.filePath("Absent.DEV"), "Projet"}, 1, true, false},
        {{}, 2, false, true},
        {{dev}, 2, false, true},
        {{"--help"}, 0, true, false},
        {{dev, "Projet", "En trop"}, 2, false, true},
    };
    for (const auto &c : cas) {
        QProcess programme;
        programme.start(QStringLiteral(TMX_WESPARDIN), c.arguments);
        ASSERT_TRUE(programme.waitForFinished(30000)) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programme.exitCode(), c.code) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!programme.readAllStandardOutput().isEmpty(), c.sortie) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(!programme.readAllStandardError().isEmpty(), c.erreurs) << c.arguments.join(' ').toStdString();
    }
    EXPECT_TRUE(QFile::exists(dossier.filePath("Q.xml")));
    EXPECT_FALSE(QFile::exists(dossier.filePath("Absent.xml")));
}
#endif
