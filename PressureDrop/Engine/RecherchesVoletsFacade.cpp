/*
 * Searches one opening-type catalogue row (Brodimexa, Fenlurk, Sepluk, Fenlurk panel) for sizes
 * that fit a facade opening under a height and a velocity limit. Each range supplies three
 * lambdas, a height test, a width test and an evaluation that sets section, velocity and pressure
 * drop. It hands them to Parcours, which walks the free-passage table in order and appends each
 * kept size, or to Unique, which tests the single size cut from a reservation. Only one list is
 * filled, and a full list ends the search with ListePleine.
 */
#include "PressureDrop/Engine/RecherchesVoletsFacade.h"

#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/LoisVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"

#include <algorithm>
#include <functional>

namespace {

// Appends a kept size; false when the list is full.
bool Ajoute(Lst_Resultats_Volets_1V &liste, int64_t H, int64_t L, double section, double V, double pdc)
{
    // The braces fill TResultats_Volets_1V in its declaration order, so the argument order here
    // has to follow its fields.
    return liste.Ajoute({static_cast<int32_t>(H), static_cast<int32_t>(L), section, pdc, V});
}

// Rejects a zero or negative velocity as well as one above the limit.
bool VitesseAdmise(double V, double vitesseMax) { return V > 0.0 && V <= vitesseMax; }

// Threshold of an opening by grille kind and counter-frame.
int64_t Seuil(uint8_t typeGrille, bool contreCadre, int64_t kind4Avec, int64_t kind4Sans, int64_t kind1Avec,
              int64_t kind1Sans, int64_t autreAvec, int64_t autreSans)
{
    // Example: Brodimexa with grille kind 4 and a counter-frame takes 156, without it 146.
    if (typeGrille == 4)
        return contreCadre ? kind4Avec : kind4Sans;
    if (typeGrille == 1)
        return contreCadre ? kind1Avec : kind1Sans;
    return contreCadre ? autreAvec : autreSans;
}

// One candidate from a reservation: the hole less the clearance, rounded
// down to multiples of 5. Engineering decision: a reservation not larger than
// its clearance leaves no room for a shutter, so it gives no candidate.
bool TailleReservation(const TVolet &volet, int32_t hauteurMax, int32_t hauteurReservation,
                       int32_t largeurReservation, int32_t jeu, int64_t &H, int64_t &L)
{
    if (hauteurReservation == 0 || largeurReservation == 0)
        return false;
    const int64_t h = int64_t{hauteurReservation} - jeu;
    const int64_t l = int64_t{largeurReservation} - jeu;
    if (h <= 0 || l <= 0)
        return false;
    // Rounded down to a multiple of 5: a 1000 × 800 reservation with clearance 23 leaves 977 ×
    // 777, giving H 975 and L 775.
    H = h - h % 5;
    L = l - l % 5;
    bool largeurOk = false, hauteurOk = false;
    // Height and width may be matched in different table rows; the candidate only needs the table
    // to reach both and H to stay within hauteurMax.
    for (const TPassage_Libre &pl : volet.Passage_Libre) {
        if (pl.Hauteur >= H)
            hauteurOk = true;
        for (uint32_t largeur : pl.Largeur)
            if (largeur >= L)
                largeurOk = true;
    }
    return largeurOk && hauteurOk && H <= hauteurMax;
}

using TestHauteur = std::function<bool(int64_t H)>;
using TestLargeur = std::function<bool(int64_t H, int64_t L)>;
// Section and pressure drop of a size that passed the tests; false: the size is skipped.
using Evaluation = std::function<bool(int64_t H, int64_t L, double sectionCatalogue, double &S, double &sectionLigne,
                                      double &pdc, double &V)>;

// Walks the table (or the reservation's size) and appends the kept sizes.
TResultatRecherche Parcours(const TVolet &volet, const TestHauteur &hauteurOk, const TestLargeur &largeurOk,
                            const Evaluation &evalue, Lst_Resultats_Volets_1V &liste)
{
    for (const TPassage_Libre &pl : volet.Passage_Libre) {
        // The height test runs once per table row, before any of its widths is looked at.
        if (!hauteurOk(pl.Hauteur))
            continue;
        const std::size_t n = std::min(pl.Largeur.size(), pl.Section.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (!largeurOk(pl.Hauteur, pl.Largeur[i]))
                continue;
            double S = 0, sectionLigne = 0, pdc = 0, V = 0;
            // The catalogue section goes in; an evaluation may ignore it and compute its own.
            if (!evalue(pl.Hauteur, pl.Largeur[i], pl.Section[i], S, sectionLigne, pdc, V))
                continue;
            if (!Ajoute(liste, pl.Hauteur, pl.Largeur[i], sectionLigne, V, pdc))
                return TResultatRecherche::ListePleine;
        }
    }
    return TResultatRecherche::Ok;
}

TResultatRecherche Unique(int64_t H, int64_t L, const TestHauteur &hauteurOk, const TestLargeur &largeurOk,
                          const Evaluation &evalue, Lst_Resultats_Volets_1V &liste)
{
    if (!hauteurOk(H) || !largeurOk(H, L))
        return TResultatRecherche::Ok;
    double S = 0, sectionLigne = 0, pdc = 0, V = 0;
    // The reservation's size has no catalogue entry, so a section of 0 is passed; the evaluations
    // used with Unique compute their own section.
    if (!evalue(H, L, 0.0, S, sectionLigne, pdc, V))
        return TResultatRecherche::Ok;
    return Ajoute(liste, H, L, sectionLigne, V, pdc) ? TResultatRecherche::Ok : TResultatRecherche::ListePleine;
}

} // namespace

