// The binary quote file: its records byte for byte, the cutting of a long
// material list into numbered files, and the whole legacy road through the
// built converter Wespardin, whose XML quote is compared element by element.
#include "GestionProjetFixtures.h"
#include "ProjectQuote/Engine/Devis/FichierDevis.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

using namespace GestionProjetFixtures;

namespace {

void Ecrit(TTableLignesMateriel &table, int i, const QString &code, const QString &designation,
           const QString &quantite = {}, const QString &carac = {})
{
    TEnr_Ligne_Materiel &r = *table.Ligne(i);
    r.CodeLigne = code;
    r.DesignationLigne = designation;
    r.QuantiteLigne = quantite;
    r.NomCaracLigne = carac;
}

QString Chaine(const QByteArray &octets, int enr, int position)
{
    const int debut = enr * 256 + position;
    return QString::fromLatin1(octets.mid(debut + 1, static_cast<uint8_t>(octets[debut])));
}

int32_t Entier(const QByteArray &octets, int enr, int position)
{
    int32_t v = 0;
    std::memcpy(&v, octets.constData() + enr * 256 + position, 4);
    return v;
}

} // namespace

TEST(FichierDevis, EnregistrementsOctetParOctet)
{
    TTableLignesMateriel table;
    Ecrit(table, 1, QStringLiteral("COMM"), QStringLiteral("VH1"));
    Ecrit(table, 2, QStringLiteral("11057425"), QStringLiteral("Volet"), QStringLiteral("3"));
    Ecrit(table, 3, QStringLiteral("OPTION"), QStringLiteral("ALU"), {}, QStringLiteral("MATIERE"));
    Ecrit(table, 4, QStringLiteral("OPTION"), QStringLiteral("600"));
    Ecrit(table, 5, QStringLiteral("11039341"), QStringLiteral("Grille"), QStringLiteral("2,5"));
    auto fichiers = DecoupeListeDevis(table);
    ASSERT_EQ(fichiers.size(), 1u);
    fichiers[0][1].Designation = QString(45, QLatin1Char('x')); // longer than the record's 40
    const QByteArray o = EnregistrementsDevis(fichiers[0], table, QDate(2025, 3, 5));
    ASSERT_EQ(o.size(), (5 + 8) * 256);

    EXPECT_EQ(Chaine(o, 0, 0), QStringLiteral("header1"));
    EXPECT_EQ(Chaine(o, 0, 19), QStringLiteral("4.15;05/03/2025"));
    EXPECT_EQ(Entier(o, 0, 38), 1);
    EXPECT_EQ(Chaine(o, 1, 58), QStringLiteral("FRANCE"));
    EXPECT_EQ(Chaine(o, 2, 154), QStringLiteral("05/03/2025"));
    EXPECT_EQ(Chaine(o, 3, 58), QStringLiteral("*** Projet Tromalyxe ***"));
    // Lines: (CodDevis, CodimpDev, QteDev, CommDev, ValCaracDev).
    const std::vector<std::tuple<QString, QString, int, QString, QString>> lignes = {
        {"0", "<COMM>", 0, "VH1", ""},
        {"11057425", "", 3, QString(40, QLatin1Char('x')), ""},
        {"0", "<CARAC>", 0, "ALU", "MATIERE"},
        {"0", "<CARAC>", 0, "600", ""},
        {"11039341", "", 0, "Grille", ""},
    };
    for (int k = 0; k < 5; ++k) {
        const auto &[cod, codimp, qte, comm, carac] = lignes[static_cast<std::size_t>(k)];
        EXPECT_EQ(std::make_tuple(Chaine(o, 4 + k, 0), Chaine(o, 4 + k, 19), Entier(o, 4 + k, 38),
                                  Chaine(o, 4 + k, 58), Chaine(o, 4 + k, 165)),
                  std::make_tuple(cod, codimp, qte, comm, carac))
            << "line " << k + 1;
    }
    EXPECT_EQ(Chaine(o, 12, 58), QStringLiteral("accessoires."));
    // Bytes after each text stay 0; the doubles are 0.
    EXPECT_EQ(o.mid(4 * 256 + 2, 17), QByteArray(17, '\0'));
    EXPECT_EQ(o.mid(5 * 256 + 42, 16), QByteArray(16, '\0'));

    // An empty list: the headers, the opening and the four closing comments.
    table.VideLignes();
    EXPECT_EQ(EnregistrementsDevis(DecoupeListeDevis(table)[0], table, QDate(2025, 3, 5)).size(), 8 * 256);

    EXPECT_EQ(QFileInfo(CheminFichierDevis(QStringLiteral("/tmp"), QStringLiteral("Tour.xml.Dostramekin"))).fileName(),
              QStringLiteral("Tour.Dostramekin.DEV"));
    EXPECT_EQ(QFileInfo(CheminFichierDevis(QStringLiteral("/tmp"), {})).fileName(),
              QStringLiteral("devis_desenfumage.DEV"));
    EXPECT_EQ(FichierXmlDevis(QStringLiteral("/d/Tour.Dostramekin.2.DEV")), QStringLiteral("/d/Tour.Dostramekin.2.xml"));
}

