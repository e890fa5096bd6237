/*
 * Lookups over the catalogue rows: each scans its list in order with an exact text comparison and
 * returns the first match, or a null pointer or empty text when nothing matches.
 */
#include "FanSelection/Engine/Catalogues/ClumberaNewTypes.h"

const TClumberaNewMappingItem *TClumberaNewMappingTable::GetItemFromPath(const QString &pPath) const
{
    for (const TClumberaNewMappingItem &item : items)
        if (item.chemin == pPath)
            return &item;
    return nullptr;
}

QString TClumberanewEnteteArticle::GetTitreByDicoId(const QString &pDicoId) const
{
    for (const TClumberaNewField &f : fields)
        if (f.DicoId == pDicoId)
            return f.Texte;
    return QString();
}

const TClumberaNewField *TClumberaNewArticle::GetFieldByDicoId(const QString &pDicoId) const
{
    for (const TClumberaNewField &f : fields)
        if (f.DicoId == pDicoId)
            return &f;
    return nullptr;
}

bool TClumberaNewArticle::HasAccessoires() const
{
    for (const TClumberaNewArticleAccessoire &a : Accessoires)
        if (a.CodeArticle > 0)
            return true;
    return false;
}
