/*
 * Works out the flow the fan must move in one fire scenario and compares it with the end of the
 * fan's curve. DebitTotalScenario starts from the fire floor's optimised flow. It adds the leaks
 * of the higher-numbered floors when the fire floor's shutter counts as open. It then adds the
 * leaks of floors 1 to NumEtage−1 that join the conduit.
 */
#include "ColumnDesign/Engine/PorteeVentilateur.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ControleConduit.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <cmath>

namespace {

// The low-speed case reads the low-speed leak instead of the normal one.
double Fuite(const TEtage &e, bool petiteVitesse) { return petiteVitesse ? e.DebitDeFuitePetiteVitesse : e.DebitDeFuite; }

} // namespace

bool VoletOuvertEnFeu(const TEtage &feu)
{
    // The shutter must be fitted: a wall shutter of family 0 or 1, or a Zobu or Hovimat.
    return feu.ComposantPose
        && ((feu.Nature == NatureVolet && (feu.FamilleVolet == 0 || feu.FamilleVolet == 1))
            || feu.Nature == NatureZobu || feu.Nature == NatureHovimat);
}

bool FuiteRejointLeConduit(const TEtage &e, uint8_t typeColonne)
{
    if (!e.ComposantPose)
        return false;
    if (e.Nature == NatureVolet)
        return e.FamilleVolet == 0 || e.FamilleVolet == 1;
    // Zobu and Hovimat leaks count only when the conduit type is 0.
    return (e.Nature == NatureZobu || e.Nature == NatureHovimat) && typeColonne == 0;
}

double FuitesSousEtageEnFeu(const TColonne &colonne, const TEtage &feu, bool petiteVitesse)
{
    double fuites = 0.0;
    // Each column floor numbered above the fire floor is added, with no check on its shutter kind.
    for (const TEtage *e : colonne)
        if (EstEtageDeColonne(*e) && e->NumEtage > feu.NumEtage)
            fuites += Fuite(*e, petiteVitesse);
    return fuites;
}

double DebitTotalScenario(const TColonne &colonne, const TEtage &feu, bool petiteVitesse)
{
    double debit = petiteVitesse ? feu.DebitOptimisePetiteVitesse : feu.DebitOptimise;
    if (VoletOuvertEnFeu(feu))
        debit += FuitesSousEtageEnFeu(colonne, feu, petiteVitesse);
    // Floor numbers that are not found are skipped, and floor 0 is never visited.
    for (int f = feu.NumEtage - 1; f >= 1; --f)
        if (const TEtage *e = TrouveEtage(colonne, f); e && FuiteRejointLeConduit(*e, colonne.TypeColonne))
            debit += Fuite(*e, petiteVitesse);
    return debit;
}

bool HorsDePorteeDuVentilateur(double debitTotal, double debitMaxi)
{
    // Only a strictly larger value is out of reach: with debitMaxi 10000, a total that rounds to
    // 10000 still counts as reached.
    return std::trunc(Arrondi(0, debitTotal)) > debitMaxi;
}
