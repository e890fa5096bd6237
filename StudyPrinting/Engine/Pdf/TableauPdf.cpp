/*
 * Sizes and draws a print table on a PDF page. A sizing pass measures every cell through
 * IMesureTexte in the cell's own font, keeps one width per column and one height per line, and
 * copies them into the grid. When a width limit is given and exceeded, the pass runs once more
 * with a column cap, so the widest text columns wrap. Span adjustments then widen or heighten the
 * spanning cells and mark the cells they cover as notDraw. DessinerTableau sizes the table with
 * the room left on the page, draws the whole grid, then draws the contents over it, and moves y to
 * the table's bottom.
 */
#include "StudyPrinting/Engine/Pdf/TableauPdf.h"

#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"

#include <algorithm>
#include <cmath>

namespace {

// The cell of a line, or an empty one for a line shorter than the longest.
const TTableauCase &cellule(const TTableau &t, int ligne, int colonne)
{
    // Built once and shared by every call. It holds one empty text line, so a padded cell is
    // measured and drawn like a cell with an empty string.
    static const TTableauCase vide = [] {
        TTableauCase c;
        c.texte << QString();
        return c;
    }();
    // Only the column is checked: ligne must be a valid line index, which the callers' loops up to
    // GetNbLig() ensure.
    const auto &cases = t.lignes[size_t(ligne)]->cases;
    return colonne < int(cases.size()) ? *cases[size_t(colonne)] : vide;
}

// The font of a cell: bold when gras, 12 pt bold when emphasised, else regular.
void policeCellule(IMesureTexte &m, const TTableau &t, const TTableauCase &c, double taillePoints)
{
    // gras wins over enRelief. An emphasised cell is measured at a fixed 12 pt, whatever
    // taillePoints is.
    if (c.gras)
        m.ChoisitPolice(t.fontName, taillePoints, true);
    else if (c.enRelief)
        m.ChoisitPolice(t.fontName, 12, true);
    else
        m.ChoisitPolice(t.fontName, taillePoints, false);
}

// An unset size (-1) counts 2 units, which gives 2 * 100 / 2.57 ≈ 77.8 page units.
double tailleImage(int unites) { return (unites == -1 ? 2 : unites) * kUniteImage; }

// Widest column width that keeps the columns' sum within the width, the
// narrower columns keeping theirs.
double plafondColonnes(std::vector<double> largeurs, double largeurMax)
{
    // Sorting the copy lets the narrow columns keep their width first. Example: widths {10, 50,
    // 60} and a limit of 90. At k=0, 10*3 = 30 ≤ 90, so 80 is left. At k=1, 50*2 = 100 > 80, so
    // the cap is 80/2 = 40 and the columns become 10, 40, 40 = 90.
    std::sort(largeurs.begin(), largeurs.end());
    double reste = largeurMax;
    const size_t n = largeurs.size();
    for (size_t k = 0; k < n; ++k) {
        if (largeurs[k] * double(n - k) > reste)
            return reste / double(n - k);
        reste -= largeurs[k];
    }
    // When every column fits, the cap is the widest width, so no column is narrowed. With no
    // columns, the cap is the limit itself.
    return largeurs.empty() ? largeurMax : largeurs.back();
}

// Sizes of every cell before spans, with the line heights; a column is at
// most plafond wide (none when 0).
std::vector<double> tailles(IMesureTexte &m, const TTableau &t, bool spans, double taillePoints, TTableCellsSize &g,
                            double largeurMax, double plafond = 0)
{
    const int lignes = t.GetNbLig(), colonnes = t.GetNbCol();
    // The grid is rebuilt as lines x columns on each pass, so the capped pass overwrites the first
    // one.
    g.assign(size_t(lignes), TLineCellsSize(size_t(colonnes)));
    std::vector<double> largeurs(size_t(colonnes), 0.0), hauteurs(size_t(lignes), 0.0);
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c) {
            const TTableauCase &k = cellule(t, r, c);
            policeCellule(m, t, k, taillePoints);
            double w = 0, h = 0;
            if (k.isimage) {
                w = tailleImage(k.imageWidth);
                // When the width is unset, the picture is square and imageheight is not read.
                h = k.imageWidth == -1 ? w : tailleImage(k.imageheight);
                largeurs[size_t(c)] = std::max(largeurs[size_t(c)], w);
            } else {
                // An empty text list is measured as one empty line, so the cell still gets one
                // line's height.
                const QStringList texte = k.texte.isEmpty() ? QStringList{QString()} : k.texte;
                for (const QString &ligne : texte) {
                    // The text's width plus the width of "AA" as padding. It is then raised to
                    // wmincm, lowered to wcaseMaxCm and lowered to the cap, in that order. The
                    // column keeps its widest line.
                    w = m.LargeurTexte(ligne) + m.LargeurTexte(QStringLiteral("AA"));
                    if (k.wmincm > 0.01 && m.ConvertirCmLargeur(k.wmincm) > w)
                        w = m.ConvertirCmLargeur(k.wmincm);
                    if (t.wcaseMaxCm > 0 && m.ConvertirCmLargeur(t.wcaseMaxCm) < w)
                        w = m.ConvertirCmLargeur(t.wcaseMaxCm);
                    if (plafond > 0 && plafond < w)
                        w = plafond;
                    largeurs[size_t(c)] = std::max(largeurs[size_t(c)], w);
                    // Left-aligned text starts after an indent one "A" wide, so wrapping is
                    // measured on the width less that indent, as in the drawing.
                    const double gauche = k.centre ? 0.0 : m.LargeurTexte(QStringLiteral("A"));
                    // Each text line wraps on its own, and the cell's height is the sum of its
                    // wrapped lines.
                    h += m.HauteurTexteDansLargeur(ligne, w - gauche);
                }
            }
            hauteurs[size_t(r)] = std::max(hauteurs[size_t(r)], h);
            // After an emphasised cell, the font goes back to bold at the table size, as
            // DessinerTableau does after drawing one.
            if (k.enRelief)
                m.ChoisitPolice(t.fontName, taillePoints, true);
        }
    // A table wider than the page has its widest text columns narrowed
    // (their texts wrap) until it fits.
    double somme = 0;
    for (double l : largeurs)
        somme += l;
    // Only a first pass (plafond 0) can recurse, and the second pass always has plafond > 0, so
    // the recursion goes at most one level deep.
    if (largeurMax > 0 && plafond <= 0 && somme > largeurMax + 1e-6)
        return tailles(m, t, spans, taillePoints, g, largeurMax, plafondColonnes(largeurs, largeurMax));
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c) {
            // Before spans, every cell takes its column's width and its line's height.
            g[size_t(r)][size_t(c)].width = largeurs[size_t(c)];
            g[size_t(r)][size_t(c)].height = hauteurs[size_t(r)];
        }
    // Spans are applied in line then column order, so each span reads the grid as the earlier
    // spans left it. The returned line heights stay the ones from before the spans.
    if (spans)
        for (int r = 0; r < lignes; ++r)
            for (int c = 0; c < colonnes; ++c) {
                const TTableauCase &k = cellule(t, r, c);
                if (k.colSpan > 1)
                    LargeurColonnesFusionnees(r, c, k.colSpan, g);
                if (k.rowSpan > 1)
                    HauteurLignesFusionnees(r, c, k.rowSpan, g, hauteurs);
            }
    return hauteurs;
}

} // namespace

