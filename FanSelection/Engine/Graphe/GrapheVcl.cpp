#include "FanSelection/Engine/Graphe/GrapheVcl.h"

#include "FanSelection/Engine/Graphe/CanvasGraphe.h"
#include "FanSelection/Engine/Graphe/PoliceGraphe.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor kArgent(0xC0, 0xC0, 0xC0);
const QColor kGris(0x80, 0x80, 0x80);
const QColor kFondEtiquette(0xFF, 0xDB, 0x52);
const QColor kRouge(0xD0, 0x10, 0x10);
const QString kTexteMesure = QStringLiteral("AAA");
// The smallest font a value label is written in: 8 points at 96 pixels per
// inch, the size of the enlarged curve. Below it the digits of a label are
// about five pixels tall and cannot be read.
constexpr int kPoliceLisiblePx = 11;

// Font sizes of a preview mode: title, subtitle, scale titles, and the
// graduations, legend and mark labels.
struct TaillesPolices {
    int titre, sousTitre, titresEchelles, textes;
};

bool TaillesDuMode(int mode, TaillesPolices &tailles)
{
    switch (mode) {
    case 1: tailles = {10, 7, 8, 8}; return true;
    case 2: tailles = {50, 40, 30, 30}; return true;
    case 3: tailles = {8, 6, 6, 5}; return true;
    default: return false;
    }
}

// A grid line is half as wide as the axis, one pixel at least.
int EpaisseurGrille(const TGrapheEchelleTrait &trait) { return std::max(1, trait.EpaisseurLigne / 2); }

// The area two boxes share.
double AireCommune(const TGrapheMarkBound &a, const TGrapheMarkBound &b)
{
    const double l = std::min(a.Xmax, b.Xmax) - std::max(a.Xmin, b.Xmin);
    const double h = std::min(a.Ymax, b.Ymax) - std::max(a.Ymin, b.Ymin);
    return l > 0.0 && h > 0.0 ? l * h : 0.0;
}

// A box moved inside the plot, as far as it fits.
void DansLeTrace(TGrapheMarkBound &b, const TGrapheMarkBound &trace)
{
    if (b.Xmin < trace.Xmin)
        DeplaceMarkBound(b, trace.Xmin - b.Xmin, 0.0);
    if (b.Xmax > trace.Xmax)
        DeplaceMarkBound(b, trace.Xmax - b.Xmax, 0.0);
    if (b.Ymin < trace.Ymin)
        DeplaceMarkBound(b, 0.0, trace.Ymin - b.Ymin);
    if (b.Ymax > trace.Ymax)
        DeplaceMarkBound(b, 0.0, trace.Ymax - b.Ymax);
}

// The leader goes from the point to the box's edge nearest to it.
void AttacheAuBord(TGrapheMarkEmplacement &e, double px, double py)
{
    const TGrapheMarkBound &b = e.boundEtiquetteOnly;
    e.PointDattache = {std::clamp(px, b.Xmin, b.Xmax), std::clamp(py, b.Ymin, b.Ymax)};
    e.boundEtiquetteWithTrait = {std::min(b.Xmin, px), std::min(b.Ymin, py), std::max(b.Xmax, px),
                                 std::max(b.Ymax, py)};
}

} // namespace

void TGrapheVcl::SetCustomPolice(int pModeAppercu)
{
    TaillesPolices tailles{};
    if (!TaillesDuMode(pModeAppercu, tailles))
        return;
    Titre.police.fontsize = tailles.titre;
    SousTitre.police.fontsize = tailles.sousTitre;
    EchelleGauche.titre.police.fontsize = tailles.titresEchelles;
    EchelleDroite.titre.police.fontsize = tailles.titresEchelles;
    EchelleBas.titre.police.fontsize = tailles.titresEchelles;
    PoliceGraduation.fontsize = tailles.textes;
    Legende.police.fontsize = tailles.textes;
    PoliceEtiquette.fontsize = tailles.textes;
}

QImage TGrapheVcl::Draw(int pWidth, int pHeight, int pModeAppercu)
{
    QImage image(std::max(1, pWidth), std::max(1, pHeight), QImage::Format_RGB32);
    if (image.isNull())
        return image; // no memory for a picture of that size
    image.fill(Qt::white);
    QPainter peintre(&image);
    DrawSurPeintre(peintre, image.width(), image.height(), pModeAppercu);
    peintre.end();
    return image;
}

