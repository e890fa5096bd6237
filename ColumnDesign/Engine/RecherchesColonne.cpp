/*
 * Runs the shutter searches of a floor's page and fills the result lists the page shows.
 * ContexteRechercheEnCours gathers the current conduit, floor number, page inputs, expert
 * settings, catalogues and result lists into one context. Each Rechercher_Et_Calculer_PDC_* stores
 * its family's catalogue row in the context's ranks, empties its result lists and calls the
 * matching dimension search with parameters read from the page fields. The Code* helpers turn
 * radio and check states into the codes those searches take, and RechercheVoletsEtage picks which
 * families run from the tabs shown and the conduit's type.
 */
#include "ColumnDesign/Engine/RecherchesColonne.h"

#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModeVolet/CodesModeVolet.h"
#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "PressureDrop/Engine/RecherchesVolets.h"
#include "PressureDrop/Engine/RecherchesVoletsFacade.h"
#include "PressureDrop/Engine/RecherchesVoletsZobu.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

using C = TControleInitCol;

namespace {

const TVolet *Ligne(const TLstVolets &volets, int indice)
{
    // An index out of range, such as the -1 of a catalogue row not found, gives nullptr, so
    // callers test the pointer rather than the rank.
    return indice >= 0 && indice < static_cast<int>(volets.size()) ? &volets[static_cast<std::size_t>(indice)]
                                                                   : nullptr;
}

// Clamps a negative input to 0 before the unsigned cast, so -5 becomes 0 instead of wrapping to a
// huge size; 120 stays 120.
uint32_t Positif(int v) { return static_cast<uint32_t>(std::max(0, v)); }

// The conduit data of the selected floor; false when the conduit or the
// floor is missing.
struct TConduitEtage {
    // Conduit section width and depth and the floor's height; they stay zero when the lookup
    // fails.
    int32_t largeur = 0, profondeur = 0, hauteur = 0;
};
bool ConduitEtage(const TContexteRecherche &c, TConduitEtage &d)
{
    int32_t numero = 0;
    // The conduit number the lookup also returns is not used; on failure d keeps its zeros, and
    // callers that ignore the result go on with them.
    return GetDonneesConduitEtage(c.Colonne, c.NumEtage, numero, d.largeur, d.profondeur, d.hauteur);
}

// A field that holds a whole number.
bool Lit(const QString &texte, int &valeur) { return EssaieStrToInt(texte.trimmed(), valeur); }

// Base height limit of a wall shutter: in extraction the upper part of the
// room, in supply air below one metre less the offset.
int32_t HauteurBase(uint8_t type, int32_t hauteurSousPlafond, int32_t decalageExtraction, int32_t decalageAmenee)
{
    // Example: supply with an offset of 150 gives 1000 - 150 = 850; any type other than 0 or 1
    // gives 0, and extraction clamps a negative offset to 0 before HauteurMaxVolet.
    if (type == 0)
        return HauteurMaxVolet(hauteurSousPlafond, Positif(decalageExtraction));
    if (type == 1)
        return 1000 - decalageAmenee;
    return 0;
}

void VideStandardEtKrabel(TListesResultatsVolets &l, bool standard, bool krabel)
{
    // Empties both the 1V and 2V lists of each family asked for; the other family's lists keep
    // their rows, and LibererResultatsVolets runs in every case.
    if (standard) {
        l.ResultatsVoletsStandard1V.Vide();
        l.ResultatsVoletsStandard2V.Vide();
    }
    if (krabel) {
        l.ResultatsVoletsKrabel1V.Vide();
        l.ResultatsVoletsKrabel2V.Vide();
    }
    LibererResultatsVolets(l);
}

// The Zobu and Hovimat searches: the floor's networks are worked on copies,
// so the floor keeps its own whatever happens.
void RechercheZobu(const TContexteRecherche &c, bool plafond)
{
    const TOptionsInitCol &o = *c.InitCol;
    // rang is a reference into the shared ranks, so the row found stays there for the page, in the
    // Hovimat or the Zobu slot.
    int &rang = plafond ? c.Rangs->Hovimat : c.Rangs->Zobu;
    rang = -1;
    int degre = 0;
    // Hovimat's rating comes from one check (1 when rbHovimat120 is ticked, else 0); Zobu's comes
    // from the radio group's index.
    if (plafond)
        degre = o.Coche(C::rbHovimat120) ? 1 : 0;
    else
        degre = o.Valeur(C::rb_cf_zobu);
    // Looked up with 5 for the ceiling search and 3 for the tunnel one; this overwrites the -1
    // before any exit, so the rank is refreshed on every call.
    rang = Get_Code_Article_1V(*c.Volets, plafond ? 5 : 3, degre, 2, -1, 0);

    TConduitEtage d;
    int debit = 0, disponible = 0;
    const int vitesse = o.Valeur(C::ed_vit_volet);
    // Both the flow and the available height must parse as whole numbers; the speed is taken as a
    // value without that check.
    const bool lu = Lit(o.Texte(C::ed_deb_volet), debit) && Lit(o.Texte(C::ed_faux_plaf), disponible);
    TEtage *etage = nullptr;
    // Takes the first row with the selected floor number that is not the defaults row; the
    // defaults row is skipped even when it carries that number.
    if (c.Colonne)
        for (TEtage *e : *c.Colonne)
            if (e->NumEtage == c.NumEtage && e->Nature != NatureDefaut) {
                etage = e;
                break;
            }
    // An exit here comes before the list is emptied, so the previous results of this search stay
    // in the list.
    if (!lu || !etage || !ConduitEtage(c, d))
        return;
    // Foot mounting wins over the grille check: 4, else 2 with the grille, else 5. The branch is 0
    // on the conduit depth, 1 on its width, -1 when neither is ticked.
    const uint8_t montage = o.Coche(C::cb_mont_pied) ? 4 : (o.Coche(C::cb_grille_zobu) ? 2 : 5);
    const int piquage = o.Coche(C::rbProfConduit) ? 0 : (o.Coche(C::rbLargConduit) ? 1 : -1);
    const TLimitesZobu limites =
        LimitesZobu(montage, piquage, d.largeur, d.profondeur, disponible, o.Entier(C::Edit4), plafond);

    TReseau reseauConduit, reseauGrille;
    // Copies, so the resizing below and whatever the search does to these networks never reach the
    // floor's own.
    reseauConduit.Assign(&etage->ReseauConduitZobu);
    reseauGrille.Assign(&etage->ReseauZobuGrille);
    // Only mounting 2 resizes the conduit network: it takes the flow (negative clamped to 0), kind
    // 0 at both ends, and the start section of the limits.
    if (montage == 2) {
        reseauConduit.Debit = Positif(debit);
        reseauConduit.Depart.Famille = 0;
        reseauConduit.Arrivee.Famille = 0;
        reseauConduit.Depart.Largeur = Positif(limites.largeur);
        reseauConduit.Depart.Hauteur = Positif(limites.hauteur);
    }
    ListeResultatsVolets &liste = plafond ? c.Listes->ResultatsVoletsPlafond : c.Listes->ResultatsVoletsTunnel;
    // Emptied before the catalogue row is checked, so an unknown row leaves an empty list rather
    // than the old results.
    liste.Vide();
    const TVolet *v = Ligne(*c.Volets, rang);
    if (!v)
        return;
    TParametresRechercheZobu p;
    p.LargeurMax = limites.largeur;
    p.HauteurMax = limites.hauteur;
    p.Q = debit;
    p.VitesseMax = vitesse;
    p.Mode = montage;
    p.TypeGrille = CodeGrilleKN(o.Valeur(C::rbGrilleKN));
    p.LargeurConduit = d.largeur;
    p.ProfondeurConduit = d.profondeur;
    // The unlimited-width flag counts only while its box is enabled; a ticked but disabled box
    // gives false.
    p.LargeurIllimitee = o.Etat(C::cbContrainteL).actif && o.Coche(C::cbContrainteL);
    // Side 1 when LimitesZobu put the branch on the width, else 0.
    p.Cote = limites.brancheLargeur ? 1 : 0;
    const TContexteReseau contexte{c.TypeColonne(), c.Grilles};
    (void)(plafond ? RechercheDimensionsVoletPlafond(*v, p, reseauConduit, reseauGrille, liste, contexte)
                   : RechercheDimensionsVoletTunnel(*v, p, reseauConduit, reseauGrille, liste, contexte));
}

// What the four opening searches read alike.
struct TSaisiesOuvrant {
    int debit = 0;
    int vitesse = 0;
    int decalage = 0;
    int largeur = 0;
    int hauteur = 0;
    int contreCadre = 0;
    uint8_t grille = 0;
    bool reservation = false;
    // The reservation sizes and clearance stay 0 unless the reservation box is ticked.
    int hauteurReservation = 0, largeurReservation = 0, jeu = 0;
};
bool LitOuvrant(const TOptionsInitCol &o, TSaisiesOuvrant &s)
{
    // Only the flow must parse; the other fields come through Entier and Valeur, so a false return
    // means only an unreadable flow.
    if (!Lit(o.Texte(C::ed_deb_volet), s.debit))
        return false;
    s.vitesse = o.Valeur(C::ed_vit_volet);
    s.decalage = o.Entier(C::edDecalageO);
    s.largeur = o.Entier(C::edLargeurOuvrant);
    s.hauteur = o.Entier(C::edHauteurOuvrant);
    // contreCadre keeps the raw radio index; each opening search turns it into its own flag.
    s.contreCadre = o.Valeur(C::AdvOfficeRadioGroup1);
    s.grille = CodeGrilleInterieureOuvrant(o.Valeur(C::AdvOfficeRadioGroup2));
    s.reservation = o.Coche(C::cbUtiliserReservation);
    if (s.reservation) {
        s.hauteurReservation = o.Entier(C::edHauteurReservation);
        s.largeurReservation = o.Entier(C::edLargeurReservation);
        s.jeu = o.Entier(C::edJeuSouhaite);
    }
    return true;
}

// The catalogue row of an opening family: kind 4, fire rating 4, the family
// as the motor code.
int RangOuvrant(const TContexteRecherche &c, int famille)
{
    return Get_Code_Article_1V(*c.Volets, 4, 4, famille, -1, 0);
}

} // namespace

