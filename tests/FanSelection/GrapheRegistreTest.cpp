// The registry of exportable charts and the chart files it writes: a bitmap
// of the chart on screen, a vector PDF redrawn at a magnification.
#include "FanSelection/Engine/Graphe/RegistreGraphes.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TGrapheExportable graphe(const QString &type, QSize taille, bool redessinable)
{
    TGrapheExportable g;
    g.type = type;
    g.taille = taille;
    g.image = [taille] {
        QImage i(taille, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    };
    if (redessinable)
        g.dessine = [](QPainter &p, const QRect &r) {
            p.fillRect(r, Qt::white);
            p.setPen(QPen(Qt::blue, 3));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Débit (m³/h)"));
        };
    return g;
}

TEST(GrapheRegistre, ChartsComeAndGoInOrder)
{
    TRegistreGraphes r;
    const int a = r.Enregistre(graphe(QStringLiteral("A"), {100, 80}, true));
    const int b = r.Enregistre(graphe(QStringLiteral("B"), {200, 90}, false));
    const int c = r.Enregistre(graphe(QStringLiteral("C"), {300, 70}, true));
    ASSERT_EQ(r.Count(), 3);
    EXPECT_EQ(r.Item(1)->type, QStringLiteral("B"));
    r.Retire(b);
    r.Retire(b);
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r.Position(a), 0);
    EXPECT_EQ(r.Position(c), 1);
    EXPECT_EQ(r.Position(b), -1);
    r.MetAJourTaille(c, {640, 480});
    EXPECT_EQ(r.Item(1)->taille, QSize(640, 480));
    EXPECT_EQ(r.Item(2), nullptr);
    EXPECT_EQ(r.Item(-1), nullptr);
    EXPECT_FALSE(r.Item(1)->bitmap);
}

TEST(GrapheRegistre, BitmapAndVectorFiles)
{
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("courbe.bmp"));
    const QString pdf = dossier.filePath(QStringLiteral("courbe.pdf"));
    QString erreur;

    // A redrawable chart is drawn anew at its size; a canvas one is copied.
    const TGrapheExportable vectoriel = graphe(QStringLiteral("V"), {120, 90}, true);
    ASSERT_TRUE(EnregistreGrapheBmp(vectoriel, bmp, erreur)) << erreur.toStdString();
    QImage lue(bmp);
    ASSERT_EQ(lue.size(), QSize(120, 90));
    EXPECT_EQ(lue.pixelColor(110, 5), QColor(Qt::white));
    const TGrapheExportable canvas = graphe(QStringLiteral("C"), {60, 40}, false);
    ASSERT_TRUE(EnregistreGrapheBmp(canvas, bmp, erreur));
    lue.load(bmp);
    EXPECT_EQ(lue.size(), QSize(60, 40));
    EXPECT_EQ(lue.pixelColor(5, 5), QColor(Qt::red));

    for (int grossissement : {1, 2, 4}) {
        ASSERT_TRUE(EnregistreGraphePdf(vectoriel, pdf, grossissement, erreur)) << erreur.toStdString();
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        EXPECT_TRUE(octets.startsWith("%PDF"));
        // The page is the chart's size on screen times the magnification, in
        // points (96 pixels to the inch; the writer rounds to whole points).
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(octets));
        ASSERT_TRUE(m.hasMatch()) << grossissement;
        EXPECT_NEAR(m.captured(1).toDouble(), 90.0 * grossissement, 1.0) << grossissement;
        EXPECT_NEAR(m.captured(2).toDouble(), 67.5 * grossissement, 1.0) << grossissement;
    }
    EXPECT_FALSE(EnregistreGraphePdf(canvas, pdf, 1, erreur));
    EXPECT_FALSE(erreur.isEmpty());

    // A file that cannot be written says why and leaves nothing.
    const QString dansAbsent = dossier.filePath(QStringLiteral("absent/courbe.bmp"));
    EXPECT_FALSE(EnregistreGrapheBmp(vectoriel, dansAbsent, erreur));
    EXPECT_TRUE(erreur.contains(dansAbsent));
    EXPECT_FALSE(QFile::exists(dansAbsent));
    EXPECT_FALSE(EnregistreGraphePdf(vectoriel, dossier.filePath(QStringLiteral("absent/c.pdf")), 2, erreur));
}

} // namespace
