// Validation of a catalogue fan against a duty: the filters on its catalogue
// attributes, the real curves (filter and ducted-discharge corrections), the
// search of the operating curve or band that holds the duty, the duty points
// by calculation method and the power retained.
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "FanSelection/Engine/Ventilateurs/Hypotheses.h"
#include "FanSelection/Engine/Ventilateurs/NumeriqueVentilateur.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <algorithm>
#include <array>
#include <utility>

// Filters ------------------------------------------------------------------------

namespace {
// Casing wanted for one air side: 1 any (but a roof fan with a connected
// discharge), otherwise that casing, a plain roof fan serving the vertical
// and horizontal roof-fan casings too.
bool modeleAccepte(int modele, const TBaseVentilateur &v, bool refoulementRaccorde)
{
    if (modele == 1)
        return !(refoulementRaccorde && v.isTourelle());
    // The match runs one way. A request of 6 or 7 passes a fan whose ModeleBoitier is 4, but a
    // request of 4 does not pass a fan whose casing is 6 or 7.
    return modele == v.ModeleBoitier || (v.ModeleBoitier == 4 && (modele == 6 || modele == 7));
}

// Maps the requested room type to the fan's matching capability flag. Value 5 accepts every fan,
// and any value outside 1, 2, 3 and 5, including 0, rejects it.
bool localAccepte(int typeLocal, const TBaseVentilateur &v)
{
    switch (typeLocal) {
    case 5:
        return true;
    case 1:
        return v.CanInterieurLocalTechnique;
    case 2:
        return v.CanInterieurAutre;
    case 3:
        return v.CanExterieur;
    default:
        return false;
    }
}

// Yes/no requirement check: 1 demands the flag be true, 2 demands it be false, and any other value
// leaves it free. Example: exigence 2 with valeur true gives valeur != false, so the fan fails.
bool exigenceOuiNon(int exigence, bool valeur)
{
    return !((exigence == 1 || exigence == 2) && valeur != (exigence == 1));
}
} // namespace

// Runs every catalogue test without stopping at the first failure, so niveauErreur ends with the
// level of the last failed test. It is written only when a test fails, so the caller must
// initialise it.
bool TBaseVentilateur::PasseLeFiltreGeneral(const THypotheses &h, int &niveauErreur)
{
    bool ok = true;
    auto echec = [&](int niveau) {
        ok = false;
        niveauErreur = niveau;
    };
    const int type = h.TypeVentilation;
    // For double flow (type 3) the casing must match exactly unless 1 is asked; the one-way extra
    // match of modeleAccepte does not apply here.
    if (type == 3 && h.ModeleDf != 1 && h.ModeleDf != ModeleBoitier)
        echec(1);
    if (type == 2 && !modeleAccepte(h.ModeleSouf, *this, h.isRefoulementRaccorde))
        echec(1);
    if (type == 1 && !modeleAccepte(h.ModeleExt, *this, h.isRefoulementRaccorde))
        echec(1);
    // A size of 0 on either side lets this test pass.
    if (h.TailleBoitier != 0 && TailleBoitier != 0 && h.TailleBoitier != TailleBoitier)
        echec(1);
    if (h.TypeEntrainement != 0 && h.TypeEntrainement != TypeEntrainement)
        echec(1);
    // The room type is read from the air side of the ventilation type; any type other than 2 or 3
    // reads the extraction side.
    const int typeLocal = type == 3 ? h.TypeLocalDf : type == 2 ? h.TypeLocalSouf : h.TypeLocalExt;
    if (!localAccepte(typeLocal, *this))
        echec(1);
    if (!exigenceOuiNon(h.C4, C4) || !exigenceOuiNon(h.Erp, isErp))
        echec(1);
    if (h.Categorie != 1 && h.Categorie != Categorie)
        echec(1);
    // A fan declaring 0 tappings is not rejected, whatever the duty asks; only a known count below
    // the need fails.
    if ((h.NbPiquageRepriseNeeded > 0 && NbPiquagesReprise > 0 && NbPiquagesReprise < h.NbPiquageRepriseNeeded)
        || (h.NbPiquageSoufflageNeeded > 0 && NbPiquagesSoufflage > 0
            && NbPiquagesSoufflage < h.NbPiquageSoufflageNeeded))
        echec(1);
    // Only supply duties (type 2) with a named filter check that the fan offers that filter.
    if (type == 2 && !h.Filtre.isEmpty() && !GetFiltreByAbg(h.Filtre))
        echec(1);
    if (!h.CanCourbeMontante && IsCourbeMontante())
        echec(1);
    if (!MarcheValide(h.Pays, h.Marche))
        echec(1);
    // An unknown country leaves both smoke flags false, so any smoke duty then fails the check
    // after this block.
    const TCountry *pays = Pays(h.Pays);
    const bool fumeeExtraction = pays && pays->CanDesenfumageExtraction;
    const bool fumeeSoufflage = pays && pays->CanDesenfumageSoufflage;
    if (h.TypeMoteurDesenfumage != 0) {
        // Value 1 accepts a one-speed smoke motor, or a fan with neither smoke motor when the
        // country allows the smoke direction asked. Values 3 and 4 further restrict two-speed
        // motors by their TypeMoteur2V code.
        const bool passe = (h.TypeMoteurDesenfumage == 1 && isMoteurDesenfumage1V())
            || (h.TypeMoteurDesenfumage == 2 && isMoteurDesenfumage2V())
            || (h.TypeMoteurDesenfumage == 3 && isMoteurDesenfumage2V() && TypeMoteur2V == QLatin1String("BI"))
            || (h.TypeMoteurDesenfumage == 4 && isMoteurDesenfumage2V() && TypeMoteur2V == QLatin1String("DAH"))
            || (h.TypeMoteurDesenfumage == 1 && !isMoteurDesenfumage1V() && !isMoteurDesenfumage2V()
                && ((h.IsDesenfumageExtraction && fumeeExtraction) || (h.IsDesenfumageSoufflage && fumeeSoufflage)));
        if (!passe)
            echec(1);
    }
    if ((h.IsDesenfumageExtraction && !fumeeExtraction) || (h.IsDesenfumageSoufflage && !fumeeSoufflage))
        echec(1);
    if (h.Alimentation > 0 && h.Alimentation != Alimentation)
        echec(1);
    const bool faitPourLeType = (type == 1 && IsExtraction) || (type == 2 && IsSoufflage) || (type == 3 && IsDoubleFlux);
    if (!faitPourLeType)
        echec(1);
    // The level 2 tests run only while every earlier test has passed, so at most one of them
    // fires. A level 2 error therefore means the fan met all the level 1 criteria.
    if (ok && h.TestDebitMax && !GetTestDebitMax(h))
        echec(2);
    if (ok && h.isHrv != IsHrv)
        echec(2);
    if (ok && h.isAT2018 && !canAT2018)
        echec(2);
    // The outcome is cached in Lc_APasseLeFiltreGeneral as well as returned.
    Lc_APasseLeFiltreGeneral = ok;
    return ok;
}

