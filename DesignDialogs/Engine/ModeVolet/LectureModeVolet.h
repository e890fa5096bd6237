#pragma once
// The option controls of the shutter selection mode (the set-up dialogs'
// vocabulary) and the floor properties they are read into: a check box into
// a Boolean (CB...), a variant list into its index (II..., -1 for none).
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"

#include <vector>

class TEtage;

struct TOptionEtage {
    const char *propriete;     // property of TEtage
    TControleInitCol controle; // option control of the store
};

enum class TGroupeOptionsModeVolet { Dujamir, Krabel, Tunnel, Ouvrants };

const std::vector<TOptionEtage> &OptionsEtageModeVolet(TGroupeOptionsModeVolet groupe);
// Copies the group's controls into the floor.
void LitOptionsEtage(const TOptionsInitCol &options, TGroupeOptionsModeVolet groupe, TEtage &etage);