// 0 without a conduit, so a context with no conduit reads as extraction in the type tests.
uint8_t TContexteRecherche::TypeColonne() const { return Colonne ? Colonne->TypeColonne : 0; }

TContexteRecherche ContexteRechercheEnCours(TRangsRecherche &rangs, const TOptionsInitCol *saisies)
{
    // The context only points at the expert settings, catalogues and result lists, and at the
    // caller's rangs, so rangs must outlive every use of c; searches write through these pointers.
    TContexteRecherche c;
    c.Colonne = ColonneEnCours();
    c.NumEtage = NumEtageEnCours;
    c.InitCol = saisies;
    c.Expert = &ParametresExpert();
    c.Volets = &Lst_Volets();
    c.Grilles = &Lst_Grilles();
    c.DossierDonnees = GetRepertoireDonnees();
    c.Listes = &ResultatsVolets();
    c.Rangs = &rangs;
    return c;
}

// 0 and 1 are kept; every other index, -1 included, maps to 2.
uint8_t CodeMecanisme(int rbMeca) { return static_cast<uint8_t>(rbMeca == 0 || rbMeca == 1 ? rbMeca : 2); }

uint8_t CodeMontageStandard(const TOptionsInitCol &o)
{
    // The first ticked button wins, tested in this order; rbIntermediaire gives 3, Rb_train 2, and
    // none ticked gives 5.
    if (o.Coche(C::Rb_Arras))
        return 0;
    if (o.Coche(C::Rb_penet))
        return 1;
    if (o.Coche(C::rbIntermediaire))
        return 3;
    if (o.Coche(C::Rb_train))
        return 2;
    return 5;
}

