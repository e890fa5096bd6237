/*
 * Keeps one TEtatControle per descriptor row in m_etats, indexed by TControleInitCol. Every change
 * goes through the Definit* setters: most of them skip unchanged values, emit change with the
 * control's id and, for values and texts, run Synchronise to copy into twin fields. Saisit, Clique
 * and Choisit call the same setters and then the control's rule, and rules call setters in turn,
 * so one click can cascade through several controls. Two flags shape that cascade: m_synchronise
 * keeps copies from being copied again, and m_manchonDetache keeps the sleeve pair from copying
 * while a sleeve rule sets each sleeve itself. ValeursDeDepart replays the rules in a fixed order
 * to build a conduit's start state, and OptionsInitCol and VocabulaireInitCol hold the dialog's
 * store and the designed one.
 */
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"

#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/PartColonne.h"
#include "DesignDialogs/Engine/InitCol/PreferencesInitCol.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <algorithm>
#include <initializer_list>

using C = TControleInitCol;

namespace {

// Fields that always hold the same value.
const std::initializer_list<C> kDebits = {C::ed_deb_volet, C::edDebitKrabel, C::ed_deb_zobu, C::edDebitOuvrant};
const std::initializer_list<C> kVitesses = {C::ed_vit_volet, C::seVitesseKrabel, C::ed_vit_zobu, C::seVitesseOuvrant};
const std::initializer_list<C> kManchons = {C::seManchon, C::seEpManchonKrabel};
const std::initializer_list<C> kParois = {C::Edit4, C::edEpConduitKrabel};
const std::initializer_list<C> kLaterales = {C::edELV, C::edEpLatKrabel};
const std::initializer_list<C> kDecalages = {C::edDecalageV, C::edDecalageKrabel, C::edDecalageO};
const std::initializer_list<C> kContrecadres = {C::rb_cc, C::rgContrecadreKrabel};

// Membership test for the groups above; Synchronise uses it to find the group of the control that
// changed.
bool Contient(std::initializer_list<C> groupe, C id) { return std::find(groupe.begin(), groupe.end(), id) != groupe.end(); }

// The controls that the trailing-run mounting of a tunnel shutter enables.
const std::initializer_list<C> kCommandesTrainasse = {C::ed_faux_plaf,  C::ed_long_lin_zobu, C::ed_nb_coud_zobu,
                                                       C::rbProfConduit, C::rbLargConduit,    C::btConduitZobu,
                                                       C::btZobuGrille};

// Pictures of mountings 1 to 3, indexed by montage − 1 in AppliqueMontage; the trailing-run
// picture is set apart in Rb_trainClick.
const char *const kImagesMontage[] = {"Tolmuz_arrasant.jpg", "Tolmuz_penetrant.jpg", "Tolmuz_intermediaire.jpg"};

// Flow field of each product page, in page order.
const C kDebitPage[kNombrePagesInitCol] = {C::edDebitKrabel, C::ed_deb_volet, C::ed_deb_zobu, C::edDebitOuvrant};

// Builds a QString from a UTF-8 literal; cbOuvrantsChange uses it for a caption with accented
// letters.
QString T(const char *utf8) { return QString::fromUtf8(utf8); }

} // namespace

TOptionsInitCol::TOptionsInitCol(TParametresExpert *expert, QObject *parent)
    : QObject(parent), m_expert(expert)
{
    // Runs before anything can connect, so its change and changePages signals reach no listener;
    // m_expert may stay null, see expert().
    Reinitialise();
}

// Falls back to the run's ParametresExpert() when no settings were given, so the rules reading the
// shutter thickness or velocity maximum always have an object.
TParametresExpert &TOptionsInitCol::expert() const { return m_expert ? *m_expert : ParametresExpert(); }

int TOptionsInitCol::EpaisseurVoletExpert() const { return expert().EpaisseurVolet(); }

