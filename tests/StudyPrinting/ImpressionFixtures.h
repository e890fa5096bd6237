#pragma once
// Shared set-up of the study print tests: the shipped sample studies and
// shutter catalogue, floors built in the test, and the sheet parameters on
// the shipped pictures with a fixed date and version.
#include "StudyPrinting/Engine/Impression/ChargementFiche.h"

#include <QString>

#include <memory>

class TBatimentTmx;
class TColonne;
class TEtage;

namespace ImpressionFixtures {

// A sample study of Exemples/ (a failure to read it throws).
std::unique_ptr<TBatimentTmx> Exemple(const QString &fichier);
// The conduit of that name; nullptr when none.
TColonne *Conduit(TBatimentTmx &etude, const QString &nom);
// The shipped shutter catalogue (loaded once).
const TLstVolets &Volets();
// Sheet parameters: the shipped pictures, version 1.0.0.1, 14/03/2024.
TParametresFiche Parametres(uint8_t mode = ModeFicheListe);
// The sheet of one floor filled with those parameters.
TFeuilleImpression Feuille(const TEtage &etage, const TTextesFiche &textes = {},
                           const TParametresFiche &parametres = Parametres());

} // namespace ImpressionFixtures
