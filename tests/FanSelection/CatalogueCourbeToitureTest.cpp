// The roof-fan chart: its highest pressure, its model (curves, corrections,
// marks, labels) and its drawing; and the text-file reader of the
// documentation list.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/ChargeListeDepuisFichier.h"
#include "FanSelection/Engine/Catalogues/CourbeVentilateurToiture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A fan whose pressure falls with the flow: 600 - 0.0001 Q^2 Pa up to 2000 m3/h.
TEnr_Vent_Selec ventilateur()
{
    TEnr_Vent_Selec v;
    v.FType = QStringLiteral("Gurbix");
    v.deb_max = 2000;
    v.a0 = 600;
    v.a2 = -0.0001;
    v.b0 = 500;
    v.b2 = -0.0001;
    v.minA0 = 300;
    v.minA2 = -0.0001;
    v.d2 = 0.00005;
    v.e2 = 0.00002;
    v.RatioWistorelag = 55;
    v.PDCRaccordement = 12;
    return v;
}

int pixelsDeCouleur(const QImage &image, const QColor &couleur)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == couleur;
    return n;
}

} // namespace

TEST(CatalogueCourbeToiture, PressionMaximale)
{
    TEnr_Vent_Selec v = ventilateur();
    // The largest value over 200..2000 is at 200: 600 - 4 = 596.
    EXPECT_NEAR(PressionMaxCourbe(v, {v.a0, v.a1, v.a2, v.a3, v.a4, v.a5}), 1.02 * 596.0, 1e-3);
    // A curve below 0 everywhere gives 0; a rising curve takes its end.
    EXPECT_DOUBLE_EQ(PressionMaxCourbe(v, {-5, 0, 0, 0, 0, 0}), 0.0);
    EXPECT_NEAR(PressionMaxCourbe(v, {0, 0.5, 0, 0, 0, 0}), 1.02 * 1000.0, 1e-9);
    // Overflow is a calculation error.
    EXPECT_DOUBLE_EQ(PressionMaxCourbe(v, {0, 0, 0, 0, 0, 1e300}), 0.0);
    v.deb_max = 20000000;
    EXPECT_DOUBLE_EQ(PressionMaxCourbe(v, {1, 0, 0, 0, 0, 0}), 0.0);

    DefinitCourbeCourante({1, 2, 3, 0, 0, 0});
    EXPECT_FLOAT_EQ(PolynomeCourbeCourante(2.0f), 17.0f);
}

TEST(CatalogueCourbeToiture, ModeleDuGraphe)
{
    const TEnr_Vent_Selec v = ventilateur();
    // Without scenarios: the duty point on the curve, its label, the system point.
    TModeleCourbeToiture m = ModeleCourbeVentilateur(v, nullptr, QStringLiteral("Titre"), 200, 1000, false, true, {});
    ASSERT_FALSE(m.vide);
    EXPECT_DOUBLE_EQ(m.debitMax, 2000);
    ASSERT_EQ(m.courbes.size(), 1u);
    EXPECT_EQ(m.courbes[0].couleur, QColor(255, 0, 0));
    EXPECT_EQ(m.courbes[0].epaisseur, 3);
    EXPECT_DOUBLE_EQ(m.courbes[0].coefficients[2], -0.0001); // one connection flag only: no correction
    ASSERT_EQ(m.marques.size(), 2u);
    EXPECT_NEAR(m.marques[0].point.y(), 500.0, 1e-3);
    EXPECT_EQ(m.marques[1].point, QPointF(1000, 212));
    EXPECT_EQ(m.marques[1].couleur, QColor(0, 0, 255));
    ASSERT_EQ(m.textes.size(), 1u);
    EXPECT_EQ(m.textes[0].texte, QStringLiteral("Débit : 1000 m³/h, Pression : 500 Pa"));
    EXPECT_EQ(m.textes[0].point, QPointF(1010, 510));
    EXPECT_EQ(m.titre, QStringLiteral("Titre"));

    // Both connection flags on an extraction conduit correct every curve;
    // an adjustable fan adds its minimum curve and opening label, and with the
    // enlarged chart shown its second curve.
    TEnr_Vent_Selec w = v;
    w.FType = QStringLiteral("WistoreLAGR");
    m = ModeleCourbeVentilateur(w, nullptr, QString(), 0, 1000, true, true, {0, true});
    ASSERT_EQ(m.courbes.size(), 3u);
    EXPECT_EQ(m.courbes[0].couleur, QColor(255, 236, 236));
    EXPECT_EQ(m.courbes[1].couleur, QColor(245, 174, 10));
    for (const TCourbeGraphe &c : m.courbes)
        EXPECT_NEAR(c.coefficients[2], -0.0001 - 0.00005 + 0.00002, 1e-15);
    EXPECT_TRUE(m.textes[0].enHautADroite);
    EXPECT_EQ(m.textes[0].texte, QStringLiteral("Ouverture = 55%"));
    EXPECT_NEAR(m.marques[0].point.y(), 600 - 0.00013 * 1e6, 1e-3);

    w.FType = QStringLiteral("WistoreLAGEL");
    w.RatioWistorelag = -1;
    m = ModeleCourbeVentilateur(w, nullptr, QString(), 0, 1000, true, true, {1, false});
    ASSERT_EQ(m.courbes.size(), 2u); // no correction on a supply-air conduit, no second curve
    EXPECT_DOUBLE_EQ(m.courbes[1].coefficients[2], -0.0001);
    EXPECT_EQ(m.textes[0].texte, QStringLiteral("Ouverture = Hors du domaine réglable"));

    // With scenarios: one navy mark each, read as integers.
    LstXMLScenario scenarios(2);
    scenarios[0].DebitTotal = QStringLiteral("1200");
    scenarios[0].PDCTotale = QStringLiteral("350");
    scenarios[1].DebitTotal = QStringLiteral("x");
    scenarios[1].PDCTotale = QStringLiteral("12,5");
    m = ModeleCourbeVentilateur(v, &scenarios, QString(), 0, 0, false, false, {});
    ASSERT_EQ(m.marques.size(), 2u);
    EXPECT_EQ(m.marques[0].point, QPointF(1200, 350));
    EXPECT_EQ(m.marques[1].point, QPointF(0, 0));
    EXPECT_EQ(m.marques[0].couleur, QColor(0, 0, 128));
    EXPECT_TRUE(m.textes.empty());

    TEnr_Vent_Selec nul = v;
    nul.a0 = nul.a2 = 0;
    EXPECT_TRUE(ModeleCourbeVentilateur(nul, nullptr, QString(), 0, 0, false, false, {}).vide);
}

