// Chart drawing: layout in pixels, paint order, faint curves, label boxes kept
// in the plot and drawn over the curves, graduation labels with room between
// them, and other paint devices.
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Graphe/PoliceGraphe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double HauteurAAA(const TGraphePolice &police) { return QFontMetricsF(PoliceQt(police)).height(); }

double Largeur(const TGraphePolice &police, const QString &texte)
{
    return QFontMetricsF(PoliceQt(police)).horizontalAdvance(texte);
}

TGrapheSerie &AjouteSerie(TGrapheData &g, const QString &titre, const QColor &couleur,
                          std::initializer_list<TGrapheSeriePoint> points, int epaisseur = 2)
{
    auto serie = std::make_unique<TGrapheSerie>();
    serie->Titre = titre;
    serie->CouleurLigne = couleur;
    serie->EpaisseurLigne = epaisseur;
    serie->Echelle = 1;
    serie->points = points;
    g.Series.push_back(std::move(serie));
    return *g.Series.back();
}

TGrapheMark &AjouteMarque(TGrapheData &g, double x, double y, int position)
{
    TGrapheMark &m = g.AddPersonalMark(x, y);
    m.position = position;
    m.liste = QStringList{QStringLiteral("Q = %1 m³/h").arg(x), QStringLiteral("P = %1 Pa").arg(y)};
    return m;
}

void EchellesSurDonnees(TGrapheData &g)
{
    double xmin, xmax, ymin, ymax;
    g.GetSeriesMinMax(xmin, xmax, ymin, ymax);
    g.UpdateMinMaxWithMarks(xmin, xmax, ymin, ymax);
    g.EchelleBas.SetMinMax(xmin, xmax, true);
    g.EchelleGauche.SetMinMax(ymin, ymax, true);
}

// Dark pixels (text, axes) in a box of the picture.
int Encre(const QImage &image, int x0, int x1, int y0, int y1)
{
    int sombres = 0;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            sombres += qGray(image.pixel(x, y)) < 128;
    return sombres;
}

QPoint Pixel(double x, double y) { return QPoint(int(std::lround(x)), int(std::lround(y))); }

} // namespace

TEST(GrapheDessin, ReportThumbnailLayout)
{
    // Charts are drawn with the font shipped beside the program.
    EXPECT_EQ(FamillePoliceGraphe(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(PoliceQt(TGraphePolice{}).pixelSize(), 27); // 20 points at 96 pixels per inch

    // The report's scenario picture: 289 x 200 in mode 3.
    TGrapheVcl g;
    g.EchelleGauche.titre.Texte = QStringLiteral("Pression (Pa)");
    g.EchelleBas.titre.Texte = QStringLiteral("Débit (m³/h)");
    g.EchelleDroite.Visible = false;
    AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 360}, {9000, 100}});
    EchellesSurDonnees(g); // 0 .. 400 Pa, 0 .. 10 000 m3/h
    g.Draw(289, 200, 3);

    EXPECT_DOUBLE_EQ(g.Titre.height, 16.0);
    EXPECT_DOUBLE_EQ(g.wTiret, 1.734);
    EXPECT_DOUBLE_EQ(g.wMarge, 2.89);
    EXPECT_EQ(g.Titre.police.fontsize, 8);
    EXPECT_EQ(g.PoliceGraduation.fontsize, 5);

    const double gauche = 5.78 + HauteurAAA(g.EchelleGauche.titre.police) + Largeur(g.PoliceGraduation, "400") + 7.514;
    EXPECT_NEAR(g.EchelleGauche.bound.Right, gauche, 1e-9);
    EXPECT_DOUBLE_EQ(g.EchelleGauche.bound.Top, 16.0); // no subtitle band
    // The hidden right scale leaves room for the last bottom label.
    EXPECT_NEAR(g.EchelleDroite.bound.Left, 289 - 0.75 * Largeur(g.EchelleBas.titre.police, "10000"), 1e-9);
    const double bas = 0.98 * 200 - HauteurAAA(g.EchelleBas.titre.police) - 2.89
                     - HauteurAAA(g.PoliceGraduation) - 1.734 - 2.89;
    EXPECT_NEAR(g.EchelleBas.bound.Top, bas, 1e-9);
    EXPECT_DOUBLE_EQ(g.EchelleGauche.bound.Bottom, g.EchelleBas.bound.Top);
    EXPECT_DOUBLE_EQ(g.EchelleBas.bound.Left, g.EchelleGauche.bound.Right);
    EXPECT_DOUBLE_EQ(g.EchelleBas.bound.Right, g.EchelleDroite.bound.Left);
}

