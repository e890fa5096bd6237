// The fan curves and duty marks of the pressure chart: which curves of a fan
// are drawn by its calculation method, how each raw curve is computed, the
// labelled marks of the duty, and the set-up of titles, scales and series.
#include "FanSelection/Engine/Graphe/GrapheData.h"

#include "FanSelection/Engine/Graphe/Bezier.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "FanSelection/Engine/Ventilateurs/CodesCatalogue.h"
#include "StudyModel/Engine/Shell/Sys.h"
#include "StudyModel/Engine/Shell/TextesInterface.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Engine/Ventilation/FormulesVentilateur.h"
#include "StudyModel/Engine/Ventilation/LibellesVentilation.h"

#include <algorithm>
#include <cmath>

namespace {

// Interface texts the chart reads.
enum TexteGraphe {
    kTexteDebit = 54,        // "Débit"
    kTexteM3h = 75,          // "m³/h"
    kTexteTrMn = 77,         // "tr/mn"
    kTexteUnitePuissance = 82,
    kTexteAccessoires = 238, // "Accessoires"
    kTexteFct = 263,         // "Fct"
    kTextePression = 264,    // "Pression"
    kTextePa = 269,          // "Pa"
};

// Looks up an entry of the interface text table by its index; every label of the chart is built
// through it, so the labels follow whatever that table holds when the chart is loaded.
QString Texte(int numero) { return TextesInterface()[numero]; }

// Flows computed along a curve.
constexpr int kNbDebits = 250;
// Control points of the rising curve before smoothing.
constexpr int kNbPointsMontants = 30;
// Smoke envelopes are drawn faint.
constexpr double kOpaciteEnveloppe = 0.15;
// Base font sizes of the pressure chart, in points.
constexpr int kTailleTitre = 20, kTailleSousTitre = 16, kTailleTitresEchelles = 14, kTailleGraduations = 12,
              kTailleEtiquettes = 11, kTailleLegende = 12;

// kNbDebits flows from debitMin to debitMax: equal steps by accumulation, the
// last one exactly debitMax.
std::vector<double> DebitsSurPlage(double debitMin, double debitMax)
{
    std::vector<double> debits(kNbDebits);
    // The step between flows. For example, with debitMin 0 and debitMax 2490 the step is 2490 /
    // 249 = 10, giving 0, 10, …, 2480, 2490. If debitMax is below debitMin the step is negative
    // and the flows go down. If the two are equal, all 250 flows are the same.
    const double pas = (debitMax - debitMin) / (kNbDebits - 1);
    debits.front() = debitMin;
    // The loop stops one slot short of the end so that rounding built up by the sums can never
    // leave the last flow slightly off debitMax; that slot is set exactly below.
    for (int k = 1; k < kNbDebits - 1; ++k)
        debits[std::size_t(k)] = debits[std::size_t(k - 1)] + pas;
    debits.back() = debitMax;
    return debits;
}

// First label line of a mark: the flow with no decimals, followed by the m³/h text.
QString LigneDebit(double q) { return QStringLiteral("Q = ") + FormateNombre(0, q) + QLatin1Char(' ') + Texte(kTexteM3h); }

QString UnitePuissanceQuobrin()
{
    // The table of interface texts leaves this unit empty; the powers of the
    // axial smoke fans are in kilowatts.
    const QString unite = Texte(kTexteUnitePuissance);
    // The fallback is used only when the table entry is empty; any text the table gives is kept.
    return unite.isEmpty() ? QStringLiteral("kW") : unite;
}

} // namespace

