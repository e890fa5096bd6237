/*
 * Drives the shutter selection mode. The screen state s, the option store m_options and the
 * working floor m_etage are kept in step, while the result lists m_listes feed one grid model per
 * result tab. FormShow creates the floor and sets the defaults, and FormClose drops it and frees
 * the lists; each method that needs the floor returns early without one. Almost every edit goes
 * through Modifie or a similar handler: it clears the grids, which also disables printing, and
 * rereads the inputs into the floor. AfficherResultats fills the grids from the lists. Choisit
 * writes a row into the floor and enables printing, and FicheImpression copies the floor for the
 * print.
 */
#include "DesignDialogs/Engine/ModeVolet/ModeVolet.h"

#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "StudyModel/Engine/Etude/ComparaisonEtage.h"
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>

using C = TControleInitCol;

namespace {

// Indexed by the mounting 0 to 2; Montage rejects any other value before indexing.
const char *const kImagesMontage[] = {"Tolmuz_arrasant.jpg", "Tolmuz_penetrant.jpg", "Tolmuz_intermediaire.jpg"};
// Same order as kOngletsOuvrant and the cbOuvrants index (Fenlurk, Fenlurk panneau, Sepluk).
// ChangePage clamps the index and ChangeOuvrant rejects one outside 0 to 2.
const char *const kImagesOuvrant[] = {"FenlurkG.png", "FenlurkPanneauG.png", "Sepluk.png"};
const TOngletResultat kOngletsOuvrant[] = {OngletFenlurk, OngletFenlurkPanneau, OngletSepluk};

// Supply air adds a fourth rating at index 3, the index that AppliqueExtraction selects for
// supply.
QStringList ItemsDegreDujamir(bool amenee)
{
    QStringList items{QStringLiteral("CF 1H"), QStringLiteral("CF 1H30"), QStringLiteral("CF 2H")};
    if (amenee)
        items << QStringLiteral("PF 2H");
    return items;
}

} // namespace

// Each source left empty falls back to the global one. m_options is built from m_expert, so this
// relies on m_expert being declared before m_options, because members are initialised in
// declaration order.
TModeVolet::TModeVolet(const TSourcesModeVolet &sources)
    : m_expert(sources.expert ? sources.expert : &ParametresExpert()),
      m_volets(sources.volets ? sources.volets : &Lst_Volets()),
      m_lstGrilles(sources.grilles ? sources.grilles : &Lst_Grilles()),
      m_dossierDonnees(sources.dossierDonnees.isEmpty() ? GetRepertoireDonnees() : sources.dossierDonnees),
      m_options(std::make_unique<TOptionsInitCol>(m_expert))
{
    // The mode's own texts where its option tabs differ from the set-up
    // dialog's; its Sepluk trigger is always fitted.
    TOptionsInitCol &o = *m_options;
    o.DefinitLegende(C::cbFenlurkDeclencheur, QStringLiteral("DECLENCHEUR FENLURK"));
    o.DefinitLegende(C::cbFenlurkPDeclencheur, QStringLiteral("DECLENCHEUR FEN. PANNEAU 2012"));
    o.DefinitItems(C::cbRearmZobu, {QStringLiteral("REAR. B20597 24/48V")}, 0);
    o.DefinitLegende(C::lbDecalageO, QStringLiteral("Hauteur plinthe"));
    o.DefinitValeur(C::checkDeclencheurSepluk, 1);
    o.DefinitActif(C::checkDeclencheurSepluk, false);
    // The product index is set before cbOuvrantsChange, so the dependent controls follow Fenlurk.
    o.DefinitValeur(C::cbOuvrants, OuvrantFenlurk);
    o.cbOuvrantsChange();
    m_grilles[Onglet1V].marquage = TMarquageGrille::Bandes;
    m_grilles[Onglet2V].marquage = TMarquageGrille::Bandes;
    m_grilles[OngletBrodimexa].marquage = TMarquageGrille::Brodimexa;
    m_grilles[OngletFenlurk].marquage = TMarquageGrille::Noir;
    m_grilles[OngletSepluk].marquage = TMarquageGrille::Sepluk;
    // Every tab's grid starts empty, with its marking set above.
    for (int i = 0; i < kNombreOngletsResultat; ++i)
        VideModeleGrille(m_grilles[static_cast<std::size_t>(i)], false);
}

TModeVolet::~TModeVolet() = default;

// Showing and closing ---------------------------------------------------------

