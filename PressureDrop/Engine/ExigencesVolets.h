#pragma once
// Sizing rules applied around the shutter size searches: the largest shutter
// height in a room, the height left by an interior grille, the per-range
// limits, the drawing and grille dimensions of the facade-opening ranges, the
// motorisation limits of the Krabel range and the rounding rules. Sizes in mm.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <cstdint>

// Largest shutter height in a room of height H with the offset d: the shutter
// stays in the upper part of the room; 0 for an offset above 1800 mm. A
// negative result (room too low) is returned as it is.
int32_t HauteurMaxVolet(int32_t H, uint32_t d);

// Height left for a shutter of the catalogue row `volet` in the available
// height H, after the row's frame allowances and the overhang of its interior
// grille (kind codes: 0 none; 1, 2 QWA; 3 QZH; 4, 19 QWA 007; 5, 18 without
// overhang; 20, 21 the QWE grilles), rounded to a whole number and raised to
// a multiple of 5. Position 0 takes the Const_Y_Bas allowance, 1 the
// Const_Y_Haut one; another position or floor type leaves H. option50 takes
// a further 25 mm for the QWA 007 grilles.
int32_t HauteurVoletSelonGrille(int32_t H, uint8_t position, uint8_t typeGrille, const TVolet &volet,
                                uint8_t typeEtage, bool option50);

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

// Largest width of the range in the available width, by grille kind.
int32_t LargeurMaxVoletBrodimexa(int32_t largeurDisponible, uint8_t typeGrille, const TVolet &volet);
int32_t LargeurMaxVoletFenlurk(int32_t largeurDisponible, uint8_t typeGrille, const TVolet &volet);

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

// Sizes (width X, height Y) that the result grids write in red and the
// material lists order with their own frame articles: nine Brodimexa sizes,
// and the Sepluk sizes whose width and height both lie on its 125 mm grid
// from 475 to 1350.
bool DimensionSignaleeBrodimexa(int32_t X, int32_t Y);
bool DimensionSignaleeSepluk(int32_t X, int32_t Y);
