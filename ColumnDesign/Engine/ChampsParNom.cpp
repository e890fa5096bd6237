/*
 * Reads and writes a floor-record field by name: DescripteurEtage finds the field's descriptor,
 * and std::visit dispatches on the member pointer it holds, so each field type gets its own
 * conversion. The text setter sends number fields through EcritChampEntier, so the clamping and
 * Boolean rules for numbers live in one place.
 */
#include "ColumnDesign/Engine/ChampsParNom.h"

#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

int64_t LitChampEntier(const TEtage &etage, const QString &nom)
{
    const TDescripteurChamp *champ = DescripteurEtage(nom);
    if (!champ)
        return 0;
    // The lambda is instantiated once per member-pointer type of the variant. The final else
    // covers the remaining integer types with a plain cast.
    return std::visit(
        [&etage](auto membre) -> int64_t {
            const auto &v = etage.*membre;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return StrToIntSansErreur(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? 1 : 0;
            else if constexpr (std::is_same_v<T, double>)
                return std::isfinite(v) ? static_cast<int64_t>(std::nearbyint(v)) : 0;
            else
                return static_cast<int64_t>(v);
        },
        champ->membre);
}

void EcritChampEntier(TEtage &etage, const QString &nom, int64_t valeur)
{
    const TDescripteurChamp *champ = DescripteurEtage(nom);
    if (!champ)
        return;
    std::visit(
        [&etage, valeur](auto membre) {
            auto &v = etage.*membre;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                v = QString::number(valeur);
            else if constexpr (std::is_same_v<T, bool>)
                v = valeur != 0;
            else if constexpr (std::is_same_v<T, double>)
                v = static_cast<double>(valeur);
            else
                v = static_cast<T>(std::clamp<int64_t>(valeur, std::numeric_limits<T>::min(),
                                                       std::numeric_limits<T>::max()));
        },
        champ->membre);
}

QString LitChampTexte(const TEtage &etage, const QString &nom)
{
    const TDescripteurChamp *champ = DescripteurEtage(nom);
    return champ ? ValeurChampEnTexte(etage, *champ) : QString();
}

void EcritChampTexte(TEtage &etage, const QString &nom, const QString &texte)
{
    const TDescripteurChamp *champ = DescripteurEtage(nom);
    if (!champ)
        return;
    // Only a QString member takes the text verbatim. Any other field parses it as a whole number,
    // and EcritChampEntier then looks the name up a second time.
    if (std::holds_alternative<QString TEtage::*>(champ->membre))
        etage.*std::get<QString TEtage::*>(champ->membre) = texte;
    else
        EcritChampEntier(etage, nom, StrToIntSansErreur(texte));
}

bool ChampTexteExiste(const QString &nom)
{
    const TDescripteurChamp *champ = DescripteurEtage(nom);
    // False both for an unknown name and for a known field that is not text.
    return champ && std::holds_alternative<QString TEtage::*>(champ->membre);
}
