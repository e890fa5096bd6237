/*
 * Picks the study file from the arguments: empty ones and "INT" in any case are skipped, and the
 * last other one is kept.
 */
#include "StudyModel/Engine/Shell/LigneDeCommande.h"

QString LitLigneDeCommande(const QStringList &arguments)
{
    QString fichier;
    for (const QString &argument : arguments) {
        if (argument.isEmpty() || argument.toUpper() == QLatin1String("INT"))
            continue;
        fichier = argument;
    }
    return fichier;
}