void TGrapheVcl::DrawSurPeintre(QPainter &peintre, int pWidth, int pHeight, int pModeAppercu)
{
    SetCustomPolice(pModeAppercu);
    // The caller's painter gets its pen, fill, font and mode back afterwards.
    peintre.save();
    TCanvasGraphe canvas(peintre);
    UpdateDimensionZone(canvas, pWidth, pHeight);
    canvas.couleurFond = Qt::white;
    canvas.RemplitTout(pWidth, pHeight);

    DrawTitre(canvas);
    DrawSousTitre(canvas);
    DrawEchelleGauche(canvas);
    DrawEchelleDroite(canvas);
    DrawEchelleBas(canvas);
    // The grid lines of the first and last graduations run along the axes:
    // the axes are drawn once more so that they stay black over the grid.
    DrawAxes(canvas);
    // From the last series to the first, so that the first one ends on top.
    for (int no = int(Series.size()); no >= 1; --no)
        DrawSerie(canvas, no);
    DrawMarks(canvas);
    DrawLegende(canvas);
    peintre.restore();
}

void TGrapheVcl::UpdateDimensionZone(TCanvasGraphe &pCanvas, double W, double H)
{
    wTotale = W;
    hTotale = H;
    wTiret = 0.6 * W / 100.0;
    wMarge = W / 100.0;

    Titre.height = Titre.GetRatioPourCentV() * H / 100.0;
    if (SousTitre.visible)
        SousTitre.height = SousTitre.GetRatioPourCentV() * H / 100.0;
    const double haut = Titre.height + SousTitre.height;

    TGrapheBound &gauche = EchelleGauche.bound;
    TGrapheBound &droite = EchelleDroite.bound;
    TGrapheBound &bas = EchelleBas.bound;
    gauche.Left = gauche.Right = 0.02 * W;
    gauche.Top = haut;
    droite.Left = droite.Right = 0.98 * W;
    droite.Top = haut;

    // Room of a vertical scale: its title, then its widest label with the
    // tick and the two margins.
    const auto largeurEchelle = [&](const TGrapheEchelle &echelle) {
        SetPoliceToCanvas(pCanvas, echelle.titre.police);
        double largeur = pCanvas.hauteurTexte(kTexteMesure) + wMarge;
        SetPoliceToCanvas(pCanvas, PoliceGraduation);
        largeur += echelle.GetMaxWidthGraduation(pCanvas.metriques()) + wTiret + wMarge;
        return largeur;
    };
    if (EchelleGauche.Visible)
        gauche.Right += largeurEchelle(EchelleGauche);
    if (EchelleDroite.Visible) {
        droite.Left -= largeurEchelle(EchelleDroite);
    } else {
        // Room for the last bottom label, centred on the plot's right edge.
        SetPoliceToCanvas(pCanvas, EchelleBas.titre.police);
        droite.Left = W - 0.75 * EchelleBas.GetMaxWidthGraduation(pCanvas.metriques());
    }

    bas.Left = gauche.Right;
    bas.Right = droite.Left;
    bas.Top = bas.Bottom = 0.98 * H;
    if (EchelleBas.Visible) {
        SetPoliceToCanvas(pCanvas, EchelleBas.titre.police);
        bas.Top -= pCanvas.hauteurTexte(kTexteMesure) + wMarge;
        SetPoliceToCanvas(pCanvas, PoliceGraduation);
        bas.Top -= TGrapheEchelle::GetMaxHeightGraduation(pCanvas.metriques()) + wTiret + wMarge;
    }
    gauche.Bottom = droite.Bottom = bas.Top;

    TGrapheBound &legende = Legende.bound;
    legende.Top = gauche.Top + 0.05 * gauche.height();
    if (Legende.position == TGrapheLegende::kAGauche) {
        legende.Left = gauche.Right + 0.02 * bas.Width();
        legende.Right = gauche.Right + 0.17 * bas.Width();
    } else if (Legende.position == TGrapheLegende::kADroite) {
        legende.Left = droite.Left - 0.17 * bas.Width();
        legende.Right = droite.Left - 0.02 * bas.Width();
    }
}

