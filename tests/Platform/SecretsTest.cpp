// Secret store: the in-memory and sealed stores, the fall-back from the
// desktop's secret service, the key file, and that no secret shows in clear
// in a file or in the log.
#include <gtest/gtest.h>

#include "Platform/Core/CoffreScelle.h"
#include "Platform/Core/CoffreTrousseau.h"
#include "Platform/Core/CoffresSimples.h"
#include "Platform/Core/Secrets.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <thread>
#include <vector>

using namespace Platform;

namespace {

const QByteArray kSecret = QByteArrayLiteral("Tr\xC3\xA8s-secret:42!");

QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

unsigned droits(const QString &chemin)
{
    struct stat etat {};
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 ? (etat.st_mode & 0777) : 0xFFFF;
}

// True when some file under the folder holds the secret in clear (as UTF-8,
// UTF-16 or base64).
bool secretEnClairSous(const QString &dossier, const QByteArray &secret)
{
    const QString texte = QString::fromUtf8(secret);
    const QByteArray utf16(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
    QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray contenu = lit(it.next());
        if (contenu.contains(secret) || contenu.contains(utf16) || contenu.contains(secret.toBase64()))
            return true;
    }
    return false;
}

// Collects what the code writes to the log while it lives.
class JournalCapture {
public:
    JournalCapture()
    {
        s_lignes.clear();
        m_ancien = qInstallMessageHandler(&JournalCapture::recoit);
    }
    ~JournalCapture() { qInstallMessageHandler(m_ancien); }
    static QString tout() { return s_lignes.join(QLatin1Char('\n')); }

private:
    static void recoit(QtMsgType, const QMessageLogContext &, const QString &message) { s_lignes << message; }
    static inline QStringList s_lignes;
    QtMessageHandler m_ancien = nullptr;
};

// A store that never answers, like a desktop without a keyring.
class CoffreMuet : public CoffreSecrets {
public:
    ResultatSecret ecrire(const QString &, const QString &, const QByteArray &) override { return ResultatSecret::Indisponible; }
    ResultatSecret lire(const QString &, const QString &, QByteArray &) override { return ResultatSecret::Indisponible; }
    ResultatSecret effacer(const QString &, const QString &) override { return ResultatSecret::Indisponible; }
};

// The same round trip holds for every store.
void allerRetour(CoffreSecrets &coffre)
{
    QByteArray valeur;
    EXPECT_EQ(coffre.lire("Serveur", "Mdp", valeur), ResultatSecret::Absent);
    EXPECT_EQ(coffre.effacer("Serveur", "Mdp"), ResultatSecret::Absent);
    ASSERT_EQ(coffre.ecrire("Serveur", "Mdp", kSecret), ResultatSecret::Ok);
    ASSERT_EQ(coffre.ecrire("Serveur", "Jeton", "autre"), ResultatSecret::Ok);
    ASSERT_EQ(coffre.ecrire("Proxy", "Mdp", ""), ResultatSecret::Ok);   // an empty secret is a secret
    ASSERT_EQ(coffre.lire("Serveur", "Mdp", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, kSecret);
    ASSERT_EQ(coffre.lire("Proxy", "Mdp", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, QByteArray());
    ASSERT_EQ(coffre.ecrire("Serveur", "Mdp", "nouveau"), ResultatSecret::Ok);
    ASSERT_EQ(coffre.lire("Serveur", "Mdp", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, "nouveau");
    EXPECT_EQ(coffre.effacer("Serveur", "Mdp"), ResultatSecret::Ok);
    EXPECT_EQ(coffre.lire("Serveur", "Mdp", valeur), ResultatSecret::Absent);
    ASSERT_EQ(coffre.lire("Serveur", "Jeton", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, "autre");
}

} // namespace

TEST(Secrets, MemoireAllerRetour)
{
    CoffreMemoire coffre;
    allerRetour(coffre);
}

TEST(Secrets, ScelleAllerRetourEtPersistance)
{
    QTemporaryDir dir;
    const QString dossier = dir.filePath("utilisateur/Tromalyxe");   // created on the first write
    {
        CoffreScelle coffre(dossier);
        allerRetour(coffre);
        ASSERT_EQ(coffre.ecrire("Serveur", "Mdp", kSecret), ResultatSecret::Ok);
    }
    // Another store on the same folder (the next run) opens what was sealed.
    CoffreScelle relu(dossier);
    QByteArray valeur;
    ASSERT_EQ(relu.lire("Serveur", "Mdp", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, kSecret);
    EXPECT_FALSE(secretEnClairSous(dir.path(), kSecret));
    EXPECT_FALSE(secretEnClairSous(dir.path(), "autre"));
}

TEST(Secrets, FichierDeCleDuSeulProprietaire)
{
    QTemporaryDir dir;
    CoffreScelle coffre(dir.path());
    ASSERT_EQ(coffre.ecrire("S", "K", kSecret), ResultatSecret::Ok);
    EXPECT_EQ(droits(coffre.cheminCle()), 0600u);
    EXPECT_EQ(droits(coffre.cheminValeurs()), 0600u);
    EXPECT_EQ(lit(coffre.cheminCle()).size(), 32);
    // No temporary file of the key's creation is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".Secrets.cle."), QStringList());

    // The key is made once: later writes keep it.
    const QByteArray cle = lit(coffre.cheminCle());
    ASSERT_EQ(coffre.ecrire("S", "K2", "x"), ResultatSecret::Ok);
    EXPECT_EQ(lit(coffre.cheminCle()), cle);

    // A key file others could read is closed to them, and still used.
    ASSERT_TRUE(QFile::setPermissions(coffre.cheminCle(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QByteArray valeur;
    ASSERT_EQ(coffre.lire("S", "K", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, kSecret);
    EXPECT_EQ(droits(coffre.cheminCle()), 0600u);
}

// Several stores racing on a new folder end up with one key and every value.
TEST(Secrets, EcrituresConcurrentesSurUnDossierNeuf)
{
    QTemporaryDir dir;
    std::vector<std::thread> fils;
    for (int i = 0; i < 6; ++i)
        fils.emplace_back([&, i] {
            CoffreScelle coffre(dir.path());
            EXPECT_EQ(coffre.ecrire("S", QString::number(i), QByteArray::number(i * 7)), ResultatSecret::Ok);
        });
    for (std::thread &f : fils)
        f.join();
    CoffreScelle coffre(dir.path());
    for (int i = 0; i < 6; ++i) {
        QByteArray valeur;
        ASSERT_EQ(coffre.lire("S", QString::number(i), valeur), ResultatSecret::Ok) << i;
        EXPECT_EQ(valeur, QByteArray::number(i * 7));
    }
}

// What cannot be opened is reported, never read as something else, and a
// damaged file is not replaced (it may hold other secrets). The log names
// files, never a secret.
TEST(Secrets, ScelleEndommageOuDeplace)
{
    QTemporaryDir dir;
    JournalCapture journal;
    CoffreScelle coffre(dir.path());
    ASSERT_EQ(coffre.ecrire("S", "A", kSecret), ResultatSecret::Ok);
    ASSERT_EQ(coffre.ecrire("S", "B", "deuxieme"), ResultatSecret::Ok);

    // A sealed value moved under another name does not open.
    QJsonObject racine = QJsonDocument::fromJson(lit(coffre.cheminValeurs())).object();
    QJsonArray valeurs = racine.value("secrets").toArray();
    ASSERT_EQ(valeurs.size(), 2);
    QJsonObject a = valeurs.at(0).toObject();
    QJsonObject b = valeurs.at(1).toObject();
    const QJsonValue valeurDeA = a.value("valeur");
    a["valeur"] = b.value("valeur");
    b["valeur"] = valeurDeA;
    valeurs = {a, b};
    racine["secrets"] = valeurs;
    {
        QFile f(coffre.cheminValeurs());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(racine).toJson());
    }
    QByteArray valeur = "inchangé";
    EXPECT_EQ(coffre.lire("S", "A", valeur), ResultatSecret::Erreur);
    EXPECT_EQ(valeur, "inchangé");

    // A values file that does not parse is neither read nor overwritten.
    const QByteArray abime = "{\"secrets\": [ tronqu";
    {
        QFile f(coffre.cheminValeurs());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(abime);
    }
    EXPECT_EQ(coffre.lire("S", "B", valeur), ResultatSecret::Erreur);
    EXPECT_EQ(coffre.ecrire("S", "C", kSecret), ResultatSecret::Erreur);
    EXPECT_EQ(lit(coffre.cheminValeurs()), abime);

    // A key file of the wrong size is not a key.
    QFile::remove(coffre.cheminValeurs());
    {
        QFile f(coffre.cheminCle());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("court");
    }
    EXPECT_EQ(coffre.ecrire("S", "A", kSecret), ResultatSecret::Erreur);

    EXPECT_FALSE(journal.tout().isEmpty());
    EXPECT_FALSE(journal.tout().contains(QString::fromUtf8(kSecret)));
    EXPECT_FALSE(journal.tout().contains("deuxieme"));
    EXPECT_FALSE(secretEnClairSous(dir.path(), kSecret));
}

// Writes go where the first store takes them; reads find a value in either.
TEST(Secrets, SecoursQuandLePremierNeRepondPas)
{
    struct Cas {
        const char *nom;
        bool premierRepond;
    };
    for (const Cas c : {Cas{"premier muet", false}, Cas{"premier present", true}}) {
        auto premier = c.premierRepond ? std::unique_ptr<CoffreSecrets>(std::make_unique<CoffreMemoire>())
                                       : std::unique_ptr<CoffreSecrets>(std::make_unique<CoffreMuet>());
        auto second = std::make_unique<CoffreMemoire>();
        CoffreSecrets *p = premier.get();
        CoffreMemoire *s = second.get();
        // A value sealed earlier, while the first store did not answer.
        ASSERT_EQ(s->ecrire("S", "ancien", "v0"), ResultatSecret::Ok);
        CoffreAvecSecours coffre(std::move(premier), std::move(second));
        QByteArray valeur;
        ASSERT_EQ(coffre.lire("S", "ancien", valeur), ResultatSecret::Ok) << c.nom;
        EXPECT_EQ(valeur, "v0");
        EXPECT_EQ(coffre.lire("S", "rien", valeur), ResultatSecret::Absent) << c.nom;

        ASSERT_EQ(coffre.ecrire("S", "ancien", "v1"), ResultatSecret::Ok) << c.nom;
        ASSERT_EQ(coffre.lire("S", "ancien", valeur), ResultatSecret::Ok);
        EXPECT_EQ(valeur, "v1") << c.nom;
        // Taken by the first store, the older sealed copy is gone.
        EXPECT_EQ(s->lire("S", "ancien", valeur), c.premierRepond ? ResultatSecret::Absent : ResultatSecret::Ok) << c.nom;
        EXPECT_EQ(p->lire("S", "ancien", valeur), c.premierRepond ? ResultatSecret::Ok : ResultatSecret::Indisponible);

        EXPECT_EQ(coffre.effacer("S", "ancien"), ResultatSecret::Ok) << c.nom;
        EXPECT_EQ(coffre.lire("S", "ancien", valeur), ResultatSecret::Absent) << c.nom;
    }
}

// Without a session bus (the tests' case, like a headless machine) the
// desktop service is found absent at once, and the store of the machine
// seals its values in the folder.
TEST(Secrets, SansServiceDuBureauLesValeursSontScellees)
{
    QTemporaryDir dir;
    CoffreTrousseau trousseau(30000);
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(trousseau.ecrire("S", "K", kSecret), ResultatSecret::Indisponible);
    EXPECT_LT(chrono.elapsed(), 5000);
    EXPECT_FALSE(trousseau.disponible());

    auto poste = coffreSecretsDuPoste(dir.path(), 30000);
    allerRetour(*poste);
    ASSERT_EQ(poste->ecrire("S", "K", kSecret), ResultatSecret::Ok);
    QByteArray valeur;
    ASSERT_EQ(CoffreScelle(dir.path()).lire("S", "K", valeur), ResultatSecret::Ok);
    EXPECT_EQ(valeur, kSecret);
    EXPECT_FALSE(secretEnClairSous(dir.path(), kSecret));
}

TEST(Secrets, AppelsDuProgramme)
{
    auto memoire = std::make_unique<CoffreMemoire>();
    CoffreMemoire *coffre = memoire.get();
    auto ancien = installerCoffreSecrets(std::move(memoire));
    EXPECT_EQ(lireSecret("Serveur", "Mdp"), std::nullopt);
    EXPECT_TRUE(enregistrerSecret("Serveur", "Mdp", QString::fromUtf8("mot de passe é")));
    EXPECT_EQ(lireSecret("Serveur", "Mdp"), QString::fromUtf8("mot de passe é"));
    EXPECT_EQ(coffre->nombre(), 1);
    // An empty password erases the entry.
    EXPECT_TRUE(enregistrerSecret("Serveur", "Mdp", QString()));
    EXPECT_EQ(coffre->nombre(), 0);
    EXPECT_TRUE(effacerSecret("Serveur", "Mdp"));

    // A store that does not answer: nothing is kept, nothing read.
    installerCoffreSecrets(std::make_unique<CoffreMuet>());
    EXPECT_FALSE(enregistrerSecret("Serveur", "Mdp", "x"));
    EXPECT_EQ(lireSecret("Serveur", "Mdp"), std::nullopt);
    EXPECT_FALSE(effacerSecret("Serveur", "Mdp"));
    installerCoffreSecrets(std::move(ancien));
}
