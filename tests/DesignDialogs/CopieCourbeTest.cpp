// Rules of the curve export dialog: the list line of a chart, the choices a
// chart allows and where a refused choice moves, the file names.
#include "DesignDialogs/Engine/CopieCourbe.h"
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Every chart is a 640x480 "Pression" chart owned by frmModeTourelle. Only redessinable gives it a
// draw function; without one it is a canvas chart.
TGrapheExportable graphe(bool redessinable, bool bitmap = false, bool etire = false)
{
    TGrapheExportable g;
    g.type = QStringLiteral("Pression");
    g.taille = QSize(640, 480);
    g.bitmap = bitmap;
    g.etire = etire;
    g.proprietaire = QStringLiteral("frmModeTourelle");
    if (redessinable)
        g.dessine = [](QPainter &, const QRect &) {};
    return g;
}

TEST(CopieCourbe, LineOfAChart)
{
    const QString appelante = QStringLiteral("frmModeTourelle");
    // The line starts with a bullet when the caller owns the chart, and index 0 shows as "--". A
    // canvas chart ends in CVM, a redrawable bitmap in BMP, and a redrawable stretched chart in
    // STR.
    EXPECT_EQ(TexteBufferCourbe(0, graphe(true), appelante), QStringLiteral("• -- {Pression} 640x480"));
    EXPECT_EQ(TexteBufferCourbe(2, graphe(true), QStringLiteral("autre")), QStringLiteral("   2 {Pression} 640x480"));
    EXPECT_EQ(TexteBufferCourbe(1, graphe(false, true, true), QString()), QStringLiteral("   1 {Pression} 640x480 CVM"));
    EXPECT_EQ(TexteBufferCourbe(1, graphe(true, true, true), appelante), QStringLiteral("• 1 {Pression} 640x480 BMP"));
    EXPECT_EQ(TexteBufferCourbe(3, graphe(true, false, true), appelante), QStringLiteral("• 3 {Pression} 640x480 STR"));
}

// A canvas chart cannot be redrawn: no high-resolution print, no vector
// file; a choice of those moves to the low-resolution print or the bitmap.
TEST(CopieCourbe, ChoicesOfACanvasChart)
{
    const auto canvas = ChoixExportActifs(graphe(false));
    const std::array<bool, 7> attendusCanvas = {true, true, false, true, false, false, false};
    EXPECT_EQ(canvas, attendusCanvas);
    const auto vectoriel = ChoixExportActifs(graphe(true));
    EXPECT_EQ(vectoriel, (std::array<bool, 7>{true, true, true, true, true, true, true}));
    // For a canvas chart, choice 2 moves to 1 and choices 4 to 6 move to 3. These are exactly the
    // entries that attendusCanvas marks as refused.
    const int deplaces[] = {0, 1, 1, 3, 3, 3, 3};
    for (int choix = 0; choix < kNombreChoixExport; ++choix) {
        EXPECT_EQ(ChoixExportPourGraphe(choix, graphe(false)), deplaces[choix]) << choix;
        EXPECT_EQ(ChoixExportPourGraphe(choix, graphe(true)), choix) << choix;
    }
    EXPECT_EQ(GrossissementExport(kPdfGrossissement1), 1);
    EXPECT_EQ(GrossissementExport(kPdfGrossissement2), 2);
    EXPECT_EQ(GrossissementExport(kPdfGrossissement4), 4);
    // Only the PDF choices carry a magnification; the bitmap file gives 0.
    EXPECT_EQ(GrossissementExport(kFichierBmp), 0);
}

TEST(CopieCourbe, FileNames)
{
    const QString bmp = QStringLiteral(".bmp");
    EXPECT_EQ(NomFichierExport(QStringLiteral("/tmp/courbe"), bmp), QStringLiteral("/tmp/courbe.bmp"));
    EXPECT_EQ(NomFichierExport(QStringLiteral("/tmp/courbe.png"), bmp), QStringLiteral("/tmp/courbe.bmp"));
    // The dot in "v1.2" is not taken as an extension; only the file name's own extension is
    // replaced or added.
    EXPECT_EQ(NomFichierExport(QStringLiteral("/tmp/v1.2/courbe.wmf"), QStringLiteral(".pdf")),
              QStringLiteral("/tmp/v1.2/courbe.pdf"));
    // An empty or blank name gives an empty path rather than a bare extension.
    EXPECT_TRUE(NomFichierExport(QString(), bmp).isEmpty());
    EXPECT_TRUE(NomFichierExport(QStringLiteral("   "), bmp).isEmpty());
}

} // namespace
