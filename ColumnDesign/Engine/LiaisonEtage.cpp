/*
 * Moves one floor's values between the column's floor records and the two editors: the set-up
 * dialog (TOptionsInitCol) and the column page (TControlesColonne). The Get functions read the
 * controls into records; the Set functions show records in the controls. Both pick the handler
 * from the floor's nature: defaults row, wall shutter, tunnel or ceiling shutter, opening, or roof
 * fan. The TLien tables pair a dialog control with a record field by name, and the same table is
 * used in both directions. TLiaisonEtage bundles the conduit, dialog, page, expert parameters and
 * floor definition used throughout. GetDonneesEtageSpecial writes a value to a floor only where it
 * departs from the defaults row.
 */
#include "ColumnDesign/Engine/LiaisonEtage.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/OptionsVentilateurs.h"
#include "ColumnDesign/Engine/PlagesColonne.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <initializer_list>

using C = TControleInitCol;
using P = TControleColonne;

namespace {

// One control of the set-up dialog tied to one field of the floor record.
struct TLien {
    // The control's value is written to, and read from, the record field named `champ`.
    C controle;
    const char *champ;
};

// Accessory options of a wall shutter (Dujamir and Krabel pages).
const std::initializer_list<TLien> kOptionsVolet = {
    {C::cb_Adapt1, "CBAdaptateur"},
    {C::cb_adaptL, "IIAdaptateur"},
    {C::cb_Capom, "CBSerrureCarree"},
    {C::cb_capomL, "IISerrureCarree"},
    {C::cb_DECL, "CBDeclancheur"},
    {C::cb_declL, "IIDeclancheur"},
    {C::cb_Dcu2, "CBDCU"},
    {C::cb_dcuL, "IIDCU"},
    {C::cb_fcu2, "CBFCU"},
    {C::cb_FcuL, "IIFCU"},
    {C::cb_dcb2, "CBDCB"},
    {C::cb_dcbL, "IIDCB"},
    {C::cb_fcb2, "CBFCB"},
    {C::cb_FcbL, "IIFCB"},
    {C::cb_Fixat3, "CBQWAModeDeFixation"},
    {C::cb_fixat3L, "IIQWAModeDeFixation"},
    {C::cb_charn, "CBQWAKitCharniere"},
    {C::cb_CharnL, "IIQWAKitCharniere"},
    {C::cb_Ral1, "CBQWARalGroupe1"},
    {C::cb_ral1L, "IIQWARalGroupe1"},
    {C::cb_ral2, "CBQWARalGroupe2"},
    {C::cb_ral2L, "IIQWARalGroupe2"},
    {C::cb_ral4, "CBQWARalGroupe3"},
    {C::cb_Ral4L, "IIQWARalGroupe3"},
    {C::cb_noyd, "CBQZHNoyauDemontable"},
    {C::cb_noydL, "IIQZHNoyauDemontable"},
    {C::cb_ral1qzh, "CBQZHRalGroupe1"},
    {C::cb_ral1qzhL, "IIQZHRalGroupe1"},
    {C::cb_ral2qzh, "CBQZHRalGroupe2"},
    {C::cb_ral2qzhL, "IIQZHRalGroupe2"},
    {C::cb_ral4qzh, "CBQZHRalGroupe3"},
    {C::cb_ral4qzhL, "IIQZHRalGroupe3"},
    {C::cb_DECLKrabel, "CBDeclancheurKrabel"},
    {C::cb_declLKrabel, "IIDeclancheurKrabel"},
    {C::cb_Fcu1Krabel, "CBFCU1Krabel"},
    {C::cb_Fcu1LKrabel, "IIFCU1Krabel"},
    {C::cb_Dcu1Krabel, "CBDCU1Krabel"},
    {C::cb_Dcu1LKrabel, "IIDCU1Krabel"},
    {C::cb_Fcu2Krabel, "CBFCU2Krabel"},
    {C::cb_Fcu2LKrabel, "IIFCU2Krabel"},
    {C::cb_Dcu2Krabel, "CBDCU2Krabel"},
    {C::cb_Dcu2LKrabel, "IIDCU2Krabel"},
    {C::cb_MoteurKrabel, "CBMoteurKrabel"},
    {C::cb_MoteurLKrabel, "IIMoteurKrabel"},
    {C::cb_QWA007Option50mm, "CBQWA007Option50mm"},
    {C::cbKrabelEnjoliveur, "CBKrabelEnjoliveur"},
    {C::comboKrabelEnjoliveur, "IIKrabelEnjoliveur"},
    {C::cbKrabelClipsBlocage, "CBKrabelClipsBlocage"},
    {C::cbKrabelAntiRetour, "CBKrabelAntiRetour"},
    {C::comboModeleGrilleQWEKrabel, "IIModeleGrilleQweKrabel"},
};

// Accessory options of the tunnel and ceiling shutters.
const std::initializer_list<TLien> kOptionsZobu = {
    {C::cb_dec_zobu, "CBVentEmission"},    {C::ComboBox3, "IIVentEmission"},
    {C::CheckBox1, "CBVentRupture"},       {C::ComboBox1, "IIVentRupture"},
    {C::cb_fc_zobu, "CBFinCourse"},        {C::cb_fincourse, "IIFinCourse"},
    {C::cb_dc_zobu, "CBDebutCourse"},      {C::ComboBox5, "IIDebutCourse"},
    {C::cb_rearm_zobu, "CBRearm"},         {C::cbRearmZobu, "IIRearm"},
    {C::cbDurnapiZobu, "IIDurnapi"},       {C::rbGrilleKN, "GrilleKN"},
    {C::checkHovimatContac, "CBHovimatContac"}, {C::cbHovimatContac, "IIHovimatContac"},
    {C::checkHovimatFcu2, "CBHovimatFcu2"}, {C::cbHovimatFcu2, "IIHovimatFcu2"},
};

// Accessory options and constraints of the facade openings.
const std::initializer_list<TLien> kOptionsOuvrant = {
    {C::AdvOfficeCheckBox1, "CBDeclencheurBrodimexa"},
    {C::ComboBox2, "IIDeclencheurBrodimexa"},
    {C::AdvOfficeCheckBox2, "CBFCUBrodimexa"},
    {C::AdvOfficeCheckBox3, "CBDCUBrodimexa"},
    {C::AdvOfficeCheckBox4, "CBFCBBrodimexa"},
    {C::AdvOfficeCheckBox5, "CBDCBBrodimexa"},
    {C::edHauteurOuvrant, "HauteurDispoBrodimexa"},
    {C::edLargeurOuvrant, "LargeurDispoBrodimexa"},
    {C::cbFenlurkDeclencheur, "CBFenlurkDeclencheur"},
    {C::ComboFenlurkDeclencheur, "IIFenlurkDeclencheur"},
    {C::cbFenlurkFCU, "CBFenlurkFCU"},
    {C::cbFenlurkDCU, "CBFenlurkDCU"},
    {C::cbFenlurkFCUDCU, "CBFenlurkFCUDCU"},
    {C::cbFenlurkFCBDCB, "CBFenlurkFCBDCB"},
    {C::cbFenlurkIsolation, "CBFenlurkIsolation"},
    {C::cbFenlurkMoteur, "CBFenlurkMoteur"},
    {C::cbFenlurkPDeclencheur, "CBFenlurkPanneauDeclencheur"},
    {C::ComboFenlurkPDeclencheur, "IIFenlurkPanneauDeclencheur"},
    {C::cbFenlurkPFCUDCU, "CBFenlurkPanneauFCUDCU"},
    {C::cbFenlurkPFinition, "CBFenlurkPanneauFinition"},
    {C::ComboFenlurkPFinition, "IIFenlurkPanneauFinition"},
    {C::cbFenlurkPRelevant, "CBFenlurkPanneauRelevant"},
    {C::cbFenlurkPRemplissage, "cbFenlurkPRemplissage"},
    {C::comboFenlurkPRemplissage, "IIFenlurkPRemplissage"},
    {C::cbUtiliserReservation, "CBUtiliserReservation"},
    {C::edHauteurReservation, "FenlurkPanneauHauteurReservation"},
    {C::edLargeurReservation, "FenlurkPanneauLargeurReservation"},
    {C::edJeuSouhaite, "FenlurkPanneauJeuSouhaite"},
    {C::comboDeclencheurSepluk, "IISeplukDeclencheur"},
    {C::checkFcu1Sepluk, "CBSeplukFCU1DCU1"},
    {C::checkFcu2Sepluk, "CBSeplukFCU2DCU2"},
    {C::checkPeintureSepluk, "CBSeplukPeinture"},
};

// Field names are Latin-1 literals; they are looked up by name when fields are read and written.
QString N(const char *nom) { return QString::fromLatin1(nom); }

// Only wall-shutter families 0 and 1 are handled here; other families are skipped by every Get and
// Set below.
bool EstVolet(const TEtage &e) { return e.Nature == NatureVolet && (e.FamilleVolet == 0 || e.FamilleVolet == 1); }
// Tunnel and ceiling shutters share one dialog section and the kOptionsZobu table.
bool EstZobu(const TEtage &e) { return e.Nature == NatureZobu || e.Nature == NatureHovimat; }

// A dialog control's value as a floor stores it: boxes and radio buttons
// 0/1, lists and choices their index, spins their value, fields their whole
// number.
int64_t ValeurInitCol(const TOptionsInitCol &o, C id)
{
    // A text field is read as a whole number; every other control is read by its value or index.
    return DescripteurControle(id).estChamp() ? o.Entier(id) : o.Valeur(id);
}

void LitLien(const TOptionsInitCol &o, TEtage &e, const TLien &lien)
{
    // The value goes to the field named in the link, typed as an integer whatever the field's own
    // type.
    EcritChampEntier(e, N(lien.champ), ValeurInitCol(o, lien.controle));
}

// Shows the value the way ValeurInitCol reads it, so a field gets its number as text and other
// controls get their index.
void AfficheLien(TOptionsInitCol &o, const TEtage &e, const TLien &lien)
{
    const int64_t v = LitChampEntier(e, N(lien.champ));
    if (DescripteurControle(lien.controle).estChamp())
        o.DefinitTexte(lien.controle, QString::number(v));
    else
        o.DefinitValeur(lien.controle, static_cast<int>(v));
}

// The Dujamir grille: the dialog's choices 0 to 2, then "Sans Grille",
// which the floor keeps as 255 (as the shutter mode and the prints do).
constexpr int kChoixSansGrille = 3;
// Both -1 (nothing chosen) and 3 become 255, and 0 to 2 pass through. In the other direction, 255
// or any negative code shows as choice 3.
int32_t GrilleDujamir(int choix) { return choix < 0 || choix == kChoixSansGrille ? 255 : choix; }
int ChoixGrilleDujamir(int32_t grille) { return grille == 255 || grille < 0 ? kChoixSansGrille : grille; }

// Copies the value only where it differs from the defaults row's.
void Propage(TEtage &e, const TEtage &d, const char *champ, int64_t valeur)
{
    // Where the value equals the defaults row's, the floor's field is left as it was, not reset to
    // the default.
    if (valeur != LitChampEntier(d, N(champ)))
        EcritChampEntier(e, N(champ), valeur);
}

// The code of the first radio button selected, in the order given; -1 when
// none is.
struct TCodeBouton {
    C bouton;
    int code;
};
// The list order is the priority: when several buttons are ticked, the first one listed decides.
int PremierCoche(const TOptionsInitCol &o, std::initializer_list<TCodeBouton> boutons)
{
    for (const TCodeBouton &b : boutons)
        if (o.Coche(b.bouton))
            return b.code;
    return -1;
}

int CodeMontage(const TOptionsInitCol &o)
{
    // Arras 0, penetrating 1, intermediate 2, trailing 3; -1 when none is ticked.
    return PremierCoche(o, {{C::Rb_Arras, 0}, {C::Rb_penet, 1}, {C::rbIntermediaire, 2}, {C::Rb_train, 3}});
}

// The stand mounting (4) is checked before the grille mounting (3).
int CodeMontageZobu(const TOptionsInitCol &o) { return PremierCoche(o, {{C::cb_mont_pied, 4}, {C::cb_grille_zobu, 3}}); }

// The Krabel grille radio buttons: the grille code, or -1 (unchanged).
int CodeGrilleKrabel(const TOptionsInitCol &o)
{
    // A QWE grille gives code 3 for models 0 to 3 and code 4 for models 4 and 5. Any other model,
    // or no button ticked, gives -1, so the floor keeps its grille.
    const int code = PremierCoche(o, {{C::rbGrilleKrabelFusion, 1},
                                      {C::rbGrilleKrabelQWA, 0},
                                      {C::rbKrabelGrilleAcier, 2},
                                      {C::rbGrilleKrabelSans, 255}});
    if (code >= 0)
        return code;
    if (o.Coche(C::rbGrilleKrabelQWE)) {
        const int modele = o.Valeur(C::comboModeleGrilleQWEKrabel);
        if (modele >= 0 && modele <= 3)
            return 3;
        if (modele == 4 || modele == 5)
            return 4;
    }
    return -1;
}

// Interior grille of an opening from "Grille intérieure :".
int CodeGrilleOuvrant(int indice) { return indice == 0 ? 0 : (indice == 1 ? 1 : 2); }
// Exterior grille of an opening from "Grille exterieure :".
int CodeGrilleExterieure(int indice)
{
    // Choices 0 to 3 map to codes 5 to 8. Choice 4, and no choice (-1), map to 4.
    switch (indice) {
    case 0: return 5;
    case 1: return 6;
    case 2: return 7;
    case 3: return 8;
    default: return 4;
    }
}
// The inverse of CodeGrilleExterieure. Code 4 shows as choice 4, and unknown codes give -1, so the
// radio group is left as it is.
int IndiceGrilleExterieure(int code)
{
    switch (code) {
    case 4: return 4;
    case 5: return 0;
    case 6: return 1;
    case 7: return 2;
    case 8: return 3;
    default: return -1;
    }
}

// Offset of a shutter floor or of the defaults row from the page.
uint32_t DecalageVolet(const TOptionsInitCol &o, uint8_t typeColonne, int famille)
{
    // Only an air-supply conduit (type 1) has an offset. A Krabel shutter reads its own field, and
    // a negative entry becomes 0.
    if (typeColonne != 1)
        return 0;
    return static_cast<uint32_t>(std::max(0, famille == 1 ? o.Entier(C::edDecalageKrabel) : o.Entier(C::edDecalageV)));
}

// The clamp comes before the unsigned cast: -5 is stored as 0, not as a value near 4 billion.
uint32_t Positif(int v) { return static_cast<uint32_t>(std::max(0, v)); }

// The offset controls are shown on an air-supply conduit only.
void VisibiliteDecalages(TOptionsInitCol &o, uint8_t typeColonne)
{
    const bool amenee = typeColonne == 1;
    for (C id : {C::gbDecalageV, C::lbDecalageV, C::edDecalageV, C::gbDecalageKrabel, C::lbDecalageKrabel,
                 C::edDecalageKrabel})
        o.DefinitVisible(id, amenee);
}

// The Krabel rearming motor exists only for some sizes: when it does not,
// the box is disabled and unticked.
void DisponibiliteMoteur(TOptionsInitCol &o, const TEtage &e)
{
    // The check uses the floor's current size and leaf count. The untick happens before the
    // kOptionsVolet links are read, so the record stores the box as unticked.
    const bool possible = MotorisationPossible(e.DimensionX, e.DimensionY, e.NombreVantail);
    o.DefinitActif(C::cb_MoteurKrabel, possible);
    if (!possible)
        o.DefinitValeur(C::cb_MoteurKrabel, 0);
}

// Values the defaults row and the wall shutters read alike.
void LitCommunVolet(const TLiaisonEtage &l, TEtage &e)
{
    const TOptionsInitCol &o = *l.InitCol;
    // The ceiling height is clamped to fit its 16-bit field: 70000 is stored as 65535.
    e.HauteurSousPlafond = static_cast<uint16_t>(std::clamp(o.Entier(C::ed_haut), 0, 65535));
    e.LargeurConduit = Positif(o.Entier(C::ed_l));
    e.ProfondeurConduit = Positif(o.Entier(C::ed_h));
    e.EpaisseurConduit = Positif(o.Entier(C::Edit4));
    e.EpaisseurVolet = Positif(l.Expert->EpaisseurVolet());
    e.ELV = Positif(o.Entier(C::edELV));
    e.JointVisse = o.Coche(C::cbJointVisse);
    // With no mounting button ticked, the record keeps its previous mounting.
    if (const int montage = CodeMontage(o); montage >= 0)
        e.TypeMontage = static_cast<uint8_t>(montage);
    e.EpaisseurManchon = Positif(o.Valeur(C::seManchon));
    e.Longeur = Positif(o.Entier(C::ed_long));
    e.NombreDeCoude = Positif(o.Entier(C::ed_coud));
    e.ContreCadre = o.Valeur(C::rb_cc);
}

void LitDebitVitesse(const TLiaisonEtage &l, TEtage &e)
{
    // Flow and velocity come from the page's tab, not from the dialog; see
    // GetDonneesEtageNouveauConduit, which copies the dialog's values there first.
    e.Debit = Positif(l.Page->Entier(P::ed_debit_onglet));
    e.Vitesse = Positif(l.Page->Valeur(P::ed_vitesse_onglet));
}

void LitDefauts(const TLiaisonEtage &l, TEtage &e)
{
    const TOptionsInitCol &o = *l.InitCol;
    LitDebitVitesse(l, e);
    LitCommunVolet(l, e);
    e.Decalage = DecalageVolet(o, l.TypeColonne(), 0);
    e.Grille = GrilleDujamir(o.Valeur(C::rb_grille));
    e.DegreCoupeFeu = o.Valeur(C::rb_cf);
    e.Mecanisme = o.Valeur(C::rb_meca);
    e.Motorisation = o.Valeur(C::rb_mot);
    e.HauteurFauxPlafond = static_cast<uint16_t>(std::clamp(o.Entier(C::ed_faux_plaf), 0, 65535));
    if (o.Coche(C::rbProfConduit))
        e.PositionTrainasse = 0;
    else if (o.Coche(C::rbLargConduit))
        e.PositionTrainasse = 1;
    e.LargeurSansContrainte = o.Coche(C::cbContrainteL);
    // The defaults row serves every nature, so it takes all three option tables.
    for (std::initializer_list<TLien> liens : {kOptionsVolet, kOptionsZobu, kOptionsOuvrant})
        for (const TLien &lien : liens)
            LitLien(o, e, lien);
    // The exterior grille is stored as the radio's raw index, and AfficheDefauts shows it back the
    // same way.
    e.GrilleExterieure = static_cast<uint8_t>(std::max(0, o.Valeur(C::AdvOfficeRadioGroup3)));
    e.FamilleOuvrant = o.Valeur(C::cbOuvrants);
    e.SSeplukDeclencheur = o.TexteListe(C::comboDeclencheurSepluk);
}

void LitVolet(const TLiaisonEtage &l, TEtage &e)
{
    TOptionsInitCol &o = *l.InitCol;
    LitDebitVitesse(l, e);
    LitCommunVolet(l, e);
    e.Devoiement = l.DefEtage->cbDevoiement;
    e.Decalage = DecalageVolet(o, l.TypeColonne(), e.FamilleVolet);
    e.DegreCoupeFeu = o.Valeur(C::rb_cf);
    // Krabel (family 1): the grille comes from its radios and is unchanged when none gives a code.
    // Its fire rating overrides rb_cf when one of its own radios is ticked, and mechanism and
    // motor are forced to 0.
    if (e.FamilleVolet == 1) {
        if (const int grille = CodeGrilleKrabel(o); grille >= 0)
            e.Grille = grille;
        if (o.Coche(C::rbDegreKrabel1h30))
            e.DegreCoupeFeu = 0;
        else if (o.Coche(C::rbDegreKrabel2h))
            e.DegreCoupeFeu = 1;
        e.Mecanisme = 0;
        e.Motorisation = 0;
    } else {
        // "Sans Grille", or no grille chosen, is stored as 255.
        e.Grille = GrilleDujamir(o.Valeur(C::rb_grille));
        e.Mecanisme = o.Valeur(C::rb_meca);
        e.Motorisation = o.Valeur(C::rb_mot);
    }
    // Runs before the links are read so that an impossible motor is stored as unticked.
    DisponibiliteMoteur(o, e);
    for (const TLien &lien : kOptionsVolet)
        LitLien(o, e, lien);
    // The locking clips are kept only with grille code 1, the Fusion grille.
    if (e.Grille != 1)
        e.CBKrabelClipsBlocage = false;
}

void LitZobu(const TLiaisonEtage &l, TEtage &e)
{
    const TOptionsInitCol &o = *l.InitCol;
    LitDebitVitesse(l, e);
    e.HauteurSousPlafond = static_cast<uint16_t>(std::clamp(o.Entier(C::ed_haut), 0, 65535));
    e.LargeurConduit = Positif(o.Entier(C::ed_l));
    e.ProfondeurConduit = Positif(o.Entier(C::ed_h));
    e.EpaisseurConduit = Positif(o.Entier(C::Edit4));
    e.Devoiement = l.DefEtage->cbDevoiement;
    e.JointVisse = o.Coche(C::cb_stop_zobu);
    if (const int montage = CodeMontageZobu(o); montage >= 0)
        e.TypeMontage = static_cast<uint8_t>(montage);
    // The Hovimat radios set the fire rating; with neither ticked, the floor keeps its rating.
    if (o.Coche(C::rbHovimat90))
        e.DegreCoupeFeu = 0;
    else if (o.Coche(C::rbHovimat120))
        e.DegreCoupeFeu = 1;
    e.HauteurFauxPlafond = static_cast<uint16_t>(std::clamp(o.Entier(C::ed_faux_plaf), 0, 65535));
    if (o.Coche(C::rbProfConduit))
        e.PositionTrainasse = 0;
    else if (o.Coche(C::rbLargConduit))
        e.PositionTrainasse = 1;
    e.LargeurSansContrainte = o.Coche(C::cbContrainteL);
    for (const TLien &lien : kOptionsZobu)
        LitLien(o, e, lien);
}

void LitOuvrant(const TLiaisonEtage &l, TEtage &e)
{
    const TOptionsInitCol &o = *l.InitCol;
    LitDebitVitesse(l, e);
    e.HauteurSousPlafond = static_cast<uint16_t>(std::clamp(o.Entier(C::ed_haut), 0, 65535));
    e.Decalage = Positif(o.Entier(C::edDecalageO));
    e.ContreCadre = o.Valeur(C::AdvOfficeRadioGroup1);
    const int interieure = o.Valeur(C::AdvOfficeRadioGroup2);
    e.Grille = CodeGrilleOuvrant(interieure);
    e.GrilleExterieure = static_cast<uint8_t>(CodeGrilleExterieure(o.Valeur(C::AdvOfficeRadioGroup3)));
    // Format 13 stores 2 for any interior choice other than 0. For example, choice 1 is stored as
    // 2 here, where other formats store 1.
    if (e.FormatVentil == 13)
        e.Grille = interieure != 0 ? 2 : 0;
    for (const TLien &lien : kOptionsOuvrant)
        LitLien(o, e, lien);
    // Keeps the panel's trigger and finish as texts next to their indexes; an index outside the
    // list stores an empty text.
    const auto itemA = [&o](C liste, int indice) {
        const QStringList &items = o.Etat(liste).items;
        return indice >= 0 && indice < items.size() ? items.at(indice) : QString();
    };
    e.SFenlurkPanneauDeclencheur = itemA(C::ComboFenlurkPDeclencheur, e.IIFenlurkPanneauDeclencheur);
    e.SFenlurkPanneauFinition = itemA(C::ComboFenlurkPFinition, e.IIFenlurkPanneauFinition);
    e.SSeplukDeclencheur = o.TexteListe(C::comboDeclencheurSepluk);
}

// A page control bound to a fan-row field, read into the record. A list
// without a chosen item first takes its fallback.
void LitControlePage(TControlesColonne &p, TEtage &e, const TDescripteurControleColonne &d)
{
    switch (d.genre) {
    case TGenreControleColonne::Case:
        if (!d.champ.isEmpty())
            EcritChampEntier(e, d.champ, p.Coche(d.id) ? 1 : 0);
        break;
    case TGenreControleColonne::Liste:
    case TGenreControleColonne::Choix:
        // The fallback is set on the control itself, so the page and the record show the same item
        // afterwards.
        if (p.Valeur(d.id) < 0 && d.repli >= 0)
            p.DefinitValeur(d.id, d.repli);
        if (!d.champ.isEmpty())
            EcritChampEntier(e, d.champ, p.Valeur(d.id));
        // The variant's text as the study file keeps it: the items of some
        // lists end with a tab, which the file's reader drops.
        if (!d.champTexte.isEmpty())
            EcritChampTexte(e, d.champTexte, TexteCommeRelu(p.TexteListe(d.id)));
        break;
    case TGenreControleColonne::Objets:
        if (!d.champ.isEmpty())
            EcritChampEntier(e, d.champ, p.IndexObjetSelectionne(d.id));
        break;
    case TGenreControleColonne::Texte:
    case TGenreControleColonne::Nombre:
        // A decimal keeps a point in the study, whichever separator was typed.
        if (!d.champ.isEmpty())
            EcritChampTexte(e, d.champ, TexteEtudeColonne(d.id, p, p.Texte(d.id)));
        break;
    case TGenreControleColonne::Libelle:
        if (!d.champTexte.isEmpty())
            EcritChampTexte(e, d.champTexte, p.Texte(d.id));
        break;
    default: break;
    }
}

void AfficheControlePage(TControlesColonne &p, const TEtage &e, const TDescripteurControleColonne &d)
{
    switch (d.genre) {
    case TGenreControleColonne::Case:
        if (!d.champ.isEmpty())
            p.DefinitCoche(d.id, LitChampEntier(e, d.champ) != 0);
        break;
    case TGenreControleColonne::Liste:
    case TGenreControleColonne::Choix:
        if (!d.champ.isEmpty())
            p.DefinitValeur(d.id, static_cast<int>(LitChampEntier(e, d.champ)));
        // The text the row keeps with its choice is the one its order uses:
        // where it differs from the list's item at the row's index (a
        // catalogue that changed since, a row written by another version),
        // it is shown in that item's place, the index unchanged.
        // A row whose index lies beyond today's list shows its text as the
        // list's last item. A row without a choice (-1) orders nothing.
        if (d.genre == TGenreControleColonne::Liste && !d.champTexte.isEmpty() && !d.champ.isEmpty()) {
            const QString stocke = LitChampTexte(e, d.champTexte);
            const int64_t indice = LitChampEntier(e, d.champ);
            QStringList items = p.Etat(d.id).items;
            if (!stocke.trimmed().isEmpty() && indice >= 0) {
                if (indice < items.size() && items.at(static_cast<int>(indice)).trimmed() != stocke.trimmed()) {
                    items[static_cast<int>(indice)] = stocke;
                    p.DefinitItems(d.id, items, static_cast<int>(indice));
                } else if (indice >= items.size()) {
                    items.append(stocke);
                    p.DefinitItems(d.id, items, static_cast<int>(items.size()) - 1);
                }
            }
        }
        break;
    case TGenreControleColonne::Objets:
        if (!d.champ.isEmpty())
            p.SelectionnerIndexObjet(d.id, static_cast<int>(LitChampEntier(e, d.champ)));
        break;
    case TGenreControleColonne::Texte:
    case TGenreControleColonne::Nombre:
        if (!d.champ.isEmpty())
            p.DefinitTexte(d.id, TextePageColonne(d.id, p, LitChampTexte(e, d.champ)));
        break;
    case TGenreControleColonne::Libelle:
        if (!d.champTexte.isEmpty())
            p.DefinitTexte(d.id, LitChampTexte(e, d.champTexte));
        break;
    default: break;
    }
}

// Reads every control of the frame, in ControlesDuCadre's order.
void LitGroupe(TControlesColonne &p, TEtage &e, P cadre)
{
    for (P id : ControlesDuCadre(cadre))
        LitControlePage(p, e, DescripteurColonne(id));
}

void AfficheGroupe(TControlesColonne &p, const TEtage &e, P cadre)
{
    for (P id : ControlesDuCadre(cadre))
        AfficheControlePage(p, e, DescripteurColonne(id));
}

void LitTourelle(const TLiaisonEtage &l, TEtage &e)
{
    TControlesColonne &p = *l.Page;
    const uint8_t type = l.TypeColonne();
    // Stack formats 1 to 3 take their flow from the stack's own field, overriding the roof-fan
    // flow.
    e.Debit = Positif(p.Entier(P::ed_deb_tourelle));
    if (e.FormatVentil >= 1 && e.FormatVentil <= 3)
        e.Debit = Positif(p.Entier(P::edDebitMaxSouche));
    // A roof fan (type 0) takes its extra pressure drop from its own field, and any other conduit
    // from the box's field.
    e.PDCSup = Positif(type == 0 ? p.Entier(P::ed_P_tourelle) : p.Entier(P::edPDCSuppCaisson));
    // The leak tolerance belongs to the conduit, not the floor, and only a roof-fan conduit sets
    // it, clamped to 0..255.
    if (type == 0 && l.Colonne)
        l.Colonne->DebitDeFuiteTolerable = static_cast<uint8_t>(std::clamp(p.Valeur(P::seDebitDeFuiteTolerableT), 0, 255));
    e.CBRefoulement = p.Coche(P::cbRefoulement);
    e.CBPasDeTestSurPDC = p.Coche(P::cbAucunTestPDC);
    e.CBVentilo2Vitesses = p.Coche(P::cb2Vitesses);
    // Runs after the two-speed box is read, so the controls it enables match the stored setting.
    AppliqueDeuxVitesses(p, e.CBVentilo2Vitesses, e.Pole2V);

    // Roof-fan accessories, whatever the format: a hidden option is not ticked.
    for (P id : ControlesDuCadre(P::gbOptionsGurbix)) {
        const TDescripteurControleColonne &d = DescripteurColonne(id);
        LitControlePage(p, e, d);
        // A box of the fan's option frame that is hidden is stored as 0 after it is read.
        if (d.genre == TGenreControleColonne::Case && !p.Visible(id))
            EcritChampEntier(e, d.champ, 0);
    }

    switch (e.FormatVentil) {
    case 1:
        // Stack sizes are read from the texts of the list items, not from their indexes.
        e.DimensionX = Positif(StrToIntSansErreur(p.TexteListe(P::cbLargeurSP)));
        e.DimensionY = Positif(StrToIntSansErreur(p.TexteListe(P::cbProfondeurSP)));
        e.Hauteur = Positif(StrToIntSansErreur(p.TexteListe(P::cbHauteurSP)));
        break;
    case 2:
    case 3:
        e.DimensionX = Positif(StrToIntSansErreur(p.TexteListe(P::cbLargeurSG)));
        e.DimensionY = Positif(StrToIntSansErreur(p.TexteListe(P::cbHauteurSG)));
        break;
    case 4: LitGroupe(p, e, P::gbOptionsZumerak); break;
    case 8: LitGroupe(p, e, P::gbOptionsZUD); break;
    case 9: LitGroupe(p, e, P::GBOptionsNorbaxi); break;
    case 11:
        LitGroupe(p, e, P::gbOptionsMafru);
        // The suction plenum is derived, not read: format 11 has one when the motor axis is 0, and
        // format 12 when its own axis is 1.
        e.CBMafruPlenumAspi = e.IIMafruAxeMoteur == 0;
        break;
    case 12:
        LitGroupe(p, e, P::gbOptionsMafruT);
        e.CBMafruPlenumAspi = e.IIMafruTourelleAxeMoteur == 1;
        break;
    case 14:
    case 15: LitGroupe(p, e, P::gbOptionsWistorelagCaisson); break;
    case 16: LitGroupe(p, e, P::gbOptionsWistorelagT); break;
    case 17: LitGroupe(p, e, P::gbOptionsMorbuli); break;
    default: break;
    }
}

void AfficheTourelle(const TLiaisonEtage &l, TEtage &e)
{
    TControlesColonne &p = *l.Page;
    // The page holds separate roof-fan and box fields, so each value is shown in both.
    p.DefinitTexte(P::ed_deb_tourelle, QString::number(e.Debit));
    p.DefinitTexte(P::edDebMaxCaisson, QString::number(e.Debit));
    p.DefinitTexte(P::ed_P_tourelle, QString::number(e.PDCSup));
    p.DefinitTexte(P::edPDCSuppCaisson, QString::number(e.PDCSup));
    if (l.Colonne) {
        p.DefinitValeur(P::seDebitDeFuiteTolerableT, l.Colonne->DebitDeFuiteTolerable);
        p.DefinitValeur(P::seDebitDeFuiteTolerableC, l.Colonne->DebitDeFuiteTolerable);
    }
    p.DefinitCoche(P::cbRefoulement, e.CBRefoulement);
    p.DefinitCoche(P::cb2Vitesses, e.CBVentilo2Vitesses);
    p.DefinitCoche(P::cb2VitessesCaissons, e.CBVentilo2Vitesses);
    // The pressure switches the row's two-speed setting allows, as storing
    // the row sets them: not those of the row stored last on the page.
    AppliqueDeuxVitesses(p, e.CBVentilo2Vitesses, e.Pole2V);
    AfficheGroupe(p, e, P::gbOptionsGurbix);

    // Stack formats map to the selection radio: 1 to 0, 2 to 1, 3 to 2.
    if (e.FormatVentil >= 1 && e.FormatVentil <= 3) {
        p.DefinitTexte(P::edDebitMaxSouche, QString::number(e.Debit));
        p.DefinitValeur(P::rgSelectionSouche, e.FormatVentil == 3 ? 2 : (e.FormatVentil == 2 ? 1 : 0));
        if (e.FormatVentil == 1) {
            ChoisitDimensionSouche(p, P::cbLargeurSP, e.DimensionX);
            ChoisitDimensionSouche(p, P::cbProfondeurSP, e.DimensionY);
            ChoisitDimensionSouche(p, P::cbHauteurSP, e.Hauteur);
        } else {
            ChoisitDimensionSouche(p, P::cbLargeurSG, e.DimensionX);
            ChoisitDimensionSouche(p, P::cbHauteurSG, e.DimensionY);
        }
    }
    // These three frames are shown whatever the format, while LitTourelle reads each one only for
    // its own format.
    AfficheGroupe(p, e, P::gbOptionsZumerak);
    AfficheGroupe(p, e, P::gbOptionsZUD);
    AfficheGroupe(p, e, P::GBOptionsNorbaxi);
    switch (e.FormatVentil) {
    case 11:
        AfficheGroupe(p, e, P::gbOptionsMafru);
        p.DefinitCoche(P::cbMafruPlenumAspi, e.IIMafruAxeMoteur == 0);
        break;
    case 12:
        AfficheGroupe(p, e, P::gbOptionsMafruT);
        p.DefinitCoche(P::cbMafruTPlenum, e.IIMafruTourelleAxeMoteur == 1);
        break;
    case 14:
    case 15: AfficheGroupe(p, e, P::gbOptionsWistorelagCaisson); break;
    case 16:
        // Format 16: the connection controls are shown before RemplirOptionsVentilateur, and the
        // object selections only after it.
        for (P id : {P::cbWistorelagTRaccordAspi, P::comboWistorelagTRaccordAspi, P::cbWistorelagTRaccordRefoul,
                     P::comboWistorelagTRaccordRefoul, P::cbWistorelagTAntiRetour, P::cbWistorelagTBrideRefoul})
            AfficheControlePage(p, e, DescripteurColonne(id));
        RemplirOptionsVentilateur(p, e);
        for (P id : ControlesDuCadre(P::gbOptionsWistorelagT))
            if (DescripteurColonne(id).genre == TGenreControleColonne::Objets)
                AfficheControlePage(p, e, DescripteurColonne(id));
        break;
    case 17: AfficheGroupe(p, e, P::gbOptionsMorbuli); break;
    default: break;
    }
}

// The defaults row's own controls and the wall shutter's conduit values.
void AfficheCommunVolet(const TLiaisonEtage &l, TEtage &e)
{
    TOptionsInitCol &o = *l.InitCol;
    o.DefinitTexte(C::ed_haut, QString::number(e.HauteurSousPlafond));
    o.DefinitTexte(C::ed_l, QString::number(e.LargeurConduit));
    o.DefinitTexte(C::ed_h, QString::number(e.ProfondeurConduit));
    o.DefinitTexte(C::Edit4, QString::number(e.EpaisseurConduit));
    l.Expert->DefinitEpaisseurVolet(QString::number(e.EpaisseurVolet));
    o.DefinitTexte(C::edELV, QString::number(e.ELV));
    o.DefinitValeur(C::cbJointVisse, e.JointVisse ? 1 : 0);
    l.DefEtage->cbDevoiement = e.Devoiement;
    // The opening's offset is always shown. The shutter offset fields show it only on an
    // air-supply conduit, and "0" on any other.
    const QString decalage = QString::number(e.Decalage);
    o.DefinitTexte(C::edDecalageO, decalage);
    const QString decalageVolet = l.TypeColonne() == 1 ? decalage : QStringLiteral("0");
    o.DefinitTexte(C::edDecalageV, decalageVolet);
    o.DefinitTexte(C::edDecalageKrabel, decalageVolet);
    // The mounting, with its handler (the sleeve's range follows the shutter
    // and wall thicknesses), then the floor's sleeve.
    switch (e.TypeMontage) {
    case 0: o.Rb_ArrasClick(); break;
    case 1:
        // A penetrating mounting sets the record's sleeve to 0 before it is shown, so showing this
        // floor changes the record.
        e.EpaisseurManchon = 0;
        o.Rb_penetClick();
        break;
    case 2: o.rbIntermediaireClick(); break;
    case 3: o.Rb_trainClick(); break;
    default: break;
    }
    o.DefinitValeur(C::seManchon, static_cast<int>(e.EpaisseurManchon));
    o.DefinitTexte(C::ed_long, QString::number(e.Longeur));
    o.DefinitTexte(C::ed_coud, QString::number(e.NombreDeCoude));
    o.DefinitValeur(C::rb_cc, e.ContreCadre);
    o.DefinitValeur(C::rb_meca, e.Mecanisme);
    o.DefinitValeur(C::rb_mot, e.Motorisation);
}

void AfficheDebitVitesse(const TLiaisonEtage &l, const TEtage &e, bool page)
{
    TOptionsInitCol &o = *l.InitCol;
    // The defaults row passes false, so the page's tab keeps the values of the floor shown there.
    if (page) {
        l.Page->DefinitTexte(P::ed_debit_onglet, QString::number(e.Debit));
        l.Page->DefinitValeur(P::ed_vitesse_onglet, static_cast<int>(e.Vitesse));
    }
    o.DefinitTexte(C::ed_deb_volet, QString::number(e.Debit));
    o.DefinitValeur(C::ed_vit_volet, static_cast<int>(e.Vitesse));
}

void AfficheZobuCommun(TOptionsInitCol &o, const TEtage &e)
{
    o.DefinitTexte(C::ed_faux_plaf, QString::number(e.HauteurFauxPlafond));
    // Any other position leaves both radios as they are.
    if (e.PositionTrainasse == 0)
        o.DefinitValeur(C::rbProfConduit, 1);
    else if (e.PositionTrainasse == 1)
        o.DefinitValeur(C::rbLargConduit, 1);
    o.DefinitValeur(C::cbContrainteL, e.LargeurSansContrainte ? 1 : 0);
    for (const TLien &lien : kOptionsZobu)
        AfficheLien(o, e, lien);
}

void AfficheOuvrantCommun(TOptionsInitCol &o, const TEtage &e)
{
    for (const TLien &lien : kOptionsOuvrant)
        AfficheLien(o, e, lien);
    // The Sepluk trigger is shown by its text where the list has it.
    const int indice = o.Etat(C::comboDeclencheurSepluk).items.indexOf(e.SSeplukDeclencheur);
    if (indice >= 0)
        o.DefinitValeur(C::comboDeclencheurSepluk, indice);
}

void AfficheDefauts(const TLiaisonEtage &l, TEtage &e)
{
    TOptionsInitCol &o = *l.InitCol;
    AfficheDebitVitesse(l, e, false);
    AfficheCommunVolet(l, e);
    // The screwed joint is shown in both the wall-shutter box and the tunnel-shutter box, since
    // the defaults row feeds both.
    o.DefinitValeur(C::cb_stop_zobu, e.JointVisse ? 1 : 0);
    o.DefinitValeur(C::rb_grille, ChoixGrilleDujamir(e.Grille));
    o.DefinitValeur(C::rb_cf, e.DegreCoupeFeu);
    AfficheZobuCommun(o, e);
    for (const TLien &lien : kOptionsVolet)
        AfficheLien(o, e, lien);
    o.DefinitValeur(C::AdvOfficeRadioGroup3, e.GrilleExterieure);
    o.DefinitValeur(C::cbOuvrants, e.FamilleOuvrant);
    AfficheOuvrantCommun(o, e);
}

void AfficheVolet(const TLiaisonEtage &l, TEtage &e)
{
    TOptionsInitCol &o = *l.InitCol;
    AfficheDebitVitesse(l, e, true);
    AfficheCommunVolet(l, e);
    for (const TLien &lien : kOptionsVolet)
        AfficheLien(o, e, lien);
    if (e.FamilleVolet == 1) {
        // Codes 3 and 4 both tick the QWE radio, and the model comes from its list link shown
        // above. Unknown codes tick nothing.
        switch (e.Grille) {
        case 0: o.DefinitValeur(C::rbGrilleKrabelQWA, 1); break;
        case 1: o.DefinitValeur(C::rbGrilleKrabelFusion, 1); break;
        case 2: o.DefinitValeur(C::rbKrabelGrilleAcier, 1); break;
        case 3:
        case 4: o.DefinitValeur(C::rbGrilleKrabelQWE, 1); break;
        case 255: o.DefinitValeur(C::rbGrilleKrabelSans, 1); break;
        default: break;
        }
    } else {
        o.DefinitValeur(C::rb_grille, ChoixGrilleDujamir(e.Grille));
        // A Dujamir shutter also sets the Krabel grille radio: "Sans" for 255, Fusion otherwise.
        o.DefinitValeur(e.Grille == 255 ? C::rbGrilleKrabelSans : C::rbGrilleKrabelFusion, 1);
    }
    o.DefinitValeur(C::rb_cf, e.DegreCoupeFeu);
    if (e.FamilleVolet == 1) {
        // Krabel rating 0 ticks 1h30, and any other value ticks 2h.
        o.DefinitValeur(e.DegreCoupeFeu == 0 ? C::rbDegreKrabel1h30 : C::rbDegreKrabel2h, 1);
    } else {
        if (e.DegreCoupeFeu == 0 || e.DegreCoupeFeu == 1)
            o.DefinitValeur(C::rbDegreKrabel1h30, 1);
        else if (e.DegreCoupeFeu == 2 || e.DegreCoupeFeu == 3)
            o.DefinitValeur(C::rbDegreKrabel2h, 1);
        // A motorised Dujamir (1 or 2) always shows 2h. It also shows the QWA grille unless it has
        // no grille.
        if (e.Motorisation == 1 || e.Motorisation == 2) {
            o.DefinitValeur(C::rbDegreKrabel2h, 1);
            if (e.Grille != 255)
                o.DefinitValeur(C::rbGrilleKrabelQWA, 1);
        }
    }
    const bool moteur = MotorisationPossible(e.DimensionX, e.DimensionY, e.NombreVantail);
    o.DefinitActif(C::cb_MoteurKrabel, moteur);
    if (!moteur) {
        o.DefinitValeur(C::cb_MoteurKrabel, 0);
        // The record is cleared as well, so an impossible motor does not stay ordered.
        e.CBMoteurKrabel = false;
    }
    o.GroupesGrilleKrabel();
    o.ImageReseau(C::btConduitZobu, true);
    o.ImageReseau(C::btZobuGrille, true);
}

void AfficheZobu(const TLiaisonEtage &l, const TEtage &e)
{
    TOptionsInitCol &o = *l.InitCol;
    AfficheDebitVitesse(l, e, true);
    o.DefinitTexte(C::ed_haut, QString::number(e.HauteurSousPlafond));
    o.DefinitTexte(C::ed_l, QString::number(e.LargeurConduit));
    o.DefinitTexte(C::ed_h, QString::number(e.ProfondeurConduit));
    l.DefEtage->cbDevoiement = e.Devoiement;
    // Only mountings 3 and 4 tick a box and run its handler; other mountings leave the dialog's.
    if (e.TypeMontage == 3) {
        o.DefinitValeur(C::cb_grille_zobu, 1);
        o.cb_grille_zobuClick();
    } else if (e.TypeMontage == 4) {
        o.DefinitValeur(C::cb_mont_pied, 1);
        o.cb_mont_piedClick();
    }
    o.DefinitTexte(C::Edit4, QString::number(e.EpaisseurConduit));
    if (e.DegreCoupeFeu == 0)
        o.DefinitValeur(C::rbHovimat90, 1);
    else if (e.DegreCoupeFeu == 1)
        o.DefinitValeur(C::rbHovimat120, 1);
    // Passes true when the network list is empty, as AfficheVolet always does for a wall shutter.
    o.ImageReseau(C::btConduitZobu, e.ReseauConduitZobu.Liste.Count() == 0);
    o.ImageReseau(C::btZobuGrille, e.ReseauZobuGrille.Liste.Count() == 0);
    o.DefinitValeur(C::cb_stop_zobu, e.JointVisse ? 1 : 0);
    AfficheZobuCommun(o, e);
}

void AfficheOuvrant(const TLiaisonEtage &l, const TEtage &e)
{
    TOptionsInitCol &o = *l.InitCol;
    AfficheDebitVitesse(l, e, true);
    o.DefinitValeur(C::AdvOfficeRadioGroup1, e.ContreCadre);
    o.DefinitTexte(C::edDecalageO, QString::number(e.Decalage));
    o.DefinitTexte(C::edELV, QString::number(e.ELV));
    // Only interior codes 0 to 2 select a radio. Format 13 then shows any non-zero code as choice
    // 1, so 2, as LitOuvrant stores it, comes back as 1.
    if (e.Grille >= 0 && e.Grille <= 2)
        o.DefinitValeur(C::AdvOfficeRadioGroup2, e.Grille);
    if (const int indice = IndiceGrilleExterieure(e.GrilleExterieure); indice >= 0)
        o.DefinitValeur(C::AdvOfficeRadioGroup3, indice);
    if (e.FormatVentil == 13)
        o.DefinitValeur(C::AdvOfficeRadioGroup2, e.Grille != 0 ? 1 : 0);
    AfficheOuvrantCommun(o, e);
}

// Gives the first defaults row, or the last when `dernier` is set; null when the conduit has none.
TEtage *DefautsDe(TColonne &colonne, bool dernier)
{
    TEtage *trouve = nullptr;
    for (TEtage *e : colonne)
        if (e->Nature == NatureDefaut) {
            trouve = e;
            if (!dernier)
                break;
        }
    return trouve;
}

} // namespace

