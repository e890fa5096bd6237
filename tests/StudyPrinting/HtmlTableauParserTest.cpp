// Parser of the catalogue's HTML tables: cells placed on the grid with their
// spans, texts trimmed and decoded, holes filled, the conversion into a
// print table, and the reasons it gives when a table cannot be used.
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Html/HtmlTableauParser.h"

#include <gtest/gtest.h>

namespace {

struct Cellule {
    int row, col;
    const char *texte;
    int colSpan = 1, rowSpan = 1;
    bool entete = false;
};

// "r,c:text/colspan/rowspan" of each cell in list order, placeholders as "r,c:".
QStringList Decrit(const THtmlTableauParser &p)
{
    QStringList d;
    for (const auto &c : p.fParsedTable) {
        QString s = QStringLiteral("%1,%2:%3").arg(c->Row).arg(c->Col).arg(c->Content);
        if (c->ColSpan != 1 || c->RowSpan != 1)
            s += QStringLiteral("/%1/%2").arg(c->ColSpan).arg(c->RowSpan);
        if (c->Entete)
            s += QStringLiteral("!");
        d << s;
    }
    return d;
}

} // namespace

TEST(HtmlTableauParser, CellsSpansAndTexts)
{
    struct Cas {
        const char *html;
        int lignes, colonnes;
        QStringList cellules;
    };
    const Cas cas[] = {
        // A spans two columns: B lands in the third; the covered place gets a placeholder.
        {R"(<table><tr><td colspan="2">A</td><td>B</td></tr><tr><td>C</td><td>D</td><td>E</td></tr></table>)", 2, 3,
         {"0,0:A/2/1", "0,2:B", "1,0:C", "1,1:D", "1,2:E", "0,1:"}},
        // A covers (1,0): C goes to the second column.
        {R"(<tr><td rowspan="2">A</td><td>B</td></tr><tr><td>C</td></tr>)", 2, 2, {"0,0:A/1/2", "0,1:B", "1,1:C", "1,0:"}},
        // Empty or unreadable spans count 1; a span of 0 covers nothing, so
        // the next cell takes the same place.
        {R"(<tr><td colspan="">A</td><td colspan=x>B</td><td colspan="0">C</td><td>D</td></tr>)", 1, 3,
         {"0,0:A", "0,1:B", "0,2:C/0/1", "0,2:D"}},
        // rowspan before colspan: the colspan is passed over.
        {R"(<tr><td rowspan="2" colspan="3">A</td><td>B</td></tr>)", 1, 2, {"0,0:A/1/2", "0,1:B"}},
        // Other attributes before the spans are allowed.
        {R"(<tr><td class="x" colspan="2" rowspan="1">A</td></tr>)", 1, 1, {"0,0:A/2/1"}},
        // A row without cells still counts; trailing empty rows do not.
        {R"(<tr><td>A</td></tr><tr></tr><tr><td>C</td></tr><tr><th></th></tr><tr></tr>)", 4, 1,
         {"0,0:A", "2,0:C", "3,0:!", "1,0:"}},
        // Blanks off both ends; references decoded, unknown ones kept as written.
        {"<tr><td> \t\n x &lt; y\r\n</td><td>&eacute;t&eacute;&nbsp;2&#176;C</td><td>AT&T &foo; &amp;amp;</td></tr>", 1, 3,
         {"0,0:x < y", QStringLiteral("0,1:été\u00A02°C"), "0,2:AT&T &foo; &amp;"}},
        // Header cells are read as bold cells; upper-case tags are not cells.
        {R"(<tr><th>Bande</th><TD>x</TD><td>63</td></tr>)", 1, 2, {"0,0:Bande!", "0,1:63"}},
        // Rows and cells written over several lines.
        {"<table>\n<tr>\n  <td>A</td>\n  <td>B\nC</td>\n</tr>\n<TR><td>D</td></TR></table>", 2, 2,
         {"0,0:A", "0,1:B\nC", "1,0:D", "1,1:"}},
        // No table at all.
        {"Débit jusqu'à 20 000 m³/h", 0, 0, {}},
    };
    for (const Cas &c : cas) {
        THtmlTableauParser p;
        EXPECT_TRUE(p.ParseHTMLTable(QString::fromUtf8(c.html)));
        EXPECT_EQ(p.fRowsCount, c.lignes) << c.html;
        EXPECT_EQ(p.fColsCount, c.colonnes) << c.html;
        EXPECT_EQ(Decrit(p), c.cellules) << c.html;
    }
}

TEST(HtmlTableauParser, ConversionIntoAPrintTable)
{
    THtmlTableauParser p;
    p.ParseHTMLTable(QStringLiteral(R"(<tr><td rowspan="2">Vitesse</td><td colspan="2">Lw</td></tr>)"
                                    R"(<tr><td>63</td><td>125</td></tr><tr><th>GV<br>x</th><td>71</td><td>75
76</td></tr>)"));
    const auto t = ConvertParsedTab2UF(p.fParsedTable, p.fRowsCount, p.fColsCount);
    ASSERT_EQ(t->GetNbLig(), 3);
    ASSERT_EQ(t->GetNbCol(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const TTableauCase &k = *t->lignes[r]->cases[c];
            EXPECT_TRUE(k.centre);
            EXPECT_EQ(k.gras, r == 0 || (r == 2 && c == 0)) << r << "," << c;
        }
    EXPECT_EQ(t->lignes[0]->cases[0]->rowSpan, 2);
    EXPECT_EQ(t->lignes[0]->cases[1]->colSpan, 2);
    EXPECT_EQ(t->lignes[0]->cases[2]->texte, QStringList{QString()});
    EXPECT_EQ(t->lignes[1]->cases[0]->texte, QStringList{QString()}); // covered by the row span
    EXPECT_EQ(t->lignes[2]->cases[2]->texte, (QStringList{"75", "76"}));
    EXPECT_EQ(t->lignes[2]->cases[0]->texte, QStringList{"GV<br>x"}); // inner markup stays
}

TEST(HtmlTableauParser, ReasonsOfTheWrappers)
{
    THtmlTableauParser p;
    p.fRowsCount = 1000;
    p.fColsCount = 1000;
    try {
        p.CreateSpanCellsIfNotExists();
        ADD_FAILURE() << "a grid of a million cells is refused";
    } catch (const EHtmlTableau &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("[THtmlTableauParser.CreateSpanCellsIfNotExists] : le tableau de 1000 lignes et 1000 "
                                 "colonnes est trop grand"));
    }
    // The same reason through the parse: a wide span pushes a cell far right.
    QString html = QStringLiteral(R"(<tr><td colspan="1000">a</td><td>b</td></tr>)");
    for (int i = 0; i < 99; ++i)
        html += QStringLiteral("<tr><td>c</td></tr>");
    THtmlTableauParser large;
    EXPECT_THROW(large.ParseHTMLTable(html), EHtmlTableau);

    THtmlTableauParser q;
    q.ParseHTMLTable(QStringLiteral("<tr><td>A</td><td>B</td></tr>"));
    try {
        ConvertParsedTab2UF(q.fParsedTable, 1, 1);
        ADD_FAILURE() << "a cell outside the grid is refused";
    } catch (const EHtmlTableau &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("[ConvertParsedTab2UF] : la cellule (0, 1) est hors du tableau de 1 lignes et 1 colonnes"));
    }
}