TEST(GrapheDessin, TitleBandsAndLegendAnchor)
{
    struct Cas {
        bool titre, sousTitre;
        double haut;
    };
    for (const Cas c : {Cas{true, false, 0.08}, Cas{false, false, 0.03}, Cas{true, true, 0.15}, Cas{false, true, 0.10}}) {
        TGrapheVcl g;
        g.Titre.visible = c.titre;
        g.SousTitre.visible = c.sousTitre; // reserved even with an empty text
        g.Legende.position = TGrapheLegende::kADroite;
        AjouteSerie(g, QStringLiteral("Max 1450 tr/mn"), Qt::red, {{0, 300}, {5000, 50}});
        AjouteSerie(g, QString(), Qt::gray, {{0, 200}, {4000, 50}}); // no legend row
        EchellesSurDonnees(g);
        g.Draw(600, 400, 0);
        EXPECT_NEAR(g.EchelleGauche.bound.Top, c.haut * 400, 1e-9);

        // Anchored at 2 % of the plot width from its right edge, one row; the
        // title ends half a stroke's room from the border.
        const TGrapheBound &plot = g.EchelleBas.bound;
        const TGrapheBound &l = g.Legende.bound;
        EXPECT_NEAR(l.Right, g.EchelleDroite.bound.Left - 0.02 * plot.Width(), 1e-9);
        const double f = 0.1 * 0.15 * plot.Width();
        EXPECT_NEAR(l.Left, l.Right - 2.5 * f - 1.05 * Largeur(g.Legende.police, "Max 1450 tr/mn"), 1e-9);
        const double h = HauteurAAA(g.Legende.police);
        EXPECT_NEAR(l.Top, g.EchelleGauche.bound.Top + 0.05 * g.EchelleGauche.bound.height(), 1e-9);
        EXPECT_NEAR(l.height(), h + h / 2, 1e-9);
    }
}

// The curve names stand clear of the legend's border: between the end of the
// longest name and the right border lies the room the sample strokes have
// before them (half a tenth of the box's anchored width), at every size the
// program draws a curve, for the names of the sample catalogue's curves.
TEST(GrapheDessin, LegendTitlesKeepClearOfTheBorder)
{
    const struct {
        int largeur, hauteur, mode;
    } tailles[] = {{677, 220, 3}, {704, 320, 3}, {928, 589, 1}, {1520, 860, 1}, {2500, 1600, 2}};
    const QStringList legendes[] = {{QStringLiteral("4 pôles"), QStringLiteral("6 pôles")},
                                    {QStringLiteral("1 vitesse")},
                                    {QStringLiteral("Grande vitesse"), QStringLiteral("Petite vitesse")}};
    for (const auto &t : tailles)
        for (const QStringList &titres : legendes) {
            SCOPED_TRACE(::testing::Message() << t.largeur << "x" << t.hauteur << " " << titres.join(", ").toStdString());
            TGrapheVcl g;
            g.EchelleDroite.Visible = false;
            g.Legende.position = TGrapheLegende::kADroite;
            for (const QString &titre : titres)
                AjouteSerie(g, titre, Qt::red, {{0, 600}, {9000, 100}});
            EchellesSurDonnees(g);
            const QImage image = g.Draw(t.largeur, t.hauteur, t.mode);
            const TGrapheBound &l = g.Legende.bound;
            const double f = 0.1 * 0.15 * g.EchelleBas.bound.Width();
            const double texte = l.Left + 2 * f;
            double plusLong = 0;
            for (const QString &titre : titres)
                plusLong = std::max(plusLong, Largeur(g.Legende.police, titre));
            EXPECT_GE(l.Right - (texte + plusLong), f / 2 - 1e-9);
            // No ink of a name in that room.
            const int haut = int(std::ceil(l.Top)) + 2, bas = int(l.Bottom) - 2;
            EXPECT_EQ(Encre(image, int(std::ceil(l.Right - f / 2)), int(l.Right) - 2, haut, bas), 0);
            EXPECT_GT(Encre(image, int(texte), int(l.Right) - 2, haut, bas), 0);
        }
}

