// Reading the shutter selection mode's inputs into its working floor.
#include "DesignDialogs/Engine/ModeVolet/LectureModeVolet.h"

#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"
#include "PressureDrop/Engine/ExigencesVolets.h"
#include "StudyModel/Engine/Etude/DescripteursEtage.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

using C = TControleInitCol;

namespace {

// The option controls and the floor properties they fill, by option group.
const std::vector<TOptionEtage> kOptionsDujamir = {
    {"CBAdaptateur", C::cb_Adapt1},         {"IIAdaptateur", C::cb_adaptL},
    {"CBSerrureCarree", C::cb_Capom},       {"IISerrureCarree", C::cb_capomL},
    {"CBDeclancheur", C::cb_DECL},          {"IIDeclancheur", C::cb_declL},
    {"CBDCU", C::cb_Dcu2},                  {"IIDCU", C::cb_dcuL},
    {"CBFCU", C::cb_fcu2},                  {"IIFCU", C::cb_FcuL},
    {"CBDCB", C::cb_dcb2},                  {"IIDCB", C::cb_dcbL},
    {"CBFCB", C::cb_fcb2},                  {"IIFCB", C::cb_FcbL},
    {"CBQWAModeDeFixation", C::cb_Fixat3},  {"IIQWAModeDeFixation", C::cb_fixat3L},
    {"CBQWAKitCharniere", C::cb_charn},     {"IIQWAKitCharniere", C::cb_CharnL},
    {"CBQWARalGroupe1", C::cb_Ral1},        {"IIQWARalGroupe1", C::cb_ral1L},
    {"CBQWARalGroupe2", C::cb_ral2},        {"IIQWARalGroupe2", C::cb_ral2L},
    {"CBQWARalGroupe3", C::cb_ral4},        {"IIQWARalGroupe3", C::cb_Ral4L},
    {"CBQZHNoyauDemontable", C::cb_noyd},   {"IIQZHNoyauDemontable", C::cb_noydL},
    {"CBQZHRalGroupe1", C::cb_ral1qzh},     {"IIQZHRalGroupe1", C::cb_ral1qzhL},
    {"CBQZHRalGroupe2", C::cb_ral2qzh},     {"IIQZHRalGroupe2", C::cb_ral2qzhL},
    {"CBQZHRalGroupe3", C::cb_ral4qzh},     {"IIQZHRalGroupe3", C::cb_ral4qzhL},
};

// Krabel option pairs. The Krabel page reads them, and so does the Dujamir page right after its
// own group, so a Krabel property read there overwrites any value the Dujamir group wrote to it.
const std::vector<TOptionEtage> kOptionsKrabel = {
    {"CBDeclancheurKrabel", C::cb_DECLKrabel},       {"IIDeclancheurKrabel", C::cb_declLKrabel},
    {"CBFCU1Krabel", C::cb_Fcu1Krabel},              {"IIFCU1Krabel", C::cb_Fcu1LKrabel},
    {"CBDCU1Krabel", C::cb_Dcu1Krabel},              {"IIDCU1Krabel", C::cb_Dcu1LKrabel},
    {"CBFCU2Krabel", C::cb_Fcu2Krabel},              {"IIFCU2Krabel", C::cb_Fcu2LKrabel},
    {"CBDCU2Krabel", C::cb_Dcu2Krabel},              {"IIDCU2Krabel", C::cb_Dcu2LKrabel},
    {"CBMoteurKrabel", C::cb_MoteurKrabel},          {"IIMoteurKrabel", C::cb_MoteurLKrabel},
    {"CBQWA007Option50mm", C::cb_QWA007Option50mm},  {"CBKrabelEnjoliveur", C::cbKrabelEnjoliveur},
    {"IIKrabelEnjoliveur", C::comboKrabelEnjoliveur}, {"CBKrabelClipsBlocage", C::cbKrabelClipsBlocage},
    {"CBKrabelAntiRetour", C::cbKrabelAntiRetour},   {"IIModeleGrilleQweKrabel", C::comboModeleGrilleQWEKrabel},
};

// Tunnel option pairs, read only on the tunnel page. There the property JointVisse comes from
// cb_stop_zobu, while the Dujamir page sets it from s.cbJointVisse directly.
const std::vector<TOptionEtage> kOptionsTunnel = {
    {"CBVentEmission", C::cb_dec_zobu},          {"IIVentEmission", C::ComboBox3},
    {"CBVentRupture", C::CheckBox1},             {"IIVentRupture", C::ComboBox1},
    {"CBFinCourse", C::cb_fc_zobu},              {"IIFinCourse", C::cb_fincourse},
    {"CBDebutCourse", C::cb_dc_zobu},            {"IIDebutCourse", C::ComboBox5},
    {"CBRearm", C::cb_rearm_zobu},               {"IIRearm", C::cbRearmZobu},
    {"JointVisse", C::cb_stop_zobu},             {"IIDurnapi", C::cbDurnapiZobu},
    {"CBHovimatContac", C::checkHovimatContac},  {"IIHovimatContac", C::cbHovimatContac},
    {"CBHovimatFcu2", C::checkHovimatFcu2},      {"IIHovimatFcu2", C::cbHovimatFcu2},
};

// Pairs for the opening products. OptionsEtageModeVolet returns this list for Ouvrants and for any
// group value it does not name.
const std::vector<TOptionEtage> kOptionsOuvrants = {
    {"CBDeclencheurBrodimexa", C::AdvOfficeCheckBox1},      {"IIDeclencheurBrodimexa", C::ComboBox2},
    {"CBFCUBrodimexa", C::AdvOfficeCheckBox2},              {"CBDCUBrodimexa", C::AdvOfficeCheckBox3},
    {"CBFCBBrodimexa", C::AdvOfficeCheckBox4},              {"CBDCBBrodimexa", C::AdvOfficeCheckBox5},
    {"CBFenlurkDeclencheur", C::cbFenlurkDeclencheur},      {"IIFenlurkDeclencheur", C::ComboFenlurkDeclencheur},
    {"CBFenlurkFCU", C::cbFenlurkFCU},                      {"CBFenlurkDCU", C::cbFenlurkDCU},
    {"CBFenlurkFCUDCU", C::cbFenlurkFCUDCU},                {"CBFenlurkFCBDCB", C::cbFenlurkFCBDCB},
    {"CBFenlurkIsolation", C::cbFenlurkIsolation},          {"CBFenlurkMoteur", C::cbFenlurkMoteur},
    {"CBFenlurkPanneauDeclencheur", C::cbFenlurkPDeclencheur},
    {"IIFenlurkPanneauDeclencheur", C::ComboFenlurkPDeclencheur},
    {"CBFenlurkPanneauFCUDCU", C::cbFenlurkPFCUDCU},        {"CBFenlurkPanneauFinition", C::cbFenlurkPFinition},
    {"IIFenlurkPanneauFinition", C::ComboFenlurkPFinition}, {"CBFenlurkPanneauRelevant", C::cbFenlurkPRelevant},
    {"cbFenlurkPRemplissage", C::cbFenlurkPRemplissage},    {"IIFenlurkPRemplissage", C::comboFenlurkPRemplissage},
    {"IISeplukDeclencheur", C::comboDeclencheurSepluk},     {"CBSeplukFCU1DCU1", C::checkFcu1Sepluk},
    {"CBSeplukFCU2DCU2", C::checkFcu2Sepluk},               {"CBSeplukPeinture", C::checkPeintureSepluk},
    {"CBUtiliserReservation", C::cbUtiliserReservation},
};

// Whole-number reading of a field: any negative result becomes 0 before the unsigned cast. For
// example, "-20" gives 0 and not a wrapped value near four billion.
uint32_t Entier(const QString &texte) { return static_cast<uint32_t>(std::max(0, StrToIntSansErreur(texte))); }

} // namespace

