// The study prints drawn to PDF through the same renderer as the printer and
// the preview: the files pass the PDF checks, hold their texts and match the
// reference pages.
#include "ImpressionFixtures.h"
#include "RapportFixtures.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"
#include "StudyPrinting/Engine/Impression/TableauEtude.h"
#include "common/PapierPdf.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ImpressionFixtures;

namespace {

// Writes the pages with a PDF writer prepared with the prints' page layout.
template <typename Dessin>
QString EcritPdf(const QString &chemin, Dessin dessin)
{
    {
        QPdfWriter pdf(chemin);
        pdf.setResolution(300);
        pdf.setPageLayout(MiseEnPageImpressions());
        dessin(pdf);
    }
    // Kept for a look when asked.
    const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS");
    if (!garde.isEmpty()) {
        QDir().mkpath(garde);
        const QString cible = garde + QLatin1Char('/') + QFileInfo(chemin).fileName();
        QFile::remove(cible);
        QFile::copy(chemin, cible);
    }
    return chemin;
}

} // namespace

TEST(ImpressionRendu, FichesDeLExempleEnPdf)
{
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    TOptionsInitCol options;
    struct Fiche {
        const TColonne *colonne;
        const TEtage *etage;
    };
    std::vector<Fiche> fiches;
    for (const TColonne *c : *etude)
        for (const TEtage *e : *c)
            if (e->ComposantPose && (e->Nature == NatureVolet || e->Nature == NatureZobu || e->Nature == NatureOuvrant
                                     || e->Nature == NatureHovimat))
                fiches.push_back({c, e});
    QTemporaryDir dossier;
    std::size_t suivante = 0;
    const QString pdf = EcritPdf(dossier.filePath(QStringLiteral("fiches.pdf")), [&](QPdfWriter &w) {
        ImprimeFeuilles(w, [&](TFeuilleImpression &f) {
            if (suivante >= fiches.size())
                return false;
            const Fiche &fiche = fiches[suivante++];
            ChargementDesDonneesPourImpression(f, *fiche.etage, TextesFicheEtage(*etude, *fiche.colonne, *fiche.etage, options),
                                               Parametres());
            return true;
        });
    });
    int pages = 0;
    const QString texte = RapportFixtures::VerifiePdf(pdf, &pages);
    EXPECT_EQ(pages, static_cast<int>(fiches.size()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Vitesse = 6,3 m/s")));
    // No type under the sheet's smallest designed size, the 5 pt of its
    // legal notice, on any sheet.
    const std::vector<std::vector<double>> tailles = PapierPdf::TaillesDesTextes(pdf);
    ASSERT_EQ(tailles.size(), fiches.size());
    for (std::size_t n = 0; n < tailles.size(); ++n) {
        ASSERT_FALSE(tailles[n].empty()) << "sheet " << n + 1;
        EXPECT_GE(*std::min_element(tailles[n].begin(), tailles[n].end()), 5.0 - 1e-3) << "sheet " << n + 1;
    }
    // Every word within the sheet's band, which fills the page inside its
    // 10 mm margins: none drawn where the band cuts it off (the last line of
    // the legal notice set taller than its bar, say).
    const std::vector<PapierPdf::MotPdf> mots = PapierPdf::MotsDesPages(pdf);
    ASSERT_FALSE(mots.empty());
    for (const PapierPdf::MotPdf &m : mots) {
        const bool dedans = m.gauche >= 10.0 - 0.2 && m.haut >= 10.0 - 0.2 && m.droite <= 287.0 + 0.2 && m.bas <= 200.0 + 0.2;
        EXPECT_TRUE(dedans) << "sheet " << m.page << ": « " << m.texte.toStdString() << " » at " << m.gauche << ", "
                            << m.haut << " - " << m.droite << ", " << m.bas << " mm";
    }
    // The first sheet (the Krabel of VH1): pictures, dimensions and texts in place.
    TestSupport::compareAvecReference(RapportFixtures::PagePdf(pdf, 1, 60),
                                      TestSupport::dataPath(QStringLiteral("impression/fiche_vh1.png")), 0.01, 3.0);
}

TEST(ImpressionRendu, TableauDeLEtudeEnPdf)
{
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    TOptionsImpression options;
    options.TypeImpression = TypeImpressionComplete;
    QTemporaryDir dossier;
    for (uint8_t type : {0, 1}) {
        TTableauEtude t = ChargementGrilleEtudePourImpression(*etude, type, options,
                                                              TestSupport::sourcePath(QStringLiteral("Images/")));
        t.Titre = TitreImpressionEtude(etude->NomEtude, QDate(2024, 3, 14));
        const QString pdf = EcritPdf(dossier.filePath(QStringLiteral("tableau_%1.pdf").arg(type)),
                                     [&](QPdfWriter &w) { ImprimeTableauEtude(w, t); });
        int pages = 0;
        const QString texte = RapportFixtures::VerifiePdf(pdf, &pages);
        EXPECT_EQ(pages, NombrePagesTableauEtude(t));
        EXPECT_TRUE(texte.contains(QStringLiteral("Etude Tromalyxe : Résidence Les Tilleuls")));
        TestSupport::compareAvecReference(RapportFixtures::PagePdf(pdf, 1, 60),
                                          TestSupport::dataPath(QStringLiteral("impression/tableau_%1.png").arg(type)),
                                          0.01, 3.0);
    }
}

// A table of one conduit, seven floor rows and the footer, whose
// descriptions hold the numbers of lines given, row by row. Each floor is
// named as a user may name it, by a word wider than its narrow label column
// at 4 pt bold.
TTableauEtude TableauDeLignes(const std::vector<int> &lignes)
{
    TTableauEtude t;
    t.Redimensionne(kColonnesBlocEtude, kLignesBlocEtude);
    for (int r = 0; r < static_cast<int>(lignes.size()); ++r) {
        t.Case(0, r).texte.Ajoute(QStringLiteral("Volet de désenfumage"), 4.0, true, true);
        for (int n = 0; n < lignes[static_cast<std::size_t>(r)]; ++n)
            t.Case(2, r).texte.Ajoute(QStringLiteral("Ligne %1.%2 = 1234").arg(r).arg(n), 4.0);
    }
    t.CreePied(kLignesBlocEtude - 1, TestSupport::sourcePath(QStringLiteral("Images/")) + kLogoTableauEtude,
               NotesPiedTableauEtude());
    t.Titre = QStringLiteral("Etude Tromalyxe : Lignes (le 14/03/2024)");
    return t;
}

// The table's text is never set under its designed 4 pt: a floor whose
// description is longer than its row's even share of the page takes room
// from the shorter floors, a block whose floors all need more than a page
// goes on over a second page, and a word wider than its column is set
// condensed rather than smaller or broken: every run of text at 4 pt at
// least (sizes read from the PDF), every line in the file and the word
// whole, on the pages the table counts.
TEST(ImpressionRendu, TableauJamaisSousLaTailleDeSonTexte)
{
    const struct {
        const char *cas;
        std::vector<int> lignes;
        int pages;
    } cas[] = {
        {"every floor within its share", {12, 12, 12, 12, 12, 12, 12}, 1},
        {"one floor of 22 lines beside short ones", {3, 3, 22, 3, 3, 3, 3}, 1},
        {"the first and the last floor long", {22, 3, 3, 3, 3, 3, 22}, 1},
        {"every floor of 22 lines", {22, 22, 22, 22, 22, 22, 22}, 2},
    };
    QTemporaryDir dossier;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        const TTableauEtude t = TableauDeLignes(c.lignes);
        const QString pdf = EcritPdf(dossier.filePath(QStringLiteral("lignes.pdf")),
                                     [&](QPdfWriter &w) { ImprimeTableauEtude(w, t); });
        int pages = 0;
        RapportFixtures::VerifiePdf(pdf, &pages);
        const QString texte = TestSupport::texteDuPdf(pdf);
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(NombrePagesTableauEtude(t), c.pages);
        EXPECT_EQ(texte.count(QStringLiteral("Volet de désenfumage")), 7);
        for (std::size_t r = 0; r < c.lignes.size(); ++r)
            for (int n = 0; n < c.lignes[r]; ++n) {
                const QString ligne = QStringLiteral("Ligne %1.%2 = 1234").arg(r).arg(n);
                EXPECT_TRUE(texte.contains(ligne)) << ligne.toStdString();
            }
        for (const std::vector<double> &tailles : PapierPdf::TaillesDesTextes(pdf)) {
            ASSERT_FALSE(tailles.empty());
            EXPECT_GE(*std::min_element(tailles.begin(), tailles.end()), 4.0 - 1e-3);
        }
    }
}

// A label that wraps in its frame (the options of a sheet, 411 x 49 pixels,
// three lines at its 12 pixels) keeps its designed size when its text is too
// long: condensed first, down to 60 % of its width, and set smaller only when
// even that does not fit. Its words stay inside the frame whatever their
// number. Sizes and places read from the PDF.
TEST(ImpressionRendu, LibelleRenvoyeALaLigneGardeSaTaille)
{
    const struct {
        const char *cas;
        int options;    // "Option n°k" items of the text
        bool condense;  // still at its designed size
    } cas[] = {
        {"two lines at its size", 6, true},
        {"four lines at its size, condensed into three", 12, true},
        {"nine lines at its size, set smaller", 28, false},
    };
    // The band's pixels on the page: the band fills the A4 landscape page
    // inside its 10 mm margins (277 x 190 mm), its proportions kept.
    const QRect cadre(9, 634, 411, 49);
    const double mmParPixel = std::min(277.0 / kLargeurBande, 190.0 / kHauteurBande);
    const double taillePt = 12 * mmParPixel * 72.0 / 25.4;
    QTemporaryDir dossier;
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        QStringList options;
        for (int k = 1; k <= c.options; ++k)
            options << QStringLiteral("Option n°%1 choisie").arg(k);
        bool faite = false;
        const QString pdf = EcritPdf(dossier.filePath(QStringLiteral("libelle.pdf")), [&](QPdfWriter &w) {
            ImprimeFeuilles(w, [&](TFeuilleImpression &f) {
                if (faite)
                    return false;
                faite = true;
                TElementFeuille l;
                l.nom = QStringLiteral("QRlbOptions2");
                l.rect = cadre;
                l.retourLigne = true;
                l.texte = options.join(QStringLiteral(", "));
                f.Elements() = {l};
                return true;
            });
        });
        const std::vector<std::vector<double>> tailles = PapierPdf::TaillesDesTextes(pdf);
        ASSERT_EQ(tailles.size(), 1u);
        ASSERT_FALSE(tailles.front().empty());
        const auto [petite, grande] = std::minmax_element(tailles.front().begin(), tailles.front().end());
        if (c.condense) {
            EXPECT_NEAR(*petite, taillePt, 0.02);
            EXPECT_NEAR(*grande, taillePt, 0.02);
        } else {
            // At least a pixel smaller, never under two thirds of its size.
            EXPECT_LT(*grande, taillePt * 11 / 12 + 0.02);
            EXPECT_GE(*petite, taillePt * 2 / 3 - 0.02);
        }
        const std::vector<PapierPdf::MotPdf> mots = PapierPdf::MotsDesPages(pdf);
        EXPECT_EQ(mots.size(), static_cast<std::size_t>(3 * c.options));
        for (const PapierPdf::MotPdf &m : mots)
            EXPECT_LE(m.bas, 10.0 + (cadre.bottom() + 1) * mmParPixel + 0.3) << m.texte.toStdString();
    }
}