bool SectionSepluk(int32_t hauteur, int32_t largeur, double &section)
{
    double c;
    if (hauteur < 475)
        return false; // Engineering decision: below the rule's range the height is skipped.
    // Heights 475 to 599 take 4.5, 600 to 820 take 4.83, above 820 take 5.88.
    if (hauteur < 600)
        c = 4.5;
    else if (hauteur <= 820)
        c = 4.83;
    else
        c = 5.88;
    // Result in dm2 (mm2 / 1e4) less the deduction: 600 high by 800 wide gives 741 × 541 / 1e4 −
    // 4.83 ≈ 35.26 dm2.
    section = (largeur - 59.0) * (hauteur - 59.0) / 1.0e4 - c;
    return true;
}

TResultatRecherche RechercheDimensionsVoletBrodimexa(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                     double vitesseMax, uint8_t modeleGrilleExterieure,
                                                     int32_t hauteurMax, int32_t largeurMax,
                                                     int32_t hauteurOuverture, int32_t decalage, bool contreCadre,
                                                     bool sansReduction, Lst_Resultats_Volets_1V &liste)
{
    // Clearance above the shutter for the opening-height test, by grille kind and counter-frame.
    const int64_t A = Seuil(typeGrille, contreCadre, 156, 146, 166, 165, 118, 108);
    auto hauteurOk = [&](int64_t H) {
        // The opening must hold the offset, the height and the larger of Cote_B_Y + 53 and A: with
        // offset 100, H 600 and A 156, at least 856 mm.
        return H <= hauteurMax && hauteurOuverture >= decalage + H + volet.Cote_B_Y + 53
            && hauteurOuverture >= decalage + H + A;
    };
    auto largeurOk = [&](int64_t, int64_t L) { return L <= largeurMax; };
    auto evalue = [&](int64_t H, int64_t L, double sc, double &S, double &sl, double &pdc, double &V) {
        // Only with no grille kind but an exterior grille model is the section cut to 0.9134, and
        // only for the velocity; the stored section stays the catalogue one.
        S = (typeGrille == 0 && modeleGrilleExterieure != 0 && !sansReduction) ? 0.9134 * sc : sc;
        V = VitesseSectionLibre(Q, S);
        if (!VitesseAdmise(V, vitesseMax))
            return false;
        sl = sc;
        pdc = PdcVoletBrodimexa(typeGrille, modeleGrilleExterieure, V, Q, static_cast<double>(H), static_cast<double>(L));
        return true;
    };
    return Parcours(volet, hauteurOk, largeurOk, evalue, liste);
}

