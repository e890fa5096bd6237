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

class TSaisie : public TSaisieCommune<TSaisie>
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

    int Ecran{};              // selection screen: 2, 4 for the Jirmotak units
    int Metier{};             // trade: 1 house, 2 collective housing, 3 tertiary, 5 smoke extraction
    int Marche = 0;
    int Typologie{};          // 1 single flow, 2 double flow
    int TypeVentilation{};    // 2 extraction, 3 supply, 4 double flow, 5 both
    int Systeme{};            // 1 auto, 2 hygro A, 3 hygro B, 4 auto gas, 5 hygro gas
    int C4 = 0;
    int Erp = 0;
    int ModeleExt{};          // 9, 10, 11: axial smoke fans
    int ModeleSouf{};
    int ECS{};                // 1: the Wuxen water heater
    int TypeLocalExt{};
    int TypeLocalSouf{};
    QString Filtre;
    int Categorie{};
    int Position{};
    int TypeApplication{};
    int TypeEfficacite{};
    int TypeConfiguration{};
    int TriVentilateur = 0;
    bool IsAssistantActif{};
    bool TestDebitMax{};
    bool IsZelborEngine{};
    bool IsAcoustique{};
    int TypeHulvo{};          // heat pump: 1 none, 2 and 3 correct the flow
    bool UseWuxenZifaForT3{};
    int TailleBoitier{};
    int TypeEntrainement{};
    int TypeVitesse{};        // 3, 4, 5: two speeds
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
    int TypeDeMiseEnOeuvre{};
    bool isOptionElectrofiltre{};

    TAssistantCollectif AssistantCol;
    TAssistantIndividuel AssistantMI;
    TAssistantTertiaireFR AssistantTerFr;
    TAssistantTertiaireBE AssistantTerBe;
    TAssistantJirmotak AssistantJirmotak;
    TAssistantParking AssistantParking;

    int CurrentTypeVentilation = 2;   // side being selected: 2 extraction, 3 supply
    int CurrentCategorieVentilateur = 0;
    int CurrentTypeCdepVentilateur = 0;
    int CurrentNoAT = 0;

    double QmaxExt = 0.0;             // m3/h
    double QmaxExtPourRejetMi = 0.0;
    double PMaxExt = 0.0;             // Pa
    double QminExt = 0.0;
    double QConsoMinExt = 0.0;
    double PMinExt = 0.0;
    double SmeaExt = 0.0;
    double SommeQDebitBranches = 0.0;
    double QmaxSouf = 0.0;
    double PMaxSouf = 0.0;
    double QminSouf = 0.0;
    double QConsoMinSouf = 0.0;
    double PMinSouf = 0.0;
    double SmeaSouf = 0.0;
    double QvRep = 0.0;
    double QvRepStd = 0.0;
    double QvRepZv = 0.0;
    double QvRepZvPlus = 0.0;
    double QmaxExt_From_Assistant = 0.0;
    double QminExt_From_Assistant = 0.0;
    double QConsoMinExt_From_Assistant = 0.0;
    double SommeQDebitBranches_From_Assistant = 0.0;
    double QmaxSouf_From_Assistant = 0.0;
    double QminSouf_From_Assistant = 0.0;
    double QConsoMinSouf_From_Assistant = 0.0;
    int Metier_From_Interface = -1;
    int Ecs_From_Interface = -1;
    int Systeme_From_Interface = -1;
    double QmaxExt_DTU683 = 0.0;
    double QminExt_DTU683 = 0.0;
    int TauxFuite = 0;                // percent
    bool AnneauPhonique = false;
    int TypeDeReseau = -1;
    int AttenuationAcoustiqueEa = -1;
    int TypeBoucheCuisineEtWc = -1;
    int PositionCaisson = -1;
    int Arrangement = -1;
    int TypePiegeSon = -1;
    QString NomProjet;
    QString SocieteExp;
    QString NomExp;
    QString EmailExp;
    QString SocieteDest;
    QString NomDest;
    QString EmailDest;
    QString RepartitionDesBouches;
};
