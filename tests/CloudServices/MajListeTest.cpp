// The update list: versions compared field by field, the entry of this
// program read from the list, the installer's name and address, the site's
// settings and the list's signature.
#include "CloudServices/Engine/MiseAJour/ListeMaj.h"
#include "CloudServices/Engine/MiseAJour/ReglagesSiteMaj.h"
#include "CloudServices/Engine/MiseAJour/VersionMaj.h"
#include "Platform/Core/Signature.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

namespace {

// One row of the version table: the installed version, the version the list offers, and whether
// the installed version counts as already up to date (true means nothing is offered).
struct CasVersion {
    const char *installee;
    const char *liste;
    bool aJour;
};

} // namespace

TEST(MajVersions, ChampParChamp)
{
    const CasVersion cas[] = {
        {"5.6.0.12", "5.6.0.9", true},      // a text comparison would say the opposite
        {"5.6.0.12", "5.6.1", false},       // missing fields count 0
        {"5.6.0.12", "5.6.0.12", true},
        {"5.7.0.0", "5.06.0.0", true},      // leading zeros play no part
        {"5.6.0.10000", "5.6.0.9999", true}, // nor the length of a field
        {"2.1000.0.0", "3.0.0.0", false},   // no packing of fields into each other
        {"Erreur", "5.6.0.12", false},      // no version information: offered
        {"5.6", "5.6.0.0", true},
        {"5.6.0.0.1", "5.6.0.0", true},
        {" 5.6.0.12 ", "5.6.0.13", false},
    };
    // VersionEstAJour returns an optional. Comparing it with a bool fails when it is empty, so
    // every row here must yield a value. Only a bad list version leaves it empty, as the loop
    // below checks.
    for (const CasVersion &c : cas)
        EXPECT_EQ(VersionEstAJour(QString::fromLatin1(c.installee), QString::fromLatin1(c.liste)), c.aJour)
            << c.installee << " / " << c.liste;

    // A list version that is not one makes the list unusable.
    for (const char *liste : {"", "5.6.x.1", "5..6", "-1.2", "v5.6", "5.6."})
        EXPECT_FALSE(VersionEstAJour(QStringLiteral("5.6.0.12"), QString::fromLatin1(liste)).has_value()) << liste;
}

TEST(MajListe, EntreeDuLogiciel)
{
    const QByteArray installeur = "installation";
    // The list holds several traps: another program's entry with a higher version, an attribute,
    // an unknown element, and a second version inside the entry. It also holds a second TROMALYXE
    // element. Only the first matching element and the first field of each name may be taken.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<debut><LOGICIELS>"
                           "<AUTRE><version>9.0.0.0</version></AUTRE>"
                           "<TROMALYXE attribut=\"x\"><nom_logiciel>Tromalyxe</nom_logiciel><version>5.7.0.1</version>"
                           "<mis_a_jour>le 3 mars</mis_a_jour><inconnu>?</inconnu>"
                           "<nom_fichier_a_telecharger>Tromalyxe Setup é.exe</nom_fichier_a_telecharger>"
                           "<taille_fichier>123456</taille_fichier>"
                           "<sha256>" + QCryptographicHash::hash(installeur, QCryptographicHash::Sha256).toHex() + "</sha256>"
                           "<version>1.0</version></TROMALYXE>"
                           "<TROMALYXE><version>0.1</version></TROMALYXE>"
                           "</LOGICIELS></debut>";
    const auto e = LitListeMaj(xml, QStringLiteral("TROMALYXE"));
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->nomLogiciel, "Tromalyxe");
    EXPECT_EQ(e->version, "5.7.0.1"); // the first element of a name counts
    EXPECT_EQ(e->date, "le 3 mars");
    // The file name holds a non-ASCII letter, so the text must be read as UTF-8.
    EXPECT_EQ(e->nomTelechargement, QString::fromUtf8("Tromalyxe Setup é.exe"));
    EXPECT_EQ(e->taille, 123456);
    EXPECT_EQ(e->sha256, QCryptographicHash::hash(installeur, QCryptographicHash::Sha256));

    // Missing fields read empty; an older list without size or checksum too.
    const auto court = LitListeMaj("<debut><LOGICIELS><TROMALYXE><version>5</version></TROMALYXE></LOGICIELS></debut>",
                                   QStringLiteral("TROMALYXE"));
    ASSERT_TRUE(court.has_value());
    EXPECT_EQ(court->nomTelechargement, "");
    // A size of -1 marks an absent size, as opposed to a size of zero.
    EXPECT_EQ(court->taille, -1);
    EXPECT_TRUE(court->sha256.isEmpty());
    // A size that is not a plain number and a checksum too short to be a SHA-256 are dropped to
    // "absent". They do not make the whole list unusable.
    const auto mauvais = LitListeMaj("<debut><LOGICIELS><TROMALYXE><taille_fichier>12 Mo</taille_fichier>"
                                     "<sha256>abc</sha256></TROMALYXE></LOGICIELS></debut>",
                                     QStringLiteral("TROMALYXE"));
    ASSERT_TRUE(mauvais.has_value());
    EXPECT_EQ(mauvais->taille, -1);
    EXPECT_TRUE(mauvais->sha256.isEmpty());

    // Unusable lists.
    for (const char *liste : {"", "<debut><LOGICIELS><AUTRE/></LOGICIELS></debut>",
                              "<racine><LOGICIELS><TROMALYXE/></LOGICIELS></racine>",
                              "<debut><TROMALYXE><version>5</version></TROMALYXE></debut>",
                              "<debut><LOGICIELS><TROMALYXE><version>5</version></TROMALYXE></LOGICIELS>",
                              "<debut><LOGICIELS><TROMALYXE><version>5</TROMALYXE></LOGICIELS></debut>",
                              "<debut><LOGICIELS/><LOGICIELS><TROMALYXE/></LOGICIELS></debut>"})
        EXPECT_FALSE(LitListeMaj(liste, QStringLiteral("TROMALYXE")).has_value()) << liste;

    // A missing copy file gives no entry. Once the same XML is written there, the file reader
    // gives the same result as LitListeMaj.
    QTemporaryDir dir;
    EXPECT_FALSE(LectureFichierMaj(dir.filePath(kNomCopieListeMaj), QStringLiteral("TROMALYXE")).has_value());
    const QString copie = TestSupport::writeFile(dir.filePath(kNomCopieListeMaj), xml);
    EXPECT_EQ(LectureFichierMaj(copie, QStringLiteral("TROMALYXE"))->version, "5.7.0.1");
}

