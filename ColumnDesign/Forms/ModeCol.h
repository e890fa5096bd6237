#pragma once
// The column page (page 2 of the main window): the design screen of one
// conduit. The floor grid on the left, one row per floor with the fan row
// on top; over the selected row's last column the product panel with the
// shutter result grids, the roof-fan, box-fan and outlet pages; on the right
// the conduit commands, the prints and the validation. The engine does the
// work (selection, searches, scenarios, fan search, real flows, report);
// the page binds its inputs and draws the results.
#include "ColumnDesign/Engine/ControleurPageColonne.h"
#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/RecherchesColonne.h"
#include "ColumnDesign/Engine/ReglagesPage.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "DesignDialogs/Engine/InitCol/PartColonne.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class TColonne;
class TEtage;
class TfrmPrincipale;
struct TListesTaillesSorties;
struct TDimensionsSouche;
class TWidgetsPageColonne;
class TfrmZoomGraph;
enum class TControleColonne : uint16_t;
namespace Platform {
class Grille;
}

class TFrm_mode_col : public QWidget, public TPartColonneInitCol {
    Q_OBJECT
public:
    explicit TFrm_mode_col(TfrmPrincipale &principale);
    ~TFrm_mode_col() override;

    void Afficher();
    void Fermer();

    // Floor n selected (0 the fan row), as a click on its row.
    void SelectionnerEtage(int n);
    // Double click on row `ligne` (1-based) of a result grid.
    void ChoisitTaille(TGrilleColonne grille, int ligne);
    // Click and double click on line `ligne` (1-based) of the fan grid shown.
    void ClicVentilateur(int ligne);
    void ChoisitVentilateur(int ligne);
    // The shutter search of the selected floor (bt_rech).
    void bt_rechClick();
    // The fan search road (bt_valid_Tour).
    void bt_valid_TourClick();
    // "Débit au volet".
    void Bt_deb_trappeClick();
    void btDetailsCalculsClick();
    // "Enregistrer" and "Options par défaut" of the fan options: the fan
    // row's accessories become, or are reset to, the user's defaults.
    void Button2Click();
    void Button3Click();
    void btSupprimerEtageClick();
    void miInsererEtageClick();
    void btAjouterEtageClick();
    void miReinitEtageClick();
    void bt_visu_scenarioClick();
    // "Valider la sélection" of the outlet page.
    void AdvGlowButton3Click();
    // "Réseau de raccordement" (4) and "Réseau de refoulement" (5) of the fan row.
    void EditeReseauTourelle(uint8_t mode);
    void bt_impClick();
    void bt_imp_tolmuzClick();
    void GraphiqueClick();
    // The fan data sheet of the fan list (PDF), opened once written: the
    // page's button and the enlarged curve's print alike.
    void btImprimerVentiloClick();
    void CBNombreEtageChange();
    // "Maj colonne": the conduit section into the floors, every placed
    // shutter searched and chosen again (flagged when its size is gone).
    void SpeedButton_maj_colClick();
    // "Optimisation de la taille du conduit." and "Remplacer Dujamirs par
    // Krabels": commands whose buttons the page keeps hidden.
    void bt_optimisation_conduitClick();
    void btKrabelAutoClick();
    // "Options du volet pour cet étage", "Options du conduit" and "Option de
    // l'étage": the set-up or floor dialog, then the floors' sizes placed
    // again and the conduit recomputed.
    void AdvToolButton1Click();
    void AdvGlowButton1Click();
    void miOptionEtageClick();
    // A help picture clicked: its topic (1 to 5) in the help panel.
    void Image10Click(int sujet);
    void imgClosePnAideClick();

    // The command behind "Impression détaillée": the detailed per-floor
    // print of another module registers it (unset: the button is disabled).
    static std::function<void()> &CommandeImpressionDetaillee();
    // The print options asked before "Imprimer le conduit": 1 simple, 2
    // complete, 0 cancelled. Unset: the conduit prints complete.
    static std::function<int()> &CommandeOptionsImpressionConduit();
    // The outlet sizes of the exterior-grille catalogue (set by the program).
    static const TListesTaillesSorties *&TaillesSorties();

