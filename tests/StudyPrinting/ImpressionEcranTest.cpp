// The print options dialog on small screens, frames counted, for a
// conduit-table print and for a detailed print, one after the other: it lies
// within the screen's work area with its buttons in reach, centred on the
// main window each time. The screens: the main window's own size
// (1008 x 729), a 1366 x 768 laptop less a 40-pixel panel, and a large one
// (1600 x 1000). Each screen is a new run of this program
// (ImpressionSurEcran below).
#include "Platform/Ui/PlacementFenetre.h"
#include "StudyPrinting/Engine/Impression/OptionsImpression.h"
#include "StudyPrinting/Forms/OptionsImpression.h"
#include "common/FenetresEcran.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using FenetresEcran::SurModale;

TEST(ImpressionEcran, DansLEcranAvecLeursBoutons)
{
    for (const QSize ecran : {QSize(1008, 729), QSize(1366, 728), QSize(1600, 1000)})
        FenetresEcran::LanceSurEcran(ecran, QStringLiteral("ImpressionSurEcran.*"));
}

std::string Ou(const char *quoi) { return FenetresEcran::EcranDemande().toStdString() + " " + quoi; }

void Verifie(QWidget &fenetre, const std::string &quoi)
{
    FenetresEcran::AttendMiseEnPage(fenetre);
    FenetresEcran::VerifieDansEcran(fenetre, quoi);
}

// Run by ImpressionEcran above, on the screen it names. A stand-in for the
// main window fills the work area as the program's own does on a small
// screen, then is maximised; the dialog belongs to it. The one dialog serves
// both prints at two sizes: each use follows the other, and the dialog opens
// centred on the main window every time, as when it is first opened.
// (The preview that follows is the program's one preview, judged with the
// platform's windows.)
TEST(ImpressionSurEcran, OptionsDImpression)
{
    if (FenetresEcran::EcranDemande().isEmpty())
        GTEST_SKIP() << "run by ImpressionEcran.DansLEcranAvecLeursBoutons";
    QWidget principale;
    Platform::placerDansEcran(principale, QSize(1008, 729));
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    TfrmOptionsImpression options(&principale);
    const struct {
        const char *quoi;
        void (TfrmOptionsImpression::*prepare)();
    } usages[] = {
        {"options of a conduit-table print", &TfrmOptionsImpression::impressionConduits},
        {"options of a detailed print", &TfrmOptionsImpression::impressionTolmuz},
    };
    for (const bool maximisee : {false, true}) {
        if (maximisee) {
            principale.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return principale.isMaximized(); }));
            FenetresEcran::AttendMiseEnPage(principale);
        }
        QSize tailles[2];
        // Wide, narrow, wide, narrow: each after the other size.
        for (int fois = 0; fois < 4; ++fois) {
            const auto &u = usages[fois % 2];
            const std::string quoi = std::string(u.quoi) + (maximisee ? " over the maximised main window" : "")
                + ", opening " + std::to_string(fois + 1);
            (options.*u.prepare)();
            EXPECT_TRUE(SurModale([&] { options.exec(); }, [&](QWidget &w) {
                Verifie(w, Ou(quoi.c_str()));
                FenetresEcran::VerifieCentreeSur(w, principale, Ou(quoi.c_str()));
                tailles[fois % 2] = w.frameGeometry().size();
            })) << quoi;
        }
        // The fixture holds two sizes: the conduit-table print is the wider.
        EXPECT_GT(tailles[0].width(), tailles[1].width());
    }
    OptionsImpression() = TOptionsImpression();
}

} // namespace
