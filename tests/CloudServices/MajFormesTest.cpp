// The update road driven as a user would, against the loopback site: the
// check from the start page's button and from the timer, the download window
// to "Terminé." and the installation handed to the opener, the failures that
// leave no file, the proxy dialog and its password, which no file keeps.
#include "CloudServices/Engine/MiseAJour/ClientMaj.h"
#include "CloudServices/Engine/MiseAJour/ListeMaj.h"
#include "CloudServices/Engine/MiseAJour/PlagePortProxy.h"
#include "CloudServices/Engine/MiseAJour/ReglagesSiteMaj.h"
#include "CloudServices/Forms/FrmDownload.h"
#include "CloudServices/Forms/FrmProxy.h"
#include "CloudServices/Forms/FrmXMLMaj.h"
#include "FormesOutils.h"
#include "Platform/Core/CoffreScelle.h"
#include "Platform/Core/Secrets.h"
#include "SiteMajTest.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"
#include "common/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

namespace {

// Returned by the stubbed save dialog and deliberately unlike the list's installer name, so the
// tests can tell that the download is kept under the user's choice and not under the name the list
// gives.
const QString kNomChoisi = QStringLiteral("autre nom.exe");

// Reads a whole file, or gives an empty array when it cannot be opened, so a missing file fails
// any comparison with non-empty contents.
QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The forms of the update road on a user folder of their own, with the
// loopback site as the configured site.
struct Route {
    // Three separate folders: the user folder holds the site settings, the authority and the
    // list's copy; the data folder only goes to TfrmXMLMaj; the destination receives the download
    // alone, so listing its files shows whether anything else was left behind.
    QTemporaryDir utilisateur, donnees, destination;
    // Members are destroyed in reverse order of declaration, so the three forms declared below go
    // before the site, the recorded messages and the temporary folders.
    TSiteMajTest site;
    // Collects the text of each message box shown while the Route lives; tests read textes, clear
    // it with vide and choose the answer through reponse.
    TMessagesEnregistres messages;
    std::unique_ptr<TfrmProxy> proxy;
    std::unique_ptr<TfrmDownload> download;
    std::unique_ptr<TfrmXMLMaj> maj;
    // A plain object given as the emitter of a check; the tests set it against TimerMaj(), whose
    // checks stay silent when the version is up to date.
    QObject bouton; // stands for the start page's button
    // Path handed to the stubbed opener; it stays empty when the installer is never launched.
    // quitte records whether the program was asked to quit.
    QString ouvert;
    bool quitte = false;

    // reglagesEnPlus is appended after the Autorite line, for instance the ClePublique entry in
    // ListeSignee.
    explicit Route(const QByteArray &reglagesEnPlus = QByteArray())
    {
        // The update preferences are global, so they are reset here and again in the destructor;
        // otherwise proxy values set by one test would reach the next.
        PreferencesMaj().PreferenceParDefaut();
        // The settings refer to the authority by the bare name autorite.pem, so it is copied next
        // to them in the user folder.
        QFile::copy(TestSupport::dataPath("miseajour/autorite.pem"), utilisateur.filePath("autorite.pem"));
        // INI text with CRLF line ends: section SiteMiseAJour, Adresse pointing at the loopback
        // site, then any extra settings.
        TestSupport::writeFile(utilisateur.filePath(kNomReglagesSiteMaj),
                               "[SiteMiseAJour]\r\nAdresse=" + site.adresse().toUtf8() + "\r\nAutorite=autorite.pem\r\n"
                                   + reglagesEnPlus);
        proxy = std::make_unique<TfrmProxy>();
        download = std::make_unique<TfrmDownload>();
        // The opener only records the path and reports success, so nothing is really launched.
        download->ouvrir = [this](const QString &c) {
            ouvert = c;
            return true;
        };
        // The assignment's value, true, is what the stub returns.
        download->quitterProgramme = [this] { return quitte = true; };
        maj = std::make_unique<TfrmXMLMaj>(utilisateur.path(), donnees.path());
        maj->versionInstallee = [] { return QStringLiteral("5.6.0.12"); };
        // Reports a connection; VersionAJourDitParLeBoutonSeulement turns it off to check that no
        // request is sent.
        maj->connecte = [] { return true; };
        // Stands for the save dialog: it checks that the list's file name is the one proposed,
        // then answers with kNomChoisi in the destination folder.
        maj->choisitFichier = [this](const QString &propose) {
            // The list's name is proposed; the user picks another folder and name.
            EXPECT_TRUE(propose.endsWith(QString::fromUtf8("/Tromalyxe Setup 5.7 é.exe"))) << propose.toStdString();
            return destination.filePath(kNomChoisi);
        };
    }
    ~Route() { PreferencesMaj().PreferenceParDefaut(); }

