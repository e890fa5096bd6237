/*
 * Stores the run's interface texts in a fixed array reached only through 1-based indexes checked
 * by dansTable; the single table is a function-local static returned by TextesInterface().
 */
#include "StudyModel/Engine/Shell/TextesInterface.h"

namespace {
bool dansTable(int index) { return index >= TTextesInterface::kPremier && index <= TTextesInterface::kDernier; }
} // namespace

const QString &TTextesInterface::operator[](int index) const
{
    static const QString vide;
    // Entry 1 is m_textes[0] and entry 400 is m_textes[399]; an out-of-range index gets a
    // reference to one shared empty string.
    return dansTable(index) ? m_textes[static_cast<size_t>(index - kPremier)] : vide;
}

bool TTextesInterface::Ecrit(int index, const QString &texte)
{
    if (!dansTable(index))
        return false;
    m_textes[static_cast<size_t>(index - kPremier)] = texte;
    return true;
}

void TTextesInterface::Vide()
{
    for (QString &t : m_textes)
        t.clear();
}

TTextesInterface &TextesInterface()
{
    static TTextesInterface table;
    return table;
}