void TModeVolet::FormShow()
{
    // Texts refused in an earlier session are forgotten, so flows and walls are read from their
    // fields again.
    m_textesRefuses.clear();
    s.msgAvertissementDujamir = false;
    s.page = PageMvKrabel;
    s.sousPage[PageMvKrabel] = SousPageMvDonnees;
    s.ongletsVisibles.fill(false);
    s.ongletsVisibles[Onglet1V] = s.ongletsVisibles[Onglet2V] = true;
    s.ongletActif = Onglet1V;
    // A new floor: number 0, shutter nature, TypeEtage 0 (extraction). It must exist before
    // InitialiserValeursParDefaut, which reads its Dujamir defaults, and before MontagePied, whose
    // Modifie rereads the inputs into it.
    m_etage = std::make_unique<TEtage>(0, NatureVolet, 0);
    InitialiserValeursParDefaut();
    // The page was set to Krabel above, so the 1V and 2V grids are emptied the Krabel way.
    EffacerResultats();

    s.amenee[PageMvKrabel] = s.amenee[PageMvDujamir] = false;
    s.rb_cfItems = ItemsDegreDujamir(false);
    s.rb_cf = 0;
    s.rb_cf_zobu = 1;
    s.degreHovimat = 1;
    s.degreKrabel = DegreKrabel1h30;
    s.degreKrabel1hActif = false;
    s.montageZobu = 0;
    MontagePied();

    TOptionsInitCol &o = *m_options;
    s.lbDecalageV = s.lbDecalageKrabel = QStringLiteral("Hauteur corniche");
    s.edDecalageV = s.edELV = s.edDecalageKrabel = s.edEpLatKrabel = QStringLiteral("0");
    o.DefinitTexte(C::edDecalageO, QStringLiteral("100"));
    o.DefinitTexte(C::edHauteurOuvrant, QStringLiteral("1200"));
    o.DefinitTexte(C::edLargeurOuvrant, QStringLiteral("1500"));

    s.rb_grille = 0;
    s.grilleKrabel = GrilleKrabelFusion;
    s.decalageVVisible = s.decalageKrabelVisible = false;
    s.cbGrillesEsthetiquesVolets = 0;
    o.DefinitVisible(C::gb_qwa, false);

    s.cbContrainteL = false;
    s.piquage = 0;
    s.imageConduitZobu = s.imageZobuGrille = 1;

    s.cbTypeKrabel = s.cbTypeDesenfumageVolet = s.cbTypeDesenfumageOuvrant = 0;
    o.DefinitValeur(C::cbUtiliserReservation, 0);
    for (C id : {C::edJeuSouhaite, C::edLargeurReservation, C::edHauteurReservation})
        o.DefinitTexte(id, QStringLiteral("0"));
    // ChangeOuvrant changes the visible tabs and the active tab, so the next three lines restore
    // the Krabel tabs.
    ChangeOuvrant(OuvrantFenlurk);
    s.ongletsVisibles.fill(false);
    s.ongletsVisibles[Onglet1V] = s.ongletsVisibles[Onglet2V] = true;
    s.ongletActif = Onglet1V;

    MontagePied();
    // Extraction applies to s.page, which is still Krabel here.
    Extraction();
    // The Krabel page as entering it sets it: the duct inputs shown, its
    // result tabs, whatever page the form was closed on.
    ChangePage(PageMvKrabel);
}

void TModeVolet::FormClose()
{
    // Without a floor, LectureSaisiesEtage, Choisit, the tunnel network methods and
    // FicheImpression do nothing or return an empty result until the next FormShow.
    m_etage.reset();
    LibererResultatsVolets(m_listes);
}

void TModeVolet::InitialiserValeursParDefaut()
{
    // Default flows are 3600 on each page, and velocities are 8, or 5 for openings.
    // MetAJourPassagesLibres follows so the free-area labels match these values.
    s.ed_deb_volet = s.edDebitKrabel = s.ed_deb_zobu = s.edDebitOuvrant = QStringLiteral("3600");
    s.ed_vit_volet.Definit(8);
    s.seVitesseKrabel.Definit(8);
    s.ed_vit_zobu.Definit(8);
    s.seVitesseOuvrant.Definit(5);
    MetAJourPassagesLibres();
    s.ed_haut = QStringLiteral("2700");
    s.ed_l = s.ed_h = QStringLiteral("600");
    s.Edit4 = s.edEpaisseurConduitZobu = QStringLiteral("30");
    s.ed_nb_coud_zobu = QStringLiteral("1");

    // The Dujamir choices of a new shutter floor.
    const TEtage &e = *m_etage;
    s.cbJointVisse = e.JointVisse;
    // A floor mounting above 2 (the tunnel codes 3 and 4) falls back to 0. Montage also sets the
    // image, clears the grids and sizes the sleeve.
    Montage(PageMvDujamir, e.TypeMontage <= 2 ? e.TypeMontage : 0);
    s.rb_cc = e.ContreCadre;
    // Grille 255 (none) is shown as choice 3, the inverse of LectureSaisiesEtage.
    s.rb_grille = e.Grille == 255 ? 3 : e.Grille;
    s.rb_cf = e.DegreCoupeFeu;
    s.rb_meca = e.Mecanisme;
    s.rb_mot = e.Motorisation;

    TOptionsInitCol &o = *m_options;
    // Options ticked in a new session.
    for (C id : {C::cb_DECL, C::cb_Dcu2, C::cb_fcu2, C::cb_DECLKrabel, C::cb_Fixat3, C::checkHovimatContac,
                 C::cb_dec_zobu, C::cb_fc_zobu, C::cb_dc_zobu, C::AdvOfficeCheckBox1, C::AdvOfficeCheckBox2,
                 C::AdvOfficeCheckBox3})
        o.DefinitValeur(id, 1);
    // Options unticked in a new session.
    for (C id : {C::cb_Adapt1, C::cb_Capom, C::cb_dcb2, C::cb_fcb2, C::cb_charn, C::cb_Ral1, C::cb_ral2, C::cb_ral4,
                 C::cb_ral1qzh, C::cb_ral2qzh, C::cb_ral4qzh, C::cb_noyd, C::checkHovimatFcu2, C::CheckBox1,
                 C::cb_rearm_zobu, C::cb_stop_zobu, C::AdvOfficeCheckBox4, C::AdvOfficeCheckBox5})
        o.DefinitValeur(id, 0);
    // Every variant list starts on its first item.
    for (C id : {C::cb_adaptL, C::cb_capomL, C::cb_declL, C::cb_dcuL, C::cb_FcuL, C::cb_dcbL, C::cb_FcbL,
                 C::cb_declLKrabel, C::cb_Fcu1LKrabel, C::cb_Dcu1LKrabel, C::cb_Fcu2LKrabel, C::cb_Dcu2LKrabel,
                 C::cb_MoteurLKrabel, C::comboModeleGrilleQWEKrabel, C::ComboBox3, C::ComboBox1, C::cb_fincourse,
                 C::ComboBox5, C::cbRearmZobu, C::cbDurnapiZobu, C::cbHovimatContac, C::cbHovimatFcu2,
                 C::cb_fixat3L, C::cb_CharnL, C::cb_ral1L, C::cb_ral2L, C::cb_Ral4L, C::cb_noydL, C::cb_ral1qzhL,
                 C::cb_ral2qzhL, C::cb_ral4qzhL, C::ComboFenlurkDeclencheur, C::ComboFenlurkPDeclencheur,
                 C::ComboFenlurkPFinition, C::comboFenlurkPRemplissage, C::comboDeclencheurSepluk})
        o.DefinitValeur(id, 0);
    // The Brodimexa trigger list starts on item 3, not 0.
    o.DefinitValeur(C::ComboBox2, 3);
}

