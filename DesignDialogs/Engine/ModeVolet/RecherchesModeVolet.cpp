// The product searches of the shutter selection mode: each reads its page's
// inputs, finds its catalogue rows, turns the site inputs into size limits,
// empties its result lists and runs the product's size search.
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/ModeVolet/CodesModeVolet.h"
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "DesignDialogs/Engine/PlagesSaisie.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/MotifSansTaille.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "PressureDrop/Engine/RecherchesVoletsFacade.h"
#include "PressureDrop/Engine/RecherchesVoletsZobu.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

using C = TControleInitCol;

namespace {

// Forwards to StrToIntSansErreur, so every number field of the searches is read through the same
// conversion.
int Lit(const QString &texte) { return StrToIntSansErreur(texte); }
// Negative readings become 0 before the unsigned cast, so "-5" gives 0 and never wraps to a huge
// width or depth.
uint32_t LitPositif(const QString &texte) { return static_cast<uint32_t>(std::max(0, Lit(texte))); }

// A catalogue lookup that found no article gives an index such as -1; this returns null for it and
// for any index past the end, and the searches skip such a leaf or product.
const TVolet *Ligne(const TLstVolets &volets, int indice)
{
    return indice >= 0 && indice < static_cast<int>(volets.size()) ? &volets[static_cast<std::size_t>(indice)]
                                                                   : nullptr;
}

// What the Dujamir and Krabel searches pass alike: the page's flow and
// velocity, its wall, sleeve and lateral thickness, the duct, the floor type.
struct TSaisiesVoletMural {
    // The members are references into the input record, so a value of this type lives only for the
    // call it is built in, as in the two searches' braced initialisers.
    const QString &debit;
    int vitesse;
    int montage;
    const QString &paroi;
    int manchon;
    const QString &laterale;
    bool contreCadre;
    bool naturel;
};

// Gathers what the Dujamir and Krabel searches share; the caller then sets the height limit and
// closure law for each leaf row.
TParametresRechercheVolet ParametresVoletMural(const TSaisiesModeVolet &s, const TSaisiesVoletMural &v,
                                               uint8_t grille, uint8_t type, int epaisseurVolet)
{
    TParametresRechercheVolet p;
    p.Q = Lit(v.debit);
    p.VitesseMax = v.vitesse;
    p.TypeGrille = grille;
    p.CodeMontage = CodeMontageModeVolet(v.montage);
    // Depth comes from ed_h and width from ed_l, each clamped to 0 or more; the wall, lateral
    // thickness and shutter thickness are clamped in the same way.
    p.ProfondeurConduit = LitPositif(s.ed_h);
    p.LargeurConduit = LitPositif(s.ed_l);
    p.EpaisseurConduit = LitPositif(v.paroi);
    p.EpaisseurVolet = static_cast<uint32_t>(std::max(0, epaisseurVolet));
    // The penetrating mounting has no sleeve.
    p.EpaisseurManchon = v.montage == 1 ? 0 : static_cast<uint32_t>(std::max(0, v.manchon));
    p.ContreCadre = v.contreCadre;
    p.TypeEtage = type;
    p.ELV = LitPositif(v.laterale);
    p.SansReduction = v.naturel;
    return p;
}

// Empties all four leaf lists at once, so a Dujamir search leaves no old Krabel rows in the 1V/2V
// grids, and a Krabel search leaves no old Dujamir rows.
void VideListesVantaux(TListesResultatsVolets &l)
{
    for (ListeResultatsVolets *liste : {&l.ResultatsVoletsStandard1V, &l.ResultatsVoletsStandard2V,
                                        &l.ResultatsVoletsKrabel1V, &l.ResultatsVoletsKrabel2V})
        liste->Vide();
}

} // namespace

