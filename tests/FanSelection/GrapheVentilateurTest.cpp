// Fan curves in the chart: the raw curves of each calculation method, the
// curve computations, the duty marks, the chart set-up with its colours and
// fonts, and the finished chart of a two-speed fan against a reference image.
#include "FanSelection/Engine/Graphe/GraphePressionVentilateur.h"
#include "FanSelection/Engine/Graphe/GrapheVcl.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"

#include "VentilateurFixtures.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace {

// The interface texts the charts read, as start-up fills them.
void RemplitTextesGraphe()
{
    const std::pair<int, const char *> textes[] = {
        {19, "Ouverture"}, {20, "Hors du domaine réglable"}, {54, "Débit"}, {75, "m³/h"}, {77, "tr/mn"},
        {133, "Puissance"}, {147, "Débit puissance"}, {238, "Accessoires"}, {263, "Fct"}, {264, "Pression"},
        {267, "W"}, {269, "Pa"},
    };
    for (const auto &[numero, texte] : textes)
        TextesInterface().Ecrit(numero, QString::fromUtf8(texte));
}

class GrapheVentilateur : public ::testing::Test {
protected:
    void SetUp() override { RemplitTextesGraphe(); }
};

TCourbeDebitPressionConso Courbe(const QString &libelle, int trmn, int qmin, int qmax, TCoefficients pression,
                                 TCoefficients puissance)
{
    TCourbeDebitPressionConso c = VentilateurFixtures::courbe(qmin, qmax, pression, puissance, trmn);
    c.CourbeDebitPression.Libelle = libelle;
    return c;
}

// A fan with six falling curves "L0" .. "L5" (curve k: 1000 - 100 k Pa at no
// flow), a rising curve and a two-segment smoke envelope.
void RemplitSixCourbes(TBaseVentilateur &v, int methode)
{
    v.Nom = QStringLiteral("Essai");
    v.SFMethodeDeCalcul = uint8_t(methode);
    v.CurrentTypeVentilateur = 1;
    for (int k = 0; k < 6; ++k)
        v.Courbes.push_back(Courbe(QStringLiteral("L%1").arg(k), 1500 - 100 * k, 500, 5000,
                                   {1000.0 - 100 * k, 0, -2e-5, 0, 0, 0}, {500, 0.1, 0, 0, 0, 0}));
    v.CourbeMontante.Points = {{{1000, 100}, {2000, 150}, {3000, 200}, {4000, 250}, {5000, 300}}};
    TBaseEnveloppeDesenfumageSegment gv, zp;
    gv.courbe = Courbe(QString(), 0, 1000, 6000, {1200, 0, -2e-5, 0, 0, 0}, {900, 0, 0, 0, 0, 0});
    zp.courbe = Courbe(QString(), 0, 200, 3000, {300, 0, -4e-5, 0, 0, 0}, {400, 0, 0, 0, 0, 0});
    v.EnveloppeDesenfumage.CourbeCorrected.SegmentGVs = {gv, gv};
    v.EnveloppeDesenfumage.CourbeCorrected.SegmentZPs = {zp};
}

void SaisieDesenfumage(TSaisie &s)
{
    s.Metier = 5;
    s.CurrentTypeVentilation = 2;
    s.TauxFuite = 20;
    s.QmaxExt = 7500;
    s.QminExt = 3750;
    s.PMaxExt = 300;
}

QStringList Titres(const TGrapheData &g)
{
    QStringList titres;
    for (const auto &c : g.CourbeDatas)
        titres << c->titre;
    return titres;
}