TEST(GrapheDessin, LabelsAboveBelowAndKeptInsideThePlot)
{
    TGrapheVcl g;
    AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 400}, {10000, 0}});
    TGrapheMark &dessus = AjouteMarque(g, 5000, 200, TGrapheMark::kEtiquetteDessus);
    TGrapheMark &dessous = AjouteMarque(g, 5000, 150, TGrapheMark::kEtiquetteDessous);
    TGrapheMark &aDroite = AjouteMarque(g, 10900, 300, TGrapheMark::kEtiquetteDessus);
    TGrapheMark &point = g.AddPersonalMark(2000, 100);
    EchellesSurDonnees(g);
    g.Draw(800, 500, 0);

    const double s = 0.03 * 800;
    const TGrapheMarkEmplacement &e = dessus.emplacement;
    ASSERT_TRUE(e.active);
    EXPECT_DOUBLE_EQ(e.boundEtiquetteOnly.Ymax, dessus.py - s / 2);
    EXPECT_DOUBLE_EQ(e.PointDattache.py, dessus.py - s / 2);
    EXPECT_DOUBLE_EQ(e.boundEtiquetteWithTrait.Ymax, dessus.py);
    EXPECT_NEAR((e.boundEtiquetteOnly.Xmin + e.boundEtiquetteOnly.Xmax) / 2, dessus.px, 1e-9);
    const double m = 0.3 * QFontMetricsF(PoliceQt(g.PoliceEtiquette)).height();
    EXPECT_NEAR(e.boundEtiquetteOnly.Ymax - e.boundEtiquetteOnly.Ymin, 2 * HauteurAAA(g.PoliceEtiquette) + 2 * m, 1e-9);

    ASSERT_TRUE(dessous.emplacement.active);
    EXPECT_DOUBLE_EQ(dessous.emplacement.boundEtiquetteOnly.Ymin, dessous.py + s / 2);
    EXPECT_DOUBLE_EQ(dessous.emplacement.boundEtiquetteWithTrait.Ymin, dessous.py);

    // A label past the plot's right edge moves left; its leader still ends
    // at the point's own x.
    const TGrapheMarkEmplacement &d = aDroite.emplacement;
    const TGrapheMarkBound &b = d.boundEtiquetteOnly;
    ASSERT_GT(aDroite.px + (b.Xmax - b.Xmin) / 2, g.EchelleBas.bound.Right);
    EXPECT_DOUBLE_EQ(d.boundEtiquetteOnly.Xmax, g.EchelleBas.bound.Right - 1 - m);
    EXPECT_DOUBLE_EQ(d.PointDattache.px, aDroite.px);

    EXPECT_FALSE(point.emplacement.active);
}

// A label kept inside the plot stands clear of the axes: between its box and
// an axis line lies the margin it keeps around its text. The two-speed data
// sheet's low-speed duty (6000 m3/h at 80 Pa, label below its point) no longer
// sits on the flow axis, which stays whole under it; likewise in the other
// corners and at the other sizes the program draws a curve at.
TEST(GrapheDessin, LabelsStandClearOfTheAxes)
{
    const struct {
        int largeur, hauteur, mode;
    } tailles[] = {{2500, 1600, 2}, {928, 589, 1}, {900, 600, 0}};
    for (const auto &t : tailles) {
        SCOPED_TRACE(::testing::Message() << t.largeur << "x" << t.hauteur);
        TGrapheVcl g;
        g.EchelleDroite.Visible = false;
        AjouteSerie(g, QStringLiteral("Petite vitesse"), Qt::blue, {{2000, 290}, {11700, 65}});
        AjouteSerie(g, QStringLiteral("Grande vitesse"), Qt::red, {{3000, 650}, {17500, 150}});
        TGrapheMark &basGauche = AjouteMarque(g, 6000, 80, TGrapheMark::kEtiquetteDessous);
        TGrapheMark &basDroite = AjouteMarque(g, 19900, 20, TGrapheMark::kEtiquetteDessous);
        TGrapheMark &hautGauche = AjouteMarque(g, 100, 690, TGrapheMark::kEtiquetteDessus);
        TGrapheMark &hautDroite = AjouteMarque(g, 19900, 690, TGrapheMark::kEtiquetteDessus);
        EchellesSurDonnees(g); // 0 .. 20 000 m3/h, 0 .. 700 Pa
        const QImage image = g.Draw(t.largeur, t.hauteur, t.mode);
        const double m = 0.3 * QFontMetricsF(PoliceQt(g.PoliceEtiquette)).height();
        const double axe = g.EchelleBas.Trait.EpaisseurLigne / 2.0;
        const double gauche = g.EchelleGauche.bound.Right, droite = g.EchelleDroite.bound.Left;
        const double haut = g.EchelleGauche.bound.Top, bas = g.EchelleBas.bound.Top;
        for (TGrapheMark *marque : {&basGauche, &basDroite, &hautGauche, &hautDroite}) {
            ASSERT_TRUE(marque->emplacement.active);
            const TGrapheMarkBound &b = marque->emplacement.boundEtiquetteOnly;
            EXPECT_GE(b.Xmin, gauche + axe + m - 1e-9) << marque->X;
            EXPECT_LE(b.Xmax, droite - axe - m + 1e-9) << marque->X;
            EXPECT_GE(b.Ymin, haut + axe + m - 1e-9) << marque->Y;
            EXPECT_LE(b.Ymax, bas - axe - m + 1e-9) << marque->Y;
        }
        // The flow axis under the low-speed label is drawn whole, black.
        const TGrapheMarkBound &b = basGauche.emplacement.boundEtiquetteOnly;
        const int y = int(std::lround(bas));
        int noirs = 0;
        for (int x = int(std::ceil(b.Xmin)); x <= int(b.Xmax); ++x)
            noirs += qGray(image.pixel(x, y)) < 64;
        EXPECT_EQ(noirs, int(b.Xmax) - int(std::ceil(b.Xmin)) + 1);
    }
}

