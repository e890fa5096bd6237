#pragma once
// A customer's conditions on the application server: six tagged texts, each
// of them on or off.
#include <QString>

#include <array>
#include <memory>
#include <vector>

class TConditionWsKelvoCloud {
public:
    bool FActif = false;
    int FTag = -1;
    QString FValue;
};
using TListeConditionsWsKelvoCloud = std::vector<std::unique_ptr<TConditionWsKelvoCloud>>;

class TDonneesConditionsClientWsKelvoCloud {
public:
    TListeConditionsWsKelvoCloud FListeConditions;

    // Appends the condition; the list takes it over.
    void addCondition(std::unique_ptr<TConditionWsKelvoCloud> pCondition);
    void FreeListeConditions() { FListeConditions.clear(); }
    // Replaces the conditions by six new ones: on, tags 1 to 6, the texts of
    // TextesConditionsClient() in order.
    void initialisationListeConditions();
};

// The six condition texts of the run. Nothing in the program sets them:
// they stay empty.
std::array<QString, 6> &TextesConditionsClient();
