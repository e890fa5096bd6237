#pragma once
// Supply-air conduits that no fan drives, named for what they are: the
// column page and the project's prints say why such a conduit has no fan
// list, no fan report and no fire scenario.
#include <QString>

class TColonne;

// A natural supply-air conduit ends in a roof outlet (fan formats 1 to 3):
// no fan drives it, so it has neither a fan report nor fire scenarios,
// whatever the state of its flows. The reason: "c'est une amenée d'air
// naturelle, par la sortie en toiture « <outlet> », sans ventilateur"; empty
// for any other conduit.
QString MotifAmeneeNaturelle(const TColonne &colonne);
// A supply-air conduit of facade openings whose fan row holds nothing: no
// fan is missing there, the openings let the air in. The reason: "c'est une
// amenée d'air naturelle, par des ouvrants de désenfumage en façade, sans
// ventilateur"; empty for any other conduit.
QString MotifAmeneeParOuvrants(const TColonne &colonne);