// With nocourbe -1 the curve is the fan at speed pRPM, using the flow range of catalogue curve 0.
// Otherwise it is catalogue curve nocourbe at that curve's own speed TRMN, and pRPM is ignored.
// Each of the 250 flows gives a point with pressure and power. The new curve is owned by
// CourbeDatas, and the pointer returned points into it. Returns null, adding nothing, when the
// index is outside Courbes, which includes a fan with no curves at all.
TGrapheCourbeData *TGrapheData::AddCourbePressionConso(const TBaseVentilateur &pBaseVentilateur, bool isPfs,
                                                       int nocourbe, int pRPM)
{
    const TListeCourbes &courbes = pBaseVentilateur.Courbes;
    const int indicePlage = nocourbe == -1 ? 0 : nocourbe;
    if (indicePlage < 0 || indicePlage >= int(courbes.size()))
        return nullptr;
    const TCourbeDebitPressionConso &source = courbes[std::size_t(indicePlage)];
    auto courbe = std::make_unique<TGrapheCourbeData>();
    if (nocourbe == -1) {
        // For example, pRPM 1450 gives the title 1450 followed by the interface text for tr/mn.
        courbe->titre = QString::number(pRPM) + QLatin1Char(' ') + Texte(kTexteTrMn);
    } else {
        courbe->titre = source.CourbeDebitPression.Libelle;
        // Any "tr/mn" in the catalogue label, in any letter case, is replaced by the interface
        // text for it.
        courbe->titre.replace(QStringLiteral("tr/mn"), Texte(kTexteTrMn), Qt::CaseInsensitive);
        pRPM = source.TRMN;
    }
    for (double q : DebitsSurPlage(source.CourbeDebitPression.DebitMin, source.CourbeDebitPression.DebitMax)) {
        const double p = pBaseVentilateur.GetPression(nocourbe, pRPM, q, isPfs);
        // Written as !(p > 0) so that a NaN pressure is dropped along with zero and negative ones.
        // A curve can therefore end up with fewer than 250 points, or none.
        if (!(p > 0.0))
            continue;
        // The power is taken at the speed GetTRMN gives for this pressure and flow, not at pRPM.
        const double w = pBaseVentilateur.GetConso(nocourbe, pBaseVentilateur.GetTRMN(p, q), q, isPfs);
        courbe->points.push_back({q, p, w});
    }
    CourbeDatas.push_back(std::move(courbe));
    return CourbeDatas.back().get();
}

TGrapheCourbeData *TGrapheData::AddCourbePressionConstanteConso(const TBaseVentilateur &pBaseVentilateur, bool isPfs,
                                                                int nocourbe, double pPressionCst,
                                                                const QString &suffixe)
{
    // Passing -1 as the speed changes nothing when nocourbe names a catalogue curve, since that
    // curve's TRMN replaces it.
    TGrapheCourbeData *courbe = AddCourbePressionConso(pBaseVentilateur, isPfs, nocourbe, -1);
    if (!courbe)
        return nullptr;
    const QString pression = FormateNombre(0, pPressionCst);
    // The title is the constant pressure with no decimals. With no suffix the unit follows it
    // directly. With a suffix the suffix comes first and the Pa text goes in brackets after it.
    courbe->titre = suffixe.isEmpty()
                        ? pression + QLatin1Char(' ') + Texte(kTextePa)
                        : pression + QLatin1Char(' ') + suffixe + QStringLiteral(" (") + Texte(kTextePa) + QLatin1Char(')');
    // The fan curve up to the constant pressure, then flat at it.
    for (TGraphePointData &point : courbe->points) {
        // When isPfs is set, the cap is lowered by the dynamic pressure at that flow. For example,
        // a constant of 200 Pa with 30 Pa dynamic pressure caps the point at 170.
        const double plafond = pPressionCst - (isPfs ? pBaseVentilateur.GetPressionDynamique(point.Q) : 0.0);
        if (point.Pression > plafond) {
            point.Pression = plafond;
            // Only capped points get a new power, found from the speed at the capped pressure. It
            // uses curve index -1, whatever nocourbe was.
            point.Conso = pBaseVentilateur.GetConso(-1, pBaseVentilateur.GetTRMN(plafond, point.Q), point.Q, isPfs);
        }
    }
    return courbe;
}