uint8_t CodeMontageKrabel(const TOptionsInitCol &o)
{
    // Same scheme for the three Krabel mountings: 0, 1, 3, or 5 when none is ticked.
    if (o.Coche(C::rbMontage1Krabel))
        return 0;
    if (o.Coche(C::rbMontage2Krabel))
        return 1;
    if (o.Coche(C::rbMontage3Krabel))
        return 3;
    return 5;
}

uint8_t CodeGrilleKrabelPage(const TOptionsInitCol &o)
{
    // The first ticked grille wins; QWE takes its model index only within 0 to 5, and an
    // out-of-range model, like no grille at all, gives 0.
    if (o.Coche(C::rbGrilleKrabelFusion))
        return CodeGrilleKrabel(GrilleKrabelFusion, 0);
    if (o.Coche(C::rbGrilleKrabelQWA))
        return CodeGrilleKrabel(GrilleKrabelQWA, 0);
    if (o.Coche(C::rbKrabelGrilleAcier))
        return CodeGrilleKrabel(GrilleKrabelAcier, 0);
    if (o.Coche(C::rbGrilleKrabelQWE)) {
        const int modele = o.Valeur(C::comboModeleGrilleQWEKrabel);
        if (modele >= 0 && modele <= 5)
            return CodeGrilleKrabel(GrilleKrabelQWE, modele);
    }
    return 0;
}

