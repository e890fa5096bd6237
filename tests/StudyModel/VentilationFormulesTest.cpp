// Fan affinity laws, small numeric routines, logarithmic axis and product
// pictures.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Ventilation/AxeLogarithmique.h"
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"
#include "common/TestSupport.h"

#include <QImage>
#include <QTemporaryDir>

#include <vector>

namespace {

TEST(VentilationFormules, LoisDeSimilitude)
{
    // Same speed: the curve value at Q.
    EXPECT_DOUBLE_EQ(CalculPressionRPM(0.001, -0.02, 0.5, 300, 10, 1400, 1400), 1 - 2 + 5 + 300);
    // Double speed, a curve of A0 only: four times A0.
    EXPECT_DOUBLE_EQ(CalculPressionRPM(0, 0, 0, 250, 123, 1000, 2000), 1000);
    // Cubic term divided by the ratio, the others multiplied by it.
    EXPECT_DOUBLE_EQ(CalculPressionRPM(2, 0, 0, 0, 1, 1000, 2000), 1);
    EXPECT_DOUBLE_EQ(CalculPressionRPM(1, 1, 1, 1, 1, 0, 1000), 0);   // no speed R1
    EXPECT_DOUBLE_EQ(CalculPressionRPM(1, 1, 1, 1, 1, 1000, 0), 0);   // cubic term over a zero ratio
    EXPECT_DOUBLE_EQ(CalculPressionRPM(0, 1, 1, 1, 2, 1000, 0), 4);   // no cubic term: no division

    EXPECT_DOUBLE_EQ(CalculConsoRPM(0.001, 0.02, 0.5, 40, 0, 0, 0, 1, 10, 900, 900), 1 + 2 + 5 + 40);
    // r = 2: W = A0 r^3, K = Ka0 + Ka1 R2.
    EXPECT_DOUBLE_EQ(CalculConsoRPM(0, 0, 0, 10, 0, 0, 0.001, 1, 5, 1000, 2000), 80 * 3);
    EXPECT_DOUBLE_EQ(CalculConsoRPM(1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 1000), 0);
}

TEST(VentilationFormules, NombresDivers)
{
    struct Cas { double x1, x2, y1, y2, x, attendu; };
    const Cas interpolations[] = {
        {35, 60, 10, 20, 70, 20},   // x clamped to x2
        {35, 60, 10, 20, 10, 10},   // x clamped to x1
        {35, 60, 10, 20, 47.5, 15},
        {0, 60, 10, 20, 40, 20},    // a zero bound gives y2
        {35, 0, 10, 20, 40, 20},
        {40, 40, 10, 20, 40, 20},   // no line between equal bounds
    };
    for (const Cas &c : interpolations)
        EXPECT_DOUBLE_EQ(InterpolationLineaireBornee(c.x1, c.x2, c.y1, c.y2, c.x), c.attendu) << c.x1 << " " << c.x;

    EXPECT_EQ(CalculSFP(500, 3600), 500);
    EXPECT_EQ(CalculSFP(500, 0), 0);
    EXPECT_EQ(CalculSFP(1000, 7000), 514);   // truncated
    EXPECT_EQ(CalculSFP(1e300, 1), 0);       // outside the integer range
    EXPECT_DOUBLE_EQ(ConversionMmEnM(1250), 1.25);

    struct Binome { int n, k; double attendu; };
    const Binome binomes[] = {{5, 2, 10}, {5, -1, 0}, {5, 5, 1}, {5, 0, 1}, {5, 1, 5}, {5, 4, 5},
                              {10, 3, 120}, {20, 10, 184756}, {3, 5, 0}};
    for (const Binome &b : binomes)
        EXPECT_DOUBLE_EQ(CoefficientBinomial(b.n, b.k), b.attendu) << b.n << " " << b.k;

    TMinmax a{5, 30};
    TMinmax r;
    AjouteMinmax(a, TMinmax{10, 45}, r);
    EXPECT_DOUBLE_EQ(r.min, 15);
    EXPECT_DOUBLE_EQ(r.max, 75);
    InitMinmax(a);
    EXPECT_DOUBLE_EQ(a.min, 0);
    EXPECT_DOUBLE_EQ(a.max, 0);

    struct Ventilo { int CurrentTypeVentilateur; };
    EXPECT_EQ(GetTypeVentilationCourant(Ventilo{1}), 2);
    EXPECT_EQ(GetTypeVentilationCourant(Ventilo{2}), 3);
    EXPECT_EQ(GetTypeVentilationCourant(Ventilo{0}), -1);

    EXPECT_EQ(CodeNumeriqueTexte(QString()), 0u);
    EXPECT_EQ(CodeNumeriqueTexte("AB"), 0x41u + (0x42u << 8));
    // The fifth character is not shifted again (8 x 4 mod 32 = 0).
    EXPECT_EQ(CodeNumeriqueTexte("AAAAA"), 0x41u + (0x41u << 8) + (0x41u << 16) + (0x41u << 24) + 0x41u);
    // Shifted bits beyond 32 are lost: 0x0100 << 24 keeps nothing.
    EXPECT_EQ(CodeNumeriqueTexte(QString::fromUtf16(u"aaa\u0100")), 0x61u + (0x61u << 8) + (0x61u << 16));
}

TEST(VentilationAxeLog, PositionDesValeurs)
{
    double pixel = -1;
    EXPECT_TRUE(ValeurVersPixelLog(false, pixel, 0, 200, 10, 1000, 100));
    EXPECT_DOUBLE_EQ(pixel, 100);
    EXPECT_TRUE(ValeurVersPixelLog(false, pixel, 0, 200, 10, 1000, 1));   // below Min: at Min
    EXPECT_DOUBLE_EQ(pixel, 0);
    EXPECT_TRUE(ValeurVersPixelLog(false, pixel, 0, 200, 10, 1000, 1e6)); // clamped to the end
    EXPECT_DOUBLE_EQ(pixel, 200);
    EXPECT_TRUE(ValeurVersPixelLog(true, pixel, 0, 200, 10, 1000, 100));
    EXPECT_DOUBLE_EQ(pixel, 100);
    EXPECT_TRUE(ValeurVersPixelLog(true, pixel, 0, 200, 10, 1000, 1000));
    EXPECT_DOUBLE_EQ(pixel, 0);
    for (double min : {0.0, -5.0, 100.0}) {
        EXPECT_FALSE(ValeurVersPixelLog(false, pixel, 20, 200, min, 100, 50)) << min;
        EXPECT_DOUBLE_EQ(pixel, 20);
    }
}

TEST(VentilationAxeLog, Graduations)
{
    std::vector<double> maj, min;
    int nMaj = -1, nMin = -1;

    double lo = 10, hi = 1000;
    ASSERT_TRUE(CalculeGraduationsLog(lo, hi, maj, nMaj, min, nMin));
    EXPECT_EQ(maj, (std::vector<double>{1000, 100, 10}));
    EXPECT_EQ(nMaj, 3);
    EXPECT_DOUBLE_EQ(lo, 10);
    EXPECT_DOUBLE_EQ(hi, 1000);
    ASSERT_EQ(nMin, 18);   // 900 .. 100, then 90 .. 10
    EXPECT_DOUBLE_EQ(min.front(), 900);
    EXPECT_DOUBLE_EQ(min[8], 100);
    EXPECT_DOUBLE_EQ(min.back(), 10);

    // A range that does not end on decades: the rounded Max comes before the
    // top decade, and the axis starts at the lowest decade inside the range.
    lo = 30, hi = 2500;
    ASSERT_TRUE(CalculeGraduationsLog(lo, hi, maj, nMaj, min, nMin));
    EXPECT_EQ(maj, (std::vector<double>{2500, 1000, 100}));
    EXPECT_DOUBLE_EQ(hi, 2500);
    EXPECT_DOUBLE_EQ(lo, 100);
    ASSERT_EQ(nMin, 10);
    EXPECT_EQ(min.front(), 2000);   // above the largest decade: D0 + D0 x 1
    EXPECT_EQ(min.back(), 100);     // 90 .. 30 trimmed below the new Min
    for (double m : min) {
        EXPECT_LE(m, hi);
        EXPECT_GE(m, lo);
    }

    // A range inside one decade has no decade mark: its ends are the marks
    // and the axis keeps its direction.
    lo = 200, hi = 800;
    ASSERT_TRUE(CalculeGraduationsLog(lo, hi, maj, nMaj, min, nMin));
    EXPECT_EQ(maj, (std::vector<double>{800, 200}));
    EXPECT_DOUBLE_EQ(lo, 200);
    EXPECT_DOUBLE_EQ(hi, 800);

    lo = hi = 42;
    ASSERT_TRUE(CalculeGraduationsLog(lo, hi, maj, nMaj, min, nMin));
    EXPECT_EQ(maj, (std::vector<double>{42}));
    EXPECT_EQ(nMin, 0);

    for (auto [a, b] : {std::pair{0.0, 0.0}, {10.0, -5.0}, {100.0, 50.0}}) {
        lo = a, hi = b;
        EXPECT_FALSE(CalculeGraduationsLog(lo, hi, maj, nMaj, min, nMin)) << a << " " << b;
        EXPECT_EQ(nMaj, 0);
    }

    // Hundreds of decades: the lists stop at their capacity.
    lo = 1e-19, hi = 1e300;
    CalculeGraduationsLog(lo, hi, maj, nMaj, min, nMin);
    EXPECT_LE(nMaj, kMaxGraduationsLog);
    EXPECT_LE(nMin, kMaxGraduationsLog);
    EXPECT_EQ(nMaj, int(maj.size()));
    EXPECT_EQ(nMin, int(min.size()));
}

TEST(VentilationImages, VisuelsImprimables)
{
    EXPECT_TRUE(IsVisuelImprimable("Caisson_CZR_Face.jpg"));
    EXPECT_TRUE(IsVisuelImprimable("Accessoire_ACC_Dimensions.jpg"));
    EXPECT_FALSE(IsVisuelImprimable("caisson_czr_face.jpg"));   // case-sensitive
    EXPECT_FALSE(IsVisuelImprimable(""));
}

TEST(VentilationImages, DimensionsJpeg)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString vrai = dir.filePath("vrai.jpg");
    QImage image(37, 21, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(vrai, "JPG"));

