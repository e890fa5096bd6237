// The technical sheet pages of the fan-selection report.
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Html/HtmlTableauParser.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"

#include <utility>

namespace {

// Height of a section title as addTitreH2 draws it.
double hauteurTitre(TEditionRapport &r, TDocumentPdf &pdf, const QString &titre)
{
    // Measured in the H2 font, then the caller's font is put back. The result is the 0.5 cm gap
    // plus 1.1 text heights that addTitreH2 advances.
    const TPolicePdf police = pdf.Police();
    r.SetPoliceTexteH2(pdf);
    const double h = ConvertirCmHauteur(pdf, 0.5) + 1.1 * HauteurTexte(pdf, titre);
    pdf.Police() = police;
    return h;
}

// Writes the sheet's parts on the report's pages, between the body's left
// and right edges and above its foot.
class TFichePdf : public ISortieFiche {
public:
    // y is held by reference, so every advance made here moves the caller's y, and a sortie must
    // not outlive the objects it refers to. The text spans from 0.5 cm to 0.5 cm short of the page
    // width, and stops 3.55 cm above the page's bottom.
    TFichePdf(TEditionRapport &rapport, TDocumentPdf &pdf, const TContexteFiche &contexte, double &y)
        : r(rapport), pdf(pdf), contexte(contexte), y(y)
    {
        gauche = ConvertirCmLargeur(pdf, 0.5);
        droite = ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 0.5);
        limite = ConvertirCmHauteur(pdf, HauteurPageCm(pdf) - 3.55);
    }

    void TitreProduit(const QString &titre) override
    {
        // 20 pixels, bold; the product title gets no page-break test.
        SetPoliceGras(pdf, QStringLiteral("Arial"), PixelsEnPoints(20));
        DessinerTexte(pdf, titre, kAligneGauche, gauche, y, droite, limite, Qt::black);
        // Advances 1.3 times the height of one line in the title font.
        y += 1.3 * HauteurTexte(pdf, QStringLiteral("AAA"));
    }
    void Accroche(const QString &texte) override
    {
        // The normal font is set first, then made 11 pixels and bold. Afterwards the plain normal
        // font is restored for what follows.
        r.SetPoliceTexteNormal(pdf);
        pdf.Police().taille = PixelsEnPoints(11);
        pdf.Police().gras = true;
        r.AddTexteWithNewLine(pdf, gauche, y, droite, limite, texte, Qt::black);
        r.AddSautLigne(pdf, y);
        r.SetPoliceTexteNormal(pdf);
    }
    void ImagesEnLigne(const std::vector<const TClumberaNewVisuel *> &visuels) override
    {
        // The row of pictures is drawn without first drawing a section title that may still be
        // waiting.
        r.AddDescriptionVisuelTableauNew(pdf, visuels, y);
    }
    // A section's title waits for what follows it, so that it never stands
    // alone at the foot of a page: it goes to the next page with its first
    // line, picture or table.
    void TitreSection(const QString &titre) override
    {
        // A title still waiting, whose section drew nothing, is drawn first with no keep-with
        // test. The new title then waits in its place.
        titreEnAttente();
        m_titre = titre;
    }
    void TexteCatalogue(const QString &texte, bool) override
    {
        const QStringList lignes = LignesTexteCatalogue(texte);
        // The title is kept with the first line of the text: the break test covers the title plus
        // that one line's height.
        titreEnAttente(lignes.isEmpty() ? 0.0 : hauteurLigne(lignes.front()));
        r.AddTexteWithNewLine(pdf, gauche, y, droite, limite, texte, Qt::black);
        r.AddSautLigne(pdf, y);
    }
    void ListeTexte(const QStringList &lignes, bool) override
    {
        titreEnAttente(lignes.isEmpty() ? 0.0 : hauteurLigne(lignes.front()));
        r.AddStringList(pdf, lignes, gauche, y, droite, limite);
        r.AddSautLigne(pdf, y);
    }
    void FinSection(bool) override { titreEnAttente(); }
    void ImagesEmpilees(const std::vector<const TClumberaNewVisuel *> &visuels) override
    {
        // 7 cm is the step of one stacked picture (6 cm picture plus 1 cm), so the title is kept
        // with the first picture.
        titreEnAttente(visuels.empty() ? 0.0 : ConvertirCmHauteur(pdf, 7.0));
        r.AddDescriptionVisuelNew(pdf, visuels, y);
        r.AddSautLigne(pdf, y);
    }
    void TableauEncombrement(const TTableau &tableau) override
    {
        // An empty table draws nothing and leaves a waiting title still waiting.
        if (tableau.GetNbLig() == 0)
            return;
        // The title goes to a new page when it and the whole table would not fit.
        titreEnAttente(r.GetHeightTableauTms(pdf, tableau));
        // Tested again after the title, since the title's own height now lies above the table.
        r.AddSautPageEventuelTableauSimpleTMS(pdf, tableau, y, limite, false);
        r.AddTableauTMS(pdf, tableau, gauche, y, false);
        r.AddSautLigne(pdf, y);
    }
    void TableauSection(const QString &titre, const TTableau &tableau) override
    {
        // The section table keeps its own title with its table, so any earlier waiting title is
        // drawn first.
        titreEnAttente();
        r.AddTableauDonneeDimensionnelleTMS(pdf, titre, tableau, gauche, y, droite, limite);
    }
    void Accessoires(const TClumberaNewArticle &article) override
    {
        titreEnAttente();
        // When the article has no accessories, the table has no rows; then neither the title nor
        // the table is drawn.
        const auto t = TableauAccessoires(contexte.dossierCatalogue, article.Accessoires, false);
        if (t->GetNbLig() == 0)
            return;
        const QString titre = TextesInterface()[238].toUpper();
        // A title never stands alone at the foot of a page.
        r.AddSautPageEventuelTms(pdf, hauteurTitre(r, pdf, titre) + r.GetHeightTableauTms(pdf, *t), y, limite, false);
        r.addTitreH2(pdf, titre, gauche, y, droite, limite);
        r.AddSautPageEventuelTableauSimpleTMS(pdf, *t, y, limite, false);
        r.AddTableauTMS(pdf, *t, gauche, y, false);
        r.AddSautLigne(pdf, y);
    }
    void Certifications(const TClumberaNewProduit &produit) override
    {
        titreEnAttente();
        // The certifications table is built from the product and the context's catalogue; an empty
        // one draws nothing.
        const auto t = TableauCertifications(contexte.dossierCatalogue, produit, 11, false, *contexte.catalogue);
        if (t->GetNbLig() == 0)
            return;
        const QString titre = TextesInterface()[239].toUpper();
        r.AddSautPageEventuelTms(pdf, hauteurTitre(r, pdf, titre) + r.GetHeightTableauTms(pdf, *t), y, limite, false);
        r.addTitreH2(pdf, titre, gauche, y, droite, limite);
        r.AddSautPageEventuelTableauSimpleTMS(pdf, *t, y, limite, false);
        r.AddTableauTMS(pdf, *t, gauche, y, false);
        r.AddSautLigne(pdf, y);
    }

private:
    // Draws the waiting title, first moving to a new page when the title and
    // the first `suite` of what follows would not fit above the foot.
    void titreEnAttente(double suite = 0.0)
    {
        if (m_titre.isEmpty())
            return;
        // Cleared before drawing, so each title is drawn only once, even if a later call flushes
        // again.
        const QString titre = std::exchange(m_titre, QString());
        // With no following height, only addTitreH2's own test on the title alone applies.
        if (suite > 0.0)
            r.AddSautPageEventuelTms(pdf, hauteurTitre(r, pdf, titre) + suite, y, limite, false);
        r.addTitreH2(pdf, titre, gauche, y, droite, limite);
    }
    // One line of a section's text, in the font the title leaves for it.
    double hauteurLigne(const QString &ligne)
    {
        const TPolicePdf police = pdf.Police();
        // Measured in the normal font that addTitreH2 leaves after the title, then the caller's
        // font is restored.
        r.SetPoliceTexteNormal(pdf);
        const double h = HauteurTexte(pdf, ligne);
        pdf.Police() = police;
        return h;
    }