// Fields are checked in the order they are pushed: duct width and depth, then ceiling height and
// offset, then the page's own fields. The message returned is for the earliest refused one.
TChampRefuse TModeVolet::SaisieRefusee() const
{
    // The fields the active page's search reads, as the screen shows them.
    std::vector<std::pair<QString, QString>> champs;
    const auto champ = [&champs](const char *nom, const QString &texte) { champs.emplace_back(QLatin1String(nom), texte); };
    // Fields that are not visible are not checked, so a hidden duct size or offset never blocks a
    // search.
    if (s.dimensionsConduitVisibles) {
        champ("ed_l", s.ed_l);
        champ("ed_h", s.ed_h);
    }
    champ("ed_haut", s.ed_haut);
    if (s.decalageKrabelVisible)
        champ("edDecalageKrabel", s.edDecalageKrabel);
    switch (s.page) {
    case PageMvKrabel:
        champ("edDebitKrabel", s.edDebitKrabel);
        champ("edEpConduitKrabel", s.edEpConduitKrabel);
        break;
    case PageMvZobu:
        champ("ed_deb_zobu", s.ed_deb_zobu);
        // The false ceiling field counts only while the tunnel commands are shown.
        if (s.commandesTrainasse)
            champ("ed_faux_plaf", s.ed_faux_plaf);
        champ("edEpaisseurConduitZobu", s.edEpaisseurConduitZobu);
        break;
    case PageMvOuvrant: {
        champ("edDebitOuvrant", s.edDebitOuvrant);
        const TOptionsInitCol &o = *m_options;
        // Opening fields are checked only when ChampsNumeriquesPage lists them as shown. The three
        // reservation fields also need the reservation box ticked, so a bad clearance is ignored
        // while the box is unticked.
        const std::vector<C> montres = ChampsNumeriquesPage(PageOuvrant, o);
        for (C id : {C::edDecalageO, C::edLargeurOuvrant, C::edHauteurOuvrant, C::edJeuSouhaite,
                     C::edLargeurReservation, C::edHauteurReservation}) {
            const bool reservation = id == C::edJeuSouhaite || id == C::edLargeurReservation
                || id == C::edHauteurReservation;
            if (std::find(montres.begin(), montres.end(), id) == montres.end()
                || (reservation && !o.Coche(C::cbUtiliserReservation)))
                continue;
            champs.emplace_back(DescripteurControle(id).nom, o.Texte(id));
        }
        break;
    }
    case PageMvDujamir:
        champ("ed_deb_volet", s.ed_deb_volet);
        champ("Edit4", s.Edit4);
        if (s.decalageVVisible)
            champ("edDecalageV", s.edDecalageV);
        break;
    default: break;
    }
    // Each field's range is taken from PlageModeVolet with the current record and options, so a
    // bound that depends on another input is evaluated as it stands now.
    return PremierChampRefuse(champs, [this](const QString &nom) { return PlageModeVolet(nom, s, *m_options); });
}

QString TModeVolet::Recherche()
{
    // A refused field stops everything before any list is emptied, so the grids keep whatever they
    // showed before.
    if (const TChampRefuse refus = SaisieRefusee(); !refus.Aucun())
        return refus.Message;
    switch (s.page) {
    case PageMvDujamir: RechercherDujamir(); break;
    case PageMvKrabel: RechercherKrabel(); break;
    // The Zobu page fills two grids: the tunnel search runs first, then the ceiling search. Both
    // write into the floor's shared networks.
    case PageMvZobu:
        RechercherZobu(false);
        RechercherZobu(true);
        break;
    // Only the opening chosen in the list is searched; the other opening grids keep their lists.
    case PageMvOuvrant: RechercherOuvrant(m_options->Indice(C::cbOuvrants)); break;
    default: break;
    }
    AfficherResultats();
    return QString();
}

