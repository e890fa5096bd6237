/*
 * Sets up the shared set-up dialog and the floor dialog before the column page shows them, and
 * copies their validated inputs back into a floor. Each Prepare call runs before its dialog opens
 * and each Valide call after it is accepted. PrepareOptionsVolet returns the opening index that
 * ValideOptionsVolet later compares against. The facade products choose their option group and
 * opening entry through ProduitFacadeDeLOnglet and MontreFacade.
 */
#include "ColumnDesign/Engine/OptionsEtagesPage.h"

#include "ColumnDesign/Engine/RenduEtage.h"
#include "ColumnDesign/Engine/StockageEtage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/ElementsEtage.h"
#include "StudyModel/Engine/Etude/Etage.h"

using C = TControleInitCol;

namespace {

// The option group of each facade product (same order as the products).
constexpr C kGroupesFacade[] = {C::gbFenlurk, C::gbFenlurkPanneau, C::gbSepluk, C::gbBrodimexa};

// Shows only the group of product `produit` and hides the other three; a value outside 0 to 3
// hides all four.
void MontreFacade(TOptionsInitCol &o, int produit)
{
    for (int i = 0; i < 4; ++i)
        o.DefinitVisible(kGroupesFacade[i], i == produit);
    // Products 0 to 2 also select the opening entry of the same index; Brodimexa (3) leaves the
    // list as it is.
    if (produit <= 2)
        o.DefinitValeur(C::cbOuvrants, produit);
}

} // namespace

int ProduitFacadeDeLOnglet(int onglet)
{
    switch (static_cast<TOngletProduit>(onglet)) {
    case TOngletProduit::Fenlurk:
        return 0;
    case TOngletProduit::FenlurkPanneau:
        return 1;
    case TOngletProduit::Sepluk:
        return 2;
    case TOngletProduit::Brodimexa:
        return 3;
    default:
        return -1;
    }
}

int PrepareOptionsVolet(TOptionsInitCol &o, int ongletActif, uint8_t typeColonne)
{
    // Read before anything below touches the list, so that validation can tell whether the user
    // picked another opening.
    const int ouvrantAvant = o.Indice(C::cbOuvrants);
    // Back to the default layout first, so no visibility left from an earlier product carries
    // over.
    o.DefinitVisible(C::rb_cf_zobu, false);
    o.DefinitVisible(C::gbDegreCFHovimat, true);
    o.DefinitOngletVisible(PageDujamir, true);
    o.DefinitOngletVisible(PageKrabel, true);
    o.DefinitOngletVisible(PageTunnel, typeColonne == 0);
    o.DefinitVisible(C::Label20, false);
    o.DefinitActif(C::Edit2, false);
    o.DefinitVisible(C::gbOptionsZobu, false);
    o.DefinitVisible(C::gbOptionsHovimat, true);
    const auto onglet = static_cast<TOngletProduit>(ongletActif);
    const int facade = ProduitFacadeDeLOnglet(ongletActif);
    if (facade >= 0) {
        o.DefinitOngletVisible(PageOuvrant, true);
        o.ChangePage(PageOuvrant);
        for (int page : {PageDujamir, PageKrabel, PageTunnel})
            o.DefinitOngletVisible(page, false);
        MontreFacade(o, facade);
        // The opening list's change handler runs with the entry just chosen, so the dialog follows
        // it as if the user had picked it.
        o.cbOuvrantsChange();
        // For Brodimexa, MontreFacade runs again after the handler, so its group visibility is the
        // last one written.
        if (facade == 3)
            MontreFacade(o, facade);
    } else {
        o.DefinitOngletVisible(PageOuvrant, false);
        if (onglet == TOngletProduit::Duja1V || onglet == TOngletProduit::Duja2V)
            o.ChangePage(PageDujamir);
        else if (onglet == TOngletProduit::Kra1V || onglet == TOngletProduit::Kra2V)
            o.ChangePage(PageKrabel);
        else if (onglet == TOngletProduit::Zobu || onglet == TOngletProduit::Hovimat) {
            o.ChangePage(PageTunnel);
            const bool zobu = onglet == TOngletProduit::Zobu;
            o.DefinitVisible(C::gbOptionsZobu, zobu);
            o.DefinitVisible(C::gbOptionsHovimat, !zobu);
            o.DefinitVisible(C::rb_cf_zobu, zobu);
            o.DefinitVisible(C::gbDegreCFHovimat, !zobu);
        }
    }
    for (int page = 0; page < kNombrePagesInitCol; ++page)
        o.ChangeSousPage(page, SousPageDonnees);
    return ouvrantAvant;
}

