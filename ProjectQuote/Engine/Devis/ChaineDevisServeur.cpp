/*
 * Runs the quote server chains step by step. Demarre checks that a chain can start, takes a
 * connection, remembers the study's number and shows the overlay. Each step calls NouveauClient
 * for a fresh client and passes a completion that frees that client first. The completion then
 * checks the answer and the study, and either starts the next step or ends through Termine or
 * Echec, which return the chain to Libre and hide the overlay.
 */
#include "ProjectQuote/Engine/Devis/ChaineDevisServeur.h"

#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QObject>

using Platform::Answer;
using Platform::MessageKind;

namespace {

// Separates the lines of the question text.
const QString kSauteLigne = QStringLiteral("\n\r");

// A finished network object is let go after its call back has returned.
template <class T>
void Relache(std::unique_ptr<T> &objet)
{
    // release() takes the object out of the pointer so that it is not destroyed while its own call
    // back is still running; Qt's deleteLater deletes it once control is back in the event loop. A
    // null pointer does nothing.
    if (objet)
        objet.release()->deleteLater();
}

} // namespace

QString QuestionProjetExistant()
{
    return QStringLiteral("Le projet en cours existe déjà dans Trobanik Quote ;") + kSauteLigne
           + QStringLiteral("- Cliquez sur « Oui » pour remplacer le projet dans Trobanik Quote.") + kSauteLigne
           + QStringLiteral("- Cliquez sur « Non » pour créer un nouveau projet dans Trobanik Quote.");
}

TChaineDevisServeur::TChaineDevisServeur(TEchangesChaineDevis echanges)
    : m_echanges(std::move(echanges))
{
}

TChaineDevisServeur::~TChaineDevisServeur()
{
    // A call still running is dropped with its client.
    m_telechargement.reset();
    m_client.reset();
}

// The checks run in this order: a running chain, then an open study, then a connection. The
// overlay is shown only when all three pass, so every AfficheChargement is paired with the
// MasqueChargement in Termine.
bool TChaineDevisServeur::Demarre(TEtatChaineDevis etat)
{
    if (EstEnCours()) {
        m_echanges.Message(MessageKind::Information,
                           QStringLiteral("Une demande au serveur de devis est déjà en cours : attendez sa fin "
                                          "avant d'en lancer une autre."));
        return false;
    }
    if (BatimentEnCours == nullptr) {
        m_echanges.Message(MessageKind::Information, QStringLiteral("Aucune étude n'est ouverte : il n'y a rien à chiffrer."));
        return false;
    }
    // An empty Connexion function, or one that returns nullptr because the user cancelled, ends
    // the start without a message.
    m_connexion = m_echanges.Connexion ? m_echanges.Connexion() : nullptr;
    if (!m_connexion)
        return false;
    // A connection that reports a fault is shown as an error and dropped.
    if (!m_connexion->Defaut().isEmpty()) {
        m_echanges.Message(MessageKind::Error, m_connexion->Defaut());
        m_connexion.reset();
        return false;
    }
    // Completions compare against this number to see whether the study was replaced meanwhile.
    m_numeroEtude = NumeroBatimentEnCours();
    m_etat = etat;
    m_echanges.AfficheChargement();
    return true;
}

// Any previous client is handed to deleteLater before its replacement is bound to the chain's
// connection, so each step has its own client.
TServerMethods1Client &TChaineDevisServeur::NouveauClient()
{
    Relache(m_client);
    m_client = std::make_unique<TServerMethods1Client>(*m_connexion);
    return *m_client;
}

bool TChaineDevisServeur::EtudeToujoursCourante() const
{
    // For example, a chain started on study 7 while study 8 is now open gives false, and the
    // completion ends without writing anything.
    return BatimentEnCours != nullptr && NumeroBatimentEnCours() == m_numeroEtude;
}

// Publication chain ---------------------------------------------------------------

bool TChaineDevisServeur::checkStatusTrobanikQuotePourLeProjetEnCours(int pTypePublication, int pTypeImpression,
                                                                     const QString &pDestinataires,
                                                                     std::unique_ptr<TProjetWsKelvoCloud> vProjet,
                                                                     std::unique_ptr<TClient> vClient,
                                                                     std::unique_ptr<TLogiciel> vLogiciel)
{
    // When this returns false, the three objects are destroyed with their parameters when the
    // function returns.
    if (!vProjet || !vClient || !vLogiciel || !Demarre(TEtatChaineDevis::Statut))
        return false;
    m_typePublication = pTypePublication;
    m_typeImpression = pTypeImpression;
    m_destinataires = pDestinataires;
    m_projet = std::move(vProjet);
    m_profilClient = std::move(vClient);
    m_logiciel = std::move(vLogiciel);
    // The index is taken from the study now, on the main thread.
    const int index = static_cast<int>(std::min<uint32_t>(BatimentEnCours->IndexProjetQuote, INT32_MAX));
    // IndexProjetQuote is unsigned and is clamped to fit an int: 3000000000 is sent as 2147483647.
    NouveauClient().checkStatusEnCoursPourLeProjet(
        index, [this](TEchecAppel echec, bool existe) { checkStatusTrobanikQuoteFin(echec, existe); });
    return true;
}