void TModeVolet::RechercherDujamir()
{
    // Without a working floor (mode closed) the search does nothing, and the lists are not
    // emptied.
    if (!m_etage)
        return;
    const bool amenee = s.amenee[PageMvDujamir];
    // Supply air gives floor type 1 and extraction gives 0. The value is written to the floor and
    // used in the catalogue lookups.
    const uint8_t type = amenee ? 1 : 0;
    m_etage->TypeEtage = type;
    const uint8_t grille = CodeGrilleDujamir(s.rb_grille);
    indices.Ind_Volet_1V = Get_Code_Article_1V(*m_volets, type, s.rb_cf, s.rb_mot, 0, 0);
    indices.Ind_Volet_2V = Get_Code_Article_2V(*m_volets, type, s.rb_cf, s.rb_mot, 0, 0);
    const int h = HauteurDisponibleVolet(amenee, Lit(s.ed_haut), Lit(s.edDecalageV), s.checkHorsCouloirs);
    // Mechanism choices 0 and 1 pass through unchanged, and any other index becomes 2; for example
    // rb_meca 3 gives 2.
    const auto mecanisme = static_cast<uint8_t>(s.rb_meca == 0 || s.rb_meca == 1 ? s.rb_meca : 2);

    // Both law codes start at 5 and are handed by reference to CodesLoiDujamir, which picks them
    // from motor and fuse choices.
    uint8_t loi1V = 5, loi2V = 5;
    CodesLoiDujamir(s.rb_mot, s.rb_cf, loi1V, loi2V);
    TParametresRechercheVolet p = ParametresVoletMural(
        s, {s.ed_deb_volet, s.ed_vit_volet.valeur, s.montageDujamir, s.Edit4, s.seManchon.valeur, s.edELV, s.rb_cc == 0,
            s.cbTypeDesenfumageVolet == 2},
        grille, type, m_expert->EpaisseurVolet());
    VideListesVantaux(m_listes);
    // Each leaf row found gets its own height limit from the grille and the shutter, and its own
    // law code; the rest of p is shared. A missing row is skipped, so its grid stays empty.
    for (const auto &[indice, loi] : {std::pair{indices.Ind_Volet_1V, loi1V}, std::pair{indices.Ind_Volet_2V, loi2V}}) {
        const TVolet *v = Ligne(*m_volets, indice);
        if (!v)
            continue;
        p.HauteurMax = HauteurVoletSelonGrille(h, mecanisme, grille, *v, type, false);
        p.CodeClapet = loi;
        (void)RechercheDimensionsVolet(*v, p, m_listes.ResultatsVoletsStandard1V, m_listes.ResultatsVoletsStandard2V);
    }
}

void TModeVolet::RechercherKrabel()
{
    if (!m_etage)
        return;
    // Both indices are reset to -1 before the lookup.
    indices.IndKrabel1V = indices.IndKrabel2V = -1;
    const bool amenee = s.amenee[PageMvKrabel];
    const uint8_t type = amenee ? 1 : 0;
    m_etage->TypeEtage = type;
    const uint8_t grille = CodeGrilleKrabel(s.grilleKrabel, m_options->Indice(C::comboModeleGrilleQWEKrabel));
    // "No degree" is passed to the catalogue lookup as degree 0.
    const int degre = s.degreKrabel == DegreKrabelAucun ? 0 : s.degreKrabel;
    const int typeGrille = TypeGrilleCatalogueKrabel(grille);
    indices.IndKrabel1V = Get_Code_Article_1V(*m_volets, type, degre, 0, 1, typeGrille);
    indices.IndKrabel2V = Get_Code_Article_2V(*m_volets, type, degre, 0, 1, typeGrille);
    const int h = HauteurDisponibleVolet(amenee, Lit(s.ed_haut), Lit(s.edDecalageKrabel), s.checkHorsCouloirs);

    uint8_t loi1V = 5, loi2V = 5;
    CodesLoiKrabel(s.degreKrabel, loi1V, loi2V);
    TParametresRechercheVolet p = ParametresVoletMural(
        s, {s.edDebitKrabel, s.seVitesseKrabel.valeur, s.montageKrabel, s.edEpConduitKrabel, s.seManchonKrabel.valeur,
            s.edEpLatKrabel, s.rgContreCadreKrabel == 0, s.cbTypeKrabel == 2},
        grille, type, m_expert->EpaisseurVolet());
    // The Krabel search also carries the motor option. The 50 mm option goes into the height limit
    // below.
    p.OptionMoteur = m_options->Coche(C::cb_MoteurKrabel);
    const bool option50 = m_options->Coche(C::cb_QWA007Option50mm);
    VideListesVantaux(m_listes);
    for (const auto &[indice, loi] : {std::pair{indices.IndKrabel1V, loi1V}, std::pair{indices.IndKrabel2V, loi2V}}) {
        const TVolet *v = Ligne(*m_volets, indice);
        if (!v)
            continue;
        // The Krabel height limit is 30 above the grille height: a computed 600 becomes 630.
        // Mechanism 0 is passed for every Krabel row.
        p.HauteurMax = HauteurVoletSelonGrille(h, 0, grille, *v, type, option50) + 30;
        p.CodeClapet = loi;
        (void)RechercheDimensionsVoletKrabel(*v, p, m_listes.ResultatsVoletsKrabel1V, m_listes.ResultatsVoletsKrabel2V);
    }
}

