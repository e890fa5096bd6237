// Motor electrical data and the executable's version record.
#include <gtest/gtest.h>

#include "Platform/Core/VersionExe.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Shell/InfosVersion.h"
#include "common/TestSupport.h"

#include <QTemporaryDir>

namespace {

// The table is read from DonneesElec/donneesElec.csv under the folder given. The header, the empty
// line, the line without a semicolon and the three-field line are skipped, while the eight-field
// line is kept. That gives four rows: V1, V2, V1 again and V3. Both V1 rows stay in the list, and
// a lookup returns the later one.
TEST(ShellDonneesElec, LignesCourtesIgnoreesDernierDoublonGagne)
{
    QTemporaryDir dir;
    TestSupport::writeFile(dir.filePath("DonneesElec/donneesElec.csv"),
                           "Abrege;LdLn;Imax;In;U;Poles;Type\r\n"
                           "V1;5,2;2,3;2,1;400;4;Triphasé\r\n"
                           "\r\n"
                           "sans point-virgule\r\n"
                           "COURT;1;2\r\n"             // two to six fields: skipped, never read past its end
                           "V2;4;1;1;230;2;Mono;en trop\r\n"
                           "V1;6;3;2,8;400;4;Remplacé\r\n"
                           "V3;;;;;;\r\n");
    TDonneesElectriques table;
    table.chargementDesDonnees(dir.path() + "/");
    // Four rows, not three: the duplicate V1 is kept in the list even though lookups return only
    // the later row.
    ASSERT_EQ(table.fListeDonneesElectriques.size(), 4u);
    const TDonneeElectriques *v1 = table.getDonneesElectriquesFromAbrege("V1");
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->fTypeDeMoteur, QString::fromUtf8("Remplacé"));
    EXPECT_EQ(v1->fIntensiteNominale_A, "2,8");
    EXPECT_EQ(table.getDonneesElectriquesFromAbrege("V2")->fTypeDeMoteur, "Mono");
    // Empty fields are kept as empty strings, and the row is still accepted.
    EXPECT_EQ(table.getDonneesElectriquesFromAbrege("V3")->fLdLn, "");
    // The lookup is case-sensitive, so "v1" finds nothing.
    EXPECT_EQ(table.getDonneesElectriquesFromAbrege("v1"), nullptr);
    EXPECT_EQ(table.getDonneesElectriquesFromAbrege("COURT"), nullptr);
}

// A missing file gives an empty table without any error. Reloading the same table from a
// header-only file still leaves it empty.
TEST(ShellDonneesElec, FichierAbsentOuEnTeteSeul)
{
    QTemporaryDir dir;
    TDonneesElectriques table;
    table.chargementDesDonnees(dir.path() + "/");
    EXPECT_TRUE(table.fListeDonneesElectriques.empty());
    EXPECT_EQ(table.getDonneesElectriquesFromAbrege("V1"), nullptr);
    TestSupport::writeFile(dir.filePath("DonneesElec/donneesElec.csv"), "Abrege;LdLn;Imax;In;U;Poles;Type\r\n");
    table.chargementDesDonnees(dir.path() + "/");
    EXPECT_TRUE(table.fListeDonneesElectriques.empty());
}

TEST(ShellDonneesElec, TableDuProgrammeSurLesDonneesLivrees)
{
    // The shared folder is set before creation. Creation, loading and freeing then run in that
    // order on the program-wide table.
    DossierDonneesElectriques() = TestSupport::sourcePath("Ressource/");
    creerDonneesElectriques();
    chargerDonneesElectriques();
    ASSERT_NE(DonneesElectriques(), nullptr);
    const auto &lignes = DonneesElectriques()->fListeDonneesElectriques;
    EXPECT_GE(lignes.size(), 30u);
    for (const TDonneeElectriques &d : lignes) {
        EXPECT_FALSE(d.fAbrege.isEmpty());
        EXPECT_FALSE(d.fTypeDeMoteur.isEmpty()) << d.fAbrege.toStdString();
        // The values use a decimal comma, which is turned into a point before comparing each row's
        // maximum current with its nominal one.
        EXPECT_GT(QString(d.fIntensiteMax_A).replace(',', '.').toDouble(),
                  QString(d.fIntensiteNominale_A).replace(',', '.').toDouble()) << d.fAbrege.toStdString();
    }
    libererDonneesElectriques();
    // Freeing resets the shared table to null.
    EXPECT_EQ(DonneesElectriques(), nullptr);
}

Platform::RessourceVersion ressourceEssai()
{
    Platform::RessourceVersion r;
    r.fixe = {2, 6, 2, 0};
    r.chaines = {{"ProductName", "Produit"}, {"FileDescription", "Description"}, {"ProductVersion", "2.6"},
                 {"LegalCopyright", "(c) Essai"}, {"InternalName", "Interne"}};
    return r;
}

