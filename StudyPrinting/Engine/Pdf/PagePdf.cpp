/*
 * Report drawing helpers over TDocumentPdf: free functions that measure and draw in page points
 * with the document's current font, plus the page decoration placed in TGeometriePage boxes. A
 * page is started with NouvellePageA4. NouvellePageAvecEntete then draws the title block and the
 * foot and sets the body's starting height, and body content is drawn after that. Calls that
 * change pen or transform save and restore the painter. Font, colour and alignment live in the
 * document and persist from one call to the next.
 */
#include "StudyPrinting/Engine/Pdf/PagePdf.h"

#include "StudyModel/Engine/IdentiteFabricant.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPen>

const QString kLigneSociete = IdentiteFabricant().LignePiedDePage();
const QString kMentionLegale = QStringLiteral(
    "Les schémas de principe et les calculs de dimensionnement fournis par KELVO servent à l'établissement d'offres "
    "de prix estimatives, sur la base des données théoriques du projet qui lui ont été transmises. Ils ne constituent "
    "en aucun cas une étude de l'installation à réaliser, qui peut nécessiter des adaptations et relève de la maîtrise "
    "d'œuvre ou de l'entreprise spécialisée.");

// Shrinks the current font in half-point steps, then cuts the text, until it fits on one line of
// that width. Example: at 8 points with a minimum of 6 it tries 7.5, 7, 6.5 and 6. The reduced
// size stays in the document's font, so the caller draws the returned text at the size it was
// measured in.
QString TexteSurUneLigne(TDocumentPdf &pdf, const QString &texte, double largeur, double tailleMin)
{
    const double place = largeur;
    while (LargeurTexte(pdf, texte) > place && pdf.Police().taille - 0.5 >= tailleMin)
        pdf.Police().taille -= 0.5;
    if (LargeurTexte(pdf, texte) <= place)
        return texte;
    // When even the minimum size is too wide, characters are dropped from the end until the
    // trimmed text plus an ellipsis fits; if nothing fits, only the ellipsis is returned.
    const QString points = QStringLiteral("…");
    QString court = texte;
    while (!court.isEmpty() && LargeurTexte(pdf, court.trimmed() + points) > place)
        court.chop(1);
    return court.trimmed() + points;
}

namespace {
QRectF boite(double gauche, double haut, double droite, double bas)
{
    return QRectF(gauche, haut, droite - gauche, bas - haut);
}
} // namespace

void NouvellePageA4(TDocumentPdf &pdf, int orientation) { pdf.NouvellePage(orientation); }

double LargeurPageCm(const TDocumentPdf &pdf) { return pdf.Page().LargeurCm(); }
double HauteurPageCm(const TDocumentPdf &pdf) { return pdf.Page().HauteurCm(); }
double ConvertirCmLargeur(const TDocumentPdf &pdf, double x) { return pdf.Page().ConvertirCmLargeur(x); }
double ConvertirCmHauteur(const TDocumentPdf &pdf, double y) { return pdf.Page().ConvertirCmHauteur(y); }

