/*
 * Builds and reads back the formatted text of cells and notes. Each Ajoute appends one paragraph
 * and returns it so more runs can be added, and the plain-text readers join runs with no
 * separator.
 */
#include "StudyPrinting/Engine/Impression/TexteRiche.h"

QString TParagrapheTexte::Texte() const
{
    QString texte;
    for (const TSegmentTexte &s : segments)
        texte += s.texte;
    return texte;
}

TParagrapheTexte &TTexteRiche::Ajoute(const QString &texte, double taillePt, bool gras, bool souligne, bool italique)
{
    return Ajoute({TSegmentTexte{texte, gras, souligne, italique, taillePt}});
}

TParagrapheTexte &TTexteRiche::Ajoute(std::vector<TSegmentTexte> segments)
{
    m_paragraphes.push_back(TParagrapheTexte{std::move(segments)});
    // The returned reference stays valid only until the next append, because the vector may
    // reallocate.
    return m_paragraphes.back();
}

QStringList TTexteRiche::Lignes() const
{
    QStringList lignes;
    for (const TParagrapheTexte &p : m_paragraphes)
        lignes << p.Texte();
    return lignes;
}