TEST(MajListe, ListeOuChampsDemesuresRefusesAussitot)
{
    // Builds a minimal list whose program entry holds a single field with the given text.
    const auto liste = [](const QString &champ, const QString &texte) {
        return QStringLiteral("<debut><LOGICIELS><TROMALYXE><%1>%2</%1></TROMALYXE></LOGICIELS></debut>")
            .arg(champ, texte)
            .toUtf8();
    };
    // Expected refusal message: field name, its counted length, then the allowed maximum.
    const auto champ = [](const char *nom, int longueur, int limite) {
        return QStringLiteral("le champ « %1 » de la liste des mises-à-jour compte %2 caractères, au-delà des %3 admis")
            .arg(QLatin1String(nom))
            .arg(longueur)
            .arg(limite);
    };
    const QString kTropGrande = QStringLiteral("la liste des mises-à-jour dépasse 256 Ko, ce n'est pas une liste valable");
    // The first case is ten million digits, far over the 256 KB cap on the whole list. Each other
    // case is one character over its field limit. For example, "1." plus 31 zeros is 33 characters
    // against the limit of 32 for version.
    const std::pair<QByteArray, QString> cas[] = {
        {liste("version", QString(10000000, QLatin1Char('9'))), kTropGrande},
        {liste("nom_logiciel", QString(101, QLatin1Char('n'))), champ("nom_logiciel", 101, 100)},
        {liste("version", QStringLiteral("1.") + QString(31, QLatin1Char('0'))), champ("version", 33, 32)},
        {liste("mis_a_jour", QString(41, QLatin1Char('d'))), champ("mis_a_jour", 41, 40)},
        {liste("nom_fichier_a_telecharger", QString(256, QLatin1Char('f'))), champ("nom_fichier_a_telecharger", 256, 255)},
        {liste("sha256", QString(101, QLatin1Char('a'))), champ("sha256", 101, 100)},
    };
    for (const auto &[xml, raison] : cas) {
        // The timer requires each refusal within a second. The size checks must therefore stop
        // oversized input before any costly work on it.
        QElapsedTimer chrono;
        chrono.start();
        QString dite;
        // The optional third argument receives the reason for a refusal, in French, as shown to
        // the user.
        EXPECT_FALSE(LitListeMaj(xml, QStringLiteral("TROMALYXE"), &dite).has_value());
        EXPECT_LT(chrono.elapsed(), 1000);
        EXPECT_EQ(dite, raison);
    }
    // At their bounds, the fields are read, also when the file puts them on a
    // line of their own: the blanks around a field are not counted.
    EXPECT_TRUE(LitListeMaj(liste("mis_a_jour", QString(40, QLatin1Char('d'))), QStringLiteral("TROMALYXE")).has_value());
    // Each field exactly at its limit. taille_fichier is only bounded in length here, so a
    // 100-digit value must not make the list unusable.
    const std::pair<const char *, int> bornes[] = {
        {"nom_logiciel", 100}, {"version", 32}, {"mis_a_jour", 40}, {"nom_fichier_a_telecharger", 255},
        {"taille_fichier", 100}, {"sha256", 100},
    };
    for (const auto &[nom, longueur] : bornes) {
        // The field is surrounded by a newline and indentation. For version this makes 7 + 32 + 5
        // = 44 characters of raw text, yet only the 32 digits count against the limit.
        const QString texte = QStringLiteral("\n      ") + QString(longueur, QLatin1Char('7')) + QStringLiteral("\n    ");
        QString dite;
        EXPECT_TRUE(LitListeMaj(liste(nom, texte), QStringLiteral("TROMALYXE"), &dite).has_value())
            << nom << ": " << dite.toStdString();
    }

    // The copy kept in the user folder, read at start-up, is bounded too.
    QTemporaryDir dir;
    // The same ten-million-digit list written to disk must be refused by the file reader with the
    // same message.
    const QString copie = TestSupport::writeFile(dir.filePath(kNomCopieListeMaj), cas[0].first);
    QString dite;
    EXPECT_FALSE(LectureFichierMaj(copie, QStringLiteral("TROMALYXE"), &dite).has_value());
    EXPECT_EQ(dite, kTropGrande);
}

