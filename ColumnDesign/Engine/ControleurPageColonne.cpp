#include "ColumnDesign/Engine/ControleurPageColonne.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/EmpreinteColonne.h"
#include "ColumnDesign/Engine/MotifsRecherche.h"
#include "ColumnDesign/Engine/OptionsEtagesPage.h"
#include "DesignDialogs/Engine/DefEtage/DefinitionEtage.h"
#include "DesignDialogs/Engine/Expert/ParametresExpert.h"
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QScopeGuard>

#include <algorithm>

using C = TControleColonne;
using IC = TControleInitCol;

namespace {

bool EstLigneEtage(const TEtage &e)
{
    return e.Nature == NatureVolet || e.Nature == NatureZobu || e.Nature == NatureOuvrant || e.Nature == NatureHovimat;
}

bool EtageDecrit(const TColonne &colonne)
{
    for (const TEtage *e : colonne)
        if (EstLigneEtage(*e) && e->ComposantPose)
            return true;
    return false;
}

PageVentilateur PageDeLOnglet(int onglet)
{
    if (onglet == static_cast<int>(TOngletProduit::Tourelle))
        return PageVentilateur::Tourelle;
    if (onglet == static_cast<int>(TOngletProduit::Caisson))
        return PageVentilateur::Caisson;
    return PageVentilateur::Autre;
}

} // namespace

TEnvironnementPageColonne EnvironnementPageColonneEnCours()
{
    TEnvironnementPageColonne e;
    // The set-up options are the controller's own (none given here).
    e.Liaison = LiaisonEtageEnCours(false, nullptr);
    // The controller passes its own catalogue rows to every search.
    static TRangsRecherche aucun;
    e.Recherche = ContexteRechercheEnCours(aucun, nullptr);
    e.Calcul = &ContexteColonneEnCours();
    return e;
}

PageVentilateur PageDuVentilateur(const TColonne &colonne)
{
    const TEtage *t = TrouveTourelle(colonne);
    const bool extraction = colonne.TypeColonne == 0;
    if (!t || !t->ComposantPose)
        return extraction ? PageVentilateur::Tourelle : PageVentilateur::Autre;
    switch (t->FormatVentil) {
    case 0:
    case 12: return extraction ? PageVentilateur::Tourelle : PageVentilateur::Caisson;
    case 1:
    case 2:
    case 3: return PageVentilateur::Autre;
    default: return PageVentilateur::Caisson;
    }
}

TControleurPageColonne::TControleurPageColonne(std::function<TEnvironnementPageColonne()> environnement)
    : m_environnement(std::move(environnement)), m_saisies(std::make_unique<TOptionsInitCol>())
{
}

TEnvironnementPageColonne TControleurPageColonne::Environnement() const
{
    TEnvironnementPageColonne e = m_environnement();
    if (!e.Liaison.InitCol)
        e.Liaison.InitCol = m_saisies.get();
    if (!e.Recherche.InitCol)
        e.Recherche.InitCol = m_saisies.get();
    return e;
}

void TControleurPageColonne::Ouvre(const TColonne &colonne)
{
    if (TContexteColonne *c = Environnement().Calcul)
        OublieConduitPrecedent(*c);
    TOptionsInitCol &o = *m_saisies;
    o.ValeursDeDepart(colonne.TypeColonne, false);
    o.DefinitTexte(IC::Edit1, colonne.NomColonne);
    int etages = 0;
    for (const TEtage *e : colonne)
        if (EstLigneEtage(*e))
            etages = std::max<int>(etages, e->NumEtage);
    o.DefinitTexte(IC::Edit2, QString::number(etages));
    o.DefinitActif(IC::Edit2, false);
    o.DefinitTexte(IC::ed_l, QString::number(colonne.LargeurConduit));
    o.DefinitTexte(IC::ed_h, QString::number(colonne.ProfondeurConduit));
    o.DefinitTexte(IC::ed_haut, QString::number(colonne.HauteurSousPlafond));
    // The real flows the study holds are read as it stored them: they are
    // those of the conduit as it was opened.
    m_etatDebits = EmpreinteColonne(colonne);
}

