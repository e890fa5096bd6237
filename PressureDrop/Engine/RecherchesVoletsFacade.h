#pragma once
// Size searches of the shutters mounted in a facade opening: Brodimexa,
// Fenlurk, Sepluk and the Fenlurk panel. Each checks the sizes of one
// catalogue row against the opening (its height and width, the shutter's
// offset in it, the counter-frame and the interior grille), keeps those with
// 0 < V <= Vmax and appends them, in table order, to its own list. Grille
// kinds: 0 none, 1 "QWA Alu", 4 "QWA 007".
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <cstdint>

TResultatRecherche RechercheDimensionsVoletBrodimexa(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                     double vitesseMax, uint8_t modeleGrilleExterieure,
                                                     int32_t hauteurMax, int32_t largeurMax,
                                                     int32_t hauteurOuverture, int32_t decalage, bool contreCadre,
                                                     bool sansReduction, Lst_Resultats_Volets_1V &liste);

TResultatRecherche RechercheDimensionsVoletFenlurk(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                   double vitesseMax, int32_t hauteurMax, int32_t largeurMax,
                                                   bool optionIsolation, bool contreCadre, int32_t hauteurOuverture,
                                                   int32_t decalage, bool sansReduction,
                                                   Lst_Resultats_Volets_1V &liste);

// With `reservation`, one size only: the reservation less the clearance,
// rounded down to multiples of 5.
TResultatRecherche RechercheDimensionsVoletSepluk(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                  double vitesseMax, int32_t hauteurMax, int32_t largeurOuverture,
                                                  int32_t hauteurOuverture, int32_t decalage, bool sansReduction,
                                                  bool reservation, bool contreCadre, int32_t hauteurReservation,
                                                  int32_t largeurReservation, int32_t jeu,
                                                  Lst_Resultats_Volets_1V &liste);

TResultatRecherche RechercheDimensionsVoletFenlurkPanneau(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                          double vitesseMax, int32_t hauteurMax,
                                                          int32_t largeurOuverture, int32_t hauteurOuverture,
                                                          int32_t decalage, bool sansReduction, bool reservation,
                                                          int32_t hauteurReservation, int32_t largeurReservation,
                                                          int32_t jeu, Lst_Resultats_Volets_1V &liste);

// Free section (dm2) of a Sepluk size; false below 475 mm, where the rule
// gives no value.
bool SectionSepluk(int32_t hauteur, int32_t largeur, double &section);