TEST(MajListe, NomEtAdresseDuFichier)
{
    // NomFichierNu keeps only the last path component, whether split by / or by backslash, and
    // trims surrounding blanks. It returns empty for "..", a trailing separator, a control
    // character or empty input, so nothing can point outside the target folder.
    const std::pair<const char *, const char *> noms[] = {
        {"Setup.exe", "Setup.exe"},
        {"../../.bashrc", ".bashrc"},
        {"..\\..\\Windows\\evil.exe", "evil.exe"},
        {"/etc/passwd", "passwd"},
        {"  Setup 5.7.exe ", "Setup 5.7.exe"},
        {"..", ""},
        {"dossier/", ""},
        {"a\nb.exe", ""},
        {"", ""},
    };
    for (const auto &[nom, nu] : noms)
        EXPECT_EQ(NomFichierNu(QString::fromLatin1(nom)), QString::fromLatin1(nu)) << nom;

    // The name is percent-encoded as part of the path. The space becomes %20, à becomes its UTF-8
    // bytes %C3%A0, and # and ? are encoded rather than starting a fragment or query.
    const QUrl dossier(QStringLiteral("https://logiciels.exemple.fr/logiciel/"));
    EXPECT_EQ(UrlFichierSite(dossier, QString::fromUtf8("Mise à jour #2?.exe")).toString(QUrl::FullyEncoded),
              "https://logiciels.exemple.fr/logiciel/Mise%20%C3%A0%20jour%20%232%3F.exe");
    // A folder address without a trailing slash keeps its last segment, and a slash is inserted
    // before the name.
    EXPECT_EQ(UrlFichierSite(QUrl(QStringLiteral("https://h.fr/logiciel")), QStringLiteral("live.xml")).toString(),
              "https://h.fr/logiciel/live.xml");
}

