// Study file: round trip of the shipped sample, files of another writer,
// damaged files, the version refusal, the in-memory repair and saving.
#include <gtest/gtest.h>

#include "EtudeOutils.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/EtudeXml.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/LectureFichierTexte.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "Platform/Core/Messages.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Application version passed to every read and write in these tests; ComparaisonDesVersions shows
// a file whose VersionApplication is above it is refused, and FormatsDesValeursEcrites shows the
// writer stores it in VersionApplication.
const QString kVersion = QStringLiteral("2.6.2.0");

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty one compare equal; the tests use it to check that reading or a failed save leaves bytes
// unchanged.
QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Exemple() { return TestSupport::sourcePath(QStringLiteral("Exemples/Residence_Les_Tilleuls.etx")); }

// Goes through the path-taking reader rather than LitEtude, so a fixture that does not exist
// (absent.etx) reaches the reader and yields FichierAbsent instead of failing in the test.
TResultatLectureEtude LitFixture(const char *nom)
{
    return LitFichierEtude(TestSupport::dataPath(QStringLiteral("etude/") + QLatin1String(nom)), kVersion);
}

// Records the messages the engine shows instead of opening boxes.
class EtudeFichier : public ::testing::Test {
protected:
    // The building is freed before anything else so each test starts without a current study; the
    // handler appends the text and answers Ok so nothing waits for a user, and the previous
    // handler is kept for TearDown.
    void SetUp() override
    {
        LibereBatiment();
        FAncien = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &texte) {
            messages << texte;
            return Platform::Answer::Ok;
        });
    }
    // The handler is restored first, then the building freed and the global range flag set back to
    // true, because ChargeEtude in EchecDOuvertureGardeLEtudeCourante sets it to false and later
    // tests expect it true.
    void TearDown() override
    {
        Platform::setMessageHandler(FAncien);
        LibereBatiment();
        OptionKrabelsUniquement = true;
    }
    // Text of each message shown since SetUp, in order; tests clear or count it to tie one message
    // to one failure.
    QStringList messages;
    // Handler that was installed before SetUp, put back by TearDown.
    Platform::MessageHandler FAncien;
};

// Reads the sample, checks its shape, then writes, rereads and compares field by field; writing
// the reread study must give the first written bytes again, so the output depends only on the
// study's content.
TEST_F(EtudeFichier, ExempleAllerRetourChampParChamp)
{
    TResultatLectureEtude lu = LitFichierEtude(Exemple(), kVersion);
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    const TBatimentTmx &etude = *lu.etude;
    ASSERT_EQ(etude.Count(), 4);
    EXPECT_EQ(etude.GetItem(0)->Count(), 10);
    EXPECT_EQ(etude.GetItem(1)->Count(), 14);
    EXPECT_EQ(etude.GetItem(2)->TypeColonne, 1);
    EXPECT_EQ(etude.GetItem(3)->TypeColonne, 1);
    EXPECT_EQ(etude.Emetteur, "Bureau d'études Vallon & Fils");
    EXPECT_FALSE(lu.repare);

    // The third argument is the range flag written to the file: true gives
    // UtiliserKrabelsUniquement OK in FormatsDesValeursEcrites, false comes back as false in
    // ToutesLesNaturesAllerRetour.
    const QByteArray premier = EcritEtude(etude, kVersion, true);
    TResultatLectureEtude relu = LitEtude(premier, kVersion);
    ASSERT_TRUE(relu.Reussi()) << relu.message.toStdString();
    EXPECT_EQ(EtudeOutils::DifferencesEtudes(etude, *relu.etude), QStringList());
    // The sample file itself is not compared with the output; only the second write must match the
    // first.
    EXPECT_EQ(EcritEtude(*relu.etude, kVersion, true), premier);
}