const TPlanSelection &TControleurPageColonne::SelectionneEtage(int n, bool surCaisson)
{
    TEnvironnementPageColonne env = Environnement();
    TColonne *colonne = env.Liaison.Colonne;
    if (!colonne) {
        m_plan = TPlanSelection{};
        return m_plan;
    }
    m_plan = ::SelectionnerEtage(*colonne, n, EtageDecrit(*colonne), m_etat);
    const TEtage *tourelle = TrouveTourelle(*colonne);
    if (surCaisson && m_plan.Etage == 0 && tourelle && !tourelle->ComposantPose
        && m_plan.Onglets[static_cast<std::size_t>(TOngletProduit::Caisson)])
        m_plan.OngletActif = static_cast<int>(TOngletProduit::Caisson);
    NumEtageEnCours = static_cast<int8_t>(m_etat.NumEtageEnCours);
    env.Liaison.AffichageEnCours = AffichageEnCours;
    SetDonneesEtage(env.Liaison, static_cast<uint8_t>(m_etat.NumEtageEnCours));
    return m_plan;
}

const TPlanSelection &TControleurPageColonne::GardeOngletTourelle(int onglet)
{
    if (m_plan.Conduit && m_plan.Etage == 0 && onglet >= 0 && onglet < kNombreOngletsProduit
        && m_plan.Onglets[static_cast<std::size_t>(onglet)])
        m_plan.OngletActif = onglet;
    return m_plan;
}

TReselection TControleurPageColonne::RechercheVolets(int ongletActif)
{
    TEnvironnementPageColonne env = Environnement();
    TColonne *colonne = env.Recherche.Colonne;
    if (!colonne || m_etat.NumEtageEnCours <= 0)
        return {};
    const auto visible = [this](TOngletProduit p) { return m_plan.Onglets[static_cast<std::size_t>(p)]; };
    TOngletsRecherche o;
    o.Duja1V = visible(TOngletProduit::Duja1V);
    o.Kra1V = visible(TOngletProduit::Kra1V) || m_plan.PanneauKrabels;
    o.Zobu = visible(TOngletProduit::Zobu);
    o.Hovimat = visible(TOngletProduit::Hovimat);
    o.Brodimexa = visible(TOngletProduit::Brodimexa);
    o.Fenlurk = visible(TOngletProduit::Fenlurk);
    o.FenlurkPanneau = visible(TOngletProduit::FenlurkPanneau);
    o.Sepluk = visible(TOngletProduit::Sepluk);
    TContexteRecherche c = env.Recherche;
    c.NumEtage = m_etat.NumEtageEnCours;
    c.Rangs = &m_rangs;
    RechercheVoletsEtage(c, o);
    if (c.Listes) {
        Afficher_Resultats(*c.Listes, m_resultats);
        MotifsGrillesVides(c, m_resultats);
    }

    if (ongletActif < 0 || ongletActif >= kNombreGrillesColonne)
        return {};
    TEtage *etage = nullptr;
    for (TEtage *e : *colonne)
        if (e->NumEtage == m_etat.NumEtageEnCours && EstLigneEtage(*e))
            etage = e;
    const auto g = static_cast<TGrilleColonne>(ongletActif);
    TReselection r = ReselectionTaille(g, m_resultats[static_cast<std::size_t>(ongletActif)], etage, m_etat);
    if (r.Desinstalle && etage) {
        // A search never takes a placed product away: the floor keeps it,
        // flagged as changed, and the page tells the user once (not while
        // it is being filled or refreshed). A size the program placed keeps
        // its own mark, which asks the user to choose.
        r.Signale = etage->AutoChange == 0 && !AffichageEnCours && !RafraichissementEnCours;
        if (etage->AutoChange == 0)
            etage->AutoChange = kAutoChangeTailleNonProposee;
    } else if (etage && etage->AutoChange == kAutoChangeTailleNonProposee
               && TailleProposee(g, m_resultats[static_cast<std::size_t>(ongletActif)], *etage)) {
        // Its size offered again (the flow or an option back as it was),
        // the floor's mark goes with its cause.
        etage->AutoChange = 0;
        r.Retablie = true;
    }
    return r;
}

TResultatChoixTaille TControleurPageColonne::ChoisitTaille(TGrilleColonne grille, int ligne)
{
    TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Colonne)
        return {};
    TChoixTaille c;
    c.Colonne = env.Liaison.Colonne;
    c.Volets = env.Recherche.Volets;
    c.Rangs = &m_rangs;
    c.NumEtage = m_etat.NumEtageEnCours;
    c.AffichageEnCours = AffichageEnCours;
    c.RafraichissementEnCours = RafraichissementEnCours;
    c.AvertissementDujamirDu = &AvertissementDujamir;
    const TResultatChoixTaille r =
        ::ChoisitTaille(c, grille, m_resultats[static_cast<std::size_t>(grille)], ligne, m_etat);
    if (r.Stocke) {
        env.Liaison.AffichageEnCours = AffichageEnCours;
        GetDonneesEtage(env.Liaison, static_cast<uint8_t>(m_etat.NumEtageEnCours));
        SetDonneesEtage(env.Liaison, static_cast<uint8_t>(m_etat.NumEtageEnCours));
    }
    return r;
}