bool TBaseVentilateur::PasseLeFiltreQuobrin(const THypotheses &h, int &niveauErreur) const
{
    niveauErreur = 0;
    // Only fans using kQuobrin can pass. Other fans get false with niveauErreur left at 0, unlike
    // the failures below, which set it to 1.
    if (SFMethodeDeCalcul != kQuobrin)
        return false;
    bool ok = true;
    const TCountry *pays = Pays(h.Pays);
    if (h.IsDesenfumageExtraction && !(pays && pays->CanDesenfumageExtraction))
        ok = false;
    if (h.IsDesenfumageSoufflage && !(pays && pays->CanDesenfumageSoufflage))
        ok = false;
    // A diameter of 0 in the duty accepts any D_reprise_mm.
    if (h.diametreVirole != 0 && h.diametreVirole != D_reprise_mm)
        ok = false;
    // A requested casing of 10 never passes, while a fan whose casing is 10 also answers requests
    // 8 and 9.
    const bool boitier = h.ModeleExt != 10
        && (h.ModeleExt == ModeleBoitier || (ModeleBoitier == 10 && (h.ModeleExt == 8 || h.ModeleExt == 9)));
    if (!boitier)
        ok = false;
    if (!ok)
        niveauErreur = 1;
    return ok;
}

bool TBaseVentilateur::GetTestDebitMax(const THypotheses &h) const
{
    // Double flow uses the larger of the two sides' maximum flows.
    double q = 0;
    if (h.TypeVentilation == 1)
        q = h.QExtMax;
    else if (h.TypeVentilation == 2)
        q = h.QsoufMax;
    else if (h.TypeVentilation == 3)
        q = std::max(h.QExtMax, h.QsoufMax);
    double debitMax = 0;
    // HRV fans read Hrv->Qmax, so Hrv must be set whenever IsHrv holds. Other fans use the first
    // curve's nominal maximum, and a fan without curves keeps 0 and passes.
    if (IsHrv)
        debitMax = Hrv->Qmax;
    else if (!Courbes.empty())
        debitMax = Courbes[0].CourbeDebitPression.DebitMaxNominal;
    // Example: q = 2000 admits fans up to TronqueEntier(4000). q = 1000 is below 1500, so only
    // fans up to 3000 are admitted.
    if (q >= 1500)
        return debitMax <= TronqueEntier(2 * q);
    return debitMax <= 3000;
}

// Calculation chain ---------------------------------------------------------------

