#pragma once
// Process-wide fan catalogue `BaseZelbor` and selection duty `Hypotheses`:
// created by the main window at start-up, freed when it is destroyed (reset
// the pointer), read by the fan searches, pages and prints.
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"

#include <memory>

std::unique_ptr<TBaseZelbor> &BaseZelbor();
std::unique_ptr<THypotheses> &Hypotheses();