void TOptionsInitCol::Reinitialise()
{
    const auto &table = DescripteursInitCol();
    // assign replaces every state with a default one, so nothing a rule set before survives; one
    // slot per descriptor in table order, which etat(id) indexing relies on.
    m_etats.assign(table.size(), TEtatControle{});
    for (const TDescripteurControle &d : table) {
        TEtatControle &e = etat(d.id);
        e.legende = d.legende;
        // Fields start from their start text, every other kind from valeurDepart. Only lists and
        // choices copy their items: a radio's items name its exclusive set, which stays in the
        // descriptor.
        if (d.estChamp()) {
            e.texte = d.texteDepart;
        } else if (d.genre == TGenreControle::Radio) {
            e.valeur = d.valeurDepart;
        } else {
            e.valeur = d.valeurDepart;
            if (d.estIndice())
                e.items = d.items;
        }
        e.mini = d.mini;
        e.maxi = d.maxi;
        e.borne = d.genre == TGenreControle::Spin;
        // Frames carry their design visibility in their start value.
        if (d.genre == TGenreControle::Cadre) {
            e.visible = d.valeurDepart != 0;
            e.valeur = 0;
        }
    }
    // Hidden or disabled at design.
    for (C id : {C::Rb_train, C::rbMontage4Krabel, C::rbDegreKrabel1h}) {
        etat(id).visible = false;
        etat(id).actif = false;
    }
    for (C id : {C::rb_mont, C::Lb_long, C::ed_long, C::lb_coud, C::ed_coud, C::ed_long_lin_zobu, C::ed_nb_coud_zobu,
                 C::lbQWEAmeneeDAir, C::lbCoteNominalesQWE})
        etat(id).visible = false;
    for (C id : {C::rbHovimat90, C::cbFenlurkFCU, C::cbFenlurkDCU, C::cbFenlurkPFinition, C::ComboFenlurkPFinition,
                 C::cbFenlurkPRelevant, C::checkDeclencheurSepluk, C::checkHovimatContac})
        etat(id).actif = false;
    for (C id : {C::btConduitZobu, C::btZobuGrille})
        etat(id).valeur = 1; // no network yet
    // The pager returns to the Krabel page on its data sub-pages, with the tunnel and opening tabs
    // hidden.
    m_page = PageKrabel;
    m_sousPages.fill(SousPageDonnees);
    m_onglets = {true, true, false, false};
    // -1 is no control's id: it follows a change of every state at once, before the pager's own
    // signal.
    emit change(-1);
    emit changePages();
}

void TOptionsInitCol::CopieEtatDe(const TOptionsInitCol &autre)
{
    // Copying from itself would only re-emit. The guard flags and m_expert are not copied: each
    // store keeps its own settings pointer.
    if (&autre == this)
        return;
    m_etats = autre.m_etats;
    m_page = autre.m_page;
    m_sousPages = autre.m_sousPages;
    m_onglets = autre.m_onglets;
    m_typeColonne = autre.m_typeColonne;
    emit change(-1);
    emit changePages();
}

const TEtatControle *TOptionsInitCol::Etat(const QString &nom) const
{
    // Looks the name up in the descriptor table and returns the state at that descriptor's id.
    const TDescripteurControle *d = DescripteurControle(nom);
    return d ? &Etat(d->id) : nullptr;
}

QString TOptionsInitCol::TexteListe(C id) const
{
    const TEtatControle &e = Etat(id);
    // The bounds test covers -1 (no choice) and an index left from a longer list; both give an
    // empty text.
    return e.valeur >= 0 && e.valeur < e.items.size() ? e.items.at(e.valeur) : QString();
}

int TOptionsInitCol::Entier(C id) const { return StrToIntSansErreur(Texte(id)); }

// Setting controls ------------------------------------------------------------

void TOptionsInitCol::DefinitTexte(C id, const QString &texte)
{
    TEtatControle &e = etat(id);
    // Equal text returns before any signal or copy; this is what ends a copy chain when twins
    // already agree.
    if (e.texte == texte)
        return;
    e.texte = texte;
    emit change(static_cast<int>(id));
    Synchronise(id);
}

void TOptionsInitCol::DefinitValeur(C id, int valeur)
{
    const TDescripteurControle &d = DescripteurControle(id);
    TEtatControle &e = etat(id);
    switch (d.genre) {
    case TGenreControle::Spin:
        if (e.borne)
            valeur = std::clamp(valeur, e.mini, std::max(e.mini, e.maxi));
        break;
    case TGenreControle::Case:
    case TGenreControle::Radio:
        // Any non-zero value counts as ticked.
        valeur = valeur != 0 ? 1 : 0;
        break;
    case TGenreControle::Liste:
    case TGenreControle::Choix:
        // An index outside the items becomes -1, which TexteListe reads as no choice.
        if (valeur < 0 || valeur >= e.items.size())
            valeur = -1;
        break;
    default:
        break;
    }
    if (d.genre == TGenreControle::Radio && valeur == 1) {
        // A radio button ticked clears the others of its set.
        const QString ensemble = d.items.value(0);
        // The set is the radio's first item. Every other radio with the same first item is cleared
        // here, each with its own change signal but no Synchronise, before this one is stored.
        for (const TDescripteurControle &autre : DescripteursInitCol())
            if (autre.genre == TGenreControle::Radio && autre.id != id && autre.items.value(0) == ensemble
                && etat(autre.id).valeur != 0) {
                etat(autre.id).valeur = 0;
                emit change(static_cast<int>(autre.id));
            }
    }
    // The clearing above runs even when this radio was already ticked; only the store, the signal
    // and the copy are skipped then.
    if (e.valeur == valeur)
        return;
    e.valeur = valeur;
    emit change(static_cast<int>(id));
    Synchronise(id);
}

