// Page flow of the report: page breaks, text blocks and tables.
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "StudyPrinting/Engine/Pdf/TableauPdf.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"

namespace {
// The same 0.3 cm margin as the results page, added under the header after each page break.
constexpr double kMargeCm = 0.3;
} // namespace

// Starts a new page and lets the header set Ydeb. No body background is drawn here; only
// AddSautPageEventuelTms draws one, and only with isFond.
void TEditionRapport::nouvellePage(TDocumentPdf &pdf, double &Ydeb)
{
    NouvellePageA4(pdf, Orientation);
    NouvellePageAvecEntete(pdf, pathImage, NumPage, NomProjet, Technique, VersionLogiciel, Ydeb, DateEdition);
}

void TEditionRapport::AddSautPageEventuelTexteTMS(TDocumentPdf &pdf, const QString &texte, double &Ydeb,
                                                  double YfinCadre)
{
    // The test is on the height of the text as a whole in the current font. An item ending exactly
    // on YfinCadre stays on the page.
    if (Ydeb + HauteurTexte(pdf, texte) <= YfinCadre)
        return;
    nouvellePage(pdf, Ydeb);
    // After a break, the text starts one margin below the header.
    Ydeb += ConvertirCmHauteur(pdf, kMargeCm);
}

// The horizontal bounds are ignored; the break test is the same as for a single text.
void TEditionRapport::AddSautPageEventuelTexteMultilineTMS(TDocumentPdf &pdf, const QString &texte, double, double,
                                                           double &Ydeb, double YfinCadre)
{
    AddSautPageEventuelTexteTMS(pdf, texte, Ydeb, YfinCadre);
}

void TEditionRapport::AddSautPageEventuelImageTMS(TDocumentPdf &pdf, double Himage_cm, double &Ydeb,
                                                  double YfinCadre)
{
    // The picture height is given in centimetres and converted before the test.
    if (Ydeb + ConvertirCmHauteur(pdf, Himage_cm) <= YfinCadre)
        return;
    nouvellePage(pdf, Ydeb);
    Ydeb += ConvertirCmHauteur(pdf, kMargeCm);
}

// Moves Ydeb to a new page only when a zone Hzone high would cross YfinCadre. With isFond the new
// page gets its grey background and Ydeb lands one margin below its top; without it, Ydeb stays
// where the header left it, with no margin.
void TEditionRapport::AddSautPageEventuelTms(TDocumentPdf &pdf, double Hzone, double &Ydeb, double YfinCadre,
                                             bool isFond)
{
    if (Ydeb + Hzone <= YfinCadre)
        return;
    nouvellePage(pdf, Ydeb);
    if (isFond) {
        double gauche, haut, droite, bas;
        DessinerFondCorpsPage(pdf, gauche, haut, droite, bas);
        Ydeb = haut + ConvertirCmHauteur(pdf, kMargeCm);
    }
}

void TEditionRapport::AddSautPageEventuelTableauSimpleTMS(TDocumentPdf &pdf, const TTableau &tableau, double &Ydeb,
                                                          double YfinCadre, bool isFond, bool spans)
{
    // spans is passed on so that a table read from HTML is measured with its span rules.
    AddSautPageEventuelTms(pdf, GetHeightTableauTms(pdf, tableau, spans), Ydeb, YfinCadre, isFond);
}

void TEditionRapport::AddSautPageEventuelTableauDoubleTMS(TDocumentPdf &pdf, const TTableau &tableau1,
                                                          const TTableau &tableau2, double &Ydeb, double YfinCadre)
{
    // The two tables' heights are summed, so they move to a new page together, and always onto a
    // background.
    AddSautPageEventuelTms(pdf, GetHeightTableauTms(pdf, tableau1) + GetHeightTableauTms(pdf, tableau2), Ydeb,
                           YfinCadre, true);
}

void TEditionRapport::SetPoliceTexteNormal(TDocumentPdf &pdf)
{
    pdf.Police().couleur = Qt::black;
    // 10 pixels converted to points.
    pdf.Police().taille = PixelsEnPoints(10);
    pdf.Police().gras = false;
}

void TEditionRapport::SetPoliceTexteH2(TDocumentPdf &pdf)
{
    pdf.Police().couleur = kCouleurNavy;
    pdf.Police().taille = PixelsEnPoints(12);
    pdf.Police().gras = true;
}

void TEditionRapport::addTitreH2(TDocumentPdf &pdf, const QString &pTitre, double Xdeb, double &Ydeb, double Xfin,
                                 double Yfin)
{
    SetPoliceTexteH2(pdf);
    // Half a centimetre of space comes before the title. It is counted before the break test, so
    // it is lost when the page breaks.
    Ydeb += ConvertirCmHauteur(pdf, 0.5);
    AddSautPageEventuelTexteTMS(pdf, pTitre, Ydeb, Yfin);
    SetPoliceTexteH2(pdf); // a new page restores the font of before the decoration
    const QRectF r = DessinerTexte(pdf, pTitre, kAligneGauche, Xdeb, Ydeb, Xfin, Yfin, kCouleurNavy);
    // The title takes 1.1 times its drawn height. hauteurTitre in the sheet file repeats this
    // arithmetic, so the two must change together.
    Ydeb += 1.1 * r.height();
    // Leaves the normal text font set for whatever follows the title.
    SetPoliceTexteNormal(pdf);
}