// The default branch returns the openings' list, so every group value yields a list and the
// returned reference is never dangling.
const std::vector<TOptionEtage> &OptionsEtageModeVolet(TGroupeOptionsModeVolet groupe)
{
    switch (groupe) {
    case TGroupeOptionsModeVolet::Dujamir: return kOptionsDujamir;
    case TGroupeOptionsModeVolet::Krabel: return kOptionsKrabel;
    case TGroupeOptionsModeVolet::Tunnel: return kOptionsTunnel;
    default: return kOptionsOuvrants;
    }
}

// For each pair of the group, looks up the floor property by its name and assigns the control's
// current value through the property descriptor, passing the floor's TypeEtage. A name with no
// descriptor is skipped without error, so a pair can exist in a list before the floor knows its
// property.
void LitOptionsEtage(const TOptionsInitCol &options, TGroupeOptionsModeVolet groupe, TEtage &etage)
{
    for (const TOptionEtage &o : OptionsEtageModeVolet(groupe))
        if (const TDescripteurChamp *champ = DescripteurEtage(QString::fromLatin1(o.propriete)))
            AffecteValeurChamp(etage, *champ, TValeurChamp(options.Valeur(o.controle)), etage.TypeEtage, QString());
}

// Copies the screen state s and the option store into the working floor: the fields shared by all
// pages first, then only those of the page shown. Choisit, Modifie, ChangePage and
// OptionOuvrantOuZobu call it after their own changes. Before FormShow or after FormClose there is
// no floor, and it does nothing.
void TModeVolet::LectureSaisiesEtage()
{
    if (!m_etage)
        return;
    TEtage &e = *m_etage;
    const TOptionsInitCol &o = *m_options;
    // The height is capped to fit the 16-bit field: "99999" gives 65535 instead of wrapping to a
    // smaller height.
    e.HauteurSousPlafond = static_cast<uint16_t>(std::min<uint32_t>(Entier(s.ed_haut), 65535));
    e.LargeurConduit = Entier(s.ed_l);
    e.ProfondeurConduit = Entier(s.ed_h);
    e.TauxDeFuite = static_cast<uint8_t>(m_expert->TauxDeFuite());
    // The expert shutter thickness is read once, with a negative value taken as 0, and is used by
    // both the Dujamir and the Krabel pages.
    const auto epaisseurVolet = static_cast<uint32_t>(std::max(0, m_expert->EpaisseurVolet()));

    switch (s.page) {
    case PageMvZobu:
        e.Debit = Entier(s.ed_deb_zobu);
        e.Vitesse = static_cast<uint32_t>(s.ed_vit_zobu.valeur);
        // Foot mounting (0, set by MontagePied) gives TypeMontage 4, and trainasse mounting (1,
        // set by MontageTrainasse) gives 3. Any other value leaves the floor's mounting as it was.
        if (s.montageZobu == 0)
            e.TypeMontage = 4;
        else if (s.montageZobu == 1)
            e.TypeMontage = 3;
        // Only ratings 0 and 1 are copied; any other value keeps the floor's current rating.
        if (s.degreHovimat == 0 || s.degreHovimat == 1)
            e.DegreCoupeFeu = s.degreHovimat;
        e.HauteurFauxPlafond = Entier(s.ed_faux_plaf);
        e.LargeurSansContrainte = s.cbContrainteL;
        LitOptionsEtage(o, TGroupeOptionsModeVolet::Tunnel, e);
        e.GrilleKN = static_cast<uint8_t>(s.rbGrilleKN);
        break;

    case PageMvDujamir:
        e.Debit = Entier(s.ed_deb_volet);
        e.Vitesse = static_cast<uint32_t>(s.ed_vit_volet.valeur);
        e.JointVisse = s.cbJointVisse;
        // The offset counts only for supply air (TypeEtage 1, set by AppliqueExtraction). In
        // extraction it is forced to 0 whatever the field holds.
        e.Decalage = e.TypeEtage == 0 ? 0 : Entier(s.edDecalageV);
        e.ELV = Entier(s.edELV);
        // A negative index means no mounting is selected, and the floor keeps its previous
        // mounting.
        if (s.montageDujamir >= 0)
            e.TypeMontage = static_cast<uint8_t>(s.montageDujamir);
        e.EpaisseurManchon = static_cast<uint32_t>(std::max(0, s.seManchon.valeur));
        e.EpaisseurConduit = Entier(s.Edit4);
        e.EpaisseurVolet = epaisseurVolet;
        e.ContreCadre = s.rb_cc;
        // The last item of the grille list means no grille and is stored as 255.
        // InitialiserValeursParDefaut maps 255 back to index 3. With four items, indices 0 to 2
        // are stored as they are and 3 becomes 255.
        e.Grille = s.rb_grille < ItemsGrilleDujamir().size() - 1 ? s.rb_grille : 255;
        e.DegreCoupeFeu = s.rb_cf;
        e.Mecanisme = s.rb_meca;
        e.Motorisation = s.rb_mot;
        LitOptionsEtage(o, TGroupeOptionsModeVolet::Dujamir, e);
        // The Dujamir page also reads the Krabel group, after its own group.
        LitOptionsEtage(o, TGroupeOptionsModeVolet::Krabel, e);
        break;

    case PageMvKrabel: {
        e.Debit = Entier(s.edDebitKrabel);
        e.Vitesse = static_cast<uint32_t>(s.seVitesseKrabel.valeur);
        e.Decalage = e.TypeEtage == 0 ? 0 : Entier(s.edDecalageKrabel);
        e.ELV = Entier(s.edEpLatKrabel);
        if (s.montageKrabel >= 0)
            e.TypeMontage = static_cast<uint8_t>(s.montageKrabel);
        e.EpaisseurManchon = static_cast<uint32_t>(std::max(0, s.seManchonKrabel.valeur));
        e.EpaisseurConduit = Entier(s.edEpConduitKrabel);
        e.EpaisseurVolet = epaisseurVolet;
        e.ContreCadre = s.rgContreCadreKrabel;
        // Rule of the rating and the grille: the "+Grille" shutter is not
        // made in two hours.
        if (s.degreKrabel != DegreKrabelAucun)
            e.DegreCoupeFeu = s.degreKrabel;
        // The fusion grille is offered unless the rating is two hours. A fusion grille with rating
        // 1 is switched back to "no grille" in the screen state itself, so the dialog shows the
        // change. When no rating is picked, the test uses the rating the floor already held.
        s.grilleFusionActive = s.degreKrabel != DegreKrabel2h;
        if (s.grilleKrabel == GrilleKrabelFusion && e.DegreCoupeFeu == 1)
            s.grilleKrabel = GrilleKrabelSans;
        switch (s.grilleKrabel) {
        case GrilleKrabelFusion: e.Grille = 1; break;
        case GrilleKrabelQWA: e.Grille = 0; break;
        case GrilleKrabelAcier: e.Grille = 2; break;
        // QWE model index 4 or above gives grille 4. Any lower index, including none, gives 3.
        case GrilleKrabelQWE: e.Grille = o.Indice(C::comboModeleGrilleQWEKrabel) >= 4 ? 4 : 3; break;
        default: e.Grille = 255; break;
        }
        // Rule of the motor: the size chosen last must be able to carry it.
        const bool moteur = MotorisationPossible(e.DimensionX, e.DimensionY, e.NombreVantail);
        // The motor rule uses the dimensions the last chosen row wrote into the floor. If the
        // motor is impossible, its box is disabled and unticked before the Krabel group is read,
        // so the floor never receives a motor its size cannot carry.
        m_options->DefinitActif(C::cb_MoteurKrabel, moteur);
        if (!moteur)
            m_options->DefinitValeur(C::cb_MoteurKrabel, 0);
        LitOptionsEtage(o, TGroupeOptionsModeVolet::Krabel, e);
        // On the Krabel page the mechanism and motorisation are zeroed after the group read,
        // whatever its controls hold.
        e.Mecanisme = 0;
        e.Motorisation = 0;
        break;
    }

    case PageMvOuvrant: {
        e.Debit = Entier(s.edDebitOuvrant);
        e.Vitesse = static_cast<uint32_t>(s.seVitesseOuvrant.valeur);
        // The opening page reads its offset, counter-frame and available size from the option
        // store rather than from s.
        e.Decalage = Entier(o.Texte(C::edDecalageO));
        e.ContreCadre = o.Indice(C::AdvOfficeRadioGroup1);
        e.HauteurDispoBrodimexa = Entier(o.Texte(C::edHauteurOuvrant));
        e.LargeurDispoBrodimexa = Entier(o.Texte(C::edLargeurOuvrant));
        // The interior grille index sets the grille: 0 gives 0, 1 gives 2 for the Sepluk product
        // and 1 otherwise, and 2 gives 2. Any other index leaves the floor's grille unchanged.
        const int interieure = o.Indice(C::AdvOfficeRadioGroup2);
        if (interieure == 0)
            e.Grille = 0;
        else if (interieure == 1)
            e.Grille = o.Indice(C::cbOuvrants) == OuvrantSepluk ? 2 : 1;
        else if (interieure == 2)
            e.Grille = 2;
        // The exterior grille index selects a code from this table: 0 to 5, 1 to 6, 2 to 7, 3 to
        // 8, 4 to 4. An index outside 0 to 4 leaves the floor's exterior grille unchanged.
        static constexpr uint8_t kExterieures[] = {5, 6, 7, 8, 4};
        const int exterieure = o.Indice(C::AdvOfficeRadioGroup3);
        if (exterieure >= 0 && exterieure <= 4)
            e.GrilleExterieure = kExterieures[exterieure];
        LitOptionsEtage(o, TGroupeOptionsModeVolet::Ouvrants, e);
        // The Sepluk trigger is stored as the list's text, not as an index.
        e.SSeplukDeclencheur = o.TexteListe(C::comboDeclencheurSepluk);
        e.FenlurkPanneauHauteurReservation = Entier(o.Texte(C::edHauteurReservation));
        e.FenlurkPanneauLargeurReservation = Entier(o.Texte(C::edLargeurReservation));
        e.FenlurkPanneauJeuSouhaite = Entier(o.Texte(C::edJeuSouhaite));
        break;
    }
    default: break;
    }
}