    // Text of the download window's state label, which the tests compare with the end states.
    QString etat() const { return download->findChild<QLabel *>("lbEtat")->text(); }

    // Runs a check from the button; once the download window shows an end
    // state, `apresFin` acts (by default: the window is closed).
    void verifie(QObject *emetteur, std::function<void()> pendant = {}, std::function<void()> apresFin = {})
    {
        // fini latches once an end state is seen, so pendant and apresFin run no more on later
        // calls from PiloteModal, even while the window is closing.
        bool fini = false;
        PiloteModal([&] { maj->LancerProcedureMiseAJour(emetteur); },
                    [&] {
                        // Nothing is done until the download window shows, for example while the
                        // offer box is still open.
                        if (!download->isVisible() || fini)
                            return;
                        if (pendant)
                            pendant();
                        const QString e = etat();
                        // Only these four labels end the wait; any other text, such as "En
                        // cours...", keeps polling.
                        if (e == "Terminé." || e == "Erreur" || e == "Annulé." || e == "Déconnecté.") {
                            fini = true;
                            if (apresFin)
                                apresFin();
                            else
                                download->findChild<QPushButton *>("btAnnuler")->click();
                        }
                    });
    }
};

// Spaces and a non-ASCII letter in the name, which is also part of the installer's URL path, test
// how the name is carried through the request and the save dialog.
const QString kNomInstalleur = QString::fromUtf8("Tromalyxe Setup 5.7 é.exe");

} // namespace

// Full success road: offer accepted, the installer downloaded and checked against the list, then
// launched from the window.
TEST(MajFormes, NouvelleVersionTelechargeeVerifieeLancee)
{
    Route r;
    // A 400 KiB body: 409600 bytes is about 0.39 MiB, which the size label shows as "0,4 Mo".
    const QByteArray installeur = InstalleurTest(400 * 1024);
    r.site.definit("/logiciel/live.xml", ListeMajTest("5.7.0.0", kNomInstalleur, installeur));
    r.site.definit(QString::fromUtf8("/logiciel/Tromalyxe Setup 5.7 é.exe"),
                   TReponseScriptee::Corps(installeur, 16, 120));
    // The in-progress screenshot is taken only once, when the rate label no longer reads "0 Ko/s",
    // so it shows a transfer under way.
    bool capture = false;
    QString etatPendant;
    r.verifie(
        &r.bouton,
        [&] {
            if (!capture && r.etat() == "En cours..." && r.download->findChild<QLabel *>("lbTaux")->text() != "0 Ko/s") {
                capture = true;
                etatPendant = r.download->findChild<QLabel *>("lbTaille")->text();
                Capture(*r.download, "frmDownload_en_cours");
            }
        },
        [&] {
            // At the end the window offers the launch, enables Voir and renames its buttons to
            // Fermer and Relancer; clicking the launch button should hand the file to the opener
            // and quit.
            Capture(*r.download, "frmDownload_termine");
            EXPECT_TRUE(r.download->findChild<QPushButton *>("btLancerInstallation")->isVisible());
            EXPECT_TRUE(r.download->findChild<QPushButton *>("btVoir")->isEnabled());
            EXPECT_EQ(r.download->findChild<QPushButton *>("btAnnuler")->text(), "Fermer");
            EXPECT_EQ(r.download->findChild<QPushButton *>("btDemarrer")->text(), "Relancer");
            r.download->findChild<QPushButton *>("btLancerInstallation")->click();
        });

    EXPECT_TRUE(capture);
    EXPECT_EQ(etatPendant, "0,4 Mo");
    ASSERT_GE(r.messages.textes.size(), 2);
    EXPECT_EQ(r.messages.textes[0],
              QStringLiteral("Une nouvelle version de Tromalyxe (Version 5.7.0.0),\r\ndatée du 15/03/2027, est "
                             "disponible au téléchargement.\r\n\r\nVoulez-vous la télécharger ?"));
    EXPECT_TRUE(r.messages.textes[1].contains(QStringLiteral("« %1 »").arg(kNomChoisi)));
    EXPECT_EQ(r.messages.textes.size(), 2) << r.messages.textes.join(" | ").toStdString();
    // Kept under the name chosen in the save dialog.
    const QString chemin = r.destination.filePath(kNomChoisi);
    EXPECT_EQ(lit(chemin), installeur);
    EXPECT_TRUE(r.quitte);
    EXPECT_EQ(r.ouvert, chemin);
    // Only the chosen name is in the destination, hidden files included, so no partial or
    // temporary file is left beside it.
    EXPECT_EQ(QDir(r.destination.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kNomChoisi});
    // The list fetched is kept as the user folder's copy.
    EXPECT_EQ(lit(r.utilisateur.filePath(kNomCopieListeMaj)), ListeMajTest("5.7.0.0", kNomInstalleur, installeur));
}