// Without a conduit the type is 0, so the air-supply-only behaviour stays off.
uint8_t TLiaisonEtage::TypeColonne() const { return Colonne ? Colonne->TypeColonne : 0; }

TLiaisonEtage LiaisonEtageEnCours(bool affichageEnCours, TOptionsInitCol *saisies)
{
    TLiaisonEtage l;
    l.Colonne = ColonneEnCours();
    l.InitCol = saisies;
    l.Page = &ControlesColonne();
    l.Expert = &ParametresExpert();
    l.DefEtage = &DefinitionEtage();
    l.AffichageEnCours = affichageEnCours;
    return l;
}

void AfficheOptionsTourelle(TControlesColonne &page, const TEtage &tourelle, P cadre)
{
    AfficheGroupe(page, tourelle, cadre);
}

void AppliqueDeuxVitesses(TControlesColonne &p, bool deuxVitesses, const QString &pole2V)
{
    // With two speeds, the second pressure-switch controls are enabled and the single-speed ones
    // disabled, and the reverse without.
    for (P id : {P::cbZume2ndPress, P::cbWistorelagRPress2V, P::comboWistorelagRPress2V, P::cbWistorelagR2emePress2V,
                 P::comboWistorelagR2emePress2V})
        p.DefinitActif(id, deuxVitesses);
    for (P id : {P::cbWistorelagRPress, P::comboWistorelagRPress})
        p.DefinitActif(id, !deuxVitesses);
    // These lists are enabled and visible only with two speeds and an exact "BI" or "DAH" pole
    // text.
    const bool bi = deuxVitesses && pole2V == QLatin1String("BI");
    const bool dah = deuxVitesses && pole2V == QLatin1String("DAH");
    p.DefinitActif(P::comboWistorelagRToutBi, bi);
    p.DefinitVisible(P::comboWistorelagRToutBi, bi);
    p.DefinitActif(P::comboWistorelagRToutDah, dah);
    p.DefinitVisible(P::comboWistorelagRToutDah, dah);
}

