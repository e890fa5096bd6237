#pragma once
// Collective-housing assistant: the dwelling types of a building.
#include "StudyModel/Engine/Ventilation/AssistantCollectifCommun.h"
#include "StudyModel/Engine/Ventilation/Logement.h"

#include <memory>
#include <vector>

class TAssistantCollectif : public TAssistantCollectifCommun<TAssistantCollectif>
{
public:
    bool isDTU683 = false;    // flows by DTU 68.3
    bool noPresence = false;  // the dwellings have no presence-detection terminal
    int systeme = -1;
    std::vector<std::unique_ptr<TLogementZelbor>> Logements;
};