// A check from the button says "à jour", a check from the timer stays silent; both fetch the list.
TEST(MajFormes, VersionAJourDitParLeBoutonSeulement)
{
    Route r;
    r.site.definit("/logiciel/live.xml", ListeMajTest("5.6.0.9", "x.exe", "x"));
    r.maj->LancerProcedureMiseAJour(&r.bouton);
    EXPECT_EQ(r.messages.textes, QStringList{"Votre version est à jour."});
    r.messages.vide();
    r.maj->LancerProcedureMiseAJour(r.maj->TimerMaj());
    EXPECT_TRUE(r.messages.textes.isEmpty());
    // Two fetches so far: one from the button, one from the timer.
    EXPECT_EQ(r.site.requetes.count("/logiciel/live.xml"), 2);

    // The second check reads only the second list.
    r.site.definit("/logiciel/live.xml", ListeMajTest("5.6.0.12", "y.exe", "y"));
    r.maj->LancerProcedureMiseAJour(&r.bouton);
    // The download name comes from the newest list, not from the one fetched before it.
    EXPECT_EQ(r.maj->FNomTelechargement, "y.exe");
    EXPECT_EQ(lit(r.maj->cheminCopieListe()), ListeMajTest("5.6.0.12", "y.exe", "y"));

    // Without a connection nothing happens.
    r.messages.vide();
    // With no connection no box appears and no request is made: the count of 3 comes from the
    // check just above.
    r.maj->connecte = [] { return false; };
    r.maj->LancerProcedureMiseAJour(&r.bouton);
    EXPECT_TRUE(r.messages.textes.isEmpty());
    EXPECT_EQ(r.site.requetes.count("/logiciel/live.xml"), 3);

    // Declined: nothing downloaded.
    r.maj->connecte = [] { return true; };
    r.site.definit("/logiciel/live.xml", ListeMajTest("6.0", "z.exe", "z"));
    // The offer box is answered No, so only that box appears and the installer z.exe is never
    // requested.
    r.messages.reponse = Platform::Answer::No;
    r.maj->LancerProcedureMiseAJour(&r.bouton);
    EXPECT_EQ(r.messages.textes.size(), 1);
    EXPECT_FALSE(r.site.requetes.contains("/logiciel/z.exe"));
}