// With both the study's link and the outgoing project's index and reference cleared, the
// publication creates a new project on the server.
void TChaineDevisServeur::OublieLien()
{
    BatimentEnCours->IndexProjetQuote = 0;
    BatimentEnCours->IndexReferenceQuote.clear();
    m_projet->FIndexProjet = 0;
    m_projet->FReference.clear();
    if (m_echanges.MarqueModifie)
        m_echanges.MarqueModifie();
}

void TChaineDevisServeur::checkStatusTrobanikQuoteFin(const TEchecAppel &echec, bool existe)
{
    Relache(m_client);
    // The study is checked before the failure, so a failed call for a study that has since been
    // closed ends without a message.
    if (!EtudeToujoursCourante())
        return Termine();
    // A status that cannot be known sends nothing: a blind publication could
    // overwrite a project the user would rather keep.
    if (echec.EstEchec())
        return Echec(echec);
    if (!existe) {
        OublieLien();
        return getChiffrageKelvoCloudPublication();
    }
    // The state shows the question while the dialog is open. The study is checked again after the
    // answer because it may have changed while the user was deciding.
    m_etat = TEtatChaineDevis::Question;
    const Answer reponse = m_echanges.Question(QuestionProjetExistant());
    if (!EtudeToujoursCourante())
        return Termine();
    if (reponse == Answer::Yes)
        return getChiffrageKelvoCloudPublication();
    if (reponse == Answer::No) {
        OublieLien();
        return getChiffrageKelvoCloudPublication();
    }
    // Any answer other than Yes or No, such as Cancel, ends the chain.
    Termine();
}

void TChaineDevisServeur::getChiffrageKelvoCloudPublication()
{
    m_etat = TEtatChaineDevis::Publication;
    m_parametresEdition = std::make_unique<TParametresEditionWsKelvoCloud>();
    m_parametresEdition->InitForTromalyxe(m_typeImpression);
    auto fin = [this](TRetourProjetKelvoCloud retour) { getChiffrageKelvoCloudFin(std::move(retour)); };
    TServerMethods1Client &client = NouveauClient();
    // Type 1 prints, type 2 prints and mails, and any other value asks for pricing with the flags
    // set to true, false.
    if (m_typePublication == 1)
        client.ImprimerDevisKelvoCloud(*m_projet, *m_profilClient, *m_logiciel, m_projet->FLangue,
                                       *m_parametresEdition, fin);
    else if (m_typePublication == 2)
        client.ImprimerDevisKelvoCloudEtEnvoyerParMail(*m_projet, *m_profilClient, *m_logiciel, m_projet->FLangue,
                                                       *m_parametresEdition, m_destinataires, fin);
    else
        client.GetChiffrageKelvoCloud(*m_projet, *m_profilClient, *m_logiciel, true, false, fin);
}

void TChaineDevisServeur::getChiffrageKelvoCloudFin(TRetourProjetKelvoCloud retour)
{
    Relache(m_client);
    // Here the failure is checked before the study, so a failed call is reported even after the
    // study has been closed.
    if (retour.Echec.EstEchec())
        return Echec(retour.Echec);
    if (!EtudeToujoursCourante())
        return Termine();
    if (!retour.Succes) {
        const QString raison =
            m_typePublication == 1
                ? QStringLiteral("Le serveur de devis n'a pas produit le document du devis : aucune adresse "
                                 "n'a été rendue. Réessayez plus tard.")
            : m_typePublication == 2
                ? QStringLiteral("Le serveur de devis n'a pas pu envoyer le devis aux destinataires « %1 » : "
                                 "vérifiez les adresses.")
                      .arg(m_destinataires)
                : QStringLiteral("Le serveur de devis n'a pas pu chiffrer le projet.");
        // Termine runs before the message so the overlay is hidden and the chain is free when the
        // box appears.
        Termine();
        m_echanges.Message(MessageKind::Warning, raison);
        return;
    }
    // A negative index returned by the server leaves the study's link as it was.
    if (retour.vProjet && retour.vProjet->FIndexProjet >= 0) {
        BatimentEnCours->IndexProjetQuote = static_cast<uint32_t>(retour.vProjet->FIndexProjet);
        BatimentEnCours->IndexReferenceQuote = retour.vProjet->FReference;
        if (m_echanges.MarqueModifie)
            m_echanges.MarqueModifie();
    }
    const QString adresse = retour.Adresse;
    const int typePublication = m_typePublication;
    Termine();
    // Only a print opens its document, and an empty address ends quietly.
    if (typePublication != 1 || adresse.isEmpty())
        return;
    const QUrl url(adresse);
    if (!EstAdresseWeb(url)) {
        m_echanges.Message(MessageKind::Warning,
                           QStringLiteral("Le serveur de devis a rendu une adresse de document qui n'est pas une "
                                          "adresse web (« %1 ») : le devis n'a pas été ouvert.")
                               .arg(adresse.left(200)));
        return;
    }
    // Ouvre returns false when no program takes the address.
    if (!m_echanges.Ouvre(url))
        m_echanges.Message(MessageKind::Warning,
                           QStringLiteral("Le devis n'a pas pu être ouvert : aucun programme n'ouvre l'adresse « %1 ».")
                               .arg(url.toDisplayString()));
}

