/*
 * Builds the ten result grids of the column page from the shutter result lists and links a floor
 * to its grid row. Afficher_Resultats fills each grid's model, texts and highlight flags.
 * GrilleDeLEtage and the local CodeDeGrille map a floor's nature and its leaf count or format to a
 * grid and back. LigneDeTaille finds a size among the texts already shown, and ReselectionTaille
 * and TailleProposee use it to pick the row to select again once the grids are refilled.
 */
#include "ColumnDesign/Engine/GrillesColonne.h"

#include "ColumnDesign/Engine/SelectionEtage.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/FormatNombre.h"

using G = TGrilleColonne;
using C = TControleInitCol;

namespace {

// Passed with each row's section to TexteSectionAvecGrille when the options fit a grid.
constexpr double kPassageGrille = 0.9134;

// The four shutter grids, whose chosen size is read from the selection state's texts rather than
// from the floor.
bool EstVantaux(G g) { return g == G::Standard1V || g == G::Standard2V || g == G::Krabel1V || g == G::Krabel2V; }

TMarquageGrille Marquage(G g)
{
    switch (g) {
    case G::Standard1V:
    case G::Standard2V:
    case G::Krabel1V:
    case G::Krabel2V: return TMarquageGrille::Bandes;
    case G::Brodimexa: return TMarquageGrille::Brodimexa;
    case G::Fenlurk: return TMarquageGrille::Noir;
    case G::Sepluk: return TMarquageGrille::Sepluk;
    default: return TMarquageGrille::Aucun;
    }
}

QStringList Entetes(G g)
{
    // Krabel grids title their size columns L and H, the others X and Y.
    const bool lh = g == G::Krabel1V || g == G::Krabel2V;
    return {lh ? QStringLiteral("L") : QStringLiteral("X"), lh ? QStringLiteral("H") : QStringLiteral("Y"),
            QStringLiteral("Sect."), QStringLiteral("PDC."), QStringLiteral("Vit.")};
}

// The page of a grid whose floor size is searched from the floor itself:
// the floor's nature and its leaves or format.
bool CodeDeGrille(G g, uint8_t &nature, uint8_t &format)
{
    // The reverse of GrilleDeLEtage for the six grids that are not shutter-leaf grids.
    switch (g) {
    case G::Zobu: nature = NatureZobu; format = 3; return true;
    case G::Hovimat: nature = NatureHovimat; format = 5; return true;
    case G::Brodimexa: nature = NatureOuvrant; format = 5; return true;
    case G::Fenlurk: nature = NatureOuvrant; format = 6; return true;
    case G::FenlurkPanneau: nature = NatureOuvrant; format = 10; return true;
    case G::Sepluk: nature = NatureOuvrant; format = 13; return true;
    default: return false;
    }
}

} // namespace

QString NomGrilleColonne(G g)
{
    static const char *const noms[] = {"adv_liste_dim_1V", "adv_liste_dim_2v", "sgKrabel1V",  "sgKrabel2V",
                                       "advst_list_zobu",  "sgHovimat",        "sgBrodimexa", "sgFenlurk",
                                       "sgFenlurkPanneau", "sgSepluk"};
    // The names follow the enum order, Standard1V first and Sepluk last, so the two must change
    // together.
    return QString::fromLatin1(noms[static_cast<int>(g)]);
}

const ListeResultatsVolets &ListeDeGrille(const TListesResultatsVolets &l, G g)
{
    switch (g) {
    case G::Standard1V: return l.ResultatsVoletsStandard1V;
    case G::Standard2V: return l.ResultatsVoletsStandard2V;
    case G::Krabel1V: return l.ResultatsVoletsKrabel1V;
    case G::Krabel2V: return l.ResultatsVoletsKrabel2V;
    case G::Zobu: return l.ResultatsVoletsTunnel;
    case G::Hovimat: return l.ResultatsVoletsPlafond;
    case G::Brodimexa: return l.ResultatsVoletsBrodimexa;
    case G::Fenlurk: return l.ResultatsVoletsFenlurk;
    case G::FenlurkPanneau: return l.ResultatsVoletsFenlurkPanneau;
    // Any value past FenlurkPanneau reads the Sepluk list.
    default: return l.ResultatsVoletsSepluk;
    }
}