// The two-speed roof fan of the sample catalogue, Gurbix 500 2V, with the
// results its validation leaves for a duty of 7500 m3/h at 300 Pa and
// 3750 m3/h at low speed, each raised by 20 % of leakage.
void RemplitGurbixDeuxVitesses(TBaseVentilateur &v, TSaisie &s)
{
    v.Nom = QStringLiteral("Gurbix 500 2V DAH");
    v.SFMethodeDeCalcul = kDesenfumage2V;
    v.CurrentTypeVentilateur = 1;
    v.D_reprise_mm = 500;
    v.Courbes.push_back(Courbe(QStringLiteral("Grande vitesse"), 0, 2500, 14000, {600, -0.005625, -1.992188e-6, 0, 0, 0},
                               {2065, 0.2396875, 0, 0, 0, 0}));
    v.Courbes.push_back(Courbe(QStringLiteral("Petite vitesse"), 0, 1250, 7000, {150, -0.0028125, -1.992188e-6, 0, 0, 0},
                               {258.125, 0.059921875, 0, 0, 0, 0}));
    SaisieDesenfumage(s);
    THypotheses h;
    h.IsDesenfumageExtraction = true;
    const double qmin = s.QminExtFuite(), qmax = s.QmaxExtFuite();
    const double pmin = s.PMaxExt * (qmin / qmax) * (qmin / qmax); // the conduit's losses at the low flow
    v.CalculePointsPressionPourDesenfumage(h, qmin, pmin, qmax, s.PMaxExt, v.PointPressionUser_AQmin,
                                           v.PointPressionUser_AQmax, v.PointPressionSurCourbePv_AQmin,
                                           v.PointPressionSurCourbeGv_AQmax);
}

} // namespace

TEST_F(GrapheVentilateur, RawCurvesByCalculationMethod)
{
    struct Cas {
        int methode;
        bool reglage;
        int metier;
        bool hygro;
        QStringList titres;
    };
    const QStringList toutes{"L0", "L1", "L2", "L3", "L4", "L5"};
    const Cas cas[] = {
        {kMethodeAucune, false, 5, false, {"L0"}},
        {kMorbuli3Vitesses, false, 5, false, toutes},
        {kMorbuliPoulieVariable, false, 5, false, {"Max L0", "1200 tr/mn", "Min L1"}},
        {kMorbuliPoulieVariable, false, 1, false, {"Max L0", "Min L1"}},
        {kMorbuliZV, false, 5, false, {"Max L0", "300 Pa", "Min L1"}},
        {kMorbuliZV, false, 5, true, {"Max L0", "Min L1"}},
        {kMorbuliZVPlus, false, 5, false, {"Max L0", "Fct", "Min L1"}},
        {kZV, false, 5, false, toutes},
        {kZVPlus, false, 5, false, {"Max L0", "Fct"}},
        {kNVitesses, false, 5, false, toutes},
        {kPoulieVariable, false, 5, false, toutes},
        {kDesenfumage1V, false, 5, false, {"L0", "", ""}},
        {kDesenfumage1V, true, 5, false, {"L0", "L1", "", ""}},
        {kDesenfumage2V, false, 5, false, {"L0", "L1", "", ""}},
        {kDesenfumage2V, true, 5, false, {"L0", "L1", "L3", "", ""}},
        {kZVRpm, false, 5, false, toutes},
        {kZVPlusRpm, false, 5, false, {"Max L0", "Fct", "Min L5"}},
        {kQuobrin, false, 5, false, toutes},
        {14, false, 5, false, {}},
    };
    for (const Cas &c : cas) {
        TBaseVentilateur v;
        RemplitSixCourbes(v, c.methode);
        v.isVoletReglageDesenfumage = c.reglage;
        v.RPMExt_A_Qmax = 1200;
        TSaisie s;
        SaisieDesenfumage(s);
        s.Metier = c.metier;
        s.Systeme = c.hygro ? 2 : 1;
        TGrapheData g;
        g.LoadDataFromVentilateur(v, false, s);
        EXPECT_EQ(Titres(g), c.titres) << "method " << c.methode << " setting " << c.reglage;

        // Envelopes are faint; the curve of an opening setting stays off
        // power charts.
        for (const auto &courbe : g.CourbeDatas) {
            EXPECT_EQ(courbe->OpacityCourbe, courbe->titre.isEmpty() ? 0.15 : 1.0);
            EXPECT_EQ(courbe->isConso, !(c.reglage && courbe->titre == "L1")) << c.methode;
        }
    }
}

