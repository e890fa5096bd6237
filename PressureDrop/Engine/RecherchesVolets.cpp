/*
 * Searches one shutter catalogue row for sizes that fit a floor: each free-passage entry is tested
 * for height, velocity, duct width, leaf depth and, for Krabel with the motor option,
 * motorisation, then priced by CalculPDCVolet and appended to the list of its leaf count. The
 * standard and Krabel entry points share one walk, the Krabel one adding a second grille term. The
 * helper codes turn floor settings into the mounting and damper codes the laws take.
 */
#include "PressureDrop/Engine/RecherchesVolets.h"

#include "PressureDrop/Engine/CalculGarde.h"
#include "PressureDrop/Engine/CalculVolets.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/LoisVolets.h"

#include <algorithm>

namespace {

// Second grille term of the Krabel range for the QWE grilles (kinds 20, 21):
// on the grille's size for one leaf, on the shutter's size for two.
double TermeGrilleKrabel(const TVolet &volet, const TParametresRechercheVolet &p, int32_t L, int32_t H, double V)
{
    if (p.TypeGrille != 20 && p.TypeGrille != 21)
        return 0.0;
    // Any non-zero floor type is taken as supply.
    const bool soufflage = p.TypeEtage != 0;
    int32_t a = L, b = H;
    // One leaf: the grille outgrows the shutter by fixed allowances, so kind 20 in extraction
    // turns 400 × 300 into 480 × 420. Two leaves keep L × H.
    if (volet.Nombre_Vantail == 1) {
        int32_t ajout = 0;
        if (p.TypeGrille == 20) {
            a += p.TypeEtage == 0 ? 80 : 56;
            b += p.TypeEtage == 0 ? 120 : 56;
        } else {
            ajout = p.TypeEtage == 0 ? 110 : 85;
            a += ajout;
            b += ajout;
        }
    }
    return p.TypeGrille == 20 ? PdcSecondaireKrabel20(a, b, soufflage, p.Q, V)
                              : PdcSecondaireKrabel21(a, b, soufflage, p.Q, V);
}

TResultatRecherche Recherche(const TVolet &volet, const TParametresRechercheVolet &p, bool krabel,
                             Lst_Resultats_Volets_1V &liste1V, Lst_Resultats_Volets_2V &liste2V)
{
    for (const TPassage_Libre &pl : volet.Passage_Libre) {
        if (!(static_cast<int64_t>(pl.Hauteur) < p.HauteurMax))
            continue;
        const std::size_t n = std::min(pl.Largeur.size(), pl.Section.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int64_t L = pl.Largeur[i];
            const int64_t H = pl.Hauteur;
            double S = pl.Section[i];
            // The reduced section only sets the velocity; the appended row stores the catalogue
            // section.
            if (p.TypeGrille != 0 && !p.SansReduction)
                S *= 0.9134;
            const int64_t Xo = L + (p.ContreCadre ? static_cast<int64_t>(volet.Cote_A_X) : volet.Cote_C_X);
            const int64_t Yo = H + (p.ContreCadre ? volet.Cote_A_Y : volet.Cote_C_Y);
            const double V = VitesseSectionLibre(p.Q, S);
            if (!(V > 0.0 && V <= p.VitesseMax))
                continue;
            // Width left between the side margins; less than nothing rejects.
            const int64_t largeurUtile = static_cast<int64_t>(p.LargeurConduit) - 2 * static_cast<int64_t>(p.ELV);
            if (largeurUtile < 0 || largeurUtile < Xo)
                continue;
            // The opened leaf must fit in the duct depth.
            const double profondeurUtile = static_cast<double>(p.ProfondeurConduit) + p.EpaisseurConduit
                + p.EpaisseurManchon - 10.0;
            // Each leaf swings into the duct: with depth 200, wall 20 and sleeve 30 the room is
            // 240 mm, so a two-leaf 500 mm size needs 250 + Cote_G_X ≤ 240 and is dropped.
            const double feuille = static_cast<double>(CalculGarde::Div(static_cast<long double>(L), volet.Nombre_Vantail))
                + volet.Cote_G_X;
            if (profondeurUtile < feuille)
                continue;
            if (krabel && p.OptionMoteur
                && !MotorisationPossible(static_cast<uint32_t>(L), static_cast<uint32_t>(H), volet.Nombre_Vantail))
                continue;
            // Checked last, so a row with another leaf count appends nothing.
            if (volet.Nombre_Vantail != 1 && volet.Nombre_Vantail != 2)
                continue;
            TResultats_Volets_1V ligne;
            ligne.Hauteur = static_cast<int32_t>(H);
            ligne.Largeur = static_cast<int32_t>(L);
            ligne.Section = pl.Section[i];
            ligne.Vitesse = V;
            ligne.PDC = CalculPDCVolet(p.CodeClapet, p.CodeMontage, volet.XReel, static_cast<double>(L),
                                       static_cast<double>(H), p.Q, volet.YReel, volet.Cote_A_X, volet.Cote_G_X,
                                       p.TypeGrille, p.ProfondeurConduit, p.LargeurConduit, p.EpaisseurConduit,
                                       p.EpaisseurVolet, p.EpaisseurManchon, p.TypeEtage, static_cast<int32_t>(Xo),
                                       static_cast<int32_t>(Yo), volet.FamilleVolet == 1, krabel && p.OptionMoteur);
            if (krabel)
                ligne.PDC += TermeGrilleKrabel(volet, p, static_cast<int32_t>(L), static_cast<int32_t>(H), V);
            Lst_Resultats_Volets_1V &liste = volet.Nombre_Vantail == 1 ? liste1V : liste2V;
            // A full list stops the search at once; sizes already appended stay.
            if (!liste.Ajoute(ligne))
                return TResultatRecherche::ListePleine;
        }
    }
    return TResultatRecherche::Ok;
}

} // namespace

uint8_t CodeMontageVolet(int32_t typeMontage)
{
    switch (typeMontage) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 5;
    }
}

void CodesClapetVolet(bool motorise, int32_t degreCoupeFeu, uint8_t &codeUnVantail, uint8_t &codeDeuxVantaux)
{
    if (motorise) {
        codeUnVantail = 4;
        codeDeuxVantaux = 5;
    } else if (degreCoupeFeu == 0) {
        codeUnVantail = 0;
        codeDeuxVantaux = 2;
    } else if (degreCoupeFeu >= 1 && degreCoupeFeu <= 3) {
        codeUnVantail = 1;
        codeDeuxVantaux = 3;
    } else {
        codeUnVantail = 5;
        codeDeuxVantaux = 5;
    }
}

double VitesseSectionLibre(double Q, double sectionDm2)
{
    // Q/3600 gives m3/s and 1 dm2 is 0.01 m2, hence × 100: 3600 m3/h through 50 dm2 gives 2 m/s.
    return static_cast<double>(CalculGarde::Div(Q / 3600.0L, sectionDm2)) * 100.0;
}

TResultatRecherche RechercheDimensionsVolet(const TVolet &volet, const TParametresRechercheVolet &p,
                                            Lst_Resultats_Volets_1V &liste1V, Lst_Resultats_Volets_2V &liste2V)
{
    return Recherche(volet, p, false, liste1V, liste2V);
}

TResultatRecherche RechercheDimensionsVoletKrabel(const TVolet &volet, const TParametresRechercheVolet &p,
                                                  Lst_Resultats_Volets_1V &liste1V, Lst_Resultats_Volets_2V &liste2V)
{
    return Recherche(volet, p, true, liste1V, liste2V);
}
