// Graph model: scale ranges, data ranges, smoothing and interpolation, label
// box geometry and the series colours.
#include "FanSelection/Engine/Graphe/Bezier.h"
#include "FanSelection/Engine/Graphe/GrapheData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CasEchelle {
    double max;
    double maxAttendu;
    int graduations;
};

std::unique_ptr<TGrapheSerie> Serie(std::initializer_list<TGrapheSeriePoint> points, int echelle = 1)
{
    auto serie = std::make_unique<TGrapheSerie>();
    serie->points = points;
    serie->Echelle = echelle;
    return serie;
}

} // namespace

TEST(GrapheEchelle, SetMinMaxCountsRoundStepsFromZero)
{
    const CasEchelle cas[] = {
        {370, 400, 17},       // step 37 snapped to 25; 375 is within 12.5 of 370: one more step
        {2300, 2500, 11},     // step 230 snapped to 250; 2500 leaves 200 > 125
        {10, 12, 3},          // small table: step 6; 12 leaves 2 > 1.8
        {2, 3, 4},            // step 1; 2 reached exactly: one more step
        {11, 14, 8},          // step 1 ties between 0 and 2 and takes 2; 12 is within 1 of 11
        {1000, 1100, 12},     // step 100; 1000 reached exactly: one more step
        {100010, 110011, 12}, // step 10001 lies above the large table: kept as it is
        {15000, 16500, 12},   // step 1500 is a table value
    };
    for (const CasEchelle &c : cas) {
        TGrapheEchelleGauche echelle;
        echelle.SetMinMax(0.0, c.max, true);
        EXPECT_DOUBLE_EQ(echelle.Min, 0.0) << c.max;
        EXPECT_DOUBLE_EQ(echelle.Max, c.maxAttendu) << c.max;
        EXPECT_EQ(echelle.NombreGraduation, c.graduations) << c.max;
    }
}

TEST(GrapheEchelle, SmallAndNonPositiveMaximaGetAUnitStep)
{
    // A maximum under 1.5 truncates to a step of 0, with which the step count
    // would never reach the maximum: the scale counts in units instead, and
    // always ends above 0 so that drawing never divides by a zero range.
    const CasEchelle cas[] = {{0.5, 1, 2}, {1.0, 2, 3}, {1.4, 2, 3}, {1e-9, 1, 2}, {0.0, 1, 2}, {-5.0, 1, 2},
                              {std::nan(""), 1, 2}};
    for (const CasEchelle &c : cas) {
        TGrapheEchelleBas echelle;
        echelle.SetMinMax(0.0, c.max, true);
        EXPECT_DOUBLE_EQ(echelle.Max, c.maxAttendu) << c.max;
        EXPECT_EQ(echelle.NombreGraduation, c.graduations) << c.max;
        EXPECT_GT(echelle.Max, echelle.Min);
    }
}

TEST(GrapheEchelle, MinimumNotForcedStillCountsStepsFromZero)
{
    TGrapheEchelleGauche echelle;
    echelle.SetMinMax(50.0, 370.0, false);
    EXPECT_DOUBLE_EQ(echelle.Min, 50.0);
    EXPECT_DOUBLE_EQ(echelle.Max, 400.0);
    EXPECT_EQ(echelle.NombreGraduation, 17);
    const std::vector<double> valeurs = echelle.ValeursGraduations();
    ASSERT_EQ(valeurs.size(), 17u);
    EXPECT_DOUBLE_EQ(valeurs.front(), 50.0);
    EXPECT_NEAR(valeurs.back(), 400.0, 1e-9);
}