TEST(FichierDevis, DecoupageDesLonguesListes)
{
    struct Cas {
        const char *nom;
        int lignes;                   // used rows, articles unless listed below
        std::vector<int> options;     // rows that are options
        std::vector<std::size_t> tailles;
    };
    auto plage = [](int de, int a) {
        std::vector<int> v;
        for (int i = de; i <= a; ++i)
            v.push_back(i);
        return v;
    };
    const Cas cas[] = {
        {"vide", 0, {}, {0}},
        {"979 lignes", 979, {}, {979}},
        {"980 lignes", 980, {}, {979, 1}},
        {"985 dont options après 979", 985, plage(980, 985), {985}},
        // The options of row 979 would pass the file's 995 lines: the article
        // goes with them into the next file.
        {"options au-delà de 995", 1000, plage(980, 1000), {978, 22}},
        {"2000 lignes", 2000, {}, {979, 979, 42}},
    };
    TTableLignesMateriel table;
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        table.VideLignes();
        for (int i = 1; i <= c.lignes; ++i) {
            const bool option = std::find(c.options.begin(), c.options.end(), i) != c.options.end();
            Ecrit(table, i, option ? QStringLiteral("OPTION") : QStringLiteral("1100%1").arg(i, 4, 10, QLatin1Char('0')),
                  QStringLiteral("L%1").arg(i), QStringLiteral("1"), QStringLiteral("C"));
        }
        const auto fichiers = DecoupeListeDevis(table);
        std::vector<std::size_t> tailles;
        int suivante = 1;
        for (const auto &f : fichiers) {
            tailles.push_back(f.size());
            for (const TLigneDevis &l : f)
                EXPECT_EQ(l.Ligne, suivante++);
            if (!f.empty()) {
                EXPECT_NE(f.front().Code, QStringLiteral("OPTION"));
            }
            EXPECT_LE(f.size(), static_cast<std::size_t>(kLignesParFichierDevis));
        }
        EXPECT_EQ(tailles, c.tailles);
        EXPECT_EQ(suivante, c.lignes + 1);
    }
}

namespace {

using DemandeurDevis = DemandeurEssai;

QStringList Elements(const QString &fichier)
{
    QFile f(fichier);
    QDomDocument doc;
    QStringList lignes;
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return {QStringLiteral("XML illisible")};
    const QDomNodeList articles = doc.elementsByTagName(QStringLiteral("TArticle"));
    for (int i = 0; i < articles.size(); ++i) {
        const QDomElement a = articles.at(i).toElement();
        QString ligne = a.firstChildElement(QStringLiteral("FCodDevis")).text() + QLatin1Char('|')
                        + a.firstChildElement(QStringLiteral("FDescription")).text() + QLatin1Char('|')
                        + a.firstChildElement(QStringLiteral("FQte")).text();
        const QDomNodeList options = a.elementsByTagName(QStringLiteral("TOption"));
        for (int j = 0; j < options.size(); ++j)
            ligne += QLatin1Char('|') + options.at(j).firstChildElement(QStringLiteral("FComm")).text()
                     + QLatin1Char('=') + options.at(j).firstChildElement(QStringLiteral("FValCarac")).text();
        lignes << ligne;
    }
    return lignes;
}

} // namespace

