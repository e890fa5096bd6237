// Page helpers of the reports: the page geometry in both orientations, the
// pixel-to-point conversion, text alignment, the decoration's page counter
// and font, and how pictures are fitted.
#include "RapportFixtures.h"
#include "common/TestSupport.h"

#include "StudyPrinting/Engine/Pdf/GeometriePage.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A box in centimetres.
struct BoiteCm {
    double gauche, haut, droite, bas;
};

void attendBoite(const QRectF &r, const BoiteCm &b, const char *quoi)
{
    EXPECT_NEAR(r.left() / kPointsParCm, b.gauche, 1e-9) << quoi;
    EXPECT_NEAR(r.top() / kPointsParCm, b.haut, 1e-9) << quoi;
    EXPECT_NEAR(r.right() / kPointsParCm, b.droite, 1e-9) << quoi;
    EXPECT_NEAR(r.bottom() / kPointsParCm, b.bas, 1e-9) << quoi;
}

// Dark pixels of a page rendering in a box of pixels.
int Encre(const QImage &image, const QRect &zone)
{
    int n = 0;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

} // namespace

TEST(PagePdf, PortraitAndLandscapeGeometry)
{
    struct Cas {
        int orientation;
        double largeur, hauteur;
        BoiteCm corps, logo, legende00, legende21, societe;
        double separateur;
    };
    const Cas cas[] = {
        {0, 21, 29.7, {0.5, 4, 20.5, 26.15}, {18.2, 26.9, 20.5, 29.2}, {4.5, 26.85, 9, 27.25}, {14.5, 27.25, 19, 27.65},
         {4.5, 27.93, 17.97, 28.21}, 26.65},
        {2, 29.7, 21, {0.5, 4, 29.2, 17.45}, {26.9, 18.2, 29.2, 20.5}, {4.5, 18.15, 9, 18.55}, {14.5, 18.55, 19, 18.95},
         {4.5, 19.23, 26.67, 19.51}, 17.95},
        {7, 21, 29.7, {0.5, 4, 20.5, 26.15}, {18.2, 26.9, 20.5, 29.2}, {4.5, 26.85, 9, 27.25}, {14.5, 27.25, 19, 27.65},
         {4.5, 27.93, 17.97, 28.21}, 26.65},
    };
    for (const Cas &c : cas) {
        const TGeometriePage g = TGeometriePage::A4(c.orientation);
        EXPECT_EQ(g.LargeurCm(), c.largeur);
        EXPECT_EQ(g.HauteurCm(), c.hauteur);
        attendBoite(g.ZoneCorps(), c.corps, "body");
        attendBoite(g.Logo(), c.logo, "logo");
        attendBoite(g.CaseLegende(0, 0), c.legende00, "caption 1, row 1");
        attendBoite(g.CaseLegende(2, 1), c.legende21, "caption 3, row 2");
        attendBoite(g.LigneSociete(), c.societe, "company line");
        EXPECT_NEAR(g.YSeparateur() / kPointsParCm, c.separateur, 1e-9);
        EXPECT_NEAR(g.MentionLegale().top(), g.LigneSociete().bottom() + g.ConvertirCmHauteur(0.4 / 3), 1e-9);
        EXPECT_NEAR(g.MentionLegale().height(), g.ConvertirCmHauteur(1.2), 1e-9);
    }
    // Before any page, nothing converts.
    EXPECT_EQ(TGeometriePage().ConvertirCmLargeur(10), 0.0);
    EXPECT_EQ(TGeometriePage().ConvertirCmHauteur(10), 0.0);

    EXPECT_FLOAT_EQ(PixelsEnPoints(10), 7.5f);
    EXPECT_FLOAT_EQ(PixelsEnPoints(11), 8.25f);
    EXPECT_FLOAT_EQ(PixelsEnPoints(12), 9.0f);
    EXPECT_FLOAT_EQ(PixelsEnPoints(20), 15.0f);
}