bool TBaseVentilateur::DoCalculs(THypotheses &h)
{
    const THypothesesInput &in = h.Input;
    THypothesesOuput &out = h.Output;
    // The real curves are recomputed before the search, so the search and the points both use this
    // duty's filter and discharge.
    CalculeCourbesReelles(GetFiltreByAbg(h.Filtre), h.isRefoulementRaccorde);
    // When no curve or band holds the duty, the chain stops before any point is computed, and
    // out.noCourbeInf and noCourbeSup are left at -1.
    if (!RechercheDesCourbesDeFonctionnement(in.Qmin, in.QconsoMin, in.Qmax, in.PminUser, in.PmaxUser, h.isPfs,
                                             out.noCourbeInf, out.noCourbeSup))
        return false;
    // Every call writes into the same output fields, so a later call overwrites an earlier one.
    auto points = [&](double pminUser) {
        return CalculeLesPointsDePressionEtConso(in.Qmin, in.QconsoMin, in.Qmax, pminUser, in.PmaxUser, h.isPfs,
                                                 h.prendreEnComptePressionDynamiqueSurZV, out.noCourbeInf,
                                                 out.noCourbeSup, out.Pmin, out.PAQconso, out.Pmax, out.consoAQmin,
                                                 out.ConsoAQconso, out.ConsoAQmax, out.RPMaQmin, out.RPMaQConso,
                                                 out.RPMaQmax, out.Ratio);
    };
    double puissanceImposee = 0;
    // A PMinImposee above 1 runs the points once at that pressure, only to obtain a power. The
    // points left in the output are those of the second run at PminUser.
    const bool imposee = in.PMinImposee > 1;
    if (imposee) {
        SetPointsCourbeMontante(in.Qmin, in.PMinImposee, in.Qmax, in.PmaxUser);
        points(in.PMinImposee);
        CalculePuissance(h, out.ConsoAQconso, out.ConsoAQmax, puissanceImposee);
    }
    // The rising curve is set back to the user pressures before the final run, because the imposed
    // pass moved it.
    SetPointsCourbeMontante(in.Qmin, in.PminUser, in.Qmax, in.PmaxUser);
    const bool resultat = points(in.PminUser);
    CalculePointsPressionPourDesenfumage(h, in.Qmin, in.PminUser, in.Qmax, in.PmaxUser, out.PointPressionUser_AQmin,
                                         out.PointPressionUser_AQmax, out.PointPressionSurCourbePv_AQmin,
                                         out.PointPressionSurCourbeGv_AQmax);
    CalculePuissance(h, out.ConsoAQconso, out.ConsoAQmax, out.Puissance);
    // The imposed pass's power replaces the one from the user points, while every other output
    // keeps the user run's values.
    if (imposee)
        out.Puissance = puissanceImposee;
    // Only the final points run decides the result; the imposed pass's return value is ignored.
    return resultat;
}

// Starts from the source curves and subtracts the filter's coefficients from each curve. For a
// connected discharge with both outlet areas set, it then adds a fitted correction for the
// difference between the two outlets' dynamic pressures.
void TBaseVentilateur::CalculeCourbesReelles(const TBaseVentilateurFiltre *filtre, bool isRefoulementRaccorde)
{
    // The filter may belong to this fan: keep what it says before the curves move.
    const TBaseVentilateurFiltre copieFiltre = filtre ? *filtre : TBaseVentilateurFiltre{};
    AssignCourbesFromCourbeSources();
    CurrentFiltre.clear();
    if (filtre) {
        CurrentFiltre = copieFiltre.AbregeFiltre;
        for (TCourbeDebitPressionConso &c : Courbes)
            SoustraitCoefficients(c.CourbeDebitPression.CoefCourbe, copieFiltre.Coefs);
    }
    // An area at or below 0.001 counts as unset and skips the correction, which would otherwise
    // divide by it.
    if (!isRefoulementRaccorde || SurfaceSortieM2 <= 0.001 || SurfaceSortieAvecBrideM2 <= 0.001)
        return;
    // The flows fitted over are those of the envelope's high-speed segments.
    // A fan without an envelope keeps the bounds' starting values, 1e11 and 0:
    // the correction is a pure square of the flow, which the fit of degree 4
    // reproduces over any range, so its curves are corrected all the same.
    const TListeSegments &gv = EnveloppeDesenfumage.CourbeSource.SegmentGVs;
    double qlo = 1e11, qhi = 0;
    for (const TBaseEnveloppeDesenfumageSegment &s : gv) {
        qlo = std::min<double>(qlo, s.courbe.CourbeDebitPression.DebitMin);
        qhi = std::max<double>(qhi, s.courbe.CourbeDebitPression.DebitMax);
    }
    // Ten samples run from qlo up to, but not including, qhi. The step is (qhi - qlo)/10, so the
    // last sample sits at qlo plus 0.9 of the range.
    constexpr int kPoints = 10;
    std::array<long double, kPoints> x{}, y{};
    for (int i = 0; i < kPoints; ++i) {
        const long double q = qlo + i * (qhi - qlo) / kPoints;
        // The flow per hour is divided by 3600 and by each area to give a velocity. Example: q =
        // 3600 with areas 0.5 and 1.0 gives v = 2 and w = 1, so y = 1.2·4/2 − 1.2·1/2 = 1.8.
        const long double v = q / 3600 / SurfaceSortieM2;
        const long double w = q / 3600 / SurfaceSortieAvecBrideM2;
        x[i] = q;
        y[i] = 1.2L * v * v / 2 - 1.2L * w * w / 2;
    }
    long double a0 = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    // If the fit fails, the curves keep only the filter correction.
    if (!ajusteParMoindresCarres(x.data(), y.data(), kPoints, a0, a1, a2, a3, a4))
        return;
    // The sixth field of the correction is 0, so adding it leaves that field of every curve
    // unchanged.
    const TCoefficients correction{static_cast<double>(a0), static_cast<double>(a1), static_cast<double>(a2),
                                   static_cast<double>(a3), static_cast<double>(a4), 0};
    // The same correction is added to both segment lists of the corrected envelope and to every
    // working curve, so all of them carry it.
    for (TBaseEnveloppeDesenfumageSegment &s : EnveloppeDesenfumage.CourbeCorrected.SegmentGVs)
        AjouteCoefficients(s.courbe.CourbeDebitPression.CoefCourbe, correction);
    for (TBaseEnveloppeDesenfumageSegment &s : EnveloppeDesenfumage.CourbeCorrected.SegmentZPs)
        AjouteCoefficients(s.courbe.CourbeDebitPression.CoefCourbe, correction);
    for (TCourbeDebitPressionConso &c : Courbes)
        AjouteCoefficients(c.CourbeDebitPression.CoefCourbe, correction);
}

