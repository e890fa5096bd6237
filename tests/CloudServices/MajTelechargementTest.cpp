// One download of an installer against the loopback site: kept only whole
// and with the announced checksum; a 404, a dropped or truncated transfer, a
// wrong checksum, a redirect to another host and a cancel leave the folder as
// it was (a file already there stays whole, no other appears); a
// redirect on the same host is followed; a missing length gives an unknown
// total; the proxy of the preferences is used with its credentials.
#include "CloudServices/Engine/MiseAJour/ClientMaj.h"
#include "CloudServices/Engine/MiseAJour/TelechargementMaj.h"
#include "SiteMajTest.h"
#include "common/TestSupport.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Pairs an update client with one download bound to it and records what the download signals:
// every total passed to debut, in order, the number of progression signals, and the last state
// passed to fin. client is declared before t, so it is constructed before t and destroyed after
// it.
struct Telechargement {
    TClientMaj client;
    TTelechargementMaj t{client};
    QList<qint64> debuts;
    int progressions = 0;
    std::optional<EtatTelechargement> fin;

    Telechargement()
    {
        client.DefinitAutorites(TSiteMajTest::autorites());
        client.DefinitDelai(10000);
        // debuts keeps every announced total, so a test can check that debut fired exactly once
        // and with which value. progression only counts calls, and nothing here resets that count.
        QObject::connect(&t, &TTelechargementMaj::debut, [this](qint64 total) { debuts << total; });
        QObject::connect(&t, &TTelechargementMaj::progression, [this](qint64, qint64) { ++progressions; });
        QObject::connect(&t, &TTelechargementMaj::fin, [this](EtatTelechargement e) { fin = e; });
    }
    // fin is cleared first so that a state left by an earlier download is not taken for this one.
    // If no fin arrives within 15000 ms the result is EnCours, which no test expects, so a stuck
    // transfer shows up as a failed comparison. EXPECT rather than ASSERT lets the caller's own
    // checks still run.
    EtatTelechargement lance(const QUrl &url, const QString &chemin, const TFichierAttendu &attendu)
    {
        fin.reset();
        EXPECT_TRUE(t.Demarrer(url, chemin, attendu)) << t.raison().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([this] { return fin.has_value(); }, 15000));
        return fin.value_or(EtatTelechargement::EnCours);
    }
};

// The size is the byte count and the checksum is the raw SHA-256 digest, not hex. For example, 128
// * 1024 bytes give a size of 131072.
TFichierAttendu attendu(const QByteArray &octets)
{
    return {octets.size(), QCryptographicHash::hash(octets, QCryptographicHash::Sha256)};
}

// An empty array when the file cannot be opened, so a missing file never equals any non-empty
// content.
QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// 300 KiB sent in 6 pieces 20 ms apart over a file that already holds other text. The test checks
// that the file is replaced whole, that debut fires once with the full size, that at least two
// progressions arrive, and that recus ends at the full size.
TEST(MajTelechargement, FichierGardeEntierEtVerifie)
{
    TSiteMajTest site;
    const QByteArray installeur = InstalleurTest(300 * 1024);
    site.definit("/logiciel/Setup.exe", TReponseScriptee::Corps(installeur, 6, 20));
    QTemporaryDir dir;
    const QString chemin = dir.filePath("Setup.exe");
    TestSupport::writeFile(chemin, "ancienne version"); // replaced
    Telechargement d;
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("Setup.exe")), chemin, attendu(installeur)),
              EtatTelechargement::Termine);
    EXPECT_EQ(lit(chemin), installeur);
    EXPECT_EQ(d.debuts, QList<qint64>{installeur.size()});
    EXPECT_GE(d.progressions, 2);
    EXPECT_EQ(d.t.recus(), installeur.size());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Setup.exe"}); // no temporary left
}

// a.exe is sent without Content-Length and b.exe chunked, each in 4 pieces 10 ms apart. In neither
// case does the site state the length in a header.
TEST(MajTelechargement, TailleInconnueOuFragmentee)
{
    TSiteMajTest site;
    const QByteArray installeur = InstalleurTest(64 * 1024);
    site.definit("/logiciel/a.exe", TReponseScriptee::SansLongueur(installeur, 4, 10));
    site.definit("/logiciel/b.exe", TReponseScriptee::Fragmente(installeur, 4, 10));
    QTemporaryDir dir;
    Telechargement d;
    // Neither the site nor the list gives the size: the total is unknown.
    TFichierAttendu sansTaille = attendu(installeur);
    // -1 marks the expected size as unknown. With no length from the site either, debut must
    // announce -1.
    sansTaille.taille = -1;
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("a.exe")), dir.filePath("a.exe"), sansTaille),
              EtatTelechargement::Termine);
    EXPECT_EQ(d.debuts, QList<qint64>{-1});
    // Chunked: the list's size stands for the total.
    d.debuts.clear();
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("b.exe")), dir.filePath("b.exe"), attendu(installeur)),
              EtatTelechargement::Termine);
    EXPECT_EQ(d.debuts, QList<qint64>{installeur.size()});
    EXPECT_EQ(lit(dir.filePath("b.exe")), installeur);
}