// A list that cannot be fetched or used is reported, even from the timer, and never replaces the
// copy already kept.
TEST(MajFormes, ListeIntrouvableOuInutilisable)
{
    const QString kConnexion = QStringLiteral("Impossible de se connecter à Internet.\r\n"
                                              "Si vous utilisez un proxy pour accéder à internet,\r\n"
                                              "merci de saisir les données adéquates dans la\r\n"
                                              "fenêtre des options de connexion et relancer\r\n"
                                              "la mise-à-jour.");
    Route r;
    // An earlier copy of the list, which the failed fetch must leave untouched.
    TestSupport::writeFile(r.maj->cheminCopieListe(), "copie d'avant");
    // No page is defined for the list, so the site answers 404 and the box carries both the
    // connection advice and the status.
    r.maj->LancerProcedureMiseAJour(&r.bouton); // no list on the site: 404
    ASSERT_EQ(r.messages.textes.size(), 1);
    EXPECT_TRUE(r.messages.textes[0].startsWith(kConnexion));
    EXPECT_TRUE(r.messages.textes[0].contains("404"));
    EXPECT_EQ(lit(r.maj->cheminCopieListe()), "copie d'avant"); // unchanged
    r.maj->LancerProcedureMiseAJour(r.maj->TimerMaj());
    // Unlike the up-to-date case, the error is also shown for a check from the timer.
    EXPECT_EQ(r.messages.textes.size(), 2); // said from the timer too

    // Lists that cannot be used, oversized ones included: each refused with
    // its reason, nothing offered.
    const QString kLecture = QStringLiteral("Erreur lors de la lecture du fichier de mise-à-jour");
    // Each list is paired with the one message it must produce. The version of a million nines
    // makes the response exceed the 256 Ko cap, "5." plus forty sevens gives 42 characters against
    // 32 allowed, and ".." is not taken as a file name.
    const std::pair<QByteArray, QString> listes[] = {
        {"<debut><LOGICIELS><AUTRE/></LOGICIELS></debut>", kLecture},
        {ListeMajTest("cinq", "a.exe", "a"),
         kLecture + QStringLiteral(" : la version « cinq » n'est pas un numéro de version.")},
        {ListeMajTest("9.0", "..", "a"), kLecture + QStringLiteral(" : le nom du fichier à télécharger n'y est pas donné.")},
        {ListeMajTest(QString(1000000, QLatin1Char('9')), "a.exe", "a"),
         kLecture + QStringLiteral(" : le site « 127.0.0.1 » envoie plus de 256 Ko, bien plus que ce qui est "
                                   "attendu : la réponse n'est pas lue.")},
        {ListeMajTest(QStringLiteral("5.") + QString(40, QLatin1Char('7')), "a.exe", "a"),
         kLecture + QStringLiteral(" : le champ « version » de la liste des mises-à-jour compte 42 caractères, "
                                   "au-delà des 32 admis.")},
        // An entry without the installer's checksum is not offered, and says why.
        {"<debut><LOGICIELS><TROMALYXE><nom_logiciel>Tromalyxe</nom_logiciel><version>9</version>"
         "<nom_fichier_a_telecharger>a.exe</nom_fichier_a_telecharger></TROMALYXE></LOGICIELS></debut>",
         QStringLiteral("La version 9 de Tromalyxe est publiée, mais la liste des mises-à-jour ne donne pas "
                        "l'empreinte SHA-256 de son installateur « a.exe » : l'installateur ne peut pas être "
                        "vérifié, il n'est donc pas proposé. Réessayez plus tard.")},
    };
    for (const auto &[liste, message] : listes) {
        r.messages.vide();
        r.site.definit("/logiciel/live.xml", liste);
        r.maj->LancerProcedureMiseAJour(&r.bouton);
        // Exactly one box per list; the first 200 bytes of the list are printed on failure.
        EXPECT_EQ(r.messages.textes, QStringList{message}) << liste.left(200).toStdString();
    }
    // No list led to a request for its installer.
    EXPECT_FALSE(r.site.requetes.contains("/logiciel/a.exe"));
}

// With a public key in the settings, a list is taken only when a detached signature of its exact
// bytes is published beside it.
TEST(MajFormes, ListeSignee)
{
    // sodium_init returns 0 or 1 once the library is ready and -1 on failure.
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    // The raw public key goes into the settings as base64.
    Route r("ClePublique=" + QByteArray(reinterpret_cast<const char *>(pk), sizeof pk).toBase64() + "\r\n");
    const QByteArray liste = ListeMajTest("5.6.0.12", "x.exe", "x");
    unsigned char sig[crypto_sign_BYTES];
    // The signature covers the list's bytes exactly as the site serves them.
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(liste.constData()),
                         static_cast<unsigned long long>(liste.size()), sk);
    r.site.definit("/logiciel/live.xml", liste);
    // Nothing is published at live.xml.sig yet: the list is refused with a box mentioning the
    // signature, and no copy of it is kept.
    r.maj->LancerProcedureMiseAJour(&r.bouton); // no signature published
    ASSERT_EQ(r.messages.textes.size(), 1);
    EXPECT_TRUE(r.messages.textes[0].contains("signature"));
    EXPECT_FALSE(QFile::exists(r.maj->cheminCopieListe()));

    r.messages.vide();
    // Once the signature is served beside the list, the same list is accepted and the version
    // found up to date.
    r.site.definit("/logiciel/live.xml.sig", QByteArray(reinterpret_cast<const char *>(sig), sizeof sig));
    r.maj->LancerProcedureMiseAJour(&r.bouton);
    EXPECT_EQ(r.messages.textes, QStringList{"Votre version est à jour."});

    r.messages.vide();
    // The list now differs in one field, so the earlier signature no longer matches and it is
    // refused again.
    r.site.definit("/logiciel/live.xml", ListeMajTest("5.6.0.12", "x.exe", "autre"));
    r.maj->LancerProcedureMiseAJour(&r.bouton);
    ASSERT_EQ(r.messages.textes.size(), 1);
    EXPECT_TRUE(r.messages.textes[0].contains("signature"));
}

