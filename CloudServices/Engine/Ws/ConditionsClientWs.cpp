/*
 * Builds a customer's condition list: six active conditions tagged 1 to 6, whose texts come from a
 * program-wide array of six strings.
 */
#include "CloudServices/Engine/Ws/ConditionsClientWs.h"

void TDonneesConditionsClientWsKelvoCloud::addCondition(std::unique_ptr<TConditionWsKelvoCloud> pCondition)
{
    FListeConditions.push_back(std::move(pCondition));
}

void TDonneesConditionsClientWsKelvoCloud::initialisationListeConditions()
{
    FreeListeConditions();
    const auto &textes = TextesConditionsClient();
    for (int tag = 1; tag <= 6; ++tag) {
        auto c = std::make_unique<TConditionWsKelvoCloud>();
        c->FActif = true;
        c->FTag = tag;
        // Tag n takes text n−1, so the indexes 0 to 5 stay within the six-entry array.
        c->FValue = textes[static_cast<std::size_t>(tag - 1)];
        addCondition(std::move(c));
    }
}

std::array<QString, 6> &TextesConditionsClient()
{
    static std::array<QString, 6> textes;
    return textes;
}
