#pragma once
// What the selection entry and its web-service form share: the codes, duty
// flows and pressures, reference flows, acoustic choices and report contacts
// of a ventilation selection, with the system and flow-type tests, the flows
// raised by the leakage rate and the default pressures. Flows in m3/h,
// pressures in Pa.
#include "StudyModel/Engine/Shell/Sys.h"

#include <QString>

class TSaisieCommune
{
public:
    bool IsSystemeAuto() const { return Systeme == 1 || Systeme == 4; }
    bool IsSystemeHygroA() const { return Systeme == 2; }
    bool IsSystemeHygroB() const { return Systeme == 3; }
    bool IsSystemeHygroGaz() const { return Systeme == 5; }
    bool IsSystemeHygro() const { return IsSystemeHygroA() || IsSystemeHygroB() || IsSystemeHygroGaz(); }
    bool IsSystemeGaz() const { return Systeme == 4 || Systeme == 5; }
    bool isWuxen() const { return ECS == 1; }
    bool isSimpleFlux() const { return Typologie == 1; }
    bool isDoubleFlux() const { return Typologie == 2; }
    bool isSoufflage() const { return TypeVentilation == 3 || TypeVentilation == 5; }
    bool isExtraction() const { return TypeVentilation == 2 || TypeVentilation == 5; }

    // Duty flows raised by the leakage rate TauxFuite (percent).
    double QmaxExtFuite() const;
    double QminExtFuite() const;
    double QmaxSoufFuite() const;
    double QminSoufFuite() const;
    double QConsoMinSoufFuite() const;
    // The minimum-consumption extraction flow with leakage, then corrected
    // for the heat pump under the dwelling-rule set noAT.
    double QConsoMinExtFuite(int noAT) const;
    // The same under the rule set of the settings object (AT2018, the rule
    // set of a new settings object, before it exists).
    double QConsoMinExtFuite() const { return QConsoMinExtFuite(Sys() ? Sys()->noAT : 1); }

    void InitFiltre() { Filtre.clear(); }
    // False when the trade, hot water and system are those for which the
    // pressures were last initialised.
    bool MustInitPression() const;
    // The default pressures of the trade, hot water and system.
    void InitPressions(int pays, int noAT);
    void SetTriVentilateur(int pays) { TriVentilateur = pays == 1 ? 1 : 2; }
    // The Zifa variant of the water heater: one- and two-room dwellings, and
    // three-room ones when UseWuxenZifaForT3 is set.
    template <class Logement>
    bool MustPutZifa(const Logement &logement) const
    {
        return logement.isT1() || logement.isT2() || (logement.isT3() && UseWuxenZifaForT3);
    }

    int Ecran{};              // selection screen: 2, 4 for the Jirmotak units
    int Metier{};             // trade: 1 house, 2 collective housing, 3 tertiary, 5 smoke extraction
    int Marche = 0;           // 2 single house, 3 collective housing
    int Typologie{};          // 1 single flow, 2 double flow
    int TypeVentilation{};    // 2 extraction, 3 supply, 4 double flow, 5 both
    int Systeme{};            // 1 auto, 2 hygro A, 3 hygro B, 4 auto gas, 5 hygro gas
    int C4 = 0;
    int Erp = 0;
    int ModeleExt{};          // 9, 10, 11: axial smoke fans
    int ModeleSouf{};
    int ECS{};                // 1: the Wuxen water heater, 2 other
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
    int CurrentTypeVentilation = 2;   // side being selected: 2 extraction, 3 supply
    int CurrentCategorieVentilateur = 0;
    int CurrentTypeCdepVentilateur = 0;
    int CurrentNoAT = 0;
    double QmaxExt = 0.0;
    double PMaxExt = 0.0;
    double QminExt = 0.0;
    double QConsoMinExt = 0.0;
    double PMinExt = 0.0;
    double SmeaExt = 0.0;
    double QmaxSouf = 0.0;
    double PMaxSouf = 0.0;
    double QminSouf = 0.0;
    double QConsoMinSouf = 0.0;
    double PMinSouf = 0.0;
    double SmeaSouf = 0.0;
    double QvRep = 0.0;       // reference flows: general, standard, Zv and Zv-plus fan
    double QvRepStd = 0.0;
    double QvRepZv = 0.0;
    double QvRepZvPlus = 0.0;
    double QmaxExt_From_Assistant = 0.0;
    double QminExt_From_Assistant = 0.0;
    double QConsoMinExt_From_Assistant = 0.0;
    double QmaxSouf_From_Assistant = 0.0;
    double QminSouf_From_Assistant = 0.0;
    double QConsoMinSouf_From_Assistant = 0.0;
    int Metier_From_Interface = -1;
    int Ecs_From_Interface = -1;
    int Systeme_From_Interface = -1;
    double QmaxExt_DTU683 = 0.0;
    double QminExt_DTU683 = 0.0;
    int TauxFuite = 0;        // percent
    bool AnneauPhonique = false;
    int TypeDeReseau = -1;
    int AttenuationAcoustiqueEa = -1;
    int TypeBoucheCuisineEtWc = -1;
    int PositionCaisson = -1;
    int Arrangement = -1;
    int TypePiegeSon = -1;
    int TypeDeMiseEnOeuvre{};
    bool isOptionElectrofiltre = false;
    QString NomProjet;
    QString SocieteExp;
    QString NomExp;
    QString EmailExp;
    QString SocieteDest;
    QString NomDest;
    QString EmailDest;

protected:
    // The codes and flags of a new entry (Ecran to TypeVitesse; Marche, C4,
    // Erp and TriVentilateur are kept).
    void InitCodesParDefaut();
    // Zeroes the duty flows and the specific reference flows of both sides.
    void InitDebitsCommuns();
    // Copies the duty flows into their _From_Assistant fields.
    void MemoriseDebitsCommuns();

private:
    double fuite(double q) const;
};