void TGrapheVcl::DrawTitre(TCanvasGraphe &pCanvas)
{
    if (!Titre.visible)
        return;
    SetPoliceToCanvas(pCanvas, Titre.police);
    const double x = (wTotale - pCanvas.largeurTexte(Titre.Texte)) / 2.0;
    // 5 pixels below the top of the band, unless the text's whole height
    // (its descenders too) would then pass the band's bottom: a small
    // picture's band (8 % of 200 pixels) is no taller than its title's font,
    // so the title rises as far as it must, never above the picture's top.
    const double hauteur = std::ceil(pCanvas.hauteurTexte(Titre.Texte));
    const double y = std::max(0.0, std::min(5.0, std::floor(Titre.height) - hauteur));
    pCanvas.TexteDansBoite(0.0, y, wTotale, Titre.height, x, y, Titre.Texte);
}

void TGrapheVcl::DrawSousTitre(TCanvasGraphe &pCanvas)
{
    if (!SousTitre.visible)
        return;
    SetPoliceToCanvas(pCanvas, SousTitre.police);
    const double x = wTotale - pCanvas.largeurTexte(SousTitre.Texte);
    pCanvas.TexteDansBoite(0.0, Titre.height, wTotale, Titre.height + SousTitre.height, x, Titre.height,
                           SousTitre.Texte);
}

std::vector<TGrapheVcl::Graduation> TGrapheVcl::GraduationsDessinees(TCanvasGraphe &pCanvas,
                                                                     const TGrapheEchelle &echelle, double pixelMin,
                                                                     double pixelMax, bool verticale)
{
    const std::vector<double> valeurs = echelle.ValeursGraduations();
    const int nombre = int(valeurs.size());
    const double pas = nombre > 1 ? (pixelMax - pixelMin) / (nombre - 1) : 0.0;
    SetPoliceToCanvas(pCanvas, PoliceGraduation);

    std::vector<Graduation> graduations;
    double pixel = pixelMin; // by accumulation, as the values
    for (int i = 1; i <= nombre; ++i, pixel += pas) {
        // The first, the last and every odd-numbered graduation: with the
        // round steps of the scales this labels every second step.
        if (i != 1 && i != nombre && i % 2 == 0)
            continue;
        Graduation g;
        g.valeur = valeurs[std::size_t(i - 1)];
        g.pixel = pixel;
        if (echelle.TypeGraduation == TGrapheEchelle::kLogarithmique)
            g.pixel = verticale ? echelle.PixelVertical(g.valeur) : echelle.PixelHorizontal(g.valeur);
        g.texte = FormateNombre(0, g.valeur);
        g.largeur = pCanvas.largeurTexte(g.texte);
        g.hauteur = pCanvas.hauteurTexte(g.texte);
        graduations.push_back(g);
    }

    // Labels stand every second step, and on the scale's top, which comes
    // one step after an odd-numbered graduation when the count is even. On a
    // small picture neighbouring labels may run into each other, digits over
    // digits: a label closer than a blank to the one written before it
    // (across) or overlapping it (upwards) is left out, its tick and grid line
    // stay. The first and the last labels are kept; the last one displaces
    // its neighbour.
    if (graduations.size() < 2)
        return graduations;
    for (Graduation &g : graduations)
        g.etiquette = false;
    const std::size_t fin = graduations.size() - 1;
    const double blanc = verticale ? 0.0 : pCanvas.largeurTexte(QStringLiteral(" "));
    const auto etendue = [verticale](const Graduation &g) { return (verticale ? g.hauteur : g.largeur) / 2.0; };
    const auto seGenent = [&](const Graduation &a, const Graduation &b) {
        return std::abs(a.pixel - b.pixel) - etendue(a) - etendue(b) < blanc;
    };
    std::vector<std::size_t> ecrites{0};
    for (std::size_t k = 1; k < fin; ++k)
        if (!seGenent(graduations[ecrites.back()], graduations[k]))
            ecrites.push_back(k);
    while (ecrites.size() > 1 && seGenent(graduations[ecrites.back()], graduations[fin]))
        ecrites.pop_back();
    if (!seGenent(graduations[ecrites.back()], graduations[fin]))
        ecrites.push_back(fin);
    for (std::size_t k : ecrites)
        graduations[k].etiquette = true;
    return graduations;
}