// Index 0 gives 4, index 1 gives 1, anything else 0.
uint8_t CodeGrilleInterieureOuvrant(int indice) { return indice == 0 ? 4 : (indice == 1 ? 1 : 0); }

uint8_t CodeGrilleExterieureBrodimexa(int indice)
{
    // Indices 0 to 3 map to 8 to 11 (2 gives 10); anything else gives 0.
    return indice >= 0 && indice <= 3 ? static_cast<uint8_t>(8 + indice) : 0;
}

int32_t HauteurLimiteOuvrant(int famille, int32_t h, int32_t decalage)
{
    // The height is capped per family before its limit function: 1000 for families 0 and 1, 1052
    // for 2, 1038 for 3; family 2 with h 1200 works on 1052. Any family past 3 is handled as 3.
    switch (famille) {
    case 0: return HauteurMaxVoletBrodimexa(std::min(h, 1000), decalage);
    case 1: return HauteurMaxVoletFenlurk(std::min(h, 1000), decalage);
    case 2: return HauteurMaxVoletFenlurkPanneau(std::min(h, 1052), decalage);
    default: return HauteurMaxVoletSepluk(std::min(h, 1038), decalage);
    }
}

void Rechercher_Et_Calculer_PDC(const TContexteRecherche &c)
{
    const TOptionsInitCol &o = *c.InitCol;
    TRangsRecherche &r = *c.Rangs;
    const uint8_t type = c.TypeColonne();
    // The ranks are stored before the conduit is checked, so they are refreshed even when no
    // search follows.
    r.Standard1V = Get_Code_Article_1V(*c.Volets, type, o.Valeur(C::rb_cf), o.Valeur(C::rb_mot), 0, 0);
    r.Standard2V = Get_Code_Article_2V(*c.Volets, type, o.Valeur(C::rb_cf), o.Valeur(C::rb_mot), 0, 0);
    TConduitEtage d;
    if (!c.Colonne)
        return;
    // The result is not tested: with the floor missing, section and height stay 0 and the search
    // runs on them.
    ConduitEtage(c, d);
    // The same offset feeds both branches; HauteurBase uses only the one that matches the type.
    const int decalage = o.Entier(C::edDecalageV);
    const int32_t base = HauteurBase(type, d.hauteur, decalage, decalage);
    const uint8_t grille = CodeGrilleDujamir(o.Valeur(C::rb_grille));

    TParametresRechercheVolet p;
    // The flow is read with Entier here, not Lit, so an unparsed field does not stop this search.
    p.Q = o.Entier(C::ed_deb_volet);
    p.VitesseMax = o.Valeur(C::ed_vit_volet);
    p.TypeGrille = grille;
    p.CodeMontage = CodeMontageStandard(o);
    p.ProfondeurConduit = Positif(d.profondeur);
    p.LargeurConduit = Positif(d.largeur);
    p.EpaisseurConduit = Positif(o.Entier(C::Edit4));
    p.EpaisseurVolet = Positif(c.Expert->EpaisseurVolet());
    p.EpaisseurManchon = Positif(o.Valeur(C::seManchon));
    p.ContreCadre = o.Valeur(C::rb_cc) == 0;
    p.TypeEtage = type;
    p.ELV = Positif(o.Entier(C::edELV));
    uint8_t loi1V = 5, loi2V = 5;
    // The motor flag is true for motor values 1 and 2; both laws stay 5 unless CodesClapetVolet
    // sets them.
    CodesClapetVolet(o.Valeur(C::rb_mot) == 1 || o.Valeur(C::rb_mot) == 2, o.Valeur(C::rb_cf), loi1V, loi2V);

    // Both standard lists are emptied once, before the loop, so the 1V and 2V searches fill fresh
    // lists.
    VideStandardEtKrabel(*c.Listes, true, false);
    // The 1V row with its law, then the 2V row with its law; a row not found is skipped and the
    // other still runs.
    for (const auto &[rang, loi] : {std::pair{r.Standard1V, loi1V}, std::pair{r.Standard2V, loi2V}}) {
        const TVolet *v = Ligne(*c.Volets, rang);
        if (!v)
            continue;
        // The height limit depends on the shutter row, so it is worked out inside the loop.
        p.HauteurMax = HauteurVoletSelonGrille(base, CodeMecanisme(o.Valeur(C::rb_meca)), grille, *v, type, false);
        p.CodeClapet = loi;
        (void)RechercheDimensionsVolet(*v, p, c.Listes->ResultatsVoletsStandard1V, c.Listes->ResultatsVoletsStandard2V);
    }
}

