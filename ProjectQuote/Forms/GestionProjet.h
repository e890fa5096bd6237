#pragma once
// The project page (page 1 of the main window): a study is started or opened,
// its header typed, its extraction and air-supply conduits listed, created,
// copied, renamed, deleted and opened, their print order organised, and the
// study saved. Its three states (start, header step, lists) are one page; the
// decisions are the controller's (ProjectQuote/Engine/GestionProjet.h), the
// page shows them. Controls keep their designed names.
#include "ProjectQuote/Engine/GestionProjet.h"

#include <QWidget>

#include <memory>
#include <set>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TfrmPrincipale;
namespace Platform {
class Grille;
class LabelCliquable;
} // namespace Platform

class Tfrm_gestion_projet : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_gestion_projet(TfrmPrincipale &principale, QWidget *parent = nullptr);
    ~Tfrm_gestion_projet() override;

    TControleurGestionProjet &controleur() { return *m_controleur; }
    // Replaces the dialogs and message boxes (tests); nullptr restores them.
    void definitDemandeur(TDemandeurGestionProjet *demandeur);

    // Page operations: prepared each time page 1 becomes current; left by
    // "Fermer" and by the main window's close button.
    void Afficher();
    void Fermer();

    // Study commands.
    void NouveauProjet1Click();
    void OuvrirProjet1Click();
    void EnregistrerProjet1Click();
    void Quitter1Click();
    void bt_valid_caracClick();
    void ed_nomEKeyUp();
    void checkTransfoPlenumClick();
    // Conduit lists (type 0 extraction, 1 air supply).
    void NouveauConduit(uint8_t type);     // bt_newcol, bt_new_A
    void SupprimeConduit(uint8_t type);    // bt_supcol, Bt_Sup_A
    void CopieConduit(uint8_t type);       // bt_copcol, Bt_Cop_A
    void ColleConduit(uint8_t type);       // bt_colcol, Bt_Inser_A
    void RenommeConduit(uint8_t type);     // "Renommer le conduit"
    void OuvreConduit(uint8_t type, int ligne); // double click on a row (0-based)
    // Organisation tab.
    void btAjouterClick();
    void btEnleverClick();
    void btToutAjouterClick();
    void btToutEnleverClick();
    void sgOrdreConduitsCheckBoxMouseUp();
    // Range replacement (hidden: internal version only).
    void btKrabelAutoClick();

    // Displays.
    void SetDonneesEtude();
    void SetDonneesColonne(int ligne, uint8_t type); // row 0-based shows conduit ligne + 1
    void init_t();
    void AffichageGrilleIndex();
    void AffichageGrilleOrdre();

private:
    void construitBarreOutils();
    void construitDepart();
    void construitEntete();
    void construitListes();
    QWidget *construitOngletConduits(uint8_t type);
    QWidget *construitOngletOrganisation();
    void Init_carac();
    void rafraichit();
    void afficheGrille(uint8_t type);
    void metAJourCommandes();
    void executeCommande(int commande);
    Platform::Grille *grille(uint8_t type) const { return type == 0 ? m_adv_extrac : m_adv_amenee; }
    void menuContextuel(uint8_t type, const QPoint &position);
    TEnteteEtude enteteSaisi() const;

    TfrmPrincipale &m_principale;
    std::unique_ptr<TDemandeurGestionProjet> m_demandeurFenetres;
    std::unique_ptr<TControleurGestionProjet> m_controleur;
    int m_abonnement = 0;
    // Rows left unreplaced by the last range replacement, light red: (type, number).
    std::set<std::pair<uint8_t, int>> m_lignesSignalees;

    QWidget *m_pnParent = nullptr;
    QWidget *m_AdvDockPanel1 = nullptr;
    QPushButton *m_btNouveau = nullptr, *m_btOuvrir = nullptr, *m_btEnregistrer = nullptr, *m_btFermer = nullptr;
    QPushButton *m_btImprimer = nullptr, *m_btCreationDuDevis = nullptr, *m_btDocumentation = nullptr;
    QPushButton *m_btAide = nullptr, *m_btContact = nullptr, *m_btExpert = nullptr, *m_btKrabelAuto = nullptr;
    QMenu *m_pmImprimer = nullptr;
    QWidget *m_pnDepart = nullptr;
    QWidget *m_AdvPicture1 = nullptr;
    QWidget *m_Image3 = nullptr;   // the background picture
    QWidget *m_Panel1 = nullptr;
    QWidget *m_pnEtude = nullptr;
    QWidget *m_adv_p_carac_etude = nullptr;
    QLineEdit *m_ed_nomE = nullptr, *m_ed_commE = nullptr, *m_ed_dateE = nullptr, *m_Ed_emetE = nullptr,
              *m_Ed_destE = nullptr;
    QCheckBox *m_checkTransfoPlenum = nullptr;
    QPushButton *m_bt_valid_carac = nullptr;
    QWidget *m_adv_contrainte_etude = nullptr;
    QLineEdit *m_ed_haut = nullptr, *m_ed_cond = nullptr, *m_ed_vol = nullptr, *m_ep_manchon = nullptr;
    QComboBox *m_AdvComboBox1 = nullptr;
    QWidget *m_adv_p_gestion = nullptr;
    QLabel *m_Image2 = nullptr;
    QTabWidget *m_PageControl1 = nullptr;
    Platform::Grille *m_adv_extrac = nullptr, *m_adv_amenee = nullptr;
    QLabel *m_indications[2] = {nullptr, nullptr};
    QMenu *m_popup[2] = {nullptr, nullptr};
    QAction *m_miRenommer[2] = {nullptr, nullptr};
    QTableWidget *m_sgAffichageListe = nullptr, *m_sgOrdreConduits = nullptr;
    QPushButton *m_btImpressionConduitsOrganises = nullptr;
    QWidget *m_lyLoading = nullptr;
};

// The project page of the run (nullptr outside its life).
Tfrm_gestion_projet *frm_gestion_projet();
