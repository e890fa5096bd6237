#include "StudyModel/Engine/Ventilation/LectureCsvVentilation.h"

bool LitLignesCsvVentilation(const QString &fichier, int nbChampsMin,
                             const std::function<void(const QStringList &champs)> &ligne)
{
    QStringList lignes;
    if (!chargeFichierAvecAttente(fichier, lignes))
        return false;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QStringList champs = DecoupeLigneCsvHtml(lignes[i]);
        if (champs.size() >= 2 && champs.size() >= nbChampsMin)
            ligne(champs);
    }
    return true;
}
