/*
 * Sets up the selection entry: construction applies the fan-selection defaults and another method
 * applies the Jirmotak presets. The flow methods extend the shared reset and memorisation with the
 * branch-flow sum.
 */
#include "StudyModel/Engine/Ventilation/Saisie.h"

TSaisie::TSaisie() { InitForZelbor(); }

void TSaisie::InitForZelbor()
{
    // Also run by the constructor, so a new entry already holds these values before any screen
    // fills it.
    InitCodesParDefaut();
    IsRefoulementRaccorde = false;
    PdcSupplementaire = PdcRefoulement = 0.0;
    ClassementFeu = 0;
    DiametreVirole = 0;
    isCoteHelice = isCoteMoteur = isPavillon = isClapetAntiRetour = false;
    Tolerance = 10;
    isPiedsSupportFluxHorizontal = isManchetteTole = isManchetteSouple = isPlatineMurale = false;
    isGoussetAxeVertical = isPlotAntiVibratoire = false;
    isRaccordementAvecInterrupteur = isRaccordementAvecInterrupteurBAB = false;
    TypeDeMiseEnOeuvre = 1;
    isOptionElectrofiltre = false;
}

void TSaisie::InitForJirmotak()
{
    // Unlike InitForZelbor, this does not call InitCodesParDefaut. Fields it does not set, such as
    // IsZelborEngine, IsAcoustique, UseWuxenZifaForT3 and the Zelbor options, keep their current
    // values.
    Ecran = 4;
    Metier = 1;
    Marche = 2;
    ModeleExt = ModeleSouf = 2;
    ECS = 2;
    Typologie = 2;
    Systeme = 1;
    Filtre.clear();
    TypeVentilation = 2;
    Categorie = 1;
    CurrentTypeVentilation = 2;
    TypeLocalExt = TypeLocalSouf = 5;
    Position = 4;
    TypeApplication = TypeEfficacite = TypeConfiguration = -1;
    IsAssistantActif = false;
    TestDebitMax = true;
    TypeHulvo = 1;
    TailleBoitier = 3;
    TypeEntrainement = TypeVitesse = -1;
    IsRefoulementRaccorde = false;
    PdcSupplementaire = PdcRefoulement = 0.0;
    TriVentilateur = 1;
}

void TSaisie::InitDebits()
{
    InitDebitsCommuns();
    SommeQDebitBranches = 0.0;
}

void TSaisie::MemoriseDebitsAssistant()
{
    MemoriseDebitsCommuns();
    SommeQDebitBranches_From_Assistant = SommeQDebitBranches;
}

void TSaisie::InitTauxFuite(int)
{
    // After InitCodesParDefaut sets Metier to -1, calling this leaves TauxFuite unchanged until a
    // trade is chosen.
    switch (Metier) {
    case 1:
    case 2: TauxFuite = 12; break;
    case 3: TauxFuite = 10; break;
    case 5: TauxFuite = 20; break;
    default: break;
    }
}
