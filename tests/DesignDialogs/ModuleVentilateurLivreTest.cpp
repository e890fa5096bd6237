// The fan module on the shipped catalogue: every fan type and speed finds
// several fans for a common smoke-extraction duty, ranked by price, and the
// chart of each marks the duty.
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"
#include "FanSelection/Engine/Graphe/GrapheData.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString ressource(const QString &nom = QString()) { return TestSupport::sourcePath(QStringLiteral("Ressource/") + nom); }

class ModuleVentilateurLivre : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        catalogue = new TBaseZelbor;
        ChargeCatalogueVentilateurs(*catalogue, ressource(), ressource(QStringLiteral("CourbesExternes/")), false, 1,
                                    ressource(QStringLiteral("EfficaciteExterneEN131417/")));
    }
    static void TearDownTestSuite()
    {
        delete catalogue;
        libererTablesQuobrins();
        libererDonneesElectriques();
    }
    static inline TBaseZelbor *catalogue = nullptr;
};

TEST_F(ModuleVentilateurLivre, ChaqueTypeEtVitesseTrouveDesVentilateurs)
{
    for (int type : {kTypeCaisson, kTypeTourelleVerticale, kTypeTourelleHorizontale}) {
        for (int vitesse : {kVitesse1V, kVitesse2V, kVitesse2VBI, kVitesse2VDAH}) {
            TEntreeModuleVentilateur e;
            e.typeVentilo = type;
            e.entrainement = EntrainementApresType(type, kEntrainementTous);
            e.vitesse = vitesse;
            e.debitMax = QStringLiteral("10000");
            e.pdcReseau = QStringLiteral("150");
            e.debitMin = QStringLiteral("4000");
            e.pressionMin = QStringLiteral("60");
            THypotheses h;
            RemplirHypotheses(e, h);
            TBaseZelbor resultats;
            RechercheVentilateursModule(*catalogue, h, resultats);
            const std::string cas = "type " + std::to_string(type) + ", vitesse " + std::to_string(vitesse);
            EXPECT_GE(resultats.Count(), 3) << cas;
            for (int i = 0; i < resultats.Count(); ++i) {
                const TBaseVentilateur &v = *resultats.Item(i);
                if (i > 0)
                    EXPECT_LE(resultats.Item(i - 1)->Prix, v.Prix) << cas;
                EXPECT_EQ(v.ModeleBoitier == 2, type == kTypeCaisson) << cas << " " << v.Abrege.toStdString();
                EXPECT_EQ(v.isMoteurDesenfumage2V(), vitesse != kVitesse1V) << cas << " " << v.Abrege.toStdString();
                // The chart marks the duty asked, at the flow with its leak.
                TGrapheData graphe;
                graphe.AddMarksPression(v, *SaisieCourbe(h));
                bool marque = false;
                for (const auto &m : graphe.Marks)
                    marque = marque || (m->Q == 12000 && m->Pression == 230);
                EXPECT_TRUE(marque) << cas << " " << v.Abrege.toStdString();
            }
        }
    }
}

// A supply-air duty finds the box fans allowed to supply smoke-extraction air.
TEST_F(ModuleVentilateurLivre, SoufflageTrouveDesCaissons)
{
    TEntreeModuleVentilateur e;
    e.typeVentilation = 1;
    e.debitMax = QStringLiteral("10000");
    e.pdcReseau = QStringLiteral("150");
    e.pdcSupp = QStringLiteral("0");
    THypotheses h;
    RemplirHypotheses(e, h);
    TBaseZelbor resultats;
    RechercheVentilateursModule(*catalogue, h, resultats);
    EXPECT_GE(resultats.Count(), 3);
    for (int i = 0; i < resultats.Count(); ++i) {
        EXPECT_TRUE(resultats.Item(i)->IsSoufflage);
        EXPECT_EQ(resultats.Item(i)->CurrentTypeVentilateur, 2);
    }
}

} // namespace