// A value label is written only where it can be read: in a font of 8 points
// (11 pixels) or more. The column page's small curve (5 points) shows the
// duty points alone and leaves their values to the enlarged curve; the
// enlarged curve, the fan module's and the data sheet write them.
TEST(GrapheDessin, ValueLabelsOnlyWhereTheyCanBeRead)
{
    const struct {
        int largeur, hauteur, mode, points; // points: the label font's size, when the mode keeps the loader's
        bool ecrites;
    } cas[] = {
        {677, 220, 3, 0, false}, {704, 320, 3, 0, false}, // column page, 1008 x 729 and 1600 x 1000
        {928, 589, 1, 0, true},  {1520, 860, 1, 0, true}, // enlarged
        {2500, 1600, 2, 0, true},                          // data sheet
        {700, 460, 0, 8, true},  {700, 460, 0, 7, false},  // either side of the limit
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.largeur << "x" << c.hauteur << " mode " << c.mode << " " << c.points);
        TGrapheVcl g;
        g.EchelleDroite.Visible = false;
        if (c.points > 0)
            g.PoliceEtiquette.fontsize = c.points;
        AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 600}, {9000, 100}});
        TGrapheMark &dessus = AjouteMarque(g, 4500, 450, TGrapheMark::kEtiquetteDessus);
        TGrapheMark &dessous = AjouteMarque(g, 4500, 250, TGrapheMark::kEtiquetteDessous);
        EchellesSurDonnees(g);
        const QImage image = g.Draw(c.largeur, c.hauteur, c.mode);
        EXPECT_EQ(dessus.emplacement.active, c.ecrites);
        EXPECT_EQ(dessous.emplacement.active, c.ecrites);
        int jaunes = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                jaunes += (image.pixel(x, y) & 0xFFFFFF) == 0xFFDB52u;
        EXPECT_EQ(jaunes > 0, c.ecrites);
        // The points themselves are drawn either way (beside the leader,
        // which starts at their centre).
        const double r = 0.008 * c.largeur;
        for (const TGrapheMark *m : {&dessus, &dessous})
            EXPECT_LT(qGray(image.pixel(Pixel(m->px + r / 2, m->py))), 64);
    }
}

TEST(GrapheDessin, PaintOrderFaintCurvesAndOpaqueBoxes)
{
    // A filled blue zone under everything, a red and a green line crossing,
    // a faint black envelope; one chart with a labelled mark, one without.
    for (const bool avecEtiquette : {true, false}) {
        TGrapheVcl g;
        g.Legende.position = TGrapheLegende::kADroite;
        AjouteSerie(g, QStringLiteral("Rouge"), Qt::red, {{0, 0}, {100, 100}}, 5);
        AjouteSerie(g, QStringLiteral("Vert"), QColor(0x008000), {{0, 100}, {100, 0}}, 5);
        TGrapheSerie &pale = AjouteSerie(g, QString(), Qt::black, {{0, 20}, {100, 20}});
        pale.OpacityStroke = 0.15;
        TGrapheSerie &zone = AjouteSerie(g, QStringLiteral("Zone"), Qt::blue, {{0, 0}, {0, 200}, {100, 200}, {100, 0}});
        zone.IsPolygone = true;
        if (avecEtiquette)
            AjouteMarque(g, 20, 60, TGrapheMark::kEtiquetteDessus);
        EchellesSurDonnees(g);
        const QImage image = g.Draw(600, 400, 0);

        const auto px = [&](double x, double y) {
            return image.pixelColor(Pixel(g.EchelleBas.UserToPIxel(x), g.EchelleGauche.UserToPIxel(y))).rgb() & 0xFFFFFF;
        };
        // The first series is painted last and lies on top at the crossing.
        EXPECT_EQ(px(50, 50), 0xFF0000u);
        EXPECT_EQ(px(75, 25), 0x008000u);
        EXPECT_EQ(px(80, 50), 0x0000FFu);
        // The faint envelope is a silver dash-dot line, never its own black:
        // along it, silver pixels alternate with the blue beneath.
        const int yPale = int(std::lround(g.EchelleGauche.UserToPIxel(20)));
        int argent = 0, bleus = 0;
        for (int x = 5; x < 95; ++x) {
            const int xp = int(std::lround(g.EchelleBas.UserToPIxel(x)));
            bool argente = false, bleu = true;
            for (int y = yPale - 1; y <= yPale + 1; ++y) {
                const QColor c = image.pixelColor(xp, y);
                EXPECT_GT(c.lightness(), 60) << x;
                argente |= c.rgb() == qRgb(0xC0, 0xC0, 0xC0);
                bleu &= c.rgb() == qRgb(0, 0, 0xFF);
            }
            argent += argente;
            bleus += bleu;
        }
        EXPECT_GT(argent, 30);
        EXPECT_GT(bleus, 5);

        // The legend box and a label box cover the blue zone beneath them,
        // whether a labelled mark was drawn before the legend or not.
        const TGrapheBound &l = g.Legende.bound;
        const QRgb dansLegende = image.pixelColor(Pixel(l.Left + 2, l.Bottom - 2)).rgb() & 0xFFFFFF;
        EXPECT_EQ(dansLegende, 0xC0C0C0u);
        if (avecEtiquette) {
            const TGrapheMarkBound &b = g.Marks[0]->emplacement.boundEtiquetteOnly;
            EXPECT_EQ(image.pixelColor(Pixel(b.Xmax - 2, b.Ymax - 2)).rgb() & 0xFFFFFF, 0xFFDB52u);
        }
    }
}