void TModeVolet::RechercherZobu(bool plafond)
{
    if (!m_etage)
        return;
    TEtage &e = *m_etage;
    // indice refers to the field of the searched product, so the lookup result is stored for the
    // grid and for MotifSansResultat.
    int &indice = plafond ? indices.Ind_HOVIMAT : indices.Ind_Zobu;
    // The ceiling product is looked up with type 5 and the Hovimat degree; the tunnel product uses
    // type 3 and the fuse choice. Both use family 2.
    indice = plafond ? Get_Code_Article_1V(*m_volets, 5, s.degreHovimat, 2, -1, 0)
                     : Get_Code_Article_1V(*m_volets, 3, s.rb_cf_zobu, 2, -1, 0);
    const int W = Lit(s.ed_l);
    const int D = Lit(s.ed_h);
    e.TypeEtage = 0;
    const uint8_t code = CodeMontageZobu(s.montageZobu);
    const int paroi = Lit(s.edEpaisseurConduitZobu);
    const TLimitesZobu limites = LimitesZobu(code, s.piquage, W, D, Lit(s.ed_faux_plaf), paroi, plafond);
    // Mounting code 2 rebuilds the start of the floor's conduit network from the limits. The width
    // and tap position are set only for taps 0 and 1, and other taps keep the previous width. This
    // happens before the article check, so the network is updated even when no article is found.
    if (code == 2) {
        TReseau &r = e.ReseauConduitZobu;
        r.Debit = LitPositif(s.ed_deb_zobu);
        r.Depart.Famille = r.Arrivee.Famille = 0;
        if (s.piquage == 0 || s.piquage == 1) {
            r.Depart.Largeur = static_cast<uint32_t>(std::max(0, limites.largeur));
            e.PositionTrainasse = static_cast<uint8_t>(s.piquage);
        }
        r.Depart.Hauteur = static_cast<uint32_t>(std::max(0, limites.hauteur));
    }
    // Codes 2 and 4 store the duct wall thickness on the floor, clamped to 0 or more.
    if (code == 2 || code == 4)
        e.EpaisseurConduit = static_cast<uint32_t>(std::max(0, paroi));

    ListeResultatsVolets &liste = plafond ? m_listes.ResultatsVoletsPlafond : m_listes.ResultatsVoletsTunnel;
    // The list is emptied before the article check, so a missing article leaves this grid empty
    // rather than stale.
    liste.Vide();
    const TVolet *v = Ligne(*m_volets, indice);
    if (!v)
        return;
    TParametresRechercheZobu p;
    p.LargeurMax = limites.largeur;
    p.HauteurMax = limites.hauteur;
    p.Q = Lit(s.ed_deb_zobu);
    p.VitesseMax = s.ed_vit_zobu.valeur;
    p.Mode = code;
    p.TypeGrille = CodeGrilleKN(s.rbGrilleKN);
    p.LargeurConduit = W;
    p.ProfondeurConduit = D;
    // Unlimited width applies only while the "Largeur sans contrainte" box is ticked and the
    // tunnel commands are visible.
    p.LargeurIllimitee = s.cbContrainteL && s.commandesTrainasse;
    p.Cote = limites.brancheLargeur ? 1 : 0;
    const TContexteReseau contexte{0, m_lstGrilles};
    (void)(plafond ? RechercheDimensionsVoletPlafond(*v, p, e.ReseauConduitZobu, e.ReseauZobuGrille, liste, contexte)
                   : RechercheDimensionsVoletTunnel(*v, p, e.ReseauConduitZobu, e.ReseauZobuGrille, liste, contexte));
}