void TEditionRapport::AddTexteWithNewLine(TDocumentPdf &pdf, double XDeb, double &Ydeb, double Xfin, double Yfin,
                                          const QString &chaine, const QColor &pColor)
{
    // Each line of the catalogue text is tested for a page break on its own, so a long text can
    // run across pages.
    for (const QString &ligne : LignesTexteCatalogue(chaine)) {
        AddSautPageEventuelTexteTMS(pdf, ligne, Ydeb, Yfin);
        const QRectF r = DessinerTexte(pdf, ligne, kAligneGauche, XDeb, Ydeb, Xfin, Yfin, pColor);
        // An empty line still advances by the height the font measures for an empty string, so
        // blank lines keep their space.
        Ydeb += ligne.isEmpty() ? HauteurTexte(pdf, ligne) : r.height();
    }
}

void TEditionRapport::AddStringList(TDocumentPdf &pdf, const QStringList &pStringList, double Xdeb, double &Ydeb,
                                    double Xfin, double Yfin)
{
    for (const QString &ligne : pStringList) {
        AddSautPageEventuelTexteTMS(pdf, ligne, Ydeb, Yfin);
        // Uses the current font colour, unlike AddTexteWithNewLine, which takes the colour as an
        // argument.
        const QRectF r = DessinerTexte(pdf, ligne, kAligneGauche, Xdeb, Ydeb, Xfin, Yfin, pdf.Police().couleur);
        Ydeb += ligne.isEmpty() ? HauteurTexte(pdf, ligne) : r.height();
    }
}

// One blank line in the current font: its height is that of a sample text.
void TEditionRapport::AddSautLigne(TDocumentPdf &pdf, double &Ydeb) { Ydeb += HauteurTexte(pdf, QStringLiteral("TOTO")); }

void TEditionRapport::AddBlocTms(TDocumentPdf &pdf, const QString &Titre, const QString &ParagrapheClumbera,
                                 double xdeb, double &ydeb, double xfin, double yfin)
{
    const double m = ConvertirCmLargeur(pdf, kMargeCm);
    // Each list item becomes one bullet.
    const QStringList items = TexteEnListe(ParagrapheClumbera);
    // When the paragraph yields no item, neither the title nor anything else is drawn, and ydeb
    // does not move. There is no page-break test in this block.
    if (!items.isEmpty()) {
        SetPoliceGras(pdf, pdf.Police().nom, 9);
        DessinerTexte(pdf, Titre, kAligneGauche, xdeb + m / 2, ydeb, xfin, yfin, Qt::black);
        ydeb += HauteurTexte(pdf, QStringLiteral("AAA"));
        SetPoliceNormale(pdf, QStringLiteral("Arial"), 7);
        for (const QString &item : items) {
            // The bullet sits in a narrow column from half a margin to two margins. Its item wraps
            // between two margins and one margin short of xfin.
            DessinerTexte(pdf, QStringLiteral("•"), kAligneGauche, xdeb + m / 2, ydeb, xdeb + 2 * m, yfin, Qt::black);
            const QRectF r = DessinerTexte(pdf, item, kAligneGauche, xdeb + 2 * m, ydeb, xfin - m, yfin, Qt::black);
            ydeb += r.height();
        }
        ydeb += m;
    }
    // Reached even when nothing was drawn, so the font colour is always black after the call.
    pdf.Police().couleur = Qt::black;
}

void TEditionRapport::GetCoordonneesFondTMS(TDocumentPdf &pdf, double &Xdeb, double &Ydeb, double &Xfin,
                                            double &Yfin)
{
    GetZoneCorpsPage(pdf, Xdeb, Ydeb, Xfin, Yfin);
}

void TEditionRapport::AddTableauTMS(TDocumentPdf &pdf, const TTableau &tableau, double Xdeb, double &Ydeb,
                                    bool AIsHtmlTable)
{
    DessinerTableau(pdf, tableau, Xdeb, Ydeb, AIsHtmlTable);
}

double TEditionRapport::GetHeightTableauTms(TDocumentPdf &pdf, const TTableau &tableau, bool AIsHtmlTable)
{
    // Saved and restored around the measure, so measuring leaves the caller's font as it found it.
    const TPolicePdf police = pdf.Police();
    // Measured as drawn from the body's left edge.
    const double h = HauteurTableau(pdf, tableau, AIsHtmlTable, ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 1.0));
    pdf.Police() = police;
    return h;
}