TEST(GrapheDessin, SeriesUseTheLeftScaleOnlyWhenAskedTo)
{
    // A series is drawn against the left scale when its Echelle is 1 and
    // against the right scale otherwise, including a new series whose scale
    // was never set.
    TGrapheVcl g;
    AjouteSerie(g, QStringLiteral("Gauche"), Qt::red, {{0, 100}, {1000, 100}}, 3);
    auto droite = std::make_unique<TGrapheSerie>();
    EXPECT_EQ(droite->Echelle, 0);
    droite->CouleurLigne = Qt::blue;
    droite->EpaisseurLigne = 3;
    droite->points = {{0, 2}, {1000, 2}};
    g.Series.push_back(std::move(droite));
    g.EchelleBas.SetMinMax(0, 1000, true);    // 0 .. 1100
    g.EchelleGauche.SetMinMax(0, 370, true);  // 0 .. 400
    g.EchelleDroite.SetMinMax(0, 7, true);    // 0 .. 8
    const QImage image = g.Draw(600, 400, 0);

    const int x = int(std::lround(g.EchelleBas.UserToPIxel(500)));
    const auto couleur = [&](double y) { return image.pixel(x, int(std::lround(y))) & 0xFFFFFF; };
    EXPECT_EQ(couleur(g.EchelleGauche.UserToPIxel(100)), 0xFF0000u);
    EXPECT_EQ(couleur(g.EchelleDroite.UserToPIxel(2)), 0x0000FFu);
    EXPECT_NE(couleur(g.EchelleGauche.UserToPIxel(2)), 0x0000FFu);
}

TEST(GrapheDessin, OnlyTheFirstOddAndLastGraduationsAreLabelled)
{
    // 0 .. 400 Pa in 17 graduations: labels 0, 50, 100 ... 400; the steps in
    // between (25, 75 ...) get nothing, not even a grid line.
    TGrapheVcl g;
    g.EchelleDroite.Visible = false;
    AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 370}, {1000, 370}});
    EchellesSurDonnees(g);
    ASSERT_EQ(g.EchelleGauche.NombreGraduation, 17);
    const QImage image = g.Draw(700, 500, 0);
    const TGrapheBound &zone = g.EchelleGauche.bound;
    const auto encreDansLaZone = [&](double valeur) {
        const int y = int(std::lround(g.EchelleGauche.UserToPIxel(valeur)));
        return Encre(image, int(zone.Left), int(zone.Right - g.wTiret - 2), y, y);
    };
    const auto grille = [&](double valeur) {
        const int y = int(std::lround(g.EchelleGauche.UserToPIxel(valeur)));
        return image.pixel(int(g.EchelleBas.UserToPIxel(500)), y) & 0xFFFFFF;
    };
    for (double v : {50.0, 100.0, 200.0, 350.0}) {
        EXPECT_GT(encreDansLaZone(v), 0) << v;
        EXPECT_EQ(grille(v), 0xC0C0C0u) << v;
    }
    for (double v : {25.0, 75.0, 225.0}) {
        EXPECT_EQ(encreDansLaZone(v), 0) << v;
        EXPECT_EQ(grille(v), 0xFFFFFFu) << v;
    }
}