// Enable, visibility and caption changes emit change but never run Synchronise: twins share values
// and texts, not this state.
void TOptionsInitCol::DefinitActif(C id, bool actif)
{
    TEtatControle &e = etat(id);
    if (e.actif == actif)
        return;
    e.actif = actif;
    emit change(static_cast<int>(id));
}

void TOptionsInitCol::DefinitVisible(C id, bool visible)
{
    TEtatControle &e = etat(id);
    if (e.visible == visible)
        return;
    e.visible = visible;
    emit change(static_cast<int>(id));
}

void TOptionsInitCol::DefinitLegende(C id, const QString &legende)
{
    TEtatControle &e = etat(id);
    if (e.legende == legende)
        return;
    e.legende = legende;
    emit change(static_cast<int>(id));
}

void TOptionsInitCol::DefinitItems(C id, const QStringList &items, int indice)
{
    TEtatControle &e = etat(id);
    // Unlike most setters this always emits and synchronises, even when items and index are
    // unchanged. Example: indice 3 on three items gives -1.
    e.items = items;
    e.valeur = indice >= 0 && indice < items.size() ? indice : -1;
    emit change(static_cast<int>(id));
    Synchronise(id);
}

void TOptionsInitCol::DefinitBornes(C id, int mini, int maxi)
{
    TEtatControle &e = etat(id);
    e.mini = mini;
    e.maxi = maxi;
    e.borne = true;
    emit change(static_cast<int>(id));
    // Re-setting the current value clamps it into the new bounds (spins only), and a clamp that
    // changes it is copied to its twins. Example: velocity 8 with bounds 0..5 becomes 5.
    DefinitValeur(id, e.valeur);
}

void TOptionsInitCol::RetireBornes(C id)
{
    TEtatControle &e = etat(id);
    // Values set later are no longer clamped until DefinitBornes sets bounds again.
    e.borne = false;
    emit change(static_cast<int>(id));
}

void TOptionsInitCol::CopieSiDifferent(C id, const QString &texte)
{
    // The difference check lives in the setters, which return when nothing changes. Non-field
    // targets read the text as an integer, so a non-numeric text gives them 0.
    if (DescripteurControle(id).estChamp())
        DefinitTexte(id, texte);
    else
        DefinitValeur(id, texte.toInt());
}

// The synchronised fields: a change in one copies into its twins (and, for
// the flow and the velocity, into the column page's fields), without the
// copies starting copies of their own.
void TOptionsInitCol::Synchronise(C id)
{
    // Set while copying: the setters' own Synchronise calls return here, so one change copies once
    // and copies never bounce back.
    if (m_synchronise)
        return;
    const std::initializer_list<C> *groupe = nullptr;
    // The groups share no control, so at most one matches.
    for (const std::initializer_list<C> *g : {&kDebits, &kVitesses, &kManchons, &kParois, &kLaterales, &kDecalages,
                                              &kContrecadres})
        if (Contient(*g, id))
            groupe = g;
    // The sleeve pair is left alone while RegleManchons, Edit4KeyUp or ValeursDeDepart set each
    // sleeve themselves.
    if (!groupe || (groupe == &kManchons && m_manchonDetache))
        return;
    m_synchronise = true;
    const bool champ = DescripteurControle(id).estChamp();
    // Fields pass their text; spins, boxes and radios pass their value as a decimal string, e.g.
    // velocity 5 as "5".
    const QString texte = champ ? Texte(id) : QString::number(Valeur(id));
    for (C autre : *groupe)
        if (autre != id)
            CopieSiDifferent(autre, texte);
    m_synchronise = false;
    // The column page is told after the guard is lowered, and only for the flow and velocity
    // groups; with no column page nothing is called.
    if (TPartColonneInitCol *colonne = PartColonne()) {
        if (groupe == &kDebits)
            colonne->DefinitDebitOnglet(texte);
        else if (groupe == &kVitesses)
            colonne->DefinitVitesseOnglet(Valeur(id));
    }
}

// User actions ------------------------------------------------------------

void TOptionsInitCol::Saisit(C id, const QString &texte)
{
    // The text is stored and synchronised before the rule runs, so the rule reads the new value.
    DefinitTexte(id, texte);
    RegleParTouche(id);
}