// Each case is scripted so that it fails in a different way, and each one must end in Erreur, with
// the given failure nature and a reason containing the given text, leaving the earlier file
// untouched.
TEST(MajTelechargement, EchecsLaissentLeDossierTelQuel)
{
    TSiteMajTest site;
    const QByteArray installeur = InstalleurTest(128 * 1024);
    QByteArray altere = installeur;
    // Flipping the lowest bit of byte 1000 keeps the size but changes the digest, so only the
    // checksum check can catch it.
    altere[1000] = static_cast<char>(altere[1000] ^ 1);
    // The site announces the full length, sends 50000 bytes, then aborts, so the failure is a
    // network one and not a verification one.
    site.definit("/logiciel/coupe.exe", TReponseScriptee::Coupee(installeur, 50000, 4, 10));
    // With no length and a clean close, the transfer looks finished but is short, so only the size
    // check catches it.
    site.definit("/logiciel/tronque.exe", TReponseScriptee::SansLongueur(installeur.left(90000), 3, 10));
    site.definit("/logiciel/altere.exe", TReponseScriptee::Corps(altere));
    site.definit("/logiciel/trop.exe", TReponseScriptee::SansLongueur(installeur + "en plus"));
    // The site announces another length than the list's size, larger or smaller.
    site.definit("/logiciel/annonce-plus.exe", TReponseScriptee::Corps(installeur + "en plus"));
    site.definit("/logiciel/annonce-moins.exe", TReponseScriptee::Corps(installeur.left(90000)));
    site.definit("/logiciel/ailleurs.exe",
                 TReponseScriptee::Redirection(QStringLiteral("https://localhost:%1/logiciel/altere.exe").arg(site.port())));
    // Same host and port but plain http: the change of scheme alone makes the redirect refused.
    site.definit("/logiciel/http.exe",
                 TReponseScriptee::Redirection(QStringLiteral("http://127.0.0.1:%1/logiciel/a.exe").arg(site.port())));

    struct Cas {
        const char *nom;
        NatureEchec nature;
        const char *raison;
        // aussitot marks the cases that must be refused before any byte of the body is taken.
        bool aussitot = false; // refused on the site's first answer, before any byte is taken
    };
    const Cas cas[] = {
        {"absent.exe", NatureEchec::Reseau, "404"},
        {"coupe.exe", NatureEchec::Reseau, "interrompue"},
        {"tronque.exe", NatureEchec::Verification, "incomplet"},
        {"altere.exe", NatureEchec::Verification, "SHA-256"},
        {"trop.exe", NatureEchec::Verification, "plus de"},
        {"annonce-plus.exe", NatureEchec::Verification, "le site annonce 131079 octets", true},
        {"annonce-moins.exe", NatureEchec::Verification, "le site annonce 90000 octets", true},
        {"ailleurs.exe", NatureEchec::Reseau, "localhost"},
        {"http.exe", NatureEchec::Reseau, "http://"},
    };
    QTemporaryDir dir;
    Telechargement d;
    // One Telechargement serves every case. Each case recreates the earlier file and then removes
    // it, so the emptiness check only sees what the download itself left behind.
    for (const Cas &c : cas) {
        const QString chemin = dir.filePath(QString::fromLatin1(c.nom));
        TestSupport::writeFile(chemin, "fichier d'avant");
        EXPECT_EQ(d.lance(site.dossier().resolved(QUrl(QString::fromLatin1(c.nom))), chemin, attendu(installeur)),
                  EtatTelechargement::Erreur)
            << c.nom;
        EXPECT_EQ(d.t.natureEchec(), c.nature) << c.nom;
        EXPECT_TRUE(d.t.raison().contains(QString::fromLatin1(c.raison))) << c.nom << ": " << d.t.raison().toStdString();
        EXPECT_EQ(lit(chemin), "fichier d'avant") << c.nom;
        if (c.aussitot) {
            EXPECT_EQ(d.t.recus(), 0) << c.nom;
            EXPECT_EQ(d.progressions, 0) << c.nom;
        }
        // lance does not reset the count, and the aussitot checks need a count for the current
        // case only.
        d.progressions = 0;
        QFile::remove(chemin);
        // Hidden files are listed too, so a leftover hidden temporary file also fails the case.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.nom;
    }
    // The foreign host was never asked.
    EXPECT_EQ(site.requetes.count("/logiciel/altere.exe"), 1);

    // A list without checksum: nothing can be kept.
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("altere.exe")), dir.filePath("x.exe"), TFichierAttendu{}),
              EtatTelechargement::Erreur);
    // Without an expected checksum, the body is fetched but refused, and the target file must not
    // be created.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.exe")));

    // A folder that cannot take the file: nothing starts.
    EXPECT_FALSE(d.t.Demarrer(site.dossier().resolved(QUrl("a.exe")), dir.filePath("absent/a.exe"), attendu(installeur)));
    // Demarrer fails at once for a folder that does not exist, with nature Fichier and the file
    // name in the reason.
    EXPECT_EQ(d.t.natureEchec(), NatureEchec::Fichier);
    EXPECT_TRUE(d.t.raison().contains("a.exe"));
}