// Samples 30 points evenly along the fan's rising curve, smooths them with TBezier and keeps each
// smoothed point with its power. Both front() and back() of CourbeMontante.Points are read, so
// that list is expected to hold at least one point. The curve is titled with the Fct text and
// owned by CourbeDatas.
TGrapheCourbeData *TGrapheData::AddCourbeMontante(const TBaseVentilateur &pBaseVentilateur, bool isPfs, int pNoCourbe)
{
    auto courbe = std::make_unique<TGrapheCourbeData>();
    courbe->titre = Texte(kTexteFct);

    const auto &montante = pBaseVentilateur.CourbeMontante.Points;
    const double x0 = montante.front().X;
    // The step is shortened by 1e-8 so that the 30th sample, reached after 29 steps, falls a hair
    // below the last X. For a range of 0 to 2900 it lands at about 2900 − 2.9e-7. Rounding in the
    // running sum therefore never takes the sample past the end of the curve.
    const double pas = (montante.back().X - x0) / (kNbPointsMontants - 1) - 1e-8;
    TBezier bezier;
    double x = x0;
    for (int k = 0; k < kNbPointsMontants; ++k, x += pas)
        bezier.P.push_back({x, pBaseVentilateur.GetPressionSurCourbeMontante(x), 0.0});
    bezier.nbP = kNbPointsMontants;
    bezier.CalculeCourbeLissee();

    // Fans of method kZVPlusRpm take their power by interpolating between the catalogue curves
    // that bracket the point. Every other method uses curve pNoCourbe.
    const bool parCourbesEncadrantes = pBaseVentilateur.SFMethodeDeCalcul == kZVPlusRpm;
    // The loop is bounded by both nbB and the real size of B, so a count larger than the list is
    // never read past.
    for (int i = 0; i < std::min(bezier.nbB, int(bezier.B.size())); ++i) {
        const double q = bezier.B[std::size_t(i)].X;
        const double p = bezier.B[std::size_t(i)].Y;
        double w = 0.0;
        if (!parCourbesEncadrantes) {
            w = pBaseVentilateur.GetConso(pNoCourbe, pBaseVentilateur.GetTRMN(p, q), q, isPfs);
        } else {
            int sup = -1, inf = -1;
            double ratio = 0.0;
            // When no bracketing pair of curves is found, the power stays 0 for that point.
            if (pBaseVentilateur.GetCourbeSupInf_ZV_RPM(q, p, sup, inf, isPfs)) {
                pBaseVentilateur.GetTRMN_ZV_RPM(p, q, sup, inf, ratio);
                w = pBaseVentilateur.GetConso_ZV_RPM(q, sup, inf, ratio);
            }
        }
        courbe->points.push_back({q, p, w});
    }
    CourbeDatas.push_back(std::move(courbe));
    return CourbeDatas.back().get();
}

// Joins every segment's 250 flows into one untitled curve, with pressure and power taken from each
// segment's polynomial coefficients. Because the segments share one series, the line runs on from
// the end of one segment to the start of the next. The empty title is what later turns these
// series grey on smoke fans' charts.
TGrapheCourbeData *TGrapheData::AddCourbePressionConsoEnveloppeDesenfumage(
    const std::vector<TBaseEnveloppeDesenfumageSegment> &pSegments)
{
    auto courbe = std::make_unique<TGrapheCourbeData>();
    for (const TBaseEnveloppeDesenfumageSegment &segment : pSegments) {
        const TCourbe &pression = segment.courbe.CourbeDebitPression;
        const TCourbe &conso = segment.courbe.CourbeDebitConso;
        for (double q : DebitsSurPlage(pression.DebitMin, pression.DebitMax)) {
            const double p = ValeurPolynome(pression.CoefCourbe, q);
            // Points without a positive pressure are dropped, NaN included.
            if (p > 0.0)
                courbe->points.push_back({q, p, ValeurPolynome(conso.CoefCourbe, q)});
        }
    }
    CourbeDatas.push_back(std::move(courbe));
    return CourbeDatas.back().get();
}

// Appends one duty point, with its power, to courbeData.
void TGrapheData::AddPoint(const TBaseVentilateur &pBaseVentilateur, TGrapheCourbeData &courbeData, int noCourbe,
                           double Q, double Pression, bool isPfs)
{
    TGraphePointData point{Q, Pression, 0.0};
    if (pBaseVentilateur.isMoteurRPM()) {
        // The speed is found from the pressure as given, before any dynamic pressure is taken off
        // below.
        const int vitesse = pBaseVentilateur.GetTRMN(Pression, Q);
        if (isPfs)
            point.Pression -= pBaseVentilateur.GetPressionDynamique(Q);
        // With a speed motor and isPfs set, the stored pressure is the given one less the dynamic
        // pressure at Q. The power still uses the speed found from the full pressure.
        point.Conso = pBaseVentilateur.GetConso(noCourbe, vitesse, Q, isPfs);
    } else {
        int inf = -1, sup = -1;
        double ratio = 0.0;
        // Fans without a speed motor take their power from the variable-pulley calculation. The
        // bracketing indices and ratio it returns are not used here.
        point.Conso = pBaseVentilateur.GetConsoPoulieVariable(Q, Pression, isPfs, inf, sup, ratio);
    }
    courbeData.points.push_back(point);
}