void TModeVolet::RechercherOuvrant(int ouvrant)
{
    if (!m_etage)
        return;
    const TOptionsInitCol &o = *m_options;
    // Every opening is searched as a supply floor (type 1).
    m_etage->TypeEtage = 1;
    const int Q = Lit(s.edDebitOuvrant);
    const double vitesse = s.seVitesseOuvrant.valeur;
    const int decalage = Lit(o.Texte(C::edDecalageO));
    const int largeur = Lit(o.Texte(C::edLargeurOuvrant));
    const int hauteur = Lit(o.Texte(C::edHauteurOuvrant));
    const int plafonnee = HauteurOuvrantPlafonnee(ouvrant, hauteur, s.checkHorsCouloirs);
    const bool naturel = s.cbTypeDesenfumageOuvrant == 2;
    const uint8_t grille = CodeGrilleOuvrant(o.Indice(C::AdvOfficeRadioGroup2), ouvrant);
    const int contreCadre = o.Indice(C::AdvOfficeRadioGroup1);
    const bool reservation = o.Coche(C::cbUtiliserReservation);
    // With the reservation box unticked, the reservation height, width and clearance are all
    // passed as 0 whatever their fields hold.
    const int hRes = reservation ? Lit(o.Texte(C::edHauteurReservation)) : 0;
    const int lRes = reservation ? Lit(o.Texte(C::edLargeurReservation)) : 0;
    const int jeu = reservation ? Lit(o.Texte(C::edJeuSouhaite)) : 0;
    switch (ouvrant) {
    case OuvrantFenlurk: {
        indices.IndFenlurk = Get_Code_Article_1V(*m_volets, 4, 4, 1, -1, 0);
        m_listes.ResultatsVoletsFenlurk.Vide();
        // No blade opening in the catalogue: the list is already empty and no free areas are
        // loaded.
        if (indices.IndFenlurk < 0)
            return;
        // The blade opening's free areas depend on its insulation and motor.
        ChargementPassageLibreFenlurksLames2012(*m_volets, indices.IndFenlurk, o.Coche(C::cbFenlurkIsolation),
                                                o.Coche(C::cbFenlurkMoteur), m_dossierDonnees);
        // The row is read only after the free-area load, so the search sees the areas that match
        // the current insulation and motor choices.
        const TVolet &v = (*m_volets)[static_cast<std::size_t>(indices.IndFenlurk)];
        (void)RechercheDimensionsVoletFenlurk(v, Q, grille, vitesse, HauteurMaxVoletFenlurk(plafonnee, decalage),
                                              LargeurMaxVoletFenlurk(largeur, grille, v),
                                              o.Coche(C::cbFenlurkIsolation), contreCadre == 0, hauteur, decalage,
                                              naturel, m_listes.ResultatsVoletsFenlurk);
        break;
    }
    case OuvrantFenlurkPanneau: {
        indices.IndFenlurkPanneau = Get_Code_Article_1V(*m_volets, 4, 4, 2, -1, 0);
        m_listes.ResultatsVoletsFenlurkPanneau.Vide();
        if (const TVolet *v = Ligne(*m_volets, indices.IndFenlurkPanneau))
            (void)RechercheDimensionsVoletFenlurkPanneau(*v, Q, grille, vitesse,
                                                         HauteurMaxVoletFenlurkPanneau(plafonnee, decalage), largeur,
                                                         hauteur, decalage, naturel, reservation, hRes, lRes, jeu,
                                                         m_listes.ResultatsVoletsFenlurkPanneau);
        break;
    }
    case OuvrantSepluk: {
        indices.IndSepluk = Get_Code_Article_1V(*m_volets, 4, 4, 3, -1, 0);
        m_listes.ResultatsVoletsSepluk.Vide();
        // The counter-frame flag is set both for choice 0 and for a group with no choice (-1). The
        // Fenlurk search above sets it only for 0.
        if (const TVolet *v = Ligne(*m_volets, indices.IndSepluk))
            (void)RechercheDimensionsVoletSepluk(*v, Q, grille, vitesse, HauteurMaxVoletSepluk(plafonnee, decalage),
                                                 largeur, hauteur, decalage, naturel, reservation,
                                                 contreCadre == 0 || contreCadre < 0, hRes, lRes, jeu,
                                                 m_listes.ResultatsVoletsSepluk);
        break;
    }
    default: break;
    }
}

