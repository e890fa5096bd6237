#pragma once
// Page routines of the report: every page goes through them. A4 pages in
// either orientation, centimetres to page units, boxes, lines, texts in a
// box, pictures, fonts, text measures, and the decoration of each page (title
// block at the top; caption block, company line, legal notice, separator and
// logo at the foot) around the body zone. Boxes are given as left, top,
// right, bottom in page units.
#include "StudyPrinting/Engine/Pdf/DocumentPdf.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>

class TDocumentPdf;

// Colours of the report.
inline const QColor kCouleurNavy(0, 0, 128);
inline const QColor kCouleurSilver(192, 192, 192);
inline const QColor kCouleurGrisClair(240, 240, 240);

// Text alignment codes of DessinerTexte.
inline constexpr int kAligneCentre = 1;
inline constexpr int kAligneGauche = 2;
inline constexpr int kAligneDroite = 3;

// A new A4 page, landscape when orientation is 2, else portrait.
void NouvellePageA4(TDocumentPdf &pdf, int orientation);
double LargeurPageCm(const TDocumentPdf &pdf);
double HauteurPageCm(const TDocumentPdf &pdf);
double ConvertirCmLargeur(const TDocumentPdf &pdf, double x);
double ConvertirCmHauteur(const TDocumentPdf &pdf, double y);

// Box with a solid stroke and a solid fill.
void DessinerRectangle(TDocumentPdf &pdf, const QColor &remplissage, const QColor &trait, double gauche, double haut,
                       double droite, double bas, int epaisseur);
// Sets the alignment (1 centred, 2 left, 3 right; any other code keeps the
// current one) and the font colour, draws the text wrapped at the box's
// width, and returns the box the drawn text takes.
QRectF DessinerTexte(TDocumentPdf &pdf, const QString &texte, int alignement, double gauche, double haut,
                     double droite, double bas, const QColor &couleur);
// The picture file fitted into the box, proportions kept, never enlarged,
// centred; nothing when the file does not exist or is not a picture.
void DessinerImageFichier(TDocumentPdf &pdf, const QString &fichier, double gauche, double haut, double droite,
                          double bas);
// The bitmap fitted into the box less a margin of (right - left) * facteur
// on every side, proportions kept, enlarged as well as reduced, centred.
void DessinerBitmap(TDocumentPdf &pdf, const QImage &image, double gauche, double haut, double droite, double bas,
                    double facteur);
// The same for a drawing of largeur x hauteur pixels that the function paints
// on the painter from (0, 0): the page keeps it as vector graphics.
void DessinerDessin(TDocumentPdf &pdf, int largeur, int hauteur, const std::function<void(QPainter &)> &dessin,
                    double gauche, double haut, double droite, double bas, double facteur);
// Solid when style is 1, dotted otherwise.
void DessinerLigne(TDocumentPdf &pdf, const QColor &couleur, int epaisseur, double x1, double y1, double x2, double y2,
                   int style);

double HauteurTexte(const TDocumentPdf &pdf, const QString &texte);
double HauteurTexteDansRectangle(const TDocumentPdf &pdf, const QString &texte, const QRectF &boite);
double LargeurTexte(const TDocumentPdf &pdf, const QString &texte);
// A text kept on one line of that width (page units) in the current font:
// as it is when it fits, else set smaller down to tailleMin points, else cut
// with an ellipsis at that size. Leaves the font at the size chosen; the
// text to draw.
QString TexteSurUneLigne(TDocumentPdf &pdf, const QString &texte, double largeur, double tailleMin);

void SetPoliceGras(TDocumentPdf &pdf, const QString &nom, float taille);
void SetPoliceNormale(TDocumentPdf &pdf, const QString &nom, int taille);
void SetPoliceGrasTaille(TDocumentPdf &pdf, const QString &nom, int taille);
void SauvegarderPolice(TDocumentPdf &pdf);
void RestaurerPolice(TDocumentPdf &pdf);

// Decoration. The images folder ends with a path separator and holds
// "TitreTromalyxe.jpg" and "LogoKelvo.jpg"; a missing picture is skipped.
void DessinerBlocTitre(TDocumentPdf &pdf, const QString &dossierImages);
void DessinerEnteteEtPiedDePage(TDocumentPdf &pdf, const QString &dossierImages, const QString &nomProjet,
                                const QString &technique, const QString &version, int numeroPage,
                                const QDate &date = QDate::currentDate());
// Decorates the page the caller has just started: the page shows the
// counter's value, which then grows by one; y is set to the body's top; the
// current font is the one before the call.
void NouvellePageAvecEntete(TDocumentPdf &pdf, const QString &dossierImages, int &numeroPage,
                            const QString &nomProjet, const QString &technique, const QString &version, double &y,
                            const QDate &date = QDate::currentDate());
void GetZoneCorpsPage(const TDocumentPdf &pdf, double &gauche, double &haut, double &droite, double &bas);
// The body zone drawn as a light grey box with a silver frame.
void DessinerFondCorpsPage(TDocumentPdf &pdf, double &gauche, double &haut, double &droite, double &bas);

// The texts of the page foot.
extern const QString kLigneSociete;
extern const QString kMentionLegale;