TEST(CatalogueCourbeToiture, Dessin)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    TEnr_Vent_Selec v = ventilateur();
    v.FType = QStringLiteral("WistoreLAGR");
    {
        QPainter p(&image);
        DessineCourbeVentilateur(p, image.rect(), v, nullptr, QStringLiteral("Gurbix"), 200, 1000, false, false, {});
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_GT(pixelsDeCouleur(image, QColor(255, 0, 0)), 100);
    EXPECT_GT(pixelsDeCouleur(image, QColor(255, 236, 236)), 50);

    // All pressure coefficients 0: nothing is drawn, not even the background.
    image.fill(QColor(1, 2, 3));
    v.a0 = v.a2 = 0;
    {
        QPainter p(&image);
        DessineCourbeVentilateur(p, image.rect(), v, nullptr, QString(), 0, 0, false, false, {});
    }
    EXPECT_EQ(pixelsDeCouleur(image, QColor(1, 2, 3)), 400 * 300);
}

// The duty label stays whole inside the chart: near the right or top edge
// it is moved back in; elsewhere it keeps its place.
TEST(CatalogueCourbeToiture, LibelleDansLaZone)
{
    const QRectF zone(0, 0, 400, 300);
    struct Cas {
        QPointF origine, attendu;
    } const cas[] = {
        {{100, 150}, {100, 150}}, // room enough
        {{350, 150}, {298, 150}}, // would end past the right edge: ends 2 px before it
        {{100, 5}, {100, 12}},    // would cross the top: its top 2 px below it
        {{350, 0}, {298, 12}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(PlaceLibelleDansZone(c.origine, 100, 10, zone), c.attendu) << c.origine.x() << " " << c.origine.y();
    // A label wider than the zone starts at its left edge.
    EXPECT_EQ(PlaceLibelleDansZone({50, 150}, 500, 10, zone).x(), 2.0);
}

TEST(CatalogueCourbeToiture, ListeDepuisUnFichier)
{
    CatalogueFixtures::DossierTemporaire d;
    d.ecrit(QStringLiteral("liste.txt"), QStringLiteral("un\r\ndeux\r\n"));
    d.ecrit(QStringLiteral("vide.txt"), QString());
    QString erreur;
    const auto liste = ChargeListeDepuisFichier(d.chemin() + QStringLiteral("liste.txt"), &erreur);
    ASSERT_TRUE(liste.has_value());
    EXPECT_EQ(*liste, (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
    EXPECT_FALSE(ChargeListeDepuisFichier(d.chemin() + QStringLiteral("vide.txt"), &erreur).has_value());
    EXPECT_TRUE(erreur.isEmpty());
    EXPECT_FALSE(ChargeListeDepuisFichier(d.chemin() + QStringLiteral("absent.txt"), &erreur).has_value());
    EXPECT_TRUE(erreur.contains(QStringLiteral("absent.txt")));
}