    TEditionRapport &r;
    TDocumentPdf &pdf;
    const TContexteFiche &contexte;
    double &y;
    // Set once in the constructor from the page size; all sheet pages share them.
    double gauche = 0, droite = 0, limite = 0;
    QString m_titre;
};

} // namespace

void TEditionRapport::EditerPageFicheTechniqueNewTMS(TDocumentPdf &pdf, const TSaisie &saisie,
                                                     const TBaseVentilateur &ventilateur)
{
    const TContexteFiche c = contexte();
    // Nothing is printed when the catalogue has no article for this fan.
    const TArticleFiche fiche = TrouveArticleFiche(*c.catalogue, ventilateur);
    if (!fiche)
        return;
    double y = 0;
    // The sheet always starts on a new page, with y under the header.
    nouvellePage(pdf, y);
    TFichePdf sortie(*this, pdf, c, y);
    // The walk of the sheet calls the sortie's methods in order, and each call draws at y and
    // advances it.
    ParcourtFicheTechnique(ventilateur, fiche, saisie.isQuobrin(), c, sortie);
}

void TEditionRapport::AddTableauDonneeDimensionnelleTMS(TDocumentPdf &pdf, const QString &titre,
                                                        const TTableau &tableau, double Xdeb, double &Ydeb,
                                                        double Xfin, double Yfin)
{
    // Nothing is drawn, not even the title, when the section has neither rows nor raw HTML tables.
    if (tableau.GetNbLig() == 0 && tableau.TableauxBrutes.isEmpty())
        return;
    // A title never stands alone at the foot of a page: it goes with the
    // section's first table.
    if (tableau.GetNbLig() > 0)
        AddSautPageEventuelTms(pdf, hauteurTitre(*this, pdf, titre) + GetHeightTableauTms(pdf, tableau), Ydeb, Yfin,
                               false);
    addTitreH2(pdf, titre, Xdeb, Ydeb, Xfin, Yfin);
    // The plain columns of the section, then its own HTML tables: a section
    // may have both.
    if (tableau.GetNbLig() > 0) {
        AddSautPageEventuelTableauSimpleTMS(pdf, tableau, Ydeb, Yfin, false);
        AddTableauTMS(pdf, tableau, Xdeb, Ydeb, false);
        AddSautLigne(pdf, Ydeb);
    }
    for (const QString &brut : tableau.TableauxBrutes) {
        std::unique_ptr<TTableau> html;
        // A table of the catalogue that cannot be read is left out; the
        // report goes on.
        try {
            THtmlTableauParser parser;
            parser.ParseHTMLTable(brut);
            // Converts the parsed cells into a table; the span rules apply when it is measured and
            // drawn below.
            html = ConvertParsedTab2UF(parser.fParsedTable, parser.fRowsCount, parser.fColsCount);
        } catch (const EHtmlTableau &) {
            continue;
        }
        // A raw table that reads as empty is skipped like one that fails to parse.
        if (html->GetNbLig() == 0)
            continue;
        // The HTML table takes the section table's font, colour and maximum cell width, so both
        // look alike.
        html->fontName = tableau.fontName;
        html->fontSize = tableau.fontSize;
        html->fontColor = tableau.fontColor;
        html->wcaseMaxCm = tableau.wcaseMaxCm;
        // Measured with spans, so that merged cells give the real height before the break test.
        AddSautPageEventuelTableauSimpleTMS(pdf, *html, Ydeb, Yfin, false, true);
        AddTableauTMS(pdf, *html, Xdeb, Ydeb, true);
        AddSautLigne(pdf, Ydeb);
    }
}