// Operating curves --------------------------------------------------------------------

bool TBaseVentilateur::bandeAdmetDebits(int k, double qmin, double qconsoMin, double qmax) const
{
    // Band k lies between curve k and curve k-1 and spans the union of their flow ranges, so k
    // must be at least 1.
    const TCourbe &a = Courbes[k].CourbeDebitPression;
    const TCourbe &b = Courbes[k - 1].CourbeDebitPression;
    const int debitMin = std::min(a.DebitMin, b.DebitMin);
    return qmin >= debitMin && qconsoMin >= debitMin && qmax <= std::max(a.DebitMax, b.DebitMax);
}

bool TBaseVentilateur::courbeAdmetDebits(int k, double qmin, double qconsoMin, double qmax) const
{
    // Unlike a band, the single curve k must cover qmin, qconsoMin and qmax by itself.
    const TCourbe &c = Courbes[k].CourbeDebitPression;
    return qmin >= c.DebitMin && qconsoMin >= c.DebitMin && qmax <= c.DebitMax;
}

bool TBaseVentilateur::RechercheDesCourbesDeFonctionnement(double qmin, double qconsoMin, double qmax, double pmin,
                                                           double pmax, bool isPfs, int &noCourbeInf,
                                                           int &noCourbeSup)
{
    // The scans run from the last curve towards the first and keep the first match, so the highest
    // fitting index wins. Both outputs stay -1 when nothing fits.
    noCourbeInf = noCourbeSup = -1;
    bool trouve = false;
    const int derniere = static_cast<int>(Courbes.size()) - 1;
    auto retient = [&](int inf, int sup) {
        noCourbeInf = inf;
        noCourbeSup = sup;
        trouve = true;
    };
    // A maximum pressure of 0.1 or less, or a maximum flow of 1 or less, finds nothing and returns
    // false.
    if (pmax > 0.1 && qmax > 1) {
        if (isMOteurVitesseVariable()) {
            bool minimumDansUneBande = true;
            // ZV and ZVPlus motors first need the minimum flow inside some band: ZV tests it at
            // pmax, ZVPlus at pmin.
            if (isMOteurZV() || isMOteurZVPlus()) {
                const double pTest = isMOteurZV() ? pmax : pmin;
                minimumDansUneBande = false;
                for (int k = derniere; k >= 1 && !minimumDansUneBande; --k)
                    minimumDansUneBande = bandeAdmetDebits(k, qmin, qconsoMin, qmax)
                        && pointDansBande(k, isPfs, qmin, pTest);
            }
            if (minimumDansUneBande) {
                // A retained band puts curve k in noCourbeInf and curve k-1 in noCourbeSup, so Inf
                // holds the higher index.
                for (int k = derniere; k >= 1 && !trouve; --k)
                    if (bandeAdmetDebits(k, qmin, qconsoMin, qmax) && pointDansBande(k, isPfs, qmax, pmax))
                        retient(k, k - 1);
                // An old ZV motor falls back on the last curve alone when no band holds the
                // maximum point; derniere >= 0 guards against an empty list.
                if (!trouve && isMOteurOldZV() && derniere >= 0 && courbeAdmetDebits(derniere, qmin, qconsoMin, qmax)
                    && pointSousCourbe(derniere, isPfs, qmax, pmax))
                    retient(derniere, derniere);
            }
        } else if (isMoteurVitesseFixe()) {
            // A fixed-speed fan needs the maximum point under one curve, so Inf and Sup hold the
            // same index.
            for (int k = derniere; k >= 0 && !trouve; --k)
                if (courbeAdmetDebits(k, qmin, qconsoMin, qmax) && pointSousCourbe(k, isPfs, qmax, pmax))
                    retient(k, k);
        } else if (isMoteurDesenfumage1V() || isMoteurDesenfumage2V()) {
            const TListeCourbes &courbes = Courbes; // read only: keeps them shared with the loaded ones
            // Only curve 0 is tested at the maximum point, with isPfs forced to false.
            const bool grandeVitesse = derniere >= 0 && courbes[0].CourbeDebitPression.DebitMin <= qmax
                && qmax <= courbes[0].CourbeDebitPression.DebitMax && pointSousCourbe(0, false, qmax, pmax);
            if (grandeVitesse && isMoteurDesenfumage1V()) {
                retient(0, 0);
            } else if (grandeVitesse) {
                // A two-speed smoke motor also needs the minimum point under its low-speed curve.
                // Both outputs still point at curve 0.
                const int pv = courbeBasseVitesse();
                if (courbeExiste(pv) && courbes[pv].CourbeDebitPression.DebitMin <= qmin
                    && qmin <= courbes[pv].CourbeDebitPression.DebitMax && pointSousCourbe(pv, false, qmin, pmin))
                    retient(0, 0);
            }
        }
    }
    // The result is also cached in Lc_TestCourbeOk.
    Lc_TestCourbeOk = trouve;
    return trouve;
}