// Why a grid of the active page has no candidate, for its "Pas de résultats"
// row: the reasons the column page gives, from the page's inputs, the duct
// and the ceiling height (the room of an opening); empty for the grids the
// page does not search.
QString TModeVolet::MotifSansResultat(int onglet) const
{
    TRechercheSansTaille r;
    // -1 means no catalogue row, and Ligne turns it into a null shutter.
    int ligne = -1;
    const TOptionsInitCol &o = *m_options;
    const bool unVantail = onglet == Onglet1V;
    // Each grid gives a reason only while its own page is active; for example, the Zobu tab while
    // the Dujamir page is shown returns empty.
    if ((onglet == Onglet1V || onglet == Onglet2V) && s.page == PageMvDujamir) {
        ligne = unVantail ? indices.Ind_Volet_1V : indices.Ind_Volet_2V;
        r.debit = Lit(s.ed_deb_volet);
        r.vitesse = s.ed_vit_volet.valeur;
    } else if ((onglet == Onglet1V || onglet == Onglet2V) && s.page == PageMvKrabel) {
        ligne = unVantail ? indices.IndKrabel1V : indices.IndKrabel2V;
        r.debit = Lit(s.edDebitKrabel);
        r.vitesse = s.seVitesseKrabel.valeur;
    } else if ((onglet == OngletZobu || onglet == OngletHovimat) && s.page == PageMvZobu) {
        ligne = onglet == OngletZobu ? indices.Ind_Zobu : indices.Ind_HOVIMAT;
        r.debit = Lit(s.ed_deb_zobu);
        r.vitesse = s.ed_vit_zobu.valeur;
    } else if ((onglet == OngletFenlurk || onglet == OngletFenlurkPanneau || onglet == OngletSepluk)
               && s.page == PageMvOuvrant) {
        ligne = onglet == OngletFenlurk ? indices.IndFenlurk
                                        : (onglet == OngletFenlurkPanneau ? indices.IndFenlurkPanneau : indices.IndSepluk);
        r.debit = Lit(s.edDebitOuvrant);
        r.vitesse = s.seVitesseOuvrant.valeur;
        // Only openings pass the available width and height, as the texts typed in their fields.
        r.ouvrant = true;
        r.largeurDisponible = o.Texte(C::edLargeurOuvrant);
        r.hauteurDisponible = o.Texte(C::edHauteurOuvrant);
    } else {
        return {};
    }
    r.volet = Ligne(*m_volets, ligne);
    // The duct is always marked known, and its size and the ceiling height are read from the
    // shared fields whatever the page.
    r.conduitConnu = true;
    r.largeurConduit = Lit(s.ed_l);
    r.profondeurConduit = Lit(s.ed_h);
    r.hauteurSousPlafond = Lit(s.ed_haut);
    return MotifRechercheSansTaille(r);
}