void TGrapheVcl::DrawTitreEchelleVerticale(TCanvasGraphe &pCanvas, const TGrapheEchelle &echelle, bool aGauche)
{
    // The left title reads upwards, the right one downwards, both centred on
    // the zone's height; the optional sample stroke of the axis line lies
    // beyond the title's start.
    const TGrapheBound &zone = echelle.bound;
    const QString &titre = echelle.titre.Texte;
    SetPoliceToCanvas(pCanvas, echelle.titre.police);
    const double demiLongueur = pCanvas.largeurTexte(titre) / 2.0;
    const double y0 = zone.Top + zone.height() / 2.0 + (aGauche ? demiLongueur : -demiLongueur);
    DrawRotatedText(pCanvas, titre, aGauche ? zone.Left : zone.Right, y0, aGauche ? -90 : 90);
    if (!echelle.Trait.visible)
        return;
    const double demiHauteur = pCanvas.hauteurTexte(titre) / 2.0;
    const double x = aGauche ? zone.Left + demiHauteur : zone.Right - demiHauteur;
    const double sens = aGauche ? 1.0 : -1.0;
    const double debut = y0 + sens * zone.Width() / 4.0;
    SetLigneStyleToCanvas(pCanvas, 0, echelle.Trait.EpaisseurLigne, echelle.Trait.CouleurLigne);
    pCanvas.Ligne(x, debut, x, debut + sens * zone.Width() / 3.0);
}

void TGrapheVcl::DrawEchelleVerticale(TCanvasGraphe &pCanvas, TGrapheEchelle &echelle, bool aGauche)
{
    echelle.EtiquettesEcrites.clear();
    // The axis is the zone's edge on the plot side; ticks and labels go
    // outwards from it.
    const TGrapheBound &zone = echelle.bound;
    const double axe = aGauche ? zone.Right : zone.Left;
    const double dehors = aGauche ? -1.0 : 1.0;
    const int epaisseur = echelle.Trait.EpaisseurLigne;
    SetLigneStyleToCanvas(pCanvas, 0, epaisseur, Qt::black);
    pCanvas.Ligne(axe, zone.Top, axe, zone.Bottom);
    if (!echelle.Visible)
        return;

    for (const Graduation &g : GraduationsDessinees(pCanvas, echelle, zone.Bottom, zone.Top, true)) {
        const double y = g.pixel;
        SetLigneStyleToCanvas(pCanvas, 0, epaisseur, Qt::black);
        pCanvas.Ligne(axe + dehors * wTiret, y, axe, y);
        if (aGauche) {
            // The left scale draws the horizontal grid across the plot.
            SetLigneStyleToCanvas(pCanvas, 0, EpaisseurGrille(echelle.Trait), kArgent);
            pCanvas.Ligne(axe, y, EchelleDroite.bound.Left, y);
        }
        if (!g.etiquette)
            continue;
        SetPoliceToCanvas(pCanvas, PoliceGraduation);
        const double bord = axe + dehors * (wTiret + wMarge);
        const double gauche = aGauche ? bord - g.largeur : bord;
        const double haut = y - g.hauteur / 2.0;
        pCanvas.TexteDansBoite(gauche, haut, gauche + g.largeur, y + g.hauteur / 2.0, gauche, haut, g.texte);
        echelle.EtiquettesEcrites.push_back({g.valeur, {haut, y + g.hauteur / 2.0, gauche, gauche + g.largeur}});
    }
    DrawTitreEchelleVerticale(pCanvas, echelle, aGauche);
}

void TGrapheVcl::DrawEchelleGauche(TCanvasGraphe &pCanvas) { DrawEchelleVerticale(pCanvas, EchelleGauche, true); }

void TGrapheVcl::DrawEchelleDroite(TCanvasGraphe &pCanvas) { DrawEchelleVerticale(pCanvas, EchelleDroite, false); }