// « Page n/N » counts the table's pages, not its blocks: a block whose
// floors all need more than a page goes on over a second one, and its pages
// read « Page 1/2 » and « Page 2/2 »; a block on one page reads « Page 1/1 ».
TEST(ImpressionRendu, TableauNumeroteSesPages)
{
    const struct {
        std::vector<int> lignes;
        int pages;
    } cas[] = {
        {{12, 12, 12, 12, 12, 12, 12}, 1},
        {{22, 22, 22, 22, 22, 22, 22}, 2},
    };
    const QRegularExpression numero(QStringLiteral("Page \\d+/\\d+"));
    QTemporaryDir dossier;
    for (const auto &c : cas) {
        const QString pdf = EcritPdf(dossier.filePath(QStringLiteral("pages.pdf")),
                                     [&](QPdfWriter &w) { ImprimeTableauEtude(w, TableauDeLignes(c.lignes)); });
        int pages = 0;
        RapportFixtures::VerifiePdf(pdf, &pages);
        ASSERT_EQ(pages, c.pages);
        for (int n = 1; n <= pages; ++n) {
            QStringList numeros;
            for (const QRegularExpressionMatch &m : numero.globalMatch(TestSupport::texteDuPdf(pdf, n, n)))
                numeros << m.captured();
            EXPECT_EQ(numeros, QStringList{QStringLiteral("Page %1/%2").arg(n).arg(c.pages)});
        }
    }
}

