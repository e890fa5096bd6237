#pragma once
// The column page's decisions, without a screen: what selecting a floor, a
// shutter search, a size chosen, the page's own flow and velocity, the
// two-speed boxes, "Débit au volet", "Détails des calculs" and leaving the
// page each do to the conduit, in that order. The page binds its widgets to
// it and draws what it leaves; tests drive it on conduits of their own.
//
// Looking is not changing: a selection shows the floor on the inputs (its own
// options included) and searches from them, it never reads the inputs back
// into the floor. Only a choice (a size, a fan, OK on a dialog) writes a floor.
#include "ColumnDesign/Engine/ChoixTaille.h"
#include "ColumnDesign/Engine/ChoixVentilateur.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "ColumnDesign/Engine/DebitsReels.h"
#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/LiaisonEtage.h"
#include "ColumnDesign/Engine/OptimisationConduit.h"
#include "ColumnDesign/Engine/RechercheVentilateurs.h"
#include "ColumnDesign/Engine/RecherchesColonne.h"
#include "ColumnDesign/Engine/ReglagesPage.h"
#include "ColumnDesign/Engine/RemplacementKrabel.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "ColumnDesign/Engine/SoucheAmenee.h"

#include <functional>
#include <memory>

#include <vector>

class TReseau;

// A floor of the conduit after "Options du conduit" was validated, in list
// order: its size to be placed again under the new options (a product
// placed, not the fan row), or only to be selected.
struct TEtageApresOptions {
    TEtage *Etage = nullptr;
    bool PlaceTaille = false;
};

// What the page does once "Options du conduit" is closed.
struct TSuiteOptionsConduit {
    bool Recalcul = false;                  // scenarios, worst scenario, fan re-check
    std::vector<TEtageApresOptions> Etages; // to place again or select, in this order
};

// "Maj colonne" once the conduit took the page's section: the floors whose
// product is placed, in list order, to be chosen again in their grid (the
// fan row only selected). Fait: false when nothing was done (no conduit, or
// a section field of the page reading "0").
struct TMajColonne {
    bool Fait = false;
    std::vector<TEtage *> Poses;
};

// What the page works on: the binding between the floors and the inputs, the
// searches' catalogues and result lists, the calculation context.
struct TEnvironnementPageColonne {
    TLiaisonEtage Liaison;            // its AffichageEnCours is the controller's
    TContexteRecherche Recherche;     // its floor and catalogue rows are the controller's
    TContexteColonne *Calcul = nullptr;
};

// The program's environment on the current conduit.
TEnvironnementPageColonne EnvironnementPageColonneEnCours();

// The fan page a fan row is designed on: the box-fan page for a box fan, the
// roof-fan page for a roof fan or an empty extraction fan row, none for an
// outlet or an empty supply fan row.
PageVentilateur PageDuVentilateur(const TColonne &colonne);

// The page's state for one conduit: made anew each time a conduit is
// opened, so that nothing of a conduit seen before (its selection, results,
// filters, set-up options) reaches the next one.
class TControleurPageColonne {
public:
    explicit TControleurPageColonne(std::function<TEnvironnementPageColonne()> environnement);

    // Page state -------------------------------------------------------------
    TEtatSelection &Etat() { return m_etat; }
    const TPlanSelection &Plan() const { return m_plan; }
    TRangsRecherche &Rangs() { return m_rangs; }
    TGrillesResultats &Resultats() { return m_resultats; }
    bool AffichageEnCours = false;          // the page is being filled
    bool RafraichissementEnCours = false;   // the page is being rebuilt: no one-time warning
    bool AvertissementDujamir = true;       // the old range's warning is still due in this visit
    TFiltresCaisson Filtres;                // box-fan filter buttons pressed

    // The environment, its set-up options the controller's own (Saisies())
    // where it gives none.
    TEnvironnementPageColonne Environnement() const;
    // The set-up dialog's inputs as the page shows them for this conduit:
    // the working copy of the selected floor's options, which the searches
    // read and the floor binding fills; the option dialogs open on a copy.
    TOptionsInitCol &Saisies() { return *m_saisies; }
    // The conduit opened: the inputs take the start values of its type and
    // its name, levels, ceiling height and duct sizes.
    void Ouvre(const TColonne &colonne);