void Rechercher_Et_Calculer_PDC_Krabel(const TContexteRecherche &c)
{
    const TOptionsInitCol &o = *c.InitCol;
    TRangsRecherche &r = *c.Rangs;
    const uint8_t type = c.TypeColonne();
    // Only the 2h option gives 1; 1h30 or no rating gives 0 for the catalogue lookup.
    const int degre = o.Coche(C::rbDegreKrabel2h) ? 1 : 0;
    const uint8_t grille = CodeGrilleKrabelPage(o);
    const int typeGrille = TypeGrilleCatalogueKrabel(grille);
    r.Krabel1V = Get_Code_Article_1V(*c.Volets, type, degre, 0, 1, typeGrille);
    r.Krabel2V = Get_Code_Article_2V(*c.Volets, type, degre, 0, 1, typeGrille);
    TConduitEtage d;
    if (!c.Colonne)
        return;
    ConduitEtage(c, d);
    // In extraction the offset is 0; in supply the Krabel offset field is used.
    const int32_t base = HauteurBase(type, d.hauteur, 0, o.Entier(C::edDecalageKrabel));
    TParametresRechercheVolet p;
    p.Q = o.Entier(C::edDebitKrabel);
    p.VitesseMax = o.Valeur(C::seVitesseKrabel);
    p.TypeGrille = grille;
    p.CodeMontage = CodeMontageKrabel(o);
    p.ProfondeurConduit = Positif(d.profondeur);
    p.LargeurConduit = Positif(d.largeur);
    p.EpaisseurConduit = Positif(o.Entier(C::edEpConduitKrabel));
    p.EpaisseurVolet = Positif(c.Expert->EpaisseurVolet());
    // Mounting code 1 takes no sleeve thickness.
    p.EpaisseurManchon = p.CodeMontage == 1 ? 0 : Positif(o.Valeur(C::seEpManchonKrabel));
    p.ContreCadre = o.Valeur(C::rgContrecadreKrabel) == 0;
    p.TypeEtage = type;
    p.ELV = Positif(o.Entier(C::edEpLatKrabel));
    p.OptionMoteur = o.Coche(C::cb_MoteurKrabel);
    // 1h30 and 2h have their own laws; another rating none.
    uint8_t loi1V = 5, loi2V = 5;
    if (o.Coche(C::rbDegreKrabel1h30))
        CodesClapetVolet(false, 0, loi1V, loi2V);
    else if (o.Coche(C::rbDegreKrabel2h))
        CodesClapetVolet(false, 1, loi1V, loi2V);

    VideStandardEtKrabel(*c.Listes, false, true);
    for (const auto &[rang, loi] : {std::pair{r.Krabel1V, loi1V}, std::pair{r.Krabel2V, loi2V}}) {
        const TVolet *v = Ligne(*c.Volets, rang);
        if (!v)
            continue;
        // The Krabel height limit is the grille limit plus 30, with mechanism code 0.
        p.HauteurMax = HauteurVoletSelonGrille(base, 0, grille, *v, type, o.Coche(C::cb_QWA007Option50mm)) + 30;
        p.CodeClapet = loi;
        (void)RechercheDimensionsVoletKrabel(*v, p, c.Listes->ResultatsVoletsKrabel1V, c.Listes->ResultatsVoletsKrabel2V);
    }
}