// Grids ----------------------------------------------------------------------

void TModeVolet::EffacerResultats()
{
    // The second argument is true only for the 1V and 2V grids while the Krabel page is shown.
    // Clearing the grids also disables printing until a row is chosen again.
    for (int i = 0; i < kNombreOngletsResultat; ++i)
        VideModeleGrille(m_grilles[static_cast<std::size_t>(i)],
                         (i == Onglet1V || i == Onglet2V) && s.page == PageMvKrabel);
    s.impressionActive = false;
}

void TModeVolet::AfficherResultats()
{
    EffacerResultats();
    const TListesResultatsVolets &l = m_listes;
    // Indexed by tab number in the loop below, so the entries must stay in the order of the tab
    // constants. 1V and 2V show the standard list, or the Krabel list when the standard one is
    // empty; Choisit makes the same test to know which catalogue a row came from.
    const ListeResultatsVolets *listes[kNombreOngletsResultat] = {
        l.ResultatsVoletsStandard1V.EstVide() ? &l.ResultatsVoletsKrabel1V : &l.ResultatsVoletsStandard1V,
        l.ResultatsVoletsStandard2V.EstVide() ? &l.ResultatsVoletsKrabel2V : &l.ResultatsVoletsStandard2V,
        &l.ResultatsVoletsPlafond,
        &l.ResultatsVoletsTunnel,
        &l.ResultatsVoletsBrodimexa,
        &l.ResultatsVoletsFenlurk,
        &l.ResultatsVoletsFenlurkPanneau,
        &l.ResultatsVoletsSepluk,
    };
    for (int onglet : {Onglet1V, Onglet2V, OngletZobu, OngletHovimat, OngletBrodimexa, OngletFenlurk,
                       OngletFenlurkPanneau, OngletSepluk}) {
        TModeleGrilleVolet &g = m_grilles[static_cast<std::size_t>(onglet)];
        RemplitModeleGrille(g, *listes[onglet], MotifSansResultat(onglet));
        // After the tunnel grids are filled, the size may be chosen by itself.
        if (onglet == OngletZobu || onglet == OngletHovimat)
            ChoixAutomatiqueZobu(onglet);
    }
}

// At the column foot of a duct on the 50 mm grid, the largest size is the
// one: the grid chooses its last row by itself (the ceiling shutter, chosen
// second, stays in the floor). Only the tunnel page's search chooses: the
// tunnel lists outlive a visit of the page, and another page's search must
// not print what that page does not show.
void TModeVolet::ChoixAutomatiqueZobu(int onglet)
{
    const int W = StrToIntSansErreur(s.ed_l);
    const int D = StrToIntSansErreur(s.ed_h);
    const TModeleGrilleVolet &g = m_grilles[static_cast<std::size_t>(onglet)];
    // Example: a width of 600 and a depth of 600 are both multiples of 50, so on the tunnel page
    // with foot mounting the last row (rows count from 1) is chosen. A width of 610 leaves the
    // choice to the user.
    if (s.page == PageMvZobu && s.montageZobu == 0 && W % 50 == 0 && D % 50 == 0 && g.AResultats())
        Choisit(onglet, static_cast<int>(g.lignes.size()));
}

bool TModeVolet::Choisit(int onglet, int ligne)
{
    // Rows count from 1. The call returns false for a bad tab, a missing floor, an out-of-range
    // row, or when SetVoletChoisi refuses the row; ligneChoisie and printing change only on
    // success.
    if (onglet < 0 || onglet >= kNombreOngletsResultat || !m_etage)
        return false;
    TModeleGrilleVolet &g = m_grilles[static_cast<std::size_t>(onglet)];
    if (ligne <= 0 || ligne > static_cast<int>(g.lignes.size()))
        return false;
    const TLigneGrilleVolet &l = g.lignes[static_cast<std::size_t>(ligne - 1)];
    const bool standard = onglet == Onglet2V ? !m_listes.ResultatsVoletsStandard2V.EstVide()
                                             : !m_listes.ResultatsVoletsStandard1V.EstVide();
    const TChoixGrilleVolet c = ChoixGrilleVolet(onglet, indices, standard);
    if (!SetVoletChoisi(*m_etage, *m_volets, c.nature, c.ligneCatalogue, c.famille, l.section, l.pdc, l.largeur,
                        l.hauteur, c.genre, static_cast<uint32_t>(std::max(0, m_expert->EpaisseurVolet()))))
        return false;
    g.ligneChoisie = ligne;
    // The inputs are reread after the choice, because some rules depend on the chosen size (the
    // Krabel motor, for example).
    LectureSaisiesEtage();
    s.impressionActive = true;
    // For an opening, only the option group of the chosen tab is shown.
    if (c.nature == NatureOuvrant) {
        m_options->DefinitVisible(C::gbBrodimexa, onglet == OngletBrodimexa);
        m_options->DefinitVisible(C::gbFenlurk, onglet == OngletFenlurk);
        m_options->DefinitVisible(C::gbFenlurkPanneau, onglet == OngletFenlurkPanneau);
        m_options->DefinitVisible(C::gbSepluk, onglet == OngletSepluk);
    }
    return true;
}

