/*
 * Each accessor returns a function-local static pointer that starts empty and is shared
 * process-wide.
 */
#include "FanSelection/Engine/Ventilateurs/GlobalesVentilateurs.h"

std::unique_ptr<TBaseZelbor> &BaseZelbor()
{
    static std::unique_ptr<TBaseZelbor> catalogue;
    return catalogue;
}

std::unique_ptr<THypotheses> &Hypotheses()
{
    static std::unique_ptr<THypotheses> hypotheses;
    return hypotheses;
}
