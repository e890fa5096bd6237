#pragma once
// The client of the application server's methods (TServerMethods1).
//
// Every call is one HTTP request on the connection, asynchronous on the
// calling (main) thread, with the connection's time-out:
// - the path is the method's (MethodesServeur.h): "/<URL path>/datasnap/rest/"
//   and the command text; a GET carries its in and in-out values as path
//   segments after it, a POST the body {"_parameters":[...]} with those
//   values in the server's order (objects as instances, JsonKelvoCloud.h);
// - the reply {"result":[...]} holds the out and in-out values in the
//   server's order, then the result; any other status than 2xx is a failure,
//   with the server's reason when its body is {"error":text};
// - the user name and password go as HTTP basic credentials, the server's
//   certificate is always verified (an unknown certificate is a failure,
//   never a fallback) and redirections are not followed.
// A reply is read whole (up to a bound) before the caller hears of it: the objects it brings
// are new ones, the caller's own are never touched. Nothing of a call is
// logged; no message names the password.
#include "CloudServices/Engine/ClientLogiciel.h"
#include "CloudServices/Engine/MethodesServeur.h"
#include "CloudServices/Engine/ProjetWsKelvoCloud.h"
#include "CloudServices/Engine/ReglagesServeurKelvoCloud.h"
#include "VentilationModels/Engine/JsonOrdonne.h"

#include <QJsonValue>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QNetworkReply;

// Why a call failed.
enum class TGenreEchec {
    Aucun,
    Reglages,        // the settings cannot be used (address, authority file)
    Connexion,       // no connection (refused, unknown host, network down)
    Delai,           // no answer within the time-out
    Securite,        // the secure connection failed (certificate not trusted ...)
    Identification,  // the server refused the user name or password (401)
    Serveur,         // an HTTP status other than 2xx
    Reponse,         // a reply that is not the expected JSON
    Fichier,         // a downloaded file could not be written
};

struct TEchecAppel {
    TGenreEchec Genre = TGenreEchec::Aucun;
    int StatutHttp = 0;
    QString Message; // French, for the user

    bool EstEchec() const { return Genre != TGenreEchec::Aucun; }
};

// The one connection to the server: its settings, the password, the network
// manager and the trusted authorities. Clients are made on it, one per call.
class TConnexionKelvoCloud {
public:
    TConnexionKelvoCloud(TReglagesServeurKelvoCloud reglages, QString motDePasse);
    ~TConnexionKelvoCloud();
    TConnexionKelvoCloud(const TConnexionKelvoCloud &) = delete;
    TConnexionKelvoCloud &operator=(const TConnexionKelvoCloud &) = delete;

    const TReglagesServeurKelvoCloud &Reglages() const { return m_reglages; }
    // Why no call can be made (settings, authority file); empty when they can.
    const QString &Defaut() const { return m_defaut; }
    QNetworkAccessManager &Reseau() { return m_reseau; }
    // The server's root address.
    QUrl Racine() const;
    // A request to that address: TLS with the trusted authorities, no
    // redirection, and the credentials when the address is the server's own
    // (scheme, host and port).
    QNetworkRequest Requete(const QUrl &url) const;
    // The French reason of a failed reply (after it finished); Aucun when it
    // succeeded at the HTTP level (any status).
    TEchecAppel EchecReseau(QNetworkReply &reponse, bool delaiDepasse) const;

    // Bounds of what is taken from the server: a method's JSON answer is
    // read into memory, a file is streamed to disk; beyond its bound, either
    // is stopped and refused.
    static constexpr qint64 kTailleMaxReponse = 32 * 1024 * 1024;
    static constexpr qint64 kTailleMaxFichier = 256 * 1024 * 1024;
    qint64 TailleMaxReponse() const { return m_tailleMaxReponse; }
    qint64 TailleMaxFichier() const { return m_tailleMaxFichier; }
    void DefinitTaillesMax(qint64 reponse, qint64 fichier)
    {
        m_tailleMaxReponse = reponse;
        m_tailleMaxFichier = fichier;
    }

private:
    TReglagesServeurKelvoCloud m_reglages;
    QString m_motDePasse;
    QString m_defaut;
    QList<QSslCertificate> m_autorites;
    QNetworkAccessManager m_reseau;
    qint64 m_tailleMaxReponse = kTailleMaxReponse;
    qint64 m_tailleMaxFichier = kTailleMaxFichier;
};

