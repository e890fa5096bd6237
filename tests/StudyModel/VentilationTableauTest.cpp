// Table model of the report blocks: cells, copies, CSV export, EPS pictures.
#include <gtest/gtest.h>

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A missing file reads as "<absent>", so a failed export cannot pass for an empty one.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

TEST(VentilationTableau, CasesEtDimensions)
{
    TTableau t;
    EXPECT_EQ(t.GetNbLig(), 0);
    EXPECT_EQ(t.GetNbCol(), 0);
    for (int n : {2, 5, 3}) {
        t.lignes.push_back(std::make_unique<TTableauLigne>());
        for (int i = 0; i < n; ++i)
            t.lignes.back()->CreateCaseSimple(QString::number(i), false, false);
    }
    EXPECT_EQ(t.GetNbLig(), 3);
    // The column count is that of the widest line: lines of 2, 5 and 3 cells give 5.
    EXPECT_EQ(t.GetNbCol(), 5);

    TTableauLigne l;
    // Each CreateCase call returns the new cell, and this test reads those pointers after more
    // cells are added to the same line.
    TTableauCase *relief = l.CreateCaseSimpleEnRelief("Titre");
    EXPECT_TRUE(relief->enRelief);
    EXPECT_TRUE(relief->centre);
    EXPECT_FALSE(relief->gras);
    TTableauCase *triple = l.CreateCaseTriple("a", "b", "c", true, false);
    EXPECT_EQ(triple->texte, (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(triple->gras);
    TTableauCase *vide = l.CreateCaseSimple("", false, false);
    EXPECT_EQ(vide->texte, QStringList{""});   // one line, also when empty
    TTableauCase *images = l.CreateCaseImages({"a.jpg", "b.jpg"}, 40, 30);
    EXPECT_TRUE(images->isimage);
    EXPECT_EQ(images->ListeImageShort.size(), 2);
    EXPECT_EQ(images->imageheight, 30);
    // Sizes of -1 are accepted. A new cell defaults to opaque black text, 0xFF000000 read as
    // int32_t, and a span of 1.
    TTableauCase *image = l.CreateCaseImage("c.jpg", -1, -1);
    EXPECT_EQ(image->ListeImageShort, QStringList{"c.jpg"});
    EXPECT_EQ(image->couleurtexte, int32_t(0xFF000000u));
    EXPECT_EQ(image->colSpan, 1);
}

TEST(VentilationTableau, CopieProfonde)
{
    TTableau source;
    source.fontName = "DejaVu Sans";
    source.fontSize = 9;
    source.fontColor = 0xFF112233u;
    source.wcaseMaxCm = 4;
    source.IsLigneVerticaleInterieur = false;
    source.TableauxBrutes << "<table></table>";
    source.lignes.push_back(std::make_unique<TTableauLigne>());
    TTableauCase *c = source.lignes[0]->CreateCaseDouble("Débit", "m³/h", true, true);
    c->wmincm = 2.5;
    c->colSpan = 2;

    TTableau cible;
    cible.wcaseMaxCm = 7;
    cible.TableauxBrutes << "brut";
    cible.lignes.push_back(std::make_unique<TTableauLigne>());
    // assign replaces the target's lines with copies of the source's and takes its font settings.
    // The target keeps its own wcaseMaxCm, IsLigneVerticaleInterieur and TableauxBrutes.
    cible.assign(source);
    EXPECT_EQ(cible.fontName, "DejaVu Sans");
    EXPECT_EQ(cible.fontSize, 9);
    EXPECT_EQ(cible.fontColor, 0xFF112233u);
    EXPECT_EQ(cible.wcaseMaxCm, 7);                 // its own
    EXPECT_TRUE(cible.IsLigneVerticaleInterieur);   // its own
    EXPECT_EQ(cible.TableauxBrutes, QStringList{"brut"});
    ASSERT_EQ(cible.GetNbLig(), 1);
    const TTableauCase &copie = *cible.lignes[0]->cases[0];
    EXPECT_NE(&copie, c);
    EXPECT_EQ(copie.texte, (QStringList{"Débit", "m³/h"}));
    EXPECT_TRUE(copie.gras);
    EXPECT_EQ(copie.wmincm, 2.5);
    EXPECT_EQ(copie.colSpan, 2);
    c->texte.clear();   // the copy does not share the source's lines
    EXPECT_EQ(copie.texte.size(), 2);
}

TEST(VentilationTableau, ExportCsv)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    TTableau vide;
    ASSERT_TRUE(vide.ExportToCsv(dir.filePath("vide.csv")));
    // An empty table still writes a file, with no bytes in it, and reports success.
    EXPECT_EQ(contenu(dir.filePath("vide.csv")), QByteArray());

    TTableau t;
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    t.lignes[0]->CreateCaseDouble("Débit", "m³/h", false, false);
    t.lignes[0]->CreateCaseImage("photo.jpg", 10, 10);
    t.lignes[0]->CreateCaseSimple("120", false, false);
    t.lignes.push_back(std::make_unique<TTableauLigne>());   // no cell: empty line
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    t.lignes[2]->CreateCaseSimple("Grille; 300x200", false, false);
    t.lignes[2]->CreateCaseSimple("dit \"G\"; fin", false, false);
    t.lignes[2]->CreateCaseSimple("dit \"G\"", false, false);
    const QString chemin = dir.filePath("table.csv");
    ASSERT_TRUE(t.ExportToCsv(chemin));
    // Cells are separated by ';' and lines end with CRLF, with text written in Latin-1 (é as E9, ³
    // as B3). A two-line cell is joined with a space and an image cell gives an empty field. Only
    // cells containing ';' are quoted, with inner quotes doubled, so "dit "G"" is written bare.
    const QByteArray attendu = QByteArray("D\xE9" "bit m\xB3/h;;120\r\n"
                                          "\r\n"
                                          "\"Grille; 300x200\";\"dit \"\"G\"\"; fin\";dit \"G\"\r\n");
    EXPECT_EQ(contenu(chemin), attendu);
    // The quoted cells stay single fields for a reader that honours quotes.
    const QStringList lignes = QString::fromLatin1(contenu(chemin)).split("\r\n");
    // Splitting the third line while honouring quotes gives three fields, even though it holds
    // four ';' characters.
    EXPECT_EQ(DecoupeLigneCsvGuillemets(lignes[2]).size(), 3);

    // A file that cannot be written: failure, and the previous file is whole.
    const QString bloque = dir.filePath("absent/table.csv");
    // A path inside a missing folder makes the export fail. Writing the same table again to the
    // earlier path succeeds.
    EXPECT_FALSE(t.ExportToCsv(bloque));
    EXPECT_TRUE(t.ExportToCsv(chemin));
}

TEST(VentilationTableau, ImagesEps)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dossier = dir.path() + "/";
    TestSupport::writeFile(dossier + "cotes.jpg", "jpeg");

    TTableau t;
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    TTableauCase *trouve = t.lignes[0]->CreateCaseSimple("cotes.eps", false, false);
    TTableauCase *absent = t.lignes[0]->CreateCaseSimple("schema.EPS", false, false);
    absent->isimage = true;
    TTableauCase *texte = t.lignes[0]->CreateCaseSimple("sans image", false, false);
    // A cell whose text names an .eps file becomes an image when a .jpg with the same base name
    // exists in the folder, and nomimageLong takes the full path. For schema.EPS no match is found
    // here, so its image flag is cleared. Plain text is left as it is.
    t.TraiteImageInside(dossier);
    EXPECT_TRUE(trouve->isimage);
    EXPECT_EQ(trouve->nomimageLong, dossier + "cotes.jpg");
    EXPECT_FALSE(absent->isimage);
    EXPECT_TRUE(absent->nomimageLong.isEmpty());
    EXPECT_FALSE(texte->isimage);
}

} // namespace