TEST_F(GrapheVentilateur, CurveComputations)
{
    TBaseVentilateur v;
    RemplitSixCourbes(v, kZV);
    // A speed in the curve name takes the unit text.
    v.Courbes[0].CourbeDebitPression.Libelle = QStringLiteral("1450 TR/MN");
    TGrapheData g;

    // 250 flows from DebitMin to DebitMax, all of positive pressure here.
    const TGrapheCourbeData *c0 = g.AddCourbePressionConso(v, false, 0, 0);
    ASSERT_NE(c0, nullptr);
    EXPECT_EQ(c0->titre, "1450 tr/mn");
    ASSERT_EQ(c0->points.size(), 250u);
    EXPECT_DOUBLE_EQ(c0->points.front().Q, 500);
    EXPECT_DOUBLE_EQ(c0->points.back().Q, 5000);
    EXPECT_NEAR(c0->points[1].Q - c0->points[0].Q, 4500.0 / 249, 1e-9);
    EXPECT_NEAR(c0->points[100].Pression, 1000 - 2e-5 * std::pow(c0->points[100].Q, 2), 1e-9);
    EXPECT_NEAR(c0->points[100].Conso, 500 + 0.1 * c0->points[100].Q, 1e-9);

    // Flows at which the pressure is zero or below give no point; a curve
    // the fan does not have adds nothing.
    v.Courbes[5].CourbeDebitPression.DebitMax = 9000; // 500 - 2e-5 q² reaches 0 at 5000
    const TGrapheCourbeData *c5 = g.AddCourbePressionConso(v, false, 5, 0);
    ASSERT_FALSE(c5->points.empty());
    EXPECT_LT(c5->points.back().Q, 5000);
    EXPECT_LT(c5->points.size(), 250u);
    EXPECT_EQ(g.AddCourbePressionConso(v, false, 6, 0), nullptr);
    EXPECT_EQ(g.CourbeDatas.size(), 2u);

    // Constant pressure: the fan curve up to 600 Pa, then flat.
    const TGrapheCourbeData *cst = g.AddCourbePressionConstanteConso(v, false, 0, 600, QString());
    EXPECT_EQ(cst->titre, "600 Pa");
    for (const TGraphePointData &p : cst->points)
        EXPECT_NEAR(p.Pression, std::min(600.0, 1000 - 2e-5 * p.Q * p.Q), 1e-9);
    EXPECT_EQ(g.AddCourbePressionConstanteConso(v, false, 0, 450, QStringLiteral("Pmax"))->titre, "450 Pmax (Pa)");

    // The rising curve: 30 points smoothed into 121 along the five points.
    const TGrapheCourbeData *fct = g.AddCourbeMontante(v, false, 0);
    EXPECT_EQ(fct->titre, "Fct");
    ASSERT_EQ(fct->points.size(), 121u);
    EXPECT_DOUBLE_EQ(fct->points.front().Q, 1000);
    EXPECT_NEAR(fct->points.back().Q, 5000, 1e-3);
    for (const TGraphePointData &p : fct->points)
        EXPECT_NEAR(p.Pression, 50 + p.Q / 20, 1e-3);

    // The envelope: every segment in list order, positive pressures only.
    TGrapheCourbeData *gv = g.AddCourbePressionConsoEnveloppeDesenfumage(v.EnveloppeDesenfumage.CourbeCorrected.SegmentGVs);
    EXPECT_TRUE(gv->titre.isEmpty());
    EXPECT_EQ(gv->points.size(), 500u);
    EXPECT_DOUBLE_EQ(gv->points[250].Q, 1000);
    EXPECT_DOUBLE_EQ(gv->points[0].Conso, 900);
    const TGrapheCourbeData *zp = g.AddCourbePressionConsoEnveloppeDesenfumage(v.EnveloppeDesenfumage.CourbeCorrected.SegmentZPs);
    EXPECT_LT(zp->points.size(), 250u); // 300 - 4e-5 q² is 0 at about 2739 m3/h
    EXPECT_GT(zp->points.size(), 200u);
}