// Duty points by method -------------------------------------------------------------------

bool TBaseVentilateur::CalculeLesPointsDePressionEtConso(double qmin, double qconso, double qmax, double pminUser,
                                                          double pmaxUser, bool isPfs,
                                                          bool prendreEnComptePressionDynamiqueSurZV, int inf,
                                                          int sup, double &pmin, double &pAQconso, double &pmax,
                                                          double &consoAQmin, double &consoAQconso,
                                                          double &consoAQmax, int &rpmAQmin, int &rpmAQConso,
                                                          int &rpmAQmax, double &ratio)
{
    // Speeds are cleared first. The ratio-based, N-speed and smoke methods never write them, so
    // they leave 0.
    rpmAQmin = rpmAQConso = rpmAQmax = 0;
    auto P = [&](int c, int rpm, double q) { return GetPression(c, rpm, q, isPfs); };
    auto W = [&](int c, int rpm, double q) { return GetConso(c, rpm, q, isPfs); };
    // Pressure held at the maximum flow's value, raised by the difference of
    // dynamic pressures when the duty asks for it.
    auto pressionMaintenue = [&](double q) {
        // Example: pmaxUser 200 with dynamic pressures of 30 at qmax and 10 at q gives 220.
        double p = pmaxUser;
        if (prendreEnComptePressionDynamiqueSurZV)
            p += GetPressionDynamique(qmax) - GetPressionDynamique(q);
        return p;
    };
    // Speed and power at a point of a speed-law fan whose speed meets the pressure.
    auto vitesseEtConso = [&](double p, double q, int &rpm, double &w) {
        // The speed comes from GetTRMN for the pressure and flow, and the power is read on curve
        // sup at that speed.
        rpm = GetTRMN(p, q);
        w = W(sup, rpm, q);
    };
    // Sets ratio as a side effect, then reads the power from it. Each call overwrites ratio, so
    // the value returned is that of the last point computed, the consumption flow.
    auto ratioDroit = [&](double q, double p) {
        CalculeRatioDroit(q, p, inf, sup, isPfs, ratio);
        return GetConsoFromRatioDroit(q, inf, sup, isPfs, ratio);
    };
    auto pointsZV = [&](double q, double p, int s, int i, int &rpm, double &w) {
        double r = 0;
        // r, set by GetTRMN_ZV_RPM, carries the position between curves s and i into the power
        // lookup.
        rpm = GetTRMN_ZV_RPM(p, q, s, i, r);
        w = GetConso_ZV_RPM(q, s, i, r);
    };
    auto pointsZVRecherche = [&](double q, double p, int &rpm, double &w) {
        int s = -1, i = -1;
        rpm = 0;
        w = 0;
        // If no band holds the point, the speed and power stay 0.
        if (GetCourbeSupInf_ZV_RPM(q, p, s, i, isPfs))
            pointsZV(q, p, s, i, rpm, w);
    };
    auto volet = [&](int courbeOuverte, double q, double p, double &w) {
        double ouverture = 0;
        // On success the opening is stored truncated to an integer, and the power is written into
        // w by the call; on failure the opening becomes -1.
        if (GetPressionConsoDesenfumageVoletReglable(courbeOuverte, 1, 2, q, p, w, ouverture))
            ReglageOuvertureVolet = TronqueEntier(ouverture);
        else
            ReglageOuvertureVolet = -1;
    };

    switch (SFMethodeDeCalcul) {
    case kMorbuli3Vitesses: {
        // All three points use the fixed speed of curve sup, or 0 when that curve does not exist.
        const int rpm = courbeExiste(sup) ? std::as_const(Courbes)[sup].TRMN : 0;
        rpmAQmax = rpmAQmin = rpmAQConso = rpm;
        pmax = P(sup, rpm, qmax);
        consoAQmax = W(sup, rpm, qmax);
        pmin = P(sup, rpm, qmin);
        consoAQmin = W(sup, rpm, qmin);
        pAQconso = P(sup, rpm, qconso);
        consoAQconso = W(sup, rpm, qconso);
        return true;
    }
    case kMorbuliPoulieVariable:
    case kMorbuliZV:
    case kMorbuliZVPlus:
        pmax = pmaxUser;
        vitesseEtConso(pmaxUser, qmax, rpmAQmax, consoAQmax);
        // A variable pulley keeps the speed found at the maximum point and reads the other points
        // at it. ZV recomputes the speed for a held pressure at each flow, and ZVPlus follows the
        // rising curve.
        if (SFMethodeDeCalcul == kMorbuliPoulieVariable) {
            rpmAQmin = rpmAQConso = rpmAQmax;
            pmin = P(sup, rpmAQmin, qmin);
            consoAQmin = W(sup, rpmAQmin, qmin);
            pAQconso = P(sup, rpmAQConso, qconso);
            consoAQconso = W(sup, rpmAQConso, qconso);
        } else if (SFMethodeDeCalcul == kMorbuliZV) {
            pmin = pressionMaintenue(qmin);
            vitesseEtConso(pmin, qmin, rpmAQmin, consoAQmin);
            pAQconso = pressionMaintenue(qconso);
            vitesseEtConso(pAQconso, qconso, rpmAQConso, consoAQconso);
        } else {
            pmin = pminUser;
            vitesseEtConso(pminUser, qmin, rpmAQmin, consoAQmin);
            pAQconso = GetPressionSurCourbeMontante(qconso);
            vitesseEtConso(pAQconso, qconso, rpmAQConso, consoAQconso);
        }
        return true;
    case kZV:
    case kZVPlus:
        pmax = pmaxUser;
        consoAQmax = ratioDroit(qmax, pmaxUser);
        // kZV holds pmaxUser at every flow. kZVPlus uses pminUser at qmin and the rising curve at
        // the consumption flow.
        if (SFMethodeDeCalcul == kZV) {
            pmin = pmaxUser;
            consoAQmin = ratioDroit(qmin, pmaxUser);
            pAQconso = pmaxUser;
        } else {
            pmin = pminUser;
            consoAQmin = ratioDroit(qmin, pminUser);
            pAQconso = GetPressionSurCourbeMontante(qconso);
        }
        consoAQconso = ratioDroit(qconso, pAQconso);
        return true;
    case kNVitesses:
        // Each point is read on curve sup with -1 as the speed argument.
        pmax = P(sup, -1, qmax);
        consoAQmax = W(sup, -1, qmax);
        pmin = P(sup, -1, qmin);
        consoAQmin = W(sup, -1, qmin);
        pAQconso = P(sup, -1, qconso);
        consoAQconso = W(sup, -1, qconso);
        return true;
    case kPoulieVariable: {
        pmax = pmaxUser;
        bool ratioTrouve = false;
        CalculeRatioPOulieVariable(qmax, pmaxUser, inf, sup, isPfs, ratio, &ratioTrouve);
        // Without a ratio at the duty there is no pulley setting to read the
        // other points at.
        if (!ratioTrouve)
            return false;
        const bool okMax = GetPressionConsoPoulieVariableFromRatio2(inf, sup, ratio, qmax, isPfs, pmax, consoAQmax,
                                                                    rpmAQmax);
        const bool okMin = GetPressionConsoPoulieVariableFromRatio2(inf, sup, ratio, qmin, isPfs, pmin, consoAQmin,
                                                                    rpmAQmin);
        const bool okConso = GetPressionConsoPoulieVariableFromRatio2(inf, sup, ratio, qconso, isPfs, pAQconso,
                                                                      consoAQconso, rpmAQConso);
        // All three lookups run even when an earlier one fails, but every one must succeed for the
        // method to succeed.
        return okMax && okMin && okConso;
    }
    case kDesenfumage1V:
    case kDesenfumage2V: {
        // Reset first, so a fan without an adjustable damper reports -1.
        ReglageOuvertureVolet = -1;
        // The one-speed method reads both points on curve 0. The two-speed method reads the
        // maximum on sup and the minimum on the low-speed curve.
        const int ouverte = SFMethodeDeCalcul == kDesenfumage1V ? 0 : sup;
        if (isVoletReglageDesenfumage) {
            pmax = pmaxUser;
            volet(ouverte, qmax, pmaxUser, consoAQmax);
        } else {
            GetConsoEtPressionDesenfumageSurCourbe(ouverte, qmax, pmax, consoAQmax);
        }
        const int basse = SFMethodeDeCalcul == kDesenfumage1V ? 0 : courbeBasseVitesse();
        GetConsoEtPressionDesenfumageSurCourbe(basse, qmin, pmin, consoAQmin);
        return true;
    }
    // Every point uses the band sup/inf found by the search, with the pressure held at the lower
    // flows.
    case kZVRpm:
        pmax = pmaxUser;
        pointsZV(qmax, pmaxUser, sup, inf, rpmAQmax, consoAQmax);
        pmin = pressionMaintenue(qmin);
        pointsZV(qmin, pmin, sup, inf, rpmAQmin, consoAQmin);
        pAQconso = pressionMaintenue(qconso);
        pointsZV(qconso, pAQconso, sup, inf, rpmAQConso, consoAQconso);
        return true;
    // Only the maximum point reuses the searched band. The lower points search their own band for
    // their pressure and stay at 0 if none holds it.
    case kZVPlusRpm:
        pmax = pmaxUser;
        pointsZV(qmax, pmaxUser, sup, inf, rpmAQmax, consoAQmax);
        pmin = pminUser;
        pointsZVRecherche(qmin, pmin, rpmAQmin, consoAQmin);
        pAQconso = GetPressionSurCourbeMontante(qconso);
        pointsZVRecherche(qconso, pAQconso, rpmAQConso, consoAQconso);
        return true;
    // Any other method leaves the outputs as they were and still reports success.
    default:
        return true;
    }
}

