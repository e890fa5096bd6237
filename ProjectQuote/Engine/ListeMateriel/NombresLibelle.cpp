/*
 * Finds which of a list of numbers appears as a whole word of a label.
 */
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"

#include <QStringList>

namespace {
// The label's words: runs of letters, digits and decimal points.
QStringList Mots(const QString &libelle)
{
    QStringList mots;
    QString mot;
    for (const QChar c : libelle) {
        // The decimal point is kept inside a word, so a label holding "6.5" yields the word "6.5"
        // and never matches "6" or "5".
        if (c.isLetterOrNumber() || c == QLatin1Char('.')) {
            mot.append(c);
        } else if (!mot.isEmpty()) {
            mots.append(mot);
            mot.clear();
        }
    }
    if (!mot.isEmpty())
        mots.append(mot);
    return mots;
}
} // namespace

// Returns the position in nombres of the first entry that is a whole word of the label, or -1.
// Example: "ZUMERAK F400 315/2" splits into ZUMERAK, F400, 315 and 2, so {"250", "315"} gives 1,
// while a word "3150" would match neither.
int NombreDuLibelle(const QString &libelle, std::initializer_list<const char *> nombres)
{
    const QStringList mots = Mots(libelle);
    int i = 0;
    for (const char *nombre : nombres) {
        if (mots.contains(QLatin1String(nombre)))
            return i;
        ++i;
    }
    return -1;
}
