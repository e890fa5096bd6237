// Tertiary flow table: loading, look-ups by family and destination,
// modulation coefficients.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "common/TestSupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// The loader decodes HTML entities and comma decimals, and reads "sortie" and "oui" in any case.
// The index comes from family, sub-family letter and line number, for example "2a2". Six rows are
// kept.
const char kDebits[] =
    "Sortie;Destination;Famille;Sous-famille;Ligne;Pers;M2;Local;Pris;Type;Seuil;Alternatif\r\n"
    ";Bureau;2;a;1;25;0;0;non;Bureau;0;\r\n"
    "sortie;Local d&#39;archives;2;a;2;0;1,5;0;NON;Stockage;0;\r\n"
    ";Salle de r&#233;union;2;a;3;30;0;0;NON;Reunion;20;Bureau\r\n"
    "\r\n"                                   // empty line: skipped
    ";Ligne courte;2;a;4;25\r\n"             // short line: skipped
    ";bureau;2;a;5;18;0;0;Oui;Bureau;0\r\n"  // alternative type left off
    ";Chambre;3;c;1;18;0;0;NON;Chambre;0;\r\n"
    "SORTIE;Cuisine;3;b;2;0;0;600;OUI;Cuisine;0;\r\n";

// The type file accepts comma and dot decimals. Modulations 2 to 8 read columns a to g, and column
// h becomes KHygroHotel.
const char kTypes[] =
    "Type;a;b;c;d;e;f;g;h\r\n"
    "Bureau;0,8;0,75;0,7;0,95;0,9;0,7;0,65;1\r\n"
    "Reunion;0.7;0.65;0.6;0.9;0.85;0.6;0.55;1\r\n"
    "Bureau;0,5;0,5;0,5;0,5;0,5;0,5;0,5;0,3\r\n"   // the last row of a type wins
    "Court;1;2\r\n";

class VentilationTertiaire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TestSupport::writeFile(dir.filePath("Debits_Tertiaire.csv"), kDebits);
        TestSupport::writeFile(dir.filePath("Type_Local.csv"), kTypes);
        // The folder must end with '/'. Both file names are added to it.
        base = ChargeBaseDebitTertiaireFR(dir.path() + "/");
    }
    QTemporaryDir dir;
    std::unique_ptr<TBaseDebitTertiaireFR> base;
};

TEST_F(VentilationTertiaire, Chargement)
{
    ASSERT_EQ(base->lignes.size(), 6u);
    const TLigneDebitTertiaire &archives = *base->lignes[1];
    EXPECT_TRUE(archives.isSortie);
    EXPECT_EQ(archives.Local, "Local d'archives");
    EXPECT_EQ(archives.Index, "2a2");
    EXPECT_DOUBLE_EQ(archives.DebitParM2, 1.5);
    const TLigneDebitTertiaire &reunion = *base->lignes[2];
    EXPECT_EQ(reunion.Local, "Salle de réunion");
    EXPECT_EQ(reunion.SeuilDeclenchement2Chx, 20);
    EXPECT_EQ(reunion.TypeLocalAlternatif, "Bureau");
    EXPECT_TRUE(base->lignes[3]->isPriseEnCompteDebitLocal);
    EXPECT_TRUE(base->lignes[3]->TypeLocalAlternatif.isEmpty());
    EXPECT_DOUBLE_EQ(base->lignes[5]->DebitLocal, 600);
    // Both "Bureau" rows are stored and the two-field "Court" row is dropped, leaving three.
    ASSERT_EQ(base->modulations.size(), 3u);
    EXPECT_DOUBLE_EQ(base->modulations[1]->KTDaPresence, 0.7);
    EXPECT_DOUBLE_EQ(base->modulations[0]->KHygroHotel, 1);

    // Loading again appends the rows again.
    base->LoadLignesFromCsv(dir.filePath("Debits_Tertiaire.csv"));
    EXPECT_EQ(base->lignes.size(), 12u);
}