void ChoisitDimensionSouche(TControlesColonne &p, P id, uint32_t valeur)
{
    const QString texte = QString::number(valeur);
    QStringList items = p.Etat(id).items;
    int indice = items.indexOf(texte);
    // Example: items "400", "500", "630" with value 560; the walk stops at "630", so "560" is
    // inserted at 2 and selected. Value 0, when not listed, selects item 0 with nothing inserted.
    if (indice < 0 && valeur > 0) {
        // Kept in numeric order among the sizes offered.
        int position = 0;
        while (position < items.size() && StrToIntSansErreur(items.at(position)) < static_cast<int>(valeur))
            ++position;
        items.insert(position, texte);
        p.DefinitItems(id, items, position);
        return;
    }
    p.DefinitValeur(id, indice >= 0 ? indice : 0);
}

void GetDonneesEtage(const TLiaisonEtage &l, uint8_t pIndiceEtage)
{
    if (!l.Colonne)
        return;
    TColonne &colonne = *l.Colonne;
    // The byte is read as signed, so the floor numbers compared below can be negative.
    int numero = static_cast<int8_t>(pIndiceEtage);
    if (pIndiceEtage == kEtageDefauts) {
        VisibiliteDecalages(*l.InitCol, l.TypeColonne());
        if (TEtage *d = DefautsDe(colonne, false)) {
            LitDefauts(l, *d);
            return;
        }
        // With no defaults row, the floor numbered -1 is read in its place.
        numero = -1;
    }
    // The loop does not stop at the first match: every floor with that number is read by its
    // nature's reader.
    for (TEtage *e : colonne) {
        if (e->NumEtage != numero)
            continue;
        switch (e->Nature) {
        case NatureTourelle: LitTourelle(l, *e); break;
        case NatureZobu:
        case NatureHovimat: LitZobu(l, *e); break;
        case NatureOuvrant: LitOuvrant(l, *e); break;
        case NatureVolet:
            if (EstVolet(*e)) {
                VisibiliteDecalages(*l.InitCol, l.TypeColonne());
                LitVolet(l, *e);
            }
            break;
        default: break;
        }
    }
}

