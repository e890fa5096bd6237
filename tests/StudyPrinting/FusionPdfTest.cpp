// Merging of PDF files: pages in order with their orientation, and a part
// that cannot be read gives its reason, writes nothing and leaves the parts.
#include "RapportFixtures.h"

#include "StudyPrinting/Engine/Pdf/FusionPdf.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "common/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A PDF of pages each saying its text, in the orientation given.
QString Partie(const QString &fichier, const QStringList &textes, int orientation)
{
    // Each text gets its own A4 page, so a part has as many pages as texts, and every page of the
    // part takes the same orientation.
    TDocumentPdf pdf;
    for (const QString &texte : textes) {
        NouvellePageA4(pdf, orientation);
        SetPoliceNormale(pdf, QStringLiteral("Arial"), 20);
        DessinerTexte(pdf, texte, kAligneGauche, 100, 100, 500, 200, Qt::black);
    }
    return TestSupport::writeFile(fichier, pdf.Termine());
}

} // namespace

TEST(FusionPdf, PagesInOrderWithTheirOrientation)
{
    QTemporaryDir dossier;
    // Two pages, then one, then one: four pages in all, and the part made with orientation 2 holds
    // page 3.
    const QStringList parties{Partie(dossier.filePath("1.pdf"), {"Partie un", "Partie un bis"}, 0),
                              Partie(dossier.filePath("2.pdf"), {"Partie deux"}, 2),
                              Partie(dossier.filePath("3.pdf"), {"Partie trois"}, 0)};
    const QString cible = dossier.filePath(QStringLiteral("fusion.pdf"));
    // An empty reason means the merge succeeded.
    EXPECT_EQ(FusionnePdf(parties, cible), QString());
    int pages = 0;
    const QString texte = RapportFixtures::VerifiePdf(cible, &pages);
    EXPECT_EQ(pages, 4);
    // Starting at -1 lets the first text sit at offset 0; a text that is not found gives -1 from
    // indexOf and fails the check.
    qsizetype position = -1;
    // The newline makes the first entry match only the first page's own line, not the start of
    // "Partie un bis".
    for (const char *t : {"Partie un\n", "Partie un bis", "Partie deux", "Partie trois"}) {
        const qsizetype ici = texte.indexOf(QLatin1String(t));
        EXPECT_GT(ici, position) << t;
        position = ici;
    }
    // pdfinfo prints one size line, in points, for each page from 1 to 4.
    const QString infos = RapportFixtures::Outil(
        QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("4"), cible});
    // Page 2 stays portrait A4 (595 x 842) while page 3, from the orientation 2 part, keeps its
    // landscape 842 x 595; the pattern allows padding and decimals after the width.
    EXPECT_TRUE(infos.contains(QRegularExpression(QStringLiteral("Page    2 size: +595[.0-9]* x 842"))));
    EXPECT_TRUE(infos.contains(QRegularExpression(QStringLiteral("Page    3 size: +842[.0-9]* x 595"))));
    // Merging leaves every source part in place.
    for (const QString &p : parties)
        EXPECT_TRUE(QFileInfo::exists(p));
}

TEST(FusionPdf, DamagedPartGivesItsReasonAndKeepsTheParts)
{
    QTemporaryDir dossier;
    const QString bonne = Partie(dossier.filePath("bonne.pdf"), {"Bonne"}, 0);
    QFile source(bonne);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray octets = source.readAll();
    // Only the first half of a valid PDF: its header is intact but its end is gone.
    const QString tronquee = TestSupport::writeFile(dossier.filePath("tronquee.pdf"), octets.left(octets.size() / 2));
    const QString texte = TestSupport::writeFile(dossier.filePath("texte.pdf"), "Ceci n'est pas un PDF.");
    const QString cible = dossier.filePath(QStringLiteral("fusion.pdf"));
    // Each damaged file comes second, after a readable one, so the reason must name the damaged
    // file and no partly merged target may be left behind.
    for (const QString &abimee : {tronquee, texte}) {
        const QString raison = FusionnePdf({bonne, abimee}, cible);
        EXPECT_TRUE(raison.startsWith(QStringLiteral("Le fichier « %1 » est endommagé").arg(QFileInfo(abimee).fileName())))
            << raison.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cible));
        EXPECT_TRUE(QFileInfo::exists(bonne));
        EXPECT_TRUE(QFileInfo::exists(abimee));
    }
    // A missing part, an empty list and a target in a folder that does not exist each give their
    // own reason.
    EXPECT_TRUE(FusionnePdf({bonne, dossier.filePath("absente.pdf")}, cible).contains(QStringLiteral("introuvable")));
    EXPECT_EQ(FusionnePdf({}, cible), QStringLiteral("Aucun document à fusionner."));
    EXPECT_EQ(FusionnePdf({bonne}, dossier.filePath("absent/fusion.pdf")),
              QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : le dossier « %2 » n'existe pas.")
                  .arg(dossier.filePath("absent/fusion.pdf"), dossier.filePath("absent")));
}

// A part that qpdf can only read by repairing it (here its cross-reference
// offset points elsewhere) is refused like a damaged one.
TEST(FusionPdf, PartReadOnlyWithWarningsIsRefused)
{
    QTemporaryDir dossier;
    const QString bonne = Partie(dossier.filePath("bonne.pdf"), {"Bonne"}, 0);
    QFile source(bonne);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray octets = source.readAll();
    // fromLatin1 maps each byte to one character, so the capture's positions are also byte offsets
    // into octets.
    const QRegularExpressionMatch fin =
        QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(QString::fromLatin1(octets));
    ASSERT_TRUE(fin.hasMatch());
    // The startxref value grows by 7, so 1234 would become 1241, and it no longer points at the
    // cross-reference section.
    octets.replace(fin.capturedStart(1), fin.capturedLength(1), QByteArray::number(fin.captured(1).toLongLong() + 7));
    const QString decalee = TestSupport::writeFile(dossier.filePath("decalee.pdf"), octets);
    const QString cible = dossier.filePath(QStringLiteral("fusion.pdf"));
    const QString raison = FusionnePdf({bonne, decalee}, cible);
    EXPECT_TRUE(raison.startsWith(QStringLiteral("Le fichier « decalee.pdf » est endommagé"))) << raison.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cible));
}
