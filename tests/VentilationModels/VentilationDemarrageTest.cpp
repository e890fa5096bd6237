// The ventilation objects of the run as start-up creates and frees them: from
// the resource folder of the settings object (the sample data beside the
// executable), and without waiting when that folder is missing.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Ventilation/BaseBouche.h"
#include "StudyModel/Engine/Ventilation/DebitsTertiaires.h"
#include "VentilationModels/Engine/ProjetTerminaux.h"
#include "VentilationModels/Engine/RT2005.h"

#include <QElapsedTimer>

namespace {

void demarre(const TSys &sys)
{
    CreeBaseDebitTertiaireFR(sys.PathRessource);
    CreeProjet();
    CreeRT2005(sys.PathRessource, sys.noAT);
}

void arrete()
{
    LibereRT2005();
    LibereProjet();
    LibereBaseDebitTertiaireFR();
    LibereBaseBouche();
}

TEST(VentilationDemarrage, DonneesAcoteDuProgramme)
{
    TSys &sys = CreeSys();
    demarre(sys);
    ASSERT_NE(BaseDebitTertiaireFR(), nullptr);
    EXPECT_FALSE(BaseDebitTertiaireFR()->lignes.empty());
    EXPECT_FALSE(BaseDebitTertiaireFR()->modulations.empty());
    ASSERT_NE(Projet(), nullptr);
    EXPECT_TRUE(Projet()->boucheDTUs.empty());
    ASSERT_NE(RT2005(), nullptr);
    EXPECT_FALSE(RT2005()->HygroBCol.empty());   // the AT2018 set of a new settings object
    EXPECT_FALSE(RT2005()->AutoSfMi.empty());
    EXPECT_EQ(BaseBouche(), nullptr);            // not built at start-up
    arrete();
    EXPECT_EQ(RT2005(), nullptr);
    EXPECT_EQ(Projet(), nullptr);
    EXPECT_EQ(BaseDebitTertiaireFR(), nullptr);
    LibereSys();
}

TEST(VentilationDemarrage, DossierAbsent)
{
    TSys &sys = CreeSys();
    sys.PathRessource = sys.PathExe + "Ressource absente/";
    QElapsedTimer chrono;
    chrono.start();
    demarre(sys);
    EXPECT_LT(chrono.elapsed(), 500);
    EXPECT_TRUE(BaseDebitTertiaireFR()->lignes.empty());
    EXPECT_TRUE(RT2005()->HygroBCol.empty());
    arrete();
    LibereSys();
}

} // namespace
