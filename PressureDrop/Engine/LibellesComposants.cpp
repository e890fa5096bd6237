/*
 * Loads the component label file into a string list and maps element codes onto its lines;
 * ListeLibellesComposants holds the single list the program fills and reads.
 */
#include "PressureDrop/Engine/LibellesComposants.h"

#include "StudyModel/Engine/LectureFichierTexte.h"

bool ChargeLibellesComposants(const QString &chemin, QStringList &libelles)
{
    libelles.clear();
    QStringList lignes;
    if (!LitLignesFichier(chemin, lignes))
        return false;
    // Trailing blank lines are dropped so they do not count as labels.
    while (!lignes.isEmpty() && lignes.constLast().trimmed().isEmpty())
        lignes.removeLast();
    libelles = lignes;
    return true;
}

QString LibelleElement(const QStringList &libelles, int code)
{
    if (code >= 150)
        return QStringLiteral("*");
    if (code < 1 || code - 1 >= libelles.size())
        return QString(); // a missing line gives an empty label, the calculation goes on
    return libelles.at(code - 1).left(25);
}

QStringList &ListeLibellesComposants()
{
    static QStringList liste;
    return liste;
}