void TOptionsInitCol::RegleParTouche(C id)
{
    // Any change of a Nombre-kind field calls ViderGrillesResultatsColonne; the two wall fields
    // also rerun the sleeve rule through Edit4KeyUp.
    if (DescripteurControle(id).genre == TGenreControle::Nombre)
        ViderGrillesResultatsColonne();
    if (id == C::Edit4 || id == C::edEpConduitKrabel)
        Edit4KeyUp(id);
}

void TOptionsInitCol::Clique(C id, bool coche)
{
    const TDescripteurControle &d = DescripteurControle(id);
    // A click always ticks a radio whatever coche says; boxes take coche. Each mounting position
    // shares one rule between the Dujamir and Krabel pages.
    DefinitValeur(id, d.genre == TGenreControle::Radio ? 1 : (coche ? 1 : 0));
    switch (id) {
    case C::Rb_Arras:
    case C::rbMontage1Krabel: Rb_ArrasClick(); break;
    case C::Rb_penet:
    case C::rbMontage2Krabel: Rb_penetClick(); break;
    case C::rbIntermediaire:
    case C::rbMontage3Krabel: rbIntermediaireClick(); break;
    case C::Rb_train: Rb_trainClick(); break;
    case C::cb_Dcu2: cb_Dcu2Click(); break;
    case C::cb_dcb2: cb_dcb2Click(); break;
    case C::cb_fcb2: cb_fcb2Click(); break;
    case C::rbDegreKrabel1h30:
    case C::rbDegreKrabel2h: DegreKrabelClick(); break;
    case C::rbGrilleKrabelFusion:
    case C::rbGrilleKrabelSans:
    case C::rbGrilleKrabelQWA:
    case C::rbKrabelGrilleAcier:
    case C::rbGrilleKrabelQWE: GrilleKrabelClick(); break;
    case C::cb_grille_zobu: cb_grille_zobuClick(); break;
    case C::cb_mont_pied: cb_mont_piedClick(); break;
    case C::bt_option_1:
    case C::bt_option_3:
        // The two option buttons are exclusive: the group of the one clicked is enabled and the
        // other's disabled.
        DefinitActif(C::gr_Option_1, id == C::bt_option_1);
        DefinitActif(C::gr_Option_3, id == C::bt_option_3);
        break;
    default: break;
    }
}

void TOptionsInitCol::Choisit(C id, int indice)
{
    // The index is stored and range-checked before the rule, which reads it back with Indice.
    DefinitValeur(id, indice);
    if (id == C::rb_grille)
        rb_grilleClick();
    else if (id == C::cbOuvrants)
        cbOuvrantsChange();
}

// Pager ---------------------------------------------------------------------

void TOptionsInitCol::DefinitOngletVisible(int page, bool visible)
{
    // Out-of-range pages are ignored, here and in ChangePage and ChangeSousPage.
    if (page < 0 || page >= kNombrePagesInitCol)
        return;
    m_onglets[static_cast<std::size_t>(page)] = visible;
    emit changePages();
}

void TOptionsInitCol::ChangePage(int page, bool affiche)
{
    if (page < 0 || page >= kNombrePagesInitCol)
        return;
    m_page = page;
    // Every page change hides both QWE notes; only a displayed change to the Krabel page shows
    // them again, through GrilleKrabelClick, when QWE is ticked.
    DefinitVisible(C::lbQWEAmeneeDAir, false);
    DefinitVisible(C::lbCoteNominalesQWE, false);
    rb_grilleClick();
    if (affiche) {
        // Only a displayed change resets the sub-page to data; ValeursDeDepart passes false and
        // sets it itself.
        m_sousPages[static_cast<std::size_t>(page)] = SousPageDonnees;
        if (page == PageKrabel)
            GrilleKrabelClick();
    }
    emit changePages();
    // Focus goes to the page's flow field from kDebitPage, after changePages; e.g. PageTunnel (2)
    // gives ed_deb_zobu.
    if (affiche)
        emit demandeFocus(static_cast<int>(kDebitPage[page]));
}

void TOptionsInitCol::ChangeSousPage(int page, int sousPage)
{
    if (page < 0 || page >= kNombrePagesInitCol)
        return;
    m_sousPages[static_cast<std::size_t>(page)] = sousPage;
    if (page == PageKrabel)
        GroupesGrilleKrabel();
    emit changePages();
}

// Mountings -------------------------------------------------------------------

void TOptionsInitCol::Rb_ArrasClick() { AppliqueMontage(1); }
void TOptionsInitCol::Rb_penetClick() { AppliqueMontage(2); }
void TOptionsInitCol::rbIntermediaireClick() { AppliqueMontage(3); }

