// INI reader/writer, the preferences file and its sections.
#include <gtest/gtest.h>

#include "Platform/Core/CoffreScelle.h"
#include "Platform/Core/CoffresSimples.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "StudyModel/Engine/Shell/Parametres.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "common/TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A preferences file as the Windows profile functions write it: CRLF, a
// Windows-1252 accent, backslashes, blanks in keys and values, a comment.
const QByteArray kFichierWindows =
    "; Pr\xE9" "f\xE9rences\r\n"
    "[MajTx]\r\n"
    "Proxy=0\r\n"
    "MajAuto=0\r\n"
    "AdresseProxy=proxy.exemple.fr\r\n"
    "PortProxy=8080\r\n"
    "NomProxy=DOMAINE\\jdupont\r\n"
    "MdpProxy= mot de passe \r\n"
    "\r\n"
    "[ParametresTx]\r\n"
    "AncienRep=C:\\Users\\Zo\xE9\\Mes Projets Tromalyxe\\\r\n"
    "\r\n"
    "[Gurbix]\r\n"
    "CB Option A=1\r\n"
    "II Option B=2\r\n";

TEST(ShellIni, FichierWindowsInchangeSaufCleEcrite)
{
    QTemporaryDir dir;
    const QString chemin = TestSupport::writeFile(dir.filePath("p.dat"), kFichierWindows);
    TFichierIni ini(chemin);
    EXPECT_EQ(ini.ReadString("parametrestx", "ANCIENREP", ""), QString::fromUtf8("C:\\Users\\Zoé\\Mes Projets Tromalyxe\\"));
    EXPECT_EQ(ini.ReadString("MajTx", "NomProxy", ""), "DOMAINE\\jdupont");
    EXPECT_EQ(ini.ReadString("MajTx", "MdpProxy", ""), "mot de passe");
    EXPECT_EQ(ini.ReadString("gurbix", "cb option a", "x"), "1");
    EXPECT_EQ(ini.ReadSection("GURBIX"), (QStringList{"CB Option A", "II Option B"}));

    ASSERT_TRUE(ini.WriteBool("majtx", "MAJAUTO", true));
    QByteArray attendu = kFichierWindows;
    attendu.replace("MajAuto=0", "MajAuto=1");
    EXPECT_EQ(lit(chemin), attendu);
    // Writing a value the file already holds leaves it as it is.
    ASSERT_TRUE(ini.WriteString("MajTx", "PortProxy", "8080"));
    EXPECT_EQ(lit(chemin), attendu);
}