// Chooses which curves the chart shows from the fan's calculation method. The order in which
// curves are added here is the order in which LoadGraphePressionFromVentilateur numbers their
// series and picks their colours. Curve indices outside the catalogue add nothing, because
// AddCourbePressionConso returns null for them.
void TGrapheData::LoadDataFromVentilateur(const TBaseVentilateur &pBaseVentilateur, bool isPfs, const TSaisie &saisie)
{
    const TBaseVentilateur &v = pBaseVentilateur;
    const int nbCourbes = int(v.Courbes.size());
    // The value 2 selects the extraction figures (RPMExt_A_Qmax, PMaxExt) below instead of the
    // supply ones.
    const bool extraction = saisie.CurrentTypeVentilation == 2;
    // Adds catalogue curve no at its own speed, with marque put in front of its label, for example
    // "Max " and the catalogue label. Calls that leave out pfs draw with it false, whatever the
    // caller's isPfs.
    const auto courbe = [&](int no, const char *marque = nullptr, bool pfs = false) {
        TGrapheCourbeData *c = AddCourbePressionConso(v, pfs, no, 0);
        if (c && marque)
            c->titre.prepend(QLatin1String(marque));
        return c;
    };
    const auto toutesLesCourbes = [&] {
        for (int no = 0; no < nbCourbes; ++no)
            courbe(no, nullptr, isPfs);
    };
    const auto enveloppes = [&] {
        const TBaseEnveloppeDesenfumageCourbe &e = v.EnveloppeDesenfumage.CourbeCorrected;
        // Two faint envelopes, one from the GV segments and one from the ZP segments.
        // AddCourbePressionConsoEnveloppeDesenfumage always returns a curve, so the opacity can be
        // set on it directly.
        AddCourbePressionConsoEnveloppeDesenfumage(e.SegmentGVs)->OpacityCourbe = kOpaciteEnveloppe;
        AddCourbePressionConsoEnveloppeDesenfumage(e.SegmentZPs)->OpacityCourbe = kOpaciteEnveloppe;
    };
    // Smoke-extraction fans are always drawn in total pressure; the curve of
    // an opening setting is not one the motor runs on, so it stays off power
    // charts.
    const auto courbeReglage = [&](int no) {
        // A missing curve is skipped. Otherwise isConso is cleared on it.
        if (TGrapheCourbeData *c = courbe(no))
            c->isConso = false;
    };

    switch (v.SFMethodeDeCalcul) {
    case kMethodeAucune:
        // With no catalogue curves, the chart gets no curve at all.
        if (nbCourbes > 0)
            courbe(0, nullptr, isPfs);
        break;
    case kMorbuli3Vitesses:
        // Its three speeds: the catalogue's top curve and the two the speed
        // law gives it. A chart without them would show the duty points
        // alone, with nothing to read them against.
        toutesLesCourbes();
        break;
    case kMorbuliPoulieVariable:
        courbe(0, "Max ", isPfs);
        if (saisie.Metier != 1)
            AddCourbePressionConso(v, isPfs, -1, extraction ? v.RPMExt_A_Qmax : v.RPMSouf_A_Qmax);
        courbe(1, "Min ", isPfs);
        break;
    case kMorbuliZV:
        courbe(0, "Max ", isPfs);
        if (!saisie.IsSystemeHygro())
            AddCourbePressionConstanteConso(v, isPfs, 0, extraction ? saisie.PMaxExt : saisie.PMaxSouf, QString());
        courbe(1, "Min ", isPfs);
        break;
    case kMorbuliZVPlus:
        courbe(0, "Max ", isPfs);
        AddCourbeMontante(v, isPfs, 0);
        courbe(1, "Min ", isPfs);
        break;
    case kZV:
    case kNVitesses:
    case kPoulieVariable:
    case kZVRpm:
    case kQuobrin:
        toutesLesCourbes();
        break;
    case kZVPlus:
        courbe(0, "Max ", isPfs);
        // Unlike kMorbuliZVPlus and kZVPlusRpm, no minimum curve is drawn.
        AddCourbeMontante(v, isPfs, 0);
        break;
    case kDesenfumage1V:
        courbe(0);
        if (v.isVoletReglageDesenfumage)
            courbeReglage(1);
        enveloppes();
        break;
    case kDesenfumage2V:
        courbe(0);
        if (v.isVoletReglageDesenfumage) {
            courbeReglage(1);
            // With the setting flap, curve 1 is drawn without power and curve 3 follows it; curve
            // 2 is never drawn in this branch.
            courbe(3);
        } else {
            courbe(1);
        }
        enveloppes();
        break;
    case kZVPlusRpm:
        courbe(0, "Max ", isPfs);
        AddCourbeMontante(v, isPfs, 0);
        // The last catalogue curve is the minimum. A fan with a single curve shows it twice, as
        // "Max " and as "Min ". With no curves, index -1 also adds nothing.
        courbe(nbCourbes - 1, "Min ", isPfs);
        break;
    default:
        break;
    }
}