    // TPartColonneInitCol
    void GetDonneesEtage(uint8_t pIndiceEtage, TOptionsInitCol &saisies) override;
    void GetDonneesEtageNouveauConduit(uint8_t pIndiceEtage, TOptionsInitCol &saisies) override;
    // The page's own inputs into the floor(s) of that number.
    void GetDonneesEtage(uint8_t pIndiceEtage);
    void LecturePreferenceUtilisateur() override;
    void DefinitDebitOnglet(const QString &texte) override;
    void DefinitVitesseOnglet(int valeur) override;
    void DefinitVitesseMaxiOnglet(int maximum) override;
    bool ResultatsAffiches() const override;
    void ViderGrillesResultats() override;

    // For tests and the screenshots.
    Platform::Grille *GrilleEtages() const { return m_grille; }
    Platform::Grille *GrilleResultats(TGrilleColonne g) const { return m_grillesRes[static_cast<std::size_t>(g)]; }
    Platform::Grille *GrilleVentilateurs() const;
    QTabWidget *Pager() const { return m_pager; }
    // The product page shown (TOngletProduit), -1 when none.
    int OngletActif() const;
    int NumEtageSelectionne() const { return m_etat.NumEtageEnCours; }
    // The grid rows of each page of the last conduit print.
    const std::vector<std::vector<int>> &PagesImpressionConduit() const { return m_pagesImpression; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void construit();
    QWidget *construitPageVentilateur(bool caisson);
    QWidget *construitPageSouche();
    QWidget *construitColonneDroite();
    // The page's tab order (see the routine); set again when widgets move.
    void ordreTabulation();

    TColonne *colonne() const;
    // SelectionnerEtage; ongletGarde >= 0: the fan row stays on that page
    // (TOngletProduit) when it offers it. Within a command (see
    // TChangement) the row's search waits for the page's redraw, and the
    // row the command keeps is not opened again as a click opens it.
    void selectionne(int n, int ongletGarde);
    bool enCommande() const { return m_changements > 0; }
    PageVentilateur pageActive() const;
    void prepareReglages();
    void appliquePlan(const TPlanSelection &plan);
    // The product panels placed for the selected row; ligneEnVue: the row
    // scrolled into view above a band under the rows (a selection, a
    // resize), never when the grid scrolled, by the user or the page.
    void placePanneau(bool ligneEnVue = true);
    void pagesVentilateurEnHaut();
    void placePanneauUneFois(int ligne, bool ligneEnVue);
    // Where the product panels lie for a selected row and the width they
    // need: their top, height, left edge and width, in the coordinates of
    // the floor grid's side of the page (the grid and the band under it).
    struct TZonePanneau {
        int Haut = 0;
        int Hauteur = 0;
        int Gauche = 0;
        int Largeur = 0;
    };
    TZonePanneau zonePanneau(int ligne, int besoin, bool ligneEnVue);
    // The width of the grid's rows with its vertical scroll bar shown. The
    // layout's choices (the columns' widths, the panel beside a row or under
    // the rows) are made on it: the scroll bar comes and goes with the band
    // under the rows, and a choice made on the width it leaves would undo
    // itself, resizing the grid without end.
    int largeurLignes() const;
    // The panels hidden, the band under the rows given back to the rows.
    void cachePanneaux();
    // The height kept under the floor grid's rows for the product panel.
    void bandeSousLesLignes(int hauteur);
    void dessineLigne(int ligne);
    // The drawing of row `ligne` scaled to its cell.
    void metImageALaTaille(int ligne);
    void dessineTout();
    // A floor row's background, kept through its redrawing (invalid: none).
    void couleurLigne(int ligne, const QColor &couleur);
    void appliqueCouleurLigne(int ligne);
    // The picture column takes the grid's width the text columns leave.
    void largeurDerniereColonne();
    void ajusteLignes();
    void afficheResultats(const TReselection &reselection);
    // The searches, at once: the selected floor's shutter search, the fan
    // search of the fan page shown, and the one the selected row shows.
    void rechercheVolets();
    void rechercheVentilateurs();
    void rechercheDeLaLigne();
    void afficheVentilateurs(const QString &motifAucun = QString());
    void affichePointDeFonctionnement();
    void afficheCourbe();
    // Scenarios, duty point, fan check; `note` is shown in the fan check's
    // message, or alone when the fan stays. Asked within a command, they
    // are done once, by the redraw that ends it.
    void recalcul(const QString &note = QString());
    // A command that may change the conduit (a value typed, a box ticked, a
    // floor edited, a dialog validated, a size or a fan chosen): when the
    // outermost one ends, every figure of the page is drawn again from the
    // study, once, as selecting the row again draws it. No command has to
    // know which figures it touched. The command does its work; the redraw
    // computes what the work asked for (the scenarios, the fan check, the
    // search the row shows) once, and draws: it leaves the user's input
    // (the keyboard, the page and sub-page turned to, the list's scroll and
    // panels) where the command found it.
    class TChangement {
    public:
        explicit TChangement(TFrm_mode_col &page);
        ~TChangement();
        TChangement(const TChangement &) = delete;
        TChangement &operator=(const TChangement &) = delete;

    private:
        TFrm_mode_col &m_page;
    };
    void finCommande();
    void redessinePage();
    // What a command asked of its redraw.
    struct TAttente {
        bool Verification = false;   // the fan checked on the new duty
        bool AvertitEchecs = false;  // scenarios that could not be computed told
        QString Note;                // joined to the fan check's message
        bool Recherche = false;      // the selected row's search
    };
    // While the page is being rebuilt (opening, "Maj colonne") it is drawn
    // once that is done: what a command asked is done at once.
    void faitAttente(const TAttente &attente);
    // The fan the fan row holds checked on the duty point as it stands, its
    // real flows with it; the message to show (empty: none).
    QString verificationVentilateur();
    // Where the user left the floor list (its scroll, the product panel
    // shown or hidden by that scroll), given back after a dialog.
    struct TVueListe {
        int Defilement = 0;
        bool Panneau = false;
    };
    TVueListe vueListe() const;
    void rendVueListe(const TVueListe &vue);
    // The list and options pages of the fan page shown (nullptr: none).
    QTabWidget *sousPagesVentilateur() const;
    // The keyboard given to the first field of the product page shown.
    void clavierSurLaPage();
    // Work done with the fan row selected, the page coming back afterwards.
    void avecTourelleSelectionnee(const std::function<void(TContexteColonne &)> &travail);
    // The floor's size chosen again in its grid (the first one, flagged,
    // when it is no longer offered).
    void replaceTaille(TEtage &e);
    // A click on a floor row; row `ligne` clicked again in its last column.
    void cliqueEtage(int ligne);
    void cliqueLigne(int ligne);
    void verifieVentilateur(const QString &note = QString());
    void majBoutonsDebit();
    // The commands that read the fan results (the data sheet, the curve
    // pictures): off, with the reason, while the conduit shown has no fan
    // listed.
    void majCommandesVentilateurs();
    // "Enregistrer" and "Options par défaut" of both fan pages.
    void majBoutonsPreferences(bool actifs);
    void actionControle(TControleColonne id);
    // The option clicked and every page control the rules then changed.
    std::vector<TControleColonne> changesDesRegles(TControleColonne id, const std::function<void()> &regles);
    // A fan-row value typed on the fan pages (extra pressure drop,
    // discharge, roof slope): taken when confirmed and different from the
    // one the field had; Escape gives that one back.
    void valideSaisieTourelle(TControleColonne id);
    void annuleSaisieTourelle(TControleColonne id);
    // The outlet page: the kind's group, the smallest size proposed when
    // asked, then the duty point shown with the outlet of the lists.
    void souche(bool proposer = false);
    // The outlet of the page's lists at the duty shown: its figures and the
    // conduit's requirements.
    void afficheSouche();
    TDimensionsSouche dimensionsSouchePage() const;

    TfrmPrincipale &m_principale;
    // The page's decisions; the state below is the controller's.
    TControleurPageColonne m_controleur{[] { return EnvironnementPageColonneEnCours(); }};
    TWidgetsPageColonne *m_widgets = nullptr;
    TfrmZoomGraph *m_zoom = nullptr;

    QWidget *m_gauche = nullptr;                   // the floor grid and the band under it
    Platform::Grille *m_grille = nullptr;          // AdvStringGrid2
    QWidget *m_bande = nullptr;                    // room for the product panel under the rows
    QWidget *m_pnDimensions = nullptr;             // pn_dimensions
    QTabWidget *m_pager = nullptr;                 // adv_liste_dim_1V_2V
    QWidget *m_pnKrabels = nullptr;
    QTabWidget *m_pagerKrabels = nullptr;
    std::array<Platform::Grille *, kNombreGrillesColonne> m_grillesRes{};
    std::array<QWidget *, kNombreOngletsProduit> m_onglets{};
    Platform::Grille *m_advTourelle = nullptr;
    Platform::Grille *m_sgCaisson = nullptr;
    QTabWidget *m_pagerTourelle = nullptr;
    QTabWidget *m_pagerCaisson = nullptr;
    QLabel *m_imgTourelle = nullptr;
    QLabel *m_imgCaisson = nullptr;
    QLabel *m_lbSoucheVitesse = nullptr;
    QGroupBox *m_exigencesSouche = nullptr;
    std::array<QPushButton *, 4> m_filtres{};
    QPushButton *m_btDebitOptimise = nullptr;
    QPushButton *m_btDetailsCalculs = nullptr;
    QPushButton *m_btAjouterEtage = nullptr;
    QPushButton *m_btValider = nullptr;
    QPushButton *m_btImpTolmuz = nullptr;
    QPushButton *m_btFicheVentilateur = nullptr;
    QComboBox *m_cbNombreEtage = nullptr;
    QPushButton *m_btRech = nullptr;
    QWidget *m_btOptionsVolet = nullptr;
    QWidget *m_fermeKrabels = nullptr;
    QWidget *m_droite = nullptr;   // the side column
    // The product pages whose widgets were placed after the page was built
    // (the fan and outlet pages): their parts as they read, each a widget or
    // an area whose stops come in their building order.
    std::map<const QWidget *, std::vector<QWidget *>> m_ordrePages;
    // The Tab stops of each product page and of the side column, in order.
    std::map<const QWidget *, std::vector<QWidget *>> m_arretsParties;
    QGroupBox *m_gbEtagesEcran = nullptr;
    QLabel *m_lbScenario = nullptr;
    QWidget *m_pnAide = nullptr;
    QLabel *m_lbNomDescription = nullptr;
    QLabel *m_lbDescriptionAide = nullptr;
    QWidget *aide(QWidget *parent, const char *nom, int sujet);

    bool m_premierAffichage = true;
    bool &m_rafraichissement = m_controleur.RafraichissementEnCours;
    int m_modeImpression = 0;          // rows rendered for a print: 1 simple, 2 complete
    bool &m_affichage = m_controleur.AffichageEnCours;
    bool &m_avertissementDujamir = m_controleur.AvertissementDujamir;
    std::vector<std::vector<int>> m_pagesImpression;
    std::vector<QColor> m_couleursLignes;   // the floor rows' backgrounds
    bool m_largeursTextesAJour = false;     // the text columns' widths measured since their texts changed
    QHash<QString, int> m_mesuresTextes;    // the width each floor-row text was measured at
    int m_nombreNiveaux = 0;           // NombreNiveauxColonne
    int m_hauteurEtage = 0;            // HauteurEtageColonne
    TEtatSelection &m_etat = m_controleur.Etat();
    const TPlanSelection &m_plan = m_controleur.Plan();
    TGrillesResultats &m_resultats = m_controleur.Resultats();
    bool m_panneauSurTourelle = false;
    bool m_placement = false;          // the page scrolls the grid itself
    bool m_placementPanneau = false;   // the product panel is being placed
    bool m_panneauAReplacer = false;   // ... and is to be placed again once done
    int m_changements = 0;             // commands under way that may change the conduit
    TAttente m_attente;                // what they asked of the redraw
    // Where the user stood as the outermost command began.
    struct TDebutCommande {
        int Ligne = 0;
        int Onglet = -1;
        int SousPage = 0;
        TVueListe Vue;
        QPointer<QWidget> Clavier;
    } m_debutCommande;
    bool m_rechercheAJour = false;     // the selected row's search ran since it was selected
    bool m_krabelsFermes = false;      // Krabel alternatives closed by the user, until a row is clicked
    // The fan-row fields whose typing is confirmed, by widget, and the text
    // each had when it took the focus.
    std::map<QObject *, TControleColonne> m_champsTourelle;
    std::map<TControleColonne, QString> m_saisieTourelle;
};

// The run's column page (nullptr before it is created).
TFrm_mode_col *Frm_mode_col();
