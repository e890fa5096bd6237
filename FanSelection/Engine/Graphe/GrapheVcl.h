#pragma once
// A chart that draws itself: lays out its zones in pixels for a picture size,
// then paints the title, subtitle, scales with their graduations and grid,
// the series, the marks with their labels and the legend. It paints through a
// QPainter, so the same drawing fills a bitmap, a printer page or a PDF page.
#include "FanSelection/Engine/Graphe/GrapheData.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

class QPainter;
class TCanvasGraphe;

class TGrapheVcl : public TGrapheData {
public:
    // Font sizes of the preview modes (1 small picture, 2 large print, 3
    // report thumbnail); other modes keep the sizes set by the loader.
    void SetCustomPolice(int pModeAppercu);

    // Lays out and paints the chart onto a new white bitmap of that size.
    QImage Draw(int pWidth, int pHeight, int pModeAppercu);
    // Lays out and paints the chart into the box (0, 0)-(pWidth, pHeight) of
    // the painter's current coordinates, in device pixels of its target.
    void DrawSurPeintre(QPainter &peintre, int pWidth, int pHeight, int pModeAppercu);

    // Layout: picture size, ticks and margins, title bands, scale zones and
    // the legend anchor.
    void UpdateDimensionZone(TCanvasGraphe &pCanvas, double W, double H);

    void DrawTitre(TCanvasGraphe &pCanvas);
    void DrawSousTitre(TCanvasGraphe &pCanvas);
    void DrawEchelleGauche(TCanvasGraphe &pCanvas);
    void DrawEchelleDroite(TCanvasGraphe &pCanvas);
    void DrawEchelleBas(TCanvasGraphe &pCanvas);
    // Series noSerie, counted from 1.
    void DrawSerie(TCanvasGraphe &pCanvas, int noSerie);
    void DrawMarks(TCanvasGraphe &pCanvas);
    void DrawLegende(TCanvasGraphe &pCanvas);

    static void DrawRectangle(TCanvasGraphe &pCanvas, double px1, double py1, double px2, double py2,
                              const QColor &couleur, const QColor &couleurBordure, int epaisseurBordure);
    // Writes a text from (X, Y) turned clockwise by pangleDeg degrees.
    static void DrawRotatedText(TCanvasGraphe &pcanvas, const QString &pTexte, double X, double Y, int pangleDeg);
    static void SetPoliceToCanvas(TCanvasGraphe &pCanvas, const TGraphePolice &pPolice);
    static void SetLigneStyleToCanvas(TCanvasGraphe &pCanvas, int pStyle, int pWidth, const QColor &pColor);

private:
    // A labelled graduation of a scale: value, pixel position along the
    // scale, label text and size in the graduation font, and whether the
    // label is written (it is not where it would run into its neighbour).
    struct Graduation {
        double valeur = 0.0;
        double pixel = 0.0;
        QString texte;
        double largeur = 0.0;
        double hauteur = 0.0;
        bool etiquette = true;
    };
    // The first, the last and the odd-numbered graduations of a scale, from
    // Min (at pixelMin) to Max (at pixelMax).
    std::vector<Graduation> GraduationsDessinees(TCanvasGraphe &pCanvas, const TGrapheEchelle &echelle,
                                                 double pixelMin, double pixelMax, bool verticale);
    void DrawEchelleVerticale(TCanvasGraphe &pCanvas, TGrapheEchelle &echelle, bool aGauche);
    void DrawTitreEchelleVerticale(TCanvasGraphe &pCanvas, const TGrapheEchelle &echelle, bool aGauche);
    void DrawAxes(TCanvasGraphe &pCanvas);
    // Labels lying over another label or over a point moved beside their
    // point (trace: the plot; ecart: the gap kept between a point and its
    // label; rayon: the dots' radius).
    void SepareEtiquettes(const TGrapheMarkBound &trace, double ecart, double rayon);
};