TEST_F(GrapheVentilateur, DutyMarksOfOneAndTwoSpeedFans)
{
    struct Cas {
        int methode;
        int typeVentilateur; // pass of the fan: 1 extraction, 2 supply, -1 none
        std::vector<std::tuple<double, double, int>> marques; // flow, pressure, label position
    };
    const Cas cas[] = {
        {kDesenfumage1V, 1, {{9000, 300, 3}, {9000, 380, 4}}},
        {kDesenfumage2V, 1, {{9000, 300, 3}, {9000, 380, 4}, {4500, 75, 3}, {4500, 97, 4}}},
        {kDesenfumage2V, 2, {{6000, 300, 3}, {6000, 380, 4}, {2400, 75, 3}, {2400, 97, 4}}},
        {kDesenfumage2V, -1, {}},
    };
    for (const Cas &c : cas) {
        TBaseVentilateur v;
        RemplitSixCourbes(v, c.methode);
        v.CurrentTypeVentilateur = c.typeVentilateur;
        v.PointPressionUser_AQmax = 300;
        v.PointPressionSurCourbeGv_AQmax = 380;
        v.PointPressionUser_AQmin = 75;
        v.PointPressionSurCourbePv_AQmin = 97;
        TSaisie s;
        SaisieDesenfumage(s);
        s.QmaxSouf = 5000;
        s.QminSouf = 2000;
        TGrapheData g;
        g.AddMarksPression(v, s);
        ASSERT_EQ(g.Marks.size(), c.marques.size()) << c.methode;
        for (std::size_t i = 0; i < c.marques.size(); ++i) {
            const TGrapheMark &m = *g.Marks[i];
            const auto [q, p, position] = c.marques[i];
            EXPECT_EQ(m.X, q);
            EXPECT_EQ(m.Y, p);
            EXPECT_EQ(m.Q, q);
            EXPECT_EQ(m.Pression, p);
            EXPECT_EQ(m.position, position);
            // Flow and pressure; speeds 0 and -1 give no speed line.
            EXPECT_EQ(m.liste, (QStringList{QStringLiteral("Q = %1 m³/h").arg(q), QStringLiteral("P = %1 Pa").arg(p)}));
        }
    }

    // A positive speed gets its own line.
    TGrapheData g;
    EXPECT_EQ(g.AddMarkPression(1234.4, 99.5, 1420, 4).liste,
              (QStringList{"Q = 1234 m³/h", "P = 100 Pa", "1420 tr/mn"}));
}

// A two-speed duty whose low-speed point falls on a full-speed one (the same
// flow and pressure, to the units the labels show): one label there, the
// point itself still marked. A point one unit apart keeps its own label.
TEST_F(GrapheVentilateur, CoincidingTwoSpeedPointsShowOneLabel)
{
    struct Cas {
        double qminExt;           // before the 20 % leak
        double userMin, courbeMin; // low-speed required and curve pressures
        bool etiquetteUser, etiquetteCourbe;
    };
    // Full speed: 6300 m3/h (7560 with the leak), 233 Pa required, 300 Pa on its curve.
    const Cas cas[] = {
        {6300, 233, 260, false, true},    // the required points meet
        {6300, 233.4, 260, false, true},  // 233 Pa both, as labelled
        {6300, 233, 300, false, false},   // both pairs meet
        {6299, 233, 260, true, true},     // 7559 m3/h: one unit apart
        {6300, 234, 260, true, true},     // one pascal apart
        {6300, 260, 233, true, false},    // the low-speed curve on the full-speed required point
    };
    for (const Cas &c : cas) {
        TBaseVentilateur v;
        RemplitSixCourbes(v, kDesenfumage2V);
        v.PointPressionUser_AQmax = 233;
        v.PointPressionSurCourbeGv_AQmax = 300;
        v.PointPressionUser_AQmin = c.userMin;
        v.PointPressionSurCourbePv_AQmin = c.courbeMin;
        TSaisie s;
        SaisieDesenfumage(s);
        s.QmaxExt = 6300;
        s.QminExt = c.qminExt;
        TGrapheData g;
        g.AddMarksPression(v, s);
        ASSERT_EQ(g.Marks.size(), 4u) << c.qminExt << " " << c.userMin;
        EXPECT_EQ(g.Marks[0]->liste, (QStringList{"Q = 7560 m³/h", "P = 233 Pa"}));
        EXPECT_EQ(g.Marks[0]->position, TGrapheMark::kEtiquetteDessous);
        EXPECT_EQ(g.Marks[1]->liste, (QStringList{"Q = 7560 m³/h", "P = 300 Pa"}));
        const auto etiquette = [](const TGrapheMark &m, bool attendue, int position) {
            EXPECT_EQ(m.liste.isEmpty(), !attendue) << m.X << " " << m.Y;
            EXPECT_EQ(m.position, attendue ? position : TGrapheMark::kSansEtiquette) << m.X << " " << m.Y;
        };
        etiquette(*g.Marks[2], c.etiquetteUser, TGrapheMark::kEtiquetteDessous);
        etiquette(*g.Marks[3], c.etiquetteCourbe, TGrapheMark::kEtiquetteDessus);
        // Every point is marked where it lies.
        EXPECT_NEAR(g.Marks[2]->X, c.qminExt * 1.2, 1e-6);
        EXPECT_DOUBLE_EQ(g.Marks[2]->Y, c.userMin);
        EXPECT_DOUBLE_EQ(g.Marks[3]->Y, c.courbeMin);
    }
}

