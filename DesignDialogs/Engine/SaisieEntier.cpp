/*
 * Accepts one to nine digits with blanks around, so toInt cannot overflow, and sets valeur only
 * when within mini..maxi.
 */
#include "DesignDialogs/Engine/SaisieEntier.h"

#include <QRegularExpression>

bool EntierSaisi(const QString &texte, int mini, int maxi, int &valeur)
{
    static const QRegularExpression chiffres(QStringLiteral("^\\s*[0-9]{1,9}\\s*$"));
    if (!chiffres.match(texte).hasMatch())
        return false;
    const int v = texte.trimmed().toInt();
    if (v < mini || v > maxi)
        return false;
    valeur = v;
    return true;
}