double TModeVolet::CoefficientBulle(int onglet) const
{
    constexpr double kGrille = 0.9134;
    if (onglet == Onglet1V || onglet == Onglet2V) {
        // On the Dujamir page, grilles 0 to 2 apply the grille coefficient; choice 3 (no grille)
        // gives 1.0.
        if (s.page == PageMvDujamir)
            return s.rb_grille >= 0 && s.rb_grille <= 2 ? kGrille : 1.0;
        if (s.page == PageMvKrabel) {
            // Krabel with no grille, or with type index 2, gives 1.0. The steel grille gives 0.96,
            // and any other grille the common coefficient.
            if (s.grilleKrabel == GrilleKrabelSans || s.cbTypeKrabel == 2)
                return 1.0;
            return s.grilleKrabel == GrilleKrabelAcier ? 0.96 : kGrille;
        }
        return 1.0;
    }
    if (onglet == OngletBrodimexa) {
        const int exterieure = m_options->Indice(C::AdvOfficeRadioGroup3);
        // Brodimexa exterior grilles 0 to 3 apply the coefficient; index 4 or any index outside 0
        // to 3 gives 1.0.
        return exterieure >= 0 && exterieure < 4 ? kGrille : 1.0;
    }
    return 1.0;
}

// Returns an empty text for a bad tab or row. Otherwise it shows the row's section with the tab's
// coefficient.
QString TModeVolet::TexteBulle(int onglet, int ligne) const
{
    if (onglet < 0 || onglet >= kNombreOngletsResultat)
        return {};
    const TModeleGrilleVolet &g = m_grilles[static_cast<std::size_t>(onglet)];
    if (ligne <= 0 || ligne > static_cast<int>(g.lignes.size()))
        return {};
    return TexteSectionAvecGrille(CoefficientBulle(onglet), g.lignes[static_cast<std::size_t>(ligne - 1)].section);
}

// Interlocks --------------------------------------------------------------------

bool TModeVolet::ChangePage(int page)
{
    // An out-of-range page changes nothing and returns false. The return value is true only when
    // entering the Dujamir page, so the caller can show its warning once.
    if (page < 0 || page >= kNombrePagesModeVolet)
        return false;
    s.msgAvertissementDujamir = false;
    // The page shown brings its own result tab: as any change of the result
    // tab, no row stays chosen and nothing is printable until a row of this
    // page is chosen.
    OublieChoix();
    TOptionsInitCol &o = *m_options;
    // Each page keeps its own extraction or supply choice, so the target page's flag drives the
    // controls below.
    const bool amenee = s.amenee[static_cast<std::size_t>(page)];
    s.ongletsVisibles.fill(false);
    s.sousPage[static_cast<std::size_t>(page)] = SousPageMvDonnees;
    s.dimensionsConduitVisibles = page != PageMvOuvrant;
    s.lbCoteNominalesQWE = s.lbQWEAmeneeDAir = false;
    // Extraction or supply air of the target page: the shared offset, "Hors
    // circulation" and the velocity maximum of the page.
    auto typeDesenfumage = [&](TSpinModeVolet *vitesse) {
        // The shared offset is shown only for supply air on the Krabel and tunnel pages. The
        // lambda tests the target page, not s.page.
        s.decalageKrabelVisible = amenee && page != PageMvDujamir && page != PageMvOuvrant;
        s.checkHorsCouloirsActif = amenee;
        if (!amenee) {
            s.checkHorsCouloirs = false;
            s.avertissementsHorsCouloirs = false;
        }
        // The minimum is kept. The maximum is 5 for supply and the expert maximum for extraction.
        if (vitesse)
            vitesse->DefinitBornes(vitesse->mini, amenee ? 5 : m_expert->VitesseMaxi());
    };
    s.page = page;
    switch (page) {
    case PageMvZobu:
        s.ongletsVisibles[OngletZobu] = s.ongletsVisibles[OngletHovimat] = true;
        s.ongletActif = OngletHovimat;
        typeDesenfumage(&s.ed_vit_zobu);
        break;
    case PageMvDujamir:
    case PageMvKrabel: {
        s.ongletsVisibles[Onglet1V] = s.ongletsVisibles[Onglet2V] = true;
        s.ongletActif = Onglet1V;
        // Entering Dujamir while Krabel lists hold results, or Krabel while standard lists do,
        // clears the grids and rereads the inputs. This keeps rows of the other range from showing
        // under the new headers.
        const bool autreGamme = page == PageMvDujamir
            ? !(m_listes.ResultatsVoletsKrabel1V.EstVide() && m_listes.ResultatsVoletsKrabel2V.EstVide())
            : !(m_listes.ResultatsVoletsStandard1V.EstVide() && m_listes.ResultatsVoletsStandard2V.EstVide());
        if (autreGamme) {
            EffacerResultats();
            LectureSaisiesEtage();
        }
        const QStringList entetes = EntetesGrilleVolet(page == PageMvKrabel);
        m_grilles[Onglet1V].entetes = m_grilles[Onglet2V].entetes = entetes;
        typeDesenfumage(page == PageMvDujamir ? &s.ed_vit_volet : &s.seVitesseKrabel);
        if (page == PageMvKrabel) {
            s.lbCoteNominalesQWE = s.grilleKrabel == GrilleKrabelQWE;
            s.lbQWEAmeneeDAir = s.lbCoteNominalesQWE && amenee;
        }
        s.msgAvertissementDujamir = page == PageMvDujamir;
        break;
    }
    case PageMvOuvrant: {
        // The product index is clamped to 0 to 2 before indexing the arrays; for example, -1 gives
        // Fenlurk.
        const int ouvrant = std::clamp(o.Indice(C::cbOuvrants), 0, 2);
        s.ongletsVisibles[kOngletsOuvrant[ouvrant]] = true;
        s.ongletActif = kOngletsOuvrant[ouvrant];
        s.imgProduitOuvrant = QString::fromLatin1(kImagesOuvrant[ouvrant]);
        typeDesenfumage(nullptr);
        break;
    }
    }
    // The flag is read and reset, so it never stays set between calls.
    const bool avertir = s.msgAvertissementDujamir;
    s.msgAvertissementDujamir = false;
    return avertir;
}