// The sample's products are rows of the shipped shutter catalogue: the row
// named by IndiceVolet has the floor's article code and shutter family.
TEST_F(EtudeFichier, ExempleCoherentAvecLeCatalogueDesVolets)
{
    QStringList lignes;
    // Volets.csv is split into lines; more than two lines are required so that at least two data
    // rows remain once the header is dropped.
    ASSERT_TRUE(LitLignesFichier(TestSupport::sourcePath(QStringLiteral("Donnees/Volets.csv")), lignes));
    ASSERT_GT(lignes.size(), 2);
    // With the header gone, IndiceVolet 0 names the first data row, which is how the bounds check
    // below reads it.
    lignes.removeFirst();   // header
    TResultatLectureEtude lu = LitFichierEtude(Exemple(), kVersion);
    ASSERT_TRUE(lu.Reussi());
    int verifies = 0;
    for (const TColonne *c : *lu.etude)
        for (const TEtage *e : *c) {
            // Floors with no placed component and turrets are skipped: they are not matched
            // against a catalogue row here.
            if (!e->ComposantPose || e->Nature == NatureTourelle)
                continue;
            ASSERT_GE(e->IndiceVolet, 0);
            ASSERT_LT(e->IndiceVolet, lignes.size());
            const QStringList champs = lignes.at(e->IndiceVolet).split(QLatin1Char(';'));
            // Field 8 is read below, so at least ten fields are required; fields are separated by
            // ';'.
            ASSERT_GT(champs.size(), 9);
            // A tunnel shutter carries the article code of its size (the free-area file's cell).
            if (e->Nature != NatureZobu) {
                EXPECT_EQ(champs.at(5), e->CodeArticle) << e->RepereVolet.toStdString();
            }
            if (e->Nature == NatureVolet) {
                EXPECT_EQ(champs.at(3).toInt(), e->FamilleVolet) << e->RepereVolet.toStdString();
                EXPECT_EQ(champs.at(8), e->CodeArticleCC) << e->RepereVolet.toStdString();
            }
            ++verifies;
        }
    // 32 is the number of floors of the sample that pass the filter above; changing the sample's
    // floors changes this count.
    EXPECT_EQ(verifies, 32);
}

// Every field of every nature, set to values unlike the defaults, comes back.
TEST_F(EtudeFichier, ToutesLesNaturesAllerRetour)
{
    // One building with a type 0 and a type 1 conduit, each holding one floor of every nature 0 to
    // 5, written with the range flag false and read back.
    TBatimentTmx etude(1);
    for (uint8_t type : {0, 1}) {
        auto colonne = std::make_unique<TColonne>(1, type, &etude);
        for (uint8_t nature = 0; nature <= 5; ++nature) {
            // Floor number is nature + 1, giving floors 1 to 6; the third argument repeats the
            // conduit's type.
            auto e = std::make_unique<TEtage>(static_cast<int8_t>(nature + 1), nature, type);
            e->DimensionX = 4000000000u;      // above the signed 32-bit range
            e->ErreurDebitOptimise = -2;
            e->Pdc = 12.5;
            e->Section = 1E-6;
            // 0.38 has two decimals, the precision a Volet leak flow is written with in
            // FormatsDesValeursEcrites, so it can come back equal; other natures get 12.3456,
            // which the Hovimat case there shows kept to four decimals.
            e->DebitDeFuite = nature == NatureVolet || nature == NatureDefaut ? 0.38 : 12.3456;
            // Angle brackets, ampersand and quotes must be escaped on writing and restored on
            // reading.
            e->CodeArticleCC = QStringLiteral("<CC & \"x\">");
            e->SetLibelle(QStringLiteral("Libellé é ü"));
            // AjouteComposant returns the added component, whose height is set so the diversion
            // network is not left at its defaults.
            e->ReseauDevoiement.AjouteComposant(1, 0, QStringLiteral("00"))->Hauteur = 400;
            e->ReseauRefoulement.Arrivee.Diametre = 560;
            e->ReseauZobuGrille.Debit = 4200;
            colonne->Add(std::move(e));
        }
        etude.Add(std::move(colonne));
    }
    TResultatLectureEtude relu = LitEtude(EcritEtude(etude, kVersion, false), kVersion);
    ASSERT_TRUE(relu.Reussi()) << relu.message.toStdString();
    ASSERT_TRUE(relu.optionKrabelsUniquement.has_value());
    EXPECT_FALSE(*relu.optionKrabelsUniquement);

    // What the file does not carry for a nature keeps the value of a new
    // floor: compare with such a floor filled with what the file carries.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i) {
            // Compared nature by nature: each block below lists the fields that the file carries
            // for the natures named in its condition.
            const TEtage &avant = *etude.GetItem(c)->GetItem(i);
            const TEtage &apres = *relu.etude->GetItem(c)->GetItem(i);
            EXPECT_EQ(apres.Nature, avant.Nature);
            EXPECT_EQ(apres.Libelle(), "Libellé é ü");
            EXPECT_EQ(EtudeOutils::Reseau(apres.ReseauDevoiement), EtudeOutils::Reseau(avant.ReseauDevoiement));
            // NatureOuvrant does not carry DimensionX or Pdc in the file, so they are only checked
            // for the other natures.
            if (avant.Nature != NatureOuvrant) {
                EXPECT_EQ(apres.DimensionX, 4000000000u) << i;
                EXPECT_EQ(apres.Pdc, 12.5);
            }
            if (avant.Nature == NatureVolet || avant.Nature == NatureZobu || avant.Nature == NatureHovimat || avant.Nature == NatureDefaut) {
                EXPECT_EQ(apres.ErreurDebitOptimise, -2);
                EXPECT_EQ(apres.DebitDeFuite, avant.DebitDeFuite);
                EXPECT_EQ(apres.Section, 1E-6);
            }
            if (avant.Nature == NatureTourelle) {
                EXPECT_EQ(apres.ReseauRefoulement.Arrivee.Diametre, 560u);
            }
            if (avant.Nature == NatureZobu || avant.Nature == NatureHovimat) {
                EXPECT_EQ(apres.ReseauZobuGrille.Debit, 4200u);
            }
            // Every nature except NatureTourelle carries CodeArticleCC, with its escaped
            // characters intact.
            if (avant.Nature != NatureTourelle) {
                EXPECT_EQ(apres.CodeArticleCC, "<CC & \"x\">");
            }
        }
}