// A mark whose label has the flow, the pressure with no decimals and, only when pRPM is above 0,
// the speed. Speeds of 0 or -1 give two lines. Conso is left at 0.
TGrapheMark &TGrapheData::AddMarkPression(double pQ, double pP, int pRPM, int pPosition)
{
    TGrapheMark &mark = AddPersonalMark(pQ, pP);
    mark.Q = pQ;
    mark.Pression = pP;
    mark.RPM = pRPM;
    mark.Conso = 0.0;
    mark.position = pPosition;
    mark.liste << LigneDebit(pQ)
               << QStringLiteral("P = ") + FormateNombre(0, pP) + QLatin1Char(' ') + Texte(kTextePa);
    if (pRPM > 0)
        mark.liste << QString::number(pRPM) + QLatin1Char(' ') + Texte(kTexteTrMn);
    return mark;
}

TGrapheMark &TGrapheData::AddMarkPressionQuobrin(double pQ, double pP, double pPressionUser, double pW, int pPosition)
{
    TGrapheMark &mark = AddPersonalMark(pQ, pP);
    mark.Q = pQ;
    mark.Pression = pP;
    mark.RPM = -1;
    mark.Conso = pW;
    mark.position = pPosition;
    mark.liste << LigneDebit(pQ);
    const QString pa = Texte(kTextePa);
    // The plain pressure line is used when no required pressure is given (0 or less) or when the
    // excess over it is at most 0.1 Pa.
    if (pPressionUser <= 0.0 || pP - pPressionUser <= 0.1) {
        mark.liste << QStringLiteral("P = ") + FormateNombre(0, pP) + QLatin1Char(' ') + pa;
    } else {
        // The operating pressure as the required pressure plus the losses of
        // the accessories.
        mark.liste << QStringLiteral("P = ") + FormateNombre(1, pP) + QLatin1Char(' ') + pa + QStringLiteral("  (")
                          + FormateNombre(1, pPressionUser) + QStringLiteral(" + ") + FormateNombre(1, pP - pPressionUser)
                          + QLatin1Char(' ') + Texte(kTexteAccessoires) + QLatin1Char(')');
    }
    // The power line is written only when pW is positive, with two decimals. A pW of -1 leaves it
    // out.
    if (pW > 0.0)
        mark.liste << QStringLiteral("W = ") + FormateNombre(2, pW) + QLatin1Char(' ') + UnitePuissanceQuobrin();
    return mark;
}