void ValideOptionsVolet(TEtage &etage, const TOptionsInitCol &o, uint8_t typeColonne, int pageAvant,
                        int ouvrantAvant, TEtatSelection &etat)
{
    const int page = o.PageActive();
    // A product taken away by a change of range or opening takes with it
    // what was computed for it: a floor without a product has no real flow
    // nor leak, whatever the range it is given.
    const auto retire = [&etage] {
        etage.ComposantPose = false;
        EffaceResultatsDebitsReels(etage);
    };
    // Extraction. Moving to another page removes the product. The family follows the page: 0
    // Dujamir, 1 Krabel, -1 for any other page, the tunnel included. The shutter kind is 1 for
    // both wall families and 5 for the tunnel.
    if (typeColonne == 0) {
        if (page != pageAvant)
            retire();
        etage.FamilleVolet = -1;
        if (page == PageDujamir) {
            etage.FamilleVolet = 0;
            etat.TypeVoletEnCours = 1;
        } else if (page == PageKrabel) {
            etage.FamilleVolet = 1;
            etat.TypeVoletEnCours = 1;
        } else if (page == PageTunnel) {
            etat.TypeVoletEnCours = 5;
        }
    } else if (page == PageOuvrant && o.Indice(C::cbOuvrants) != ouvrantAvant) {
        retire();
    }
    // The dialog gave the floor the nature of the range chosen: a former
    // tunnel shutter on a wall-shutter page keeps no tunnel runs.
    OublieReseauxNonEnregistres(etage);
}

void PrepareOptionsConduit(TOptionsInitCol &o, int ongletActif)
{
    o.DefinitOngletVisible(PageTunnel, false);
    o.DefinitOngletVisible(PageDujamir, true);
    o.DefinitOngletVisible(PageKrabel, true);
    o.DefinitVisible(C::Label20, true);
    o.DefinitActif(C::Edit2, false);
    const int facade = ProduitFacadeDeLOnglet(ongletActif);
    // Not a facade product: the dialog opens on the Krabel page with the tunnel page hidden.
    if (facade < 0) {
        o.ChangePage(PageKrabel);
        return;
    }
    o.DefinitOngletVisible(PageDujamir, false);
    o.DefinitOngletVisible(PageKrabel, false);
    o.DefinitOngletVisible(PageOuvrant, true);
    o.ChangePage(PageOuvrant);
    // Only the opening page's sub-page is reset here, unlike PrepareOptionsVolet.
    o.ChangeSousPage(PageOuvrant, SousPageDonnees);
    MontreFacade(o, facade);
    o.cbOuvrantsChange();
    if (facade == 3)
        MontreFacade(o, facade);
}

uint8_t FormatOuvrantDesOptions(const TOptionsInitCol &o)
{
    // Any index other than 0, 1 or 2 gives 0.
    switch (o.Indice(C::cbOuvrants)) {
    case 0:
        return 6;
    case 1:
        return 10;
    case 2:
        return 13;
    default:
        return 0;
    }
}

void PrepareDefinitionEtage(const TColonne &colonne, const TEtage &etage, int ligne, int lignesGrille,
                            TDefinitionEtage &d, TOptionsInitCol &o)
{
    if (!etage.Denomination.isEmpty()) {
        d.edDenomination = etage.Denomination;
    } else {
        // The default name counts from the bottom row. With 5 rows, row 4 gives RDC and row 1
        // gives Etage 3. A row past the last gives an empty name.
        const int m = lignesGrille - (ligne + 1);
        d.edDenomination = m == 0 ? QStringLiteral("RDC") : (m > 0 ? QStringLiteral("Etage ") + QString::number(m) : QString());
    }
    int32_t numero = 0, largeur = 0, profondeur = 0, hauteur = 0;
    // The conduit sizes at this floor feed both dialogs; the set-up dialog's ed_h takes the depth.
    GetDonneesConduitEtage(&colonne, etage.NumEtage, numero, largeur, profondeur, hauteur);
    d.ed_larg = QString::number(largeur);
    d.ed_haut = QString::number(hauteur);
    d.ed_prof = QString::number(profondeur);
    o.DefinitTexte(C::ed_l, d.ed_larg);
    o.DefinitTexte(C::ed_haut, d.ed_haut);
    o.DefinitTexte(C::ed_h, d.ed_prof);
    bool facade = false;
    for (const TEtage *e : colonne)
        facade = facade || e->Nature == NatureOuvrant;
    // Sizes stay editable except on a type 1 conduit that has at least one NatureOuvrant floor.
    d.TaillesActives = !(colonne.TypeColonne == 1 && facade);
    d.cbDevoiement = etage.Devoiement;
    d.RepereActif = etage.ComposantPose;
    // A fitted floor with a stored mark keeps it; any other floor is offered RepereParDefaut.
    d.edRepereVolet = etage.ComposantPose && !etage.RepereVolet.isEmpty() ? etage.RepereVolet
                                                                         : RepereParDefaut(colonne, etage.NumEtage);
}

void ValideDefinitionEtage(TEtage &etage, const TDefinitionEtage &d, TOptionsInitCol &o)
{
    etage.RepereVolet = d.edRepereVolet;
    etage.Denomination = d.edDenomination;
    // Only Volet, Zobu and Hovimat floors hand their sizes on; for other natures the set-up
    // dialog's size edits keep what they held.
    if (etage.Nature == NatureVolet || etage.Nature == NatureZobu || etage.Nature == NatureHovimat) {
        o.DefinitTexte(C::ed_haut, d.ed_haut);
        o.DefinitTexte(C::ed_l, d.ed_larg);
        o.DefinitTexte(C::ed_h, d.ed_prof);
    }
}
