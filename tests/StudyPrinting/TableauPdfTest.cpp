// Table layout of the PDF reports: column widths from the measured texts and
// their limits, line heights with wrapping, the span rules, pictures, the
// drawing font, and the grid with its inner lines switched off.
#include "RapportFixtures.h"
#include "common/TestSupport.h"

#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "StudyPrinting/Engine/Pdf/TableauPdf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every character 5 units wide, every line 10 units high, 10 units a cm.
class TMesureFixe : public IMesureTexte {
public:
    void ChoisitPolice(const QString &, double taillePoints, bool) override { tailles << taillePoints; }
    double LargeurTexte(const QString &texte) const override { return 5.0 * texte.size(); }
    double HauteurTexte(const QString &) const override { return 10.0; }
    double HauteurTexteDansLargeur(const QString &texte, double largeur) const override
    {
        return 10.0 * std::max(1.0, std::ceil(LargeurTexte(texte) / largeur - 1e-9));
    }
    double ConvertirCmLargeur(double cm) const override { return 10.0 * cm; }
    QList<double> tailles;
};

// A table of text lines, one string a line, cells separated by '|'.
std::unique_ptr<TTableau> Tableau(std::initializer_list<const char *> lignes)
{
    auto t = std::make_unique<TTableau>();
    for (const char *ligne : lignes) {
        t->lignes.push_back(std::make_unique<TTableauLigne>());
        for (const QString &texte : QString::fromUtf8(ligne).split(QLatin1Char('|')))
            t->lignes.back()->CreateCaseSimple(texte, false, true);
    }
    return t;
}

TTableCellsSize Grille(const TTableau &t, bool spans)
{
    TMesureFixe m;
    TTableCellsSize g;
    CalculerTaillesCellules(m, t, spans, 8, g);
    return g;
}

TTableauCase &Case(TTableau &t, int r, int c) { return *t.lignes[r]->cases[c]; }

} // namespace

TEST(TableauPdf, ColumnWidthsLimitsAndWrapping)
{
    // The longest text plus "AA"; a maximum width wraps longer texts.
    auto t = Tableau({"xxxxxxxxxxxx|ab", "x|abc"});
    TTableCellsSize g = Grille(*t, false);
    EXPECT_EQ(g[0][0].width, 70);
    EXPECT_EQ(g[1][0].width, 70);
    EXPECT_EQ(g[0][1].width, 25);
    EXPECT_EQ(g[0][0].height, 10);
    t->wcaseMaxCm = 4;
    g = Grille(*t, false);
    EXPECT_EQ(g[0][0].width, 40);
    EXPECT_EQ(g[0][0].height, 20); // two lines
    EXPECT_EQ(g[0][1].height, 20); // the whole line
    EXPECT_EQ(g[1][0].height, 10);
    TMesureFixe m;
    EXPECT_EQ(HauteurTableau(m, *t, false), 30);

    // A minimum width widens a column; 0.01 cm or less does nothing.
    auto u = Tableau({"ab|ab"});
    Case(*u, 0, 0).wmincm = 3;
    Case(*u, 0, 1).wmincm = 0.01;
    g = Grille(*u, false);
    EXPECT_EQ(g[0][0].width, 30);
    EXPECT_EQ(g[0][1].width, 20);

    // A left-aligned cell wraps in its width less "A".
    auto v = Tableau({"xxxxxx"});
    v->wcaseMaxCm = 3.2;
    EXPECT_EQ(Grille(*v, false)[0][0].height, 10); // 30 wide text in 32
    Case(*v, 0, 0).centre = false;
    EXPECT_EQ(Grille(*v, false)[0][0].height, 20); // in 32 - 5

    // Two text lines stack; a line shorter than the longest is read as padded.
    auto w = Tableau({"a|b|c", "d|e"});
    Case(*w, 0, 1).texte << QStringLiteral("f");
    g = Grille(*w, false);
    ASSERT_EQ(g.size(), 2u);
    ASSERT_EQ(g[1].size(), 3u);
    EXPECT_EQ(g[0][0].height, 20);
    EXPECT_EQ(g[1][2].width, 15);
    EXPECT_EQ(g[1][2].height, 10);
}