TEST_F(VentilationTertiaire, Recherches)
{
    // The sub-family number becomes a letter: 3 gives 'c'.
    EXPECT_EQ(TBaseDebitTertiaireFR::GetIndexFromFamilleSousFamille(2, 3), "2c");
    EXPECT_EQ(TBaseDebitTertiaireFR::GetIndexFromFamilleSousFamille(1, 1), "1a");

    // Case-insensitive destination; the last matching line wins.
    const TLigneDebitTertiaire *l = base->GetLigne(2, 1, "BUREAU");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Index, "2a5");
    // Family 2 has no sub-family b, so nothing matches.
    EXPECT_EQ(base->GetLigne(2, 2, "Bureau"), nullptr);
    EXPECT_EQ(base->GetLigne(3, 3, "chambre")->Index, "3c1");
    EXPECT_EQ(base->GetLigne(2, 1, "Absent"), nullptr);

    // The third argument 2 lists every destination of the sub-family in file order, outlets
    // included. With 3, outlets such as the archive room and the kitchen are left out. With 5, the
    // kitchen outlet is listed.
    EXPECT_EQ(base->GetListeDestination(2, 1, 2),
              (QStringList{"Bureau", "Local d'archives", "Salle de réunion", "bureau"}));
    EXPECT_EQ(base->GetListeDestination(2, 1, 3), (QStringList{"Bureau", "Salle de réunion", "bureau"}));
    EXPECT_EQ(base->GetListeDestination(3, 2, 3), QStringList{});
    EXPECT_EQ(base->GetListeDestination(3, 2, 5), QStringList{"Cuisine"});
    EXPECT_EQ(base->GetListeDestination(12, 1, 2), QStringList{});

    struct Cas { const char *index; int no; bool attendu; };
    // The number is a 1-based position in the full destination list. It gives true when that
    // destination is not an outlet, so position 2 (the archives) and positions 0 and 5 (outside
    // the list) give false.
    for (const Cas &c : {Cas{"2a", 1, true}, Cas{"2a", 2, false}, Cas{"2a", 4, true}, Cas{"2a", 5, false},
                         Cas{"2a", 0, false}, Cas{"3b", 1, false}, Cas{"9z", 1, false}})
        EXPECT_EQ(base->CanDestinationDoSoufflage(c.index, c.no), c.attendu) << c.index << c.no;
}

TEST_F(VentilationTertiaire, CoefficientsDeModulation)
{
    struct Cas { const char *type; int modulation; double attendu; };
    // Type names match case-sensitively, and the last "Bureau" row supplies 0.5. Modulations 0, 1
    // and 9, unknown types and the different case "bureau" all give 1.
    const Cas cas[] = {
        {"Reunion", 2, 0.7}, {"Reunion", 3, 0.65}, {"Reunion", 4, 0.6}, {"Reunion", 5, 0.9},
        {"Reunion", 6, 0.85}, {"Reunion", 7, 0.6}, {"Reunion", 8, 0.55}, {"Reunion", 1, 1},
        {"Reunion", 9, 1}, {"Reunion", 0, 1}, {"Bureau", 2, 0.5}, {"bureau", 2, 1}, {"Absent", 3, 1},
    };
    for (const Cas &c : cas)
        EXPECT_DOUBLE_EQ(base->GetCoefModulation(c.type, c.modulation), c.attendu) << c.type << " " << c.modulation;
}

TEST(VentilationTertiaireFichiers, EnTeteSeulOuAbsent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TestSupport::writeFile(dir.filePath("Debits_Tertiaire.csv"), "Sortie;Destination;Famille\r\n");
    TestSupport::writeFile(dir.filePath("Type_Local.csv"), "Bureau;0,8;0,75;0,7;0,95;0,9;0,7;0,65;1\r\n");
    auto base = ChargeBaseDebitTertiaireFR(dir.path() + "/");
    EXPECT_TRUE(base->lignes.empty());
    // The single line of the type file is taken as its header, so no modulation is read.
    EXPECT_TRUE(base->modulations.empty());   // a data line in first place is the header
    EXPECT_TRUE(base->GetListeDestination(2, 1, 2).isEmpty());
    EXPECT_DOUBLE_EQ(base->GetCoefModulation("Bureau", 2), 1);

    // Missing files: nothing loaded, and no waiting.
    QElapsedTimer chrono;
    chrono.start();
    auto vide = ChargeBaseDebitTertiaireFR(dir.path() + "/absent/");
    EXPECT_LT(chrono.elapsed(), 200);
    EXPECT_TRUE(vide->lignes.empty());
    // A missing modulation file makes the load return false.
    EXPECT_FALSE(vide->LoadModulationsFromCsv(dir.filePath("absent.csv")));
}

TEST(VentilationTertiaireFichiers, TableDuProgramme)
{
    // The program-wide table must be absent at the start and is released at the end, so later
    // tests find none.
    EXPECT_EQ(BaseDebitTertiaireFR(), nullptr);
    TBaseDebitTertiaireFR &base = CreeBaseDebitTertiaireFR(TestSupport::sourcePath("Ressource/"));
    EXPECT_EQ(BaseDebitTertiaireFR(), &base);
    EXPECT_FALSE(base.lignes.empty());
    LibereBaseDebitTertiaireFR();
    EXPECT_EQ(BaseDebitTertiaireFR(), nullptr);
}

} // namespace