void TGrapheVcl::DrawEchelleBas(TCanvasGraphe &pCanvas)
{
    const TGrapheBound &zone = EchelleBas.bound;
    const int epaisseur = EchelleBas.Trait.EpaisseurLigne;
    EchelleBas.EtiquettesEcrites.clear();
    SetLigneStyleToCanvas(pCanvas, 0, epaisseur, Qt::black);
    pCanvas.Ligne(zone.Left, zone.Top, zone.Right, zone.Top);
    if (!EchelleBas.Visible)
        return;

    for (const Graduation &g : GraduationsDessinees(pCanvas, EchelleBas, zone.Left, zone.Right, false)) {
        const double x = g.pixel;
        SetLigneStyleToCanvas(pCanvas, 0, epaisseur, Qt::black);
        pCanvas.Ligne(x, zone.Top, x, zone.Top + wTiret);
        SetLigneStyleToCanvas(pCanvas, 0, EpaisseurGrille(EchelleBas.Trait), kArgent);
        pCanvas.Ligne(x, zone.Top, x, EchelleDroite.bound.Top);
        if (!g.etiquette)
            continue;
        SetPoliceToCanvas(pCanvas, PoliceGraduation);
        const double haut = zone.Top + wTiret + wMarge;
        const double gauche = x - g.largeur / 2.0;
        pCanvas.TexteDansBoite(gauche, haut, x + g.largeur / 2.0, haut + g.hauteur, gauche, haut, g.texte);
        EchelleBas.EtiquettesEcrites.push_back({g.valeur, {haut, haut + g.hauteur, gauche, x + g.largeur / 2.0}});
    }

    const QString &titre = EchelleBas.titre.Texte;
    SetPoliceToCanvas(pCanvas, EchelleBas.titre.police);
    const double l = pCanvas.largeurTexte(titre), h = pCanvas.hauteurTexte(titre);
    const double x = zone.Left + (zone.Width() - l) / 2.0;
    pCanvas.TexteDansBoite(x, zone.Bottom - h, x + l, zone.Bottom, x, zone.Bottom - h, titre);
}

void TGrapheVcl::DrawAxes(TCanvasGraphe &pCanvas)
{
    const TGrapheBound &gauche = EchelleGauche.bound;
    const TGrapheBound &droite = EchelleDroite.bound;
    const TGrapheBound &bas = EchelleBas.bound;
    SetLigneStyleToCanvas(pCanvas, 0, EchelleGauche.Trait.EpaisseurLigne, Qt::black);
    pCanvas.Ligne(gauche.Right, gauche.Top, gauche.Right, gauche.Bottom);
    SetLigneStyleToCanvas(pCanvas, 0, EchelleDroite.Trait.EpaisseurLigne, Qt::black);
    pCanvas.Ligne(droite.Left, droite.Top, droite.Left, droite.Bottom);
    SetLigneStyleToCanvas(pCanvas, 0, EchelleBas.Trait.EpaisseurLigne, Qt::black);
    pCanvas.Ligne(bas.Left, bas.Top, bas.Right, bas.Top);
}

void TGrapheVcl::DrawSerie(TCanvasGraphe &pCanvas, int noSerie)
{
    if (noSerie < 1 || noSerie > int(Series.size()))
        return;
    const TGrapheSerie &serie = *Series[std::size_t(noSerie - 1)];
    SetLigneStyleToCanvas(pCanvas, serie.StyleLigne, serie.EpaisseurLigne, serie.CouleurLigne);

    std::vector<QPointF> points;
    points.reserve(serie.points.size());
    for (const TGrapheSeriePoint &p : serie.points) {
        const double y = serie.Echelle == 1 ? EchelleGauche.UserToPIxel(p.Y) : EchelleDroite.UserToPIxel(p.Y);
        points.emplace_back(EchelleBas.UserToPIxel(p.X), y);
    }

    if (serie.IsPolygone) {
        pCanvas.couleurFond = serie.CouleurLigne;
        pCanvas.fondPlein = true;
        pCanvas.Polygone(points);
    } else if (serie.IsPointille) {
        pCanvas.couleurFond = serie.CouleurLigne;
        pCanvas.fondPlein = true;
        const double r = 0.0015 * wTotale * serie.CoefPointille;
        for (std::size_t k = 0; k < points.size(); k += 2)
            pCanvas.Ellipse(points[k].x() - r, points[k].y() - r, 2.0 * r, 2.0 * r);
    } else if (serie.OpacityStroke < 0.2) {
        // Faint curves (smoke envelopes): a silver dash-dot line.
        const QColor couleur = pCanvas.couleurCrayon;
        const int epaisseur = pCanvas.epaisseurCrayon;
        const Qt::PenStyle style = pCanvas.styleCrayon;
        pCanvas.couleurCrayon = kArgent;
        pCanvas.epaisseurCrayon = 2;
        pCanvas.styleCrayon = Qt::DashDotLine;
        pCanvas.Polyligne(points);
        pCanvas.couleurCrayon = couleur;
        pCanvas.epaisseurCrayon = epaisseur;
        pCanvas.styleCrayon = style;
    } else {
        pCanvas.Polyligne(points);
    }
}

