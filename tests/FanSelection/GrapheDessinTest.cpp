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

// The sizes a fan curve is drawn at on screen, with their preview modes: the
// column page's picture and its enlarged curve, with the main window at its
// own size (1008 x 729) and at 1600 x 1000.
struct TailleEcran {
    int largeur, hauteur, mode;
};
const TailleEcran kTaillesEcran[] = {{358, 220, 3}, {704, 320, 3}, {928, 560, 1}, {1520, 830, 1}};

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

// Graduation labels stand every second step from 0, the scale's top is
// labelled, no label comes one step before it (24000 beside 26000, 600
// beside 650) and no label runs into its neighbour.
TEST(GrapheDessin, GraduationLabelsKeepTheirRoom)
{
    const auto verifie = [](const TGrapheEchelle &echelle, double pas, bool verticale) {
        const std::vector<TEtiquetteGraduation> &e = echelle.EtiquettesEcrites;
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e.front().valeur, 0.0);
        EXPECT_EQ(e.back().valeur, echelle.Max);
        for (std::size_t k = 1; k < e.size(); ++k) {
            EXPECT_GE(e[k].valeur - e[k - 1].valeur, 2 * pas - 1e-6) << e[k - 1].valeur << " and " << e[k].valeur;
            const double ecart = verticale ? e[k - 1].bound.Top - e[k].bound.Bottom
                                           : e[k].bound.Left - e[k - 1].bound.Right;
            EXPECT_GE(ecart, 0.0) << e[k - 1].valeur << " and " << e[k].valeur;
        }
    };
    const struct {
        double q, p;               // the largest flow and pressure of the curve
        double maxQ, pasQ;         // the flow scale they give
        double maxP, pasP;         // the pressure scale
    } cas[] = {{23500, 610, 26000, 2000, 650, 50}, {29500, 610, 33000, 3000, 650, 50}, {12000, 370, 13000, 1000, 400, 25}};
    for (const TailleEcran &t : kTaillesEcran)
        for (const auto &c : cas) {
            SCOPED_TRACE(::testing::Message() << t.largeur << "x" << t.hauteur << " up to " << c.q << " m3/h");
            TGrapheVcl g;
            g.EchelleDroite.Visible = false;
            AjouteSerie(g, QStringLiteral("A"), Qt::red, {{0, c.p}, {c.q, 100}});
            EchellesSurDonnees(g);
            ASSERT_EQ(g.EchelleBas.Max, c.maxQ);
            ASSERT_EQ(g.EchelleGauche.Max, c.maxP);
            g.Draw(t.largeur, t.hauteur, t.mode);
            verifie(g.EchelleBas, c.pasQ, false);
            verifie(g.EchelleGauche, c.pasP, true);
        }
}

// Two marks side by side, both labelled above: the second label finds the
// first one in its way and moves, at every size.
TEST(GrapheDessin, NeighbouringLabelsDoNotOverlap)
{
    for (const auto &[largeur, hauteur, mode] : {std::tuple{900, 600, 0}, std::tuple{700, 460, 1}, std::tuple{420, 300, 3}}) {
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
        const QImage image = g.Draw(704, 320, 3);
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
