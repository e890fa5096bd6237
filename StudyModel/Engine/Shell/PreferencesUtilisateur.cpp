/*
 * Joins the user folder and the preferences file name, adding '/' only when the folder lacks it.
 */
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"

#include "StudyModel/Engine/Utilitaires.h"

QString CheminPreferenceUtilisateur(const QString &dossierUtilisateur)
{
    if (dossierUtilisateur.isEmpty())
        return QString();
    // Only '/' counts: "C:/x" and "C:/x/" both give "C:/x/PreferenceUtilisateur.dat".
    const bool avecSeparateur = dossierUtilisateur.endsWith(QLatin1Char('/'));
    return dossierUtilisateur + (avecSeparateur ? QString() : QStringLiteral("/")) + kNomFichierPreferences;
}

QString CheminPreferenceUtilisateur() { return CheminPreferenceUtilisateur(GetRepertoireAppData()); }