TEST(TableauPdf, SpanRules)
{
    // A header over 3 of 4 equal columns: 3 columns wide, its two neighbours
    // hidden and without width, the fourth in its place.
    auto t = Tableau({"H|||D", "abcd|abcd|abcd|abcd", "abcd|abcd|abcd|abcd"});
    Case(*t, 0, 0).colSpan = 3;
    TTableCellsSize g = Grille(*t, true);
    EXPECT_EQ(g[0][0].width, 90);
    EXPECT_TRUE(g[0][1].notDraw);
    EXPECT_TRUE(g[0][2].notDraw);
    EXPECT_EQ(g[0][1].width + g[0][2].width, 0);
    EXPECT_FALSE(g[0][3].notDraw);
    EXPECT_EQ(g[0][3].width, 30);
    // Without spans nothing is hidden.
    EXPECT_FALSE(Grille(*t, false)[0][1].notDraw);

    // A cell over two lines in the first column hides the cell below only.
    auto r = Tableau({"V|a", "|b", "c|d"});
    Case(*r, 0, 0).rowSpan = 2;
    g = Grille(*r, true);
    EXPECT_EQ(g[0][0].height, 20);
    EXPECT_TRUE(g[1][0].notDraw);
    EXPECT_FALSE(g[2][0].notDraw);
    EXPECT_EQ(g[2][0].width, g[0][0].width);

    // A spanning cell wider than what it covers below is narrowed to that sum.
    auto n = Tableau({"xxxxxxxxxxxxxx|", "a|abcd"});
    Case(*n, 0, 0).colSpan = 2;
    g = Grille(*n, true);
    EXPECT_EQ(g[1][0].width, 80);
    EXPECT_EQ(g[0][0].width, 110); // not 2 x 80

    // In the last line, or the last column, a span keeps what it covers.
    auto d = Tableau({"abcd|ab|abc"});
    Case(*d, 0, 0).colSpan = 2;
    EXPECT_EQ(Grille(*d, true)[0][0].width, 30 + 20);
    auto c = Tableau({"a|G", "b|"});
    Case(*c, 0, 0).texte << QStringLiteral("a2");
    Case(*c, 0, 1).rowSpan = 2;
    g = Grille(*c, true);
    EXPECT_EQ(g[0][1].height, 20 + 10);
    EXPECT_TRUE(g[1][1].notDraw);
}

TEST(TableauPdf, PicturesAndDrawingFont)
{
    auto t = Tableau({"a|b"});
    t->lignes[0]->CreateCaseImage(QStringLiteral("x.jpg"), -1, -1);
    t->lignes[0]->CreateCaseImage(QStringLiteral("y.jpg"), 1, 1);
    TTableCellsSize g = Grille(*t, false);
    EXPECT_NEAR(g[0][2].width, 200 / 2.57, 1e-9);
    EXPECT_NEAR(g[0][3].width, 100 / 2.57, 1e-9);
    EXPECT_NEAR(g[0][0].height, 200 / 2.57, 1e-9);

    EXPECT_EQ(TaillePoliceTableau(10), 8);
    EXPECT_EQ(TaillePoliceTableau(8), 6);
    EXPECT_EQ(TaillePoliceTableau(14), 10); // 10.5 to the even number
    // The height used for page breaks is measured in the drawing font.
    auto u = Tableau({"a"});
    u->fontSize = 10;
    TMesureFixe m;
    HauteurTableau(m, *u, false);
    ASSERT_FALSE(m.tailles.isEmpty());
    for (double taille : m.tailles)
        EXPECT_EQ(taille, 8);
}

TEST(TableauPdf, InnerLinesOffKeepFrameAndFirstSeparator)
{
    auto t = Tableau({"a|b|c", "d|e|f"});
    for (auto &ligne : t->lignes)
        for (auto &c : ligne->cases)
            c->wmincm = 3;
    t->fontSize = 10;
    t->IsLigneVerticaleInterieur = false;
    t->IsLigneHorizontaleInterieur = false;

    TDocumentPdf pdf;
    NouvellePageA4(pdf, 0);
    TTableCellsSize g;
    SetPoliceGrasTaille(pdf, t->fontName, 8);
    CalculerTaillesCellules(pdf, *t, false, 8, g);
    double y = 100;
    DessinerTableau(pdf, *t, 100, y, false);
    const double h = g[0][0].height;
    EXPECT_NEAR(y, 100 + 2 * h, 1e-6);

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("grille.pdf"));
    TestSupport::writeFile(fichier, pdf.Termine());
    RapportFixtures::VerifiePdf(fichier);
    const QImage page = RapportFixtures::PagePdf(fichier, 1, 72);
    auto encreVerticale = [&](double x) {
        int n = 0;
        for (int yy = int(100 + h / 2); yy < int(100 + 1.5 * h); ++yy)
            for (int dx = -1; dx <= 1; ++dx)
                n += qGray(page.pixel(int(std::lround(x)) + dx, yy)) < 160;
        return n;
    };
    auto encreHorizontale = [&](double yy) {
        int n = 0;
        for (int x = int(100 + g[0][0].width + 10); x < int(100 + g[0][0].width + g[0][1].width - 10); ++x)
            for (int dy = -1; dy <= 1; ++dy)
                n += qGray(page.pixel(x, int(std::lround(yy)) + dy)) < 160;
        return n;
    };
    const double x1 = 100 + g[0][0].width, x2 = x1 + g[0][1].width, x3 = x2 + g[0][2].width;
    EXPECT_GT(encreVerticale(100), 5);
    EXPECT_GT(encreVerticale(x1), 5);  // between the first and second columns
    EXPECT_EQ(encreVerticale(x2), 0);  // inner
    EXPECT_GT(encreVerticale(x3), 5);
    EXPECT_GT(encreHorizontale(100), 5);
    EXPECT_EQ(encreHorizontale(100 + h), 0);
    EXPECT_GT(encreHorizontale(100 + 2 * h), 5);
}
