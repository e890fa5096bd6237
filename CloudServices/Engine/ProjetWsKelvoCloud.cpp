/*
 * Maps a quote project's currency code to the symbol shown to the user, and sets and counts the
 * column flags of a quote document's print options; InitForTromalyxe fills the flags that
 * GetNbColonne then counts.
 */
#include "CloudServices/Engine/ProjetWsKelvoCloud.h"

QString TProjetWsKelvoCloud::GetDevise() const
{
    if (FDevise == QLatin1String("EUR"))
        return QStringLiteral("€");
    if (FDevise == QLatin1String("PLN"))
        return QStringLiteral("zł");
    if (FDevise == QLatin1String("CZK"))
        return QStringLiteral("Kč");
    if (FDevise == QLatin1String("MAD"))
        return QStringLiteral("MAD");
    return QString();
}

void TParametresEditionWsKelvoCloud::InitForTromalyxe(int pTypeEdition)
{
    TypeEdition = pTypeEdition;
    if (pTypeEdition != 1 && pTypeEdition != 2)
        return;
    // Kinds 1 and 2 differ only here: the detailed kind shows a picture column where the plain one
    // shows the code, so each ends with six columns set (number, picture or code, designation,
    // quantity, list price, net total).
    const bool detaille = pTypeEdition == 2;
    isColonneNoLigne = true;
    isColonnePhoto = detaille;
    isColonneCode = !detaille;
    isColonneDesignation = true;
    isColonneQuantite = true;
    isColonnePUTarif = true;
    isColonneRemise = false;
    isColonnePtotNet = true;
    isMessageIngredient = false;
}

int TParametresEditionWsKelvoCloud::GetNbColonne() const
{
    int n = 0;
    for (bool colonne : {isColonneNoLigne, isColonnePhoto, isColonneCode, isColonneDesignation, isColonneQuantite,
                         isColonnePUTarif, isColonneRemise, isColonnePtotNet})
        n += colonne ? 1 : 0;
    return n;
}
