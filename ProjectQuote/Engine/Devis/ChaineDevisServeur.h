#pragma once
// The calls of a quote to the application server, as chains of steps:
// - publication: does the study's project exist on the server? If so, the
//   user replaces it or makes a new one (or cancels); then one call prints
//   the quote (the document is opened), prints and mails it, or prices and
//   saves the project;
// - export: the project is priced without being saved, the server makes a
//   CSV export of it, and the file is downloaded where the user chooses.
// Each step is one asynchronous call on the main thread; its completion
// updates the study and starts the next step. The quote form's loading
// overlay is shown from the start of a chain to its end, and only one chain
// runs at a time.
//
// The study's server index and reference change only in the completions:
// cleared when the server does not know the project or the user asks for a
// new one, replaced by the server's answer after a publication. A
// completion whose study was closed or replaced meanwhile writes nothing
// into the study that is current then. Every failure ends the chain with one
// French message and the study unchanged; a refused password also offers
// to type it again.
#include "CloudServices/Engine/ClientKelvoCloud.h"
#include "Platform/Core/Messages.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// What the chain asks of the screens.
struct TEchangesChaineDevis {
    // Yes / No / Cancel.
    std::function<Platform::Answer(const QString &texte)> Question;
    std::function<void(Platform::MessageKind, const QString &texte)> Message;
    std::function<void()> AfficheChargement;
    std::function<void()> MasqueChargement;
    // Opens a document address (http or https) in the user's viewer.
    std::function<bool(const QUrl &adresse)> Ouvre;
    // The save dialog for the CSV export, proposing that name; it asks before
    // replacing a file. Empty when cancelled.
    std::function<QString(const QString &nomPropose)> FichierExport;
    // The server refused the user name or password: the dialog that lets
    // the user type them again.
    std::function<void()> IdentifiantsRefuses;
    // The study has changes (the project page's modified flag).
    std::function<void()> MarqueModifie;
    // The connection of a chain, from the settings and the password; nullptr
    // when none can be made (the user cancelled the password dialog).
    std::function<std::unique_ptr<TConnexionKelvoCloud>()> Connexion;
};

enum class TEtatChaineDevis {
    Libre,
    Statut,           // status check running
    Question,         // replace or new project?
    Publication,      // print, mail or price running
    ChiffrageExport,  // pricing before the export running
    Export,           // CSV export running
    ChoixFichier,     // save dialog of the export
    Telechargement,   // CSV download running
};

class TChaineDevisServeur {
public:
    explicit TChaineDevisServeur(TEchangesChaineDevis echanges);
    ~TChaineDevisServeur();
    TChaineDevisServeur(const TChaineDevisServeur &) = delete;
    TChaineDevisServeur &operator=(const TChaineDevisServeur &) = delete;

    TEtatChaineDevis Etat() const { return m_etat; }
    bool EstEnCours() const { return m_etat != TEtatChaineDevis::Libre; }

    // The publication chain for the current study: pTypePublication 1 print
    // (the document is opened), 2 print and mail to pDestinataires, any other
    // value price and save on the server; pTypeImpression the kind of quote
    // document. The chain takes the three objects over. False, after saying
    // why, when it does not start (a chain already runs, no study, no
    // connection).
    bool checkStatusTrobanikQuotePourLeProjetEnCours(int pTypePublication, int pTypeImpression,
                                                     const QString &pDestinataires,
                                                     std::unique_ptr<TProjetWsKelvoCloud> vProjet,
                                                     std::unique_ptr<TClient> vClient,
                                                     std::unique_ptr<TLogiciel> vLogiciel);
    // The export chain.
    bool getChiffrageKelvoCloud(std::unique_ptr<TProjetWsKelvoCloud> vProjet, std::unique_ptr<TClient> vClient,
                                std::unique_ptr<TLogiciel> vLogiciel);

private:
    bool Demarre(TEtatChaineDevis etat);
    void checkStatusTrobanikQuoteFin(const TEchecAppel &echec, bool existe);
    void getChiffrageKelvoCloudPublication();
    void getChiffrageKelvoCloudFin(TRetourProjetKelvoCloud retour);
    void getChiffrageKelvoCloudExportFin(TRetourProjetKelvoCloud retour);
    void getFichierBemtrask();
    void getFichierBemtraskFin(const TEchecAppel &echec, const QString &adresse);
    void TelechargeFichierFin(const TEchecAppel &echec);
    // The study the chain started on, when it is still the current one.
    bool EtudeToujoursCourante() const;
    void OublieLien();
    void Echec(const TEchecAppel &echec);
    void Termine();
    TServerMethods1Client &NouveauClient();

    TEchangesChaineDevis m_echanges;
    TEtatChaineDevis m_etat = TEtatChaineDevis::Libre;
    std::unique_ptr<TConnexionKelvoCloud> m_connexion;
    std::unique_ptr<TServerMethods1Client> m_client;
    std::unique_ptr<TTelechargementKelvoCloud> m_telechargement;
    uint64_t m_numeroEtude = 0;
    // The chain's frame.
    int m_typePublication = -1;
    int m_typeImpression = -1;
    QString m_destinataires;
    std::unique_ptr<TProjetWsKelvoCloud> m_projet;
    std::unique_ptr<TClient> m_profilClient;
    std::unique_ptr<TLogiciel> m_logiciel;
    std::unique_ptr<TParametresEditionWsKelvoCloud> m_parametresEdition;
};

// The question asked when the study's project already exists on the server.
QString QuestionProjetExistant();