TEST(GrapheEchelle, UserToPixelMapsTheRangeOntoTheZone)
{
    TGrapheEchelleBas bas;
    bas.bound = {100, 300, 50, 450}; // Top, Bottom, Left, Right
    bas.SetMinMax(0, 370, true);     // 0 .. 400
    EXPECT_DOUBLE_EQ(bas.UserToPIxel(0), 50);
    EXPECT_DOUBLE_EQ(bas.UserToPIxel(400), 450);
    EXPECT_DOUBLE_EQ(bas.UserToPIxel(100), 150);
    EXPECT_DOUBLE_EQ(bas.UserToPIxel(-100), -50); // not clamped

    TGrapheEchelleGauche gauche;
    gauche.bound = {100, 300, 50, 450};
    gauche.SetMinMax(0, 370, true);
    EXPECT_DOUBLE_EQ(gauche.UserToPIxel(0), 300);
    EXPECT_DOUBLE_EQ(gauche.UserToPIxel(400), 100);
    EXPECT_DOUBLE_EQ(gauche.UserToPIxel(200), 200);

    // A scale left at 0 .. 0 puts everything on its Min edge.
    TGrapheEchelleDroite droite;
    droite.bound = {100, 300, 50, 450};
    EXPECT_DOUBLE_EQ(droite.UserToPIxel(123), 300);
}

TEST(GrapheEchelle, LogarithmicScaleGraduatesDecades)
{
    TGrapheEchelleGauche echelle;
    echelle.TypeGraduation = TGrapheEchelle::kLogarithmique;
    echelle.bound = {0, 300, 0, 100};
    echelle.SetMinMax(10, 1000, true);
    ASSERT_GT(echelle.NombreGraduation, 2);
    EXPECT_EQ(echelle.NombreGraduation, int(echelle.GraduationsLog.size()));
    EXPECT_TRUE(std::is_sorted(echelle.GraduationsLog.begin(), echelle.GraduationsLog.end()));
    EXPECT_DOUBLE_EQ(echelle.UserToPIxel(echelle.Min), 300);
    EXPECT_DOUBLE_EQ(echelle.UserToPIxel(echelle.Max), 0);
    const double dixFois = echelle.UserToPIxel(echelle.Min * 10) - echelle.UserToPIxel(echelle.Min * 100);
    EXPECT_NEAR(echelle.UserToPIxel(echelle.Min) - echelle.UserToPIxel(echelle.Min * 10), dixFois, 1e-9);
}

TEST(GrapheData, SeriesRangeStartsFromFixedExtremes)
{
    double xmin, xmax, ymin, ymax;
    TGrapheData vide;
    vide.GetSeriesMinMax(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{1e6, -1000, 1e6, -1000}));

    // A series without points reports its starting extremes, so the maximum
    // flow of the chart becomes at least 0.
    TGrapheData sansPoint;
    sansPoint.Series.push_back(Serie({}));
    sansPoint.GetSeriesMinMax(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{100000, 0, 100000, -1000}));

    // Flows all above 100 000 leave the minimum flow at 100 000.
    TGrapheData grandsDebits;
    grandsDebits.Series.push_back(Serie({{150000, 20}, {200000, 10}}));
    grandsDebits.GetSeriesMinMax(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{100000, 200000, 10, 20}));

    TGrapheData deux;
    deux.Series.push_back(Serie({{1000, 400}, {5000, 100}}));
    deux.Series.push_back(Serie({{500, 250}, {3000, 50}}, 2));
    deux.GetSeriesMinMax(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{500, 5000, 50, 400}));
    deux.GetSeriesGaucheMinMax(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{1000, 5000, 100, 400}));
    deux.GetSeriesDroiteMinMax(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{500, 3000, 50, 250}));

    // A mark outside the series widens the range so that it lies inside.
    deux.GetSeriesMinMax(xmin, xmax, ymin, ymax);
    deux.AddPersonalMark(6500, 30);
    deux.UpdateMinMaxWithMarks(xmin, xmax, ymin, ymax);
    EXPECT_EQ((std::vector<double>{xmin, xmax, ymin, ymax}), (std::vector<double>{500, 6500, 30, 400}));
}