void TGrapheVcl::DrawMarks(TCanvasGraphe &pCanvas)
{
    const double s = 0.03 * wTotale; // gap between a point and its label

    // Placement of the labels. A label whose font is too small to be read
    // (the column page's small curve) is left out: its point is drawn, its
    // values are read on the enlarged curve.
    SetPoliceToCanvas(pCanvas, PoliceEtiquette);
    const double hLigne = pCanvas.hauteurTexte(QStringLiteral("A"));
    const double m = 0.3 * hLigne;
    const bool lisible = pCanvas.police.pixelSize() >= kPoliceLisiblePx;
    for (const auto &mark : Marks) {
        mark->px = EchelleBas.UserToPIxel(mark->X);
        mark->py = EchelleGauche.UserToPIxel(mark->Y);
        mark->emplacement.active = false;
        if (mark->liste.isEmpty() || !lisible)
            continue;
        const double t = pCanvas.hauteurTexte(kTexteMesure) * mark->liste.size();
        double w = 0.0;
        for (const QString &ligne : std::as_const(mark->liste))
            w = std::max(w, pCanvas.largeurTexte(ligne));
        TGrapheMarkEmplacement &e = mark->emplacement;
        const double gauche = mark->px - w / 2.0 - m, droite = mark->px + w / 2.0 + m;
        if (mark->position == TGrapheMark::kEtiquetteDessus) {
            e.boundEtiquetteOnly = {gauche, mark->py - s / 2.0 - t - 2.0 * m, droite, mark->py - s / 2.0};
            e.PointDattache = {mark->px, mark->py - s / 2.0};
            e.boundEtiquetteWithTrait = e.boundEtiquetteOnly;
            e.boundEtiquetteWithTrait.Ymax = mark->py;
        } else if (mark->position == TGrapheMark::kEtiquetteDessous) {
            e.boundEtiquetteOnly = {gauche, mark->py + s / 2.0, droite, mark->py + s / 2.0 + t + 2.0 * m};
            e.PointDattache = {mark->px, mark->py + s / 2.0};
            e.boundEtiquetteWithTrait = e.boundEtiquetteOnly;
            e.boundEtiquetteWithTrait.Ymin = mark->py;
        } else {
            continue;
        }
        e.active = true;
    }

    // Labels kept inside the plot, clear of its axes by the margin they keep
    // around their text: a box pushed against the plot's edge would lie on
    // the axis line and hide it. The attach point stays where it was unless
    // the box came over it.
    const double axe = std::max({EchelleGauche.Trait.EpaisseurLigne, EchelleDroite.Trait.EpaisseurLigne,
                                 EchelleBas.Trait.EpaisseurLigne}) / 2.0;
    const double retrait = axe + m;
    const TGrapheMarkBound trace{EchelleBas.bound.Left + retrait, EchelleGauche.bound.Top + retrait,
                                 EchelleBas.bound.Right - retrait, EchelleGauche.bound.Bottom - retrait};
    for (const auto &mark : Marks) {
        TGrapheMarkEmplacement &e = mark->emplacement;
        if (!e.active)
            continue;
        DansLeTrace(e.boundEtiquetteOnly, trace);
        // A box pushed back over its attach point (a point near the plot's
        // edge) takes the leader at its edge nearest the point: the leader
        // would otherwise run across the label's text.
        const TGrapheMarkBound &b = e.boundEtiquetteOnly;
        if (e.PointDattache.py > b.Ymin && e.PointDattache.py < b.Ymax && e.PointDattache.px > b.Xmin
            && e.PointDattache.px < b.Xmax)
            AttacheAuBord(e, mark->px, mark->py);
    }

    const double r = 0.008 * wTotale; // the dots' radius
    SepareEtiquettes(trace, s, r);

    // Painting: the dot, then the label box, its leader and its lines.
    for (const auto &mark : Marks) {
        if (mark->horsCourbe) {
            // Not a duty point of the curve: an open red ring crossed out.
            const double R = 1.8 * r;
            SetLigneStyleToCanvas(pCanvas, 0, 2, kRouge);
            pCanvas.fondPlein = false;
            pCanvas.Ellipse(mark->px - R, mark->py - R, 2.0 * R, 2.0 * R);
            pCanvas.Ligne(mark->px - R, mark->py - R, mark->px + R, mark->py + R);
            pCanvas.Ligne(mark->px - R, mark->py + R, mark->px + R, mark->py - R);
            pCanvas.fondPlein = true;
        } else {
            SetLigneStyleToCanvas(pCanvas, 0, 1, kGris);
            pCanvas.couleurFond = Qt::black;
            pCanvas.fondPlein = true;
            pCanvas.Ellipse(mark->px - r, mark->py - r, 2.0 * r, 2.0 * r);
        }
        const TGrapheMarkEmplacement &e = mark->emplacement;
        if (!e.active)
            continue;
        // The box covers the curves beneath it: a curve running through the
        // value would make a digit unreadable.
        const TGrapheMarkBound &b = e.boundEtiquetteOnly;
        DrawRectangle(pCanvas, b.Xmin, b.Ymin, b.Xmax, b.Ymax, kFondEtiquette, kGris, 1);
        SetLigneStyleToCanvas(pCanvas, 0, 1, kGris);
        pCanvas.Ligne(mark->px, mark->py, e.PointDattache.px, e.PointDattache.py);
        SetPoliceToCanvas(pCanvas, PoliceEtiquette);
        double y = b.Ymin + m;
        for (const QString &ligne : std::as_const(mark->liste)) {
            pCanvas.TexteDansBoite(b.Xmin + m, y, b.Xmax - m, b.Ymax, b.Xmin + m, y, ligne);
            y += hLigne;
        }
    }
}

