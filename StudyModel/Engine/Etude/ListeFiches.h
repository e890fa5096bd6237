#pragma once
// The floors that get a detailed sheet: every placed shutter, Zobu, opening
// or Hovimat (fan rows and the defaults row never), conduit by conduit in
// study order, floor by floor in increasing index.
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <vector>

class TBatimentTmx;
class TEtage;

// True for a floor that gets a sheet.
bool EtageAvecFiche(const TEtage &etage);
// The entries of the whole study (indiceColonne < 0) or of the conduit at
// that index only (an index outside the study gives none).
std::vector<TEtageStock> EtagesPourFiches(const TBatimentTmx &etude, int indiceColonne = -1);
