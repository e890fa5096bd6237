#pragma once
// The range of the proxy dialog's port field: a TCP port, 0 standing for
// none (what the dialog's reset and an emptied field show); a proxy in use
// needs a port from 1 up, which the dialog's OK checks.
#include "StudyModel/Engine/SaisieNumerique.h"

inline constexpr int kPortProxyMaxi = 65535;

TPlageSaisie PlagePortProxy();
