/*
 * Implements the shared entry's flow and pressure helpers. Each leakage accessor passes one stored
 * duty flow through DebitAvecFuite with TauxFuite, and the extraction consumption flow is then
 * also corrected by DebitCorrige. The reset and memorise methods zero or copy the duty flows.
 * MustInitPression compares the current codes with the _From_Interface ones, which
 * InitCodesParDefaut never touches.
 */
#include "StudyModel/Engine/Ventilation/SaisieCommune.h"

#include "StudyModel/Engine/Ventilation/CorrectionsDebit.h"

double TSaisieCommune::fuite(double q) const { return DebitAvecFuite(q, double(TauxFuite)); }

double TSaisieCommune::QmaxExtFuite() const { return fuite(QmaxExt); }
double TSaisieCommune::QminExtFuite() const { return fuite(QminExt); }
double TSaisieCommune::QmaxSoufFuite() const { return fuite(QmaxSouf); }
double TSaisieCommune::QminSoufFuite() const { return fuite(QminSouf); }
double TSaisieCommune::QConsoMinSoufFuite() const { return fuite(QConsoMinSouf); }

double TSaisieCommune::QConsoMinExtFuite(int noAT) const
{
    // Leakage is applied first and the heat-pump correction second, so the correction works on the
    // raised flow.
    return DebitCorrige(TypeHulvo, IsSystemeHygroB(), noAT, fuite(QConsoMinExt));
}

bool TSaisieCommune::MustInitPression() const
{
    // The _From_Interface codes start at -1, the same value InitCodesParDefaut gives Metier, ECS
    // and Systeme. A fresh entry with nothing chosen therefore does not ask for new pressures.
    return !(Metier == Metier_From_Interface && ECS == Ecs_From_Interface && Systeme == Systeme_From_Interface);
}

void TSaisieCommune::InitPressions(int pays, int noAT)
{
    InitPressionsParDefaut(pays, noAT, Metier, ECS, IsSystemeHygro(), PMinExt, PMaxExt, PMinSouf, PMaxSouf);
}

void TSaisieCommune::InitCodesParDefaut()
{
    Ecran = 2;
    Metier = -1;
    Typologie = -1;
    TypeVentilation = -1;
    Systeme = -1;
    ModeleExt = ModeleSouf = -1;
    ECS = -1;
    TypeLocalExt = TypeLocalSouf = 5;
    Filtre.clear();
    Categorie = 1;
    Position = -1;
    TypeApplication = TypeEfficacite = TypeConfiguration = -1;
    IsAssistantActif = false;
    TestDebitMax = true;
    IsZelborEngine = false;
    IsAcoustique = true;
    TypeHulvo = 1;
    UseWuxenZifaForT3 = false;
    TailleBoitier = TypeEntrainement = TypeVitesse = -1;
}

void TSaisieCommune::InitDebitsCommuns()
{
    QmaxExt = QminExt = QConsoMinExt = SmeaExt = 0.0;
    QmaxSouf = QminSouf = QConsoMinSouf = SmeaSouf = 0.0;
    QvRepStd = QvRepZv = QvRepZvPlus = 0.0;
}

void TSaisieCommune::MemoriseDebitsCommuns()
{
    QmaxExt_From_Assistant = QmaxExt;
    QminExt_From_Assistant = QminExt;
    QConsoMinExt_From_Assistant = QConsoMinExt;
    QmaxSouf_From_Assistant = QmaxSouf;
    QminSouf_From_Assistant = QminSouf;
    QConsoMinSouf_From_Assistant = QConsoMinSouf;
}
