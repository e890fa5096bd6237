/*
 * Turns a double-clicked row of one of the column page's result grids into a product stored on a
 * floor. The grid kind gives the nature, range family, format and shutter type. The row's first
 * four cells give width, height, free area and pressure drop, and StockDonneesVolet stores them
 * into floor c.NumEtage. The selection state is then updated, and the returned Suite tells the
 * caller which recalculation comes next. If Colonne, Volets or Rangs is null, nothing is stored
 * and Suite stays Rien.
 */
#include "ColumnDesign/Engine/ChoixTaille.h"

#include "ColumnDesign/Engine/RecherchesColonne.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "ColumnDesign/Engine/StockageEtage.h"
#include "ColumnDesign/Engine/TextesPageColonne.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Utilitaires.h"

using G = TGrilleColonne;

namespace {

// famille is 0 or 1 for the two shutter ranges and -1 for products without a range. typeVolet ends
// up in the selection state, while nature, famille and format go to storage.
struct TProduitGrille {
    uint8_t nature;
    int32_t famille;
    uint8_t format;
    uint8_t typeVolet;
};

TProduitGrille ProduitDeGrille(G g)
{
    switch (g) {
    case G::Standard1V: return {NatureVolet, 0, 1, 1};
    case G::Standard2V: return {NatureVolet, 0, 2, 2};
    case G::Krabel1V: return {NatureVolet, 1, 1, 1};
    case G::Krabel2V: return {NatureVolet, 1, 2, 2};
    case G::Zobu: return {NatureZobu, -1, 3, 3};
    case G::Hovimat: return {NatureHovimat, -1, 5, 5};
    case G::Brodimexa: return {NatureOuvrant, -1, 5, 4};
    case G::Fenlurk: return {NatureOuvrant, -1, 6, 4};
    case G::FenlurkPanneau: return {NatureOuvrant, -1, 10, 4};
    // The default branch covers Sepluk and any other grid kind: an opening with format 13.
    default: return {NatureOuvrant, -1, 13, 4};
    }
}

int RangDeGrille(const TRangsRecherche &r, G g)
{
    switch (g) {
    case G::Standard1V: return r.Standard1V;
    case G::Standard2V: return r.Standard2V;
    case G::Krabel1V: return r.Krabel1V;
    case G::Krabel2V: return r.Krabel2V;
    case G::Zobu: return r.Zobu;
    case G::Hovimat: return r.Hovimat;
    case G::Brodimexa: return r.Brodimexa;
    case G::Fenlurk: return r.Fenlurk;
    case G::FenlurkPanneau: return r.FenlurkPanneau;
    // The value for Sepluk, also used for any kind not listed above, matching ProduitDeGrille's
    // default.
    default: return r.Sepluk;
    }
}

bool EstVantaux(G g) { return g == G::Standard1V || g == G::Standard2V || g == G::Krabel1V || g == G::Krabel2V; }

} // namespace

TResultatChoixTaille ChoisitTaille(const TChoixTaille &c, G grille, const TGrilleResultats &g, int ligne,
                                   TEtatSelection &etat)
{
    TResultatChoixTaille r;
    // ligne is 1-based, so ligne 1 reads lignes[0]. A ligne of 0 or one past the size returns the
    // default result with Stocke false.
    if (!c.Colonne || !c.Volets || !c.Rangs || ligne < 1 || ligne > static_cast<int>(g.modele.lignes.size()))
        return r;
    const QStringList &textes = g.modele.lignes[static_cast<std::size_t>(ligne - 1)].textes;
    // A row with fewer than four cells, or with an empty first cell, stores nothing and leaves the
    // selection state untouched.
    if (textes.size() < 4 || textes.at(0).isEmpty())
        return r;
    const TProduitGrille p = ProduitDeGrille(grille);
    const int largeur = StrToIntSansErreur(textes.at(0));
    const int hauteur = StrToIntSansErreur(textes.at(1));
    const double section = StrToFloatSansErreur(textes.at(2));
    const double pdc = StrToFloatSansErreur(textes.at(3));

    // A wall shutter is stored only into a floor of a range: a floor
    // without one takes the nature and nothing else, and the user is told.
    bool sansFamille = false;
    // Worked out before storing because the message depends on it. A floor of that number with a
    // FamilleVolet other than 0 or 1 raises the flag, but the message is set only if storing also
    // fails.
    if (p.nature == NatureVolet)
        for (const TEtage *e : *c.Colonne)
            if (e->NumEtage == c.NumEtage && e->FamilleVolet != 0 && e->FamilleVolet != 1)
                sansFamille = true;
    // A negative width or height is raised to 0 before the unsigned conversion, so -5 becomes 0
    // rather than a huge size.
    r.Stocke = StockDonneesVolet(*c.Colonne, *c.Volets, p.nature, static_cast<int8_t>(c.NumEtage),
                                 RangDeGrille(*c.Rangs, grille), p.format, static_cast<uint32_t>(std::max(0, largeur)),
                                 static_cast<uint32_t>(std::max(0, hauteur)), pdc, section, p.famille,
                                 c.AffichageEnCours);
    if (sansFamille && !r.Stocke)
        r.Message = MessageTailleSansFamille();

    // The selection state changes even when storing failed.
    etat.TypeVoletEnCours = p.typeVolet;
    // Only the standard and Krabel shutter grids keep the row's size texts. Other products clear
    // them, so a previous shutter's size does not stay in the state.
    if (EstVantaux(grille)) {
        etat.DimXVoletEnCours = textes.at(0);
        etat.DimYVoletEnCours = textes.at(1);
    } else {
        etat.DimXVoletEnCours.clear();
        etat.DimYVoletEnCours.clear();
    }
    switch (grille) {
    case G::Standard1V:
    case G::Standard2V:
        r.Suite = TSuiteChoix::Recalcul;
        // The warning is shown once: the flag is cleared as soon as it is shown. During a page
        // rebuild it is not shown, and the flag stays set for a later choice.
        if (c.AvertissementDujamirDu && *c.AvertissementDujamirDu && !c.RafraichissementEnCours) {
            r.AvertissementDujamir = true;
            *c.AvertissementDujamirDu = false;
        }
        break;
    case G::Zobu:
    case G::Hovimat: r.Suite = TSuiteChoix::Recalcul; break;
    case G::Krabel1V:
    case G::Krabel2V: r.Suite = TSuiteChoix::RecalculKrabel; break;
    default: r.Suite = TSuiteChoix::Ouvrant; break;
    }
    return r;
}
