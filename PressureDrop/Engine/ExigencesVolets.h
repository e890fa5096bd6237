#pragma once
// Sizing rules applied around the shutter size searches: the largest shutter
// height in a room, the height left by an interior grille, the per-range
// limits, the drawing and grille dimensions of the facade-opening ranges, the
// motorisation limits of the Krabel range and the rounding rules. Sizes in mm.
#include <cstdint>

// Largest shutter height in a room of height H with the offset d: the shutter
// stays in the upper part of the room; 0 for an offset above 1800 mm. A
// negative result (room too low) is returned as it is.
int32_t HauteurMaxVolet(int32_t H, uint32_t d);

// Whether the Krabel shutter X x Y with that number of leaves can carry the motor.
bool MotorisationPossible(uint32_t X, uint32_t Y, int32_t nombreVantaux);

// x rounded to n decimals, halves to even (the same values as Arrondi).
double Arrondir(int n, long double x);
// Smallest multiple of 5 not below v (signed remainder: -3 gives 0).
int32_t ArrondiMultiple5(int32_t v);

int32_t HauteurMaxVoletBrodimexa(int32_t hauteurDisponible, int32_t decalage);
int32_t HauteurMaxVoletFenlurk(int32_t hauteurDisponible, int32_t decalage);
int32_t HauteurMaxVoletSepluk(int32_t hauteurDisponible, int32_t decalage);
int32_t HauteurMaxVoletFenlurkPanneau(int32_t hauteurDisponible, int32_t decalage);

// Drawing dimensions: + 50 with a counter-frame, + 5 without.
int32_t CoteYFenlurk(int32_t v, bool contreCadre);
int32_t CoteYSepluk(int32_t v, bool contreCadre);
int32_t CoteXFenlurk(int32_t v, bool contreCadre);
int32_t CoteXFenlurkPanneau(int32_t v);

// Interior grille dimensions.
int32_t HauteurGrilleFenlurk(int32_t v, bool contreCadre);
int32_t LargeurGrilleFenlurk(int32_t v, bool contreCadre);
int32_t HauteurGrilleSepluk(int32_t v, bool contreCadre);
int32_t LargeurGrilleSepluk(int32_t v, bool contreCadre);
int32_t HauteurGrilleFenlurkPanneau(int32_t v);
int32_t LargeurGrilleFenlurkPanneau(int32_t v);
// Smallest multiple of 5 strictly above v.
int32_t HauteurGrilleQZH(int32_t v);
int32_t LargeurGrilleQZH(int32_t v);
