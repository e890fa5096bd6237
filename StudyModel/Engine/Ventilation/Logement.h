#pragma once
// A dwelling type of a collective-housing assistant (or the house of the
// individual-house assistant) with its duty flows and hot-water indicators.
#include "StudyModel/Engine/Ventilation/LogementCommun.h"

class TLogementZelbor : public TLogementCommun
{
public:
    // Zeroes every flow, the reference flows and the Cdep coefficients.
    void InitDebits();

    double QmaxExtPourRejetMi = 0.0;   // maximum flow for the individual-house discharge
    double Cdep = 0.0;
    double Cdep1 = 0.0;
    double Cdep2 = 0.0;
};
