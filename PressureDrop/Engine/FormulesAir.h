#pragma once
// Physical helpers of the pressure-drop formulas: a guarded power, the air
// density from altitude and temperature, the mean velocity in a round duct
// and the Reynolds number. Extended precision throughout.

// x^y = exp(y ln x) for x > 0; 0 for a zero or negative base.
long double Puissance(long double x, long double y);

// Air density (kg/m3) at altitude z (m) and temperature T (°C):
// (1 - 2.2e-5 z)^5.25 x 101325 / 287 / (T + 273). 0 from about 45455 m up
// (base no longer positive) and for T = -273 (no absolute temperature).
long double MasseVolumiqueAir(int z, int T);

// Mean velocity (m/s) of Q (m3/h) in a round duct of D (mm), full pi;
// 0 for D = 0.
long double VitesseDansConduit(long double Q, long double D);

// Reynolds number: 66.4 V D when T is exactly 20 (D in mm), otherwise
// V (D / 1000) / (1.79e-5 / rho); 0 when rho is 0.
long double NombreDeReynolds(int T, long double V, long double D, long double rho);
