#pragma once
// Pressure drops (Pa) of single duct components, from flows in m3/h and
// dimensions in mm. Air of 1.2 kg/m3 and 1.5e-5 m2/s, ducts of 1 mm absolute
// roughness, round sections of 3.14 D^2 / 4. Results rounded to 2 decimals
// (half to even) unless said otherwise; 0 when a main argument is 0 or a
// guarded step fails (see CalculGarde.h). Stateless.
#include "PressureDrop/Engine/Colebrook.h"

#include <cstdint>

long double PDCLineaireRectangulaire(long double Q, long double a, long double b, long double L);
long double PDCLineaireCirculaire(long double Q, long double D, long double L);

// Elbows: only 45 and 90 degrees carry a coefficient; any other angle gives 0.
long double PDCCoudeRectangulaire(long double Q, long double angle, long double a, long double b);
long double PDCCoudeCirculaire(long double Q, long double angle, long double D);
long double PDCCoudeRectangulaireAubes(long double Q, long double a, long double b);

// Elbow factors: the roughness factor of a relative roughness k (1.5 from
// 0.001 up, 1 + 500 k below, 1 at 0, 0 for a negative k) and the angle
// factor A x B (45 degrees 1.87 x 0.17, 90 degrees 1.2 x 0.99, else 0).
long double FacteurRugositeCoude(long double k);
long double FacteurAngleCoude(long double angle);

// Coefficient A of the side inlet by the area ratio R of inlet to duct.
long double CoefficientJonctionLaterale(long double R);
// Loss coefficient of a sudden expansion by the upstream Reynolds number and
// the area ratio upstream / downstream.
long double CoefficientElargissement(long double Re, long double rapportSections);

// Side inlet (Qi through wi x hi) joining a duct (Qd through Wd x Dd).
long double PDCJonctionLaterale(long double Qd, long double largeurConduit, long double profondeurConduit,
                                long double Qi, long double largeurEntree, long double hauteurEntree);
// A floor shutter (flow Qv, height Y, width X) joining the column duct that
// carries Qd: loss of the joining flow and loss of the passing flow.
long double PDCConfluenceBranche(long double Qd, long double largeurConduit, long double profondeurConduit,
                                 long double Qv, long double Y, long double X);
long double PDCConfluencePassage(long double Qd, long double largeurConduit, long double profondeurConduit,
                                 long double Qv, long double Y, long double X);

// Contractions: velocity in the new (downstream) section, zeta 0.44.
long double PDCRetrecissementCirculaire(long double D, long double Q);
long double PDCRetrecissementRectangulaire(long double a, long double b, long double Q);
// Sudden expansions from the upstream section (1) to the downstream one (2).
long double PDCElargissementCirculaire(long double Q, long double D1, long double D2);
long double PDCElargissementRectangulaire(long double Q, long double a1, long double b1,
                                          long double a2, long double b2);

// K Q^2.
long double PDCCoefficientK(long double Q, long double K);

// Part of a floor shutter protruding into the column duct (mounting types 1
// and 2 only), and a fixed 90 mm x 60 mm obstacle.
long double PDCObstructionVolet(uint8_t TypeMontage, uint32_t EpaisseurVolet, uint32_t EpaisseurConduit,
                                uint32_t EpaisseurManchon, uint32_t DimensionX, uint32_t largeurConduit,
                                uint32_t profondeurConduit, int32_t Q);
long double PDCObstructionFixe(long double largeurConduit, long double profondeurConduit, long double Q);

// Fan inlet (not rounded): S the duct section in m2, D the inlet diameter in mm.
long double PDCEntreeVentilateur(bool TransfoPlenum, long double Q, long double S, long double D);
