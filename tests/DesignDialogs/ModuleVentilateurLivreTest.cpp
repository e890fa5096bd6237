// The fan module on the shipped catalogue: every fan type and speed finds
// several fans for a common smoke-extraction duty, ranked by price, and the
// chart of each marks the duty.
#include "DesignDialogs/Engine/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Engine/ModuleVentilateurResultats.h"
#include "DesignDialogs/Engine/RechercheTourelle.h"
#include "DesignDialogs/Engine/TableVentilateursChargement.h"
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
                if (i > 0) {
                    EXPECT_LE(resultats.Item(i - 1)->Prix, v.Prix) << cas;
                }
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

// Roof fans are direct-driven. A box fan's drive is given with its casing
// size: the column page's range buttons pick a range by both, and a drive
// given alone would let other ranges through.
TEST_F(ModuleVentilateurLivre, EntrainementsDuCatalogue)
{
    for (const auto &v : catalogue->ventilateurs) {
        if (v->isTourelle()) {
            EXPECT_EQ(v->TypeEntrainement, kDirectReaction) << v->Abrege.toStdString();
        } else if (v->TypeEntrainement != 0) {
            EXPECT_NE(v->TailleBoitier, 0) << v->Abrege.toStdString();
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

// The fan mode on the shipped fan table: the families of its lists find fans
// for a common duty, the roof fans among them at one and two speeds.
TEST(RechercheTourelleLivree, ChaqueFamilleTrouveDesVentilateurs)
{
    auto table = std::make_unique<TTableVentilateurs>();
    QString avertissement;
    ASSERT_TRUE(ChargementDonneesVentilo(TestSupport::sourcePath(QStringLiteral("Donnees/ventilateur desenfumage.csv")),
                                         *table, avertissement));
    auto selection = std::make_unique<TVentilateursSelectionnes>();
    struct Cas {
        bool extraction;
        int item;
        bool deuxVitesses;
    } const cas[] = {{true, 0, false}, {true, 0, true}, {true, 1, false}, {true, 2, false}, {false, 0, false}};
    for (const Cas &c : cas) {
        TParametresRechercheTourelle p;
        p.famille = FamilleTourelle(c.extraction, c.item);
        p.deuxVitesses = c.deuxVitesses;
        p.debit = 6000;
        p.pression = 200;
        int nombre = 0;
        ASSERT_TRUE(RechercherVentilateurs(*table, p, *selection, nombre));
        // The catalogue has one supply-air box fan of the Zud range.
        EXPECT_GE(nombre, c.extraction ? 3 : 1) << p.famille.toStdString() << " " << c.deuxVitesses;
        for (int i = 1; i <= nombre; ++i) {
            EXPECT_TRUE((*selection)[i].FType.contains(p.famille)) << (*selection)[i].FDesignation.toStdString();
            EXPECT_GE((*selection)[i].pres_min, 200.0) << (*selection)[i].FDesignation.toStdString();
        }
    }
}

// Every fan type and speed the fan mode offers finds a fan for a common
// duty on the shipped table, but the supply Zud range, which has single-speed
// motors only; the adjustable Wistorelag fans carry their
// damper curves, in order, and an opening within the damper's range.
TEST(RechercheTourelleLivree, ChaqueTypeEtVitesseTrouveUnVentilateur)
{
    auto table = std::make_unique<TTableVentilateurs>();
    QString avertissement;
    ASSERT_TRUE(ChargementDonneesVentilo(TestSupport::sourcePath(QStringLiteral("Donnees/ventilateur desenfumage.csv")),
                                         *table, avertissement));
    auto selection = std::make_unique<TVentilateursSelectionnes>();
    struct Type {
        bool extraction;
        int item;
    } const types[] = {{true, 0}, {true, 1}, {true, 2}, {true, 3}, {true, 4}, {false, 0}};
    for (const Type &t : types) {
        for (const bool deuxVitesses : {false, true}) {
            TParametresRechercheTourelle p;
            p.famille = FamilleTourelle(t.extraction, t.item);
            p.deuxVitesses = deuxVitesses;
            p.debit = 10000;
            p.pression = 230;
            int nombre = 0;
            ASSERT_TRUE(RechercherVentilateurs(*table, p, *selection, nombre));
            const std::string cas = p.famille.toStdString() + (deuxVitesses ? " 2V" : " 1V");
            if (!t.extraction && deuxVitesses) {
                EXPECT_EQ(nombre, 0) << cas;
                continue;
            }
            EXPECT_GE(nombre, 1) << cas;
            for (int i = 1; i <= nombre; ++i) {
                const TEnr_Vent_Selec &v = (*selection)[i];
                EXPECT_EQ(v.b0 != 0, deuxVitesses) << cas << " " << v.FDesignation.toStdString();
                if (FamilleWistorelagReglable(p.famille)) {
                    // -1: the duty lies below the closed-damper curve.
                    EXPECT_TRUE(v.RatioWistorelag == -1 || (v.RatioWistorelag >= 0 && v.RatioWistorelag <= 100))
                        << cas << " " << v.FDesignation.toStdString() << " " << v.RatioWistorelag;
                    EXPECT_LT(v.PCourbeMin, v.PCourbeMoy) << v.FDesignation.toStdString();
                    EXPECT_LT(v.PCourbeMoy, v.PCourbeMax) << v.FDesignation.toStdString();
                }
            }
        }
    }
}

} // namespace