    // A header segment, then a frame header: height 0x0120, width 0x0200.
    auto jpeg = [](unsigned char sof) {
        QByteArray b("\xFF\xD8\xFF\xE0\x00\x06" "ABCD", 10);
        b += QByteArray("\xFF", 1) + char(sof) + QByteArray("\x00\x11\x08\x01\x20\x02\x00", 7);
        return b + QByteArray(64, '\0');
    };
    QByteArray segmentNul("\xFF\xD8\xFF\xE1\x00\x00", 6);   // length 0: must not loop
    segmentNul += QByteArray(64, '\0');

    struct Cas { const char *nom; QByteArray octets; int largeur, hauteur; };
    const Cas cas[] = {
        {"base.jpg", jpeg(0xC0), 512, 288},
        {"etendu.jpg", jpeg(0xC1), 512, 288},
        {"progressif.jpg", jpeg(0xC2), 7, 9},                          // not recognised
        {"pas_jpeg.png", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(40, 'x'), 7, 9},
        {"tronque.jpg", jpeg(0xC0).left(14), 7, 9},
        {"segment_nul.jpg", segmentNul, 7, 9},
        {"vide.jpg", QByteArray(), 7, 9},
    };
    for (const Cas &c : cas) {
        int l = 7, h = 9;
        GetDimensionsJpeg(TestSupport::writeFile(dir.filePath(c.nom), c.octets), l, h);
        EXPECT_EQ(l, c.largeur) << c.nom;
        EXPECT_EQ(h, c.hauteur) << c.nom;
    }
    int l = 7, h = 9;
    GetDimensionsJpeg(vrai, l, h);
    EXPECT_EQ(l, 37);
    EXPECT_EQ(h, 21);
    GetDimensionsJpeg(dir.filePath("absent.jpg"), l, h);
    EXPECT_EQ(l, 37);
}

} // namespace