// std::nearbyint follows the current rounding mode, which by default rounds halves to even.
double TaillePoliceTableau(int fontSize) { return std::nearbyint(double(PixelsEnPoints(fontSize))); }

void CalculerTaillesCellules(IMesureTexte &mesure, const TTableau &tableau, bool spans, double taillePoints,
                             TTableCellsSize &grille)
{
    // With a width limit of 0, this entry point never narrows columns.
    tailles(mesure, tableau, spans, taillePoints, grille, 0);
}

void LargeurColonnesFusionnees(int ligne, int colonne, int colSpan, TTableCellsSize &grille)
{
    const int lignes = int(grille.size());
    if (ligne < 0 || ligne >= lignes || colonne < 0)
        return;
    const int colonnes = int(grille[size_t(ligne)].size());
    if (colonne >= colonnes)
        return;
    // Positions outside the grid are ignored, and the span is cut at the line's last column.
    const int derniere = std::min(colonne + colSpan, colonnes) - 1;
    auto somme = [&](int r) {
        double s = 0;
        for (int c = colonne; c <= derniere; ++c)
            s += grille[size_t(r)][size_t(c)].width;
        return s;
    };
    // The widest sum over the lines below; with no line below, what the cell
    // covers in its own line.
    double m = 0;
    // Example: a span of 2 at (0, 0), with columns 30 and 40 in every line. m = 70, so the width
    // is min(2*30, 70) = 60.
    for (int r = ligne + 1; r < lignes; ++r)
        m = std::max(m, somme(r));
    if (ligne == lignes - 1)
        m = somme(ligne);
    TCellSize &cellule = grille[size_t(ligne)][size_t(colonne)];
    // The width is capped at colSpan times the cell's own width, even when the covered columns sum
    // to more.
    cellule.width = std::min(colSpan * cellule.width, m);
    for (int c = colonne + 1; c <= derniere; ++c) {
        grille[size_t(ligne)][size_t(c)].notDraw = true;
        // Covered cells get width 0, so the x advance in DessinerTableau passes over them and the
        // spanning cell's wider width moves x past the covered columns.
        grille[size_t(ligne)][size_t(c)].width = 0;
    }
}