// Export chain ----------------------------------------------------------------------

bool TChaineDevisServeur::getChiffrageKelvoCloud(std::unique_ptr<TProjetWsKelvoCloud> vProjet,
                                                 std::unique_ptr<TClient> vClient,
                                                 std::unique_ptr<TLogiciel> vLogiciel)
{
    if (!vProjet || !vClient || !vLogiciel || !Demarre(TEtatChaineDevis::ChiffrageExport))
        return false;
    m_projet = std::move(vProjet);
    m_profilClient = std::move(vClient);
    m_logiciel = std::move(vLogiciel);
    // Unlike the publication's pricing call, the flags are false, false.
    NouveauClient().GetChiffrageKelvoCloud(*m_projet, *m_profilClient, *m_logiciel, false, false,
                                           [this](TRetourProjetKelvoCloud retour) {
                                               getChiffrageKelvoCloudExportFin(std::move(retour));
                                           });
    return true;
}

void TChaineDevisServeur::getChiffrageKelvoCloudExportFin(TRetourProjetKelvoCloud retour)
{
    Relache(m_client);
    // From here on only the project is needed, so the profile and software objects are freed.
    m_profilClient.reset();
    m_logiciel.reset();
    if (retour.Echec.EstEchec())
        return Echec(retour.Echec);
    if (!retour.Succes) {
        Termine();
        m_echanges.Message(MessageKind::Warning, QStringLiteral("Le serveur de devis n'a pas pu chiffrer le projet : "
                                                                "l'export n'a pas été demandé."));
        return;
    }
    // The priced project goes on (the one sent when the server sent none back).
    if (retour.vProjet)
        m_projet = std::move(retour.vProjet);
    // The study is not checked here; the check comes after the export, before the save dialog.
    getFichierBemtrask();
}

void TChaineDevisServeur::getFichierBemtrask()
{
    m_etat = TEtatChaineDevis::Export;
    NouveauClient().genererCsvZod4Ada(
        *m_projet, [this](TEchecAppel echec, QString adresse) { getFichierBemtraskFin(echec, adresse); });
}

void TChaineDevisServeur::getFichierBemtraskFin(const TEchecAppel &echec, const QString &adresse)
{
    Relache(m_client);
    // The project is freed once its export is made, and only the returned address is still needed.
    m_projet.reset();
    if (echec.EstEchec())
        return Echec(echec);
    // An empty address is reported before the study check, so it is reported even when the study
    // has changed.
    if (adresse.isEmpty()) {
        Termine();
        m_echanges.Message(MessageKind::Warning,
                           QStringLiteral("Le serveur de devis n'a pas produit d'export pour ce projet."));
        return;
    }
    if (!EtudeToujoursCourante())
        return Termine();
    m_etat = TEtatChaineDevis::ChoixFichier;
    // The proposed name is "Bemtrask_", then the study name passed through NettoieNomFichier, then
    // ".csv".
    const QString nom = QStringLiteral("Bemtrask_") + NettoieNomFichier(BatimentEnCours->NomEtude) + QStringLiteral(".csv");
    const QString fichier = m_echanges.FichierExport(nom);
    // A cancelled save dialog ends the chain without a message.
    if (fichier.isEmpty())
        return Termine();
    m_etat = TEtatChaineDevis::Telechargement;
    // The download uses the same connection as the calls of the chain.
    m_telechargement = std::make_unique<TTelechargementKelvoCloud>(*m_connexion);
    m_telechargement->Telecharge(QUrl(adresse), fichier, [this](TEchecAppel e) { TelechargeFichierFin(e); });
}

void TChaineDevisServeur::TelechargeFichierFin(const TEchecAppel &echec)
{
    Relache(m_telechargement);
    if (echec.EstEchec())
        return Echec(echec);
    Termine();
}

// Ends ------------------------------------------------------------------------------

void TChaineDevisServeur::Echec(const TEchecAppel &echec)
{
    // The chain is freed and the overlay hidden before the message. The identification dialog
    // therefore opens with the state already Libre, and a new chain can then start.
    Termine();
    m_echanges.Message(MessageKind::Error, echec.Message);
    if (echec.Genre == TGenreEchec::Identification && m_echanges.IdentifiantsRefuses)
        m_echanges.IdentifiantsRefuses();
}

// This ends every chain. The frame's objects, the client and the download are released, but the
// connection is kept until the next Demarre replaces it.
void TChaineDevisServeur::Termine()
{
    m_etat = TEtatChaineDevis::Libre;
    m_projet.reset();
    m_profilClient.reset();
    m_logiciel.reset();
    m_parametresEdition.reset();
    Relache(m_client);
    Relache(m_telechargement);
    m_echanges.MasqueChargement();
}
