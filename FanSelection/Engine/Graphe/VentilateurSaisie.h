#pragma once
// The catalogue fan and the selection entry in one source file. Both the fan
// model's availability table and the settings object (which the selection
// entry reads) declare a constant kNombrePays of the same value; until they
// share one, the fan model's is included here under another name so that the
// two headers fit together. Include this header, not the two, where both are
// needed.
#include "StudyModel/Engine/Ventilation/Saisie.h"

#define kNombrePays kNombrePaysDisponibilite
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#undef kNombrePays

static_assert(kNombrePaysDisponibilite == kNombrePays, "one number of countries");
