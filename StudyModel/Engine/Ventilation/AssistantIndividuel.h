#pragma once
// Individual-house assistant: the house with its duct runs and discharge.
#include "StudyModel/Engine/Ventilation/Logement.h"

#include <QString>

#include <array>

class TAssistantIndividuel
{
public:
    // Duct runs of the house; run n is at index n - 1.
    static constexpr int kNbRuns = 29;

    TAssistantIndividuel();

    bool Actif = false;
    bool noPresence = false;
    int systeme = -1;
    int typologie = -1;
    TLogementZelbor Logement;   // "1", one bath, one WC
    int TypeRaccordement = 1;
    std::array<bool, kNbRuns> TabCheckBoxRelie{};
    std::array<int, kNbRuns> TabTypeConduit1{};
    std::array<double, kNbRuns> TabLgConduit1{};   // m
    std::array<int, kNbRuns> TabNbCoude1{};
    std::array<int, kNbRuns> TabTypeConduit2{};
    std::array<double, kNbRuns> TabLgConduit2{};   // m
    std::array<int, kNbRuns> TabNbCoude2{};
    std::array<double, kNbRuns> TabDebit{};
    std::array<double, kNbRuns> TabPdc{};          // Pa
    int TypeConduitRefoulement = 1;
    int TypeRejet = 6;
    double LgConduitRefoulement = 1.5;             // m
    double PdcRejetUser = 0.0;
    int NbCoudeRefoulement = 0;
    double DebitRejet = 0.0;
    double PdcRejet = 0.0;
    bool isCalculPdc = false;
    bool AfficheFormulaireCalculPdc = true;
    bool isMoteurValide = false;
    QString LogementDeBase;
    int NbPiquagesSanitaires = 0;
};
