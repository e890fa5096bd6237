#include "ProjectQuote/Engine/RemplacementVolets.h"

#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "StudyModel/Engine/Etude/Batiment.h"

#include <algorithm>
#include <tuple>

namespace {

const TVolet *Ligne(const TLstVolets &volets, int indice)
{
    return indice >= 0 && static_cast<std::size_t>(indice) < volets.size() ? &volets[static_cast<std::size_t>(indice)]
                                                                           : nullptr;
}

bool EstDujamirPose(const TEtage &etage)
{
    return etage.Nature == NatureVolet && etage.ComposantPose && etage.FamilleVolet == 0;
}

// Height the floor leaves for a shutter: the upper part of the room in
// extraction, the metre above the offset in air supply.
int32_t HauteurDisponible(const TEtage &etage)
{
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
    p.Q = static_cast<int32_t>(std::min<uint32_t>(etage.Debit, INT32_MAX));
    p.VitesseMax = etage.Vitesse;
    p.CodeMontage = CodeMontageVolet(etage.TypeMontage);
    p.ProfondeurConduit = etage.ProfondeurConduit;
    p.LargeurConduit = etage.LargeurConduit;
    p.EpaisseurConduit = etage.EpaisseurConduit;
    p.EpaisseurVolet = etage.EpaisseurVolet;
    p.EpaisseurManchon = etage.EpaisseurManchon;
    p.ContreCadre = etage.ContreCadre == 0;
    p.TypeEtage = etage.TypeEtage;
    p.ELV = etage.ELV;
    p.SansReduction = false;
    return p;
}

// Sizes, section and pressure drop are compared and stored as whole numbers.
double Entier(double v) { return Arrondir(0, v); }

std::vector<TResultats_Volets_1V> TrieParDimensions(const Lst_Resultats_Volets_1V &resultats)
{
    std::vector<TResultats_Volets_1V> lignes = resultats.Lignes();
    std::stable_sort(lignes.begin(), lignes.end(), [](const TResultats_Volets_1V &a, const TResultats_Volets_1V &b) {
        if (a.Largeur != b.Largeur)
            return a.Largeur < b.Largeur;
        return a.Hauteur < b.Hauteur;
    });
    return lignes;
}

void Applique(const TResultats_Volets_1V &r, const TLstVolets &volets, int indiceVolet, uint8_t nombreVantaux,
              TEtage &etage)
{
    const TVolet *volet = Ligne(volets, indiceVolet);
    if (volet == nullptr)
        return;
    etage.CodeArticle = volet->Code_Article;
    etage.SetLibelle(volet->Designation);
    etage.ComposantPose = true;
    etage.IndiceVolet = indiceVolet;
    etage.NombreVantail = nombreVantaux;
    etage.FormatVentil = nombreVantaux;
    etage.Pdc = Entier(r.PDC);
    etage.Section = Entier(r.Section);
    etage.CodeArticleQWA = volet->Code_Article_QWA;
    etage.CodeArticleCC = volet->Code_Article_CC;
    etage.DimensionX = static_cast<uint32_t>(std::max(r.Largeur, 0));
    etage.DimensionY = static_cast<uint32_t>(std::max(r.Hauteur, 0));
    etage.FamilleVolet = 1;
    etage.DebitOptimise = 0;
    etage.DebitOptimisePetiteVitesse = 0;
    etage.DebitDeFuite = 0;
    etage.DebitDeFuitePetiteVitesse = 0;
    etage.Grille = 0;
    etage.DegreCoupeFeu = 0;
    etage.Mecanisme = 0;
    etage.Motorisation = 0;
}

void VideListesRemplacement(TListesResultatsVolets &r)
{
    r.ResultatsVoletsStandard1V.Vide();
    r.ResultatsVoletsStandard2V.Vide();
    r.ResultatsVoletsKrabel1V.Vide();
    r.ResultatsVoletsKrabel2V.Vide();
}

} // namespace