TEST(GrapheData, CallerPointsBecomeDotsWithoutLabel)
{
    TGrapheData g;
    std::vector<TGraphePersonalMark> points(2);
    points[0] = {1000, 200, 900, {}};
    points[1] = {2000, 150, 1200, {}};
    g.AddPersonnalMarksPression(points);
    g.AddPersonnalMarksConso(points);
    ASSERT_EQ(g.Marks.size(), 4u);
    EXPECT_EQ(g.Marks[1]->X, 2000);
    EXPECT_EQ(g.Marks[1]->Y, 150);
    EXPECT_EQ(g.Marks[2]->Y, 900);
    for (const auto &m : g.Marks) {
        EXPECT_EQ(m->position, TGrapheMark::kSansEtiquette);
        EXPECT_TRUE(m->liste.isEmpty());
    }
}

TEST(GrapheData, InterpolerInsertsPointsWithinItsRoom)
{
    std::vector<double> x{0, 30, 60}, y{100, 70, 10};
    int n = 3;
    ASSERT_TRUE(TGrapheData::Interpoler(x, y, n, 2));
    EXPECT_EQ(n, 7);
    EXPECT_EQ(x, (std::vector<double>{0, 10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(y, (std::vector<double>{100, 90, 80, 70, 50, 30, 10}));

    // 100 points with 5 between each pair would make 496; 6 would make 595.
    std::vector<double> gx(100), gy(100);
    int gn = 100;
    EXPECT_TRUE(TGrapheData::Interpoler(gx, gy, gn, 4));
    EXPECT_EQ(gn, 496);
    std::vector<double> hx(100), hy(100);
    int hn = 100;
    EXPECT_FALSE(TGrapheData::Interpoler(hx, hy, hn, 5));
    EXPECT_EQ(hn, 100);
    EXPECT_EQ(hx.size(), 100u);

    // A count beyond the arrays is refused rather than read past them.
    std::vector<double> cx(3), cy(2);
    int cn = 3;
    EXPECT_FALSE(TGrapheData::Interpoler(cx, cy, cn, 1));
}

TEST(GrapheBezier, PointCountsAndEndPoints)
{
    struct Cas {
        int controle;
        int lisses;
    };
    for (const Cas c : {Cas{2, 13}, Cas{3, 13}, Cas{5, 21}, Cas{30, 121}}) {
        TBezier b;
        for (int i = 0; i < c.controle; ++i)
            b.P.push_back({100.0 * i, 500.0 - 0.2 * i * i * 10, 0});
        b.nbP = c.controle;
        b.CalculeCourbeLissee();
        EXPECT_EQ(b.nbB, c.lisses) << c.controle;
        ASSERT_EQ(int(b.B.size()), c.lisses);
        EXPECT_DOUBLE_EQ(b.B.front().X, b.P.front().X);
        EXPECT_DOUBLE_EQ(b.B.front().Y, b.P.front().Y);
        EXPECT_NEAR(b.B.back().X, b.P.back().X, 1e-6);
        EXPECT_NEAR(b.B.back().Y, b.P.back().Y, 1e-6);
    }

    // Two points: the midpoint is inserted and the result lies on the segment.
    TBezier segment;
    segment.P = {{0, 100, 0}, {120, 40, 0}};
    segment.nbP = 2;
    segment.CalculeCourbeLissee();
    EXPECT_EQ(segment.nbP, 3);
    for (const TBezierPoint &p : segment.B)
        EXPECT_NEAR(p.Y, 100 - 0.5 * p.X, 1e-9);

    // One point: nothing computed.
    TBezier seul;
    seul.P = {{1, 1, 0}};
    seul.nbP = 1;
    seul.CalculeCourbeLissee();
    EXPECT_EQ(seul.nbB, 0);
    EXPECT_TRUE(seul.B.empty());
}

TEST(GrapheBezier, LisserSmoothsPressureAndPowerTogether)
{
    TGrapheCourbeData courbe;
    for (int i = 0; i < 10; ++i)
        courbe.points.push_back({1000.0 * i, 800.0 - 8.0 * i * i, 1000.0 + 50.0 * i});
    courbe.Lisser();
    ASSERT_EQ(courbe.points.size(), 41u);
    EXPECT_DOUBLE_EQ(courbe.points.front().Pression, 800.0);
    EXPECT_DOUBLE_EQ(courbe.points.front().Conso, 1000.0);
    EXPECT_NEAR(courbe.points.back().Q, 9000.0, 1e-6);
    EXPECT_NEAR(courbe.points.back().Conso, 1450.0, 1e-6);
    // The power was linear in the flow: smoothing keeps it on that line.
    for (const TGraphePointData &p : courbe.points)
        EXPECT_NEAR(p.Conso, 1000.0 + p.Q / 20.0, 1e-6);

    TGrapheCourbeData unPoint;
    unPoint.points.push_back({10, 20, 30});
    unPoint.Lisser();
    EXPECT_EQ(unPoint.points.size(), 1u);
}

TEST(GrapheMarks, LabelBoxGeometry)
{
    TGrapheMarkBound b{10, 20, 50, 40};
    DeplaceMarkBound(b, 5, -3);
    EXPECT_EQ((std::vector<double>{b.Xmin, b.Ymin, b.Xmax, b.Ymax}), (std::vector<double>{15, 17, 55, 37}));
    EXPECT_TRUE(PointDansMarkBound({14.995, 37.005}, b));
    EXPECT_FALSE(PointDansMarkBound({14.98, 30}, b));

    TGrapheMarkEmplacement source;
    source.boundEtiquetteOnly = {0, 0, 10, 10};
    source.boundEtiquetteWithTrait = {0, 0, 10, 20};
    source.PointDattache = {5, 10};
    TGrapheMarkEmplacement copie;
    copie.CopyWithTranslation(source, 2, 3);
    EXPECT_EQ(copie.boundEtiquetteWithTrait.Ymax, 23);
    EXPECT_EQ(copie.PointDattache.px, 7);
    EXPECT_EQ(copie.boundEtiquetteOnly.Xmin, 2);
}

TEST(GrapheMarks, OverlapOfLabelBoxes)
{
    struct Cas {
        TGrapheMarkBound a, b;
        bool dansLesDeuxSens;
        bool chevauchent;
    };
    const Cas cas[] = {
        {{0, 0, 100, 20}, {200, 0, 300, 20}, true, false},     // far apart
        {{0, 0, 100, 20}, {115, 0, 200, 20}, true, true},      // 15 px apart: both grown by 10 px
        {{0, 0, 100, 20}, {125, 0, 200, 20}, true, false},     // 25 px apart
        {{0, 0, 100, 20}, {50, 10, 150, 30}, true, true},      // a corner inside
        {{0, 40, 100, 60}, {40, 0, 60, 100}, true, true},      // a cross: no corner inside the other
        {{40, 40, 60, 60}, {0, 0, 100, 100}, false, false},    // first inside second: found only the other way
        {{40, 40, 60, 60}, {0, 0, 100, 100}, true, true},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(MarkBoundsSeChevauchent(c.a, c.b, c.dansLesDeuxSens), c.chevauchent)
            << c.b.Xmin << " " << c.dansLesDeuxSens;
}

TEST(GrapheCouleurs, SeriesTakeRedBlueGreenThenThePalette)
{
    const std::pair<int, QRgb> cas[] = {
        {1, 0xFF0000}, {2, 0x0000FF}, {3, 0x008000}, {4, 0x9370DB}, {5, 0xFFA500}, {9, 0x008080},
        {10, 0x000000}, {11, 0xFFB6C1}, {12, 0xA6CAF0}, {13, 0x4B0082}, {20, 0xADD8E6}, {0, 0x000000},
        {21, 0x000000},
    };
    for (const auto &[ordre, rgb] : cas)
        EXPECT_EQ(TGrapheData::GetSerieColorFromOrdre(ordre), QColor(rgb)) << ordre;
    EXPECT_EQ(TGrapheData::GetCouleur(1), QColor(0x0000FF));
    EXPECT_EQ(TGrapheData::GetCouleur(15), QColor(0xF5FFFA));
}