// Each failed download ends in "Erreur" with a box saying why, and leaves the file already under
// the chosen name as it was.
TEST(MajFormes, EchecsEtAnnulationDansLaFenetre)
{
    Route r;
    const QByteArray installeur = InstalleurTest(200 * 1024);
    QByteArray altere = installeur;
    // One byte changed, so the body no longer matches the SHA-256 the list gives for the
    // installer.
    altere[7] = 'x';
    r.site.definit("/logiciel/live.xml", ListeMajTest("5.7.0.0", kNomInstalleur, installeur));
    const QString chemin = r.destination.filePath(kNomChoisi);
    const QString url = QString::fromUtf8("/logiciel/Tromalyxe Setup 5.7 é.exe");

    struct Cas {
        const char *nom;
        TReponseScriptee reponse;
        const char *etat;
        const char *message; // part of the error box; nullptr: no box
    };
    // Not found, cut off partway, altered, and redirected to another host; message holds a piece
    // of the expected error text.
    const Cas cas[] = {
        {"absent", TReponseScriptee::Statut(404), "Erreur", "404"},
        {"coupé", TReponseScriptee::Coupee(installeur, 100000, 4, 30), "Erreur", "interrompue"},
        {"altéré", TReponseScriptee::Corps(altere), "Erreur", "SHA-256"},
        {"ailleurs", TReponseScriptee::Redirection(QStringLiteral("https://localhost:%1/logiciel/x.exe").arg(r.site.port())), "Erreur",
         "localhost"},
    };
    for (const Cas &c : cas) {
        r.messages.vide();
        r.site.definit(url, c.reponse);
        // Rewritten before each case so that every failure is checked against the same earlier
        // contents.
        TestSupport::writeFile(chemin, "ancien");
        r.verifie(&r.bouton);
        EXPECT_EQ(r.etat(), QString::fromLatin1(c.etat)) << c.nom;
        // The file already there under the chosen name is left whole, and nothing else.
        EXPECT_EQ(lit(chemin), "ancien") << c.nom;
        EXPECT_EQ(QDir(r.destination.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kNomChoisi}) << c.nom;
        // Two boxes per case: the offer and the error, which also says the download was cancelled.
        ASSERT_EQ(r.messages.textes.size(), 2) << c.nom << r.messages.textes.join(" | ").toStdString();
        EXPECT_TRUE(r.messages.textes[1].contains(QString::fromLatin1(c.message))) << c.nom << r.messages.textes[1].toStdString();
        EXPECT_TRUE(r.messages.textes[1].contains("Téléchargement annulé."));
        EXPECT_FALSE(r.download->findChild<QPushButton *>("btLancerInstallation")->isVisible());
    }
    EXPECT_TRUE(r.ouvert.isEmpty());
    // One request per showing: the error box and the window's activation
    // after it did not start the download again.
    EXPECT_EQ(r.site.requetes.count(url), int(std::size(cas)));

    // Cancel during the transfer; "Lancer l'installation" does nothing then.
    r.messages.vide();
    // The body is served slowly enough for Annuler to be clicked while the state still reads "En
    // cours...".
    r.site.definit(url, TReponseScriptee::Corps(installeur, 50, 100));
    bool annule = false;
    r.verifie(&r.bouton, [&] {
        if (!annule && r.etat() == "En cours...") {
            annule = true;
            r.download->findChild<QPushButton *>("btAnnuler")->click();
        }
    }, [&] {
        r.download->btLancerInstallationClick();
        r.download->findChild<QPushButton *>("btAnnuler")->click();
    });
    EXPECT_EQ(r.etat(), "Annulé.");
    EXPECT_EQ(lit(chemin), "ancien");
    EXPECT_EQ(QDir(r.destination.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kNomChoisi});
    // Only the offer box appears: a cancel brings no error box.
    EXPECT_EQ(r.messages.textes.size(), 1); // the offer only
    EXPECT_FALSE(r.quitte);

    // A finished download whose file was changed since is not started.
    r.site.definit(url, TReponseScriptee::Corps(installeur));
    // The file is replaced after "Terminé." and before the launch, so the launch is refused with a
    // message saying the file was changed.
    r.verifie(&r.bouton, {}, [&] {
        TestSupport::writeFile(chemin, "remplacé");
        r.download->btLancerInstallationClick();
        r.download->findChild<QPushButton *>("btAnnuler")->click();
    });
    EXPECT_TRUE(r.messages.textes.last().contains("modifié")) << r.messages.textes.last().toStdString();
    EXPECT_FALSE(r.quitte);
    EXPECT_TRUE(r.ouvert.isEmpty());
}