void Rechercher_Et_Calculer_PDC_Zobu(const TContexteRecherche &c) { RechercheZobu(c, false); }
void Rechercher_Et_Calculer_PDC_Hovimat(const TContexteRecherche &c) { RechercheZobu(c, true); }

void Rechercher_Et_Calculer_PDC_Brodimexa(const TContexteRecherche &c)
{
    const TOptionsInitCol &o = *c.InitCol;
    // Rank and list are reset before the inputs are read, so an unreadable flow or unknown row
    // leaves the list empty.
    c.Rangs->Brodimexa = RangOuvrant(c, 0);
    c.Listes->ResultatsVoletsBrodimexa.Vide();
    TSaisiesOuvrant s;
    const TVolet *v = Ligne(*c.Volets, c.Rangs->Brodimexa);
    // The counter-frame flag passed below is true for any index but 1, while Fenlurk's is true
    // only for index 0.
    if (!LitOuvrant(o, s) || !v)
        return;
    (void)RechercheDimensionsVoletBrodimexa(
        *v, s.debit, s.grille, s.vitesse, CodeGrilleExterieureBrodimexa(o.Valeur(C::AdvOfficeRadioGroup3)),
        HauteurLimiteOuvrant(0, s.hauteur, s.decalage), LargeurMaxVoletBrodimexa(s.largeur, s.grille, *v),
        s.hauteur, s.decalage, s.contreCadre != 1, false, c.Listes->ResultatsVoletsBrodimexa);
}

void Rechercher_Et_Calculer_PDC_Fenlurk(const TContexteRecherche &c)
{
    const TOptionsInitCol &o = *c.InitCol;
    c.Rangs->Fenlurk = RangOuvrant(c, 1);
    c.Listes->ResultatsVoletsFenlurk.Vide();
    TSaisiesOuvrant s;
    if (!LitOuvrant(o, s) || !Ligne(*c.Volets, c.Rangs->Fenlurk))
        return;
    // Insulation is read once and used both to load the free areas and for the search itself.
    const bool isolation = o.Coche(C::cbFenlurkIsolation);
    // The blade opening's free areas depend on its insulation and motor.
    ChargementPassageLibreFenlurksLames2012(*c.Volets, c.Rangs->Fenlurk, isolation, o.Coche(C::cbFenlurkMoteur),
                                            c.DossierDonnees);
    // Indexing directly is in range here because Ligne accepted this rank above.
    const TVolet &v = (*c.Volets)[static_cast<std::size_t>(c.Rangs->Fenlurk)];
    (void)RechercheDimensionsVoletFenlurk(v, s.debit, s.grille, s.vitesse,
                                          HauteurLimiteOuvrant(1, s.hauteur, s.decalage),
                                          LargeurMaxVoletFenlurk(s.largeur, s.grille, v), isolation, s.contreCadre == 0,
                                          s.hauteur, s.decalage, false, c.Listes->ResultatsVoletsFenlurk);
}