#ifdef TMX_WESPARDIN
TEST(FichierDevis, DuTableauAuDevisXmlParLeConvertisseur)
{
    QTemporaryDir dossier;
    TBatimentTmx &etude = EtudeCourante();
    etude.NomEtude = QStringLiteral("Résidence Éole");
    TTableLignesMateriel table;
    Ecrit(table, 1, QStringLiteral("COMM"), QStringLiteral("VH1 - Façade nord"));
    Ecrit(table, 2, QStringLiteral("11057425"), QStringLiteral("Volet Krabel 600×400 à clé"), QStringLiteral("2"));
    Ecrit(table, 3, QStringLiteral("OPTION"), QStringLiteral("ALU"), {}, QStringLiteral("MATIERE"));
    Ecrit(table, 4, QStringLiteral("11039341"), QStringLiteral("Grille été"), QStringLiteral("1"));

    DemandeurDevis demandeur;
    int modifies = 0;
    const auto lanceur = [](const QString &p, const QStringList &a, int delai) {
        return LanceProgrammeEtAttend(p, a, delai);
    };
    const TResultatDevisBinaires r = CreerDevisBinaires(etude, table, dossier.path(), QStringLiteral(TMX_WESPARDIN),
                                                        demandeur, lanceur, [&] { ++modifies; });
    ASSERT_TRUE(r.Succes) << r.Message.toStdString();
    ASSERT_EQ(r.FichiersXml.size(), 1);
    EXPECT_EQ(QFileInfo(r.FichiersXml[0]).fileName(), NettoieNomFichier(etude.NomEtude) + ".Dostramekin.xml");
    EXPECT_TRUE(etude.DevisCreePourLeProjet);
    EXPECT_EQ(modifies, 1);
    // The binary file written is gone; the XML quote stays.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QFileInfo(r.FichiersXml[0]).fileName()});

    QFile xml(r.FichiersXml[0]);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray octets = xml.readAll();
    EXPECT_TRUE(octets.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
    EXPECT_TRUE(octets.contains("Fa\xE7" "ade")); // one byte per accented letter
    EXPECT_EQ(Elements(r.FichiersXml[0]),
              (QStringList{QStringLiteral("20000|*** Projet Tromalyxe ***|1"), QStringLiteral("20000|VH1 - Façade nord|1"),
                           QStringLiteral("11057425|Volet Krabel 600×400 à clé|2|MATIERE=ALU"),
                           QStringLiteral("11039341|Grille été|1"),
                           QStringLiteral("20000|Devis généré par TROMALYXE.|1"),
                           QStringLiteral("20000|Pensez à vérifier la présence et|1"),
                           QStringLiteral("20000|la compatibilité des options et|1"),
                           QStringLiteral("20000|accessoires.|1")}));
    EXPECT_EQ(demandeur.genres(), QStringList{QStringLiteral("I")});
    EXPECT_FALSE(demandeur.manque);

    // A converter that does not run: a failure, said once, the study unmarked.
    etude.DevisCreePourLeProjet = false;
    DemandeurDevis echec;
    const auto rate = CreerDevisBinaires(etude, table, dossier.path(), dossier.filePath(QStringLiteral("absent")),
                                         echec, lanceur, [&] { ++modifies; });
    EXPECT_FALSE(rate.Succes);
    EXPECT_EQ(rate.Message, QStringLiteral("Erreur lors de la génération du devis."));
    EXPECT_FALSE(etude.DevisCreePourLeProjet);
    EXPECT_EQ(echec.genres(), QStringList{QStringLiteral("E")});
    EXPECT_TRUE(QDir(dossier.path()).entryList({QStringLiteral("*.DEV")}, QDir::Files).isEmpty());

    // An earlier file the user keeps: not written, not converted, not deleted.
    QFile ancien(dossier.filePath(NettoieNomFichier(etude.NomEtude) + QStringLiteral(".Dostramekin.DEV")));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("ancien");
    ancien.close();
    DemandeurDevis garde;
    garde.reponses.push_back(Platform::Answer::No);
    EXPECT_FALSE(CreerDevisBinaires(etude, table, dossier.path(), QStringLiteral(TMX_WESPARDIN), garde, lanceur, {}).Succes);
    EXPECT_EQ(garde.genres(), (QStringList{QStringLiteral("QON"), QStringLiteral("E")}));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), QByteArray("ancien"));
    LibereBatiment();
}
#endif