// The proxy dialog's fields, its validation, how its values reach both HTTP clients, and where the
// password is stored.
TEST(MajFormes, DialogueDuProxy)
{
    // The port's table entry must allow 0 to 65535 with no unit.
    VerifiePlageAttendue({"edProxyPort", "Port", 0, 65535, ""}, PlagePortProxy());
    TMessagesEnregistres messages;
    QTemporaryDir dir;
    // A sealed secret store in the temporary folder replaces the installed one for this test; the
    // former is put back at the end.
    auto ancien = Platform::installerCoffreSecrets(std::make_unique<Platform::CoffreScelle>(dir.filePath("coffre")));
    PreferencesMaj().PreferenceParDefaut();
    TfrmProxy proxy;
    TfrmDownload download;
    TfrmXMLMaj maj(dir.path(), dir.path());
    maj.connecte = [] { return true; };
    auto edit = [&](const char *nom) { return proxy.findChild<QLineEdit *>(QLatin1String(nom)); };
    QCheckBox *coche = proxy.findChild<QCheckBox *>("cbProxy");

    // Filled and confirmed: the values and both clients.
    PiloteModal([&] { maj.AfficherOptionsInternet(); }, [&] {
        // Acts only once the dialog shows and the box is unticked; after the tick below, later
        // calls return at once.
        if (!proxy.isVisible() || coche->isChecked())
            return;
        EXPECT_FALSE(edit("edProxyAdresse")->isEnabled());
        // The click is aimed 4 pixels from the left edge at mid-height so that it lands on the
        // box's indicator.
        QTest::mouseClick(coche, Qt::LeftButton, {}, QPoint(4, coche->height() / 2));
        EXPECT_TRUE(edit("edProxyAdresse")->isEnabled());
        QTest::keyClicks(edit("edProxyAdresse"), "proxy.exemple-7.fr!");
        EXPECT_EQ(edit("edProxyAdresse")->text(), "proxy.exemple-7.fr"); // '!' refused
        // The port with the table's cases, typed key by key.
        VerifieChampEcran(ChampEcran(edit("edProxyPort")), PlagePortProxy(), QStringLiteral("0"), {});
        edit("edProxyPort")->clear();
        // The port keeps the text as typed but refuses it; the Backspace below removes the x,
        // leaving 3128.
        QTest::keyClicks(edit("edProxyPort"), "3128x");
        EXPECT_EQ(edit("edProxyPort")->text(), "3128x"); // as typed, refused
        QTest::keyClick(edit("edProxyPort"), Qt::Key_Backspace);
        QTest::keyClicks(edit("edProxyNom"), "jdupont");
        QTest::keyClicks(edit("edProxyMDP"), "s3cret");
        EXPECT_EQ(edit("edProxyMDP")->echoMode(), QLineEdit::Password);
        Capture(proxy, "frmProxy");
        proxy.findChild<QPushButton *>("btOK")->click();
    });
    const TPreferencesMaj &p = PreferencesMaj();
    EXPECT_TRUE(p.Proxy);
    EXPECT_EQ(p.AdresseProxy, "proxy.exemple-7.fr");
    EXPECT_EQ(p.PortProxy, "3128");
    EXPECT_EQ(p.MdpProxy, "s3cret");
    // Both clients, the list's and the download window's, get the same proxy and credentials.
    for (TClientMaj *c : {&maj.IdHTTPMaj(), &download.idHTTP1()}) {
        EXPECT_EQ(c->proxy().hostName(), "proxy.exemple-7.fr");
        EXPECT_EQ(c->proxy().port(), 3128);
        EXPECT_EQ(c->proxy().user(), "jdupont");
        EXPECT_EQ(c->proxy().password(), "s3cret");
    }
    // Leaving the start page writes the preferences: the password only in
    // the store, no file of the user folder holds it, and it reads back.
    maj.EcriturePreferenceUtilisateur();
    // Every file under the folder, hidden ones and subfolders included, must be free of the
    // password.
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int fichiers = 0;
    while (it.hasNext()) {
        ++fichiers;
        EXPECT_FALSE(lit(it.next()).contains("s3cret")) << it.filePath().toStdString();
    }
    // At least two files were written, so the scan did find something to check.
    EXPECT_GE(fichiers, 2);
    PreferencesMaj().PreferenceParDefaut();
    maj.LecturePreferenceUtilisateur();
    EXPECT_EQ(PreferencesMaj().MdpProxy, "s3cret");
    // The INI key exists with an empty value, since the default "absent" is not returned.
    EXPECT_EQ(TFichierIni(maj.cheminPreferences()).ReadString("MajTx", "MdpProxy", "absent"), "");

    // "Réinitialiser" then "Annuler": nothing changes; reopened, the values are back.
    PiloteModal([&] { maj.AfficherOptionsInternet(); }, [&] {
        if (!proxy.isVisible())
            return;
        EXPECT_EQ(edit("edProxyAdresse")->text(), "proxy.exemple-7.fr");
        // Reopened, the box is ticked from the saved values; the reset and cancel run only in that
        // state.
        if (!coche->isChecked())
            return;
        proxy.findChild<QPushButton *>("btReinit")->click();
        EXPECT_FALSE(coche->isChecked());
        EXPECT_EQ(edit("edProxyPort")->text(), "0");
        EXPECT_TRUE(edit("edProxyMDP")->text().isEmpty());
        // Annuler after Réinitialiser keeps the saved proxy, as checked after the dialog closes.
        proxy.findChild<QPushButton *>("btAnnuler")->click();
    });
    EXPECT_TRUE(PreferencesMaj().Proxy);
    EXPECT_EQ(maj.IdHTTPMaj().proxy().hostName(), "proxy.exemple-7.fr");

    // A port out of range stays as typed, refused, with its note; OK refuses
    // it, naming the field, whether the proxy is used or not. The emptied
    // port reads "0" at once, the note about the former text gone; a port of
    // 0 or no address is said on OK, naming the field.
    int etape = 0;
    PiloteModal([&] { maj.AfficherOptionsInternet(); }, [&] {
        if (!proxy.isVisible())
            return;
        if (etape == 0) {
            edit("edProxyPort")->selectAll();
            QTest::keyClicks(edit("edProxyPort"), "99999");
            EXPECT_EQ(edit("edProxyPort")->text(), "99999");
            QApplication::processEvents();
            auto *note = proxy.findChild<QLabel *>("noteSaisie");
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->isVisible());
            EXPECT_TRUE(note->text().contains("« Port »")) << note->text().toStdString();
            EXPECT_TRUE(note->text().contains("de 0 à 65\u00A0535")) << note->text().toStdString();
            // OK refuses the out-of-range port whether the proxy is ticked or not, adds one box
            // naming the field, and the dialog stays open.
            for (const bool coche_ : {true, false}) {
                if (coche->isChecked() != coche_)
                    QTest::mouseClick(coche, Qt::LeftButton, {}, QPoint(4, coche->height() / 2));
                const qsizetype avant = messages.textes.size();
                proxy.findChild<QPushButton *>("btOK")->click();
                EXPECT_TRUE(proxy.isVisible()) << coche_;
                ASSERT_EQ(messages.textes.size(), avant + 1) << coche_;
                EXPECT_TRUE(messages.textes.last().contains("« Port »")) << messages.textes.last().toStdString();
            }
            // The loop ends with the box unticked; it is ticked again so that the port 0 and empty
            // address checks apply.
            QTest::mouseClick(coche, Qt::LeftButton, {}, QPoint(4, coche->height() / 2));
            edit("edProxyPort")->selectAll();
            QTest::keyClick(edit("edProxyPort"), Qt::Key_Backspace);
            // The emptied port reads "0" at once, and the note about 99999 is hidden.
            EXPECT_EQ(edit("edProxyPort")->text(), "0");
            QApplication::processEvents();
            EXPECT_FALSE(note->isVisible());
            proxy.findChild<QPushButton *>("btOK")->click();
            EXPECT_TRUE(proxy.isVisible());
            ASSERT_FALSE(messages.textes.isEmpty());
            EXPECT_TRUE(messages.textes.last().startsWith("Port du proxy")) << messages.textes.last().toStdString();
            edit("edProxyPort")->setText("8080");
            edit("edProxyAdresse")->clear();
            proxy.findChild<QPushButton *>("btOK")->click();
            EXPECT_TRUE(messages.textes.last().startsWith("Adresse du proxy"));
            etape = 1;
            // Unticked: accepted whatever the fields hold.
            QTest::mouseClick(coche, Qt::LeftButton, {}, QPoint(4, coche->height() / 2));
            proxy.findChild<QPushButton *>("btOK")->click();
        }
    });
    EXPECT_FALSE(PreferencesMaj().Proxy);
    // The texts are saved even though the proxy is off, and both clients go back to NoProxy.
    EXPECT_EQ(PreferencesMaj().PortProxy, "8080"); // the texts are kept
    EXPECT_EQ(maj.IdHTTPMaj().proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(download.idHTTP1().proxy().type(), QNetworkProxy::NoProxy);
    // No message box showed the password.
    for (const QString &t : messages.textes)
        EXPECT_FALSE(t.contains("s3cret"));
    PreferencesMaj().PreferenceParDefaut();
    Platform::installerCoffreSecrets(std::move(ancien));
}