TEST_F(GrapheVentilateur, AxialSmokeFanMarks)
{
    TBaseVentilateur v;
    RemplitSixCourbes(v, kQuobrin);
    v.DebitCroisement = 20000;
    v.PointPressionCroisement = 350;
    v.PuissanceMoyenne = 7.456;
    v.DebitReel = 21000;
    v.PointPressionReel = 312.46;
    TSaisie s;
    SaisieDesenfumage(s);
    s.ModeleExt = 10;
    TGrapheData g;
    g.AddMarksPression(v, s);
    ASSERT_EQ(g.Marks.size(), 2u);
    EXPECT_EQ(g.Marks[0]->liste, (QStringList{"Q = 20000 m³/h", "P = 350 Pa", "W = 7,46 kW"}));
    EXPECT_EQ(g.Marks[0]->position, TGrapheMark::kEtiquetteDessus);
    EXPECT_EQ(g.Marks[1]->liste, (QStringList{"Q = 21000 m³/h", "P = 312,5 Pa  (300 + 12,5 Accessoires)"}));
    EXPECT_EQ(g.Marks[1]->position, TGrapheMark::kEtiquetteDessous);

    // Within 0.1 Pa of the required pressure, the plain line.
    EXPECT_EQ(g.AddMarkPressionQuobrin(100, 300.06, 300, -1, 4).liste[1], "P = 300 Pa");
    EXPECT_EQ(g.AddMarkPressionQuobrin(100, 300.2, 300, -1, 4).liste[1], "P = 300,2 Pa  (300 + 0,2 Accessoires)");
}

