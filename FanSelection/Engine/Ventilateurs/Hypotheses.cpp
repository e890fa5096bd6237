/*
 * Resets or copies the search duty while keeping chosen fields: Init restores the defaults but
 * keeps the current pass and its results, and Assign takes another duty but keeps this one's
 * casing, smoke-fan settings and smoke results.
 */
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"

void THypotheses::Init()
{
    // Only the pass, its results and the five Hrv labels carry over; the Hrv short names go back
    // to empty.
    THypotheses defaut;
    defaut.Input = Input;
    defaut.Output = Output;
    defaut.Hrv.LibelleEchangeur = Hrv.LibelleEchangeur;
    defaut.Hrv.LibelleFiltreExtraction = Hrv.LibelleFiltreExtraction;
    defaut.Hrv.LibelleBatterieExtraction = Hrv.LibelleBatterieExtraction;
    defaut.Hrv.LibelleFiltreSoufflage = Hrv.LibelleFiltreSoufflage;
    defaut.Hrv.LibelleBatterieSoufflage = Hrv.LibelleBatterieSoufflage;
    *this = defaut;
}

void THypotheses::Assign(const THypotheses &source)
{
    // Copies the duty except the casing size and drive, the approval and
    // dynamic-pressure flags, the axial smoke-fan fields and the smoke duty
    // points and ratio of the results.
    THypotheses copie = source;
    copie.TailleBoitier = TailleBoitier;
    copie.TypeEntrainement = TypeEntrainement;
    copie.isAT2018 = isAT2018;
    copie.prendreEnComptePressionDynamiqueSurZV = prendreEnComptePressionDynamiqueSurZV;
    copie.classementFeu = classementFeu;
    copie.diametreVirole = diametreVirole;
    copie.nombreDePoles = nombreDePoles;
    copie.isCoteHelice = isCoteHelice;
    copie.isCoteMoteur = isCoteMoteur;
    copie.isPavillon = isPavillon;
    copie.isClapetAntiRetour = isClapetAntiRetour;
    copie.tolerance = tolerance;
    copie.Output.PointPressionSurCourbePv_AQmin = Output.PointPressionSurCourbePv_AQmin;
    copie.Output.PointPressionSurCourbeGv_AQmax = Output.PointPressionSurCourbeGv_AQmax;
    copie.Output.PointPressionUser_AQmin = Output.PointPressionUser_AQmin;
    copie.Output.PointPressionUser_AQmax = Output.PointPressionUser_AQmax;
    copie.Output.Ratio = Output.Ratio;
    *this = copie;
}