void TOptionsInitCol::AppliqueMontage(int montage)
{
    // TypeMontageEnCours is 1 for the flush mounting and 2 for both penetrating and intermediate;
    // rb_mont maps 1 to 0 and 2 or 3 to 1.
    TypeMontageEnCours = montage == 1 ? 1 : 2;
    DefinitValeur(C::rb_mont, montage == 1 ? 0 : 1);
    const C dujamir[] = {C::Rb_Arras, C::Rb_penet, C::rbIntermediaire};
    const C krabel[] = {C::rbMontage1Krabel, C::rbMontage2Krabel, C::rbMontage3Krabel};
    // montage must be 1 to 3: it indexes these arrays and kImagesMontage. Ticking each radio
    // clears the rest of its set on both pages.
    DefinitValeur(dujamir[montage - 1], 1);
    DefinitValeur(krabel[montage - 1], 1);
    // Length and bend inputs belong to the trailing run alone, which Rb_trainClick shows.
    for (C id : {C::Lb_long, C::ed_long, C::lb_coud, C::ed_coud})
        DefinitVisible(id, false);
    const QString image = QString::fromLatin1(kImagesMontage[montage - 1]);
    DefinitLegende(C::imgMontageDujamir, image);
    DefinitLegende(C::imgMontageKrabel, image);
    RegleManchons(montage);
}

// Sleeve depth d = t - w (t the expert shutter thickness, w the wall). A wall
// thicker than the shutter is brought back to the shutter's thickness first,
// so the sleeve never goes negative.
void TOptionsInitCol::RegleManchons(int montage)
{
    const int t = expert().EpaisseurVolet();
    int w = Entier(C::Edit4);
    if (w > t) {
        DefinitTexte(C::Edit4, QString::number(t));
        w = t;
    }
    // Example: t 110 and wall 30 give d 80. A wall of 150 is first rewritten to "110", which is
    // copied to its twin wall field, and gives d 0.
    const int d = t - w;
    // Detached so that each sleeve is set here, without seManchon's value being copied over
    // seEpManchonKrabel mid-loop.
    m_manchonDetache = true;
    for (C manchon : kManchons) {
        switch (montage) {
        case 1:
            DefinitActif(manchon, true);
            // Flush: at least d, up to 3000 or d if larger; e.g. d 80 gives 80..3000.
            DefinitBornes(manchon, d, std::max(d, 3000));
            break;
        case 2:
            // Penetrating: the sleeve is disabled and unbounded, yet still given d.
            DefinitActif(manchon, false);
            RetireBornes(manchon);
            break;
        default:
            DefinitActif(manchon, true);
            // Intermediate: 0..d, e.g. 0..80.
            DefinitBornes(manchon, 0, d);
            break;
        }
        // Set after the bounds, so the value is clamped to them; d lies in each range above.
        DefinitValeur(manchon, d);
    }
    m_manchonDetache = false;
}

void TOptionsInitCol::Rb_trainClick()
{
    // Trailing run: code 3 and rb_mont index 2. Only the Dujamir page changes, and the sleeve rule
    // is not run.
    TypeMontageEnCours = 3;
    DefinitValeur(C::rb_mont, 2);
    DefinitValeur(C::Rb_train, 1);
    for (C id : {C::Lb_long, C::ed_long, C::lb_coud, C::ed_coud})
        DefinitVisible(id, true);
    DefinitLegende(C::imgMontageDujamir, QStringLiteral("Tolmuz_trainasse.jpg"));
}

void TOptionsInitCol::Edit4KeyUp(C champ)
{
    const int t = expert().EpaisseurVolet();
    int w = Entier(champ);
    if (w > t) {
        DefinitTexte(champ, QString::number(t));
        w = t;
    }
    // Same d = t − w as RegleManchons, but one bound keeps its current value. Flush keeps maxi,
    // raised to d if lower; intermediate keeps mini, lowered to d if higher; penetrating leaves
    // both. Example: t 110, wall 50, flush, bounds 80..3000 become 60..3000.
    const int d = t - w;
    m_manchonDetache = true;
    for (C manchon : kManchons) {
        const TEtatControle &e = Etat(manchon);
        // Only the Dujamir radios are read; AppliqueMontage ticks the Krabel twin with them.
        if (Coche(C::Rb_Arras))
            DefinitBornes(manchon, d, std::max(d, e.maxi));
        else if (Coche(C::rbIntermediaire))
            DefinitBornes(manchon, std::min(e.mini, d), d);
        DefinitValeur(manchon, d);
    }
    m_manchonDetache = false;
}

// Option rules ----------------------------------------------------------------

void TOptionsInitCol::rb_grilleClick()
{
    // Index 1 shows gb_qwa and 2 shows gb_qzh; any other index, -1 included, hides both. The
    // options group is always shown.
    const int grille = Indice(C::rb_grille);
    DefinitVisible(C::gb_qwa, grille == 1);
    DefinitVisible(C::gb_qzh, grille == 2);
    DefinitVisible(C::gbOptionsVolet, true);
}

