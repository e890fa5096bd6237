/*
 * Runs the standard and Krabel size searches for one floor from the values the floor stores, and
 * picks a size out of a result list. Both searches build the same base parameters from the floor,
 * pick catalogue rows for one and two leaves, cap the height for each row, and feed each row's
 * sizes to the caller's 1V and 2V lists; they do not empty those lists themselves.
 * IndicePlusPetitVolet and PlusPetitVoletDeDimensions order a list by width, then height.
 * IndiceVoletSelonPdc orders it by rounded pressure drop, so a caller can either compare a floor's
 * size with the smallest one found or match the floor's pressure drop.
 */
#include "ColumnDesign/Engine/RemplacementVoletsEtage.h"

#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "StudyModel/Engine/Etude/Etage.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

const TVolet *Ligne(const TLstVolets &volets, int indice)
{
    // An index outside the catalogue, such as -1 when no row was found, gives null, and the
    // searches skip that row.
    return indice >= 0 && static_cast<std::size_t>(indice) < volets.size() ? &volets[static_cast<std::size_t>(indice)]
                                                                           : nullptr;
}

// Height the floor leaves for a shutter: the upper part of the room in
// extraction, the metre above the offset in air supply.
int32_t HauteurDisponible(const TEtage &etage)
{
    // Floor types other than 0 and 1 leave no height, which is 0.
    if (etage.TypeEtage == 0)
        return HauteurMaxVolet(etage.HauteurSousPlafond, 0);
    if (etage.TypeEtage == 1)
        return static_cast<int32_t>(std::clamp<int64_t>(1000 - static_cast<int64_t>(etage.Decalage), INT32_MIN, 1000));
    return 0;
}

// What both searches read of the floor; the height, grille and damper codes
// are set per search.
TParametresRechercheVolet ParametresEtage(const TEtage &etage)
{
    TParametresRechercheVolet p;
    // A flow above INT32_MAX saturates at INT32_MAX instead of wrapping.
    p.Q = static_cast<int32_t>(std::min<uint32_t>(etage.Debit, INT32_MAX));
    p.VitesseMax = etage.Vitesse;
    p.CodeMontage = CodeMontageVolet(etage.TypeMontage);
    p.ProfondeurConduit = etage.ProfondeurConduit;
    p.LargeurConduit = etage.LargeurConduit;
    p.EpaisseurConduit = etage.EpaisseurConduit;
    p.EpaisseurVolet = etage.EpaisseurVolet;
    p.EpaisseurManchon = etage.EpaisseurManchon;
    // The flag is true when the floor's stored counter-frame value is 0.
    p.ContreCadre = etage.ContreCadre == 0;
    p.TypeEtage = etage.TypeEtage;
    p.ELV = etage.ELV;
    p.SansReduction = false;
    return p;
}

// Sizes and pressure drops of the results are compared as whole numbers.
double Entier(double v) { return Arrondir(0, v); }

// Indexes of the results by width, then height.
std::vector<int> OrdreParDimensions(const Lst_Resultats_Volets_1V &resultats)
{
    const auto &l = resultats.Lignes();
    std::vector<int> ordre(l.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // The stable sort keeps list order among equal sizes, so the first of duplicate sizes comes
    // first. Example: 0 = 500×200, 1 = 400×600, 2 = 400×300 gives the order 2, 1, 0.
    std::stable_sort(ordre.begin(), ordre.end(), [&l](int a, int b) {
        const TResultats_Volets_1V &x = l[static_cast<std::size_t>(a)];
        const TResultats_Volets_1V &y = l[static_cast<std::size_t>(b)];
        return x.Largeur != y.Largeur ? x.Largeur < y.Largeur : x.Hauteur < y.Hauteur;
    });
    return ordre;
}

} // namespace

void ChercherVoletsRemplacementStandard(const TEtage &etage, const TLstVolets &volets,
                                        TListesResultatsVolets &resultats, TCodesVoletsRecherche *codes)
{
    // The codes are reset so that a row not found leaves empty codes rather than those of an
    // earlier call.
    if (codes != nullptr)
        *codes = TCodesVoletsRecherche{};
    uint8_t typeGrille = 0;
    // Grille 3 and any value above 4 map to type 0.
    switch (etage.Grille) {
    case 0: typeGrille = 4; break;
    case 1: typeGrille = 1; break;
    case 2: typeGrille = 3; break;
    case 4: typeGrille = 2; break;
    default: typeGrille = 0; break;
    }
    const bool motorise = etage.Motorisation == 1 || etage.Motorisation == 2;
    // Standard rows are picked with the floor's own fire degree and motorisation and 0 in the
    // fifth argument, where the Krabel search passes 1.
    const int S1 = Get_Code_Article_1V(volets, etage.TypeEtage, etage.DegreCoupeFeu, etage.Motorisation, 0, 0);
    const int S2 = Get_Code_Article_2V(volets, etage.TypeEtage, etage.DegreCoupeFeu, etage.Motorisation, 0, 0);
    const int32_t H = HauteurDisponible(etage);
    // Any mechanism above 1 counts as 2.
    const uint8_t mecanisme = etage.Mecanisme == 0 ? 0 : etage.Mecanisme == 1 ? 1 : 2;
    uint8_t clapet1V = 0, clapet2V = 0;
    CodesClapetVolet(motorise, etage.DegreCoupeFeu, clapet1V, clapet2V);

    TParametresRechercheVolet p = ParametresEtage(etage);
    p.TypeGrille = typeGrille;
    // Both rows share p, and HauteurMax and CodeClapet are overwritten for each row.
    for (const auto &[indice, clapet, vantaux] : {std::tuple{S1, clapet1V, 1}, std::tuple{S2, clapet2V, 2}}) {
        const TVolet *volet = Ligne(volets, indice);
        if (volet == nullptr)
            continue;
        if (codes != nullptr) {
            (vantaux == 1 ? codes->CodeArticle1V : codes->CodeArticle2V) = volet->Code_Article;
            (vantaux == 1 ? codes->CodeArticleQWA1V : codes->CodeArticleQWA2V) = volet->Code_Article_QWA;
            (vantaux == 1 ? codes->CodeArticleCC1V : codes->CodeArticleCC2V) = volet->Code_Article_CC;
        }
        p.HauteurMax = HauteurVoletSelonGrille(H, mecanisme, typeGrille, *volet, etage.TypeEtage, false);
        p.CodeClapet = clapet;
        // A full list only drops sizes past its capacity; what it holds is searched.
        (void)RechercheDimensionsVolet(*volet, p, resultats.ResultatsVoletsStandard1V,
                                       resultats.ResultatsVoletsStandard2V);
    }
}

