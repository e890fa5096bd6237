#pragma once
// Velocity in a rectangular or oblong section and the convergent and
// divergent transitions between two rectangular sections (not rounded; any
// failed arithmetic step gives 0). The transitions take the air density at
// 0 m and 20 °C.

// Velocity (m/s) of Q (m3/h) in the section of length b and width a (mm):
// a x b, or for an oblong section a rectangle of length b - a between two
// half-discs of diameter a. Full pi. 0 for a zero section.
long double VitesseDansSection(bool oblong, long double Q, long double b, long double a);

// Transition from the departure section a1 x b1 to the arrival a2 x b2 (mm),
// Q raised by the leak rate (percent), angle in degrees.
long double PDCConvergent(long double Q, long double tauxFuite, long double a2, long double b2,
                          long double a1, long double b1, long double angle);
long double PDCDivergent(long double Q, long double tauxFuite, long double a2, long double b2,
                         long double a1, long double b1, long double angle);