// What a method brought back: the out and in-out values in the server's order,
// then the result.
struct TReponseMethode {
    TEchecAppel Echec;
    std::vector<QJsonValue> Valeurs;
};

// A project method's answer: the project the server sent back (nullptr when
// it sent none), and the result.
struct TRetourProjetKelvoCloud {
    TEchecAppel Echec;
    std::unique_ptr<TProjetWsKelvoCloud> vProjet;
    bool Succes = false;  // the Boolean result
    QString Adresse;      // the text result (address of a document)
};

class TServerMethods1Client : public QObject {
    Q_OBJECT
public:
    explicit TServerMethods1Client(TConnexionKelvoCloud &connexion);
    // Calls still running are dropped: their callers hear nothing.
    ~TServerMethods1Client() override;

    using Retour = std::function<void(TReponseMethode)>;
    // Any method of the catalogue (a cached variant sends its method's command
    // in cache mode, where object results come back as cache item paths):
    // the in and in-out values, in the server's order.
    void Execute(const TMethodeServeur &methode, const std::vector<TJsonOrdonne> &entrees, Retour retour);

    // The five methods the quote road calls.
    void checkStatusEnCoursPourLeProjet(int pIdProjet, std::function<void(TEchecAppel, bool existe)> retour);
    void GetChiffrageKelvoCloud(const TProjetWsKelvoCloud &vProjet, const TClient &pClient, const TLogiciel &pLogiciel,
                                bool pSauvegardeCloud, bool pCalculAvecRemise,
                                std::function<void(TRetourProjetKelvoCloud)> retour);
    void ImprimerDevisKelvoCloud(const TProjetWsKelvoCloud &vProjet, const TClient &pExpediteur,
                                 const TLogiciel &pLogiciel, int pLangue,
                                 const TParametresEditionWsKelvoCloud &pParametresEdition,
                                 std::function<void(TRetourProjetKelvoCloud)> retour);
    void ImprimerDevisKelvoCloudEtEnvoyerParMail(const TProjetWsKelvoCloud &vProjet, const TClient &pExpediteur,
                                                 const TLogiciel &pLogiciel, int pLangue,
                                                 const TParametresEditionWsKelvoCloud &pParametresEdition,
                                                 const QString &pDestinataires,
                                                 std::function<void(TRetourProjetKelvoCloud)> retour);
    void genererCsvZod4Ada(const TProjetWsKelvoCloud &pProjet, std::function<void(TEchecAppel, QString adresse)> retour);

private:
    void appelleProjet(const QString &methode, std::vector<TJsonOrdonne> entrees, bool resultatTexte,
                       std::function<void(TRetourProjetKelvoCloud)> retour);
    // Follows a reply to its end, with the time-out and the bound of an
    // answer; fin gets the failure of the transfer (Aucun when the reply came
    // whole, whatever its status).
    void suit(QNetworkReply *reponse, std::function<void(QNetworkReply &, const TEchecAppel &)> fin);

    TConnexionKelvoCloud &m_connexion;
    QList<QPointer<QNetworkReply>> m_enCours;
};

// Downloads a file the server offers (an address it returned) into a file,
// through a QSaveFile: a failed transfer leaves any previous file whole.
// Only http and https addresses are fetched; the credentials go only to the
// server's own address. Dropped, without a call back, when destroyed first.
class TTelechargementKelvoCloud : public QObject {
    Q_OBJECT
public:
    explicit TTelechargementKelvoCloud(TConnexionKelvoCloud &connexion);
    ~TTelechargementKelvoCloud() override;
    void Telecharge(const QUrl &adresse, const QString &fichier, std::function<void(TEchecAppel)> retour);

private:
    TConnexionKelvoCloud &m_connexion;
    QPointer<QNetworkReply> m_reponse;
};

// True for an absolute http or https address (any letter case), the only
// ones the program opens or fetches.
bool EstAdresseWeb(const QUrl &adresse);