void TGrapheData::AddMarksPression(const TBaseVentilateur &pBaseVentilateur, const TSaisie &saisie)
{
    const TBaseVentilateur &v = pBaseVentilateur;
    constexpr int dessous = TGrapheMark::kEtiquetteDessous, dessus = TGrapheMark::kEtiquetteDessus;
    // The supply or extraction choice comes from the fan here, not from
    // saisie.CurrentTypeVentilation.
    const int typeVentilation = GetTypeVentilationCourant(v);

    if (saisie.Metier == 5) {
        if (saisie.isQuobrin()) {
            // The crossing point is labelled above, with the fan's average power and no required
            // pressure, so its pressure line is plain.
            AddMarkPressionQuobrin(v.DebitCroisement, v.PointPressionCroisement, -1, v.PuissanceMoyenne, dessus);
            // The real point is labelled below, with its pressure split against PMaxExt and no
            // power line.
            AddMarkPressionQuobrin(v.DebitReel, v.PointPressionReel, saisie.PMaxExt, -1, dessous);
            return;
        }
        double qmax = 0.0, qmin = 0.0;
        if (typeVentilation == 2) {
            qmax = saisie.QmaxExtFuite();
            qmin = saisie.QminExtFuite();
        } else if (typeVentilation == 3) {
            qmax = saisie.QmaxSoufFuite();
            qmin = saisie.QminSoufFuite();
        } else {
            // Types other than 2 and 3 get no marks on this path.
            return;
        }
        // The required pressure below, the fan's own pressure above; speeds
        // 0 and -1 give no speed line.
        AddMarkPression(qmax, v.PointPressionUser_AQmax, 0, dessous);
        AddMarkPression(qmax, v.PointPressionSurCourbeGv_AQmax, -1, dessus);
        if (v.isMoteurDesenfumage2V()) {
            // A low-speed point on a full-speed one (a duty whose two flows
            // and pressures meet) keeps its dot but not a second copy of the
            // same label.
            const auto basseVitesse = [this](double q, double p, int rpm, int position) {
                // Each earlier mark is compared line by line with the new one. An exact match,
                // once formatted, clears the new label and sets kSansEtiquette on it.
                const std::size_t avant = Marks.size();
                TGrapheMark &mark = AddMarkPression(q, p, rpm, position);
                for (std::size_t i = 0; i < avant; ++i)
                    if (Marks[i]->liste == mark.liste) {
                        mark.liste.clear();
                        mark.position = TGrapheMark::kSansEtiquette;
                        break;
                    }
            };
            basseVitesse(qmin, v.PointPressionUser_AQmin, 0, dessous);
            basseVitesse(qmin, v.PointPressionSurCourbePv_AQmin, -1, dessus);
        }
        return;
    }

    if (saisie.Metier == 1) {
        // Houses: the duty itself at the minimum and maximum extraction flows.
        const bool france = Sys() ? Sys()->isFrance() : true;
        const bool avecFuite = saisie.Systeme == 1 || (saisie.Typologie == 2 && france);
        // The leak of the branches: TauxFuite percent of their summed flow. For example, 10 % of
        // 500 m³/h adds 50 to both QminExt and QmaxExt.
        const double fuiteBranches = saisie.TauxFuite * saisie.SommeQDebitBranches / 100.0;
        const double qmin = avecFuite ? saisie.QminExtFuite() : saisie.QminExt + fuiteBranches;
        const double qmax = avecFuite ? saisie.QmaxExtFuite() : saisie.QmaxExt + fuiteBranches;
        // The minimum duty gets its own mark only when EstQuasiNul does not hold for the gap
        // between the minimum and maximum flows.
        if (!EstQuasiNul(saisie.QminExt - saisie.QmaxExt))
            AddMarkPression(qmin, saisie.PMinExt, v.RPMExt_A_Qmin, dessus);
        // On houses the duty marks come first, and the fan's operating points below are added
        // after them.
        AddMarkPression(qmax, saisie.PMaxExt, v.RPMExt_A_Qmax, dessus);
    }
    // The fan's operating points of the pass: maximum flow, minimum flow and
    // minimum-consumption flow, the last two when they differ from the first.
    struct Point {
        double q, pression;
        int rpm;
    };
    Point qmax{}, qmin{}, qconso{};
    if (typeVentilation == 2) {
        qmax = {saisie.QmaxExtFuite(), v.PointPressionMaxExt, v.RPMExt_A_Qmax};
        qmin = {saisie.QminExtFuite(), v.PointPressionMinExt, v.RPMExt_A_Qmin};
        qconso = {saisie.QConsoMinExtFuite(), v.PointPressionExt_A_QconsoMin, v.RPMExt_A_QConsomin};
    } else if (typeVentilation == 3) {
        qmax = {saisie.QmaxSoufFuite(), v.PointPressionMaxSouf, v.RPMSouf_A_Qmax};
        qmin = {saisie.QminSoufFuite(), v.PointPressionMinSouf, v.RPMSouf_A_Qmin};
        qconso = {saisie.QConsoMinSoufFuite(), v.PointPressionSouf_A_QconsoMin, v.RPMSouf_A_QConsomin};
    } else {
        return;
    }
    // The maximum-flow point is always marked above. The minimum point is marked above and the
    // minimum-consumption point below, each only when its flow differs from the maximum one.
    AddMarkPression(qmax.q, qmax.pression, qmax.rpm, dessus);
    if (!EstQuasiNul(qmin.q - qmax.q))
        AddMarkPression(qmin.q, qmin.pression, qmin.rpm, dessus);
    if (!EstQuasiNul(qconso.q - qmax.q))
        AddMarkPression(qconso.q, qconso.pression, qconso.rpm, dessous);
}