void GetDonneesEtageNouveauConduit(TLiaisonEtage l, uint8_t pIndiceEtage)
{
    if (!l.Colonne || !l.InitCol)
        return;
    // `l` is a copy, so pointing it at this local page leaves the caller's page alone. The page
    // gets start values plus the dialog's flow and velocity, which LitDebitVitesse then reads.
    TControlesColonne page;
    // With no expert parameters, the maximum velocity is 20.
    ValeursDeDepartPagesVentilateur(page, l.TypeColonne(), l.Expert ? l.Expert->VitesseMaxi() : 20);
    page.DefinitTexte(P::ed_debit_onglet, l.InitCol->Texte(C::ed_deb_volet));
    page.DefinitValeur(P::ed_vitesse_onglet, l.InitCol->Valeur(C::ed_vit_volet));
    l.Page = &page;
    l.AffichageEnCours = false;
    GetDonneesEtage(l, pIndiceEtage);
}

void ValeursDeDepartPagesVentilateur(TControlesColonne &page, uint8_t typeColonne, int vitesseMaxi)
{
    const bool amenee = typeColonne == 1;
    page.DefinitValeur(P::seDebitDeFuiteTolerableT, 20);
    page.DefinitTexte(P::ed_P_tourelle, QStringLiteral("80"));
    page.DefinitCoche(P::cbRefoulement, false);
    page.DefinitTexte(P::edRefoulement, QStringLiteral("0"));
    // An air-supply conduit starts with a box pressure drop of 0 and a velocity bound of 5. Other
    // conduits start with 80 and the expert maximum, at least 1, and they set the box leak
    // tolerance.
    page.DefinitTexte(P::edPDCSuppCaisson, amenee ? QStringLiteral("0") : QStringLiteral("80"));
    if (!amenee)
        page.DefinitValeur(P::seDebitDeFuiteTolerableC, 20);
    page.DefinitBornes(P::ed_vitesse_onglet, 1, amenee ? 5 : std::max(1, vitesseMaxi));
}