void TOptionsInitCol::cb_Dcu2Click()
{
    // Only a tick acts; unticking changes nothing else.
    if (!Coche(C::cb_Dcu2))
        return;
    DefinitValeur(C::cb_dcb2, 0);
    DefinitValeur(C::cb_fcb2, 0);
}

void TOptionsInitCol::cb_dcb2Click()
{
    if (!Coche(C::cb_dcb2))
        return;
    DefinitValeur(C::cb_Dcu2, 0);
    DefinitValeur(C::cb_fcu2, 0);
}

void TOptionsInitCol::cb_fcb2Click()
{
    if (!Coche(C::cb_fcb2))
        return;
    DefinitValeur(C::cb_Dcu2, 0);
    DefinitValeur(C::cb_fcu2, 0);
    // cb_dcb2 is ticked through DefinitValeur, which does not run cb_dcb2Click, so the unipolar
    // boxes are cleared here directly.
    DefinitValeur(C::cb_dcb2, 1);
}

void TOptionsInitCol::DegreKrabelClick()
{
    // 2h forbids the fusion grille: if it was chosen, the choice moves to Sans and the grille rule
    // runs again. 1h30 re-enables it; with neither ticked nothing changes.
    if (Coche(C::rbDegreKrabel2h)) {
        DefinitActif(C::rbGrilleKrabelFusion, false);
        if (Coche(C::rbGrilleKrabelFusion)) {
            DefinitValeur(C::rbGrilleKrabelSans, 1);
            GrilleKrabelClick();
        }
    } else if (Coche(C::rbDegreKrabel1h30)) {
        DefinitActif(C::rbGrilleKrabelFusion, true);
    }
}

void TOptionsInitCol::GrilleKrabelClick()
{
    const bool qwe = Coche(C::rbGrilleKrabelQWE);
    DefinitVisible(C::lbCoteNominalesQWE, qwe);
    // The air-supply note needs QWE and a conduit of type 1.
    DefinitVisible(C::lbQWEAmeneeDAir, qwe && m_typeColonne == 1);
    GroupesGrilleKrabel();
}

void TOptionsInitCol::GroupesGrilleKrabel()
{
    DefinitVisible(C::gbQWA007Krabel, Coche(C::rbGrilleKrabelQWA));
    DefinitVisible(C::gbModeleQWEKrabel, Coche(C::rbGrilleKrabelQWE));
    // The clips box is enabled only with the fusion grille and unticked otherwise, so a disabled
    // box never stays ticked.
    const bool clips = Coche(C::rbGrilleKrabelFusion);
    DefinitActif(C::cbKrabelClipsBlocage, clips);
    if (!clips)
        DefinitValeur(C::cbKrabelClipsBlocage, 0);
}

void TOptionsInitCol::cb_grille_zobuClick()
{
    // Neither rule reads its box: this one enables the trailing-run commands and shows the photo,
    // cb_mont_piedClick disables and hides them.
    for (C id : kCommandesTrainasse)
        DefinitActif(id, true);
    DefinitActif(C::cbContrainteL, true);
    DefinitVisible(C::gbPhotoTrainasse, true);
}

void TOptionsInitCol::cb_mont_piedClick()
{
    for (C id : kCommandesTrainasse)
        DefinitActif(id, false);
    DefinitActif(C::cbContrainteL, false);
    DefinitVisible(C::gbPhotoTrainasse, false);
}

void TOptionsInitCol::cbOuvrantsChange()
{
    // Read before DefinitItems replaces the list, since that call may set the index to -1.
    const int grilleInterieure = Indice(C::AdvOfficeRadioGroup2);
    const int produit = Indice(C::cbOuvrants);
    // Indices outside 0..2, -1 included, change only the index rule below.
    if (produit >= 0 && produit <= 2) {
        const QStringList qwap = {QStringLiteral("QWAP 007"), QStringLiteral("QWAP"), QStringLiteral("Sans")};
        DefinitLegende(C::AdvOfficeRadioGroup1, produit == 1 ? T("Contre-cadre pour QWAP si sélectionnée :")
                                                             : QStringLiteral("Contre-cadre :"));
        DefinitVisible(C::gbReservation, produit != 0);
        DefinitVisible(C::cbUtiliserReservation, produit != 0);
        // Product 2 offers two items, the others three. Example: index 2 under product 0 becomes
        // -1 here under product 2, then 0 below.
        DefinitItems(C::AdvOfficeRadioGroup2,
                     produit == 2 ? QStringList{QStringLiteral("QWAP 007"), QStringLiteral("Sans")} : qwap,
                     Indice(C::AdvOfficeRadioGroup2));
        DefinitVisible(C::gbFenlurk, produit == 0);
        DefinitVisible(C::gbFenlurkPanneau, produit == 1);
        DefinitVisible(C::gbSepluk, produit == 2);
        DefinitVisible(C::gbContraintes, true);
        DefinitVisible(C::AdvOfficeRadioGroup2, true);
        DefinitVisible(C::AdvOfficeRadioGroup3, false);
        DefinitVisible(C::gbBrodimexa, false);
    }
    // The interior grille keeps its place in the list when the new list has
    // it, else takes the first item.
    const int n = static_cast<int>(Etat(C::AdvOfficeRadioGroup2).items.size());
    // With no items at all, 0 is out of range too and DefinitValeur stores -1.
    DefinitValeur(C::AdvOfficeRadioGroup2, grilleInterieure >= 0 && grilleInterieure < n ? grilleInterieure : 0);
}