TResultatRecherche RechercheDimensionsVoletFenlurk(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                   double vitesseMax, int32_t hauteurMax, int32_t largeurMax,
                                                   bool optionIsolation, bool contreCadre, int32_t hauteurOuverture,
                                                   int32_t decalage, bool sansReduction,
                                                   Lst_Resultats_Volets_1V &liste)
{
    (void)sansReduction; // the Fenlurk section is never reduced
    const int64_t T = Seuil(typeGrille, contreCadre, 201, 191, 203, 195, 145, 112);
    auto hauteurOk = [&](int64_t H) {
        // With a grille the limit is checked on the grille's outer height, while the opening test
        // still uses the shutter height H plus T.
        const int64_t h = typeGrille != 0 ? HauteurGrilleFenlurk(static_cast<int32_t>(H), contreCadre) : H;
        return hauteurMax >= h && hauteurOuverture >= decalage + H + T;
    };
    auto largeurOk = [&](int64_t, int64_t L) {
        // Likewise the grille's outer width, not L, is held against largeurMax.
        const int64_t l = typeGrille != 0 ? LargeurGrilleFenlurk(static_cast<int32_t>(L), contreCadre) : L;
        return largeurMax >= l;
    };
    auto evalue = [&](int64_t H, int64_t L, double sc, double &S, double &sl, double &pdc, double &V) {
        S = sc;
        V = VitesseSectionLibre(Q, S);
        if (!VitesseAdmise(V, vitesseMax))
            return false;
        sl = sc;
        pdc = PdcVoletFenlurk(typeGrille, optionIsolation, contreCadre, Q, sc, static_cast<double>(H),
                              static_cast<double>(L));
        return true;
    };
    return Parcours(volet, hauteurOk, largeurOk, evalue, liste);
}

TResultatRecherche RechercheDimensionsVoletSepluk(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                  double vitesseMax, int32_t hauteurMax, int32_t largeurOuverture,
                                                  int32_t hauteurOuverture, int32_t decalage, bool sansReduction,
                                                  bool reservation, bool contreCadre, int32_t hauteurReservation,
                                                  int32_t largeurReservation, int32_t jeu,
                                                  Lst_Resultats_Volets_1V &liste)
{
    (void)sansReduction; // the Sepluk section is computed, never reduced
    auto hauteurOk = [&](int64_t H) {
        if (H > hauteurMax)
            return false;
        // Without a grille the opening only needs H, the offset and 122 mm.
        if (typeGrille == 0)
            return hauteurOuverture >= H + decalage + 122;
        const int64_t N = HauteurGrilleSepluk(static_cast<int32_t>(H), contreCadre) + (typeGrille == 4 ? 191 : 0);
        // With a grille, the offset plus CoteYSepluk plus 80 must stay at 1038 or below, and the
        // opening must hold the grille height (191 more for kind 4), the offset and 10.
        return decalage + CoteYSepluk(static_cast<int32_t>(H), contreCadre) + 80 <= 1038
            && hauteurOuverture >= N + decalage + 10;
    };
    auto largeurOk = [&](int64_t, int64_t L) {
        // Every Sepluk width needs 80 mm of opening beyond L; a grille adds its own outer-width
        // test, 190 more for kind 4.
        if (largeurOuverture < L + 80)
            return false;
        return typeGrille == 0
            || largeurOuverture >= LargeurGrilleSepluk(static_cast<int32_t>(L), contreCadre) + (typeGrille == 4 ? 190 : 0);
    };
    auto evalue = [&](int64_t H, int64_t L, double, double &S, double &sl, double &pdc, double &V) {
        // The section comes from SectionSepluk, not from the catalogue, and heights below 475 are
        // dropped here.
        if (!SectionSepluk(static_cast<int32_t>(H), static_cast<int32_t>(L), S))
            return false;
        V = VitesseSectionLibre(Q, S);
        if (!VitesseAdmise(V, vitesseMax))
            return false;
        sl = S;
        pdc = PdcVoletSepluk(typeGrille, Q, V, static_cast<double>(H), static_cast<double>(L));
        return true;
    };
    // With a reservation the table is not walked: only the one size cut from the hole is tested,
    // with the same lambdas.
    if (!reservation)
        return Parcours(volet, hauteurOk, largeurOk, evalue, liste);
    int64_t H = 0, L = 0;
    // A reservation that yields no candidate is not an error: the search ends with Ok and nothing
    // appended.
    if (!TailleReservation(volet, hauteurMax, hauteurReservation, largeurReservation, jeu, H, L))
        return TResultatRecherche::Ok;
    return Unique(H, L, hauteurOk, largeurOk, evalue, liste);
}