// A word wider than its column is condensed just enough to fit: « désenfumage »
// at 4 pt bold in the label column prints as wide as the column leaves it, not
// narrower. The column takes 100 of the block's 2452 width units (4 times 100,
// 150, 325 and 38) across the 277 mm inside the page's margins, 11.30 mm, less
// the cell's margin of 1 pt each side; the column begins at the page's 10 mm
// margin. Condensed by whole percents, it may fall short by one of them.
// Places read from the PDF.
TEST(ImpressionRendu, MotTropLargeResserreJusteAssez)
{
    const double gauche = 10.0, colonne = 277.0 * 100.0 / 2452.0, marge = 25.4 / 72.0;
    QTemporaryDir dossier;
    const QString pdf = EcritPdf(dossier.filePath(QStringLiteral("mot.pdf")), [](QPdfWriter &w) {
        ImprimeTableauEtude(w, TableauDeLignes({12, 12, 12, 12, 12, 12, 12}));
    });
    int mots = 0;
    for (const PapierPdf::MotPdf &m : PapierPdf::MotsDesPages(pdf)) {
        if (m.texte != QStringLiteral("désenfumage"))
            continue;
        ++mots;
        EXPECT_NEAR(m.droite - m.gauche, colonne - 2 * marge, 0.2) << m.gauche << " - " << m.droite << " mm";
        EXPECT_GE(m.gauche, gauche) << m.gauche << " mm";
        EXPECT_LE(m.droite, gauche + colonne) << m.droite << " mm";
    }
    EXPECT_EQ(mots, 7);
}