void TControleurPageColonne::DebitSaisi()
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Page || !env.Liaison.InitCol)
        return;
    // The set-up dialog keeps its four flows equal: the shutter, tunnel,
    // opening and Krabel searches all read this one.
    env.Liaison.InitCol->DefinitTexte(IC::ed_deb_volet, env.Liaison.Page->Texte(C::ed_debit_onglet));
}

void TControleurPageColonne::VitesseSaisie()
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Liaison.Page || !env.Liaison.InitCol)
        return;
    env.Liaison.InitCol->DefinitValeur(IC::ed_vit_volet, env.Liaison.Page->Valeur(C::ed_vitesse_onglet));
}

void TControleurPageColonne::DeuxVitesses(TControleColonne source)
{
    const TEnvironnementPageColonne env = Environnement();
    TControlesColonne *page = env.Liaison.Page;
    if (!page || (source != C::cb2Vitesses && source != C::cb2VitessesCaissons))
        return;
    const bool deux = page->Coche(source);
    page->DefinitCoche(source == C::cb2Vitesses ? C::cb2VitessesCaissons : C::cb2Vitesses, deux);
    const TEnr_Vent_Selec *choisi = env.Calcul ? env.Calcul->VentilateurSelectionne : nullptr;
    AppliqueDeuxVitesses(*page, deux, choisi ? choisi->Pole2V : QString());
}

void TControleurPageColonne::PrepareReglages(PageVentilateur page)
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Calcul || !env.Liaison.Page)
        return;
    const int taux = env.Liaison.Expert ? env.Liaison.Expert->TauxDeFuite() : 5;
    ReglagesDepuisPage(*env.Liaison.Page, taux, page, Filtres, env.Calcul->Reglages);
    // The connection a box fan is listed and stored with is the one the fan
    // row's options give: the page's boxes of a range the row does not hold
    // show nothing of the row. The extra pressure drop is the fan row's too:
    // the fan pages' field shows it only once the fan row was shown, and a
    // value typed there counts once it is confirmed, so the scenarios
    // computed with a floor selected are those of the fan row selected.
    if (const TEtage *tourelle = env.Liaison.Colonne ? TrouveTourelle(*env.Liaison.Colonne) : nullptr) {
        RaccordementsDepuisTourelle(*tourelle, env.Calcul->Reglages);
        env.Calcul->Reglages.PdcTourelle = static_cast<int>(tourelle->PDCSup);
    }
}

TResultatRechercheVentilateurs TControleurPageColonne::RechercheVentilateurs(PageVentilateur page)
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Calcul || !env.Liaison.Colonne)
        return {};
    PrepareReglages(page);
    return ::RechercheVentilateurs(*env.Calcul);
}

void TControleurPageColonne::OuvreOptionsConduit(TOptionsInitCol &dialogue, int ongletActif)
{
    dialogue.CopieEtatDe(*m_saisies);
    PrepareOptionsConduit(dialogue, ongletActif);
    TEnvironnementPageColonne env = Environnement();
    env.Liaison.InitCol = &dialogue;
    env.Liaison.AffichageEnCours = AffichageEnCours;
    SetDonneesEtage(env.Liaison, kEtageDefauts);
    // The ceiling height and duct sizes are the conduit's own, which
    // validating writes back into it; its defaults row may lag behind them
    // (the page's column update changes the conduit alone).
    if (const TColonne *colonne = env.Liaison.Colonne) {
        dialogue.DefinitTexte(IC::ed_haut, QString::number(colonne->HauteurSousPlafond));
        dialogue.DefinitTexte(IC::ed_l, QString::number(colonne->LargeurConduit));
        dialogue.DefinitTexte(IC::ed_h, QString::number(colonne->ProfondeurConduit));
    }
    // The page's flow and velocity are the dialog's while it is shown (its
    // fields drive them): the defaults' flow and velocity.
    if (env.Liaison.Page) {
        env.Liaison.Page->DefinitTexte(C::ed_debit_onglet, dialogue.Texte(IC::ed_deb_volet));
        env.Liaison.Page->DefinitValeur(C::ed_vitesse_onglet, dialogue.Valeur(IC::ed_vit_volet));
    }
}

