/*
 * Builds a conduit's name from its type and number, and takes its conduit index from the study it
 * will join.
 */
#include "StudyModel/Engine/Etude/Colonne.h"

#include "StudyModel/Engine/Etude/EtudeEnCours.h"

TColonne::TColonne(int8_t pNumColonne, uint8_t pTypeColonne, const TBatimentTmx *pEtude)
    : NumColonne(pNumColonne), TypeColonne(pTypeColonne)
{
    // A type other than 0 or 1 leaves the name empty.
    if (pTypeColonne == 0)
        NomColonne = QStringLiteral("VH") + QString::number(pNumColonne);
    else if (pTypeColonne == 1)
        NomColonne = QStringLiteral("VB") + QString::number(pNumColonne);
    IndexConduit = pEtude != nullptr ? ProchainIndexConduit(*pEtude) : 1;
}

TColonne::TColonne(int8_t pNumColonne, uint8_t pTypeColonne)
    : TColonne(pNumColonne, pTypeColonne, BatimentEnCours)
{
}