void TOptionsInitCol::AppliqueVitesseMaxi(int maximum)
{
    // Each keeps its minimum; seVitesseOuvrant is not among them. A spin velocity above the new
    // maximum is clamped, and that clamp is copied to the other velocities.
    for (C id : {C::ed_vit_volet, C::ed_vit_zobu, C::seVitesseKrabel})
        DefinitBornes(id, Etat(id).mini, maximum);
}

// Picture index 1 marks an empty network.
void TOptionsInitCol::ImageReseau(C bouton, bool reseauVide) { DefinitValeur(bouton, reseauVide ? 1 : 0); }

// Start values ---------------------------------------------------------------

bool TOptionsInitCol::InitAffichage(uint8_t typeColonne, const QString &cheminPreferences)
{
    // Start values first, so the saved defaults loaded next override them; the result is that of
    // the loading.
    ValeursDeDepart(typeColonne, true);
    // 12. The saved option defaults.
    return ChargerPreferenceUtilisateur(*this, cheminPreferences);
}

void TOptionsInitCol::ValeursDeDepart(uint8_t typeColonne, bool epaisseurExpert)
{
    m_typeColonne = typeColonne;
    // Type 1 is air supply: start velocity 5 instead of 8.
    const bool amenee = typeColonne == 1;
    const QString vitesse = amenee ? QStringLiteral("5") : QStringLiteral("8");

    // 1. Step 2: the duct dimensions option.
    Clique(C::bt_option_1);
    DefinitTexte(C::ed_l, QStringLiteral("1000"));
    DefinitTexte(C::ed_h, QStringLiteral("1000"));
    // 2. Krabel page, "Données".
    ChangePage(PageKrabel, false);
    m_sousPages[PageKrabel] = SousPageDonnees;
    // 3. Flow and velocity (the synchronised fields follow).
    DefinitTexte(C::ed_deb_volet, QStringLiteral("3600"));
    DefinitValeur(C::ed_vit_volet, vitesse.toInt());
    // 4. Mounting 1 on both shutter pages.
    DefinitValeur(C::cbJointVisse, 0);
    // The flush mounting reads Edit4 and the expert thickness as they stand now; step 8 sets both
    // again.
    Rb_ArrasClick();
    DefinitValeur(C::Rb_train, 0);
    DefinitValeur(C::rbMontage4Krabel, 0);
    DefinitTexte(C::ed_long, QString());
    DefinitTexte(C::ed_coud, QString());
    // 5. Counter-frame and grilles.
    DefinitValeur(C::rb_cc, 0);
    DefinitValeur(C::rb_grille, 0);
    DefinitValeur(C::rbGrilleKrabelFusion, 1);
    rb_grilleClick();
    GrilleKrabelClick();
    // 6. Fire ratings.
    DefinitItems(C::rb_cf, {QStringLiteral("CF 1H"), QStringLiteral("CF 1H30"), QStringLiteral("CF 2H")}, -1);
    DefinitValeur(C::rbDegreKrabel1h30, 1);
    DegreKrabelClick();
    DefinitValeur(C::rbHovimat120, 1);
    // 7. By conduit type.
    if (!amenee) {
        AppliqueVitesseMaxi(expert().VitesseMaxi());
        // Extraction: the expert maximum for the Dujamir, tunnel and Krabel velocities, 5 for the
        // opening one; each DefinitBornes clamps the value set in step 3.
        DefinitBornes(C::seVitesseOuvrant, Etat(C::seVitesseOuvrant).mini, 5);
        DefinitValeur(C::rb_cf, 0);
        DefinitValeur(C::rb_meca, 1);
        for (C id : {C::lbDecalageV, C::lbDecalageKrabel, C::lbDecalageO})
            DefinitLegende(id, QStringLiteral("Hauteur corniche"));
        DefinitTexte(C::edDecalageV, QStringLiteral("0"));
        DefinitVisible(C::gbDecalageV, false);
        DefinitVisible(C::gbDecalageKrabel, false);
    } else {
        for (C id : kVitesses)
            DefinitBornes(id, Etat(id).mini, 5);
        QStringList degres = Etat(C::rb_cf).items;
        degres.append(QStringLiteral("PF 2H"));
        // The fourth item is the appended one, so index 3 selects it.
        DefinitItems(C::rb_cf, degres, 3);
        DefinitValeur(C::rb_meca, 0);
        for (C id : {C::lbDecalageV, C::lbDecalageKrabel, C::lbDecalageO})
            DefinitLegende(id, QStringLiteral("Hauteur plinthe"));
        DefinitTexte(C::edDecalageV, QStringLiteral("100"));
        // The Dujamir offset is an input of air-supply shutters: its group
        // is shown with its label and field.
        DefinitVisible(C::gbDecalageV, true);
        DefinitVisible(C::lbDecalageV, true);
        DefinitVisible(C::edDecalageV, true);
        DefinitVisible(C::gbDecalageKrabel, false);
        DefinitVisible(C::gbELVDujamir, true);
        DefinitTexte(C::edHauteurOuvrant, QStringLiteral("1200"));
        DefinitTexte(C::edLargeurOuvrant, QStringLiteral("1500"));
        DefinitValeur(C::cbUtiliserReservation, 0);
        for (C id : {C::edJeuSouhaite, C::edLargeurReservation, C::edHauteurReservation})
            DefinitTexte(id, QStringLiteral("0"));
        // Product 0 and then its rule, which shows the product-0 groups and fills the interior
        // grille list.
        DefinitValeur(C::cbOuvrants, 0);
        cbOuvrantsChange();
    }
    // 8. Thicknesses, sleeve, rearming, networks.
    DefinitTexte(C::edELV, QStringLiteral("0"));
    DefinitValeur(C::rb_mot, 0);
    DefinitTexte(C::Edit4, QStringLiteral("30"));
    // Skipped when epaisseurExpert is false, keeping the expert thickness.
    if (epaisseurExpert)
        expert().DefinitEpaisseurVolet(QStringLiteral("110"));
    // When the thickness was reset to 110, 80 equals 110 − 30, the sleeve rule's d. With the copy
    // detached, seEpManchonKrabel keeps what step 4 set.
    m_manchonDetache = true;
    DefinitValeur(C::seManchon, 80);
    m_manchonDetache = false;
    DefinitVisible(C::gbOptionsVolet, true);
    DefinitValeur(C::cbContrainteL, 0);
    DefinitActif(C::cbContrainteL, false);
    // Both run-network buttons show the empty-network picture.
    ImageReseau(C::btConduitZobu, true);
    ImageReseau(C::btZobuGrille, true);
    // 9. Brodimexa trigger.
    DefinitValeur(C::AdvOfficeCheckBox1, 1);
    DefinitValeur(C::ComboBox2, 3);
    // 10. Tunnel page.
    DefinitTexte(C::ed_deb_zobu, QStringLiteral("3600"));
    DefinitValeur(C::ed_vit_zobu, vitesse.toInt());
    DefinitVisible(C::rb_cf_zobu, false);
    DefinitValeur(C::rb_cf_zobu, 0);
    DefinitVisible(C::gbDegreCFHovimat, true);
    DefinitTexte(C::ed_faux_plaf, QStringLiteral("500"));
    // Ticks the box, then runs its rule, which enables the trailing-run commands.
    DefinitValeur(C::cb_grille_zobu, 1);
    cb_grille_zobuClick();
    // 11. Tabs.
    m_onglets = {true, true, false, amenee};
    DefinitVisible(C::Label20, true);
    // Only the pager signal is emitted here; each setter above already sent its own change.
    emit changePages();
}

TOptionsInitCol &OptionsInitCol()
{
    // Built on first use; the static initializer's lambda makes the connection to the run's
    // ParametresExpert() once. This store reads the same object, having no settings of its own.
    static TOptionsInitCol instance;
    static const bool relie = [] {
        QObject::connect(&ParametresExpert(), &TParametresExpert::vitesseMaxiAppliquee, &instance,
                         &TOptionsInitCol::AppliqueVitesseMaxi);
        return true;
    }();
    (void)relie;
    return instance;
}

const TOptionsInitCol &VocabulaireInitCol()
{
    // Const and never changed after construction, so it keeps the designed state that Reinitialise
    // gives it.
    static const TOptionsInitCol instance;
    return instance;
}
