// A report the program has written but no program on the machine opens: the
// scenario report « Scenarii.html », written by the column page's « Détails
// des calculs » for one conduit and by the project page's « Imprimer ›
// Impression des scénarii » for the whole study. Either road tells the user
// the same way: one error box naming the file and the folder it is in.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "ProjectQuote/Forms/ImpressionScenarios.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QGuiApplication>
#include <QPushButton>

#include <utility>

using namespace ProgrammeColonne;

namespace {

using Boite = std::pair<Platform::MessageKind, QString>;

// Nothing opens a document on the offscreen platform: there, the shell's
// « open » fails as on a machine without a browser.
TEST(DocumentNonOuvert, ScenariiDitDeMemeParLaPageDuConduitEtParLeProjet)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "a desktop's shell may open the report";
    Programme p(true);
    EnregistreImpressionScenarios();
    QList<Boite> boites;
    const Platform::MessageHandler programme =
        Platform::setMessageHandler([&boites](Platform::MessageKind k, const QString &, const QString &t) {
            boites << Boite{k, t};
            return Platform::Answer::Ok;
        });
    const QString dossier = QDir::toNativeSeparators(QDir(GetRepertoireAppData()).absolutePath());
    const Boite attendue{Platform::MessageKind::Error,
                         QStringLiteral("Aucun programme n'a pu ouvrir « Scenarii.html » : le fichier est enregistré "
                                        "dans le dossier « %1 ». Ouvrez-le depuis ce dossier avec le programme de "
                                        "votre choix.")
                             .arg(dossier)};

    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1")), nullptr);
    auto *details = p.page->findChild<QPushButton *>(QStringLiteral("btDetailsCalculs"));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->isEnabled());
    details->click();
    EXPECT_EQ(boites, QList<Boite>{attendue});
    EXPECT_TRUE(QFileInfo::exists(dossier + QStringLiteral("/Scenarii.html")));

    // The project's report: the same box first, then what it left out.
    boites.clear();
    ASSERT_TRUE(CommandesGestionProjet().execute(CommandeGestionProjet::ImprimerScenarii));
    ASSERT_FALSE(boites.isEmpty());
    EXPECT_EQ(boites.first(), attendue);
    for (qsizetype i = 1; i < boites.size(); ++i)
        EXPECT_EQ(boites[i].first, Platform::MessageKind::Information) << boites[i].second.toStdString();
    Platform::setMessageHandler(programme);
}

} // namespace
