/*
 * Two tests on a conduit of type 1 that give the reason it has no fan, each returning an empty
 * string when its case does not hold.
 */
#include "ColumnDesign/Engine/AmeneeNaturelle.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"

QString MotifAmeneeNaturelle(const TColonne &colonne)
{
    const TEtage *tourelle = TrouveTourelle(colonne);
    if (colonne.TypeColonne != 1 || !tourelle || !tourelle->ComposantPose || tourelle->FormatVentil < 1
        || tourelle->FormatVentil > 3)
        return {};
    return QStringLiteral("c'est une amenée d'air naturelle, par la sortie en toiture « %1 », sans ventilateur")
        .arg(tourelle->Libelle());
}

QString MotifAmeneeParOuvrants(const TColonne &colonne)
{
    const TEtage *tourelle = TrouveTourelle(colonne);
    // A fitted fan row rules this case out. The first floor of opening nature found in the list is
    // enough to give the reason.
    if (colonne.TypeColonne != 1 || (tourelle && tourelle->ComposantPose))
        return {};
    for (const TEtage *etage : colonne)
        if (etage->Nature == NatureOuvrant)
            return QStringLiteral("c'est une amenée d'air naturelle, par des ouvrants de désenfumage en façade, sans "
                                  "ventilateur");
    return {};
}