// A redirect to the same scheme, host and port is followed. The bytes are saved under the
// requested name, ancien.exe, not under the redirect target's name.
TEST(MajTelechargement, RedirectionSurLeMemeSite)
{
    TSiteMajTest site;
    const QByteArray installeur = InstalleurTest(10000);
    site.definit("/logiciel/nouveau.exe", installeur);
    site.definit("/logiciel/ancien.exe",
                 TReponseScriptee::Redirection(QStringLiteral("https://127.0.0.1:%1/logiciel/nouveau.exe").arg(site.port())));
    QTemporaryDir dir;
    Telechargement d;
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("ancien.exe")), dir.filePath("ancien.exe"), attendu(installeur)),
              EtatTelechargement::Termine);
    EXPECT_EQ(lit(dir.filePath("ancien.exe")), installeur);
}

TEST(MajTelechargement, AnnulationEnCours)
{
    TSiteMajTest site;
    const QByteArray installeur = InstalleurTest(200 * 1024);
    // 40 pieces 100 ms apart take about 3.9 s, so after two progressions the transfer is still
    // running when Annuler is called.
    site.definit("/logiciel/lent.exe", TReponseScriptee::Corps(installeur, 40, 100));
    QTemporaryDir dir;
    Telechargement d;
    const QString chemin = TestSupport::writeFile(dir.filePath("lent.exe"), "version installée");
    ASSERT_TRUE(d.t.Demarrer(site.dossier().resolved(QUrl("lent.exe")), chemin, attendu(installeur)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.progressions >= 2; }, 10000));
    EXPECT_TRUE(d.t.enCours());
    d.t.Annuler();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.fin.has_value(); }, 5000));
    EXPECT_EQ(*d.fin, EtatTelechargement::Annule);
    // A cancel is not an error, so the reason stays empty. The installed file stays as it was, and
    // no other file, hidden or not, remains.
    EXPECT_TRUE(d.t.raison().isEmpty());
    EXPECT_EQ(lit(chemin), "version installée");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lent.exe"});
}

TEST(MajTelechargement, ParLeProxyAvecSesIdentifiants)
{
    TSiteMajTest site;
    const QByteArray installeur = InstalleurTest(20000);
    site.definit("/logiciel/p.exe", installeur);
    // The proxy accepts a tunnel only for these credentials, which are the same ones set in prefs
    // below.
    TProxyTest proxy(QStringLiteral("jdupont"), QStringLiteral("s3cret"));
    TPreferencesMaj prefs;
    prefs.Proxy = true;
    prefs.AdresseProxy = QStringLiteral("127.0.0.1");
    prefs.PortProxy = QString::number(proxy.serverPort());
    prefs.NomProxy = QStringLiteral("jdupont");
    prefs.MdpProxy = QStringLiteral("s3cret");
    QTemporaryDir dir;
    Telechargement d;
    // The proxy is applied to the client after construction, and each later download made through
    // that client uses it.
    d.client.AppliqueProxy(prefs);
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("p.exe")), dir.filePath("p.exe"), attendu(installeur)),
              EtatTelechargement::Termine);
    // Exactly one CONNECT with the right credentials was made for the download.
    EXPECT_EQ(proxy.tunnels, 1);
    EXPECT_EQ(lit(dir.filePath("p.exe")), installeur);

    // Wrong credentials: refused, said without the password.
    prefs.MdpProxy = QStringLiteral("faux-secret");
    // With the wrong password the proxy answers 407. The reason must mention the proxy but not the
    // password, and no new tunnel is opened.
    d.client.AppliqueProxy(prefs);
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("p.exe")), dir.filePath("q.exe"), attendu(installeur)),
              EtatTelechargement::Erreur);
    EXPECT_TRUE(d.t.raison().contains("proxy")) << d.t.raison().toStdString();
    EXPECT_FALSE(d.t.raison().contains("faux-secret"));
    EXPECT_EQ(proxy.tunnels, 1);

    // Proxy unticked: a direct connection.
    prefs.Proxy = false;
    // Unticked, the proxy becomes NoProxy. The download goes direct, as the unchanged tunnel count
    // shows.
    d.client.AppliqueProxy(prefs);
    EXPECT_EQ(d.client.proxy().type(), QNetworkProxy::NoProxy);
    EXPECT_EQ(d.lance(site.dossier().resolved(QUrl("p.exe")), dir.filePath("r.exe"), attendu(installeur)),
              EtatTelechargement::Termine);
    EXPECT_EQ(proxy.tunnels, 1);
}
