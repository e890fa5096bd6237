/*
 * Each conversion hands its own list of text and code pairs to one linear search, which compares
 * the text with each label in list order and returns that label's code.
 */
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"

#include <initializer_list>
#include <utility>

namespace {
using Table = std::initializer_list<std::pair<const char *, uint8_t>>;

// Returns at the first equal label, so a label listed twice keeps its first code.
uint8_t code(const QString &texte, Table table)
{
    for (const auto &[libelle, valeur] : table)
        if (texte == QLatin1String(libelle))
            return valeur;
    // No table uses 0, so callers can tell an unknown text from a known one.
    return 0;
}
} // namespace

uint8_t SFMethodeDeCalculFromString(const QString &texte)
{
    // Codes run from 1 to 13 in list order and match the MethodeCalcul enumerators, e.g. "ZV"
    // gives 5, which is kZV.
    return code(texte, {{"MORBULI_3_VITESSES", 1},
                        {"MORBULI_POULIE_VARIABLE", 2},
                        {"MORBULI_ZV", 3},
                        {"MORBULI_ZV_PLUS", 4},
                        {"ZV", 5},
                        {"ZV_PLUS", 6},
                        {"N_VITESSES", 7},
                        {"POULIE_VARIABLE", 8},
                        {"1V_DESENFUMAGE", 9},
                        {"2V_DESENFUMAGE", 10},
                        {"ZV_RPM", 11},
                        {"ZV_PLUS_RPM", 12},
                        {"QUOBRIN", 13}});
}

uint8_t ModeleBoitierFromString(const QString &texte)
{
    // Codes start at 2: no text gives 1, and 0 stays the unknown value.
    return code(texte, {{"CAISSON", 2},
                        {"VC", 3},
                        {"TOURELLE", 4},
                        {"AXIAL", 5},
                        {"TOURELLEV", 6},
                        {"TOURELLEH", 7},
                        {"HELICOIDE", 8},
                        {"HELICOIDE_2P", 9}});
}

uint8_t TailleBoitierFromString(const QString &texte)
{
    return code(texte, {{"LONG", 1}, {"COURT", 2}});
}

uint8_t TypeEntrainementFromString(const QString &texte)
{
    return code(texte, {{"ROUE_REACTION", 1}, {"DIRECT_ROUE_REACTION", 2}, {"ROUE_ACTION", 3}});
}

uint8_t CategorieFromString(const QString &texte)
{
    // "ZVPLUS" has no underscore here, unlike "ZV_PLUS" in the method table, so "ZV_PLUS" gives 0
    // as a category.
    return code(texte, {{"ZV", 2}, {"ZVPLUS", 3}, {"STD", 4}});
}