// A converter that does not end would hold the program (and the study, not
// yet saved) forever: it is given a time, stopped past it, and the file
// counts as failed even when an XML quote was left beside it.
TEST(FichierDevis, UnConvertisseurQuiNeFinitPasEstArrete)
{
    QTemporaryDir dossier;
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(LanceProgrammeEtAttend(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec sleep 30")}, 300),
              Platform::FinProgramme::Arrete);
    EXPECT_LT(chrono.elapsed(), 10000);
    EXPECT_EQ(LanceProgrammeEtAttend(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}, 10000),
              Platform::FinProgramme::Termine);
    EXPECT_EQ(LanceProgrammeEtAttend(dossier.filePath(QStringLiteral("absent")), {}, 10000),
              Platform::FinProgramme::NonLance);

    TBatimentTmx &etude = EtudeCourante();
    etude.NomEtude = QStringLiteral("Eole");
    TTableLignesMateriel table;
    Ecrit(table, 1, QStringLiteral("11057425"), QStringLiteral("Volet"), QStringLiteral("1"));
    QList<int> delais;
    const auto horsDelai = [&delais](const QString &, const QStringList &a, int delai) {
        delais << delai;
        TestSupport::writeFile(FichierXmlDevis(a.at(0)), "<TDevis/>");
        return Platform::FinProgramme::Arrete;
    };
    DemandeurDevis demandeur;
    const TResultatDevisBinaires r = CreerDevisBinaires(etude, table, dossier.path(), QStringLiteral("Wespardin"),
                                                        demandeur, horsDelai, {});
    EXPECT_FALSE(r.Succes);
    EXPECT_EQ(delais, QList<int>{kDelaiConvertisseurMs});
    EXPECT_EQ(kDelaiConvertisseurMs, 5 * 60 * 1000);
    EXPECT_EQ(demandeur.genres(), QStringList{QStringLiteral("E")});
    EXPECT_FALSE(etude.DevisCreePourLeProjet);
    LibereBatiment();
}