TEST(PagePdf, AlignmentCodesPageCounterAndFont)
{
    TDocumentPdf pdf;
    NouvellePageA4(pdf, 0);
    SetPoliceNormale(pdf, QStringLiteral("Arial"), 10);
    const QString texte = QStringLiteral("Débit");
    const double largeur = LargeurTexte(pdf, texte);
    const QRectF boite(100, 100, 300, 50);
    auto dessine = [&](int code) {
        return DessinerTexte(pdf, texte, code, boite.left(), boite.top(), boite.right(), boite.bottom(), Qt::black);
    };
    const QRectF centre = dessine(kAligneCentre), gauche = dessine(kAligneGauche), droite = dessine(kAligneDroite),
                 garde = dessine(0);
    EXPECT_NEAR(centre.center().x(), boite.center().x(), 0.5);
    EXPECT_NEAR(gauche.left(), boite.left(), 0.5);
    EXPECT_NEAR(droite.right(), boite.right(), 0.5);
    EXPECT_NEAR(garde.right(), boite.right(), 0.5); // 0 keeps the last alignment
    EXPECT_NEAR(gauche.width(), largeur, 0.5);
    EXPECT_NEAR(gauche.height(), HauteurTexte(pdf, texte), 1e-9);
    // A long text wraps at the box's width.
    const QString long_ = QStringLiteral("Ventilateur de désenfumage à deux vitesses ").repeated(4);
    EXPECT_GT(HauteurTexteDansRectangle(pdf, long_, QRectF(0, 0, 200, 10)), 2.5 * HauteurTexte(pdf, long_));

    // The decorated pages show the counter's value, which then grows by one;
    // the font is the caller's again afterwards.
    SetPoliceGras(pdf, QStringLiteral("Courier"), 13.0f);
    pdf.Police().couleur = Qt::red;
    int page = 1;
    double y = 0;
    NouvellePageAvecEntete(pdf, RapportFixtures::Ressource(QStringLiteral("Image/")), page, QStringLiteral("P"),
                           QStringLiteral("T"), QStringLiteral("1.0"), y);
    NouvellePageA4(pdf, 2);
    NouvellePageAvecEntete(pdf, RapportFixtures::Ressource(QStringLiteral("Image/")), page, QStringLiteral("P"),
                           QStringLiteral("T"), QStringLiteral("1.0"), y);
    EXPECT_EQ(page, 3);
    EXPECT_NEAR(y, ConvertirCmHauteur(pdf, 4.0), 1e-9);
    EXPECT_EQ(pdf.Police().nom, QStringLiteral("Courier"));
    EXPECT_EQ(pdf.Police().taille, 13.0);
    EXPECT_TRUE(pdf.Police().gras);
    EXPECT_EQ(pdf.Police().couleur, QColor(Qt::red));
    EXPECT_EQ(LargeurPageCm(pdf), 29.7);
    EXPECT_EQ(HauteurPageCm(pdf), 21.0);

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("pages.pdf"));
    TestSupport::writeFile(fichier, pdf.Termine());
    int pages = 0;
    const QString texteLu = RapportFixtures::VerifiePdf(fichier, &pages);
    EXPECT_EQ(pages, 2);
    for (const char *attendu : {"Page : 1", "Page : 2", "Nom du projet", "Technique : T", "Version : 1.0", "KELVO SAS"})
        EXPECT_TRUE(texteLu.contains(QString::fromUtf8(attendu))) << attendu;
    EXPECT_TRUE(RapportFixtures::Outil(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("2"),
                                                                    QStringLiteral("-l"), QStringLiteral("2"), fichier})
                    .contains(QStringLiteral("842 x 595")));
}

TEST(PagePdf, SmallPictureKeptAtItsSizeSmallBitmapEnlarged)
{
    QTemporaryDir dossier;
    QImage petite(20, 20, QImage::Format_RGB32);
    petite.fill(Qt::black);
    const QString image = dossier.filePath(QStringLiteral("petite.png"));
    ASSERT_TRUE(petite.save(image));

    EXPECT_EQ(AjusteDansBoite(QSizeF(20, 20), QRectF(0, 0, 200, 100), false), QRectF(90, 40, 20, 20));
    EXPECT_EQ(AjusteDansBoite(QSizeF(20, 20), QRectF(0, 0, 200, 100), true), QRectF(50, 0, 100, 100));
    EXPECT_EQ(AjusteDansBoite(QSizeF(400, 100), QRectF(0, 0, 200, 100), false), QRectF(0, 25, 200, 50));

    TDocumentPdf pdf;
    NouvellePageA4(pdf, 0);
    DessinerImageFichier(pdf, image, 0, 0, 200, 200);
    DessinerBitmap(pdf, petite, 300, 0, 500, 200, 0.05); // 10 units of margin on each side
    DessinerImageFichier(pdf, dossier.filePath(QStringLiteral("absente.png")), 0, 300, 200, 500);
    const QString fichier = dossier.filePath(QStringLiteral("images.pdf"));
    TestSupport::writeFile(fichier, pdf.Termine());
    RapportFixtures::VerifiePdf(fichier);
    const QImage page = RapportFixtures::PagePdf(fichier, 1, 72); // one pixel a point
    EXPECT_NEAR(Encre(page, QRect(0, 0, 200, 200)), 400, 60);
    EXPECT_EQ(Encre(page, QRect(85, 85, 4, 4)), 0);
    EXPECT_NEAR(Encre(page, QRect(300, 0, 200, 200)), 180 * 180, 800);
    EXPECT_EQ(Encre(page, QRect(0, 300, 200, 200)), 0);
}

