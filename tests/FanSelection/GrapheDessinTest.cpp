// Chart drawing: layout in pixels, paint order, faint curves, label boxes kept
// in the plot, the mask mode of labels and legend, and other paint devices.
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Graphe/PoliceGraphe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

        // Anchored at 2 % of the plot width from its right edge, one row.
        const TGrapheBound &plot = g.EchelleBas.bound;
        const TGrapheBound &l = g.Legende.bound;
        EXPECT_NEAR(l.Right, g.EchelleDroite.bound.Left - 0.02 * plot.Width(), 1e-9);
        const double f = 0.1 * 0.15 * plot.Width();
        EXPECT_NEAR(l.Left, l.Right - 2 * f - 1.05 * Largeur(g.Legende.police, "Max 1450 tr/mn"), 1e-9);
        const double h = HauteurAAA(g.Legende.police);
        EXPECT_NEAR(l.Top, g.EchelleGauche.bound.Top + 0.05 * g.EchelleGauche.bound.height(), 1e-9);
        EXPECT_NEAR(l.height(), h + h / 2, 1e-9);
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
    EXPECT_DOUBLE_EQ(d.boundEtiquetteOnly.Xmax, g.EchelleBas.bound.Right);
    EXPECT_DOUBLE_EQ(d.PointDattache.px, aDroite.px);

    EXPECT_FALSE(point.emplacement.active);
}

TEST(GrapheDessin, PaintOrderFaintCurvesAndMaskMode)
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

        // Inside the legend box: with a labelled mark drawn before it, the
        // box is combined with the blue zone beneath (silver AND blue);
        // without, it covers it.
        const TGrapheBound &l = g.Legende.bound;
        const QRgb dansLegende = image.pixelColor(Pixel(l.Left + 2, l.Bottom - 2)).rgb() & 0xFFFFFF;
        EXPECT_EQ(dansLegende, avecEtiquette ? 0x0000C0u : 0xC0C0C0u);
        if (avecEtiquette) {
            const TGrapheMarkBound &b = g.Marks[0]->emplacement.boundEtiquetteOnly;
            EXPECT_EQ(image.pixelColor(Pixel(b.Xmax - 2, b.Ymax - 2)).rgb() & 0xFFFFFF, 0x000052u); // #FFDB52 AND blue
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

    // The same drawing on a PDF page, where boxes cannot be combined by AND.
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
