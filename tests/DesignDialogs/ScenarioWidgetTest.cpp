// The scenario window over the run's summary: one tab a scenario, the
// element rows of the tab chosen asked of the column page, and the window
// emptied back to one tab when the page is left. With TMX_CAPTURES set to a
// folder, the window is saved there as a picture.
#include <gtest/gtest.h>

#include "EtudeDialogues.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "DesignDialogs/Forms/Scenario.h"

#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>

using EtudeDialogues::Resume;

TEST(FormeScenario, OngletsLignesEtFermeture)
{
    Resume resume;
    Tfrm_scenario forme;
    QList<int> demandes;
    forme.DefinitChargeur([&demandes](int numero) {
        demandes << numero;
        return QList<QStringList>{{"1", "Volet ouvert", "4800", "32,00", "0,00", "600", "400", "4800"},
                                  {"2", "Conduit", "5040", "12,50", "3,00", "600", "400", "240"}};
    });
    forme.Actualise();
    ASSERT_EQ(forme.Onglets()->count(), 3);
    EXPECT_EQ(forme.Onglets()->tabText(0), QStringLiteral("Scénario n° 1"));
    EXPECT_EQ(forme.Onglets()->tabText(2), QStringLiteral("Scénario n° 3"));
    EXPECT_EQ(forme.findChild<QLabel *>(QStringLiteral("lb_scenar_defavorise"))->text(), QStringLiteral("3"));

    // Choosing a tab loads its scenario (numbered from 1).
    forme.Onglets()->setCurrentIndex(2);
    EXPECT_EQ(demandes, QList<int>{3});
    QTableWidget *g = forme.GrilleComposants();
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("Conduit"));
    EXPECT_TRUE(g->item(1, 3)->textAlignment() & Qt::AlignRight);
    EXPECT_EQ(g->horizontalHeaderItem(7)->text(), QStringLiteral("deb1 add"));

    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (!dossier.isEmpty()) {
        QDir().mkpath(dossier);
        forme.show();
        forme.grab().save(QDir(dossier).filePath(QStringLiteral("scenarios.png")));
    }

    // Leaving the column page: one tab left, no row of the conduit left,
    // the first one included.
    forme.Calcul_Form_Close();
    EXPECT_EQ(forme.Onglets()->count(), 1);
    EXPECT_EQ(forme.Onglets()->currentIndex(), 0);
    EXPECT_EQ(g->rowCount(), 0);
}