TEST(ShellIni, AjoutsDeClesEtDeSections)
{
    QTemporaryDir dir;
    // LF line ends and no line end after the last line.
    const QString chemin = TestSupport::writeFile(dir.filePath("p.ini"), "[A]\nx=1\n\n[B]\ny=2");
    TFichierIni ini(chemin);
    ASSERT_TRUE(ini.WriteString("a", "z", "3"));  // after the section's last key, before the blank line
    ASSERT_TRUE(ini.WriteString("B", "w", "4"));  // the unterminated last line gets its end first
    ASSERT_TRUE(ini.WriteString("C", "v", "5"));  // a new section at the end, after a blank line
    EXPECT_EQ(lit(chemin), QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\nw=4\n\n[C]\nv=5\n"));
    const TFichierIni relu(chemin);
    EXPECT_EQ(relu.ReadString("C", "V", ""), "5");

    ASSERT_TRUE(ini.DeleteKey("A", "X"));
    ASSERT_TRUE(ini.EraseSection("b"));
    EXPECT_EQ(lit(chemin), QByteArray("[A]\nz=3\n\n[C]\nv=5\n"));
    EXPECT_FALSE(ini.SectionExists("B"));
    EXPECT_TRUE(ini.ValueExists("c", "v"));
}

TEST(ShellIni, LecturesTypeesEtDoublons)
{
    QTemporaryDir dir;
    const QString chemin = TestSupport::writeFile(
        dir.filePath("p.ini"),
        "[S]\r\nhex=$1F\r\nmot=abc\r\nvide=\r\nbool=2\r\n  indent = 7 \r\nk=premier\r\nK=second\r\n[s]\r\nk=autre\r\n");
    const TFichierIni ini(chemin);
    struct Cas { const char *cle; int defaut; int attendu; };
    const Cas entiers[] = {{"hex", 0, 31}, {"mot", 9, 9}, {"vide", 9, 9}, {"absente", -4, -4}, {"indent", 0, 7}};
    for (const Cas &c : entiers)
        EXPECT_EQ(ini.ReadInteger("S", c.cle, c.defaut), c.attendu) << c.cle;
    EXPECT_TRUE(ini.ReadBool("S", "bool", false));
    EXPECT_TRUE(ini.ReadBool("S", "mot", true));
    EXPECT_FALSE(ini.ReadBool("S", "vide", false));
    EXPECT_EQ(ini.ReadString("S", "vide", "d"), "");
    // The first section and the first key of a name win.
    EXPECT_EQ(ini.ReadString("S", "k", ""), "premier");
    EXPECT_EQ(ini.ReadString("Absente", "k", "d"), "d");
}

TEST(ShellIni, FichierNeufEtEchecs)
{
    QTemporaryDir dir;
    const QString chemin = dir.filePath("neuf.dat");
    TFichierIni ini(chemin);
    EXPECT_EQ(ini.ReadString("S", "k", "d"), "d");
    ASSERT_TRUE(ini.WriteString("S", "k", QString::fromUtf8("é")));
    EXPECT_EQ(lit(chemin), QByteArray("[S]\r\nk=\xC3\xA9\r\n"));
    EXPECT_EQ(QFileInfo(chemin).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());

    // A folder that does not exist: the write fails and creates nothing.
    TFichierIni impossible(dir.filePath("absent/p.dat"));
    EXPECT_FALSE(impossible.WriteString("S", "k", "v"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("absent/p.dat")));
    EXPECT_EQ(impossible.ReadString("S", "k", "d"), "d");

    // An entry that would break the file's lines is refused, the file intact.
    const QByteArray avant = lit(chemin);
    struct Refus { const char *section, *cle, *valeur; };
    const Refus refus[] = {{"S", "k", "x\r\n[MajTx]\r\nMajAuto=1"}, {"S", "k", "a\nb"}, {"S]", "k", "v"},
                           {"S", "a=b", "v"}, {"S", " ", "v"}, {"S\n", "k", "v"}};
    for (const Refus &r : refus)
        EXPECT_FALSE(ini.WriteString(r.section, r.cle, r.valeur)) << r.valeur;
    EXPECT_EQ(lit(chemin), avant);
    EXPECT_FALSE(TFichierIni(chemin).SectionExists("MajTx"));

    // A Windows-1252 file that receives a character outside that code page
    // is rewritten as UTF-8, without losing its other texts.
    const QString ancien = TestSupport::writeFile(dir.filePath("ancien.dat"), "[S]\r\nnom=Zo\xE9\r\n");
    TFichierIni cp(ancien);
    ASSERT_TRUE(cp.WriteString("S", "autre", QString::fromUtf8("Ω")));
    EXPECT_EQ(lit(ancien), QByteArray("[S]\r\nnom=Zo\xC3\xA9\r\nautre=\xCE\xA9\r\n"));
}

TEST(ShellIni, EcrituresGroupees)
{
    // Staged writes reach the file in one save, or not at all.
    QTemporaryDir dir;
    const QString chemin = TestSupport::writeFile(dir.filePath("p.dat"), kFichierWindows);
    TFichierIni ini(chemin);
    ini.DiffereEcritures();
    ASSERT_TRUE(ini.WriteString("Krabel", "CB_FCU2", "1"));
    ASSERT_TRUE(ini.WriteInteger("Gurbix", "II Option B", 5));
    EXPECT_EQ(lit(chemin), kFichierWindows);
    EXPECT_EQ(ini.ReadInteger("Gurbix", "II Option B", 0), 5);
    ASSERT_TRUE(ini.Enregistre());
    QByteArray attendu = kFichierWindows;
    attendu.replace("II Option B=2", "II Option B=5");
    attendu += "\r\n[Krabel]\r\nCB_FCU2=1\r\n";
    EXPECT_EQ(lit(chemin), attendu);
    // Later writes go to the file again one by one.
    ASSERT_TRUE(ini.WriteString("Krabel", "CB_FCU2", "0"));
    EXPECT_TRUE(lit(chemin).endsWith("CB_FCU2=0\r\n"));

    TFichierIni impossible(dir.filePath("absent/p.dat"));
    impossible.DiffereEcritures();
    EXPECT_TRUE(impossible.WriteString("S", "k", "v"));
    EXPECT_FALSE(impossible.Enregistre());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("absent/p.dat")));
}

