// Selection of axial smoke fans: each configuration of the catalogue is
// crossed with the system curve of the duty, given the smallest motor that
// covers its absorbed power, checked against the motor restrictions, power
// limits and shaft heights, then weighed, corrected for sound and priced.
#include "FanSelection/Engine/Quobrins/HypothesesQuobrins.h"
#include "FanSelection/Engine/Quobrins/Quobrins.h"
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <cmath>

namespace {
// A configuration's curve and duty allow a crossing at all.
bool passeLesFiltresDuCatalogue(const TQuobrin &c, const THypothesesQuobrins &h)
{
    return h.isPoleInNbPoles(c.Pole) && c.TypeAD == h.typeQuobrin
           && (c.UnitSize == h.diametre() || h.fTousLesDiametres());
}

// The copy of a crossed configuration gets its motor and passes the motor
// tests; then its weights, dimensions, sound and price are filled in.
bool equiperLaCopie(TQuobrin &n, const THypothesesQuobrins &h, const TTablesQuobrins &t)
{
    if (h.deuxVitesses) {
        // Doubled in 64 bits: any pole text that reads as an integer doubles safely.
        const qint64 p = StrToIntSansErreur(n.Pole);
        n.Pole = QStringLiteral("%1/%2").arg(p).arg(2 * p);
    }
    n.puissanceMoteur =
        t.PuissancesQuobrins.getVraiPuissanceMoteurDeLQuobrin(h.typeQuobrin, h.deuxVitesses, n.Pole, n.consoDeCroisement);
    if (!t.RestrictionsMoteursQuobrins.isPuissanceMoteurDeLQuobrinValide(n.Pole, n.UnitSize, n.puissanceMoteur))
        return false;
    n.puissanceMaxiMoteur = h.typeQuobrin == QLatin1String("A")
                                ? n.puissanceMoteur
                                : t.PuissancesLimitesQuobrins.getPuissanceMaxiMoteurDeLQuobrin(n.TypeAD, n.UnitSize, n.Pole);
    if (n.puissanceMoteur > n.puissanceMaxiMoteur)
        return false;
    if (!n.passeLeFiltreDesHauteursDAxes(h.deuxVitesses, t))
        return false;

    n.assignDimensions(
        t.DimensionsPoidsVirolesQuobrins.getDimensionPoidsVirole(h.typeVirole, n.UnitSize, n.frameSize, n.poidsVirole));
    n.poidsHelice = t.PoidsHelicesQuobrins.getPoidsHelice(n.Code, n.BladeType, n.UnitSize);
    n.poidsMoteur =
        t.PoidsMoteursQuobrins.getPoidsMoteur(h.typeQuobrin, h.deuxVitesses, n.puissanceMoteur, n.frameSize, n.Pole);
    t.CorrectionsAcoustiquesQuobrins.setCorrectionsAcoustiques(n);
    n.prix = t.PrixQuobrins.getPrixFromQuobrin(n.UnitSize, n.BladeType, h.deuxVitesses, n.puissanceMoteur, n.TypeAD);
    return true;
}
} // namespace

std::unique_ptr<TQuobrins> TQuobrins::getValidationQuobrins(const THypothesesQuobrins &h,
                                                            bool pAfficherTousLesResultats,
                                                            const TTablesQuobrins &tables)
{
    InitDonneesDeCalculs();
    auto resultat = std::make_unique<TQuobrins>();
    if (h.debit <= 0)
        return resultat;

    for (TQuobrin &c : m_quobrins) {
        if (!passeLesFiltresDuCatalogue(c, h))
            continue;
        const double pression = h.PressionAvecAccessoires(c.UnitSize);
        if (!getParaboleFromZeroToPointDebitPression(pression, h.debit))
            continue;
        const double k = coeffAParabole;
        if (!(c.maxPression() >= pression) || !(c.maxDebit() >= h.debit))
            continue;
        if (h.deuxVitesses && !(c.maxDebitPetiteVitesse() >= h.debitPetiteVitesse))
            continue;

        c.InitDonneesDeCalculs();
        c.pressionReele = pression;
        if (!c.estCeQueLaParaboleDebitPressionCroiseUnePlageDeDebitDeLQuobrin(
                k, h.debit, pression, h.deuxVitesses, pAfficherTousLesResultats, h.tolerance))
            continue;

        TQuobrin n(c);
        if (equiperLaCopie(n, h, tables))
            resultat->ajouterUnQuobrin(n);
    }
    return resultat;
}

std::unique_ptr<TQuobrins> TQuobrins::getValidationQuobrins(const THypothesesQuobrins &h,
                                                            bool pAfficherTousLesResultats)
{
    const TTablesQuobrins *tables = TablesQuobrins();
    if (!tables)
        return std::make_unique<TQuobrins>();
    return getValidationQuobrins(h, pAfficherTousLesResultats, *tables);
}