void Rechercher_Et_Calculer_PDC_FenlurkPanneau(const TContexteRecherche &c)
{
    c.Rangs->FenlurkPanneau = RangOuvrant(c, 2);
    c.Listes->ResultatsVoletsFenlurkPanneau.Vide();
    TSaisiesOuvrant s;
    const TVolet *v = Ligne(*c.Volets, c.Rangs->FenlurkPanneau);
    // Reservation sizes are passed as read: zeros unless the reservation box is ticked.
    if (!LitOuvrant(*c.InitCol, s) || !v)
        return;
    (void)RechercheDimensionsVoletFenlurkPanneau(
        *v, s.debit, s.grille, s.vitesse, HauteurLimiteOuvrant(2, s.hauteur, s.decalage),
        s.largeur, s.hauteur, s.decalage, false, s.reservation, s.hauteurReservation, s.largeurReservation, s.jeu,
        c.Listes->ResultatsVoletsFenlurkPanneau);
}

void Rechercher_Et_Calculer_PDC_Sepluk(const TContexteRecherche &c)
{
    c.Rangs->Sepluk = RangOuvrant(c, 3);
    c.Listes->ResultatsVoletsSepluk.Vide();
    TSaisiesOuvrant s;
    const TVolet *v = Ligne(*c.Volets, c.Rangs->Sepluk);
    if (!LitOuvrant(*c.InitCol, s) || !v)
        return;
    // Here grille index 0 gives 4 and any other 0, so index 1 does not give the 1 that
    // CodeGrilleInterieureOuvrant would.
    const uint8_t grille = c.InitCol->Valeur(C::AdvOfficeRadioGroup2) == 0 ? 4 : 0;
    (void)RechercheDimensionsVoletSepluk(*v, s.debit, grille, s.vitesse,
                                         HauteurLimiteOuvrant(3, s.hauteur, s.decalage), s.largeur,
                                         s.hauteur, s.decalage, false, s.reservation, s.contreCadre != 1,
                                         s.hauteurReservation, s.largeurReservation, s.jeu,
                                         c.Listes->ResultatsVoletsSepluk);
}

void RechercheVoletsEtage(const TContexteRecherche &c, const TOngletsRecherche &onglets)
{
    // Without a conduit no search runs and no rank is refreshed.
    if (!c.Colonne)
        return;
    const bool extraction = c.TypeColonne() == 0;
    // The standard and Krabel searches run independently of each other and of the other tabs.
    if (onglets.Duja1V)
        Rechercher_Et_Calculer_PDC(c);
    if (onglets.Kra1V)
        Rechercher_Et_Calculer_PDC_Krabel(c);
    // Zobu and Hovimat run only on an extraction conduit (type 0); any other type leaves their
    // lists and ranks as they were.
    if (onglets.Zobu && extraction)
        Rechercher_Et_Calculer_PDC_Zobu(c);
    if (onglets.Hovimat && extraction)
        Rechercher_Et_Calculer_PDC_Hovimat(c);
    // At most one opening family runs: the first flagged in the order Brodimexa, Fenlurk,
    // FenlurkPanneau, Sepluk.
    if (onglets.Brodimexa)
        Rechercher_Et_Calculer_PDC_Brodimexa(c);
    else if (onglets.Fenlurk)
        Rechercher_Et_Calculer_PDC_Fenlurk(c);
    else if (onglets.FenlurkPanneau)
        Rechercher_Et_Calculer_PDC_FenlurkPanneau(c);
    else if (onglets.Sepluk)
        Rechercher_Et_Calculer_PDC_Sepluk(c);
}
