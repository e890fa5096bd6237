// Settings object and interface-text table.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A freshly built TSys has language and country at -1, so no country predicate holds. Every
// resource path is PathExe, which ends in a slash, followed by a fixed subfolder, so a wrong base
// path shows up in all of them at once.
TEST(ShellSys, ValeursApresConstruction)
{
    const TSys sys;
    EXPECT_EQ(sys.CurrentLanguage, -1);
    EXPECT_EQ(sys.CurrentCountry, -1);
    EXPECT_FALSE(sys.IsEurope() || sys.isBenelux() || sys.isFrance() || sys.isExport() || sys.isEspagne());
    EXPECT_TRUE(sys.PathExe.endsWith('/'));
    EXPECT_EQ(sys.PathRessource, sys.PathExe + "Ressource/");
    EXPECT_EQ(sys.PathCatalogueZelbor, sys.PathRessource + "Catalogue_Zelbor/");
    EXPECT_EQ(sys.PathCourbesExternes, sys.PathRessource + "CourbesExternes/");
    EXPECT_EQ(sys.PathEfficaciteExterne, sys.PathRessource + "EfficaciteExterneEN131417/");
    EXPECT_EQ(sys.PathImage, sys.PathRessource + "Image/");
    EXPECT_EQ(sys.PathPhotoVentilateur, sys.PathRessource + "PhotoVentilateur/");
    EXPECT_EQ(sys.PathSystemeAidePdf, sys.PathRessource + "SystemeAide/PDF/");
    EXPECT_EQ(sys.FichierResultZelborEngine, sys.PathExe + "result.xml");
    EXPECT_EQ(sys.FichierResultBatimentZelborEngine, sys.PathExe + "result.batiments.txt");
    EXPECT_TRUE(sys.PathEdition.isEmpty());
    EXPECT_EQ(sys.VersionLogiciel, "0.0.0.0");
    EXPECT_EQ(sys.noAT, 1);
    EXPECT_TRUE(sys.VerifierUpdate);
    EXPECT_EQ(sys.left, -1);
    // The per-user and project folders exist once the object is built.
    EXPECT_TRUE(sys.PathUser.endsWith("/TrobanikZelbor/"));
    // The folders must exist on disk right after construction, not only as strings.
    EXPECT_TRUE(QFileInfo(sys.PathUser).isDir());
    EXPECT_TRUE(QFileInfo(sys.PathProjet).isDir());
    for (const QString &f : sys.LastFiles)
        EXPECT_TRUE(f.isEmpty());
}

TEST(ShellSys, PredicatsDesPays)
{
    TSys sys;
    // Each row gives a country code and the expected answers of the five predicates. Codes 4 and
    // 11 are both Europe and Benelux, 12 is the only export code, and 0, 7, 10, 13 and 16 answer
    // false to all five.
    struct Cas { int pays; bool europe, benelux, france, exportation, espagne; };
    const Cas cas[] = {
        {1, true, false, true, false, false}, {2, true, false, false, false, false},
        {4, true, true, false, false, false}, {5, true, false, false, false, true},
        {6, true, false, false, false, false}, {7, false, false, false, false, false},
        {10, false, false, false, false, false}, {11, true, true, false, false, false},
        {12, false, false, false, true, false}, {13, false, false, false, false, false},
        {16, false, false, false, false, false}, {0, false, false, false, false, false},
    };
    for (const Cas &c : cas) {
        sys.CurrentCountry = c.pays;
        EXPECT_EQ(sys.IsEurope(), c.europe) << c.pays;
        EXPECT_EQ(sys.isBenelux(), c.benelux) << c.pays;
        EXPECT_EQ(sys.isFrance(), c.france) << c.pays;
        EXPECT_EQ(sys.isExport(), c.exportation) << c.pays;
        EXPECT_EQ(sys.isEspagne(), c.espagne) << c.pays;
    }
    // Both lookups turn an index into a short code and give an empty string outside their table,
    // e.g. 18 for languages and 0 for countries.
    EXPECT_EQ(CodeLangue(1), "FR");
    EXPECT_EQ(CodeLangue(17), "RO");
    EXPECT_EQ(CodeLangue(18), "");
    EXPECT_EQ(CodePays(12), "EXP");
    EXPECT_EQ(CodePays(16), "FIN");
    EXPECT_EQ(CodePays(0), "");
}