TEST_F(GrapheVentilateur, ChartSetUpColoursAndFonts)
{
    struct Cas {
        int methode;
        bool reglage;
        std::vector<QRgb> couleurs;
    };
    const Cas cas[] = {
        {kMorbuliZVPlus, false, {0xFF0000, 0x0000FF, 0x008000}},
        // Six curves: the third takes the sixth order's violet, the last green.
        {kZV, false, {0xFF0000, 0x0000FF, 0xEE82EE, 0x9370DB, 0xFFA500, 0x008000}},
        // Untitled envelopes are silver whatever their order.
        {kDesenfumage2V, true, {0xFF0000, 0x0000FF, 0xFFA500, 0xC0C0C0, 0xC0C0C0}},
    };
    for (const Cas &c : cas) {
        TBaseVentilateur v;
        RemplitSixCourbes(v, c.methode);
        v.isVoletReglageDesenfumage = c.reglage;
        v.ReglageOuvertureVolet = 50;
        TSaisie s;
        SaisieDesenfumage(s);
        TGrapheData g;
        g.LoadDataFromVentilateur(v, false, s);
        g.LoadGraphePressionFromVentilateur(v, true, 1.0);
        ASSERT_EQ(g.Series.size(), c.couleurs.size()) << c.methode;
        for (std::size_t i = 0; i < c.couleurs.size(); ++i) {
            EXPECT_EQ(g.Series[i]->CouleurLigne, QColor(c.couleurs[i])) << c.methode << " series " << i + 1;
            EXPECT_EQ(g.Series[i]->Titre, g.CourbeDatas[i]->titre);
            EXPECT_EQ(g.Series[i]->points.size(), g.CourbeDatas[i]->points.size());
            EXPECT_EQ(g.Series[i]->EpaisseurLigne, 2);
        }
        EXPECT_EQ(g.SousTitre.visible, c.reglage);
        if (c.reglage) {
            EXPECT_EQ(g.SousTitre.Texte, "Ouverture = 50 %");
        }
    }

    // Titles, scales and fonts; sizes scaled by the font coefficient and
    // rounded half to even (11 x 1.5 = 16.5 gives 16).
    TBaseVentilateur v;
    RemplitSixCourbes(v, kNVitesses);
    TSaisie s;
    SaisieDesenfumage(s);
    TGrapheData g;
    g.LoadDataFromVentilateur(v, false, s);
    g.LoadGraphePressionFromVentilateur(v, false, 1.5);
    EXPECT_EQ(g.Titre.Texte, "Essai");
    EXPECT_FALSE(g.Titre.visible);
    EXPECT_EQ(g.Titre.police.fontColor, QColor(Qt::blue));
    EXPECT_EQ(g.EchelleGauche.titre.Texte, "Pression (Pa)");
    EXPECT_EQ(g.EchelleBas.titre.Texte, "Débit (m³/h)");
    EXPECT_FALSE(g.EchelleDroite.Visible);
    EXPECT_EQ((std::vector<int>{g.Titre.police.fontsize, g.EchelleGauche.titre.police.fontsize,
                                g.PoliceGraduation.fontsize, g.PoliceEtiquette.fontsize, g.Legende.police.fontsize}),
              (std::vector<int>{30, 21, 18, 16, 18}));
    EXPECT_EQ(g.Legende.position, TGrapheLegende::kADroite);
    // Scales from 0: flows up to 5000 and pressures up to 1000 Pa.
    EXPECT_EQ(g.EchelleBas.Min, 0);
    EXPECT_EQ(g.EchelleBas.Max, 5500);
    EXPECT_EQ(g.EchelleGauche.Max, 1100);
}

TEST_F(GrapheVentilateur, CallerPointsReplaceTheDutyMarks)
{
    TBaseVentilateur v;
    TSaisie s;
    RemplitGurbixDeuxVitesses(v, s);
    v.isVoletReglageDesenfumage = true;
    std::vector<TGraphePersonalMark> points(2);
    points[0] = {9000, 300, 0, {}};
    points[1] = {4500, 75, 0, {}};
    const QImage avecPoints = GraphePressionVentilateur(v, s, true, 1.0, 289, 200, 3, &points);
    const QImage sansPoints = GraphePressionVentilateur(v, s, true, 1.0, 289, 200, 3);
    EXPECT_EQ(avecPoints.size(), QSize(289, 200));
    // The subtitle band (7 % of the height) only without caller points: the
    // whole plot then sits lower, so the pictures differ along the top.
    EXPECT_NE(avecPoints, sansPoints);

    // The painter form draws the same chart on a PDF page.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QPdfWriter pdf(dossier.filePath(QStringLiteral("fiche.pdf")));
    QPainter peintre(&pdf);
    GraphePressionVentilateur(peintre, v, s, true, 1.0, 2500, 1600, 2);
    EXPECT_TRUE(peintre.end());
}