void TGrapheData::LoadGraphePressionFromVentilateur(const TBaseVentilateur &pBaseVentilateur, bool isTitre,
                                                    double coefPolice)
{
    const TBaseVentilateur &v = pBaseVentilateur;
    // Scales a base size by coefPolice, rounds it and clamps it to 1 to 1000. For example, 0.75
    // turns 20 into 15 and 11 into 8; 0 gives 1; a NaN or infinite result keeps the base size.
    const auto taille = [coefPolice](int base) {
        const double t = std::nearbyint(base * coefPolice);
        return std::isfinite(t) ? int(std::clamp(t, 1.0, 1000.0)) : base;
    };
    const QColor bleu = GetCouleur(1);
    const QString arial = QStringLiteral("Arial");

    Titre.Texte = v.Nom;
    Titre.police.SetPolice(taille(kTailleTitre), arial, 0, bleu);
    Titre.visible = isTitre;
    // Without the setting flap the subtitle is left as it was.
    if (v.isVoletReglageDesenfumage) {
        SousTitre.visible = true;
        SousTitre.police.SetPolice(taille(kTailleSousTitre), arial, 0, bleu);
        SousTitre.Texte = TexteReglageOuverture(v.ReglageOuvertureVolet);
    }

    EchelleGauche.Visible = true;
    EchelleGauche.titre.Texte = Texte(kTextePression) + QStringLiteral(" (") + Texte(kTextePa) + QLatin1Char(')');
    EchelleGauche.titre.police.SetPolice(taille(kTailleTitresEchelles), arial, 0, bleu);
    EchelleDroite.Visible = false;
    EchelleBas.Visible = true;
    EchelleBas.titre.Texte = Texte(kTexteDebit) + QStringLiteral(" (") + Texte(kTexteM3h) + QLatin1Char(')');
    EchelleBas.titre.police.SetPolice(taille(kTailleTitresEchelles), arial, 0, bleu);

    PoliceGraduation.fontsize = taille(kTailleGraduations);
    PoliceEtiquette.fontsize = taille(kTailleEtiquettes);
    Legende.police.fontsize = taille(kTailleLegende);

    // Only methods whose enum value is at most kQuobrin get series from the curves. The series are
    // appended to Series, so the colour swap below counts any series already there.
    if (v.SFMethodeDeCalcul <= kQuobrin) {
        int ordre = 1;
        for (const auto &courbe : CourbeDatas) {
            auto serie = std::make_unique<TGrapheSerie>();
            serie->Titre = courbe->titre;
            // Colours are numbered from 1 in the order of CourbeDatas, which is the order
            // LoadDataFromVentilateur added the curves.
            serie->CouleurLigne = serie->couleurFill = GetSerieColorFromOrdre(ordre++);
            serie->StyleLigne = 0;
            serie->EpaisseurLigne = 2;
            serie->IsPolygone = false;
            // The envelopes carry their 0.15 opacity into the line. Only flow and pressure go into
            // the series; power is not drawn.
            serie->OpacityStroke = courbe->OpacityCourbe;
            serie->Echelle = 1;
            for (const TGraphePointData &p : courbe->points)
                serie->points.push_back({p.Q, p.Pression});
            Series.push_back(std::move(serie));
        }
        // With more than three curves the last one is drawn green, and the
        // third takes the colour the last would have had.
        const int nombre = int(Series.size());
        if (nombre > 3) {
            // For example, with 5 series the fifth takes colour 3 and the third takes colour 5.
            Series.back()->CouleurLigne = Series.back()->couleurFill = GetSerieColorFromOrdre(3);
            Series[2]->CouleurLigne = Series[2]->couleurFill = GetSerieColorFromOrdre(nombre);
        }
        if (v.isMoteurDesenfumage())
            for (const auto &serie : Series)
                if (serie->Titre.isEmpty())
                    serie->CouleurLigne = QColor(0xC0, 0xC0, 0xC0);
    }

    double xmin, xmax, ymin, ymax;
    GetSeriesMinMax(xmin, xmax, ymin, ymax);
    // The bounds of the series are widened by the marks, so every duty point falls inside both
    // scales.
    UpdateMinMaxWithMarks(xmin, xmax, ymin, ymax);
    EchelleBas.SetMinMax(xmin, xmax, true);
    EchelleGauche.TypeGraduation = TGrapheEchelle::kLineaire;
    EchelleGauche.SetMinMax(ymin, ymax, true);
    Legende.position = TGrapheLegende::kADroite;
}
