#pragma once
// The shutter selection mode without its screen, on the shipped shutter
// catalogue (loaded once per test suite) and its own expert parameters; shown
// anew before each test.
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "common/TestSupport.h"

#include <gtest/gtest.h>

class ModeVoletSurCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        volets = new TLstVolets;
        ASSERT_TRUE(Charge_Structure_Volet(*volets, TestSupport::sourcePath(QStringLiteral("Donnees"))));
        grilles = new TLstGrilles;
    }
    static void TearDownTestSuite()
    {
        delete volets;
        delete grilles;
    }

    void SetUp() override { mode.FormShow(); }

    static inline TLstVolets *volets = nullptr;
    static inline TLstGrilles *grilles = nullptr;
    TParametresExpert expert;
    TModeVolet mode{TSourcesModeVolet{&expert, volets, grilles, TestSupport::sourcePath(QStringLiteral("Donnees"))}};
};