void TEditionRapport::AddDescriptionVisuelTableauNew(TDocumentPdf &pdf,
                                                     const std::vector<const TClumberaNewVisuel *> &visuels,
                                                     double &Ydeb)
{
    if (visuels.empty())
        return;
    const double gauche = ConvertirCmLargeur(pdf, 0.5), droite = ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 0.5);
    const double limite = ConvertirCmHauteur(pdf, HauteurPageCm(pdf) - 3.55);
    // The pictures share the width in equal columns. For example, 3 pictures on 20 cm make columns
    // of about 6.67 cm, inset by 3 % (0.2 cm) on each side.
    const double w = (droite - gauche) / double(visuels.size());
    const double marge = 0.03 * w;
    // 1 cm of space above the row. The test below keeps 7 cm free: 6 cm for the pictures and 1 cm
    // after them.
    Ydeb += ConvertirCmHauteur(pdf, 1.0);
    AddSautPageEventuelImageTMS(pdf, 7.0, Ydeb, limite);
    for (size_t k = 0; k < visuels.size(); ++k) {
        AddSautPageEventuelImageTMS(pdf, 7.0, Ydeb, limite);
        // Each picture is fitted into its column, 6 cm high. Ydeb stays the same for the whole
        // row, so all pictures share one line.
        DessinerImageFichier(pdf, pathCatalogueZelbor + visuels[k]->NomImageShort, gauche + double(k) * w + marge, Ydeb,
                             gauche + double(k + 1) * w - marge, Ydeb + ConvertirCmHauteur(pdf, 6.0));
    }
    // Advances once for the whole row: 6 cm of pictures plus 1 cm of space.
    Ydeb += ConvertirCmHauteur(pdf, 6.0 + 1.0);
}

void TEditionRapport::AddDescriptionVisuelNew(TDocumentPdf &pdf,
                                              const std::vector<const TClumberaNewVisuel *> &visuels, double &Ydeb)
{
    // Each picture takes the full width, stacked one under another.
    const double gauche = ConvertirCmLargeur(pdf, 0.5), droite = ConvertirCmLargeur(pdf, LargeurPageCm(pdf) - 0.5);
    const double limite = ConvertirCmHauteur(pdf, HauteurPageCm(pdf) - 3.55);
    for (const TClumberaNewVisuel *v : visuels) {
        AddSautPageEventuelImageTMS(pdf, 7.0, Ydeb, limite);
        DessinerImageFichier(pdf, pathCatalogueZelbor + v->NomImageShort, gauche, Ydeb, droite,
                             Ydeb + ConvertirCmHauteur(pdf, 6.0));
        // A 7 cm step for a 6 cm picture leaves 1 cm before its caption or the next picture.
        Ydeb += ConvertirCmHauteur(pdf, 7.0);
        if (!v->legende.isEmpty()) {
            // The caption has its own break test, so it can land at the top of the next page,
            // apart from its picture.
            AddSautPageEventuelTexteTMS(pdf, v->legende, Ydeb, limite);
            const QRectF r = DessinerTexte(pdf, v->legende, kAligneGauche, gauche, Ydeb, droite, limite, Qt::black);
            Ydeb += r.height();
        }
    }
}