void HauteurLignesFusionnees(int ligne, int colonne, int rowSpan, TTableCellsSize &grille,
                             const std::vector<double> &hauteursLignes)
{
    const int lignes = int(grille.size());
    if (ligne < 0 || ligne >= lignes || colonne < 0 || colonne >= int(grille[size_t(ligne)].size()))
        return;
    const int colonnes = int(grille[size_t(ligne)].size());
    const int derniere = std::min(ligne + rowSpan, lignes) - 1;
    double m = 0;
    // m is the tallest sum of the covered lines' heights over the columns to the right.
    for (int c = colonne + 1; c < colonnes; ++c) {
        double s = 0;
        for (int r = ligne; r <= derniere; ++r)
            s += grille[size_t(r)][size_t(c)].height;
        m = std::max(m, s);
    }
    // With no column to the right, the lines it covers.
    if (colonne == colonnes - 1)
        for (int r = ligne; r <= derniere && r < int(hauteursLignes.size()); ++r)
            m += hauteursLignes[size_t(r)];
    TCellSize &cellule = grille[size_t(ligne)][size_t(colonne)];
    // The line heights in hauteursLignes are not changed, so each covered line still advances y by
    // its own height.
    cellule.height = std::min(rowSpan * cellule.height, m);
    for (int r = ligne + 1; r <= derniere; ++r)
        grille[size_t(r)][size_t(colonne)].notDraw = true;
}

double HauteurTableau(IMesureTexte &mesure, const TTableau &tableau, bool spans, double largeurMax)
{
    TTableCellsSize grille;
    // The drawing font size is used, so the measured height matches what DessinerTableau draws.
    const std::vector<double> hauteurs =
        tailles(mesure, tableau, spans, TaillePoliceTableau(tableau.fontSize), grille, largeurMax);
    double h = 0;
    for (double l : hauteurs)
        h += l;
    return h;
}

