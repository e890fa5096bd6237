#pragma once
// Choosing a fan of the fan grid for the conduit's fan row, and checking the
// chosen fan again after every recalculation of the conduit.
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"

#include <QString>

struct TContexteColonne;

struct TResultatChoix {
    bool Enregistre = false;        // the fan was stored in the fan row
    TResultatRechercheVentilateurs Recherche;   // the search road run again
    TResultatDebitsReels Debits;    // the real flows with the stored fan
};

// Double click on grid line `ligne` (1-based). On the roof-fan page only
// Gurbix fans are stored (format 0, with codeArticleTourelle, the roof fan's
// article code of the characteristics table, when given); on the box-fan
// page the Wistorelag R (14), R EL (15), TA/TR (16) fans, and on a supply-air
// conduit the standard Morbuli (17), with the catalogue's article code. A
// stored fan gets its connection networks and sizes, and the pressure the
// check below keeps (its curve at the duty flow, adjusted for a ducted
// discharge, not the catalogue's "P.courbe"); the floors lose their
// real flows; the search road runs again; then the stored fan becomes the
// chosen fan and the real flows are computed. Nothing for an empty line; a
// line the fan row cannot take leaves the fan row and the floors' real flows
// as they were (only the search road runs again).
TResultatChoix ChoixVentilateur(TContexteColonne &c, int ligne, const QString &codeArticleTourelle = QString());

struct TVerificationVentilateur {
    bool Supprime = false;   // the fan no longer fits and left the fan row
    // To show when a fitted fan was removed: the fan, the conduit and why
    // (its curve does not reach the duty flow, or its pressure there, less
    // its networks', is below the worst scenario's).
    QString Message;
};

// Check of the chosen fan on the duty point of the last calculation. A roof
// outlet takes the outlet pressure drop at the conduit's flow. Otherwise the
// fan is kept when the duty flow lies within its curve's range and its
// pressure there, less its networks' pressure drop, reaches the worst
// scenario's (any pressure with "Pas de test sur PDC"); the fan row then
// takes that pressure and flow. A fan that no longer fits is removed.
TVerificationVentilateur VerifierVentilateurApresCalcul(TContexteColonne &c);