void TModeVolet::ChangeSousPage(int page, int sousPage)
{
    if (page < 0 || page >= kNombrePagesModeVolet)
        return;
    s.sousPage[static_cast<std::size_t>(page)] = sousPage;
    // Showing a Krabel sub-page refreshes its grille groups.
    if (page == PageMvKrabel)
        GroupesGrilleKrabel();
}

void TModeVolet::Extraction() { AppliqueExtraction(false); }
void TModeVolet::Amenee() { AppliqueExtraction(true); }

// Applies only to the page shown, and ends by clearing the results. Supply sets TypeEtage 1, the
// rating list with "PF 2H" selected (index 3), the "Hauteur plinthe" label with an offset of
// "100", a default velocity of 5 and mechanism 0. Extraction sets TypeEtage 0, rating 0, "Hauteur
// corniche" with "0", velocity 8 and mechanism 1.
void TModeVolet::AppliqueExtraction(bool amenee)
{
    s.amenee[static_cast<std::size_t>(s.page)] = amenee;
    if (m_etage)
        m_etage->TypeEtage = amenee ? 1 : 0;
    s.rb_cfItems = ItemsDegreDujamir(amenee);
    s.rb_cf = amenee ? 3 : 0;
    const QString libelle = amenee ? QStringLiteral("Hauteur plinthe") : QStringLiteral("Hauteur corniche");
    s.lbDecalageV = s.lbDecalageKrabel = libelle;
    s.edDecalageV = s.edDecalageKrabel = amenee ? QStringLiteral("100") : QStringLiteral("0");
    s.decalageVVisible = amenee;
    // The shared offset belongs to the Krabel and tunnel pages; the Dujamir
    // page has its own.
    s.decalageKrabelVisible = amenee && (s.page == PageMvKrabel || s.page == PageMvZobu);
    // The maximum applies to all three shutter velocity spins. The opening spin's maximum stays 5
    // in both cases.
    const int maxi = amenee ? 5 : m_expert->VitesseMaxi();
    for (TSpinModeVolet *v : {&s.ed_vit_volet, &s.ed_vit_zobu, &s.seVitesseKrabel})
        v->DefinitBornes(v->mini, maxi);
    s.seVitesseOuvrant.DefinitBornes(s.seVitesseOuvrant.mini, 5);
    // The Krabel page also resets its rating to 1h30, and the 1h choice is enabled only for
    // supply. The tunnel page resets its rating to 1.
    const int vitesse = amenee ? 5 : 8;
    switch (s.page) {
    case PageMvKrabel:
        s.degreKrabel = DegreKrabel1h30;
        s.degreKrabel1hActif = amenee;
        s.seVitesseKrabel.Definit(vitesse);
        break;
    case PageMvZobu:
        s.degreHovimat = 1;
        s.ed_vit_zobu.Definit(vitesse);
        break;
    case PageMvOuvrant: s.seVitesseOuvrant.Definit(vitesse); break;
    default: s.ed_vit_volet.Definit(vitesse); break;
    }
    s.rb_meca = amenee ? 0 : 1;
    s.checkHorsCouloirsActif = amenee;
    if (!amenee) {
        s.checkHorsCouloirs = false;
        s.avertissementsHorsCouloirs = false;
    }
    s.lbCoteNominalesQWE = s.page == PageMvKrabel && s.grilleKrabel == GrilleKrabelQWE;
    s.lbQWEAmeneeDAir = s.lbCoteNominalesQWE && s.amenee[PageMvKrabel];
    MetAJourPassagesLibres();
    EffacerResultats();
}

// Sleeve depth d = T - W (T the expert shutter thickness, W the wall). A
// wall thicker than the shutter is first brought back to the shutter's
// thickness, so the sleeve never goes negative.
void TModeVolet::RegleManchon(int page, int montage)
{
    // Only the Krabel page uses the Krabel fields; any other page uses the Dujamir fields.
    const bool krabel = page == PageMvKrabel;
    QString &paroi = krabel ? s.edEpConduitKrabel : s.Edit4;
    TSpinModeVolet &manchon = krabel ? s.seManchonKrabel : s.seManchon;
    const int T = m_expert->EpaisseurVolet();
    int W = 0;
    // A refused wall text gives W without rewriting the field. Otherwise a wall thicker than the
    // shutter rewrites the field: with T 100 and "150", the field becomes "100" and W is 100.
    if (!ParoiRefusee(krabel, W)) {
        W = StrToIntSansErreur(paroi);
        if (T < W) {
            paroi = QString::number(T);
            W = T;
        }
    }
    // Example: T 100 and W 30 give d 70.
    const int d = T - W;
    switch (montage) {
    case 0:
        manchon.actif = true;
        // Flush mounting (0) sets the sleeve to at least d. The upper bound std::max(d, 3000)
        // stays at or above the lower bound even when d exceeds 3000.
        manchon.DefinitBornes(d, std::max(d, 3000));
        break;
    case 1:
        // Mounting 1 disables the sleeve.
        manchon.actif = false;
        manchon.DefinitBornes(0, 0);
        break;
    default:
        manchon.actif = true;
        // Mounting 2 sets the sleeve between 0 and d; with d 70 the sleeve spans 0 to 70.
        manchon.DefinitBornes(0, d);
        break;
    }
    manchon.Definit(d);
}

