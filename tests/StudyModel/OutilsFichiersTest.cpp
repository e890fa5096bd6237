// Text-file decoding, file routines, the waiting loader, versions and
// run-and-wait.
#include <gtest/gtest.h>

#include "Platform/Core/LectureFichier.h"
#include "Platform/Core/VersionExe.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "common/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

#include <stdexcept>

namespace {

// Each case checks three things: detection from the bytes, decoding, and re-encoding the text in
// the detected encoding back to the very same bytes, byte-order mark included. Empty input counts
// as UTF-8.
TEST(OutilsFichiers, EncodagesEtLignes)
{
    struct Cas { QByteArray octets; EncodageTexte encodage; const char *texte; };
    const Cas cas[] = {
        {"\xEF\xBB\xBF" "caf\xC3\xA9", EncodageTexte::Utf8AvecBom, "café"},
        {"caf\xC3\xA9", EncodageTexte::Utf8, "café"},
        {"caf\xE9 \x80", EncodageTexte::Windows1252, "café €"},
        {QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0", 10), EncodageTexte::Utf16LE, "café"},
        {QByteArray("\xFE\xFF\0c\0a\0f\0\xE9", 10), EncodageTexte::Utf16BE, "café"},
        {"", EncodageTexte::Utf8, ""},
        // Byte sequences UTF-8 forbids make the file Windows-1252: an
        // overlong form, an encoded surrogate, a sequence cut at the end.
        {"\xC0\xAF", EncodageTexte::Windows1252, "À¯"},
        {"\xED\xA0\x80", EncodageTexte::Windows1252, "í\xC2\xA0€"},
        {"caf\xC3", EncodageTexte::Windows1252, "cafÃ"},
        {"\xF0\x9F\x98\x80 ok", EncodageTexte::Utf8, "😀 ok"},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(DetecteEncodage(c.octets), c.encodage) << c.texte;
        EXPECT_EQ(DecodeTexteFichier(c.octets), QString::fromUtf8(c.texte));
        EXPECT_EQ(EncodeTexte(QString::fromUtf8(c.texte), c.encodage), c.octets) << c.texte;
    }
    // Tells whether every character fits the encoding: "Ω" is outside Windows-1252, while "é" and
    // "€" are in it.
    EXPECT_FALSE(EncodagePeutEcrire(QString::fromUtf8("Ω"), EncodageTexte::Windows1252));
    EXPECT_TRUE(EncodagePeutEcrire(QString::fromUtf8("Zoé €"), EncodageTexte::Windows1252));
    // CRLF, LF and a lone CR all end a line. A final terminator adds no empty line, while an empty
    // line in the middle is kept.
    EXPECT_EQ(DecoupeLignes("a\r\nb\nc\rd\r\n"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(DecoupeLignes("a\n\nb"), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(DecoupeLignes("").isEmpty());
}

// Seven reads are expected in the journal: two per failing name (the waiting loader, then the
// plain reader) and one for the readable file. Entry 0 is the missing file, entry 2 the folder and
// entry 6 the readable file.
TEST(OutilsFichiers, ChargementAvecAttente)
{
    QTemporaryDir dir;
    // mkfifo makes a named pipe with owner-only rights; opening it for reading would block until a
    // writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("tube.csv")).constData(), 0600), 0);
    QDir(dir.path()).mkdir("dossier.csv");
    TJournalLectures journal;
    // Nothing that waiting cannot mend is waited for: a missing file, a
    // folder, a pipe (which would block a plain open) fail at once and leave
    // the list as it was.
    struct Cas { const char *nom; EtatLecture etat; };
    const Cas echecs[] = {
        {"absent.csv", EtatLecture::Absent},
        {"dossier.csv", EtatLecture::Illisible},
        {"tube.csv", EtatLecture::Illisible},
    };
    // The 500 ms bound shows that none of the three failures was retried with a wait.
    QElapsedTimer chrono;
    chrono.start();
    for (const Cas &c : echecs) {
        QStringList liste{"inchangée"};
        EXPECT_FALSE(chargeFichierAvecAttente(dir.filePath(c.nom), liste)) << c.nom;
        EXPECT_EQ(liste, QStringList{"inchangée"}) << c.nom;
        QString raison;
        // On failure the plain reader returns a state that tells a missing file from an unreadable
        // one, and fills in a reason.
        EXPECT_EQ(LitFichierTexte(dir.filePath(c.nom), liste, true, &raison), c.etat) << c.nom;
        EXPECT_FALSE(raison.isEmpty()) << c.nom;
    }
    EXPECT_LT(chrono.elapsed(), 500);
    // A readable file is loaded at once, in one open.
    const QString chemin = TestSupport::writeFile(dir.filePath("f.csv"), "t\xEAte;x\r\n1;2\r\n");
    QStringList liste;
    EXPECT_TRUE(chargeFichierAvecAttente(chemin, liste));
    EXPECT_EQ(liste, (QStringList{QString::fromUtf8("tête;x"), "1;2"}));
    // Every read went to the journal, with its outcome.
    ASSERT_EQ(journal.lectures().size(), 7u);
    EXPECT_EQ(journal.lectures()[0].etat, EtatLecture::Absent);
    EXPECT_EQ(journal.lectures()[2].etat, EtatLecture::Illisible);
    EXPECT_EQ(journal.lectures()[6].chemin, chemin);
    // 13 bytes: "t", one Windows-1252 byte, "te;x" and CRLF make 8, then "1;2" and CRLF make 5.
    EXPECT_EQ(journal.lectures()[6].octets, 13);
    EXPECT_EQ(journal.lectures()[6].etat, EtatLecture::Lu);

    // An empty file and a missing one both give no value, the empty one logged as Vide; a readable
    // file gives its lines.
    EXPECT_FALSE(ChargeFichierSiNonVide(TestSupport::writeFile(dir.filePath("vide"), "")).has_value());
    EXPECT_EQ(journal.lectures().back().etat, EtatLecture::Vide);
    EXPECT_EQ(ChargeFichierSiNonVide(chemin).value_or(QStringList()).size(), 2);
    EXPECT_FALSE(ChargeFichierSiNonVide(dir.filePath("absent")).has_value());
}

// Only Occupe counts as passing, so only EBUSY, EAGAIN and ETXTBSY lead to a wait. EACCES and
// EPERM share one state, and EIO falls to Autre.
TEST(OutilsFichiers, SeulUnFichierOccupeEstAttendu)
{
    struct Cas { int numero; Platform::EchecLecture echec; };
    const Cas cas[] = {
        {ENOENT, Platform::EchecLecture::Absent},     {EISDIR, Platform::EchecLecture::Dossier},
        {EACCES, Platform::EchecLecture::AccesRefuse}, {EPERM, Platform::EchecLecture::AccesRefuse},
        {EIO, Platform::EchecLecture::Autre},          {EBUSY, Platform::EchecLecture::Occupe},
        {EAGAIN, Platform::EchecLecture::Occupe},      {ETXTBSY, Platform::EchecLecture::Occupe},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(Platform::echecDepuisErrno(c.numero), c.echec) << c.numero;
        EXPECT_EQ(Platform::echecPassager(c.echec), c.echec == Platform::EchecLecture::Occupe) << c.numero;
    }
}

// A folder is not a file, and a missing file counts as not locked. The copy must replace a longer
// target whole, leaving no tail of the old content, and a missing source creates nothing.
TEST(OutilsFichiers, TestsCopieEtVerrou)
{
    QTemporaryDir dir;
    const QString source = TestSupport::writeFile(dir.filePath("a.txt"), "contenu");
    EXPECT_TRUE(FichierExiste(source));
    EXPECT_FALSE(FichierExiste(dir.path())); // a folder is not a file
    EXPECT_FALSE(FichierExiste(dir.filePath("absent")));
    EXPECT_TRUE(fichierAccessible(source));
    EXPECT_FALSE(fichierAccessible(dir.filePath("absent")));
    EXPECT_TRUE(FichierNonVerrouille(dir.filePath("absent.pdf")));
    EXPECT_TRUE(FichierNonVerrouille(source));

    const QString cible = TestSupport::writeFile(dir.filePath("b.txt"), "ancien contenu plus long");
    CopieFichier(source, cible);
    QFile f(cible);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("contenu"));
    CopieFichier(dir.filePath("absent"), dir.filePath("c.txt"));
    EXPECT_FALSE(QFile::exists(dir.filePath("c.txt")));
}

// What nothing on the desktop opened, told with its reason: each kind of
// target, written whole.
TEST(OutilsFichiers, RaisonDUneOuvertureEchouee)
{
    QTemporaryDir dir;
    // An absolute path, since every expected message spells out full paths.
    const QString dossier = QDir(dir.path()).absolutePath();
    const QString pdf = TestSupport::writeFile(dossier + "/Docs/TROMALYXE_Benefice.pdf", "%PDF-1.4");
    const struct {
        const char *cas;
        QString cible;
        QString message;
    } cas[] = {
        {"a document there", pdf,
         QStringLiteral("Aucun programme n'a pu ouvrir « TROMALYXE_Benefice.pdf » : le fichier est enregistré dans le "
                        "dossier « %1/Docs ». Ouvrez-le depuis ce dossier avec le programme de votre choix.")
             .arg(dossier)},
        {"a document as a file address", QUrl::fromLocalFile(pdf).toString(),
         QStringLiteral("Aucun programme n'a pu ouvrir « TROMALYXE_Benefice.pdf » : le fichier est enregistré dans le "
                        "dossier « %1/Docs ». Ouvrez-le depuis ce dossier avec le programme de votre choix.")
             .arg(dossier)},
        {"a document gone", dossier + "/Docs/Absent.pdf",
         QStringLiteral("Le fichier « %1/Docs/Absent.pdf » n'existe pas.").arg(dossier)},
        {"its folder gone", dossier + "/Parti/Absent.pdf",
         QStringLiteral("Le fichier « %1/Parti/Absent.pdf » ne peut pas être lu : le dossier « %1/Parti » n'existe "
                        "pas.")
             .arg(dossier)},
        {"a folder", dossier + "/Docs",
         QStringLiteral("Aucun programme n'a pu ouvrir le dossier « %1/Docs ». Ouvrez-le depuis votre gestionnaire de "
                        "fichiers.")
             .arg(dossier)},
        {"a folder named with its last separator", dossier + "/Docs/",
         QStringLiteral("Aucun programme n'a pu ouvrir le dossier « %1/Docs ». Ouvrez-le depuis votre gestionnaire de "
                        "fichiers.")
             .arg(dossier)},
        {"a web page", "https://www.exemple.fr/tromalyxe",
         "Aucun navigateur n'a pu ouvrir l'adresse « https://www.exemple.fr/tromalyxe ». Recopiez-la dans votre "
         "navigateur."},
        {"a mail address", "mailto:contact@exemple.fr",
         "Aucun navigateur n'a pu ouvrir l'adresse « mailto:contact@exemple.fr ». Recopiez-la dans votre navigateur."},
    };
    // The message depends on the kind of target. An existing file names its folder, and a file
    // address gives the same text as its path. A missing file and a missing folder each get their
    // own text, and a folder is named without its trailing separator. Web and mail addresses ask
    // to use the browser.
    for (const auto &c : cas)
        EXPECT_EQ(MessageNonOuvert(c.cible), c.message) << c.cas;
}

// True when the file's version is newer than the program's. A file of all zeros is never newer,
// and against a program of all zeros the answer is false too. 1.1000 packs to the same value as
// 2.0, so it is not newer, while 1.1001 packs one above.
TEST(OutilsVersions, ComparaisonDesVersions)
{
    struct Cas { const char *fichier; const char *programme; bool plusRecente; };
    const Cas cas[] = {
        {"2.6.3.0", "2.6.2.0", true},  {"3.0.0.0", "2.6.2.0", true},   {"2.6.2.0", "2.6.2.0", false},
        {"2.5.9.9", "2.6.2.0", false}, {"0.0.0.0", "2.6.2.0", false},  {"2.22.0.0", "2.6.2.0", true},
        {"9.9.9.9", "0.0.0.0", false}, {"2.6.2.1", "2.6.2.0", true},   {"abc.1.0.0", "0.0.9.0", true},
        // Missing points: the parts before are empty, the rest is the build.
        {"3", "0.0.0.2", true},        {"2.6", "2.0.0.7", false},      {"", "1.0.0.0", false},
        // Parts beyond their room overlap the next one, as the packing says.
        {"1.1000.0.0", "2.0.0.0", false}, {"1.1001.0.0", "2.0.0.0", true},
        {"2147483647.0.0.0", "2147483646.0.0.0", true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(VersionPlusRecente(c.fichier, c.programme), c.plusRecente) << c.fichier << " / " << c.programme;
}

TEST(OutilsVersions, VersionDuProgramme)
{
    EXPECT_TRUE(GetVersionExe().count('.') == 3);
    EXPECT_EQ(GetVersionFichier(), GetVersionExe());
    EXPECT_EQ(GetVersionLogiciel(true), GetVersionExe());
    EXPECT_EQ(GetVersionLogiciel(false), GetVersionExe().section('.', 0, 1));
    Platform::simuleRessourceVersion(std::nullopt);
    EXPECT_EQ(GetVersionExe(), "0.0.0.0");
    EXPECT_EQ(GetVersionFichier(), "Erreur");
    EXPECT_THROW(GetVersionLogiciel(true), std::runtime_error);
    Platform::retablitRessourceVersion();
    EXPECT_NE(GetVersionFichier(), "Erreur");
}

// Every folder ends with '/'. The data and image folders sit under the executable's folder, and
// the per-user folders exist once they are asked for. Creating a folder that is already there
// returns the same path.
TEST(OutilsDossiers, DossiersDuProgrammeEtDeLUtilisateur)
{
    EXPECT_TRUE(GetRepertoireExe().endsWith('/'));
    EXPECT_EQ(GetRepertoireDonnees(), GetRepertoireExe() + "Donnees/");
    EXPECT_EQ(GetRepertoireImages(), GetRepertoireExe() + "Images/");
    const QString appData = GetRepertoireAppData();
    EXPECT_EQ(appData, GetRepertoireSpecial(DossierSpecial::DonneesApplication) + "Tromalyxe/");
    EXPECT_TRUE(QDir(appData).exists());
    const QString projets = GetRepertoireMesProjets();
    EXPECT_EQ(projets, GetRepertoireSpecial(DossierSpecial::Documents) + "Mes Projets Tromalyxe/");
    EXPECT_TRUE(QDir(projets).exists());

    QTemporaryDir dir;
    EXPECT_EQ(CreerRepertoire(dir.path() + "/", "Nouveau"), dir.path() + "/Nouveau/");
    EXPECT_TRUE(QDir(dir.filePath("Nouveau")).exists());
    EXPECT_EQ(CreerRepertoire(dir.path() + "/", "Nouveau"), dir.path() + "/Nouveau/"); // already there
}

// A program started through the PATH (a desktop launcher, a shell) gets its
// bare name as first command-line element: its folder is still the one the
// executable lies in, where the resource folders are.
TEST(OutilsDossiers, DossierDuProgrammeLanceParSonNom)
{
    // In the child run, set by the environment variable below, this only prints the folder the
    // program finds for itself.
    if (qEnvironmentVariableIsSet("TMX_ECRIT_DOSSIER_EXE")) {
        std::printf("DOSSIER=%s\n", GetRepertoireExeParam().toLocal8Bit().constData());
        return;
    }
    QTemporaryDir ailleurs;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMX_ECRIT_DOSSIER_EXE", "1");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ailleurs.path());
    // Bash's exec -a sets the first command-line element to a bare name. "$0" is the next
    // argument, the test program's own path, and the filter runs only this test in the child, in
    // an unrelated working folder.
    p.start("/bin/bash", {"-c", "exec -a test_StudyModel \"$0\" --gtest_filter=OutilsDossiers.DossierDuProgrammeLanceParSonNom",
                          QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString sortie = QString::fromLocal8Bit(p.readAllStandardOutput());
    // The folder the child found must equal the one this process finds.
    EXPECT_TRUE(sortie.contains("DOSSIER=" + GetRepertoireExe() + "\n")) << sortie.toStdString();
}

TEST(OutilsProcessus, ArgumentsTransmisTelsQuels)
{
    QTemporaryDir dir;
    const QString sortie = dir.filePath("arguments.txt");
    // The sh script writes each positional argument on its own line into the file named by $0.
    // Quotes, an accent, ';', '&' and an empty argument must all arrive unchanged, the empty one
    // as an empty line.
    const QStringList arguments{"-c", "printf '%s\\n' \"$@\" > \"$0\"", sortie,
                                QString::fromUtf8("Devis \"Tour A\" 2e étage"), "a;b & c", ""};
    ASSERT_TRUE(LanceProgrammeEtAttend("/bin/sh", arguments));
    QFile f(sortie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QString::fromUtf8("Devis \"Tour A\" 2e étage\na;b & c\n\n"));
    // A program that does not exist makes the call return false.
    EXPECT_FALSE(LanceProgrammeEtAttend(dir.filePath("absent"), {}));
}

} // namespace
