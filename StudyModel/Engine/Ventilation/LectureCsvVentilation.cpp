/*
 * Both readers go through the shared CSV loader and keep only rows with enough fields. The list
 * form wraps the view form, turning each kept row into a QStringList.
 */
#include "StudyModel/Engine/Ventilation/LectureCsvVentilation.h"

#include "StudyModel/Engine/LectureFichierTexte.h"

bool ParcourtLignesCsvVentilation(const QString &fichier, int nbChampsMin,
                                  const std::function<void(const TLigneCsv &champs)> &ligne)
{
    const EtatLecture etat = ParcourtFichierCsv(
        fichier, 1, true,
        [&](const TLigneCsv &champs) {
            // The floor of two fields holds even when nbChampsMin is 0 or 1, so a one-field row is
            // never handed on.
            if (champs.taille() >= 2 && champs.taille() >= nbChampsMin)
                ligne(champs);
        },
        TLigneCsv::Decodage::Html);
    // An empty file counts as success, like a fully read one; any other loader state returns
    // false.
    return etat == EtatLecture::Lu || etat == EtatLecture::Vide;
}

bool LitLignesCsvVentilation(const QString &fichier, int nbChampsMin,
                             const std::function<void(const QStringList &champs)> &ligne)
{
    return ParcourtLignesCsvVentilation(fichier, nbChampsMin, [&](const TLigneCsv &champs) { ligne(champs.liste()); });
}