// A converter stopped at its time-out is named in the failure message, with
// the file it did not convert, after the usual text; a converter that could
// not start, or ended without an XML quote, gives the usual text alone.
TEST(FichierDevis, ConvertisseurArreteNommeDansLeMessage)
{
    using Fin = Platform::FinProgramme;
    const QString conseil = QStringLiteral(" Relancez la création du devis ; si le convertisseur ne se termine toujours "
                                           "pas, réinstallez le programme.");
    struct Cas {
        const char *nom;
        int lignes;             // article rows (980 or more: numbered files)
        std::vector<Fin> fins;  // how each file's converter ended (Termine writes its XML quote)
        bool xml;               // a converter that ends writes its XML quote
        QString message;
    };
    const Cas cas[] = {
        {"un fichier arrêté", 1, {Fin::Arrete}, true,
         QStringLiteral("Erreur lors de la génération du devis.\n\nLe convertisseur Wespardin ne s'est pas terminé "
                        "dans le délai de 5 minutes pour le fichier « Eole.Dostramekin.DEV » : il a été arrêté, et ce "
                        "fichier n'a pas été converti en devis XML.")
             + conseil},
        {"deux fichiers arrêtés", 980, {Fin::Arrete, Fin::Arrete}, true,
         QStringLiteral("Erreur lors de la génération des devis.\n\nLe convertisseur Wespardin ne s'est pas terminé "
                        "dans le délai de 5 minutes pour les fichiers « Eole.Dostramekin.1.DEV », "
                        "« Eole.Dostramekin.2.DEV » : il a été arrêté, et ces fichiers n'ont pas été convertis en devis "
                        "XML.")
             + conseil},
        {"le second seul arrêté", 980, {Fin::Termine, Fin::Arrete}, true,
         QStringLiteral("Erreur lors de la génération des devis.\n\nLe convertisseur Wespardin ne s'est pas terminé "
                        "dans le délai de 5 minutes pour le fichier « Eole.Dostramekin.2.DEV » : il a été arrêté, et ce "
                        "fichier n'a pas été converti en devis XML.")
             + conseil},
        {"non lancé", 1, {Fin::NonLance}, true, QStringLiteral("Erreur lors de la génération du devis.")},
        {"terminé sans devis XML", 1, {Fin::Termine}, false, QStringLiteral("Erreur lors de la génération du devis.")},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        TBatimentTmx &etude = EtudeCourante();
        etude.NomEtude = QStringLiteral("Eole");
        TTableLignesMateriel table;
        for (int i = 1; i <= c.lignes; ++i)
            Ecrit(table, i, QStringLiteral("1100%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("L%1").arg(i),
                  QStringLiteral("1"));
        std::size_t appel = 0;
        const auto lanceur = [&](const QString &, const QStringList &a, int) {
            const Fin fin = c.fins.at(appel++);
            if (fin == Fin::Termine && c.xml)
                TestSupport::writeFile(FichierXmlDevis(a.at(0)), "<TDevis/>");
            return fin;
        };
        DemandeurDevis demandeur;
        const TResultatDevisBinaires r =
            CreerDevisBinaires(etude, table, dossier.path(), QStringLiteral("Wespardin"), demandeur, lanceur, {});
        EXPECT_EQ(appel, c.fins.size());
        EXPECT_FALSE(r.Succes);
        EXPECT_EQ(r.Message, c.message);
        EXPECT_EQ(demandeur.journal, QStringList{QStringLiteral("E:") + c.message});
        LibereBatiment();
    }
}

// A stand-in converter that never ends (it stands for one waiting on
// something that never comes): the quote road gives up at its time-out, the
// program goes on, and the user is told which file was not converted. (The
// stand-in ends after 30 s and then writes an XML quote, so that a wait
// without limit fails this test instead of hanging it.)
TEST(FichierDevis, UnConvertisseurBloqueNeFigePasLeProgramme)
{
    QTemporaryDir dossier;
    const QString bloque = dossier.filePath(QStringLiteral("Wespardin"));
    TestSupport::writeFile(bloque, "#!/bin/sh\nsleep 30 </dev/null >/dev/null 2>&1\nprintf '<TDevis/>' > \"${1%.*}.xml\"\n");
    ASSERT_TRUE(QFile::setPermissions(bloque, QFile::permissions(bloque) | QFileDevice::ExeOwner));
    TBatimentTmx &etude = EtudeCourante();
    etude.NomEtude = QStringLiteral("Eole");
    TTableLignesMateriel table;
    Ecrit(table, 1, QStringLiteral("11057425"), QStringLiteral("Volet"), QStringLiteral("1"));
    const auto lanceur = [](const QString &p, const QStringList &a, int delai) {
        return LanceProgrammeEtAttend(p, a, delai);
    };
    DemandeurDevis demandeur;
    QElapsedTimer chrono;
    chrono.start();
    const TResultatDevisBinaires r =
        CreerDevisBinaires(etude, table, dossier.path(), bloque, demandeur, lanceur, {}, 1000);
    EXPECT_LT(chrono.elapsed(), 10000);
    EXPECT_FALSE(r.Succes);
    EXPECT_EQ(r.Message,
              QStringLiteral("Erreur lors de la génération du devis.\n\nLe convertisseur Wespardin ne s'est pas terminé "
                             "dans le délai de 1 seconde pour le fichier « Eole.Dostramekin.DEV » : il a été arrêté, et "
                             "ce fichier n'a pas été converti en devis XML. Relancez la création du devis ; si le "
                             "convertisseur ne se termine toujours pas, réinstallez le programme."));
    EXPECT_EQ(demandeur.genres(), QStringList{QStringLiteral("E")});
    EXPECT_FALSE(etude.DevisCreePourLeProjet);
    // Nothing left beside the stand-in: the binary file written is deleted, no XML quote.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("Wespardin")});
    LibereBatiment();
}

// Success is judged by the XML quote beside the binary file: one left there
// by an earlier conversion is removed before the converter runs, so that a
// converter that writes nothing fails instead of passing on the old quote.
TEST(FichierDevis, UnAncienDevisXmlNePassePasPourLeNouveau)
{
    QTemporaryDir dossier;
    TBatimentTmx &etude = EtudeCourante();
    etude.NomEtude = QStringLiteral("Eole");
    TTableLignesMateriel table;
    Ecrit(table, 1, QStringLiteral("11057425"), QStringLiteral("Volet"), QStringLiteral("1"));
    const QString ancien = dossier.filePath(QStringLiteral("Eole.Dostramekin.xml"));
    TestSupport::writeFile(ancien, "<TDevis/>");
    const auto muet = [](const QString &, const QStringList &, int) { return Platform::FinProgramme::Termine; };
    DemandeurDevis demandeur;
    const TResultatDevisBinaires r = CreerDevisBinaires(etude, table, dossier.path(), QStringLiteral("Wespardin"),
                                                        demandeur, muet, {});
    EXPECT_FALSE(r.Succes);
    EXPECT_EQ(r.Message, QStringLiteral("Erreur lors de la génération du devis."));
    EXPECT_TRUE(r.FichiersXml.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ancien));
    EXPECT_FALSE(etude.DevisCreePourLeProjet);
    LibereBatiment();
}