void TGrapheVcl::SepareEtiquettes(const TGrapheMarkBound &trace, double ecart, double rayon)
{
    // On a small chart the marks of two speeds, or the two marks of one flow,
    // lie close: a label there may cover another label or a point, its own
    // first when the plot's edge pushed it back over it. Such a label takes
    // the first place around its point that covers neither, in the order:
    // the side it was given, the other side, then beside the point, then
    // farther away; failing any free place, the one covering least (points
    // weigh most).
    std::vector<TGrapheMarkBound> points;
    for (const auto &mark : Marks)
        points.push_back({mark->px - rayon, mark->py - rayon, mark->px + rayon, mark->py + rayon});
    std::vector<const TGrapheMarkBound *> placees;
    const auto couverture = [&](const TGrapheMarkBound &b) {
        double aire = 0.0;
        for (const TGrapheMarkBound *autre : placees)
            aire += AireCommune(b, *autre);
        for (const TGrapheMarkBound &point : points)
            aire += 100.0 * AireCommune(b, point);
        return aire;
    };
    for (const auto &mark : Marks) {
        TGrapheMarkEmplacement &e = mark->emplacement;
        if (!e.active)
            continue;
        TGrapheMarkBound &b = e.boundEtiquetteOnly;
        if (couverture(b) > 0.0) {
            const double l = b.Xmax - b.Xmin, h = b.Ymax - b.Ymin;
            const double px = mark->px, py = mark->py, g = ecart / 2.0;
            const double dessus = py - g - h, dessous = py + g;
            const bool enHaut = mark->position == TGrapheMark::kEtiquetteDessus;
            const double gauches[] = {px - l / 2.0, px + rayon + g, px - rayon - g - l};
            const double hauts[] = {enHaut ? dessus : dessous, enHaut ? dessous : dessus, py - h / 2.0,
                                    enHaut ? dessus - h : dessous + h, enHaut ? dessous + h : dessus - h};
            TGrapheMarkBound meilleure = b;
            double moindre = couverture(b);
            for (double haut : hauts)
                for (double gauche : gauches) {
                    TGrapheMarkBound c{gauche, haut, gauche + l, haut + h};
                    DansLeTrace(c, trace);
                    const double aire = couverture(c);
                    if (aire < moindre) {
                        moindre = aire;
                        meilleure = c;
                    }
                    if (moindre <= 0.0)
                        break;
                }
            b = meilleure;
            AttacheAuBord(e, px, py);
        }
        placees.push_back(&b);
    }
}