// The whole road runs through a local proxy that asks for the credentials set below.
TEST(MajFormes, VerificationParLeProxy)
{
    Route r;
    TProxyTest proxy(QStringLiteral("jdupont"), QStringLiteral("s3cret"));
    TPreferencesMaj &p = PreferencesMaj();
    p.Proxy = true;
    p.AdresseProxy = QStringLiteral("127.0.0.1");
    p.PortProxy = QString::number(proxy.serverPort());
    p.NomProxy = QStringLiteral("jdupont");
    p.MdpProxy = QStringLiteral("s3cret");
    // The preferences are set directly, so the proxy must be applied to the clients explicitly.
    r.maj->AppliqueProxy();
    const QByteArray installeur = InstalleurTest(50000);
    r.site.definit("/logiciel/live.xml", ListeMajTest("5.7.0.0", kNomInstalleur, installeur));
    r.site.definit(QString::fromUtf8("/logiciel/Tromalyxe Setup 5.7 é.exe"), installeur);
    r.verifie(&r.bouton);
    EXPECT_EQ(r.etat(), "Terminé.");
    // At least two tunnels: one for the list, one for the installer.
    EXPECT_GE(proxy.tunnels, 2); // the list and the installer
    EXPECT_EQ(lit(r.destination.filePath(kNomChoisi)), installeur);
}