void DessinerRectangle(TDocumentPdf &pdf, const QColor &remplissage, const QColor &trait, double gauche, double haut,
                       double droite, double bas, int epaisseur)
{
    QPainter &p = pdf.Peintre();
    // Save and restore keep this pen and brush from affecting later drawing; the width is in
    // points.
    p.save();
    p.setPen(QPen(trait, epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(remplissage);
    p.drawRect(boite(gauche, haut, droite, bas));
    p.restore();
}

QRectF DessinerTexte(TDocumentPdf &pdf, const QString &texte, int alignement, double gauche, double haut,
                     double droite, double bas, const QColor &couleur)
{
    // Any other code keeps the alignment of the previous call, since it is stored in the document.
    switch (alignement) {
    case kAligneCentre: pdf.Alignement = Qt::AlignHCenter; break;
    case kAligneGauche: pdf.Alignement = Qt::AlignLeft; break;
    case kAligneDroite: pdf.Alignement = Qt::AlignRight; break;
    default: break;
    }
    pdf.Police().couleur = couleur;
    QPainter &p = pdf.Peintre();
    p.setFont(pdf.FontQt());
    p.setPen(couleur);
    QRectF occupee;
    // Text wraps at words inside the box, starting at its top; the returned rectangle is the area
    // the drawn text actually covers.
    p.drawText(boite(gauche, haut, droite, bas), int(pdf.Alignement | Qt::AlignTop | Qt::TextWordWrap), texte,
               &occupee);
    return occupee;
}

void DessinerImageFichier(TDocumentPdf &pdf, const QString &fichier, double gauche, double haut, double droite,
                          double bas)
{
    // A missing or unreadable file draws nothing and raises no error, so the report goes on
    // without the picture.
    if (fichier.isEmpty() || !QFileInfo(fichier).isFile())
        return;
    const QImage image(fichier);
    if (image.isNull())
        return;
    // The picture's pixel size is taken as its size in points and is never enlarged, only shrunk
    // to fit.
    pdf.Peintre().drawImage(AjusteDansBoite(image.size(), boite(gauche, haut, droite, bas), false), image);
}

namespace {
QRectF boiteAvecMarge(double gauche, double haut, double droite, double bas, double facteur)
{
    // The margin comes from the box width and is applied on all four sides: a 100 point wide box
    // with facteur 0.1 loses 10 points on each side.
    const double m = (droite - gauche) * facteur;
    return boite(gauche + m, haut + m, droite - m, bas - m);
}
} // namespace

void DessinerBitmap(TDocumentPdf &pdf, const QImage &image, double gauche, double haut, double droite, double bas,
                    double facteur)
{
    if (image.isNull())
        return;
    // Unlike file pictures, bitmaps are enlarged to fill the inner box.
    pdf.Peintre().drawImage(AjusteDansBoite(image.size(), boiteAvecMarge(gauche, haut, droite, bas, facteur), true),
                            image);
}

void DessinerDessin(TDocumentPdf &pdf, int largeur, int hauteur, const std::function<void(QPainter &)> &dessin,
                    double gauche, double haut, double droite, double bas, double facteur)
{
    // A zero or negative drawing size would divide by zero in the scale below.
    if (largeur <= 0 || hauteur <= 0)
        return;
    const QRectF cible =
        AjusteDansBoite(QSizeF(largeur, hauteur), boiteAvecMarge(gauche, haut, droite, bas, facteur), true);
    QPainter &p = pdf.Peintre();
    p.save();
    // The callback draws in its own largeur by hauteur coordinates. The translation and equal
    // scales map that area into the fitted box: 400 by 200 into 100 by 100 gives 100 by 50 at
    // scale 0.25. The clip keeps strokes inside the area.
    p.translate(cible.topLeft());
    p.scale(cible.width() / largeur, cible.height() / hauteur);
    p.setClipRect(QRectF(0, 0, largeur, hauteur));
    dessin(p);
    p.restore();
}

void DessinerLigne(TDocumentPdf &pdf, const QColor &couleur, int epaisseur, double x1, double y1, double x2, double y2,
                   int style)
{
    QPainter &p = pdf.Peintre();
    p.save();
    // Style 1 is solid; any other value gives dots.
    p.setPen(QPen(couleur, epaisseur, style == 1 ? Qt::SolidLine : Qt::DotLine, Qt::FlatCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.restore();
}

double HauteurTexte(const TDocumentPdf &pdf, const QString &texte) { return pdf.HauteurTexte(texte); }

double HauteurTexteDansRectangle(const TDocumentPdf &pdf, const QString &texte, const QRectF &boiteTexte)
{
    return pdf.HauteurTexteDansLargeur(texte, boiteTexte.width());
}

double LargeurTexte(const TDocumentPdf &pdf, const QString &texte) { return pdf.LargeurTexte(texte); }

// These set the document's font, which the measuring calls and the next DessinerTexte use.
void SetPoliceGras(TDocumentPdf &pdf, const QString &nom, float taille) { pdf.ChoisitPolice(nom, taille, true); }
void SetPoliceNormale(TDocumentPdf &pdf, const QString &nom, int taille) { pdf.ChoisitPolice(nom, taille, false); }
void SetPoliceGrasTaille(TDocumentPdf &pdf, const QString &nom, int taille) { pdf.ChoisitPolice(nom, taille, true); }
void SauvegarderPolice(TDocumentPdf &pdf) { pdf.PoliceSauvegardee = pdf.Police(); }
void RestaurerPolice(TDocumentPdf &pdf) { pdf.Police() = pdf.PoliceSauvegardee; }

void DessinerBlocTitre(TDocumentPdf &pdf, const QString &dossierImages)
{
    const TGeometriePage &g = pdf.Page();
    const QRectF image = g.ImageTitre();
    // The folder is joined to the file name as is, so it must end with a path separator.
    DessinerImageFichier(pdf, dossierImages + QStringLiteral("TitreTromalyxe.jpg"), image.left(), image.top(),
                         image.right(), image.bottom());
    SetPoliceGrasTaille(pdf, QStringLiteral("Arial"), 16);
    const QRectF mot = g.MotTitre();
    DessinerTexte(pdf, QStringLiteral("Rapport"), kAligneCentre, mot.left(), mot.top(), mot.right(), mot.bottom(),
                  Qt::black);
}

namespace {
// A bold label and its value after it in one caption cell.
void caseLegende(TDocumentPdf &pdf, const QRectF &c, const QString &libelle, const QString &valeur)
{
    SetPoliceGrasTaille(pdf, QStringLiteral("Arial"), 8);
    DessinerTexte(pdf, libelle, kAligneGauche, c.left(), c.top(), c.right(), c.bottom(), Qt::black);
    // The label is measured in its bold font before the value's font is chosen, so the value
    // starts right after it.
    const double x = c.left() + LargeurTexte(pdf, libelle);
    SetPoliceNormale(pdf, QStringLiteral("Arial"), 8);
    DessinerTexte(pdf, valeur, kAligneGauche, x, c.top(), c.right(), c.bottom(), Qt::black);
}
} // namespace

void DessinerEnteteEtPiedDePage(TDocumentPdf &pdf, const QString &dossierImages, const QString &nomProjet,
                                const QString &technique, const QString &version, int numeroPage, const QDate &date)
{
    const TGeometriePage &g = pdf.Page();
    const QRectF logo = g.Logo();
    // Same folder rule as the title picture: the file name is appended directly.
    DessinerImageFichier(pdf, dossierImages + QStringLiteral("LogoKelvo.jpg"), logo.left(), logo.top(), logo.right(),
                         logo.bottom());

    // Column 1: the label above the project name.
    const QRectF c10 = g.CaseLegende(0, 0), c11 = g.CaseLegende(0, 1);
    SetPoliceGrasTaille(pdf, QStringLiteral("Arial"), 8);
    DessinerTexte(pdf, QStringLiteral("Nom du projet"), kAligneGauche, c10.left(), c10.top(), c10.right(),
                  c10.bottom(), Qt::black);
    // A long study name stays on its one line: smaller, then cut.
    SetPoliceNormale(pdf, QStringLiteral("Arial"), 8);
    // It keeps clear of the next column.
    const QString nom = TexteSurUneLigne(pdf, nomProjet, c11.width() - ConvertirCmLargeur(pdf, 0.3), 6.0);
    DessinerTexte(pdf, nom, kAligneGauche, c11.left(), c11.top(), c11.right(), c11.bottom(), Qt::black);
    caseLegende(pdf, g.CaseLegende(1, 0), QStringLiteral("Technique : "), technique);
    // The edition date is printed as day/month/four-digit year.
    caseLegende(pdf, g.CaseLegende(1, 1), QStringLiteral("Edité le : "), date.toString(QStringLiteral("dd/MM/yyyy")));
    caseLegende(pdf, g.CaseLegende(2, 0), QStringLiteral("Version : "), version);
    caseLegende(pdf, g.CaseLegende(2, 1), QStringLiteral("Page : "), QString::number(numeroPage));

    const QRectF societe = g.LigneSociete();
    SetPoliceNormale(pdf, QStringLiteral("Arial"), 6);
    DessinerTexte(pdf, kLigneSociete, kAligneGauche, societe.left(), societe.top(), societe.right(), societe.bottom(),
                  Qt::black);
    const QRectF mention = g.MentionLegale();
    SetPoliceNormale(pdf, QStringLiteral("Arial"), 4);
    DessinerTexte(pdf, kMentionLegale, kAligneGauche, mention.left(), mention.top(), mention.right(), mention.bottom(),
                  Qt::black);

    const double y = g.YSeparateur();
    // The separator spans the same 0.5 cm side margins as the body zone, solid, one point thick,
    // in navy.
    DessinerLigne(pdf, kCouleurNavy, 1, g.ConvertirCmLargeur(0.5), y, g.ConvertirCmLargeur(g.LargeurCm() - 0.5), y, 1);
}

// Decorates the page already started, so NouvellePageA4 must have been called first for the
// painter to be active.
void NouvellePageAvecEntete(TDocumentPdf &pdf, const QString &dossierImages, int &numeroPage,
                            const QString &nomProjet, const QString &technique, const QString &version, double &y,
                            const QDate &date)
{
    // The decoration changes the font several times, so the caller's font is saved first and put
    // back at the end, using the document's single saved-font slot.
    SauvegarderPolice(pdf);
    DessinerBlocTitre(pdf, dossierImages);
    // The number drawn is the one passed in; it is then advanced for the next page.
    DessinerEnteteEtPiedDePage(pdf, dossierImages, nomProjet, technique, version, numeroPage, date);
    ++numeroPage;
    // y is reset to the top of the body zone, 4 cm down.
    y = ConvertirCmHauteur(pdf, 4.0);
    RestaurerPolice(pdf);
}

// Gives the body zone's edges in points through the out parameters.
void GetZoneCorpsPage(const TDocumentPdf &pdf, double &gauche, double &haut, double &droite, double &bas)
{
    const QRectF z = pdf.Page().ZoneCorps();
    gauche = z.left();
    haut = z.top();
    droite = z.right();
    bas = z.bottom();
}

// Fills the body zone light grey with a one-point silver border and returns its edges as
// GetZoneCorpsPage does.
void DessinerFondCorpsPage(TDocumentPdf &pdf, double &gauche, double &haut, double &droite, double &bas)
{
    GetZoneCorpsPage(pdf, gauche, haut, droite, bas);
    DessinerRectangle(pdf, kCouleurGrisClair, kCouleurSilver, gauche, haut, droite, bas, 1);
}