void TModeVolet::Montage(int page, int montage)
{
    // Only the Krabel and Dujamir pages have a mounting, and only values 0 to 2 are accepted; any
    // other call is ignored.
    if ((page != PageMvKrabel && page != PageMvDujamir) || montage < 0 || montage > 2)
        return;
    (page == PageMvKrabel ? s.montageKrabel : s.montageDujamir) = montage;
    (page == PageMvKrabel ? s.imgMontageKrabel : s.imgMontageDujamir) = QString::fromLatin1(kImagesMontage[montage]);
    EffacerResultats();
    RegleManchon(page, montage);
}

void TModeVolet::SaisitParoi(int page, const QString &texte)
{
    const bool krabel = page == PageMvKrabel;
    (krabel ? s.edEpConduitKrabel : s.Edit4) = texte;
    const int T = m_expert->EpaisseurVolet();
    int W = StrToIntSansErreur(texte);
    // A wall over the shutter thickness is cut down to it in the field, as RegleManchon does,
    // before the sleeve is set from W.
    if (T < W) {
        (krabel ? s.edEpConduitKrabel : s.Edit4) = QString::number(T);
        W = T;
    }
    ManchonSelonParoi(krabel, W);
    Modifie();
}

// A wall thickness its field refuses, read as the shutter reads a wall, the
// text staying as typed: thicker than the shutter, the shutter's thickness; a
// text that is no whole number, 0. Never the figure typed on the way to it.
bool TModeVolet::ParoiRefusee(bool krabel, int &W) const
{
    // Refused texts are keyed by the field name given to TexteRefuse; the Dujamir wall field is
    // "Edit4".
    const auto t = m_textesRefuses.constFind(krabel ? QStringLiteral("edEpConduitKrabel") : QStringLiteral("Edit4"));
    if (t == m_textesRefuses.cend())
        return false;
    // Example with T 100: "-5" gives 0, "250" gives 100, and a text that is not a number gives
    // whatever StrToIntSansErreur returns, clamped to 0 to 100.
    W = std::clamp(StrToIntSansErreur(*t), 0, m_expert->EpaisseurVolet());
    return true;
}

// The sleeve left by a wall of W mm: T - W, which bounds the sleeve from
// below when the shutter is flush with the wall and from above when it sits
// part-way in.
void TModeVolet::ManchonSelonParoi(bool krabel, int W)
{
    const int montage = krabel ? s.montageKrabel : s.montageDujamir;
    TSpinModeVolet &manchon = krabel ? s.seManchonKrabel : s.seManchon;
    // Only the bound tied to the wall moves. Flush mounting raises the minimum to d, mounting 2
    // lowers the maximum to d, and mounting 1 keeps its bounds.
    const int d = m_expert->EpaisseurVolet() - W;
    if (montage == 0)
        manchon.DefinitBornes(d, manchon.maxi);
    else if (montage == 2)
        manchon.DefinitBornes(manchon.mini, d);
    manchon.Definit(d);
}

// Tunnel foot mounting with the trainasse commands hidden. Modifie rereads it into the floor as
// TypeMontage 4.
void TModeVolet::MontagePied()
{
    s.montageZobu = 0;
    s.commandesTrainasse = false;
    Modifie();
}

// Trainasse mounting shows its commands; the floor receives TypeMontage 3.
void TModeVolet::MontageTrainasse()
{
    s.montageZobu = 1;
    s.commandesTrainasse = true;
    Modifie();
}

// The opening spin is left out, so its maximum stays 5.
void TModeVolet::AppliqueVitesseMaxi(int maximum)
{
    for (TSpinModeVolet *v : {&s.ed_vit_volet, &s.ed_vit_zobu, &s.seVitesseKrabel})
        v->DefinitBornes(v->mini, maximum);
    MetAJourPassagesLibres();
}

void TModeVolet::MetAJourPassagesLibres()
{
    // A refused flow reads as no flow, as a text that is no whole number does.
    const auto debit = [this](const char *nom, const QString &texte) {
        // A field with a refused text yields an empty text, and its label is computed as for no
        // flow.
        return m_textesRefuses.contains(QLatin1String(nom)) ? QString() : texte;
    };
    s.lbPassageLibreKrabel = TextePassageLibre(debit("edDebitKrabel", s.edDebitKrabel), s.seVitesseKrabel.valeur);
    s.lbPassageLibreZobu = TextePassageLibre(debit("ed_deb_zobu", s.ed_deb_zobu), s.ed_vit_zobu.valeur);
    s.lbPassageLibreBrd = TextePassageLibre(debit("edDebitOuvrant", s.edDebitOuvrant), s.seVitesseOuvrant.valeur);
    s.lbPassageLibre = TextePassageLibre(debit("ed_deb_volet", s.ed_deb_volet), s.ed_vit_volet.valeur);
}

// A refused text is remembered by field name, clears the results and, for the wall fields, resizes
// the sleeve from the refused value. An accepted text only removes the entry. Both cases refresh
// the free-area labels.
void TModeVolet::TexteRefuse(const QString &nomChamp, bool refuse, const QString &texte)
{
    if (refuse) {
        m_textesRefuses.insert(nomChamp, texte);
        EffacerResultats();
        const bool krabel = nomChamp == QLatin1String("edEpConduitKrabel");
        int W = 0;
        if ((krabel || nomChamp == QLatin1String("Edit4")) && ParoiRefusee(krabel, W))
            ManchonSelonParoi(krabel, W);
    } else {
        m_textesRefuses.remove(nomChamp);
    }
    MetAJourPassagesLibres();
}