void TBaseVentilateur::CalculePuissance(const THypotheses &h, double consoAQconsoMin, double consoAQmax,
                                        double &puissanceMoyenne) const
{
    // Smoke duties take the power at maximum flow. In country 0, techniques 1, 7, 8 and 9 give
    // 11/12 of the consumption power plus 1/12 of the maximum: with 40 and 100 that is 45.
    puissanceMoyenne = 0;
    if (h.IsDesenfumageExtraction || h.IsDesenfumageSoufflage) {
        puissanceMoyenne = consoAQmax;
        return;
    }
    const int t = h.Technique;
    if (h.Pays == 0) {
        if (t == 1 || t == 7 || t == 8 || t == 9)
            puissanceMoyenne = 11.0 / 12 * consoAQconsoMin + consoAQmax / 12;
        else if (t == 2 || t == 3 || t == 4)
            puissanceMoyenne = (7 * consoAQmax + 161 * consoAQconsoMin) / 168;
        else if (t == 5 || t == 6 || t == 10)
            puissanceMoyenne = consoAQconsoMin;
    } else {
        // Outside country 0, techniques 1 to 10 take the maximum power and 11 the consumption
        // power; any other technique gives 0.
        if (t >= 1 && t <= 10)
            puissanceMoyenne = consoAQmax;
        else if (t == 11)
            puissanceMoyenne = consoAQconsoMin;
    }
}

