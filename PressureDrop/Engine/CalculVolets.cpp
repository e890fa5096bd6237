/*
 * Sums a shutter's pressure drop: the standard shutter law, the grille term weighted by its
 * grille-type coefficient, the sleeve's friction and, for the second family, a 5% reduction plus a
 * motor obstacle; a negative sum gives 0.
 */
#include "PressureDrop/Engine/CalculVolets.h"

#include "PressureDrop/Engine/FormulesAerauliques.h"
#include "PressureDrop/Engine/LoisVolets.h"

double CalculPDCVolet(uint8_t codeClapet, uint8_t codeMontage, int32_t XReel, double largeur, double hauteur,
                      double Q, int32_t YReel, uint32_t /*coteAX*/, int32_t /*coteGX*/, uint8_t typeGrille,
                      double profondeurConduit, double largeurConduit, double epaisseurConduit,
                      double epaisseurVolet, double epaisseurManchon, uint8_t typeColonne, int32_t Xo, int32_t Yo,
                      bool secondeFamille, bool moteur)
{
    // PdcVoletStandard fills both by reference; Tg is weighted below by the grille coefficient, Tv
    // is added unweighted.
    double Tg = 0.0, Tv = 0.0;
    double Ps = PdcVoletStandard(XReel, YReel, largeurConduit, largeur, hauteur, Q, profondeurConduit,
                                 epaisseurManchon, epaisseurVolet, epaisseurConduit, codeMontage, codeClapet,
                                 typeColonne, secondeFamille, Tg, Tv);
    // The 0.95 factor applies before the motor's obstacle, so the obstacle is not reduced.
    if (secondeFamille) {
        Ps *= 0.95;
        if (moteur)
            Ps += static_cast<double>(PDCObstructionFixe(largeurConduit, profondeurConduit, Q));
    }
    const double k = CoefficientTypeGrille(typeGrille);
    // The sleeve adds the friction of its length beyond the wall.
    const double longueurManchon = epaisseurManchon + epaisseurConduit - epaisseurVolet;
    double Pm = 0.0;
    // Only mounting 0 counts the sleeve; e.g. sleeve 200, duct 50, shutter 100 gives 150 of
    // length.
    if (codeMontage == 0 && longueurManchon > 0.0)
        Pm = static_cast<double>(PDCLineaireRectangulaire(Q, Yo, Xo, longueurManchon));
    const double total = Tg * k + Ps + Tv + Pm;
    return total < 0.0 ? 0.0 : total;
}