TEST(MajReglages, FichierDuSite)
{
    // One folder stands for the shipped data, the other for the user's folder. The settings are
    // looked for in both.
    QTemporaryDir donnees, utilisateur;
    // No file at all.
    EXPECT_FALSE(LireReglagesSiteMaj(donnees.path(), utilisateur.path()).valides());

    // The settings file is INI with CRLF line ends. It needs a SiteMiseAJour section with an
    // Adresse key.
    TestSupport::writeFile(QDir(donnees.path()).filePath(kNomReglagesSiteMaj),
                           "[SiteMiseAJour]\r\nAdresse=https://logiciels.exemple.fr/logiciel\r\n");
    TReglagesSiteMaj r = LireReglagesSiteMaj(donnees.path(), utilisateur.path());
    ASSERT_TRUE(r.valides()) << r.erreur.toStdString();
    // The list is live.xml under the address, and its signature is the same URL with .sig
    // appended.
    EXPECT_EQ(r.urlListe().toString(), "https://logiciels.exemple.fr/logiciel/live.xml");
    EXPECT_EQ(r.urlSignature().toString(), "https://logiciels.exemple.fr/logiciel/live.xml.sig");
    // A file without ClePublique stays valid, with an empty key.
    EXPECT_TRUE(r.clePublique.isEmpty());

    // The user folder's copy wins; plain HTTP is refused.
    const QString personnel = TestSupport::writeFile(QDir(utilisateur.path()).filePath(kNomReglagesSiteMaj),
                                                     "[SiteMiseAJour]\r\nAdresse=http://logiciels.exemple.fr/\r\n");
    // The user folder's file now takes over. Its plain-HTTP address makes the settings invalid,
    // and the error names https.
    r = LireReglagesSiteMaj(donnees.path(), utilisateur.path());
    EXPECT_FALSE(r.valides());
    EXPECT_TRUE(r.erreur.contains("https")) << r.erreur.toStdString();

    // A key that is not one, an authority file that holds no certificate.
    TestSupport::writeFile(personnel, "[SiteMiseAJour]\r\nAdresse=https://h.fr/\r\nClePublique=pas une cle\r\n");
    // A key that does not decode to an Ed25519 public key is refused. The error says so by name.
    EXPECT_TRUE(LireReglagesSiteMaj(donnees.path(), utilisateur.path()).erreur.contains("Ed25519"));
    // Both a certificate file that holds no certificate and one that does not exist are refused.
    // The error names the file.
    TestSupport::writeFile(QDir(utilisateur.path()).filePath("ac.pem"), "rien");
    TestSupport::writeFile(personnel, "[SiteMiseAJour]\r\nAdresse=https://h.fr/\r\nAutorite=ac.pem\r\n");
    EXPECT_TRUE(LireReglagesSiteMaj(donnees.path(), utilisateur.path()).erreur.contains("ac.pem"));
    TestSupport::writeFile(personnel, "[SiteMiseAJour]\r\nAdresse=https://h.fr/\r\nAutorite=absent.pem\r\n");
    EXPECT_TRUE(LireReglagesSiteMaj(donnees.path(), utilisateur.path()).erreur.contains("absent.pem"));

    // The authority file is placed in the user folder next to the settings that name it by a
    // relative path.
    QFile::copy(TestSupport::dataPath("miseajour/autorite.pem"), QDir(utilisateur.path()).filePath("autorite.pem"));
    // A fresh Ed25519 key pair each run. Only the public key is written, as Base64, into the
    // settings.
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    // sodium_init returns 0 on first success and 1 if already initialised, and negative only on
    // failure.
    ASSERT_EQ(sodium_init() >= 0, true);
    crypto_sign_keypair(pk, sk);
    const QByteArray cle(reinterpret_cast<const char *>(pk), sizeof pk);
    TestSupport::writeFile(personnel, "[SiteMiseAJour]\r\nAdresse=https://h.fr/logiciel/\r\nClePublique=" + cle.toBase64()
                                          + "\r\nAutorite=autorite.pem\r\n");
    r = LireReglagesSiteMaj(donnees.path(), utilisateur.path());
    ASSERT_TRUE(r.valides()) << r.erreur.toStdString();
    // The key read back must be the raw decoded bytes, not the Base64 text.
    EXPECT_EQ(r.clePublique, cle);
    // The PEM file yields exactly one authority certificate.
    EXPECT_EQ(r.autorites.size(), 1);

    // The shipped settings are usable.
    EXPECT_TRUE(ReglagesSiteMajDepuisFichier(TestSupport::sourcePath("Donnees/MiseAJour.ini")).valides());
}

TEST(MajReglages, SignatureDeLaListe)
{
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QByteArray cle(reinterpret_cast<const char *>(pk), sizeof pk);
    const QByteArray liste = "<debut/>";
    unsigned char sig[crypto_sign_BYTES];
    // The detached signature covers the exact bytes of the list. Its size is crypto_sign_BYTES.
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(liste.constData()),
                         static_cast<unsigned long long>(liste.size()), sk);
    const QByteArray signature(reinterpret_cast<const char *>(sig), sizeof sig);
    EXPECT_TRUE(Platform::signatureValide(liste, signature, cle));
    // Adding one space yields the same XML meaning but different bytes, and the check must fail.
    // It is done on bytes, not on parsed content.
    EXPECT_FALSE(Platform::signatureValide("<debut />", signature, cle));
    // A signature cut to 63 bytes or a key cut to 31 bytes must simply give false.
    EXPECT_FALSE(Platform::signatureValide(liste, signature.left(63), cle));
    EXPECT_FALSE(Platform::signatureValide(liste, signature, cle.left(31)));
}
