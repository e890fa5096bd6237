// Study files as they come from outside: a damaged encoding, a mislabelled
// one, paths that are not regular files, inputs sized to expose work that
// grows faster than the file, and the messages a user reads about them.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "Platform/Core/Messages.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

const QString kVersion = QStringLiteral("2.6.2.0");

QString Fixture(const char *nom) { return TestSupport::dataPath(QStringLiteral("etude/") + QLatin1String(nom)); }

class EtudeEntrees : public ::testing::Test {
protected:
    void SetUp() override
    {
        LibereBatiment();
        FAncien = Platform::setMessageHandler([this](Platform::MessageKind genre, const QString &, const QString &texte) {
            messages.push_back({genre, texte});
            return Platform::Answer::Ok;
        });
    }
    void TearDown() override
    {
        Platform::setMessageHandler(FAncien);
        LibereBatiment();
        OptionKrabelsUniquement = true;
    }
    std::vector<std::pair<Platform::MessageKind, QString>> messages;
    Platform::MessageHandler FAncien;
};

// A file declared UTF-8, with its accents in UTF-8 and one damaged byte:
// reading it in another encoding would garble every accent, so it is refused
// with the place of the damage.
TEST_F(EtudeEntrees, OctetEndommageParmiDesAccentsUtf8)
{
    const QString chemin = Fixture("octet_invalide.etx");
    const TResultatLectureEtude r = LitFichierEtude(chemin, kVersion);
    EXPECT_EQ(r.echec, TEchecEtude::CodageEndommage);
    EXPECT_EQ(r.etude, nullptr);
    for (const QString &mot : {QStringLiteral("« %1 »").arg(chemin), QStringLiteral("ligne 5, colonne 53"), QStringLiteral("UTF-8")})
        EXPECT_TRUE(r.message.contains(mot)) << r.message.toStdString();

    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    TBatimentTmx *courante = BatimentEnCours;
    EXPECT_FALSE(ChargeEtude(chemin));
    EXPECT_EQ(BatimentEnCours, courante);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, Platform::MessageKind::Error);
}

// The same study written in the Windows code page under a UTF-8 declaration:
// read so, with one notice; saved again it is UTF-8 and reads without one.
TEST_F(EtudeEntrees, Windows1252SousUneDeclarationUtf8)
{
    const QString chemin = Fixture("windows1252.etx");
    TResultatLectureEtude r = LitFichierEtude(chemin, kVersion);
    ASSERT_TRUE(r.Reussi()) << r.message.toStdString();
    EXPECT_TRUE(r.repare);
    EXPECT_EQ(r.etude->NomEtude, "Résidence Les Érables");
    EXPECT_EQ(r.etude->Commentaire, "Cœur d'îlot, façade sud : 12 € le mètre");
    ASSERT_EQ(r.etude->Count(), 1);
    EXPECT_EQ(r.etude->GetItem(0)->NomColonne, "Désenfumage hall");
    for (const QString &mot : {QStringLiteral("« %1 »").arg(chemin), QStringLiteral("Windows-1252"), QStringLiteral("enregistré en UTF-8")})
        EXPECT_TRUE(r.information.contains(mot)) << r.information.toStdString();

    ASSERT_TRUE(ChargeEtude(chemin));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, Platform::MessageKind::Information);
    EXPECT_EQ(messages[0].second, r.information);

    QTemporaryDir dossier;
    const QString copie = dossier.filePath(QStringLiteral("copie.etx"));
    ASSERT_TRUE(SauveEtude(copie));
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QByteArrayView(f.readAll()).isValidUtf8());
    const TResultatLectureEtude relu = LitFichierEtude(copie, kVersion);
    ASSERT_TRUE(relu.Reussi());
    EXPECT_FALSE(relu.repare);
    // No encoding notice any more (the fixture's conduit, without a fan row,
    // is still told).
    EXPECT_FALSE(relu.information.contains(QStringLiteral("Windows-1252"))) << relu.information.toStdString();
    EXPECT_TRUE(relu.information.contains(QStringLiteral("Le conduit « Désenfumage hall » n'a pas de rangée de "
                                                         "ventilateur.")));
    EXPECT_EQ(relu.etude->Commentaire, r.etude->Commentaire);
}

// Only regular files are read: a pipe would block the program, a device may
// never end. Every message names the file between French quotes.
TEST_F(EtudeEntrees, SeulsLesFichiersOrdinairesSontOuverts)
{
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("tube.etx"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString vide = TestSupport::writeFile(dossier.filePath(QStringLiteral("vide.etx")), QByteArray());
    QDir(dossier.path()).mkdir(QStringLiteral("dossier.etx"));
    struct Cas {
        QString chemin;
        TEchecEtude echec;
        const char *mots;
    };
    const Cas cas[] = {
        {tube, TEchecEtude::FichierIllisible, "pas un fichier ordinaire"},
        {QStringLiteral("/dev/zero"), TEchecEtude::FichierIllisible, "pas un fichier ordinaire"},
        {dossier.filePath(QStringLiteral("dossier.etx")), TEchecEtude::FichierIllisible, "c'est un dossier"},
        {dossier.filePath(QStringLiteral("absent/étude.etx")), TEchecEtude::FichierAbsent, "n'existe pas"},
        {vide, TEchecEtude::FichierVide, "est vide."},
    };
    for (const Cas &c : cas) {
        const TResultatLectureEtude r = LitFichierEtude(c.chemin, kVersion);
        EXPECT_EQ(r.echec, c.echec) << c.chemin.toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("« %1 »").arg(c.chemin))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.mots))) << r.message.toStdString();
    }
}

// Inputs made to expose work that grows faster than the file: each is read
// or refused in time proportional to its size (the bound is far above what
// linear work needs, far below what quadratic work takes).
TEST_F(EtudeEntrees, GrandesEntreesLuesEnTempsLineaire)
{
    QByteArray aleatoire(4 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator graine(8);
    graine.fillRange(reinterpret_cast<quint32 *>(aleatoire.data()), aleatoire.size() / 4);
    const QByteArray sansNul = QByteArray(aleatoire).replace('\0', ' ');
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    const QByteArray esperluettes(1000000, '&');
    const QByteArray sansDeclaration = "<TROMALYXE><Entete><NomEtude>" + esperluettes + "</NomEtude></Entete></TROMALYXE>";
    struct Cas {
        const char *nom;
        QByteArray octets;
        bool lu;
    };
    const Cas cas[] = {
        {"octets au hasard", aleatoire, false},
        {"octets au hasard déclarés UTF-8", declaration + aleatoire, false},
        {"octets au hasard sans octet nul", sansNul, false},
        {"octets au hasard sans octet nul, déclarés UTF-8", declaration + sansNul, false},
        {"sans déclaration, un million de « & »", sansDeclaration, true},
        {"un million de « &amp; »", declaration + QByteArray(sansDeclaration).replace("&", "&amp;"), true},
        {"un million de « < »", declaration + "<TROMALYXE>" + QByteArray(1000000, '<'), false},
    };
    for (const Cas &c : cas) {
        QElapsedTimer chrono;
        chrono.start();
        const TResultatLectureEtude r = LitEtude(c.octets, kVersion);
        EXPECT_LT(chrono.elapsed(), 5000) << c.nom;
        EXPECT_EQ(r.Reussi(), c.lu) << c.nom << ": " << r.message.toStdString();
        if (r.Reussi())
            EXPECT_EQ(r.etude->NomEtude, QString::fromLatin1(esperluettes)) << c.nom;
        else
            EXPECT_FALSE(r.message.isEmpty()) << c.nom;
    }
}

} // namespace