    // Floor n selected (0 the fan row): the selection state, the layout of
    // the product panel, and the floor shown on the inputs with its own
    // options, so that its searches are its own.
    // surCaisson: the box-fan page is showing; a fan row left without its
    // fan then stays on it.
    const TPlanSelection &SelectionneEtage(int n, bool surCaisson = false);
    // The fan row stays on the product page `onglet` (TOngletProduit) the
    // user turned to, when its plan offers that page: a command on the fan
    // pages never takes the user to the fan's own page.
    const TPlanSelection &GardeOngletTourelle(int onglet);

    // The shutter searches of the selected floor from the inputs as they
    // stand, the grids rebuilt and the floor's size found again in the grid
    // of the page shown (ongletActif, TOngletProduit; -1 none). A floor whose
    // list became empty loses its shutter, unless the page is being filled
    // (it is then flagged as changed and keeps it).
    TReselection RechercheVolets(int ongletActif);

    // Row `ligne` (1-based) of a result grid chosen: stored into the selected
    // floor, which then takes the inputs (its flow, velocity and options) and
    // is shown again.
    TResultatChoixTaille ChoisitTaille(TGrilleColonne grille, int ligne);

    // The page's "Débit" and "Vitesse" typed: copied into the set-up dialog's
    // flows and velocities, which the searches read.
    void DebitSaisi();
    void VitesseSaisie();

    // "Tourelles 2 vitesses" or "Caissons 2 vitesses" clicked: the other box
    // follows, and the fan row's two-speed options with it.
    void DeuxVitesses(TControleColonne source);

    // The settings of a calculation with that fan page shown.
    void PrepareReglages(PageVentilateur page);
    // The fan search of the fan row with that page shown.
    TResultatRechercheVentilateurs RechercheVentilateurs(PageVentilateur page);

    // "Options du conduit" opened: the dialog's inputs `dialogue` start from
    // the page's, show the pages of the conduit's options (ongletActif: the
    // product page shown, TOngletProduit), its defaults row, and its own
    // ceiling height and duct sizes.
    void OuvreOptionsConduit(TOptionsInitCol &dialogue, int ongletActif);
    // "Options du conduit" closed, the page's inputs holding the dialog's
    // when validated; `ouverture`: the dialog as it was shown. Whatever way
    // it ends, the page recalculates (scenarios, worst scenario, fan
    // re-check). Cancelled: nothing is read back from the dialog, the
    // conduit and its floors stay as they are, and computed again from
    // their stored design they keep the values they hold.
    // Validated: each floor keeps what it has of its own apart from the
    // conduit's defaults (its offset shown on the floor dialog's box while
    // it is read), the conduit takes the dialog's ceiling height and duct
    // sizes, every floor the dialog's defaults, and a facade floor without
    // a product the opening chosen; the page then places again or selects
    // the floors returned and recalculates.
    TSuiteOptionsConduit OptionsConduitFermees(bool valide, const TOptionsInitCol *ouverture = nullptr);

    // Work that reads the fan row's settings ("Débit au volet", "Détails des
    // calculs", leaving the page): the fan row is selected first and its fan
    // search run, then the work, then the floor selected before is shown
    // again (also when the work throws). The result does not depend on which
    // floor was selected.
    void AvecTourelleSelectionnee(const std::function<void(TContexteColonne &)> &travail);
    // "Débit au volet": the real flows with the chosen fan.
    TResultatDebitsReels DebitsAuxVolets();
    // Leaving the page: the real flows computed as "Débit au volet" does;
    // without a fan every floor's real flows and leaks are cleared.
    TResultatDebitsReels Quitte();

