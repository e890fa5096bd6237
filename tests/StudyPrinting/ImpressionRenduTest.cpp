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