TEST(ShellPreferences, SectionMajTx)
{
    QTemporaryDir dir;
    const QString chemin = CheminPreferenceUtilisateur(dir.path());
    EXPECT_EQ(chemin, dir.path() + "/PreferenceUtilisateur.dat");
    EXPECT_EQ(CheminPreferenceUtilisateur(QString()), "");

    // No file: the defaults are written first, then read.
    TPreferencesMaj prefs;
    prefs.MajAuto = true;
    EXPECT_FALSE(prefs.LecturePreferenceUtilisateur(chemin));
    EXPECT_EQ(lit(chemin), QByteArray("[MajTx]\r\nProxy=0\r\nMajAuto=0\r\nAdresseProxy=\r\nPortProxy=0\r\nNomProxy=\r\nMdpProxy=\r\n"));

    // The other owners' sections are left as they are by the writes.
    TFichierIni(chemin).WriteString("ParametresTx", "AncienRep", "/home/zoe/Études/");
    prefs.MajAuto = true;
    prefs.Proxy = true;
    prefs.AdresseProxy = "10.0.0.1";
    prefs.PortProxy = "3128";
    ASSERT_TRUE(prefs.EcriturePreferenceUtilisateur(chemin));
    TPreferencesMaj relu;
    EXPECT_TRUE(relu.LecturePreferenceUtilisateur(chemin));
    EXPECT_TRUE(relu.Proxy);
    EXPECT_EQ(relu.AdresseProxy, "10.0.0.1");
    EXPECT_EQ(relu.PortProxy, "3128");
    EXPECT_EQ(TFichierIni(chemin).ReadString("ParametresTx", "AncienRep", ""), QString::fromUtf8("/home/zoe/Études/"));

    // A file without the section gives the defaults and is not written.
    const QString autre = TestSupport::writeFile(dir.filePath("autre.dat"), "[ParametresTx]\r\nAncienRep=x\r\n");
    relu.Proxy = true;
    EXPECT_FALSE(relu.LecturePreferenceUtilisateur(autre));
    EXPECT_FALSE(relu.Proxy);
    EXPECT_EQ(relu.PortProxy, "0");
    EXPECT_EQ(lit(autre), QByteArray("[ParametresTx]\r\nAncienRep=x\r\n"));
}

namespace {

// True when a file under the folder holds the text in clear.
bool enClairSous(const QString &dossier, const QString &texte)
{
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (lit(it.next()).contains(texte.toUtf8()))
            return true;
    return false;
}

QStringList s_journal;
void journalise(QtMsgType, const QMessageLogContext &, const QString &message) { s_journal << message; }

// A secret store that does not answer.
class CoffreMuet : public Platform::CoffreSecrets {
public:
    Platform::ResultatSecret ecrire(const QString &, const QString &, const QByteArray &) override
    {
        return Platform::ResultatSecret::Indisponible;
    }
    Platform::ResultatSecret lire(const QString &, const QString &, QByteArray &) override
    {
        return Platform::ResultatSecret::Indisponible;
    }
    Platform::ResultatSecret effacer(const QString &, const QString &) override
    {
        return Platform::ResultatSecret::Indisponible;
    }
};

} // namespace

// A file of an older version holds the proxy password in clear: the first
// read moves it into the secret store and blanks it, leaving every other byte
// of the file as it was; from then on the password lives only in the store.
TEST(ShellPreferences, MotDePasseDuProxyDansLeCoffre)
{
    QTemporaryDir dir;
    s_journal.clear();
    const QtMessageHandler ancienJournal = qInstallMessageHandler(&journalise);
    auto ancien = Platform::installerCoffreSecrets(std::make_unique<Platform::CoffreScelle>(dir.filePath("coffre")));
    const QString chemin = TestSupport::writeFile(dir.filePath("PreferenceUtilisateur.dat"), kFichierWindows);
    QByteArray blanchi = kFichierWindows;
    blanchi.replace("MdpProxy= mot de passe \r\n", "MdpProxy=\r\n");

    TPreferencesMaj prefs;
    prefs.LecturePreferenceUtilisateur(chemin);
    EXPECT_EQ(prefs.MdpProxy, "mot de passe");
    EXPECT_EQ(prefs.NomProxy, "DOMAINE\\jdupont");
    EXPECT_EQ(lit(chemin), blanchi);
    EXPECT_EQ(Platform::lireSecret(kServiceSecretsProgramme, kSecretMdpProxy), QString("mot de passe"));

    // The next run reads it from the store; the file stays blank.
    TPreferencesMaj suivant;
    suivant.LecturePreferenceUtilisateur(chemin);
    EXPECT_EQ(suivant.MdpProxy, "mot de passe");
    EXPECT_EQ(lit(chemin), blanchi);

    // A new password typed by the user goes to the store only.
    suivant.MdpProxy = QString::fromUtf8("nouveau secret é");
    ASSERT_TRUE(suivant.EcriturePreferenceUtilisateur(chemin));
    EXPECT_EQ(TFichierIni(chemin).ReadString("MajTx", "MdpProxy", "absente"), "");
    TPreferencesMaj relu;
    relu.LecturePreferenceUtilisateur(chemin);
    EXPECT_EQ(relu.MdpProxy, QString::fromUtf8("nouveau secret é"));

    EXPECT_FALSE(enClairSous(dir.path(), "mot de passe"));
    EXPECT_FALSE(enClairSous(dir.path(), QString::fromUtf8("nouveau secret é")));
    Platform::installerCoffreSecrets(std::move(ancien));
    qInstallMessageHandler(ancienJournal);
    for (const QString &ligne : s_journal) {
        EXPECT_FALSE(ligne.contains("mot de passe")) << ligne.toStdString();
        EXPECT_FALSE(ligne.contains("nouveau secret")) << ligne.toStdString();
    }
}