TEST(GrapheDessin, EmptyChartAndOtherPaintDevices)
{
    // No series and no mark: the scales still span 0 .. 1.
    TGrapheVcl vide;
    EchellesSurDonnees(vide);
    EXPECT_GT(vide.EchelleBas.Max, vide.EchelleBas.Min);
    const QImage image = vide.Draw(300, 200, 1);
    EXPECT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(vide.Draw(0, -5, 1).size(), QSize(1, 1));

    // The same drawing on a PDF page.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("courbe.pdf"));
    {
        TGrapheVcl g;
        AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 300}, {5000, 50}});
        AjouteMarque(g, 2500, 200, TGrapheMark::kEtiquetteDessus);
        EchellesSurDonnees(g);
        QPdfWriter pdf(chemin);
        QPainter peintre(&pdf);
        g.DrawSurPeintre(peintre, 2500, 1600, 2);
        ASSERT_TRUE(peintre.end());
        EXPECT_EQ(g.PoliceGraduation.fontsize, 30);
    }
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.read(5) == "%PDF-");
    EXPECT_GT(fichier.size(), 1000);
}

TEST(GrapheDessin, CrowdedLabelGivesWayToTheLastOne)
{
    // 0 .. 13 000 m3/h in 14 graduations on a report thumbnail: the labels
    // 12000 and 13000 would run into each other; 12000 is left out, its tick
    // and grid line stay.
    TGrapheVcl g;
    g.EchelleDroite.Visible = false;
    AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 300}, {12000, 100}});
    EchellesSurDonnees(g);
    ASSERT_EQ(g.EchelleBas.NombreGraduation, 14);
    const QImage image = g.Draw(289, 200, 3);
    const double haut = g.EchelleBas.bound.Top + g.wTiret + g.wMarge;
    const double hauteur = QFontMetricsF(PoliceQt(g.PoliceGraduation)).height();
    const auto encre = [&](double x0, double x1) {
        return Encre(image, int(x0), int(x1), int(haut), int(haut + hauteur) - 1);
    };
    const double x12 = g.EchelleBas.UserToPIxel(12000), x10 = g.EchelleBas.UserToPIxel(10000);
    const double x13 = g.EchelleBas.UserToPIxel(13000);
    const double pas = x13 - x12;
    EXPECT_GT(encre(x10 - 3, x10 + 3), 0);
    EXPECT_EQ(encre(x12 - pas / 2 + 1, x12 - 2), 0);
    EXPECT_GT(encre(x13 - 3, x13 + 3), 0);
}

namespace {

// The sizes a fan curve is drawn at on screen with its value labels, with
// their preview modes: the fan module's picture at its smallest and larger,
// and the column page's enlarged curve with the main window at its own size
// (1008 x 729) and at 1600 x 1000. (The column page's small curve writes no
// value label.)
struct TailleEcran {
    int largeur, hauteur, mode;
};
const TailleEcran kTaillesEcran[] = {{400, 300, 1}, {704, 460, 1}, {928, 560, 1}, {1520, 830, 1}};

// A pixel inside a label box: the box's yellow, or the black of its text
// smoothed onto that yellow. A curve's colour, or a curve combined with the
// yellow, is neither.
bool PixelDEtiquette(QRgb c)
{
    const double t = qRed(c) / 255.0;
    return std::abs(qGreen(c) - t * 0xDB) <= 16 && std::abs(qBlue(c) - t * 0x52) <= 16;
}

} // namespace

// Value labels are drawn over the curves: no curve runs through a digit,
// whatever its colour, at every size the curve has on screen.
TEST(GrapheDessin, LabelsAreDrawnOverTheCurves)
{
    for (const TailleEcran &t : kTaillesEcran) {
        SCOPED_TRACE(::testing::Message() << t.largeur << "x" << t.hauteur);
        TGrapheVcl g;
        g.EchelleDroite.Visible = false;
        // Level curves every 10 Pa in the three curve colours, two pixels
        // wide: any label box lies across several of them.
        const QColor couleurs[] = {Qt::red, Qt::blue, QColor(0x008000)};
        for (int p = 0; p <= 400; p += 10)
            AjouteSerie(g, QString(), couleurs[(p / 10) % 3], {{0, double(p)}, {10000, double(p)}});
        AjouteMarque(g, 5000, 250, TGrapheMark::kEtiquetteDessus);
        AjouteMarque(g, 5000, 150, TGrapheMark::kEtiquetteDessous);
        EchellesSurDonnees(g);
        const QImage image = g.Draw(t.largeur, t.hauteur, t.mode);
        for (const auto &m : g.Marks) {
            ASSERT_TRUE(m->emplacement.active);
            const TGrapheMarkBound &b = m->emplacement.boundEtiquetteOnly;
            int autres = 0;
            for (int x = int(std::ceil(b.Xmin)) + 2; x <= int(b.Xmax) - 2; ++x)
                for (int y = int(std::ceil(b.Ymin)) + 2; y <= int(b.Ymax) - 2; ++y)
                    autres += !PixelDEtiquette(image.pixel(x, y));
            EXPECT_EQ(autres, 0) << "label of " << m->Y << " Pa";
        }
    }
}

