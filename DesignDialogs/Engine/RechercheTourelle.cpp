/*
 * Filters the fan table for the fan mode by family text, speed count, flow range and available
 * pressure at the flow. Each qualifying row is copied, with its computed pressures, into the
 * caller's selection starting at index 1, and the selection is then turned into grid lines.
 * Pressures are polynomials of the flow with six coefficients: a for the main curve, b for the
 * second speed, d for the dynamic pressure, e for the correction, and min/moy for the Wistorelag
 * damper curves. FamillePrendRefoulement decides whether the typed discharge drop is added to the
 * required pressure and whether the dynamic pressure and correction adjust the available pressure.
 */
#include "DesignDialogs/Engine/RechercheTourelle.h"

#include "StudyModel/Engine/FormatNombre.h"

namespace {
const QString kWistorelagR = QStringLiteral("WistoreLAGR");
const QString kWistorelagEL = QStringLiteral("WistoreLAGEL");

double polynome(double c0, double c1, double c2, double c3, double c4, double c5, double q)
{
    return ValeurPolynome5(c0, c1, c2, c3, c4, c5, q);
}

// Clears a row so that a later, shorter search keeps nothing from an earlier one.
// LignesVentilateurs stops at the first row with an empty designation.
void videLigne(TEnr_Vent_Selec &l)
{
    l.FType.clear();
    l.FAlim.clear();
    l.FModele.clear();
    l.FDesignation.clear();
    l.pres_min = l.pres_max = l.press_dyn = l.correction = 0;
    l.deb_min = l.deb_max = 0;
    l.PDCRaccordement = l.PDCRefoulement = 0;
    l.DiametreEntree = l.DiametreSortie = 0;
    l.FIndiceTableauGeneral = -1;
}

// The two-speed filter on b0 (a non-zero b0 marks a two-speed fan).
bool passeFiltreVitesses(const TEnr_Vent_Selec &l, bool deuxVitesses, int d)
{
    // In two-speed mode, a reference of 0 keeps only rows with a non-zero b0, and any other
    // reference keeps only rows without one. In one-speed mode, rows pass only when the reference
    // is 0 and b0 is 0.
    if (deuxVitesses)
        return (d == 0 && l.b0 != 0) || (d != 0 && l.b0 == 0);
    return d == 0 && l.b0 == 0;
}
} // namespace

QString FamilleTourelle(bool extraction, int item)
{
    // Five extraction families, at combo items 0 to 4.
    static const char *const kExtraction[] = {"Gurbix", "Zumerak", "MAFRU", "WistoreLAGR", "WistoreLAGEL"};
    if (extraction)
        return item >= 0 && item < 5 ? QLatin1String(kExtraction[item]) : QString();
    return item == 0 ? QStringLiteral("ZUD") : QString();
}

bool FamillePrendRefoulement(const QString &famille)
{
    return famille == QLatin1String("Zumerak") || famille == QLatin1String("MAFRU") || FamilleWistorelagReglable(famille);
}

bool FamilleWistorelagReglable(const QString &famille) { return famille == kWistorelagR || famille == kWistorelagEL; }

double RatioOuvertureWistorelag(double r, double pMin, double pMoy, double pMax)
{
    // For example, with pMin 100, pMoy 200 and pMax 300: r 250 gives 50 + 50*50/100 = 75, r 150
    // gives 25, and r 50 gives -1. A pressure above pMax is not capped here, because the caller
    // has already dropped those rows.
    if (r >= pMoy) {
        // The middle and full curves meet at the flow: the required pressure
        // sits on both, the damper is fully open.
        if (pMax <= pMoy)
            return 100;
        return 50 + 50 * (r - pMoy) / (pMax - pMoy);
    }
    if (r >= pMin)
        return (r - pMin) * 50 / (pMoy - pMin);
    return -1;
}