// When the store cannot keep the password, nothing is lost: the old file
// keeps its clear value, and a new password is refused with a message
// rather than written in clear.
TEST(ShellPreferences, CoffreMuetRienNeSePerd)
{
    QStringList messages;
    const auto ancienMessages = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &texte) {
        messages << texte;
        return Platform::Answer::Ok;
    });
    auto ancien = Platform::installerCoffreSecrets(std::make_unique<CoffreMuet>());
    QTemporaryDir dir;
    const QString chemin = TestSupport::writeFile(dir.filePath("PreferenceUtilisateur.dat"), kFichierWindows);

    TPreferencesMaj prefs;
    prefs.LecturePreferenceUtilisateur(chemin);
    EXPECT_EQ(prefs.MdpProxy, "mot de passe");
    EXPECT_EQ(lit(chemin), kFichierWindows);

    prefs.MdpProxy = "autre";
    EXPECT_FALSE(prefs.EcriturePreferenceUtilisateur(chemin));
    EXPECT_EQ(TFichierIni(chemin).ReadString("MajTx", "MdpProxy", ""), "mot de passe");
    EXPECT_FALSE(lit(chemin).contains("autre"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("mot de passe du proxy"));
    EXPECT_FALSE(messages[0].contains("autre"));
    Platform::installerCoffreSecrets(std::move(ancien));
    Platform::setMessageHandler(ancienMessages);
}

TEST(ShellPreferences, EcritureImpossibleSignalee)
{
    QStringList messages;
    const auto ancien = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &texte) {
        messages << texte;
        return Platform::Answer::Ok;
    });
    QTemporaryDir dir;
    TPreferencesMaj prefs;
    EXPECT_FALSE(prefs.EcriturePreferenceUtilisateur(dir.filePath("absent/PreferenceUtilisateur.dat")));
    Platform::setMessageHandler(ancien);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Impossible d'enregistrer les préférences")));
}

TEST(ShellPreferences, Parametres)
{
    QTemporaryDir dir;
    const QString chemin = dir.filePath("p.ini");
    TParametres p;
    EXPECT_EQ(p.UniqueID, "None");
    p.UniqueID = "ABC";
    p.MiseAJourDesCompteurs();
    p.SaveValue06 = 6;
    p.SaveBool03 = true;
    p.SaveCombo07 = 7;
    ASSERT_TRUE(p.EcritureFichierParametres(chemin));
    const TFichierIni ini(chemin);
    EXPECT_EQ(ini.ReadSection("Application").size(), 20);
    EXPECT_EQ(ini.ReadSection("Application").first(), "UniqueID");
    EXPECT_EQ(ini.ReadSection("Application").last(), "CIniSaveCombo07");
    EXPECT_EQ(ini.ReadString("Application", "CIniSaveBool03", ""), "1");

    TParametres relu;
    relu.LectureFichierParametres(chemin);
    EXPECT_EQ(relu.UniqueID, "ABC");
    EXPECT_EQ(relu.NombreLancements, 1);
    EXPECT_EQ(relu.SaveValue06, 6);
    EXPECT_TRUE(relu.SaveBool03);
    EXPECT_EQ(relu.SaveCombo07, 7);

    // Missing keys keep the current identifier and counter; an empty path
    // changes nothing.
    TParametres courant;
    courant.UniqueID = "X";
    courant.NombreLancements = 5;
    courant.SaveValue01 = 3;
    courant.LectureFichierParametres(TestSupport::writeFile(dir.filePath("vide.ini"), ""));
    EXPECT_EQ(courant.UniqueID, "X");
    EXPECT_EQ(courant.NombreLancements, 5);
    EXPECT_EQ(courant.SaveValue01, 0);
    courant.SaveValue01 = 3;
    courant.LectureFichierParametres(QString());
    EXPECT_EQ(courant.SaveValue01, 3);
}

} // namespace