// The order matters: the results are cleared and the inputs reread first, then the reactions tied
// to the emitter run.
void TModeVolet::Modifie(const QString &emetteur)
{
    EffacerResultats();
    LectureSaisiesEtage();
    if (emetteur == QLatin1String("checkHorsCouloirs")) {
        s.avertissementsHorsCouloirs = s.checkHorsCouloirs;
    } else if (emetteur == QLatin1String("rb_cf_zobu")) {
        // Any change of the tunnel rating is forced back to 1, the only rating offered.
        s.rb_cf_zobu = 1; // the tunnel shutter is only made in two hours
    } else if (emetteur.startsWith(QLatin1String("rbGrilleKrabel")) || emetteur == QLatin1String("rbKrabelGrilleAcier")) {
        // A Krabel grille change refreshes the QWE labels and the grille groups.
        s.lbCoteNominalesQWE = s.grilleKrabel == GrilleKrabelQWE;
        s.lbQWEAmeneeDAir = s.lbCoteNominalesQWE && s.amenee[PageMvKrabel];
        GroupesGrilleKrabel();
    }
}

void TModeVolet::OptionOuvrantOuZobu(const QString &emetteur)
{
    // Option changes are reread without clearing the results, except for the two options listed
    // below.
    LectureSaisiesEtage();
    // The insulation and the motor change the blade opening's free areas.
    if (emetteur == QLatin1String("cbFenlurkIsolation") || emetteur == QLatin1String("cbFenlurkMoteur"))
        EffacerResultats();
}

void TModeVolet::ChangeGrilleDujamir(int indice)
{
    s.rb_grille = indice;
    EffacerResultats();
    // Grille 1 shows the QWA group and grille 2 the QZH group.
    m_options->DefinitVisible(C::gbOptionsVolet, true);
    m_options->DefinitVisible(C::gb_qwa, indice == 1);
    m_options->DefinitVisible(C::gb_qzh, indice == 2);
}

void TModeVolet::ChangeGrillesEsthetiques(int indice)
{
    s.cbGrillesEsthetiquesVolets = indice;
    EffacerResultats();
    m_options->DefinitVisible(C::gbOptionsVolet, true);
    m_options->DefinitVisible(C::gb_qwa, indice == 1);
}

void TModeVolet::GroupesGrilleKrabel()
{
    TOptionsInitCol &o = *m_options;
    o.DefinitVisible(C::gbQWA007Krabel, s.grilleKrabel == GrilleKrabelQWA);
    o.DefinitVisible(C::gbModeleQWEKrabel, s.grilleKrabel == GrilleKrabelQWE);
    // The lock clips exist only with the fusion grille; with any other grille they are disabled
    // and unticked.
    const bool clips = s.grilleKrabel == GrilleKrabelFusion;
    o.DefinitActif(C::cbKrabelClipsBlocage, clips);
    if (!clips)
        o.DefinitValeur(C::cbKrabelClipsBlocage, 0);
}

void TModeVolet::ChangeOuvrant(int ouvrant)
{
    // Indices outside 0 to 2 are ignored.
    if (ouvrant < 0 || ouvrant > 2)
        return;
    m_options->DefinitValeur(C::cbOuvrants, ouvrant);
    m_options->cbOuvrantsChange();
    for (TOngletResultat onglet : kOngletsOuvrant)
        s.ongletsVisibles[onglet] = onglet == kOngletsOuvrant[ouvrant];
    // The Brodimexa tab stays hidden whichever product is chosen here.
    s.ongletsVisibles[OngletBrodimexa] = false;
    s.imgProduitOuvrant = QString::fromLatin1(kImagesOuvrant[ouvrant]);
    ChangeOngletResultat(kOngletsOuvrant[ouvrant]);
}

void TModeVolet::ChangeOngletResultat(int onglet)
{
    if (onglet < 0 || onglet >= kNombreOngletsResultat)
        return;
    TOptionsInitCol &o = *m_options;
    // The interior grille index is saved before the tab's set-up, which may replace that list's
    // items, and is restored below.
    const int grilleInterieure = o.Indice(C::AdvOfficeRadioGroup2);
    // Changing the result tab drops any chosen row and disables printing.
    OublieChoix();
    s.ongletActif = onglet;
    switch (onglet) {
    case OngletBrodimexa:
        o.DefinitVisible(C::gbBrodimexa, true);
        for (C id : {C::gbFenlurk, C::gbFenlurkPanneau, C::gbSepluk, C::gbReservation, C::cbUtiliserReservation})
            o.DefinitVisible(id, false);
        o.DefinitLegende(C::AdvOfficeRadioGroup1, QStringLiteral("Contre-cadre :"));
        for (C id : {C::gbContraintes, C::AdvOfficeRadioGroup2, C::AdvOfficeRadioGroup3})
            o.DefinitVisible(id, true);
        o.DefinitItems(C::AdvOfficeRadioGroup2,
                       {QStringLiteral("QWAP 007"), QStringLiteral("QWAP"), QStringLiteral("Sans")}, 0);
        break;
    case OngletFenlurk:
    case OngletFenlurkPanneau:
    case OngletSepluk: o.cbOuvrantsChange(); break;
    case OngletZobu:
        o.DefinitVisible(C::gbOptionsZobu, false);
        o.DefinitVisible(C::gbOptionsHovimat, false);
        break;
    case OngletHovimat:
        o.DefinitVisible(C::gbOptionsZobu, false);
        o.DefinitVisible(C::gbOptionsHovimat, true);
        break;
    default: break;
    }
    // The saved index is kept when the new list still has it, else 0. Example: index 2 is kept
    // with three items; with two items it becomes 0.
    const int n = static_cast<int>(o.Etat(C::AdvOfficeRadioGroup2).items.size());
    o.DefinitValeur(C::AdvOfficeRadioGroup2, grilleInterieure >= 0 && grilleInterieure < n ? grilleInterieure : 0);
}