bool RechercherVentilateurs(const TTableVentilateurs &table, const TParametresRechercheTourelle &p,
                            TVentilateursSelectionnes &selection, int &nombre)
{
    // Returns before clearing anything, so an empty family leaves the previous selection as it
    // was.
    if (p.famille.isEmpty())
        return false;
    for (TEnr_Vent_Selec &l : selection)
        videLigne(l);
    nombre = 0;
    const double q = p.debit;
    const bool reglable = FamilleWistorelagReglable(p.famille);
    const bool avecRefoulement = p.refoulement && FamillePrendRefoulement(p.famille);
    for (const TEnr_Vent_Selec &ligne : table) {
        // Substring match, so a family text matches any FType that contains it.
        if (!ligne.FType.contains(p.famille, Qt::CaseSensitive))
            continue;
        if (!passeFiltreVitesses(ligne, p.deuxVitesses, p.valeurReference))
            continue;
        TEnr_Vent_Selec l = ligne;
        // The discharge drop is stored in PDCRaccordement and added to the required pressure. For
        // example, P 300 Pa with a 50 Pa discharge needs 350 Pa.
        l.PDCRaccordement = avecRefoulement ? p.pdcRefoulement : 0;
        l.PDCRefoulement = 0;
        const double requise = static_cast<double>(l.PDCRaccordement) + p.pression;
        // Both flow bounds are inclusive.
        if (q > l.deb_max || q < l.deb_min)
            continue;
        const double a = polynome(l.a0, l.a1, l.a2, l.a3, l.a4, l.a5, q);
        const double dyn = polynome(l.d0, l.d1, l.d2, l.d3, 0, 0, q);
        const double corr = polynome(l.e0, l.e1, l.e2, l.e3, 0, 0, q);
        if (reglable) {
            // Rows with a zero constant term on the minimum or middle curve cannot give a damper
            // opening.
            if (l.minA0 == 0 || l.moyA0 == 0)
                continue;
            l.pres_min = a;
            l.press_dyn = dyn;
            l.correction = corr;
            l.PCourbeMax = a;
            l.PCourbeMoy = polynome(l.moyA0, l.moyA1, l.moyA2, l.moyA3, l.moyA4, l.moyA5, q);
            l.PCourbeMin = polynome(l.minA0, l.minA1, l.minA2, l.minA3, l.minA4, l.minA5, q);
            // A pressure above the full-opening curve cannot be reached, so
            // RatioOuvertureWistorelag only sees pressures up to pMax.
            if (requise > l.PCourbeMax)
                continue;
            l.RatioWistorelag = RatioOuvertureWistorelag(requise, l.PCourbeMin, l.PCourbeMoy, l.PCourbeMax);
        } else {
            l.pres_min = a;
            const bool memeNature = (p.valeurReference == 0 && l.b0 == 0) || (p.valeurReference != 0 && l.b0 != 0);
            if (!p.deuxVitesses && memeNature)
                l.pres_max = polynome(l.b0, l.b1, l.b2, l.b3, l.b4, l.b5, q);
            l.press_dyn = dyn;
            l.correction = corr;
        }
        if (avecRefoulement)
            l.pres_min = l.pres_min - l.press_dyn + l.correction;
        if (l.pres_min < requise)
            continue;
        // The selection's last row is the bound: further fans are not kept.
        if (!TVentilateursSelectionnes::Valide(nombre + 1))
            break;
        selection[++nombre] = l;
    }
    return true;
}

std::vector<TLigneTourelle> LignesVentilateurs(const TVentilateursSelectionnes &selection)
{
    std::vector<TLigneTourelle> lignes;
    // Every row is cleared before a search, so an empty supply text on row 1 means no fan was
    // kept.
    if (selection[1].FAlim.isEmpty())
        return lignes;
    for (int i = 1; i <= kLignesGrilleTourelle && !selection[i].FDesignation.isEmpty(); ++i) {
        const TEnr_Vent_Selec &l = selection[i];
        // Both pressures are shown as whole numbers.
        lignes.push_back({l.FDesignation, FormatNombre().fixe(0, l.pres_min), FormatNombre().fixe(0, l.pres_max)});
    }
    return lignes;
}
