// The main window's start-up on the shipped sample data (copied beside the
// test executable): every program-wide catalogue and table is created and
// filled in its place, and the window's destruction frees them all.
#include <gtest/gtest.h>

#include "Demarrage.h"
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "FanSelection/Engine/Quobrins/Quobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/TableAk.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "StudyModel/Forms/Principale.h"
#include "VentilationModels/Engine/ProjetTerminaux.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QApplication>

#include <memory>

namespace {

TEST(AppDemarrage, SingletonsChargesPuisLiberes)
{
    QStringList messages;
    const auto precedent = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &t) {
        messages << t;
        return Platform::Answer::Ok;
    });

    auto principale = std::make_unique<TfrmPrincipale>(
        QStringList{QStringLiteral("INT"), QStringLiteral("etude.etx")},
        TEvenementsPrincipale{&FormCreatePrincipale, &FormShowPrincipale, &FormDestroyPrincipale});

    // Created with the window, in their order.
    EXPECT_EQ(FichierEtudeLigneDeCommande, QStringLiteral("etude.etx"));
    EXPECT_TRUE(OptionKrabelsUniquement);
    ASSERT_NE(Sys(), nullptr);
    EXPECT_EQ(Sys()->CurrentLanguage, 1);
    EXPECT_EQ(Sys()->CurrentCountry, 1);
    EXPECT_GT(RechCaracValeur().Count(), 0);
    ASSERT_TRUE(BaseZelbor());
    EXPECT_GE(BaseZelbor()->Count(), 40);
    ASSERT_NE(CatalogueQuobrins(), nullptr);
    EXPECT_GT(CatalogueQuobrins()->count(), 0);
    EXPECT_NE(DonneesElectriques(), nullptr);
    EXPECT_TRUE(Hypotheses());
    EXPECT_NE(BaseDebitTertiaireFR(), nullptr);
    EXPECT_FALSE(ClumberaNew().articles.empty());
    EXPECT_NE(Projet(), nullptr);
    EXPECT_NE(RT2005(), nullptr);
    EXPECT_FALSE(TableAk.empty());
    // The scenario form's creation fills the smoke-fan table.
    ChargeTableVentilateursScenarios(*principale);
    EXPECT_EQ(TableVentilateurs.at(1).FAbrege, QStringLiteral("GURBIX_400_1V"));
    // The shutter and grille catalogues wait for the first showing.
    EXPECT_TRUE(Lst_Volets().empty());

    principale->show();
    QApplication::processEvents();
    EXPECT_GE(Lst_Volets().size(), 60u);
    EXPECT_FALSE(Lst_Grilles().empty());
    EXPECT_FALSE(ListesTaillesSorties().cbHauteurSP.isEmpty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

    principale.reset();
    EXPECT_EQ(Sys(), nullptr);
    EXPECT_FALSE(BaseZelbor());
    EXPECT_FALSE(Hypotheses());
    EXPECT_EQ(TablesQuobrins(), nullptr);
    EXPECT_EQ(DonneesElectriques(), nullptr);
    EXPECT_EQ(BaseDebitTertiaireFR(), nullptr);
    EXPECT_EQ(RT2005(), nullptr);
    EXPECT_EQ(Projet(), nullptr);
    EXPECT_TRUE(TableAk.empty());
    EXPECT_TRUE(Lst_Volets().empty());
    Platform::setMessageHandler(precedent);
}

} // namespace