TEST(PagePdf, DocumentWithoutPagesGivesNoBytes)
{
    // A PDF holds one page at least: a report with nothing to print writes
    // no file (its caller reports why).
    TDocumentPdf pdf;
    EXPECT_TRUE(pdf.Termine().isEmpty());
}

// The study's name stands on the one line of its box in the page foot: as
// it is when it fits, smaller when it is long, cut with an ellipsis when it
// is longer still; never on a second line that the box would cut.
TEST(PagePdf, StudyNameOnOneLineOfTheFoot)
{
    struct Cas {
        QString nom;
        bool entier;  // drawn whole
        bool reduit;  // below 8 pt
    };
    const Cas cas[] = {
        {QStringLiteral("Résidence Les Tilleuls"), true, false},
        {QStringLiteral("Centre d'affaires Le Belvédère B"), true, true},
        {QStringLiteral("Résidence Les Tilleuls - Bâtiment A - extension et réhabilitation des circulations"), false, true},
    };
    QTemporaryDir dossier;
    for (const Cas &c : cas) {
        TDocumentPdf pdf;
        NouvellePageA4(pdf, 0);
        const QRectF boite = pdf.Page().CaseLegende(0, 1);
        const double largeur = boite.width() - ConvertirCmLargeur(pdf, 0.3); // clear of the next column
        SetPoliceNormale(pdf, QStringLiteral("Arial"), 8);
        const QString texte = TexteSurUneLigne(pdf, c.nom, largeur, 6.0);
        EXPECT_LE(LargeurTexte(pdf, texte), largeur) << c.nom.toStdString();
        EXPECT_GE(pdf.Police().taille, 6.0);
        EXPECT_EQ(texte == c.nom, c.entier) << texte.toStdString();
        EXPECT_EQ(pdf.Police().taille < 8.0, c.reduit) << c.nom.toStdString();
        if (!c.entier) {
            EXPECT_TRUE(texte.endsWith(QStringLiteral("…")) && c.nom.startsWith(texte.chopped(1))) << texte.toStdString();
        }

        // On the page: the name's letters lie within its line, nothing under it.
        int page = 1;
        double y = 0;
        NouvellePageAvecEntete(pdf, RapportFixtures::Ressource(QStringLiteral("Image/")), page, c.nom,
                               QStringLiteral("Désenfumage"), QStringLiteral("1.0"), y);
        const QString fichier = dossier.filePath(QStringLiteral("pied.pdf"));
        TestSupport::writeFile(fichier, pdf.Termine());
        // The text as read back, its "ff" ligature undone: the name on one line.
        const QString lu = RapportFixtures::VerifiePdf(fichier).replace(QChar(0xFB00), QStringLiteral("ff"));
        EXPECT_TRUE(lu.contains(texte)) << lu.toStdString();
        const QImage image = RapportFixtures::PagePdf(fichier, 1, 144);
        const double pixelsParPoint = 2.0;
        const QRect ligne = QRectF(boite.topLeft() * pixelsParPoint, boite.size() * pixelsParPoint).toAlignedRect();
        EXPECT_GT(Encre(image, ligne), 0) << c.nom.toStdString();
        const QRect dessous(ligne.left(), ligne.bottom() + 1, ligne.width(),
                            int(pdf.Page().LigneSociete().top() * pixelsParPoint) - ligne.bottom() - 2);
        EXPECT_EQ(Encre(image, dessous), 0) << c.nom.toStdString();
    }
}
