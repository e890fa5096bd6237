#pragma once
// The quote form "Création du devis", beside the main window: the sender,
// addressee and project reference of the current study's header (every key
// typed goes straight back into the header), how the quote is published (a
// document opened, or mailed by the server to recipients) and which kind of
// quote document, or an export of the priced quote for Bemtrask. Each request
// has the material list generated, read as a quote project and handed to the
// chain of server calls; a loading overlay covers the form while it runs.
//
// The form registers the project page's "Devis" command: the withdrawn-product
// checks, then the form.
#include "ProjectQuote/Engine/Devis/ChaineDevisServeur.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAnimationChargement;

class TFrm_ChiffrageRapide : public QWidget {
    Q_OBJECT
public:
    // Fills the program's quote line table with the current study's material
    // list and says what it left out.
    using GenerateurListe = std::function<TResultatListeMateriel()>;

    // cheminPreferences: "PreferenceUtilisateur.dat", which holds the
    // server's settings.
    explicit TFrm_ChiffrageRapide(QString cheminPreferences, QWidget *parent = nullptr);
    ~TFrm_ChiffrageRapide() override;

    void definitGenerateurListe(GenerateurListe generateur) { m_generateur = std::move(generateur); }

    // Runs the quote converter (tests); Wespardin of the program's folder by default.
    void definitConvertisseur(QString programme) { m_convertisseur = std::move(programme); }
    // Replaces the screens the chain uses (tests); the connection too when given.
    TEchangesChaineDevis &echanges() { return m_echanges; }
    // The password dialog, given its explanation: the password typed, or
    // nothing when cancelled (tests put their answer here).
    std::function<std::optional<QString>(const QString &texte)> saisieMotDePasse;
    // The question asked before a material list with remarks is sent or
    // written: true to go on (tests put their answer here).
    std::function<bool(const QString &texte)> confirmationRemarques;

    // The project page's "Devis": the withdrawn-product checks, the study
    // name box, the study's quote folder put in the quote options dialog's
    // folder box, the form shown, then what that dialog answered: its result
    // (6 Yes: binary quote files converted by Wespardin; 1 OK: the project
    // priced and saved on the server; anything else: nothing more), its
    // option (0 one article per line, 1 identical floors grouped) and its
    // folder. No command shows that dialog, so its result stays 0 unless it
    // was answered.
    void Crationdudevis1Click();

    void InitialiserSaisies();
    // The edits of the study header, from the header.
    void AfficheEntete();
    void EditKeyUp();
    void radioEditerOuParMailClick();
    void BoutonDevisClick(QPushButton *bouton);
    void PbFermerClick();

    bool chargementVisible() const;
    const TChaineDevisServeur &chaine() const { return *m_chaine; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void construit();
    void CreerProjetCloud();
    // The two roads after the options dialog, with its option and folder.
    void DevisBinaires(int option, const QString &dossier);
    void DevisNuage(int option);
    // The material list by that option read as a quote project (with the
    // header's addresses or not), handed with copies of the user's customer
    // and software records to envoi. Nothing goes while a chain runs (its
    // overlay shows it); nor, after saying why, when the study has no
    // conduit, the list is incomplete or holds no article; nor when the user
    // stops at the list's remarks.
    using Envoi = std::function<void(std::unique_ptr<TProjetWsKelvoCloud>, std::unique_ptr<TClient>,
                                     std::unique_ptr<TLogiciel>)>;
    void EnvoieProjet(int option, bool adresses, const Envoi &envoi);
    // The material list by the dialog's option; false, after saying why, when
    // it cannot be quoted, or when the user, shown its remarks, stops.
    bool GenereListe(int option);
    void AfficheChargement();
    void MasqueChargement();
    std::unique_ptr<TConnexionKelvoCloud> Connexion();
    // The password dialog; true once a password is typed and kept.
    bool DemandeMotDePasse(const QString &raison);
    // The server refused the password: it is forgotten, asked again and, once
    // typed, the refused request starts again.
    void MotDePasseRefuse();
    void MarqueModifie();
    void Message(Platform::MessageKind genre, const QString &texte);

    QString m_cheminPreferences;
    GenerateurListe m_generateur;
    QString m_convertisseur;
    TEchangesChaineDevis m_echanges;
    std::unique_ptr<TChaineDevisServeur> m_chaine;
    // The last request sent to the server, started again after a refused
    // password has been typed anew.
    std::function<void()> m_derniereDemande;

    int fTypePublication = -1;
    int fTypeImpression = -1;
    bool fIsExportPourBemtrask = false;

    QLineEdit *m_EditNomExpediteur = nullptr, *m_EditEmailExpediteur = nullptr, *m_EditTelephoneExpediteur = nullptr;
    QLineEdit *m_EditRefProjet = nullptr;
    QLineEdit *m_EditNom = nullptr, *m_EditSociete = nullptr, *m_EditAdresse = nullptr, *m_EditCP = nullptr,
              *m_EditVille = nullptr, *m_EditPays = nullptr, *m_EditEmail = nullptr, *m_EditTelephone = nullptr;
    QRadioButton *m_radioEditer = nullptr, *m_radioEnvoyerParMail = nullptr;
    QLabel *m_Label1 = nullptr;
    QLineEdit *m_EditDestinataires = nullptr;
    QWidget *m_lyLoading = nullptr;
    TAnimationChargement *m_AniLoading = nullptr;
};

// The form of the run (nullptr outside its life).
TFrm_ChiffrageRapide *Frm_ChiffrageRapide();