// A point the fan does not reach (a real flow past the end of its curve) is
// drawn apart from the curve's points: a red ring with its warning, not a
// black dot as if the curve passed there; the other points stay dots.
TEST_F(GrapheVentilateur, PointHorsCourbeDessineAPart)
{
    TBaseVentilateur v;
    TSaisie s;
    RemplitGurbixDeuxVitesses(v, s);
    // Pixels of a colour: strong red (the ring; the top curve is red too),
    // near black (the dots, the axes and the texts).
    const auto compte = [](const QImage &image, bool rouge) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += rouge ? (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                           : (c.red() < 50 && c.green() < 50 && c.blue() < 50);
            }
        return n;
    };
    const auto dessin = [&](const QString &avertissement) {
        std::vector<TGraphePersonalMark> points(2);
        points[0] = {4500, 75, 0, {}};
        points[1] = {9000, 300, 0, avertissement};
        return GraphePressionVentilateur(v, s, true, 1.0, 578, 400, 3, &points);
    };
    const QImage surLaCourbe = dessin(QString());
    const QImage horsCourbe = dessin(QStringLiteral("PB Ventilateur"));
    EXPECT_GT(compte(horsCourbe, true), compte(surLaCourbe, true) + 60);
    EXPECT_LT(compte(horsCourbe, false), compte(surLaCourbe, false) - 20);

    TGrapheData g;
    // Several points past the curve: one label, beside the first.
    const QString pb = QStringLiteral("PB Ventilateur");
    std::vector<TGraphePersonalMark> points{{4500, 75, 0, {}}, {9000, 300, 0, pb}, {9100, 290, 0, pb}};
    g.AddPersonnalMarksPression(points);
    ASSERT_EQ(g.Marks.size(), 3u);
    EXPECT_FALSE(g.Marks[0]->horsCourbe);
    EXPECT_TRUE(g.Marks[0]->liste.isEmpty());
    EXPECT_TRUE(g.Marks[1]->horsCourbe);
    EXPECT_EQ(g.Marks[1]->liste, QStringList{pb});
    EXPECT_TRUE(g.Marks[2]->horsCourbe);
    EXPECT_TRUE(g.Marks[2]->liste.isEmpty());
}

// A report picture (289 x 200, report mode) shows its title whole: the
// descenders of « Wistorelag » (and of g, q, p, y) keep their ink inside the
// title band, as many rows of ink as the same title drawn in a picture with
// room to spare (the same fonts, a band twice as tall). Without points the
// subtitle band follows; with them the plot does.
TEST_F(GrapheVentilateur, TitreEntierDansLesImagesDesRapports)
{
    TBaseVentilateur v;
    TSaisie s;
    RemplitGurbixDeuxVitesses(v, s);
    // Rows of the title band [0, 8 % of the height) that hold ink, in the
    // middle half of the width where the centred title lies (the top labels
    // of the pressure scale reach into the band on the left).
    const auto lignesEncrees = [](const QImage &image) {
        std::pair<int, int> lignes{-1, -1};
        const int bande = static_cast<int>(0.08 * image.height());
        for (int y = 0; y < bande; ++y)
            for (int x = image.width() / 4; x < 3 * image.width() / 4; ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    if (lignes.first < 0)
                        lignes.first = y;
                    lignes.second = y;
                    break;
                }
        return lignes;
    };
    const std::vector<TGraphePersonalMark> points{{4500, 75, 0, {}}};
    for (const char *titre : {"Wistorelag", "Wistorelag gqpy"}) {
        for (const bool avecPoints : {true, false}) {
            SCOPED_TRACE(std::string(titre) + (avecPoints ? ", with points" : ", without points"));
            v.Nom = QString::fromUtf8(titre);
            const auto petite = lignesEncrees(GraphePressionVentilateur(v, s, true, 1.0, 289, 200, 3,
                                                                        avecPoints ? &points : nullptr));
            const auto grande = lignesEncrees(GraphePressionVentilateur(v, s, true, 1.0, 289, 400, 3,
                                                                        avecPoints ? &points : nullptr));
            ASSERT_GE(grande.first, 0);
            ASSERT_GE(petite.first, 0);
            EXPECT_EQ(petite.second - petite.first, grande.second - grande.first);
        }
    }
}