// Double-flow units ----------------------------------------------------------------------

bool TBaseVentilateur::GetCoefComposantHRV(QString abrege, const TBaseHrvBaie *baie, TCoefficients &coefs)
{
    // Coefficients are zeroed first, so every failed lookup returns zeros.
    RazCoefficients(coefs);
    if (!baie)
        return false;
    // chop removes the last nine characters, the length of this suffix, so the element is looked
    // up without it.
    if (abrege.contains(QLatin1String("_SANS_V3V")))
        abrege.chop(9);
    const TBaseHrvBaieElement *e = baie->GetElementByAbrege(abrege);
    if (!e)
        return false;
    // Only the first three coefficients are copied; the rest keep the zeros set above.
    coefs.a0 = e->a0;
    coefs.a1 = e->a1;
    coefs.a2 = e->a2;
    return true;
}

// A missing bay or element counts as no pressure drop.
double TBaseVentilateur::GetPdcComposantHRV(const QString &abrege, const TBaseHrvBaie *baie, double debit)
{
    if (!baie)
        return 0;
    const TBaseHrvBaieElement *e = baie->GetElementByAbrege(abrege);
    return e ? e->GetPdc(debit) : 0;
}

double TBaseVentilateur::GetPdcComposantsSoufflageHRV(const THypotheses &h, double debit) const
{
    // Adds the exchanger, supply filter and supply coil drops at the same flow; Hrv is
    // dereferenced unchecked.
    return GetPdcComposantHRV(h.Hrv.abregeEchangeur, PremiereBaie(Hrv->BaieEchangeurPressions), debit)
        + GetPdcComposantHRV(h.Hrv.AbregeFiltreSoufflage, PremiereBaie(Hrv->Soufflage.BaieFiltres), debit)
        + GetPdcComposantHRV(h.Hrv.AbregeBatterieSoufflage, PremiereBaie(Hrv->Soufflage.BaieBatteries), debit);
}

