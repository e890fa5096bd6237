/*
 * Sums the flows of a dwelling's hygro terminals, listed as named slots, by asking TBaseBouche for
 * each name. Each sum uses diversified, minimum, maximum or timed-maximum flows, depending on the
 * method. When FMarche is 2, GetQmax and GetQmaxPourRejetMi switch to a single-house rule. Under
 * it, the kitchen is taken at its timed flow, the first two wet rooms found at their maximum, and
 * the rest at their minimum. The COP, UAS and absorbed-power indicators are piecewise-linear
 * functions of the flow, with one pair of lines for the Zifa variant and one for the ordinary
 * case.
 */
#include "VentilationModels/Engine/ConfigsLogement.h"

#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/BaseBouche.h"

#include <vector>

namespace {

// Lines a Q + b of an indicator: one inside the validity range of the flow,
// one outside it; the range depends only on the Zifa variant.
struct Droites { double aDedans, bDedans, aDehors, bDehors; };
// Each group holds one pair of lines for the Zifa variant and one for the ordinary case.
struct IndicateurZifa { Droites zifa, ordinaire; };

// Both bounds are inclusive. For example, kCopCollectif with Zifa at Q = 40 is inside 27.8–50.5,
// so it gives 0.0123·40 + 3.2371 = 3.7291.
double applique(const IndicateurZifa &indicateur, double Q, bool iszifa)
{
    const bool dedans = iszifa ? (Q >= 27.8 && Q <= 50.5) : (Q >= 49.1 && Q <= 100.0);
    const Droites &d = iszifa ? indicateur.zifa : indicateur.ordinaire;
    return dedans ? d.aDedans * Q + d.bDedans : d.aDehors * Q + d.bDehors;
}

// Each group lists a and b inside the range, then a and b outside it.
constexpr IndicateurZifa kCopCollectif{{0.0123, 3.2371, 0.0069, 3.5117}, {0.0081, 4.0345, 0.0042, 4.4247}};
constexpr IndicateurZifa kUasCollectif{{0.0035, 1.952, 0.0025, 2.0023}, {0.0031, 2.5157, 0.0018, 2.6508}};
constexpr IndicateurZifa kPabsCollectif{{0.0013, 0.0533, 0.0003, 0.1026}, {0.0004, 0.1007, 0.0001, 0.1319}};
constexpr IndicateurZifa kCopMi{{0.011, 3.3238, 0.0059, 3.584}, {0.0063, 4.1813, 0.0042, 4.3865}};
constexpr IndicateurZifa kUasMi{{0.0009, 1.6655, 0.0002, 1.7216}, {-0.0012, 2.2879, 0.0013, 2.0397}};
constexpr IndicateurZifa kPabsMi{{0.0013, 0.0533, 0.0003, 0.1026}, {0.0004, 0.1007, 0.0, 0.14}};

// Weekly average over 168 hours: 154 at the minimum flow and 14 at the maximum. For example, 30
// and 90 give (4620 + 1260) / 168 = 35.
double debitHebdomadaire(double FQmini, double FQmaxi) { return (154.0 * FQmini + 14.0 * FQmaxi) / 168.0; }

} // namespace

// The kitchen must stay at index 0, because GetQMaxTempoMi takes it at its timed flow and every
// later slot at its maximum.
std::array<const QString *, 17> TRT2005ConfigHygro::Bouches() const
{
    return {&BoucheCUISINE,      &BoucheSDB1,         &BoucheSDB2,         &BoucheSDB3,         &BoucheSDB4,
            &BoucheSDB5,         &BoucheSDB6,         &BoucheWC1,          &BoucheWC2,          &BoucheWC3,
            &BoucheSdbWcCommun1, &BoucheSdbWcCommun2, &BoucheSdbWcCommun3, &BoucheSdbWcCommun4, &BoucheSDE1,
            &BoucheSDE2,         &BoucheSDE3};
}

double TRT2005ConfigHygro::GetQmin(const TBaseBouche &baseBouche) const
{
    double q = 0.0;
    for (const QString *nom : Bouches())
        q += baseBouche.GetQFoisonneMin(*nom);
    return q;
}

int TRT2005ConfigHygro::GetNbBoucheHygroConnectees(const TBaseBouche &baseBouche) const
{
    int n = 0;
    for (const QString *nom : Bouches())
        n += baseBouche.NbBoucheHygroPourFoisonnement(*nom);
    return n;
}

// The kitchen is taken at its timed maximum, and each other slot at its single-house maximum.
double TRT2005ConfigHygro::GetQMaxTempoMi(const TBaseBouche &baseBouche) const
{
    double q = baseBouche.GetQmaxTempoMi(BoucheCUISINE);
    const auto bouches = Bouches();
    for (std::size_t i = 1; i < bouches.size(); ++i)
        q += baseBouche.GetQmaxMi(*bouches[i]);
    return q;
}