int NombreVoletsDujamir(const TBatimentTmx &etude)
{
    int n = 0;
    for (const TColonne *colonne : etude)
        for (const TEtage *etage : *colonne)
            if (EstDujamirPose(*etage))
                ++n;
    return n;
}

void ChercherVoletsRemplacementStandard(const TEtage &etage, const TLstVolets &volets,
                                        TListesResultatsVolets &resultats, TCodesVoletsRecherche *codes)
{
    if (codes != nullptr)
        *codes = TCodesVoletsRecherche{};
    uint8_t typeGrille = 0;
    switch (etage.Grille) {
    case 0: typeGrille = 4; break;
    case 1: typeGrille = 1; break;
    case 2: typeGrille = 3; break;
    case 4: typeGrille = 2; break;
    default: typeGrille = 0; break;
    }
    const bool motorise = etage.Motorisation == 1 || etage.Motorisation == 2;
    const int S1 = Get_Code_Article_1V(volets, etage.TypeEtage, etage.DegreCoupeFeu, etage.Motorisation, 0, 0);
    const int S2 = Get_Code_Article_2V(volets, etage.TypeEtage, etage.DegreCoupeFeu, etage.Motorisation, 0, 0);
    const int32_t H = HauteurDisponible(etage);
    const uint8_t mecanisme = etage.Mecanisme == 0 ? 0 : etage.Mecanisme == 1 ? 1 : 2;
    uint8_t clapet1V = 0, clapet2V = 0;
    CodesClapetVolet(motorise, etage.DegreCoupeFeu, clapet1V, clapet2V);

    TParametresRechercheVolet p = ParametresEtage(etage);
    p.TypeGrille = typeGrille;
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
    const uint8_t typeGrille = etage.Grille == 255 ? 0 : 4;
    const bool coupeFeu = etage.DegreCoupeFeu == 2 || etage.Motorisation == 1 || etage.Motorisation == 2;
    K1 = Get_Code_Article_1V(volets, etage.TypeEtage, coupeFeu ? 1 : 0, 0, 1, 0);
    K2 = Get_Code_Article_2V(volets, etage.TypeEtage, coupeFeu ? 1 : 0, 0, 1, 0);
    const int32_t H = HauteurDisponible(etage);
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
        p.HauteurMax = HauteurVoletSelonGrille(H, mecanisme, typeGrille, *volet, etage.TypeEtage,
                                               etage.CBQWA007Option50mm)
            + 30;
        p.CodeClapet = clapet;
        (void)RechercheDimensionsVoletKrabel(*volet, p, resultats.ResultatsVoletsKrabel1V,
                                             resultats.ResultatsVoletsKrabel2V);
    }
}

bool PlusPetitVoletDeDimensions(const Lst_Resultats_Volets_1V &resultats, uint32_t X, uint32_t Y)
{
    if (X == 0 || Y == 0 || resultats.EstVide())
        return false;
    const TResultats_Volets_1V premier = TrieParDimensions(resultats).front();
    return premier.Largeur >= 0 && premier.Hauteur >= 0 && static_cast<uint32_t>(premier.Largeur) == X
        && static_cast<uint32_t>(premier.Hauteur) == Y;
}

void AppliquerPlusPetitVolet(const Lst_Resultats_Volets_1V &resultats, const TLstVolets &volets, int indiceVolet,
                             uint8_t nombreVantaux, TEtage &etage)
{
    if (resultats.EstVide())
        return;
    Applique(TrieParDimensions(resultats).front(), volets, indiceVolet, nombreVantaux, etage);
}

void AppliquerVoletSelonPdc(const Lst_Resultats_Volets_1V &resultats, const TLstVolets &volets, int indiceVolet,
                            uint8_t nombreVantaux, TEtage &etage, double pdcMaxi)
{
    if (resultats.EstVide())
        return;
    std::vector<TResultats_Volets_1V> lignes = resultats.Lignes();
    std::stable_sort(lignes.begin(), lignes.end(), [](const TResultats_Volets_1V &a, const TResultats_Volets_1V &b) {
        const double pa = Entier(a.PDC), pb = Entier(b.PDC);
        if (pa != pb)
            return pa < pb;
        if (a.Largeur != b.Largeur)
            return a.Largeur < b.Largeur;
        return a.Hauteur > b.Hauteur;
    });
    const double maxi = Entier(pdcMaxi);
    const TResultats_Volets_1V *choisi = &lignes.front();
    for (const TResultats_Volets_1V &r : lignes)
        if (Entier(r.PDC) <= maxi)
            choisi = &r;
    Applique(*choisi, volets, indiceVolet, nombreVantaux, etage);
}