TEST(ShellSys, AddLastFic)
{
    TSys sys;
    // Every case refills the list so it starts from the same five names.
    const auto remplit = [&] { sys.LastFiles = {"a", "b", "c", "d", "e"}; };
    remplit();
    // The entries in front of it shift down one place, and those after it keep their places.
    sys.AddLastFic("c"); // in position 3
    EXPECT_EQ(sys.LastFiles, (std::array<QString, 5>{"c", "a", "b", "d", "e"}));
    remplit();
    sys.AddLastFic("f"); // new name on a full list: the fifth goes
    EXPECT_EQ(sys.LastFiles, (std::array<QString, 5>{"f", "a", "b", "c", "d"}));
    remplit();
    sys.AddLastFic("a"); // already first
    EXPECT_EQ(sys.LastFiles, (std::array<QString, 5>{"a", "b", "c", "d", "e"}));
    remplit();
    sys.AddLastFic("E"); // case-sensitive: a new name
    EXPECT_EQ(sys.LastFiles, (std::array<QString, 5>{"E", "a", "b", "c", "d"}));
    sys.LastFiles = {"x", "", "x", "", ""};
    sys.AddLastFic("x"); // the last equal entry is the one that moves
    // Tracing x,"",x,"","": the x at index 2 goes to the front and the earlier entries shift down,
    // so the first x lands at index 1.
    EXPECT_EQ(sys.LastFiles, (std::array<QString, 5>{"x", "x", "", "", ""}));
}

TEST(ShellSys, InstanceDuProgramme)
{
    // Releasing first keeps the check free of any instance left by another test. CreeSys returns
    // the instance that Sys() then points to, and LibereSys sets Sys() back to null.
    LibereSys();
    EXPECT_EQ(Sys(), nullptr);
    TSys &sys = CreeSys();
    EXPECT_EQ(Sys(), &sys);
    LibereSys();
    EXPECT_EQ(Sys(), nullptr);
}

TEST(ShellTextesInterface, LectureEcritureBornes)
{
    // Valid indexes run from 1 to 400. Ecrit refuses any other index and returns false, and
    // reading outside that range, negatives included, gives an empty string.
    TTextesInterface table;
    EXPECT_EQ(table[54], "");
    EXPECT_TRUE(table.Ecrit(1, "premier"));
    EXPECT_TRUE(table.Ecrit(400, "dernier"));
    EXPECT_FALSE(table.Ecrit(0, "x"));
    EXPECT_FALSE(table.Ecrit(401, "x"));
    EXPECT_EQ(table[1], "premier");
    EXPECT_EQ(table[400], "dernier");
    EXPECT_EQ(table[0], "");
    EXPECT_EQ(table[401], "");
    EXPECT_EQ(table[-5], "");
    EXPECT_EQ(table[82], ""); // read by the graphs, filled by nothing
    // Vide puts every entry back to empty, both ends of the range included.
    table.Vide();
    EXPECT_EQ(table[1], "");
    EXPECT_EQ(table[400], "");
    // Each call returns the same table object.
    EXPECT_EQ(&TextesInterface(), &TextesInterface());
}

} // namespace

#include "StudyModel/Engine/Shell/LigneDeCommande.h"

namespace {

// The rule is that the last argument that is neither empty nor the word INT, in any letter case,
// is the study file. When none is left, the result is an empty string.
TEST(ShellLigneDeCommande, RegleDuFichierEtude)
{
    struct Cas { QStringList arguments; const char *fichier; };
    const Cas cas[] = {
        {{}, ""},
        {{"INT"}, ""},
        {{"/etudes/a.etx", "int", "/etudes/b.etx"}, "/etudes/b.etx"},
        {{"/etudes/a.etx", "", "Int", "iNT"}, "/etudes/a.etx"},
        {{""}, ""},
        {{"/etudes/Tour A.etx"}, "/etudes/Tour A.etx"},
        {{"INTERNE.etx"}, "INTERNE.etx"}, // only the whole word is skipped
        {{"a.etx", "b.etx", "c.etx"}, "c.etx"},
    };
    // The arguments are joined with '|' in the failure message so that an empty argument stays
    // visible.
    for (const Cas &c : cas)
        EXPECT_EQ(LitLigneDeCommande(c.arguments), QString::fromUtf8(c.fichier)) << c.arguments.join('|').toStdString();
}

} // namespace