// Graduation labels stand on the first, the last and every odd-numbered
// graduation, wherever they have room: the top of a scale of an even number of
// graduations is labelled one step after its neighbour (800 beside 900, 30000
// beside 33000, 500 beside 550), at the sizes the program draws its curves.
TEST(GrapheDessin, GraduationLabelsStandWhereTheyHaveRoom)
{
    using Valeurs = std::vector<double>;
    const Valeurs debits{0, 6000, 12000, 18000, 24000, 30000, 33000};
    const struct {
        int largeur, hauteur, mode;
        double q, p;          // the largest flow and pressure of the curve
        Valeurs bas, gauche;  // the labels written
    } cas[] = {
        {677, 220, 3, 29500, 799, debits, {0, 200, 400, 600, 800, 900}},    // column page, 1008 x 729
        {928, 589, 1, 29500, 799, debits, {0, 200, 400, 600, 800, 900}},    // enlarged, 1008 x 729
        {1520, 860, 1, 29500, 799, debits, {0, 200, 400, 600, 800, 900}},   // enlarged, 1600 x 1000
        {2500, 1600, 2, 29500, 510, debits, {0, 100, 200, 300, 400, 500, 550}}, // data sheet
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(::testing::Message() << c.largeur << "x" << c.hauteur << " mode " << c.mode);
        TGrapheVcl g;
        g.EchelleDroite.Visible = false;
        g.SousTitre.visible = true;
        AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, c.p}, {c.q, 100}});
        EchellesSurDonnees(g);
        g.Draw(c.largeur, c.hauteur, c.mode);
        const auto ecrites = [](const TGrapheEchelle &echelle) {
            Valeurs v;
            for (const TEtiquetteGraduation &e : echelle.EtiquettesEcrites)
                v.push_back(e.valeur);
            return v;
        };
        EXPECT_EQ(ecrites(g.EchelleBas), c.bas);
        EXPECT_EQ(ecrites(g.EchelleGauche), c.gauche);
    }
}

// A label of the first, the last or an odd-numbered graduation is left out
// only where it would run into a label written beside it: closer than a blank
// to its neighbour across, overlapping it upwards. The first and the last are
// always written. Charts of every width and height from cramped to roomy, so
// that both sides of the limit are seen.
TEST(GrapheDessin, GraduationLabelLeftOutOnlyWhereItWouldRunIntoItsNeighbour)
{
    int laissees = 0, toutes = 0;
    for (const double debit : {12000.0, 29500.0})
        for (int taille = 120; taille <= 720; taille += 4) {
            SCOPED_TRACE(::testing::Message() << taille << " px, up to " << debit << " m3/h");
            TGrapheVcl g;
            g.EchelleDroite.Visible = false;
            AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 799}, {debit, 100}});
            EchellesSurDonnees(g);
            // Across: the width changes; upwards: the height does.
            g.Draw(taille * 2, taille, 3);
            const QFontMetricsF metriques(PoliceQt(g.PoliceGraduation));
            for (const bool verticale : {false, true}) {
                const TGrapheEchelle &echelle = verticale ? static_cast<const TGrapheEchelle &>(g.EchelleGauche)
                                                          : static_cast<const TGrapheEchelle &>(g.EchelleBas);
                const int n = echelle.NombreGraduation;
                const double pas = (echelle.Max - echelle.Min) / (n - 1);
                const double debut = verticale ? echelle.bound.Bottom : echelle.bound.Left;
                const double fin = verticale ? echelle.bound.Top : echelle.bound.Right;
                // Centre and half extent of the label of graduation i (from 1).
                const auto centre = [&](int i) { return debut + (i - 1) * (fin - debut) / (n - 1); };
                const auto demi = [&](int i) {
                    const QString texte = QString::number(qRound(echelle.Min + (i - 1) * pas));
                    return (verticale ? metriques.height() : metriques.horizontalAdvance(texte)) / 2;
                };
                const double blanc = verticale ? 0.0 : metriques.horizontalAdvance(QLatin1Char(' '));
                const auto ecart = [&](int i, int j) { return std::abs(centre(i) - centre(j)) - demi(i) - demi(j); };
                std::vector<int> ecrites;
                for (const TEtiquetteGraduation &e : echelle.EtiquettesEcrites)
                    ecrites.push_back(int(std::lround((e.valeur - echelle.Min) / pas)) + 1);
                ASSERT_GE(ecrites.size(), 2u);
                EXPECT_EQ(ecrites.front(), 1);
                EXPECT_EQ(ecrites.back(), n);
                for (std::size_t k = 1; k < ecrites.size(); ++k)
                    EXPECT_GE(ecart(ecrites[k - 1], ecrites[k]), blanc - 1e-9) << ecrites[k - 1] << " and " << ecrites[k];
                for (int i = 1; i <= n; ++i) {
                    const bool candidate = i == 1 || i == n || i % 2 == 1;
                    const auto it = std::lower_bound(ecrites.begin(), ecrites.end(), i);
                    if (it != ecrites.end() && *it == i) {
                        EXPECT_TRUE(candidate) << i;
                        continue;
                    }
                    if (!candidate)
                        continue;
                    // Left out: it runs into the written label before or after it.
                    const bool gene = (it != ecrites.begin() && ecart(*(it - 1), i) < blanc)
                                      || (it != ecrites.end() && ecart(i, *it) < blanc);
                    EXPECT_TRUE(gene) << "graduation " << i << " of " << n << (verticale ? " upwards" : " across");
                    ++laissees;
                }
                toutes += int(ecrites.size()) == n / 2 + 1;
            }
        }
    EXPECT_GT(laissees, 0);
    EXPECT_GT(toutes, 0);
}