// Without a resource, every text is empty and every number is 0. The part choice set by the caller
// is left untouched.
TEST(ShellVersion, SansRessourceToutEstVide)
{
    TVersion v;
    v.PartiesVersion = TVersion::PartieMineur;
    LireInfosVersion(std::nullopt, v);
    EXPECT_TRUE(v.NomProduit.isEmpty() && v.VersionFichierTexte.isEmpty() && v.NomLangue.isEmpty());
    EXPECT_EQ(v.Majeur + v.Mineur + v.Revision + v.Construction, 0);
    EXPECT_EQ(v.PartiesVersion, TVersion::PartieMineur); // the caller's choice stays
    // All four numbers are always joined by points, even when they are zero.
    EXPECT_EQ(TextesVersionDe(v).VersionNumerotee, "0.0.0.0");
    EXPECT_EQ(TextesVersionDe(v).Produit, "");
    // Another file than the running program carries no resource here.
    TVersion autre;
    autre.NomFichier = "/bin/sh";
    // With one argument, the file named by NomFichier is read.
    LireInfosVersion(autre);
    EXPECT_EQ(autre.Majeur, 0);
}

TEST(ShellVersion, TextesEtNumeros)
{
    TVersion v;
    LireInfosVersion(ressourceEssai(), v);
    // VersionFichierTexte depends on PartiesVersion. With no part chosen, it is the major number
    // alone.
    EXPECT_EQ(v.VersionFichierTexte, "2"); // no part chosen: the major number only
    EXPECT_EQ(v.NomLangue, QString::fromUtf8("Français (France)"));
    EXPECT_EQ(v.Langue, 0x040C);
    EXPECT_EQ(v.TypeFichier, 1);
    EXPECT_EQ(v.Systemes, TVersion::Nt | TVersion::Windows32);
    const TTextesVersion t = TextesVersionDe(v);
    EXPECT_EQ(t.Produit, "Produit");
    EXPECT_EQ(t.VersionProduit, "2.6");
    EXPECT_EQ(t.VersionNumerotee, "2.6.2.0");

    Platform::RessourceVersion sansNom = ressourceEssai();
    sansNom.chaines.remove("ProductName");
    LireInfosVersion(sansNom, v);
    // Without ProductName, Produit falls back to FileDescription.
    EXPECT_EQ(TextesVersionDe(v).Produit, "Description");

    v.PartiesVersion = TVersion::PartieMineur | TVersion::PartieRevision | TVersion::PartieConstruction;
    v.MineurDeuxChiffres = true;
    LireInfosVersion(ressourceEssai(), v);
    // With minor, revision and build chosen and two-digit minor on, the minor 6 is written as
    // "06".
    EXPECT_EQ(v.VersionFichierTexte, "2.06.2.0");
    v.PartiesVersion = TVersion::PartieConstruction;
    v.MineurDeuxChiffres = false;
    LireInfosVersion(ressourceEssai(), v);
    // With only the build chosen, the text is the major number, then the build: "2.0".
    EXPECT_EQ(v.VersionFichierTexte, "2.0");
}

// Each row gives raw resource fields, followed by the expected TVersion fields. The raw values are
// not copied across as they stand: a type of 7 becomes 6, a type of 6 becomes 0, and the subtype
// depends on the type (3 gives 14 and 0 gives 11 under type 4).
TEST(ShellVersion, DrapeauxSystemesTypes)
{
    struct Cas { uint32_t drapeaux, systeme, type, sousType; uint8_t d; uint16_t s; uint8_t t, st; };
    const Cas cas[] = {
        {0x1, 0x00010001, 1, 0, TVersion::Debug, TVersion::Dos | TVersion::Windows16, 1, 0},
        {0x10 | 0x2, 0x00030003, 3, 1, TVersion::InfoDeduite | TVersion::PreVersion,
         TVersion::Dos | TVersion::Os216 | TVersion::Os232 | TVersion::Windows16 | TVersion::Pm16 | TVersion::Pm32, 3, 2},
        {0x4 | 0x8 | 0x20, 0x00020002, 3, 12, TVersion::Corrige | TVersion::VersionPrivee | TVersion::VersionSpeciale,
         TVersion::Os216 | TVersion::Pm16, 3, 1},
        {0, 0, 4, 3, 0, 0, 4, 14}, {0, 0, 4, 0, 0, 0, 4, 11}, {0, 0, 7, 0, 0, 0, 6, 0}, {0, 0, 6, 0, 0, 0, 0, 0},
        {0, 0x40004, 2, 0, 0, TVersion::Nt | TVersion::Windows32, 2, 0},
    };
    for (const Cas &c : cas) {
        Platform::RessourceVersion r;
        r.drapeaux = c.drapeaux;
        r.systeme = c.systeme;
        r.type = c.type;
        r.sousType = c.sousType;
        TVersion v;
        LireInfosVersion(r, v);
        // The raw input is streamed with each check so that a failing row can be found, with the
        // system field in hex.
        EXPECT_EQ(v.Drapeaux, c.d) << c.drapeaux;
        EXPECT_EQ(v.Systemes, c.s) << std::hex << c.systeme;
        EXPECT_EQ(v.TypeFichier, c.t) << c.type;
        EXPECT_EQ(v.SousTypeFichier, c.st) << c.type << "/" << c.sousType;
    }
}

// This reads the running program's own resource. The numbered text must match
// Platform::versionFichier's four parts joined by points.
TEST(ShellVersion, ProgrammeCourant)
{
    const TTextesVersion &t = TextesVersion();
    EXPECT_EQ(t.Produit, "Tromalyxe");
    const Platform::VersionFichier f = Platform::versionFichier();
    EXPECT_EQ(t.VersionNumerotee, QStringLiteral("%1.%2.%3.%4").arg(f.majeur).arg(f.mineur).arg(f.revision).arg(f.construction));
}

} // namespace