TResultatRecherche RechercheDimensionsVoletFenlurkPanneau(const TVolet &volet, int32_t Q, uint8_t typeGrille,
                                                          double vitesseMax, int32_t hauteurMax,
                                                          int32_t largeurOuverture, int32_t hauteurOuverture,
                                                          int32_t decalage, bool sansReduction, bool reservation,
                                                          int32_t hauteurReservation, int32_t largeurReservation,
                                                          int32_t jeu, Lst_Resultats_Volets_1V &liste)
{
    (void)sansReduction; // the panel section is computed, never reduced
    auto hauteurOk = [&](int64_t H) {
        if (H > hauteurMax)
            return false;
        if (typeGrille == 0)
            return true;
        // w is the height with the grille's extra (71 for kind 4, 73 for kind 1), which with the
        // offset and 10 must stay at 1052 or below; the opening must also hold the grille height
        // and its extra.
        const int64_t w = H + (typeGrille == 4 ? 71 : (typeGrille == 1 ? 73 : 0));
        const int64_t v = HauteurGrilleFenlurkPanneau(static_cast<int32_t>(H))
            + (typeGrille == 4 ? 191 : (typeGrille == 1 ? 195 : 0));
        return decalage + w + 10 <= 1052 && hauteurOuverture >= decalage + v + 10;
    };
    auto largeurOk = [&](int64_t, int64_t L) {
        if (largeurOuverture < L)
            return false;
        return typeGrille == 0
            || largeurOuverture >= LargeurGrilleFenlurkPanneau(static_cast<int32_t>(L))
                    + (typeGrille == 4 ? 190 : (typeGrille == 1 ? 135 : 0));
    };
    auto evalue = [&](int64_t H, int64_t L, double, double &S, double &sl, double &pdc, double &V) {
        // Panel free section in dm2 from the size less 120 on each side: 800 × 600 gives 680 × 480
        // / 1e4 = 32.64 dm2, so 3600 m3/h runs at about 3.06 m/s.
        S = (L - 120.0) * (H - 120.0) / 1.0e4;
        V = VitesseSectionLibre(Q, S);
        if (!VitesseAdmise(V, vitesseMax))
            return false;
        sl = S;
        pdc = PdcVoletFenlurkPanneau(typeGrille, Q, static_cast<double>(H), static_cast<double>(L));
        return true;
    };
    if (!reservation)
        return Parcours(volet, hauteurOk, largeurOk, evalue, liste);
    int64_t H = 0, L = 0;
    if (!TailleReservation(volet, hauteurMax, hauteurReservation, largeurReservation, jeu, H, L))
        return TResultatRecherche::Ok;
    return Unique(H, L, hauteurOk, largeurOk, evalue, liste);
}