void GetDonneesControlesTourelle(const TLiaisonEtage &l, const std::vector<TControleColonne> &controles)
{
    if (!l.Colonne || !l.Page)
        return;
    TControlesColonne &p = *l.Page;
    const uint8_t type = l.TypeColonne();
    for (TEtage *e : *l.Colonne) {
        // Only roof fans at floor 0 are written, and only from the controls in `controles`.
        if (e->NumEtage != 0 || e->Nature != NatureTourelle)
            continue;
        for (P id : controles) {
            switch (id) {
            case P::ed_P_tourelle:
                // On a conduit other than a roof fan, the roof-fan field is ignored; the box field
                // below covers it.
                if (type == 0)
                    e->PDCSup = Positif(p.Entier(P::ed_P_tourelle));
                break;
            case P::edPDCSuppCaisson:
                e->PDCSup = Positif(p.Entier(type == 0 ? P::ed_P_tourelle : P::edPDCSuppCaisson));
                break;
            case P::seDebitDeFuiteTolerableT:
            case P::seDebitDeFuiteTolerableC:
                if (type == 0)
                    l.Colonne->DebitDeFuiteTolerable =
                        static_cast<uint8_t>(std::clamp(p.Valeur(P::seDebitDeFuiteTolerableT), 0, 255));
                break;
            case P::cbRefoulement: e->CBRefoulement = p.Coche(P::cbRefoulement); break;
            default: {
                const TDescripteurControleColonne &d = DescripteurColonne(id);
                LitControlePage(p, *e, d);
                // A roof-fan box its fan does not offer is not ticked.
                if (d.genre == TGenreControleColonne::Case && d.cadre == QLatin1String("gbOptionsGurbix")
                    && !p.Visible(id))
                    EcritChampEntier(*e, d.champ, 0);
                break;
            }
            }
        }
        // The suction plenum follows the Mafru motor axis.
        const auto dansCadre = [&controles](const char *cadre) {
            return std::any_of(controles.begin(), controles.end(),
                               [cadre](P id) { return DescripteurColonne(id).cadre == QLatin1String(cadre); });
        };
        // The plenum is derived again only when a control of its own frame was among those read.
        if (e->FormatVentil == 11 && dansCadre("gbOptionsMafru"))
            e->CBMafruPlenumAspi = e->IIMafruAxeMoteur == 0;
        else if (e->FormatVentil == 12 && dansCadre("gbOptionsMafruT"))
            e->CBMafruPlenumAspi = e->IIMafruTourelleAxeMoteur == 1;
    }
}