void Afficher_Resultats(const TListesResultatsVolets &listes, TGrillesResultats &grilles)
{
    for (int i = 0; i < kNombreGrillesColonne; ++i) {
        const auto g = static_cast<G>(i);
        TGrilleResultats &grille = grilles[static_cast<std::size_t>(i)];
        grille.modele.entetes = Entetes(g);
        grille.modele.marquage = Marquage(g);
        RemplitModeleGrille(grille.modele, ListeDeGrille(listes, g), QString());
        // The page writes each rounded value in the general format: no
        // trailing zeros ("38,2", "5").
        const TFormatNombre &format = FormatNombre();
        // The texts are replaced after filling, so LigneDeTaille compares against these formatted
        // values.
        for (TLigneGrilleVolet &l : grille.modele.lignes)
            l.textes = {format.general(l.largeur), format.general(l.hauteur), format.general(l.section),
                        format.general(l.pdc), format.general(l.vitesse)};
        grille.bleuGras.assign(grille.modele.lignes.size(), false);
        // Only the Standard1V row of 275 by 575 is drawn blue and bold; it is the size whose tip
        // in AideLigneResultat names another product.
        if (g == G::Standard1V)
            for (std::size_t r = 0; r < grille.modele.lignes.size(); ++r)
                grille.bleuGras[r] = grille.modele.lignes[r].largeur == 275 && grille.modele.lignes[r].hauteur == 575;
    }
}

TAlignementCellule AlignementCellule(G g, int colonne)
{
    if (g != G::Krabel1V && g != G::Krabel2V && g != G::Hovimat)
        return TAlignementCellule::Droite;
    // In the Krabel and ceiling-shutter grids column 3 is centred and the others are left-aligned;
    // every other grid aligns right.
    return colonne == 3 ? TAlignementCellule::Centre : TAlignementCellule::Gauche;
}

QString AideLigneResultat(G g, const TGrilleResultats &grille, int ligne, const TOptionsInitCol &o)
{
    const auto &lignes = grille.modele.lignes;
    // `ligne` counts from 1, as LigneDeTaille does; 0 and rows past the end give no tip.
    if (ligne < 1 || ligne > static_cast<int>(lignes.size()))
        return QString();
    const TLigneGrilleVolet &l = lignes[static_cast<std::size_t>(ligne - 1)];
    QString aide;
    bool grilleMontee = false;
    switch (g) {
    case G::Standard1V:
        if (l.largeur == 275 && l.hauteur == 575)
            aide = QStringLiteral("Dujamir-H, L = 405 mm, H = 695 mm");
        // The grid counts as fitted when the grid option's choice is 0 to 2; any other choice
        // shows only the product line, if there is one.
        grilleMontee = o.Valeur(C::rb_grille) >= 0 && o.Valeur(C::rb_grille) <= 2;
        break;
    case G::Standard2V: grilleMontee = o.Valeur(C::rb_grille) >= 0 && o.Valeur(C::rb_grille) <= 2; break;
    case G::Brodimexa:
        grilleMontee = o.Valeur(C::AdvOfficeRadioGroup3) >= 0 && o.Valeur(C::AdvOfficeRadioGroup3) <= 3;
        break;
    case G::Krabel1V:
    case G::Krabel2V: grilleMontee = !o.Coche(C::rbGrilleKrabelSans); break;
    default: return QString();
    }
    if (grilleMontee) {
        const QString section = TexteSectionAvecGrille(kPassageGrille, l.section);
        // When both parts show, they are joined by "\n\r".
        if (!aide.isEmpty())
            aide += QStringLiteral("\n\r");
        aide += section;
    }
    return aide;
}