TBilanRemplacement RemplaceDujamirsParKrabels(TBatimentTmx &etude, const TLstVolets &volets,
                                              TListesResultatsVolets &resultats, TCodesVoletsRecherche *codes)
{
    TBilanRemplacement bilan;
    for (TColonne *colonne : etude) {
        for (TEtage *etage : *colonne) {
            if (!EstDujamirPose(*etage))
                continue;
            VideListesRemplacement(resultats);
            ChercherVoletsRemplacementStandard(*etage, volets, resultats, codes);
            int K1 = -1, K2 = -1;
            ChercherVoletsRemplacementKrabel(*etage, volets, resultats, K1, K2);
            const Lst_Resultats_Volets_1V &k1 = resultats.ResultatsVoletsKrabel1V;
            const Lst_Resultats_Volets_2V &k2 = resultats.ResultatsVoletsKrabel2V;
            const double pdc = etage->Pdc;

            bool nonTrouve = false, nonCompatible = false;
            if (etage->NombreVantail == 1 || etage->NombreVantail == 2) {
                const bool unVantail = etage->NombreVantail == 1;
                const Lst_Resultats_Volets_1V &standard =
                    unVantail ? resultats.ResultatsVoletsStandard1V : resultats.ResultatsVoletsStandard2V;
                if (standard.EstVide()) {
                    nonTrouve = true;
                } else {
                    // A one-leaf shutter may become a two-leaf Krabel; a
                    // two-leaf one only a two-leaf Krabel.
                    const bool surK1 = unVantail && !k1.EstVide();
                    const bool surK2 = !surK1 && !k2.EstVide();
                    if (!surK1 && !surK2) {
                        nonCompatible = true;
                    } else {
                        const Lst_Resultats_Volets_1V &krabel = surK1 ? k1 : k2;
                        const int indice = surK1 ? K1 : K2;
                        const uint8_t vantaux = surK1 ? 1 : 2;
                        if (PlusPetitVoletDeDimensions(standard, etage->DimensionX, etage->DimensionY))
                            AppliquerPlusPetitVolet(krabel, volets, indice, vantaux, *etage);
                        else
                            AppliquerVoletSelonPdc(krabel, volets, indice, vantaux, *etage, pdc);
                        ++bilan.remplaces;
                    }
                }
            }
            if (nonTrouve)
                ++bilan.nonTrouves;
            if (nonCompatible)
                ++bilan.nonCompatibles;
            if (nonTrouve || nonCompatible)
                bilan.conduitsSignales.push_back({colonne->TypeColonne, colonne->NumColonne});
        }
    }
    return bilan;
}

QString MessageBilanRemplacement(const TBilanRemplacement &bilan)
{
    if (bilan.nonTrouves <= 0 && bilan.nonCompatibles <= 0)
        return QString();
    const QString saut = QStringLiteral("\n\r");
    QString texte = QStringLiteral("Attention ! Lors de la procédure automatique :") + saut + saut;
    if (bilan.nonTrouves > 0)
        texte += QStringLiteral("- \"%1\" Dujamirs n'ont pu être retrouvées avec les hypothèses de départ.")
                     .arg(bilan.nonTrouves)
            + saut;
    if (bilan.nonCompatibles > 0)
        texte += QStringLiteral("- \"%1\" Dujamirs n'ont pu être remplacées car les Krabels ne sont pas")
                     .arg(bilan.nonCompatibles)
            + saut + QStringLiteral("  compatibles avec les hypothèses de départ.") + saut;
    return texte;
}