TSuiteOptionsConduit TControleurPageColonne::OptionsConduitFermees(bool valide, const TOptionsInitCol *ouverture)
{
    TEnvironnementPageColonne env = Environnement();
    TColonne *colonne = env.Liaison.Colonne;
    if (!colonne)
        return {};
    // Abandoned, nothing comes back from the dialog; the page still computes
    // the conduit again, as the design stands.
    if (!valide || !env.Liaison.InitCol) {
        TSuiteOptionsConduit suite;
        suite.Recalcul = true;
        return suite;
    }
    env.Liaison.AffichageEnCours = AffichageEnCours;
    for (TEtage *e : *colonne)
        if (e->Nature != NatureDefaut) {
            if (env.Liaison.DefEtage)
                env.Liaison.DefEtage->cbDevoiement = e->Devoiement;
            GetDonneesEtageSpecial(env.Liaison, static_cast<uint8_t>(e->NumEtage), ouverture);
        }
    const TOptionsInitCol &o = *env.Liaison.InitCol;
    const auto taille = [&o](IC id) { return static_cast<uint32_t>(std::max(0, StrToIntSansErreur(o.Texte(id)))); };
    colonne->HauteurSousPlafond = taille(IC::ed_haut);
    colonne->LargeurConduit = taille(IC::ed_l);
    colonne->ProfondeurConduit = taille(IC::ed_h);
    // The page's section fields follow: "Maj colonne" writes them into the
    // conduit, and left as they were they would put the former section back
    // into the conduit while its floors and defaults keep the new one.
    if (env.Liaison.Page) {
        env.Liaison.Page->DefinitTexte(TControleColonne::ed_dimX, QString::number(colonne->LargeurConduit));
        env.Liaison.Page->DefinitTexte(TControleColonne::Ed_dimY, QString::number(colonne->ProfondeurConduit));
    }
    GetDonneesEtage(env.Liaison, kEtageDefauts);

    TSuiteOptionsConduit suite;
    suite.Recalcul = true;
    const uint8_t ouvrant = FormatOuvrantDesOptions(o);
    for (TEtage *e : *colonne) {
        if (e->Nature == NatureDefaut)
            continue;
        const bool place = e->ComposantPose && e->Nature != NatureTourelle;
        if (e->Nature == NatureOuvrant && !e->ComposantPose && ouvrant)
            e->FormatVentil = ouvrant;
        suite.Etages.push_back({e, place});
    }
    return suite;
}

void TControleurPageColonne::AvecTourelleSelectionnee(const std::function<void(TContexteColonne &)> &travail)
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Calcul || !env.Liaison.Colonne)
        return;
    const int avant = m_etat.NumEtageEnCours;
    const bool rafraichissement = RafraichissementEnCours;
    const TFiltresCaisson filtres = Filtres;
    RafraichissementEnCours = true;
    const auto retour = qScopeGuard([&] {
        Filtres = filtres;
        if (avant != 0)
            SelectionneEtage(avant);
        RafraichissementEnCours = rafraichissement;
    });
    // The fan row shown on the inputs gives the settings its fan was chosen
    // with (two speeds, discharge, extra pressure drop); the range filters
    // of the box-fan page narrow a list, not the fan the row holds.
    Filtres = TFiltresCaisson{};
    SelectionneEtage(0);
    // The settings are those of the fan page the fan row shows; a facade
    // conduit selects its first floor in place of the fan row.
    const PageVentilateur page = m_etat.NumEtageEnCours == 0 ? PageDeLOnglet(m_plan.OngletActif)
                                                              : PageDuVentilateur(*env.Liaison.Colonne);
    if (m_plan.RechercheVentilateurs)
        RechercheVentilateurs(page);
    else
        PrepareReglages(page);
    travail(*env.Calcul);
}

TResultatDebitsReels TControleurPageColonne::DebitsAuxVolets()
{
    TResultatDebitsReels r;
    AvecTourelleSelectionnee([this, &r](TContexteColonne &c) { r = CalculeDebitsReels(c); });
    return r;
}

TResultatDebitsReels TControleurPageColonne::Quitte() { return DebitsAuxVolets(); }

TResultatDebitsReels TControleurPageColonne::CalculeDebitsReels(TContexteColonne &c)
{
    const TResultatDebitsReels r = CalculerDebitsAuxVolets(c);
    if (c.Colonne)
        m_etatDebits = EmpreinteColonne(*c.Colonne);
    return r;
}

TResultatChoix TControleurPageColonne::ChoisitVentilateur(TContexteColonne &c, int ligne,
                                                          const QString &codeArticleTourelle)
{
    const TResultatChoix r = ChoixVentilateur(c, ligne, codeArticleTourelle);
    if (r.Enregistre && c.Colonne)
        m_etatDebits = EmpreinteColonne(*c.Colonne);
    return r;
}

