// The study prints drawn to PDF through the same renderer as the printer and
// the preview: the files pass the PDF checks, hold their texts and match the
// reference pages.
#include "ImpressionFixtures.h"
#include "RapportFixtures.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyPrinting/Engine/Impression/DessinImpression.h"
#include "StudyPrinting/Engine/Impression/TableauEtude.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