// Two marks side by side, both labelled above: the second label finds the
// first one in its way and moves, at every size.
TEST(GrapheDessin, NeighbouringLabelsDoNotOverlap)
{
    for (const auto &[largeur, hauteur, mode] : {std::tuple{900, 600, 0}, std::tuple{700, 460, 1}, std::tuple{420, 300, 1}}) {
        SCOPED_TRACE(::testing::Message() << largeur << "x" << hauteur);
        TGrapheVcl g;
        AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 800}, {12000, 100}});
        TGrapheMark &a = AjouteMarque(g, 6000, 500, TGrapheMark::kEtiquetteDessus);
        TGrapheMark &b = AjouteMarque(g, 6300, 500, TGrapheMark::kEtiquetteDessus);
        EchellesSurDonnees(g);
        g.Draw(largeur, hauteur, mode);
        ASSERT_TRUE(a.emplacement.active && b.emplacement.active);
        const TGrapheMarkBound &x = a.emplacement.boundEtiquetteOnly, &y = b.emplacement.boundEtiquetteOnly;
        EXPECT_FALSE(x.Xmin < y.Xmax && y.Xmin < x.Xmax && x.Ymin < y.Ymax && y.Ymin < x.Ymax);
    }
}

// A point near the top of the plot: its label, kept inside the plot, comes
// down towards it; the leader then ends on the box's edge nearest the point
// and never runs across the text.
TEST(GrapheDessin, LeaderOfALabelPushedDownStaysOutOfIt)
{
    int rabattues = 0;
    for (int pression = 300; pression <= 400; ++pression) {
        SCOPED_TRACE(::testing::Message() << pression << " Pa");
        TGrapheVcl g;
        g.EchelleDroite.Visible = false;
        AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, 370}, {10000, 100}});
        TGrapheMark &m = AjouteMarque(g, 5000, pression, TGrapheMark::kEtiquetteDessus);
        g.EchelleBas.SetMinMax(0, 10000, true);
        g.EchelleGauche.SetMinMax(0, 370, true); // 0 .. 400 Pa
        const QImage image = g.Draw(704, 320, 1);
        const TGrapheMarkEmplacement &e = m.emplacement;
        const TGrapheMarkBound &b = e.boundEtiquetteOnly;
        ASSERT_TRUE(e.active);
        rabattues += b.Ymax > m.py - 0.03 * 704 / 2 + 1e-9;
        // On the box's edge, not inside it.
        EXPECT_TRUE(PointDansMarkBound(e.PointDattache, b));
        EXPECT_FALSE(e.PointDattache.px > b.Xmin && e.PointDattache.px < b.Xmax && e.PointDattache.py > b.Ymin
                     && e.PointDattache.py < b.Ymax);
        int autres = 0;
        for (int x = int(std::ceil(b.Xmin)) + 2; x <= int(b.Xmax) - 2; ++x)
            for (int y = int(std::ceil(b.Ymin)) + 2; y <= int(b.Ymax) - 2; ++y)
                autres += !PixelDEtiquette(image.pixel(x, y));
        EXPECT_EQ(autres, 0);
    }
    EXPECT_GT(rabattues, 0); // some labels were pushed down past their attach point
}