TEST_F(GrapheVentilateur, TwoSpeedFanChartMatchesItsReference)
{
    TBaseVentilateur v;
    TSaisie s;
    RemplitGurbixDeuxVitesses(v, s);
    ASSERT_NEAR(v.PointPressionSurCourbeGv_AQmax, 388.0, 0.5);
    ASSERT_NEAR(v.PointPressionSurCourbePv_AQmin, 97.0, 0.5);

    const QImage image = GraphePressionVentilateur(v, s, true, 1.0, 900, 600, 0);
    TestSupport::compareAvecReference(image, TestSupport::dataPath(QStringLiteral("graphe/gurbix_500_2v.png")));
}

// The duty marks of a two-speed fan at every size the program draws it (the
// column page's small curve, its zoom, the fan module's curve, the report
// thumbnail, the data sheet): no label lies over another one, no point is
// drawn over a label, and every label stays inside the plot with its leader
// line ending at its own point; the small curves show the points alone.
// With TMX_CAPTURES set to a folder, each chart is saved there.
TEST_F(GrapheVentilateur, EtiquettesDesDeuxVitessesSansChevauchement)
{
    TBaseVentilateur v;
    TSaisie s;
    RemplitGurbixDeuxVitesses(v, s);
    const struct {
        int largeur, hauteur, mode;
    } tailles[] = {{900, 600, 0}, {420, 300, 3}, {300, 230, 3}, {289, 200, 3}, {700, 460, 1}, {400, 300, 1},
                   {2500, 1600, 2}};
    for (const auto &t : tailles) {
        SCOPED_TRACE(::testing::Message() << t.largeur << "x" << t.hauteur << " mode " << t.mode);
        TGrapheVcl graphe;
        graphe.LoadDataFromVentilateur(v, false, s);
        graphe.AddMarksPression(v, s);
        graphe.LoadGraphePressionFromVentilateur(v, true, 1.0);
        graphe.SousTitre.visible = true;
        const QImage image = graphe.Draw(t.largeur, t.hauteur, t.mode);
        if (const QString dossier = qEnvironmentVariable("TMX_CAPTURES"); !dossier.isEmpty())
            image.save(QStringLiteral("%1/graphe_2v_%2x%3.png").arg(dossier).arg(t.largeur).arg(t.hauteur));
        ASSERT_EQ(graphe.Marks.size(), 4u);
        // The small curves' labels (5 points) would not be read: dots only.
        if (t.mode == 3) {
            for (const auto &m : graphe.Marks)
                EXPECT_FALSE(m->emplacement.active);
            continue;
        }
        const double r = 0.008 * t.largeur; // the dots' radius
        const auto seCoupent = [](const TGrapheMarkBound &a, const TGrapheMarkBound &b) {
            return a.Xmin < b.Xmax && b.Xmin < a.Xmax && a.Ymin < b.Ymax && b.Ymin < a.Ymax;
        };
        for (std::size_t i = 0; i < graphe.Marks.size(); ++i) {
            const TGrapheMark &m = *graphe.Marks[i];
            ASSERT_TRUE(m.emplacement.active) << i;
            const TGrapheMarkBound &b = m.emplacement.boundEtiquetteOnly;
            EXPECT_GE(b.Xmin, graphe.EchelleBas.bound.Left - 0.5) << i;
            EXPECT_LE(b.Xmax, graphe.EchelleBas.bound.Right + 0.5) << i;
            EXPECT_GE(b.Ymin, graphe.EchelleGauche.bound.Top - 0.5) << i;
            EXPECT_LE(b.Ymax, graphe.EchelleGauche.bound.Bottom + 0.5) << i;
            // The leader joins the label to its own point.
            EXPECT_TRUE(PointDansMarkBound(m.emplacement.PointDattache, b)) << i;
            for (std::size_t j = 0; j < graphe.Marks.size(); ++j) {
                const TGrapheMark &autre = *graphe.Marks[j];
                const TGrapheMarkBound point{autre.px - r, autre.py - r, autre.px + r, autre.py + r};
                EXPECT_FALSE(seCoupent(b, point)) << "label " << i << " over point " << j;
                if (j > i) {
                    EXPECT_FALSE(seCoupent(b, autre.emplacement.boundEtiquetteOnly)) << "labels " << i << " and " << j;
                }
            }
        }
    }
}