// The startup check's timer follows MajAuto from the preference file; the form itself stays
// hidden.
TEST(MajFormes, VerificationAutomatiqueAuDemarrage)
{
    for (const bool automatique : {true, false}) {
        QTemporaryDir dir;
        // Only the MajAuto key is written, once set to 1 and once to 0.
        TestSupport::writeFile(dir.filePath("PreferenceUtilisateur.dat"),
                               automatique ? "[MajTx]\r\nMajAuto=1\r\n" : "[MajTx]\r\nMajAuto=0\r\n");
        TfrmXMLMaj maj(dir.path(), dir.path());
        EXPECT_EQ(maj.TimerMaj()->isActive(), automatique);
        // The interval is 3000 ms whether or not the timer runs.
        EXPECT_EQ(maj.TimerMaj()->interval(), 3000);
        EXPECT_TRUE(maj.isHidden());
    }
    PreferencesMaj().PreferenceParDefaut();
}

// The port's note covers neither « OK » nor any other field or button of
// the dialog (a click on OK reaches OK), and it goes once the port is
// emptied or reset (each puts "0" back).
TEST(MajFormes, NoteDuPortALEcartDesBoutons)
{
    // Starts from default preferences so the box begins unticked and the port at "0".
    PreferencesMaj().PreferenceParDefaut();
    TfrmProxy proxy;
    proxy.show();
    QApplication::processEvents();
    auto *coche = proxy.findChild<QCheckBox *>("cbProxy");
    QTest::mouseClick(coche, Qt::LeftButton, {}, QPoint(4, coche->height() / 2));
    EXPECT_EQ(NotesSaisie::VerifieNotes(&proxy, "proxy"), 1);
    auto *port = proxy.findChild<QLineEdit *>("edProxyPort");
    port->setFocus();
    port->selectAll();
    QTest::keyClicks(port, "99999");
    auto *note = proxy.findChild<QLabel *>("noteSaisie");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    auto *ok = proxy.findChild<QPushButton *>("btOK");
    // The widget under OK's center is OK itself, so the note does not cover it.
    EXPECT_EQ(proxy.childAt(ok->mapTo(&proxy, ok->rect().center())), ok);
    port->selectAll();
    QTest::keyClick(port, Qt::Key_Backspace);
    EXPECT_EQ(port->text(), "0");
    EXPECT_FALSE(note->isVisible());
    // "Réinitialiser" puts "0" back as well: the note and the mark go.
    QTest::keyClicks(port, "99999");
    EXPECT_TRUE(note->isVisible());
    proxy.findChild<QPushButton *>("btReinit")->click();
    EXPECT_EQ(port->text(), "0");
    EXPECT_FALSE(note->isVisible());
    // After the reset the port field carries no mark either.
    EXPECT_FALSE(ChampMarque(port));
    PreferencesMaj().PreferenceParDefaut();
}