void GetDonneesChoixTourelle(const TLiaisonEtage &l)
{
    if (!l.Colonne || !l.Page)
        return;
    TControlesColonne &p = *l.Page;
    std::vector<P> controles{P::ed_P_tourelle, P::edPDCSuppCaisson, P::seDebitDeFuiteTolerableT,
                             P::cbRefoulement, P::cbAucunTestPDC,  P::cb2Vitesses};
    const TEtage *tourelle = nullptr;
    // When several roof fans sit at floor 0, the last one decides whether its option frame is
    // added.
    for (const TEtage *e : *l.Colonne)
        if (e->NumEtage == 0 && e->Nature == NatureTourelle)
            tourelle = e;
    // A list the roof fan does not offer holds no entry of it: not read.
    if (tourelle && tourelle->FormatVentil == 0)
        for (P id : ControlesDuCadre(P::gbOptionsGurbix))
            if (DescripteurColonne(id).genre != TGenreControleColonne::Liste || p.Visible(id))
                controles.push_back(id);
    GetDonneesControlesTourelle(l, controles);
    for (TEtage *e : *l.Colonne) {
        if (e->NumEtage != 0 || e->Nature != NatureTourelle)
            continue;
        e->Debit = Positif(p.Entier(P::ed_deb_tourelle));
        // Runs after the controls are read, so the enabled state follows each fan's stored
        // two-speed setting.
        AppliqueDeuxVitesses(p, e->CBVentilo2Vitesses, e->Pole2V);
    }
}

