/*
 * Copies and compares a duct-network component over the same six fields, so a component copied
 * with CopieChamps then compares equal to its source.
 */
#include "StudyModel/Engine/Etude/Composant.h"

void TComposant::CopieChamps(const TComposant &source)
{
    Nature = source.Nature;
    Famille = source.Famille;
    Diametre = source.Diametre;
    Hauteur = source.Hauteur;
    Largeur = source.Largeur;
    Caracteristique = source.Caracteristique;
}

bool TComposant::ChampsIdentiques(const TComposant &autre) const
{
    // Texts are compared with QString's operator==, which is exact and case-sensitive.
    return Nature == autre.Nature && Famille == autre.Famille && Diametre == autre.Diametre
           && Hauteur == autre.Hauteur && Largeur == autre.Largeur
           && Caracteristique == autre.Caracteristique;
}