    // The real flows ---------------------------------------------------------
    // The real flows and leaks the floors hold (shown, printed, saved) are
    // those of the conduit as the study stored them when it was opened, or
    // as they were last computed or cleared for it. A command that changes
    // the conduit in any way (its design, a floor stored again, which clears
    // its flows) outdates them; the end of every command brings them to the
    // conduit as it now stands.
    // The real flows with the fan the fan row holds (cleared when it holds
    // none), on the context as the work of AvecTourelleSelectionnee gets it.
    TResultatDebitsReels CalculeDebitsReels(TContexteColonne &c);
    // Line `ligne` of the fan grid chosen (ChoixVentilateur, on the context
    // of the fan page shown), whose real flows are computed with the stored
    // fan.
    TResultatChoix ChoisitVentilateur(TContexteColonne &c, int ligne, const QString &codeArticleTourelle);
    // Nothing changed the conduit since its real flows were read or made.
    bool DebitsReelsAJour() const;
    // The end of a command: the real flows of a conduit changed since are
    // computed again with the fan the fan row holds (shown to the
    // calculation) or cleared when it holds none, silently; a conduit left
    // as it was keeps them as they are (a dialog abandoned, a look).
    // Calcule: a fan's flows were computed.
    TResultatDebitsReels DebitsReelsSuivent();

    // The conduit commands -------------------------------------------------
    // The page's section fields were changed by the conduit optimisation:
    // "Maj colonne" then writes them into every shutter floor as well.
    bool DimensionsConduitModifiees = false;
    // "Maj colonne", steps 1 to 3: the conduit takes the page's section (its
    // shutter floors too when the optimisation changed it); the placed
    // floors are returned for the page to choose again.
    TMajColonne MajColonne();
    // "Optimisation de la taille du conduit.": the section proposed for the
    // conduit's fitted shutters, then, accepted, written into the conduit's
    // defaults rows and the page's section fields ("1000" for a size no
    // field can hold), to reach the floors through "Maj colonne".
    TPropositionConduit ProposeSectionConduit();
    void AccepteSectionConduit(const TPropositionConduit &proposition);
    // "Remplacer Dujamirs par Krabels": the conduit's placed Dujamirs, then
    // each replaced by a Krabel from its own stored data, or counted.
    int NombreDujamirs();
    TRemplacementKrabel RemplaceDujamirs();
    // The outlet page ("Souche") of a supply conduit: the smallest outlet
    // of the kind clicked within 5 m/s at the conduit's flow (nothing while
    // the fan row holds a product); "Valider la sélection" storing the
    // outlet shown into the fan row, the only write of the page.
    bool ProposeSouche(TypeSouche type, const QStringList &largeursKT, const QStringList &hauteursKT,
                       const QStringList &profondeursKT, TDimensionsSouche &proposition, double &vitesse);
    TValidationSouche ValideSouche(const TDimensionsSouche &dimensions);

private:
    std::function<TEnvironnementPageColonne()> m_environnement;
    QByteArray m_etatDebits;   // the conduit as the real flows last left it (EmpreinteColonne)
    std::unique_ptr<TOptionsInitCol> m_saisies;
    TEtatSelection m_etat;
    TPlanSelection m_plan;
    TRangsRecherche m_rangs;
    TGrillesResultats m_resultats;
};

// The fan row's network edited by "Réseau de raccordement" (mode 4) or
// "Réseau de refoulement" (mode 5), prepared on a copy: the fan row's flow,
// the section shapes its options give, and the sizes of the fan's row of the
// fan pre-selection (`ligne`, nullptr without a fan); for the discharge of a
// Mafru box fan the outlet diameter of its fan-table row (`table`). The
// floor's own network is not touched.
void PrepareReseauTourelle(const TEtage &tourelle, uint8_t mode, const TEnr_Vent_Selec *ligne,
                           const TTableVentilateurs *table, TReseau &reseau);

// Why "Réseau de raccordement" (mode 4) or "Réseau de refoulement" (mode 5)
// does not open on this fan row; empty when the editor opens. Only the
// connection network of a fan row of format 0 (no box fan) is refused.
QString RefusReseauTourelle(const TEtage &tourelle, uint8_t mode);
