#pragma once
// Pressure drop of a shutter in its installation: the standard wall shutter
// in the column duct (law of its range, grille multiplier, high-velocity
// term, the sleeve's friction and, for the motorised second family, the
// motor's obstacle).
#include <cstdint>

// Pa, never negative, not rounded. L and H are the shutter's width and
// height; Xo and Yo the sleeve's outer width and height. coteAX and coteGX
// are accepted and not used.
double CalculPDCVolet(uint8_t codeClapet, uint8_t codeMontage, int32_t XReel, double largeur, double hauteur,
                      double Q, int32_t YReel, uint32_t coteAX, int32_t coteGX, uint8_t typeGrille,
                      double profondeurConduit, double largeurConduit, double epaisseurConduit,
                      double epaisseurVolet, double epaisseurManchon, uint8_t typeColonne, int32_t Xo, int32_t Yo,
                      bool secondeFamille, bool moteur);
