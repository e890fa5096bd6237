// The duct-network editor on the smallest screen the program serves (the
// main window's own size, 1008 x 729) and on a large one (1600 x 1000),
// frames counted: in each of its modes, on each page of components, it lies
// within the screen's work area with its buttons in reach. Each screen is a
// new run of this program (PressionFenetresSurEcran below).
#include "PressureDrop/Forms/FrmRaccordement.h"

#include "Platform/Ui/PlacementFenetre.h"
#include "common/FenetresEcran.h"

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

TEST(PressionFenetresEcran, EditeurDeReseauDansLEcran)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("PressionFenetresSurEcran.*"));
}

// Run by the test above, on the screen it names, over a stand-in for the
// main window that fills the work area.
TEST(PressionFenetresSurEcran, EditeurDeReseau)
{
    if (FenetresEcran::EcranDemande().isEmpty())
        GTEST_SKIP() << "run by PressionFenetresEcran.EditeurDeReseauDansLEcran";
    QWidget principale;
    Platform::placerDansEcran(principale, QSize(1008, 729));
    principale.show();
    TfrmRaccordement frm(&principale);
    for (uint8_t mode = 0; mode <= 5; ++mode) {
        TReseau reseau;
        reseau.Depart.Famille = 1;
        reseau.Depart.Diametre = 400;
        reseau.AjouteComposant(0, 1, QStringLiteral("1000"));
        EXPECT_TRUE(FenetresEcran::SurModale([&] { frm.EditeReseau(reseau, mode); }, [&](QWidget &) {
            auto *pages = frm.findChild<QTabWidget *>(QStringLiteral("pgComposants"));
            ASSERT_NE(pages, nullptr);
            for (int page = 0; page < pages->count(); ++page) {
                if (!pages->isTabEnabled(page) || !pages->isTabVisible(page))
                    continue;
                pages->setCurrentIndex(page);
                FenetresEcran::AttendMiseEnPage(frm);
                FenetresEcran::VerifieDansEcran(frm, FenetresEcran::EcranDemande().toStdString() + " mode "
                                                         + std::to_string(mode) + ", page "
                                                         + pages->tabText(page).toStdString());
            }
        })) << int(mode);
    }
}

} // namespace