// For an HRV fan and network type 1 or 2 with a named envelope, replaces the curves with that
// module's envelope. The casing correction and the exchanger, filter and coil losses are taken off
// its pressure coefficients. UpdateCourbes runs for every HRV fan, even when the curves are kept.
void TBaseVentilateur::AssignCourbesDfToCourbesStd(const THypotheses &h, int typeReseau)
{
    if (!IsHrv)
        return;
    const TBaseHrvModule *module = typeReseau == 1 ? &Hrv->Extraction : typeReseau == 2 ? &Hrv->Soufflage : nullptr;
    if (module && !module->CourbePressionEnv.Libelle.isEmpty()) {
        TCourbeDebitPressionConso courbe;
        courbe.CourbeDebitPression = module->CourbePressionEnv;
        courbe.CourbeDebitConso = module->CourbeConsoEnv;
        TCoefficients &pression = courbe.CourbeDebitPression.CoefCourbe;
        SoustraitCoefficients(pression, module->CorrectionCaisse.CoefCourbe);
        const QString &filtre = typeReseau == 1 ? h.Hrv.AbregeFiltreExtraction : h.Hrv.AbregeFiltreSoufflage;
        const QString &batterie = typeReseau == 1 ? h.Hrv.AbregeBatterieExtraction : h.Hrv.AbregeBatterieSoufflage;
        // The exchanger comes from the shared bay; the filter and coil come from the chosen side's
        // module.
        const std::array<std::pair<const QString *, const TBaseHrvBaie *>, 3> composants{{
            {&h.Hrv.abregeEchangeur, PremiereBaie(Hrv->BaieEchangeurPressions)},
            {&filtre, PremiereBaie(module->BaieFiltres)},
            {&batterie, PremiereBaie(module->BaieBatteries)},
        }};
        for (const auto &[abrege, baie] : composants) {
            TCoefficients coefs;
            if (GetCoefComposantHRV(*abrege, baie, coefs))
                SoustraitCoefficients(pression, coefs);
        }
        // The list ends with exactly one curve.
        Courbes.clear();
        Courbes.push_back(courbe);
    }
    UpdateCourbes();
}

// Single-house validation -----------------------------------------------------------------

bool TBaseVentilateur::GetValidationVentiloMI(THypotheses &h, bool isPfs)
{
    if (Courbes.empty())
        return false;
    const bool france = h.Pays == 0;
    // The French techniques 1 and 7 size the fan without the leakage.
    const bool sansFuite = france && (h.Technique == 1 || h.Technique == 7);
    const double qmax = sansFuite ? h.QExtMaxWithoutFuite : h.QExtMax;
    const double qmin = sansFuite ? h.QExtMinWithoutFuite : h.QExtMin;
    const double qconso = sansFuite ? h.QExtConsoMinWithoutFuite : h.QExtConsoMin;
    // Only curve 0 is used: the duty's whole flow range must lie within its range.
    const TCourbeDebitPressionConso &c0 = std::as_const(Courbes)[0];
    const TCourbe &plage = c0.CourbeDebitPression;
    if (qmin < plage.DebitMin || qmax > plage.DebitMax)
        return false;
    if (france && qmin < DebitMinPourAt)
        return false;
    // The fan must give strictly more than the required pressure at qmax on curve 0 at its speed;
    // an equal pressure fails.
    if (GetPression(0, c0.TRMN, qmax, isPfs) <= h.PressionExtMax)
        return false;
    // Power at a flow of the duty, by calculation method.
    auto puissance = [&](double q) {
        // A Q2D2 above 1 overrides the method and uses the rising/falling curve power.
        if (Q2D2 > 1)
            return CalculePuissanceCourbeMonteeDescente(qmin, q);
        switch (SFMethodeDeCalcul) {
        case kMorbuliPoulieVariable:
        case kMorbuliZV:
            return GetConso(0, GetTRMN(h.PressionExtMax, q), q, isPfs);
        case kZVRpm: {
            int sup = -1, inf = -1;
            double ratio = 0;
            // Without a band at the duty pressure, the power is 0.
            if (!GetCourbeSupInf_ZV_RPM(q, h.PressionExtMax, sup, inf, isPfs))
                return 0.0;
            GetTRMN_ZV_RPM(h.PressionExtMax, q, sup, inf, ratio);
            return GetConso_ZV_RPM(q, sup, inf, ratio);
        }
        case kNVitesses: {
            int inf = -1, sup = -1;
            // This search also rewrites Lc_TestCourbeOk; the power is read on the curve found as
            // sup.
            if (!RechercheDesCourbesDeFonctionnement(q, q, q, h.PressionExtMax, h.PressionExtMax, isPfs, inf, sup))
                return 0.0;
            return GetConso(sup, -1, q, isPfs);
        }
        case kPoulieVariable: {
            int inf = -1, sup = -1;
            double ratio = 0;
            return GetConsoPoulieVariable(q, h.PressionExtMax, isPfs, inf, sup, ratio);
        }
        default:
            return GetConso(0, c0.TRMN, q, isPfs);
        }
    };
    const double wMin = puissance(qconso);
    const double wMax = puissance(qmax);
    // In country 0, wMin 40 and wMax 100 give 40·23/24 + 100/24 = 42.5. Elsewhere technique 11
    // takes the consumption power and any other technique the maximum.
    PuissanceMoyenne = france ? 23.0 / 24 * wMin + wMax / 24 : (h.Technique == 11 ? wMin : wMax);
    // PuissanceMoyenne is stored before these checks, so it is set even when they reject the fan.
    if (h.Categorie != 1 && h.Categorie != Categorie)
        return false;
    // Unlike the general filter, a fan declaring 0 tappings fails here whenever tappings are
    // needed; double flow skips this check.
    if (france && h.TypeVentilation != 3 && h.NbPiquageRepriseNeeded > 0
        && NbPiquagesReprise < h.NbPiquageRepriseNeeded)
        return false;
    return true;
}