void GetDonneesEtageSpecial(const TLiaisonEtage &l, uint8_t pIndiceEtage, const TOptionsInitCol *ouverture)
{
    if (!l.Colonne)
        return;
    const TEtage *d = DefautsDe(*l.Colonne, true);
    // Without a defaults row nothing is propagated; the last defaults row is the reference.
    if (!d)
        return;
    const TOptionsInitCol &o = *l.InitCol;
    const TControlesColonne &p = *l.Page;
    const int numero = static_cast<int8_t>(pIndiceEtage);
    const int64_t debit = std::max(0, p.Entier(P::ed_debit_onglet));
    const int64_t vitesse = std::max(0, p.Valeur(P::ed_vitesse_onglet));
    for (TEtage *etage : *l.Colonne) {
        TEtage &e = *etage;
        // Roof fans are never written from the dialog here.
        if (e.NumEtage != numero || e.Nature == NatureTourelle)
            continue;
        // A value reaches the floor where it differs from the defaults row's
        // and, the dialog shown, where the user changed it there: a value
        // the dialog could not show as the defaults row holds it (a sleeve
        // its mounting bounds, a choice that is not on the dialog) is not a
        // choice of the user.
        const auto propage = [&](const char *champ, int64_t valeur, int64_t valeurOuverture) {
            // Example: defaults 2500, and the dialog opened showing 2600. If the user leaves 2600,
            // nothing is written; 2700 differs from both and is written. 2500 equals the default,
            // so the floor keeps its own value. With no snapshot, only the comparison with the
            // defaults row applies.
            if (!ouverture || valeur != valeurOuverture)
                Propage(e, *d, champ, valeur);
        };
        const auto controle = [&](const char *champ, C id) {
            propage(champ, ValeurInitCol(o, id), ouverture ? ValeurInitCol(*ouverture, id) : 0);
        };
        const auto debitVitesse = [&] {
            propage("Debit", debit, ouverture ? std::max(0, ouverture->Entier(C::ed_deb_volet)) : 0);
            propage("Vitesse", vitesse, ouverture ? std::max(0, ouverture->Valeur(C::ed_vit_volet)) : 0);
        };
        const auto liens = [&](std::initializer_list<TLien> liste) {
            for (const TLien &lien : liste)
                controle(lien.champ, lien.controle);
        };
        // The flow, velocity and conduit values of a shutter, tunnel or
        // ceiling floor.
        const auto conduit = [&] {
            // The offset setting, and for wall shutters the shutter thickness below, are written
            // to every floor matched, with no comparison.
            e.Devoiement = l.DefEtage->cbDevoiement;
            debitVitesse();
            controle("HauteurSousPlafond", C::ed_haut);
            controle("LargeurConduit", C::ed_l);
            controle("ProfondeurConduit", C::ed_h);
            controle("EpaisseurConduit", C::Edit4);
        };
        if (EstVolet(e)) {
            conduit();
            e.EpaisseurVolet = Positif(l.Expert->EpaisseurVolet());
            controle("ELV", C::edELV);
            controle("Decalage", C::edDecalageV);
            controle("JointVisse", C::cbJointVisse);
            // The mounting is propagated only when a mounting button is ticked.
            if (const int montage = CodeMontage(o); montage >= 0)
                propage("TypeMontage", montage, ouverture ? CodeMontage(*ouverture) : 0);
            controle("EpaisseurManchon", C::seManchon);
            controle("Longeur", C::ed_long);
            controle("NombreDeCoude", C::ed_coud);
            controle("ContreCadre", C::rb_cc);
            propage("Grille", GrilleDujamir(o.Valeur(C::rb_grille)),
                    ouverture ? GrilleDujamir(ouverture->Valeur(C::rb_grille)) : 0);
            controle("DegreCoupeFeu", C::rb_cf);
            controle("Mecanisme", C::rb_meca);
            controle("Motorisation", C::rb_mot);
            liens(kOptionsVolet);
        } else if (EstZobu(e)) {
            conduit();
            controle("JointVisse", C::cb_stop_zobu);
            controle("DegreCoupeFeu", C::rb_cf_zobu);
            controle("HauteurFauxPlafond", C::ed_faux_plaf);
            controle("LargeurSansContrainte", C::cbContrainteL);
            liens(kOptionsZobu);
        } else if (e.Nature == NatureOuvrant) {
            debitVitesse();
            controle("Decalage", C::edDecalageO);
            controle("ContreCadre", C::AdvOfficeRadioGroup1);
            const int interieure = o.Valeur(C::AdvOfficeRadioGroup2);
            const int interieureOuverture = ouverture ? ouverture->Valeur(C::AdvOfficeRadioGroup2) : 0;
            propage("Grille", CodeGrilleOuvrant(interieure), CodeGrilleOuvrant(interieureOuverture));
            propage("GrilleExterieure", CodeGrilleExterieure(o.Valeur(C::AdvOfficeRadioGroup3)),
                    CodeGrilleExterieure(ouverture ? ouverture->Valeur(C::AdvOfficeRadioGroup3) : 0));
            // Format 13 compares again with its own coding (2 or 0), after the plain grille.
            if (e.FormatVentil == 13)
                propage("Grille", interieure != 0 ? 2 : 0, interieureOuverture != 0 ? 2 : 0);
            liens(kOptionsOuvrant);
        }
    }
}

void SetDonneesEtage(const TLiaisonEtage &l, uint8_t pIndiceEtage)
{
    if (!l.Colonne)
        return;
    const int numero = static_cast<int8_t>(pIndiceEtage);
    for (TEtage *etage : *l.Colonne) {
        TEtage &e = *etage;
        // For the defaults index, every defaults row is shown in turn, so the last one's values
        // stay on the controls.
        if (pIndiceEtage == kEtageDefauts) {
            if (e.Nature == NatureDefaut)
                AfficheDefauts(l, e);
            continue;
        }
        // Every floor with the number is shown by its nature; the last one shown leaves its values
        // on the controls.
        if (e.NumEtage != numero)
            continue;
        switch (e.Nature) {
        case NatureTourelle: AfficheTourelle(l, e); break;
        case NatureZobu:
        case NatureHovimat: AfficheZobu(l, e); break;
        case NatureOuvrant: AfficheOuvrant(l, e); break;
        case NatureVolet:
            if (EstVolet(e))
                AfficheVolet(l, e);
            break;
        default: break;
        }
    }
}