void ChercherVoletsRemplacementKrabel(const TEtage &etage, const TLstVolets &volets,
                                      TListesResultatsVolets &resultats, int &K1, int &K2)
{
    // Krabel grilles use their own mapping: 255 gives 0 and every other value gives 4.
    const uint8_t typeGrille = etage.Grille == 255 ? 0 : 4;
    // A Krabel row is fire-rated when the floor's degree is 2 or its motorisation is 1 or 2; the
    // motorisation argument passed is always 0.
    const bool coupeFeu = etage.DegreCoupeFeu == 2 || etage.Motorisation == 1 || etage.Motorisation == 2;
    K1 = Get_Code_Article_1V(volets, etage.TypeEtage, coupeFeu ? 1 : 0, 0, 1, 0);
    K2 = Get_Code_Article_2V(volets, etage.TypeEtage, coupeFeu ? 1 : 0, 0, 1, 0);
    const int32_t H = HauteurDisponible(etage);
    // Mechanisms 0 and 1 both map to 0; every other value maps to 2.
    const uint8_t mecanisme = etage.Mecanisme == 0 || etage.Mecanisme == 1 ? 0 : 2;
    uint8_t clapet1V = 0, clapet2V = 0;
    CodesClapetVolet(false, coupeFeu ? 1 : 0, clapet1V, clapet2V);

    TParametresRechercheVolet p = ParametresEtage(etage);
    p.TypeGrille = typeGrille;
    p.OptionMoteur = etage.CBMoteurKrabel;
    for (const auto &[indice, clapet] : {std::pair{K1, clapet1V}, std::pair{K2, clapet2V}}) {
        const TVolet *volet = Ligne(volets, indice);
        if (volet == nullptr)
            continue;
        // Unlike the standard search, this passes the floor's 50 mm option and adds 30 to the
        // grille-based height limit.
        p.HauteurMax = HauteurVoletSelonGrille(H, mecanisme, typeGrille, *volet, etage.TypeEtage,
                                               etage.CBQWA007Option50mm)
            + 30;
        p.CodeClapet = clapet;
        (void)RechercheDimensionsVoletKrabel(*volet, p, resultats.ResultatsVoletsKrabel1V,
                                             resultats.ResultatsVoletsKrabel2V);
    }
}

int IndicePlusPetitVolet(const Lst_Resultats_Volets_1V &resultats)
{
    const std::vector<int> ordre = OrdreParDimensions(resultats);
    // An empty list gives -1.
    return ordre.empty() ? -1 : ordre.front();
}

bool PlusPetitVoletDeDimensions(const Lst_Resultats_Volets_1V &resultats, uint32_t X, uint32_t Y)
{
    // A zero dimension or an empty list gives false, so the caller then chooses by pressure drop.
    if (X == 0 || Y == 0 || resultats.EstVide())
        return false;
    const TResultats_Volets_1V &premier = resultats.Lignes()[static_cast<std::size_t>(IndicePlusPetitVolet(resultats))];
    // A negative width or height never matches.
    return premier.Largeur >= 0 && premier.Hauteur >= 0 && static_cast<uint32_t>(premier.Largeur) == X
        && static_cast<uint32_t>(premier.Hauteur) == Y;
}

int IndiceVoletSelonPdc(const Lst_Resultats_Volets_1V &resultats, double pdcMaxi)
{
    const auto &l = resultats.Lignes();
    if (l.empty())
        return -1;
    std::vector<int> ordre(l.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // Sizes are ordered by rounded drop ascending, then by narrower width, then by taller height
    // first among equal widths.
    std::stable_sort(ordre.begin(), ordre.end(), [&l](int a, int b) {
        const TResultats_Volets_1V &x = l[static_cast<std::size_t>(a)];
        const TResultats_Volets_1V &y = l[static_cast<std::size_t>(b)];
        const double px = Entier(x.PDC), py = Entier(y.PDC);
        if (px != py)
            return px < py;
        if (x.Largeur != y.Largeur)
            return x.Largeur < y.Largeur;
        return x.Hauteur > y.Hauteur;
    });
    // The floor's pressure drop stands as the floor holds it: a size
    // shown at 23 Pa exceeds a maximum of 22,6 Pa.
    int choisi = ordre.front();
    // The last size in this order whose rounded drop is not above the maximum wins. Example: drops
    // of 18, 23 and 25 with a maximum of 24 pick 23; with a maximum of 10 none fits, and the front
    // size at 18 stays.
    for (int i : ordre)
        if (Entier(l[static_cast<std::size_t>(i)].PDC) <= pdcMaxi)
            choisi = i;
    return choisi;
}