int LigneDeTaille(const TModeleGrilleVolet &grille, const QString &largeur, const QString &hauteur)
{
    for (std::size_t i = 0; i < grille.lignes.size(); ++i) {
        const QStringList &t = grille.lignes[i].textes;
        // Rows with fewer than two texts never match; the result is 1-based, 0 when no row has
        // both texts.
        if (t.size() >= 2 && t.at(0) == largeur && t.at(1) == hauteur)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

TReselection ReselectionTaille(G active, const TGrilleResultats &grille, const TEtage *etage, const TEtatSelection &etat)
{
    TReselection r;
    const bool vide = !grille.modele.AResultats();
    if (EstVantaux(active)) {
        // Without both sizes in the selection state nothing is reselected and nothing is dropped.
        if (etat.DimXVoletEnCours.isEmpty() || etat.DimYVoletEnCours.isEmpty())
            return r;
        if (const int ligne = LigneDeTaille(grille.modele, etat.DimXVoletEnCours, etat.DimYVoletEnCours)) {
            r.Ligne = ligne;
            return r;
        }
        const int battants = active == G::Standard1V || active == G::Krabel1V ? 1 : 2;
        // The product is dropped only from a placed shutter with this grid's leaf count when the
        // grid came out empty; a full grid that lacks the size keeps it.
        r.Desinstalle = etage && etage->Nature == NatureVolet && etage->ComposantPose
            && etage->NombreVantail == battants && vide;
        return r;
    }
    uint8_t nature = 0, format = 0;
    if (!etage || !CodeDeGrille(active, nature, format))
        return r;
    // A tunnel or ceiling shutter is told by its leaf count (3, 5), a facade
    // opening by its format: the opening's record in the study file keeps
    // its format, not a leaf count, so that a reopened study finds its
    // opening as the session that placed it did.
    const uint8_t code = etage->Nature == NatureOuvrant ? etage->FormatVentil : etage->NombreVantail;
    // Example: a tunnel with 3 leaves matches the Zobu grid, and an opening of format 13 matches
    // the Sepluk grid.
    const bool duProduit = etage->Nature == nature && code == format;
    if (duProduit && etage->ComposantPose) {
        if (const int ligne =
                LigneDeTaille(grille.modele, QString::number(etage->DimensionX), QString::number(etage->DimensionY))) {
            r.Ligne = ligne;
            return r;
        }
        // The placed product's size is not in the grid, so it is dropped only if the grid is
        // empty.
        r.Desinstalle = vide;
        return r;
    }
    // A tunnel or ceiling shutter at the column foot of a conduit of whole
    // 50 mm sizes takes the largest size proposed.
    if ((active == G::Zobu || active == G::Hovimat) && etage->Nature == nature && !etage->ComposantPose
        && etage->TypeMontage == 4 && etage->LargeurConduit % 50 == 0 && etage->ProfondeurConduit % 50 == 0 && !vide)
        r.Ligne = static_cast<int>(grille.modele.lignes.size());
    // For the column-foot rule: a conduit of 400 by 350 with results selects the last row, while
    // one 420 wide selects nothing.
    return r;
}

bool TailleProposee(G grille, const TGrilleResultats &resultats, const TEtage &etage)
{
    G sienne{};
    // False for a floor with no product placed, a floor of another grid, or a size the grid does
    // not list.
    return etage.ComposantPose && GrilleDeLEtage(etage, sienne) && sienne == grille
        && LigneDeTaille(resultats.modele, QString::number(etage.DimensionX), QString::number(etage.DimensionY)) > 0;
}

// On false, `grille` is left as it was.
bool GrilleDeLEtage(const TEtage &e, G &grille)
{
    switch (e.Nature) {
    case NatureZobu:
    case NatureHovimat:
        // Tunnel and ceiling shutter go by leaf count alone, so a tunnel nature with 5 leaves maps
        // to the Hovimat grid.
        if (e.NombreVantail == 3)
            grille = G::Zobu;
        else if (e.NombreVantail == 5)
            grille = G::Hovimat;
        else
            return false;
        return true;
    case NatureOuvrant:
        switch (e.FormatVentil) {
        case 5: grille = G::Brodimexa; return true;
        case 6: grille = G::Fenlurk; return true;
        case 10: grille = G::FenlurkPanneau; return true;
        case 13: grille = G::Sepluk; return true;
        default: return false;
        }
    case NatureVolet:
        // Family 0 gives the standard grids and 1 the Krabel ones; any leaf count other than 2
        // counts as one leaf.
        if (e.FamilleVolet == 0)
            grille = e.NombreVantail == 2 ? G::Standard2V : G::Standard1V;
        else if (e.FamilleVolet == 1)
            grille = e.NombreVantail == 2 ? G::Krabel2V : G::Krabel1V;
        else
            return false;
        return true;
    default: return false;
    }
}