bool TControleurPageColonne::DebitsReelsAJour() const
{
    const TColonne *colonne = Environnement().Liaison.Colonne;
    return !colonne || EmpreinteColonne(*colonne) == m_etatDebits;
}

TResultatDebitsReels TControleurPageColonne::DebitsReelsSuivent()
{
    const TEnvironnementPageColonne env = Environnement();
    if (!env.Calcul || !env.Liaison.Colonne || DebitsReelsAJour())
        return {};
    // The fan's flows read the fan row's settings; without a fan there is
    // nothing to read: the flows are only cleared.
    if (PorteVentilateur(TrouveTourelle(*env.Liaison.Colonne)))
        return DebitsAuxVolets();
    return CalculeDebitsReels(*env.Calcul);
}

void PrepareReseauTourelle(const TEtage &t, uint8_t mode, const TEnr_Vent_Selec *ligne, const TTableVentilateurs *table,
                           TReseau &reseau)
{
    reseau.Assign(mode == 5 ? &t.ReseauRefoulement : &t.ReseauRaccordement);
    TComposant &depart = reseau.Depart;
    TComposant &arrivee = reseau.Arrivee;
    const uint8_t f = t.FormatVentil;
    const bool ventilateur = t.ComposantPose && ligne != nullptr;
    reseau.Debit = t.Debit;
    if (mode != 5) {
        if (f == 14 || f == 15)
            depart.Famille = arrivee.Famille = t.CbWistorelagRTRANSFORECTCIRCASPI ? 1 : 0;
        else if (f == 16)
            depart.Famille = arrivee.Famille = t.CbWistorelagTRaccordementAspi ? t.IIWistorelagTRaccordementAspi : 0;
        if (!ventilateur) {
            depart.Diametre = arrivee.Diametre = depart.Largeur = arrivee.Largeur = depart.Hauteur = arrivee.Hauteur = 0;
            return;
        }
        depart.Diametre = arrivee.Diametre = ligne->DiametreEntree;
        depart.Largeur = arrivee.Largeur = static_cast<uint32_t>(std::max(0, ligne->L_Aspi));
        depart.Hauteur = arrivee.Hauteur = static_cast<uint32_t>(std::max(0, ligne->H_Aspi));
        if (f >= 14 && f <= 16 && arrivee.Famille == 0)
            arrivee.Diametre = 0;
        if (f == 11 && t.CBMafruPlenumAspi)
            depart.Diametre = arrivee.Diametre = ligne->DiametrePlenum;
        return;
    }
    switch (f) {
    case 4: depart.Famille = t.CBManchRefoul ? 0 : 1; break;
    case 11: depart.Famille = t.CBMafruTransfoRefoulement ? 0 : 1; break;
    case 8: depart.Famille = 1; break;
    case 9: depart.Famille = t.CBNorbaxiTransfoRefoul ? 0 : 1; break;
    case 14:
    case 15: depart.Famille = t.CbWistorelagRTRANSFORECTCIRCRFLT ? 1 : 0; break;
    case 16: depart.Famille = t.CbWistorelagTRaccordementRefoul ? t.IIWistorelagTRaccordementRefoul : 0; break;
    case 17: depart.Famille = arrivee.Famille = t.CbMorbuliRaccordement ? t.IIMorbuliRaccordement : 1; break;
    default: break;
    }
    if (!ventilateur) {
        depart.Diametre = arrivee.Diametre = depart.Largeur = arrivee.Largeur = depart.Hauteur = arrivee.Hauteur = 0;
        return;
    }
    if (depart.Famille == 1) {
        depart.Diametre = arrivee.Diametre = ligne->DiametreEntree;
        if (f == 11 && table)
            if (const TEnr_Vent_Selec *general = table->Ligne(t.IndiceTableauGeneral))
                depart.Diametre = general->DiametreSortie;
    } else if (depart.Famille == 0) {
        const bool rectangle = f >= 14 && f <= 17;
        const uint32_t largeur = rectangle ? static_cast<uint32_t>(std::max(0, ligne->L_Rflt)) : ligne->DiametreSortie;
        const uint32_t hauteur = rectangle ? static_cast<uint32_t>(std::max(0, ligne->H_Rflt)) : ligne->DiametreSortie;
        depart.Largeur = arrivee.Largeur = largeur;
        depart.Hauteur = arrivee.Hauteur = hauteur;
    }
}
