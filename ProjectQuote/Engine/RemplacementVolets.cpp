/*
 * Walks every floor of the study and keeps the placed shutters of family 0. For each, it runs the
 * column page's standard and Krabel searches into result lists that the caller owns and that are
 * reused from floor to floor. The chosen Krabel row is written into the floor through Applique.
 * Whether the smallest Krabel size or the pressure-drop match is taken depends on what the
 * standard results say about the placed size. Floors with no fit are counted in the returned
 * balance, which MessageBilanRemplacement turns into the user's warning.
 */
#include "ProjectQuote/Engine/RemplacementVolets.h"

#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "StudyModel/Engine/Etude/Batiment.h"

#include <algorithm>
#include <tuple>

namespace {

// Bounds-checked access to the catalogue: a negative or too-large index, such as the -1 the Krabel
// indices start from, gives null.
const TVolet *Ligne(const TLstVolets &volets, int indice)
{
    return indice >= 0 && static_cast<std::size_t>(indice) < volets.size() ? &volets[static_cast<std::size_t>(indice)]
                                                                           : nullptr;
}

bool EstDujamirPose(const TEtage &etage)
{
    return etage.Nature == NatureVolet && etage.ComposantPose && etage.FamilleVolet == 0;
}

// Sizes, section and pressure drop are compared and stored as whole numbers.
double Entier(double v) { return Arrondir(0, v); }

// Copies the catalogue row's codes and label and the result row's size into the floor, and resets
// the options that belonged to the old shutter. Setting FamilleVolet to 1 takes the floor out of
// EstDujamirPose, so neither NombreVoletsDujamir nor a second run sees it again. Without a
// catalogue row the floor is left unchanged.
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
    // Negative sizes are clamped to 0 before the unsigned cast, which would otherwise wrap a
    // negative value to a huge one.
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

// The lists are reused for every floor; emptying them first means each floor's choice reads only
// the rows of its own searches.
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

void AppliquerPlusPetitVolet(const Lst_Resultats_Volets_1V &resultats, const TLstVolets &volets, int indiceVolet,
                             uint8_t nombreVantaux, TEtage &etage)
{
    // A negative index means there is no row to pick; the floor then keeps its shutter.
    if (const int indice = IndicePlusPetitVolet(resultats); indice >= 0)
        Applique(resultats.Lignes()[static_cast<std::size_t>(indice)], volets, indiceVolet, nombreVantaux, etage);
}

void AppliquerVoletSelonPdc(const Lst_Resultats_Volets_1V &resultats, const TLstVolets &volets, int indiceVolet,
                            uint8_t nombreVantaux, TEtage &etage, double pdcMaxi)
{
    if (const int indice = IndiceVoletSelonPdc(resultats, pdcMaxi); indice >= 0)
        Applique(resultats.Lignes()[static_cast<std::size_t>(indice)], volets, indiceVolet, nombreVantaux, etage);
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
            // Read before any Applique call, because Applique overwrites Pdc with the chosen
            // Krabel's rounded value.
            const double pdc = etage->Pdc;

            bool nonTrouve = false, nonCompatible = false;
            // A floor with any other leaf count is skipped: it is neither replaced, counted nor
            // reported.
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
                    // Example: a one-leaf floor whose one-leaf Krabel list is empty but whose
                    // two-leaf list is not takes the two-leaf list, with vantaux 2 and the index
                    // K2.
                    const bool surK2 = !surK1 && !k2.EstVide();
                    if (!surK1 && !surK2) {
                        nonCompatible = true;
                    } else {
                        const Lst_Resultats_Volets_1V &krabel = surK1 ? k1 : k2;
                        const int indice = surK1 ? K1 : K2;
                        const uint8_t vantaux = surK1 ? 1 : 2;
                        // When the standard results show that the placed dimensions are the
                        // smallest size, the smallest Krabel is taken; otherwise the choice
                        // follows the placed shutter's pressure drop.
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
            // A conduit is pushed once per failing floor, so the same conduit can appear several
            // times.
            if (nonTrouve || nonCompatible)
                bilan.conduitsSignales.push_back({colonne->TypeColonne, colonne->NumColonne});
        }
    }
    return bilan;
}

QString MessageBilanRemplacement(const TBilanRemplacement &bilan)
{
    // Counts of zero or below count as none. Example: nonTrouves 2 and nonCompatibles 0 give the
    // heading, a blank line and one line quoting "2".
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