void DessinerTableau(TDocumentPdf &pdf, const TTableau &tableau, double x, double &y, bool spans)
{
    const double taille = TaillePoliceTableau(tableau.fontSize);
    SetPoliceGrasTaille(pdf, tableau.fontName, int(taille));
    TTableCellsSize g;
    // The room runs from x to 0.5 cm before the page's right edge.
    const double largeurMax = ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 0.5) - x;
    const std::vector<double> hauteurs = tailles(pdf, tableau, spans, taille, g, largeurMax);
    const int lignes = tableau.GetNbLig(), colonnes = tableau.GetNbCol();
    // An empty table draws nothing and leaves y unchanged.
    if (lignes == 0 || colonnes == 0)
        return;

    // Grid: black solid lines of width 1.
    auto trait = [&](double x1, double y1, double x2, double y2) { DessinerLigne(pdf, Qt::black, 1, x1, y1, x2, y2, 1); };
    double yy = y, largeurTotale = 0;
    for (int r = 0; r < lignes; ++r) {
        double xx = x;
        for (int c = 0; c < colonnes; ++c) {
            const TCellSize &cs = g[size_t(r)][size_t(c)];
            // The first line always gets its top rule, and the other lines get one only when
            // interior horizontal lines are on. Cells hidden by a span get none.
            if (!cs.notDraw && (r == 0 || tableau.IsLigneHorizontaleInterieur))
                trait(xx, yy, xx + cs.width, yy);
            // The table's left edge (c == 0) and the rule after the first column (c == 1) are
            // always drawn. Other vertical rules are drawn only when interior vertical lines are
            // on.
            if (c <= 1 || tableau.IsLigneVerticaleInterieur)
                trait(xx, yy, xx, yy + hauteurs[size_t(r)]);
            xx += cs.width;
        }
        // Each line is closed by a right edge where its last cell ends.
        trait(xx, yy, xx, yy + hauteurs[size_t(r)]);
        // The widest line sets the length of the bottom rule.
        largeurTotale = std::max(largeurTotale, xx - x);
        yy += hauteurs[size_t(r)];
    }
    // The bottom rule is left out when the last cell is covered by a span.
    if (!g[size_t(lignes - 1)][size_t(colonnes - 1)].notDraw)
        trait(x, yy, x + largeurTotale, yy);

    // Contents.
    yy = y;
    for (int r = 0; r < lignes; ++r) {
        double xx = x;
        for (int c = 0; c < colonnes; ++c) {
            const TCellSize &cs = g[size_t(r)][size_t(c)];
            const TTableauCase &k = cellule(tableau, r, c);
            if (k.isimage) {
                bool dessine = false;
                // Every non-empty short picture is drawn into the same box, inset by 2 units. The
                // long picture is drawn only when no short one was drawn.
                for (const QString &image : k.ListeImageShort)
                    if (!image.isEmpty()) {
                        DessinerImageFichier(pdf, image, xx + 2, yy + 2, xx + cs.width - 2, yy + cs.height - 2);
                        dessine = true;
                    }
                if (!dessine)
                    DessinerImageFichier(pdf, k.nomimageLong, xx + 2, yy + 2, xx + cs.width - 2, yy + cs.height - 2);
            } else if (!cs.notDraw && cs.width > 0) {
                policeCellule(pdf, tableau, k, taille);
                const int n = std::max(1, int(k.texte.size()));
                // The cell's height is shared evenly among its text lines. n is at least 1, so the
                // division works even when the list is empty; then the loop below draws nothing.
                const double pas = cs.height / n;
                const double gauche = k.centre ? xx : xx + pdf.LargeurTexte(QStringLiteral("A"));
                for (int i = 0; i < int(k.texte.size()); ++i) {
                    // Each text line in its share of the cell, centred in it
                    // when it takes less.
                    pdf.Alignement = k.centre ? Qt::AlignHCenter : Qt::AlignLeft;
                    const double h = pdf.HauteurTexteDansLargeur(k.texte.at(i), xx + cs.width - gauche);
                    const double haut = yy + i * pas + std::max(0.0, (pas - h) / 2);
                    DessinerTexte(pdf, k.texte.at(i), k.centre ? kAligneCentre : kAligneGauche, gauche, haut,
                                  xx + cs.width, yy + cs.height, Qt::black);
                }
                if (k.enRelief)
                    SetPoliceGrasTaille(pdf, tableau.fontName, int(taille));
            }
            xx += cs.width;
        }
        yy += hauteurs[size_t(r)];
    }
    // y ends at the sum of the line heights.
    y = yy;
}