// Unchooses every grid's row and disables printing.
void TModeVolet::OublieChoix()
{
    for (TModeleGrilleVolet &g : m_grilles)
        g.ligneChoisie = -1;
    s.impressionActive = false;
}

// Tunnel networks ---------------------------------------------------------------

void TModeVolet::PrepareReseauZobu(int mode, TReseau &copie) const
{
    if (!m_etage)
        return;
    // Mode 1 edits the duct network, any other mode the grille network. The editor works on a copy
    // carrying the floor's flow.
    copie.Assign(mode == 1 ? &m_etage->ReseauConduitZobu : &m_etage->ReseauZobuGrille);
    copie.Debit = m_etage->Debit;
    // Both ends take the chosen shutter's size only when a tunnel row is chosen; otherwise they
    // are 0.
    const bool choisi = m_grilles[OngletHovimat].ligneChoisie > 0 || m_grilles[OngletZobu].ligneChoisie > 0;
    for (TComposant *bout : {&copie.Depart, &copie.Arrivee}) {
        bout->Hauteur = choisi ? m_etage->DimensionY : 0;
        bout->Largeur = choisi ? m_etage->DimensionX : 0;
    }
}

void TModeVolet::ValideReseauZobu(int mode, const TReseau &edite)
{
    if (!m_etage)
        return;
    // The edited network replaces the floor's. Its image flag becomes 1 when the network has no
    // element, else 0.
    TReseau &reseau = mode == 1 ? m_etage->ReseauConduitZobu : m_etage->ReseauZobuGrille;
    reseau.Assign(&edite);
    (mode == 1 ? s.imageConduitZobu : s.imageZobuGrille) = reseau.Liste.Count() == 0 ? 1 : 0;
    // The chosen rows are saved before clearing, searched again, then restored when still in
    // range. Only the row index comes back; the floor is not chosen again.
    const int hovimat = m_grilles[OngletHovimat].ligneChoisie;
    const int zobu = m_grilles[OngletZobu].ligneChoisie;
    EffacerResultats();
    Recherche();
    auto remet = [this](int onglet, int ligne) {
        TModeleGrilleVolet &g = m_grilles[static_cast<std::size_t>(onglet)];
        if (ligne > 0 && ligne <= static_cast<int>(g.lignes.size()))
            g.ligneChoisie = ligne;
    };
    remet(OngletHovimat, hovimat);
    remet(OngletZobu, zobu);
}

// Print -----------------------------------------------------------------------

TFicheVoletModeVolet TModeVolet::FicheImpression() const
{
    TFicheVoletModeVolet f;
    // Without a floor the sheet is left at its defaults.
    if (!m_etage)
        return f;
    const TEtage &e = *m_etage;
    // The sheet holds its own copy of the floor, so later edits in the mode do not change a sheet
    // already built.
    auto copie = std::make_shared<TEtage>(e.NumEtage, e.Nature, e.TypeEtage);
    CopieEtage(e, *copie);
    f.etage = copie;
    f.vRefClient = s.edRefCli;
    f.vChantier = s.edChantier;
    const TOptionsInitCol &o = *m_options;
    // An index outside the list, such as -1 for none, gives an empty text through QList::value.
    auto texte = [&o](C liste, int indice) { return o.Etat(liste).items.value(indice); };
    switch (e.Nature) {
    case NatureVolet:
        f.vDeclencheur = texte(C::cb_declL, e.IIDeclancheur);
        f.vModeFixation = texte(C::cb_fixat3L, e.IIQWAModeDeFixation);
        f.vDeclencheurKrabel = texte(C::cb_declLKrabel, e.IIDeclancheurKrabel);
        // Natural extraction means type index 2 on the Krabel page when FamilleVolet is 1, and on
        // the shutter page otherwise.
        f.DesenfumageNaturel = (e.FamilleVolet == 1 ? s.cbTypeKrabel : s.cbTypeDesenfumageVolet) == 2;
        break;
    case NatureZobu:
        f.vDeclencheur = texte(C::ComboBox3, e.IIVentEmission);
        f.vDeclencheur2 = texte(C::ComboBox1, e.IIVentRupture);
        f.vDebutCourse = texte(C::ComboBox5, e.IIDebutCourse);
        f.vFinCourse = texte(C::cb_fincourse, e.IIFinCourse);
        break;
    case NatureHovimat:
        f.vDeclencheur = texte(C::cbHovimatContac, e.IIHovimatContac);
        f.vDeclencheur2 = texte(C::cbHovimatFcu2, e.IIHovimatFcu2);
        break;
    case NatureOuvrant:
        f.vHSPOuvrant = e.HauteurSousPlafond;
        f.DesenfumageNaturel = s.cbTypeDesenfumageOuvrant == 2;
        // FormatVentil 6 takes the Fenlurk trigger and 10 the Fenlurk panneau texts. 13 adds no
        // text, and any other value takes the Brodimexa trigger.
        switch (e.FormatVentil) {
        case 6: f.vDeclencheur = texte(C::ComboFenlurkDeclencheur, e.IIFenlurkDeclencheur); break;
        case 10:
            f.vDeclencheur = texte(C::ComboFenlurkPDeclencheur, e.IIFenlurkPanneauDeclencheur);
            f.vModeFixation = texte(C::ComboFenlurkPFinition, e.IIFenlurkPanneauFinition);
            f.vFenlurkPRemplissage = texte(C::comboFenlurkPRemplissage, e.IIFenlurkPRemplissage);
            break;
        case 13: break;
        default: f.vDeclencheur = texte(C::ComboBox2, e.IIDeclencheurBrodimexa); break;
        }
        break;
    default: break;
    }
    return f;
}
