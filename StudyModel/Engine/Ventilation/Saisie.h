#pragma once
// The selection entry: everything a fan or ventilation-unit selection is
// asked for (trade, market, system, duty flows and pressures, options,
// acoustic choices, report contacts) with the six flow assistants it owns.
// Short-lived: its creator fills it, hands it to the drawing or printing code
// and frees it at the end of the same operation.
#include "StudyModel/Engine/Ventilation/AssistantCollectif.h"
#include "StudyModel/Engine/Ventilation/AssistantIndividuel.h"
#include "StudyModel/Engine/Ventilation/AssistantJirmotak.h"
#include "StudyModel/Engine/Ventilation/AssistantParking.h"
#include "StudyModel/Engine/Ventilation/AssistantTertiaireBE.h"
#include "StudyModel/Engine/Ventilation/AssistantTertiaireFR.h"
#include "StudyModel/Engine/Ventilation/SaisieCommune.h"

#include <QString>

class TSaisie : public TSaisieCommune
{
public:
    TSaisie();
    TSaisie(const TSaisie &) = delete;
    TSaisie &operator=(const TSaisie &) = delete;

    // Defaults of the fan-selection screen (Ecran to isOptionElectrofiltre;
    // Marche, C4, Erp, TriVentilateur, CanModifieAssistantZelborEngine and the
    // flows are kept).
    void InitForZelbor();
    // Presets of the Jirmotak unit selection.
    void InitForJirmotak();
    // Zeroes the duty flows and the Smea and specific reference flows; the
    // pressures, QmaxExtPourRejetMi and QvRep are kept.
    void InitDebits();
    // Copies the duty flows into the _From_Assistant fields.
    void MemoriseDebitsAssistant();
    // Leakage rate by trade: 1 and 2 give 12, 3 gives 10, 5 gives 20; other
    // trades keep it. The rule set is not used.
    void InitTauxFuite(int noAT);

    bool Is2Vitesses() const { return TypeVitesse == 3 || TypeVitesse == 4 || TypeVitesse == 5; }
    bool isQuobrin() const { return ModeleExt == 9 || ModeleExt == 10 || ModeleExt == 11; }

    bool IsRefoulementRaccorde{};
    double PdcSupplementaire{};
    double PdcRefoulement{};
    bool CanModifieAssistantZelborEngine = false;
    int ClassementFeu{};
    int DiametreVirole{};
    bool isCoteHelice{};
    bool isCoteMoteur{};
    bool isPavillon{};
    bool isClapetAntiRetour{};
    int Tolerance{};          // percent
    bool isPiedsSupportFluxHorizontal{};
    bool isManchetteTole{};
    bool isManchetteSouple{};
    bool isPlatineMurale{};
    bool isGoussetAxeVertical{};
    bool isPlotAntiVibratoire{};
    bool isRaccordementAvecInterrupteur{};
    bool isRaccordementAvecInterrupteurBAB{};

    TAssistantCollectif AssistantCol;
    TAssistantIndividuel AssistantMI;
    TAssistantTertiaireFR AssistantTerFr;
    TAssistantTertiaireBE AssistantTerBe;
    TAssistantJirmotak AssistantJirmotak;
    TAssistantParking AssistantParking;

    double QmaxExtPourRejetMi = 0.0;
    double SommeQDebitBranches = 0.0;
    double SommeQDebitBranches_From_Assistant = 0.0;
    QString RepartitionDesBouches;
};