void TGrapheVcl::DrawLegende(TCanvasGraphe &pCanvas)
{
    if (!Legende.visible || Series.empty())
        return;
    SetPoliceToCanvas(pCanvas, Legende.police);
    const double h = pCanvas.hauteurTexte(kTexteMesure);
    int n = 0;
    double wMax = 0.0;
    for (const auto &serie : Series) {
        if (serie->Titre.isEmpty())
            continue;
        ++n;
        wMax = std::max(wMax, pCanvas.largeurTexte(serie->Titre));
    }
    if (n == 0)
        return;

    TGrapheBound &b = Legende.bound;
    b.Bottom = b.Top + n * h + (h / 4.0) * (n + 1);
    const double f = 0.1 * b.Width();
    // The stroke stands f/2 from the left border; the names end as far from
    // the right one, else a short name (« 4 pôles ») touches it.
    const double largeur = 2.5 * f + 1.05 * wMax;
    if (Legende.position == TGrapheLegende::kADroite)
        b.Left = b.Right - largeur;
    else if (Legende.position == TGrapheLegende::kAGauche)
        b.Right = b.Left + largeur;
    DrawRectangle(pCanvas, b.Left, b.Top, b.Right, b.Bottom, kArgent, kGris, 1);

    const double hRang = b.height() / n;
    double haut = b.Top;
    for (const auto &serie : Series) {
        if (serie->Titre.isEmpty())
            continue;
        const double milieu = haut + hRang / 2.0;
        SetLigneStyleToCanvas(pCanvas, 0, serie->EpaisseurLigne, serie->CouleurLigne);
        pCanvas.Ligne(b.Left + f / 2.0, milieu, b.Left + 3.0 * f / 2.0, milieu);
        SetPoliceToCanvas(pCanvas, Legende.police);
        pCanvas.TexteDansBoite(b.Left + 2.0 * f, haut + 1.0, b.Right, haut + hRang + 1.0, b.Left + 2.0 * f, haut + 1.0,
                               serie->Titre);
        haut += hRang;
    }
}

void TGrapheVcl::DrawRectangle(TCanvasGraphe &pCanvas, double px1, double py1, double px2, double py2,
                               const QColor &couleur, const QColor &couleurBordure, int epaisseurBordure)
{
    SetLigneStyleToCanvas(pCanvas, 0, epaisseurBordure, couleurBordure);
    pCanvas.couleurFond = couleur;
    pCanvas.fondPlein = true;
    pCanvas.Polygone({QPointF(px1, py1), QPointF(px2, py1), QPointF(px2, py2), QPointF(px1, py2)});
}

void TGrapheVcl::DrawRotatedText(TCanvasGraphe &pcanvas, const QString &pTexte, double X, double Y, int pangleDeg)
{
    pcanvas.TexteTourne(pTexte, X, Y, pangleDeg);
}

void TGrapheVcl::SetPoliceToCanvas(TCanvasGraphe &pCanvas, const TGraphePolice &pPolice)
{
    pCanvas.police = PoliceQt(pPolice);
    pCanvas.couleurPolice = pPolice.fontColor;
}

void TGrapheVcl::SetLigneStyleToCanvas(TCanvasGraphe &pCanvas, int pStyle, int pWidth, const QColor &pColor)
{
    // Style 0 is the solid fill every chart uses.
    pCanvas.fondPlein = pStyle == 0;
    pCanvas.styleCrayon = Qt::SolidLine;
    pCanvas.epaisseurCrayon = pWidth;
    pCanvas.couleurCrayon = pColor;
}