namespace {

// Wet-room terminals of a single house in the order in which the first two
// count at their maximum flow, keeping the names the table knows.
std::vector<QString> piecesHumidesMi(const TRT2005ConfigHygro &c, const TBaseBouche &baseBouche)
{
    // Rooms of the same index are grouped, so bathroom 1, WC 1 and the other first rooms come
    // before the second ones. Empty names and names the base does not know are dropped before
    // positions are counted. The two rooms taken at their maximum are therefore the first two that
    // exist.
    const QString *ordre[] = {&c.BoucheSDB1, &c.BoucheWC1, &c.BoucheSdbWcCommun1, &c.BoucheSDE1,
                              &c.BoucheSDB2, &c.BoucheWC2, &c.BoucheSdbWcCommun2, &c.BoucheSDE2,
                              &c.BoucheSDB3, &c.BoucheWC3, &c.BoucheSdbWcCommun3, &c.BoucheSDE3,
                              &c.BoucheSDB4, &c.BoucheSdbWcCommun4, &c.BoucheSDB5, &c.BoucheSDB6};
    std::vector<QString> noms;
    for (const QString *nom : ordre)
        if (!nom->isEmpty() && baseBouche.GetBoucheByNom(*nom))
            noms.push_back(*nom);
    return noms;
}

// Kitchen timed flow + maximum of the first two wet rooms + minimum of the
// others, with the getters of the flow kind asked for.
double sommeMi(const TRT2005ConfigHygro &c, const TBaseBouche &b,
               double (TBaseBouche::*maxi)(const QString &) const, double (TBaseBouche::*mini)(const QString &) const)
{
    double q = b.GetQmaxTempoMi(c.BoucheCUISINE);
    const std::vector<QString> noms = piecesHumidesMi(c, b);
    for (std::size_t i = 0; i < noms.size(); ++i)
        q += i < 2 ? (b.*maxi)(noms[i]) : (b.*mini)(noms[i]);
    return q;
}

} // namespace

double TRT2005ConfigHygro::GetQmax(const TBaseBouche &baseBouche, int NbBoucheHygroConnectees) const
{
    // In this mode NbBoucheHygroConnectees plays no part.
    if (FMarche == 2)
        return sommeMi(*this, baseBouche, &TBaseBouche::GetQmaxMi, &TBaseBouche::GetQminMi);
    double q = 0.0;
    for (const QString *nom : Bouches())
        q += baseBouche.GetQFoisonneMax(*nom, NbBoucheHygroConnectees);
    return q;
}

double TRT2005ConfigHygro::GetQmaxPourRejetMi(const TBaseBouche &baseBouche, int) const
{
    // Outside FMarche 2 there is no reject flow, so the result is 0.
    if (FMarche != 2)
        return 0.0;
    return sommeMi(*this, baseBouche, &TBaseBouche::GetQmaxPourRejetMi, &TBaseBouche::GetQminPourRejetMi);
}

// A near-zero Qvrep falls back to the specified value divided by 1.1; for example, 55 gives 50.
double TRT2005ConfigHygro::GetQvRep() const { return EstQuasiNul(Qvrep) ? QvarepspecPourCdep1 / 1.1 : Qvrep; }

bool TRT2005ConfigHygro::IsPresence() const
{
    // True as soon as any of the four shared bathroom/WC names contains "BW".
    for (const QString *nom : {&BoucheSdbWcCommun1, &BoucheSdbWcCommun2, &BoucheSdbWcCommun3, &BoucheSdbWcCommun4})
        if (nom->contains(QLatin1String("BW")))
            return true;
    return false;
}

double TRT2005ConfigHygro::GetCopCollectif(double Q, bool iszifa) { return applique(kCopCollectif, Q, iszifa); }
double TRT2005ConfigHygro::GetPabsCollectif(double Q, bool iszifa) { return applique(kPabsCollectif, Q, iszifa); }
double TRT2005ConfigHygro::GetUasCollectif(double Q, bool iszifa) { return applique(kUasCollectif, Q, iszifa); }
double TRT2005ConfigHygro::GetCopMi(double Q, bool iszifa) { return applique(kCopMi, Q, iszifa); }
double TRT2005ConfigHygro::GetPabsMI(double Q, bool iszifa) { return applique(kPabsMi, Q, iszifa); }
double TRT2005ConfigHygro::GetUasMi(double Q, bool iszifa) { return applique(kUasMi, Q, iszifa); }

// The weekly average flow of the minimum and maximum chooses the position on the collective or
// single-house line.
double TRT2005ConfigAuto::GetCop(double FQmini, double FQmaxi, bool iszifa, bool isCollectif)
{
    return applique(isCollectif ? kCopCollectif : kCopMi, debitHebdomadaire(FQmini, FQmaxi), iszifa);
}

double TRT2005ConfigAuto::GetPabs(double FQmini, double FQmaxi, bool iszifa, bool isCollectif)
{
    return applique(isCollectif ? kPabsCollectif : kPabsMi, debitHebdomadaire(FQmini, FQmaxi), iszifa);
}

double TRT2005ConfigAuto::GetUas(double FQmini, double FQmaxi, bool iszifa, bool isCollectif)
{
    return applique(isCollectif ? kUasCollectif : kUasMi, debitHebdomadaire(FQmini, FQmaxi), iszifa);
}