// Checks exact text of written values: decimal comma, two decimals for the two Volet leak flows,
// four for Hovimat's, exponent form for a large section, and defaults of a new floor such as
// ErreurDebitOptimise -2 and the two check boxes.
TEST_F(EtudeFichier, FormatsDesValeursEcrites)
{
    TBatimentTmx etude(1);
    auto colonne = std::make_unique<TColonne>(1, 0, &etude);
    colonne->IndexConduit = 3;
    auto volet = std::make_unique<TEtage>(1, NatureVolet, 0);
    // 0.125 and 0.375 are exact in binary, so their written forms 0,12 and 0,38 show a tie is
    // rounded to the even digit.
    volet->DebitDeFuite = 0.125;
    volet->DebitDeFuitePetiteVitesse = 0.375;
    volet->Pdc = 2.5;
    // Expected as "1E15": large values are written in exponent form with a capital E.
    volet->Section = 1e15;
    auto hovimat = std::make_unique<TEtage>(2, NatureHovimat, 0);
    hovimat->DebitDeFuite = 12.3456;
    colonne->Add(std::move(volet));
    colonne->Add(std::move(hovimat));
    etude.Add(std::move(colonne));
    const QByteArray texte = EcritEtude(etude, kVersion, true);
    for (const char *attendu : {"<DebitDeFuite>0,12</DebitDeFuite>", "<DebitDeFuitePetiteVitesse>0,38</DebitDeFuitePetiteVitesse>",
                                "<Pdc>2,5</Pdc>", "<Section>1E15</Section>", "<DebitDeFuite>12,3456</DebitDeFuite>",
                                "<OrdreColonne>3</OrdreColonne>", "<OrdreFinal>0</OrdreFinal>", "<ErreurDebitOptimise>-2</ErreurDebitOptimise>",
                                "<CBDeclancheur>1</CBDeclancheur>", "<CBAdaptateur>0</CBAdaptateur>",
                                "<UtiliserKrabelsUniquement>OK</UtiliserKrabelsUniquement>", "<VersionApplication>2.6.2.0</VersionApplication>"})
        EXPECT_TRUE(texte.contains(attendu)) << attendu;
    // Declaration, CRLF line ends and two-space indentation of the header are fixed, which is what
    // makes repeated writes byte-identical.
    EXPECT_TRUE(texte.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TROMALYXE>\r\n  <Entete>\r\n"));
    // The ceiling shutter never writes its leaf count.
    const qsizetype debutHovimat = texte.indexOf("<HOVIMAT>");
    // Only the Hovimat element is searched, from its opening tag to its closing tag, since the
    // Volet floor before it may write NombreVantail.
    EXPECT_FALSE(texte.mid(debutHovimat, texte.indexOf("</HOVIMAT>") - debutHovimat).contains("NombreVantail"));
}

TEST_F(EtudeFichier, EtudeDUnAutreRedacteur)
{
    // Fixture written by another program: element order, absent fields, empty fields and extra
    // children differ from what EcritEtude produces.
    TResultatLectureEtude lu = LitFixture("autre_redacteur.etx");
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    const TBatimentTmx &e = *lu.etude;
    EXPECT_EQ(e.NomEtude, "Parking Lumière");
    EXPECT_EQ(e.NumBatiment, 1);
    EXPECT_EQ(e.TauxDeFuite, 7);
    EXPECT_FALSE(e.TransfoPlenum);
    EXPECT_TRUE(e.DevisCreePourLeProjet);
    // 3000000000 is above the signed 32-bit range, so the field is read as unsigned.
    EXPECT_EQ(e.IndexProjetQuote, 3000000000u);
    // The file's range flag is returned beside the study rather than set globally; ChargeEtude
    // applies it.
    EXPECT_EQ(lu.optionKrabelsUniquement, std::optional<bool>(false));
    ASSERT_EQ(e.Count(), 2);

    const TColonne &amenee = *e.GetItem(0);
    EXPECT_EQ(amenee.TypeColonne, 1);   // from the element's name, not from "TypeColonne"
    EXPECT_EQ(amenee.NomColonne, "Amenée parking");
    EXPECT_EQ(amenee.LargeurConduit, 800u);
    EXPECT_EQ(amenee.IndexConduit, 1);
    ASSERT_EQ(amenee.Count(), 3);   // the floor among the first twelve children is read too

    const TEtage &volet = *amenee.GetItem(0);
    EXPECT_EQ(volet.Nature, NatureVolet);   // "Volet" wins over "Tourelle"
    EXPECT_EQ(volet.Debit, 4500u);
    EXPECT_EQ(volet.DimensionX, 500u);
    EXPECT_EQ(volet.Pdc, 12.5);
    EXPECT_EQ(volet.Section, 21.75);
    EXPECT_EQ(volet.DebitDeFuite, 0.38);
    EXPECT_EQ(volet.Decalage, 120u);   // read on an air-supply conduit
    EXPECT_TRUE(volet.CBAdaptateur);
    EXPECT_EQ(volet.IIAdaptateur, 0);   // present but empty: 0, not the default
    EXPECT_EQ(volet.CodeArticleQWA, "QWA-5060");
    EXPECT_EQ(volet.TauxDeFuite, 5);   // missing: the default
    EXPECT_EQ(volet.ReseauZobuGrille.Liste.Count(), 0);   // the initial components are gone

    const TEtage &hovimat = *amenee.GetItem(1);
    EXPECT_EQ(hovimat.Nature, NatureHovimat);
    EXPECT_EQ(hovimat.NombreVantail, 4);
    EXPECT_EQ(hovimat.DebitDeFuite, 12.3456);
    EXPECT_EQ(hovimat.ReseauZobuGrille.Debit, 4500u);
    EXPECT_EQ(hovimat.ReseauZobuGrille.Depart.Largeur, 600u);
    ASSERT_EQ(hovimat.ReseauZobuGrille.Liste.Count(), 2);
    // Characteristic values are kept as written text, decimal comma included.
    EXPECT_EQ(hovimat.ReseauZobuGrille.Liste.GetItem(1)->Caracteristique, "0,35");
    EXPECT_EQ(hovimat.ReseauConduitZobu.Liste.Count(), 0);

    const TEtage &tourelle = *amenee.GetItem(2);
    EXPECT_EQ(tourelle.Nature, NatureTourelle);
    EXPECT_EQ(tourelle.qExtMax, 1.5E-6);
    EXPECT_EQ(tourelle.abrege, "ZX40");
    EXPECT_EQ(tourelle.Taille, 40);
    EXPECT_EQ(tourelle.ReseauRefoulement.Depart.Diametre, 450u);
    EXPECT_EQ(tourelle.ReseauRaccordement.Liste.Count(), 0);   // no connection network in the file
    // PDCSup keeps the value of a newly created fan floor on an air-supply conduit.
    EXPECT_EQ(tourelle.PDCSup, 0u);   // a new fan row of an air-supply conduit

    const TColonne &extraction = *e.GetItem(1);
    EXPECT_EQ(extraction.NomColonne, "VH1");
    EXPECT_EQ(extraction.IndexConduit, 2);
    ASSERT_EQ(extraction.Count(), 2);
    EXPECT_EQ(extraction.GetItem(0)->Nature, NatureDefaut);
    EXPECT_EQ(extraction.GetItem(0)->Decalage, 0u);   // extraction conduit: 0 whatever the file says
    EXPECT_EQ(extraction.GetItem(0)->FamilleOuvrant, 2);
    EXPECT_EQ(extraction.GetItem(0)->FamilleVolet, 1);   // not carried by "Defaut"
    // ErreurDebitOptimise is -2 here, the value a new floor gets in FormatsDesValeursEcrites.
    EXPECT_EQ(extraction.GetItem(1)->ErreurDebitOptimise, -2);
}

// Each damaged fixture must give its failure kind, no study, and a message naming every listed
// word, such as the conduit, the floor number, the field and the refused value.
TEST_F(EtudeFichier, FichiersEndommages)
{
    struct Cas {
        const char *fichier;
        TEchecEtude echec;
        QStringList mots;   // the message names them
    };
    const Cas cas[] = {
        {"tronque.etx", TEchecEtude::XmlInvalide, {"XML", "ligne 2"}},
        {"mauvaise_racine.etx", TEchecEtude::PasUneEtude, {"n'est pas une étude Tromalyxe"}},
        {"nombre_invalide.etx", TEchecEtude::DonneesInvalides, {"conduit d'extraction « VH1 »", "étage n° 2", "DimensionX", "12x"}},
        {"hors_limites.etx", TEchecEtude::DonneesInvalides, {"VH1", "étage n° 2", "NombreVantail", "300", "0 à 255"}},
        {"nature_inconnue.etx", TEchecEtude::DonneesInvalides, {"VH1", "étage n° 2", "nature inconnue"}},
        {"version_recente.etx", TEchecEtude::VersionPlusRecente, {"version plus récente"}},
        {"absent.etx", TEchecEtude::FichierAbsent, {"n'existe pas"}},
    };
    for (const Cas &c : cas) {
        const TResultatLectureEtude r = LitFixture(c.fichier);
        EXPECT_EQ(r.echec, c.echec) << c.fichier;
        EXPECT_EQ(r.etude, nullptr) << c.fichier;
        for (const QString &mot : c.mots)
            EXPECT_TRUE(r.message.contains(mot)) << c.fichier << ": " << r.message.toStdString();
    }
    // An empty buffer is its own failure kind, distinct from invalid XML.
    EXPECT_EQ(LitEtude(QByteArray(), kVersion).echec, TEchecEtude::FichierVide);
    const QString racine = TestSupport::dataPath(QStringLiteral("etude/mauvaise_racine.etx"));
    // Full message for a wrong root, with the file path inserted, so its wording and punctuation
    // are fixed.
    EXPECT_EQ(LitFixture("mauvaise_racine.etx").message,
              QStringLiteral("Le fichier « %1 » n'est pas une étude Tromalyxe : ouvrez un fichier d'étude enregistré "
                             "par Tromalyxe (extension .etx).")
                  .arg(racine));
}

// A failed open leaves the current study and the range flag as they were;
// the reason is shown.
TEST_F(EtudeFichier, EchecDOuvertureGardeLEtudeCourante)
{
    // Installs a named current study whose address is kept to check that no failed open replaces
    // the object.
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    BatimentEnCours->NomEtude = QStringLiteral("Étude en cours");
    TBatimentTmx *courante = BatimentEnCours;
    // autre_absent.etx is a file that does not exist in the test data, so the missing-file path is
    // covered through ChargeEtude too.
    for (const char *fichier : {"tronque.etx", "mauvaise_racine.etx", "nombre_invalide.etx", "nature_inconnue.etx",
                                "version_recente.etx", "autre_absent.etx"}) {
        // Cleared per file so each failure must show exactly one message.
        messages.clear();
        EXPECT_FALSE(ChargeEtude(TestSupport::dataPath(QStringLiteral("etude/") + QLatin1String(fichier)))) << fichier;
        EXPECT_EQ(BatimentEnCours, courante) << fichier;
        EXPECT_EQ(messages.size(), 1) << fichier;
    }
    EXPECT_EQ(BatimentEnCours->NomEtude, "Étude en cours");
    // The range flag was true from TearDown or start-up and no failed open may change it.
    EXPECT_TRUE(OptionKrabelsUniquement);

    // ".xml" is an accepted extension; a successful open replaces the study.
    QTemporaryDir dossier;
    const QString xml = dossier.filePath(QStringLiteral("copie.xml"));
    // The other writer's fixture is copied under a .xml name to show that extension is opened as
    // well.
    ASSERT_TRUE(QFile::copy(TestSupport::dataPath(QStringLiteral("etude/autre_redacteur.etx")), xml));
    EXPECT_TRUE(ChargeEtude(xml));
    EXPECT_EQ(BatimentEnCours->NomEtude, "Parking Lumière");
    // ChargeEtude applies the file's range flag, false in this fixture.
    EXPECT_FALSE(OptionKrabelsUniquement);
}

TEST_F(EtudeFichier, ReparationEnMemoireSeulement)
{
    // Fixture without an XML declaration: it is read through the repair path, reported by repare.
    const QString chemin = TestSupport::dataPath(QStringLiteral("etude/sans_declaration.etx"));
    const QByteArray avant = Lit(chemin);
    TResultatLectureEtude lu = LitFichierEtude(chemin, kVersion);
    ASSERT_TRUE(lu.Reussi()) << lu.message.toStdString();
    EXPECT_TRUE(lu.repare);
    EXPECT_EQ(lu.etude->NomEtude, "A&B Bâtiment & annexe");
    ASSERT_EQ(lu.etude->Count(), 1);
    EXPECT_EQ(lu.etude->GetItem(0)->NomColonne, "Désenfumage");
    // The repair works on the bytes in memory; the file on disk must be byte-identical afterwards.
    EXPECT_EQ(Lit(chemin), avant);   // the user's file is untouched

    // A file declared UTF-8 but written in the Windows code page keeps its
    // accents; valid UTF-8 is read as it is.
    TResultatLectureEtude cp1252 = LitEtude("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TROMALYXE><Entete><NomEtude>\xC9t\xE9 \x80</NomEtude></Entete></TROMALYXE>", kVersion);
    // Bytes invalid as UTF-8 under a UTF-8 declaration are read in the Windows code page; the
    // expected text is in the next assertion.
    ASSERT_TRUE(cp1252.Reussi());
    EXPECT_EQ(cp1252.etude->NomEtude, "Été €");
    // Each valid string must come back as QString::fromUtf8 of itself with no repair flagged.
    for (const char *utf8 : {"\xC3\x89t\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x94\xA5"}) {
        TResultatLectureEtude valide = LitEtude(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TROMALYXE><Entete><NomEtude>") + utf8 + "</NomEtude></Entete></TROMALYXE>", kVersion);
        ASSERT_TRUE(valide.Reussi());
        EXPECT_FALSE(valide.repare);
        EXPECT_EQ(valide.etude->NomEtude, QString::fromUtf8(utf8));
    }
    // Each of these byte sequences is not valid UTF-8 and must set repare.
    for (const char *invalide : {"\xC3", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_TRUE(LitEtude(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TROMALYXE><Entete><NomEtude>") + invalide + "</NomEtude></Entete></TROMALYXE>", kVersion).repare) << invalide;

    // A declaration naming another encoding is dropped with the repair.
    QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<TROMALYXE><Entete><NomEtude>\xC9t\xE9</NomEtude></Entete></TROMALYXE>";
    // The ISO-8859-1 declaration is dropped and the bytes go through the same repair, giving the
    // accented name.
    TResultatLectureEtude iso = LitEtude(latin1, kVersion);
    ASSERT_TRUE(iso.Reussi()) << iso.message.toStdString();
    EXPECT_EQ(iso.etude->NomEtude, "Été");
    // Nothing left once the declaration goes: no root.
    const TResultatLectureEtude rien = LitEtude("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", kVersion);
    EXPECT_EQ(rien.echec, TEchecEtude::XmlInvalide);
    EXPECT_TRUE(rien.message.contains("élément racine absent")) << rien.message.toStdString();
}

TEST_F(EtudeFichier, ComparaisonDesVersions)
{
    struct Cas { const char *fichier; bool plusRecente; };
    for (const Cas &c : {Cas{"2.6.3.0", true}, Cas{"3.0.0.0", true}, Cas{"2.22.0.0", true}, Cas{"2.6.2.0", false},
                         Cas{"2.5.9.9", false}, Cas{"0.0.0.0", false}, Cas{"2.6.2.1", true}, Cas{"2.6", false},
                         Cas{"abc", false}, Cas{"2147483647.2147483647.2147483647.2147483647", true}})
        EXPECT_EQ(VersionEtudePlusRecente(QLatin1String(c.fichier), kVersion), c.plusRecente) << c.fichier;
    EXPECT_FALSE(VersionEtudePlusRecente(QStringLiteral("9.0.0.0"), QStringLiteral("0.0.0.0")));

    // A file without "VersionApplication" or with an empty one is read.
    const QByteArray sans = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TROMALYXE><Entete><VersionApplication> </VersionApplication></Entete></TROMALYXE>";
    // A version made only of a space is not refused.
    EXPECT_TRUE(LitEtude(sans, kVersion).Reussi());
}

TEST_F(EtudeFichier, DrapeauDeGammeEtBooleens)
{
    auto lit = [](const char *entete) {
        const QByteArray texte = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TROMALYXE><Entete>") + entete + "</Entete></TROMALYXE>";
        return LitEtude(texte, kVersion);
    };
    // Only the exact, case-sensitive words NOK and OK set the flag; ok or an absent element leave
    // it without value, so the current setting is kept.
    EXPECT_EQ(lit("<UtiliserKrabelsUniquement>NOK</UtiliserKrabelsUniquement>").optionKrabelsUniquement, std::optional<bool>(false));
    EXPECT_EQ(lit("<UtiliserKrabelsUniquement>OK</UtiliserKrabelsUniquement>").optionKrabelsUniquement, std::optional<bool>(true));
    EXPECT_FALSE(lit("<UtiliserKrabelsUniquement>ok</UtiliserKrabelsUniquement>").optionKrabelsUniquement.has_value());
    EXPECT_FALSE(lit("").optionKrabelsUniquement.has_value());

    struct Cas { const char *texte; bool valeur; };
    // Boolean fields accept a nonzero integer or true in any case; False, a word such as oui, an
    // empty value and 0,0 all read as false.
    for (const Cas &c : {Cas{"1", true}, Cas{"0", false}, Cas{"true", true}, Cas{"TRUE", true}, Cas{"2", true},
                         Cas{"False", false}, Cas{"oui", false}, Cas{"", false}, Cas{"0,0", false}})
        EXPECT_EQ(lit(QByteArray("<TransfoPlenum>").append(c.texte).append("</TransfoPlenum>").constData()).etude->TransfoPlenum, c.valeur) << c.texte;
}

// Integers read over the whole range of their field; anything beyond it, or
// that is not a number, is reported rather than stored truncated.
TEST_F(EtudeFichier, EntiersSurToutLeurDomaine)
{
    // Builds an air-supply conduit with one floor holding a Volet element whose children are
    // given, to probe one field at a time.
    auto volet = [](const char *enfant) {
        const QByteArray texte = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TROMALYXE><Batiment><Amenee><NumColonne>1</NumColonne>"
                                            "<Etage><NumEtage>1</NumEtage><Volet>") + enfant + "</Volet></Etage></Amenee></Batiment></TROMALYXE>";
        return LitEtude(texte, kVersion);
    };
    struct Cas { const char *enfant; bool lu; };
    // Limits per field: DimensionX unsigned 32-bit, NombreVantail 0 to 255, ErreurDebitOptimise
    // signed 8-bit, FamilleVolet signed 32-bit, HauteurSousPlafond unsigned 16-bit; a $ prefix
    // reads hex, decimals use a comma, outer spaces are trimmed and overflow or infinity is
    // refused.
    const Cas cas[] = {
        {"<DimensionX>4294967295</DimensionX>", true}, {"<DimensionX>3000000000</DimensionX>", true},
        {"<DimensionX>4294967296</DimensionX>", false}, {"<DimensionX>-1</DimensionX>", false},
        {"<NombreVantail>255</NombreVantail>", true}, {"<NombreVantail>300</NombreVantail>", false},
        {"<ErreurDebitOptimise>-128</ErreurDebitOptimise>", true}, {"<ErreurDebitOptimise>-129</ErreurDebitOptimise>", false},
        {"<FamilleVolet>-2147483648</FamilleVolet>", true}, {"<FamilleVolet>2147483648</FamilleVolet>", false},
        {"<FamilleVolet>1.5</FamilleVolet>", false}, {"<FamilleVolet>$1F</FamilleVolet>", true},
        {"<Pdc>1,234.5</Pdc>", false}, {"<Pdc>1e999</Pdc>", false}, {"<Pdc>-inf</Pdc>", false}, {"<Pdc> -3,25 </Pdc>", true},
        {"<HauteurSousPlafond>65535</HauteurSousPlafond>", true}, {"<HauteurSousPlafond>65536</HauteurSousPlafond>", false},
    };
    for (const Cas &c : cas) {
        const TResultatLectureEtude r = volet(c.enfant);
        EXPECT_EQ(r.Reussi(), c.lu) << c.enfant << " " << r.message.toStdString();
    }
    EXPECT_EQ(volet("<DimensionX>3000000000</DimensionX>").etude->GetItem(0)->GetItem(0)->DimensionX, 3000000000u);
    // "$1F" is hexadecimal 1F, which is 31.
    EXPECT_EQ(volet("<FamilleVolet>$1F</FamilleVolet>").etude->GetItem(0)->GetItem(0)->FamilleVolet, 31);
    EXPECT_EQ(volet("<Pdc> -3,25 </Pdc>").etude->GetItem(0)->GetItem(0)->Pdc, -3.25);
}

TEST_F(EtudeFichier, ReseauxDesElementsDeNature)
{
    // Builds an extraction conduit holding floor 1 with the given children.
    auto etage = [](const char *contenu) {
        const QByteArray texte = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TROMALYXE><Batiment><Extraction><NumColonne>1</NumColonne>"
                                            "<Etage><NumEtage>1</NumEtage>") + contenu + "</Etage></Extraction></Batiment></TROMALYXE>";
        return LitEtude(texte, kVersion);
    };
    // The second network is required; the first one is not.
    EXPECT_FALSE(etage("<Zobu><ReseauConduitZobu><Depart/></ReseauConduitZobu></Zobu>").Reussi());
    EXPECT_FALSE(etage("<HOVIMAT><ReseauZobuGrille><Debit>4</Debit></ReseauZobuGrille></HOVIMAT>").Reussi());
    EXPECT_FALSE(etage("<Tourelle/>").Reussi());
    const TResultatLectureEtude tourelle = etage("<Tourelle><ReseauRaccordement><Debit>700</Debit></ReseauRaccordement>"
                                                 "<ReseauRefoulement><Depart/></ReseauRefoulement></Tourelle>");
    ASSERT_TRUE(tourelle.Reussi()) << tourelle.message.toStdString();
    EXPECT_EQ(tourelle.etude->GetItem(0)->GetItem(0)->ReseauRaccordement.Debit, 700u);   // only the flow without "Depart"

    // Networks standing among the floor's own children are read there, not
    // by the nature's element.
    const TResultatLectureEtude dehors = etage("<ReseauZobuGrille><Depart><Largeur>300</Largeur></Depart></ReseauZobuGrille>"
                                               "<Zobu><ReseauZobuGrille><Depart><Hauteur>200</Hauteur></Depart></ReseauZobuGrille></Zobu>");
    ASSERT_TRUE(dehors.Reussi());
    const TReseau &grille = dehors.etude->GetItem(0)->GetItem(0)->ReseauZobuGrille;
    EXPECT_EQ(grille.Depart.Largeur, 300u);
    EXPECT_EQ(grille.Depart.Hauteur, 200u);
    // A damaged number inside a network fails the floor.
    EXPECT_FALSE(etage("<ReseauDevoiement><Depart><Diametre>x</Diametre></Depart></ReseauDevoiement><Volet/>").Reussi());
    // A floor without number or a conduit without number is damaged.
    EXPECT_FALSE(LitEtude("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TROMALYXE><Batiment><Extraction/></Batiment></TROMALYXE>", kVersion).Reussi());
    EXPECT_FALSE(etage("").Reussi());
}

TEST_F(EtudeFichier, EnregistrementParFichierTemporaire)
{
    // The file name has an accented letter, so saving must handle non-ASCII paths.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("étude.etx"));
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    BatimentEnCours->NomEtude = QStringLiteral("Première");
    ASSERT_TRUE(SauveEtude(chemin));
    const QByteArray premier = Lit(chemin);
    ASSERT_TRUE(SauveEtude(chemin));
    EXPECT_EQ(Lit(chemin), premier);   // saving twice gives the same bytes
    // After two saves the folder holds only the target file: no temporary file is left behind.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"étude.etx"});

    // A file that cannot be written is reported in French, naming the file
    // and why, and nothing is left behind.
    EXPECT_FALSE(SauveEtude(dossier.filePath(QStringLiteral("absent/étude.etx"))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.last(), QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : le dossier « %2 » n'existe pas.")
                                   .arg(dossier.filePath(QStringLiteral("absent/étude.etx")), dossier.filePath(QStringLiteral("absent"))));
    // A folder with the study's extension makes the target a directory, which must be refused with
    // its own message.
    QDir(dossier.path()).mkdir(QStringLiteral("dossier.etx"));
    EXPECT_FALSE(SauveEtude(dossier.filePath(QStringLiteral("dossier.etx"))));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.last().endsWith(QStringLiteral("dossier.etx » n'a pas pu être enregistré : c'est un dossier, pas un fichier.")))
        << messages.last().toStdString();
    // Neither failed save touched the file saved earlier.
    EXPECT_EQ(Lit(chemin), premier);

    // With no current study, saving fails and the existing file keeps its bytes.
    LibereBatiment();
    EXPECT_FALSE(SauveEtude(chemin));
    EXPECT_EQ(Lit(chemin), premier);
}

} // namespace
