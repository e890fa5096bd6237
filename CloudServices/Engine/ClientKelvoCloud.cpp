/*
 * Implements the quote-server client: a connection that holds the settings, credentials, trusted
 * authorities and network manager; a method client that builds each call's HTTP request, follows
 * its reply and reads its result; and a file download into a QSaveFile. Every reply is armed with
 * a single-shot time-out and a size bound, and each of these aborts the reply and raises a shared
 * flag that the finished handler reads to pick its message. EchecReseau turns a finished reply
 * into a French failure by checking, in this order, the time-out, the credentials, the HTTP status
 * and then the network cause. Failures found before any request go out through a zero-delay timer,
 * so the caller hears of them only after its call has returned. Each handler runs the call back
 * last, on a copy, because the call back may destroy the object that made the call.
 */
#include "CloudServices/Engine/ClientKelvoCloud.h"

#include "CloudServices/Engine/CauseReseau.h"
#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "Platform/Core/ErreursFichier.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>

namespace {

// Of an error answer, only its start is read for the server's reason.
constexpr qint64 kTailleMaxRaison = 64 * 1024;

// Stops a reply whose announced or received size goes beyond the bound; the
// flag tells its end why it stopped.
std::shared_ptr<bool> ArmeTailleMax(QNetworkReply *reponse, qint64 tailleMax)
{
    // Shared by the progress handler and the reply's finished handler; it stays false unless the
    // bound is passed.
    auto tropGrande = std::make_shared<bool>(false);
    QObject::connect(reponse, &QNetworkReply::downloadProgress, reponse,
                     [reponse, tailleMax, tropGrande](qint64 recus, qint64 total) {
                         // total is -1 while the size is unknown, so then only the received count
                         // can trip the bound. Example: with a 32 MiB bound, an announced 40 MiB
                         // trips at the first progress signal, before the body is read. The flag
                         // makes the abort happen once.
                         if (!*tropGrande && (recus > tailleMax || total > tailleMax)) {
                             *tropGrande = true;
                             reponse->abort();
                         }
                     });
    return tropGrande;
}

// Whole mebibytes, rounded down, but at least 1. Example: 32 * 1024 * 1024 bytes gives "32", and
// 500000 bytes gives "1".
QString Mo(qint64 octets) { return QString::number(std::max<qint64>(1, octets / (1024 * 1024))); }

// A server's reason, shown in a message: kept short.
QString RaisonServeur(const QByteArray &corps)
{
    // A body that is not a JSON object, or has no "error" text, yields an empty reason.
    const QJsonDocument doc = QJsonDocument::fromJson(corps);
    QString raison = doc.object().value(QLatin1String("error")).toString().simplified();
    if (raison.size() > 300)
        raison = raison.left(300) + QStringLiteral("…");
    return raison;
}

// The text of a value in a GET path segment.
QString TexteSegment(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble()) {
        // The number is written through a one-element compact JSON array and the brackets are cut
        // off, so it keeps JSON's text form. Example: 2.5 gives "[2.5]", which becomes "2.5".
        const QByteArray tableau = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        return QString::fromLatin1(tableau.mid(1, tableau.size() - 2));
    }
    // Strings pass unchanged; null, arrays and objects give empty text.
    return v.toString();
}

QString Hote(const TReglagesServeurKelvoCloud &r) { return r.Hote + QLatin1Char(':') + QString::number(r.Port); }

// Runs the caller's function last, once nothing of the caller's object is used
// any more (the call back may destroy it).
template <class F, class... Args>
void Rappelle(F fonction, Args &&...args)
{
    // An empty std::function is skipped, so a caller may pass no call back.
    if (fonction)
        fonction(std::forward<Args>(args)...);
}

// Aborts the reply when it has not finished within the time-out; the flag
// tells the reply's end that the time-out stopped it.
std::shared_ptr<bool> ArmeDelai(QNetworkReply *reponse, int secondes)
{
    // Parented to the reply, so the timer is destroyed with it.
    auto *minuterie = new QTimer(reponse);
    minuterie->setSingleShot(true);
    auto delaiDepasse = std::make_shared<bool>(false);
    QObject::connect(minuterie, &QTimer::timeout, reponse, [reponse, delaiDepasse] {
        *delaiDepasse = true;
        reponse->abort();
    });
    // Example: DelaiSecondes 30 gives 30000 ms.
    minuterie->start(secondes * 1000);
    return delaiDepasse;
}

} // namespace

bool EstAdresseWeb(const QUrl &adresse)
{
    // The scheme is lowered, so "HTTPS" is accepted; a relative address has no host and is
    // refused.
    const QString schema = adresse.scheme().toLower();
    return adresse.isValid() && !adresse.host().isEmpty()
           && (schema == QLatin1String("https") || schema == QLatin1String("http"));
}

// Connection ------------------------------------------------------------------

TConnexionKelvoCloud::TConnexionKelvoCloud(TReglagesServeurKelvoCloud reglages, QString motDePasse)
    : m_reglages(std::move(reglages))
    , m_motDePasse(std::move(motDePasse))
{
    // The settings' own fault comes first; the authority file is read only when the settings are
    // usable and name one.
    m_defaut = m_reglages.Defaut();
    if (m_defaut.isEmpty() && !m_reglages.Autorite.isEmpty()) {
        QByteArray pem;
        // The read is capped at 1 MiB (1 << 20 bytes).
        const Platform::CauseEchecFichier cause = Platform::litFichierOrdinaire(m_reglages.Autorite, 1 << 20, pem);
        // Certificates are parsed even from a failed read, but a failure then sets m_defaut, which
        // stops every call.
        m_autorites = QSslCertificate::fromData(pem, QSsl::Pem);
        if (cause != Platform::CauseEchecFichier::Aucune)
            m_defaut = Platform::messageEchecFichier(m_reglages.Autorite, Platform::OperationFichier::Lecture, cause);
        else if (m_autorites.isEmpty())
            m_defaut = QStringLiteral("Le fichier « %1 » ne contient aucun certificat d'autorité.").arg(m_reglages.Autorite);
    }
    // Redirects are also refused on each request in Requete, so a 3xx comes back as a status and
    // is never followed.
    m_reseau.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

TConnexionKelvoCloud::~TConnexionKelvoCloud() = default;

QUrl TConnexionKelvoCloud::Racine() const { return QUrl(m_reglages.Adresse()); }

QNetworkRequest TConnexionKelvoCloud::Requete(const QUrl &url) const
{
    QNetworkRequest requete(url);
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The scheme is compared without regard to case; plain http gets no TLS setup. The authorities
    // are added to the default ones rather than replacing them, and peer verification is forced.
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!m_autorites.isEmpty())
            tls.addCaCertificates(m_autorites);
        requete.setSslConfiguration(tls);
    }
    const QUrl racine = Racine();
    const bool memeOrigine = url.scheme().compare(racine.scheme(), Qt::CaseInsensitive) == 0
                             && url.host().compare(racine.host(), Qt::CaseInsensitive) == 0
                             && url.port(-1) == racine.port(-1);
    if (memeOrigine) {
        // HTTP basic: "user:password" in UTF-8, then base64.
        const QByteArray identifiants = (m_reglages.Utilisateur + QLatin1Char(':') + m_motDePasse).toUtf8();
        requete.setRawHeader("Authorization", "Basic " + identifiants.toBase64());
    }
    return requete;
}

TEchecAppel TConnexionKelvoCloud::EchecReseau(QNetworkReply &reponse, bool delaiDepasse) const
{
    TEchecAppel echec;
    const QString hote = Hote(m_reglages);
    // 0 when no HTTP answer arrived at all.
    echec.StatutHttp = reponse.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const TCauseReseau cause = CauseEchecReseau(reponse);
    // Our own timer's flag, or a network time-out with no status. The size abort would also read
    // as Delai, so suit checks its own flag before calling this.
    if (delaiDepasse || (echec.StatutHttp == 0 && cause == TCauseReseau::Delai)) {
        echec.Genre = TGenreEchec::Delai;
        echec.Message = QStringLiteral("Le serveur de devis « %1 » n'a pas répondu dans le délai de %2 s. "
                                       "Réessayez plus tard.")
                            .arg(hote)
                            .arg(m_reglages.DelaiSecondes);
        return echec;
    }
    // A 401 status, or an authentication failure reported by the network layer, is reported as a
    // credential failure before any other status.
    if (echec.StatutHttp == 401 || cause == TCauseReseau::Identification) {
        echec.Genre = TGenreEchec::Identification;
        echec.Message = QStringLiteral("Le serveur de devis a refusé l'identifiant « %1 » ou son mot de passe.")
                            .arg(m_reglages.Utilisateur);
        return echec;
    }
    // Any HTTP status settles the case: 2xx is success and anything else is a server failure.
    // Example: a 500 status with the body {"error":"Base indisponible"} gives "… (HTTP 500) : Base
    // indisponible.".
    if (echec.StatutHttp != 0) {
        if (echec.StatutHttp >= 200 && echec.StatutHttp < 300)
            return TEchecAppel{};
        echec.Genre = TGenreEchec::Serveur;
        // At most 64 KiB of the body is read for the reason.
        const QString raison = RaisonServeur(reponse.read(kTailleMaxRaison));
        echec.Message = QStringLiteral("Le serveur de devis a répondu par une erreur (HTTP %1)").arg(echec.StatutHttp)
                        + (raison.isEmpty() ? QStringLiteral(".") : QStringLiteral(" : ") + raison
                                                                          + (raison.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")));
        return echec;
    }
    // Fills echec and returns a copy of it, so each case is a single return.
    const auto dit = [&echec](TGenreEchec genre, const QString &message) {
        echec.Genre = genre;
        echec.Message = message;
        return echec;
    };
    // Reached only with status 0, that is, when no HTTP answer came back.
    switch (cause) {
    case TCauseReseau::Aucune:
        return TEchecAppel{};
    case TCauseReseau::Refus:
        return dit(TGenreEchec::Connexion,
                   QStringLiteral("Le serveur de devis « %1 » refuse la connexion : il est peut-être arrêté. Réessayez "
                                  "plus tard.")
                       .arg(hote));
    case TCauseReseau::HoteInconnu:
        return dit(TGenreEchec::Connexion,
                   QStringLiteral("Le serveur de devis « %1 » est introuvable : vérifiez la connexion Internet et "
                                  "l'adresse du serveur.")
                       .arg(m_reglages.Hote));
    case TCauseReseau::Securite:
        return dit(TGenreEchec::Securite,
                   QStringLiteral("La connexion sécurisée au serveur de devis « %1 » a échoué : son certificat n'est "
                                  "pas reconnu. Aucune donnée n'a été envoyée.")
                       .arg(hote));
    case TCauseReseau::ProxyRefus:
        return dit(TGenreEchec::Connexion,
                   QStringLiteral("Le proxy du poste refuse la connexion : le serveur de devis « %1 » n'a pas pu être "
                                  "joint. Vérifiez les réglages du proxy.")
                       .arg(hote));
    case TCauseReseau::ProxyInjoignable:
        return dit(TGenreEchec::Connexion,
                   QStringLiteral("Le proxy du poste est introuvable ou ne répond pas : le serveur de devis « %1 » n'a "
                                  "pas pu être joint. Vérifiez les réglages du proxy.")
                       .arg(hote));
    case TCauseReseau::ProxyIdentification:
        return dit(TGenreEchec::Connexion,
                   QStringLiteral("Le proxy du poste refuse le nom d'utilisateur ou le mot de passe : le serveur de "
                                  "devis « %1 » n'a pas pu être joint. Vérifiez les réglages du proxy.")
                       .arg(hote));
    case TCauseReseau::Interrompue:
    case TCauseReseau::ReseauPerdu:
        return dit(TGenreEchec::Connexion,
                   QStringLiteral("La connexion au serveur de devis « %1 » a été interrompue avant sa réponse. "
                                  "Réessayez plus tard.")
                       .arg(hote));
    case TCauseReseau::Delai:          // said above
    case TCauseReseau::Identification: // said above
    case TCauseReseau::Autre:
        break;
    }
    // Autre, and any cause not handled above, gets the generic message.
    return dit(TGenreEchec::Connexion, QStringLiteral("La connexion au serveur de devis « %1 » a échoué. Vérifiez la "
                                                      "connexion Internet, puis réessayez.")
                                           .arg(hote));
}

// Client ----------------------------------------------------------------------

TServerMethods1Client::TServerMethods1Client(TConnexionKelvoCloud &connexion)
    : m_connexion(connexion)
{
}

TServerMethods1Client::~TServerMethods1Client()
{
    // QPointer skips replies already deleted. Disconnecting first keeps their finished handler
    // from running on this destroyed client.
    for (const QPointer<QNetworkReply> &r : std::as_const(m_enCours)) {
        if (r) {
            r->disconnect(this);
            r->abort();
            r->deleteLater();
        }
    }
}

void TServerMethods1Client::suit(QNetworkReply *reponse, std::function<void(QNetworkReply &, const TEchecAppel &)> fin)
{
    // Tracked so that the destructor can drop the reply.
    m_enCours.append(reponse);
    const auto delaiDepasse = ArmeDelai(reponse, m_connexion.Reglages().DelaiSecondes);
    const qint64 tailleMax = m_connexion.TailleMaxReponse();
    const auto tropGrande = ArmeTailleMax(reponse, tailleMax);
    connect(reponse, &QNetworkReply::finished, this, [this, reponse, delaiDepasse, tropGrande, tailleMax, fin = std::move(fin)] {
        m_enCours.removeAll(reponse);
        // The deletion is deferred, so the reply stays readable inside fin.
        reponse->deleteLater();
        // A size abort takes precedence over EchecReseau, because the abort itself would otherwise
        // read as a time-out.
        const TEchecAppel echec =
            *tropGrande ? TEchecAppel{TGenreEchec::Reponse, 0,
                                      QStringLiteral("La réponse du serveur de devis dépasse %1 Mo : elle n'est pas "
                                                     "lue. Le serveur a peut-être changé de version.")
                                          .arg(Mo(tailleMax))}
                        : m_connexion.EchecReseau(*reponse, *delaiDepasse);
        // The copy lets the call back destroy this client, and with it this handler and its fin,
        // while the call back is still running.
        const auto suite = fin; // the call back may destroy this client
        suite(*reponse, echec);
    });
}

void TServerMethods1Client::Execute(const TMethodeServeur &methode, const std::vector<TJsonOrdonne> &entrees,
                                    Retour retour)
{
    // The settings are unusable: no request is made, and the failure is delivered after this call
    // returns.
    if (!m_connexion.Defaut().isEmpty()) {
        TReponseMethode r;
        r.Echec = {TGenreEchec::Reglages, 0, m_connexion.Defaut()};
        QTimer::singleShot(0, this, [retour = std::move(retour), r = std::move(r)] { Rappelle(retour, r); });
        return;
    }
    // The path of the method, and for a GET the values after it.
    QString chemin = methode.Chemin(m_connexion.Reglages().Chemin);
    const bool get = methode.Requete == QLatin1String("GET");
    TJsonOrdonne parametres = TJsonOrdonne::Tableau();
    std::size_t n = 0;
    // Only parameters that are sent take an input, in order. A missing input becomes a
    // default-constructed value.
    for (const TParametreMethode &p : methode.Parametres) {
        if (!p.EstEnvoye())
            continue;
        const TJsonOrdonne valeur = n < entrees.size() ? entrees[n] : TJsonOrdonne();
        ++n;
        if (get) {
            // Each value is percent-encoded and followed by '/'. Example: inputs 12 and true add
            // "12/true/".
            chemin += QString::fromLatin1(QUrl::toPercentEncoding(TexteSegment(valeur.VersJson())));
            chemin += QLatin1Char('/');
        } else {
            parametres.append(valeur);
        }
    }
    // The trailing slash is cut only if a value was added, so a GET without values keeps the
    // method's own path.
    if (get && chemin.endsWith(QLatin1Char('/')) && n > 0)
        chemin.chop(1);
    QUrl url = m_connexion.Racine();
    url.setPath(chemin, QUrl::TolerantMode);
    QNetworkRequest requete = m_connexion.Requete(url);
    requete.setRawHeader("Accept", methode.EstVarianteCache ? "application/rest" : "application/JSON");
    QNetworkReply *reponse = nullptr;
    if (get) {
        reponse = m_connexion.Reseau().get(requete);
    } else {
        TJsonOrdonne corps = TJsonOrdonne::Objet();
        corps.insert(QLatin1String("_parameters"), std::move(parametres));
        requete.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // The body is {"_parameters":[…]} in the server's order.
        reponse = m_connexion.Reseau().post(requete, corps.Texte());
    }
    // The reply's result array must hold exactly one value for each parameter the method gives
    // back.
    std::size_t attendus = 0;
    for (const TParametreMethode &p : methode.Parametres)
        attendus += p.EstRecu() ? 1 : 0;
    suit(reponse, [attendus, retour = std::move(retour)](QNetworkReply &r, const TEchecAppel &echec) {
        TReponseMethode resultat;
        resultat.Echec = echec;
        if (!resultat.Echec.EstEchec()) {
            QJsonParseError erreur;
            // The body is read whole, which is bounded because suit aborted any answer over the
            // size limit.
            const QJsonDocument doc = QJsonDocument::fromJson(r.readAll(), &erreur);
            const QJsonValue valeurs = doc.object().value(QLatin1String("result"));
            // Example: with attendus 2, a result of [x] or a body that is not JSON becomes a
            // Reponse failure.
            if (erreur.error != QJsonParseError::NoError || !valeurs.isArray()
                || static_cast<std::size_t>(valeurs.toArray().size()) != attendus) {
                resultat.Echec = {TGenreEchec::Reponse, 0,
                                  QStringLiteral("La réponse du serveur de devis est illisible : "
                                                 "le serveur a peut-être changé de version.")};
            } else {
                for (const QJsonValue &v : valeurs.toArray())
                    resultat.Valeurs.push_back(v);
            }
        }
        Rappelle(retour, std::move(resultat));
    });
}

namespace {

TEchecAppel EchecReponse()
{
    return {TGenreEchec::Reponse, 0,
            QStringLiteral("La réponse du serveur de devis est illisible : le serveur a peut-être changé de version.")};
}

TJsonOrdonne Entier(int v) { return TJsonOrdonne(QJsonValue(v)); }
TJsonOrdonne Booleen(bool v) { return TJsonOrdonne(QJsonValue(v)); }
TJsonOrdonne Texte(const QString &v) { return TJsonOrdonne(QJsonValue(v)); }

} // namespace

void TServerMethods1Client::checkStatusEnCoursPourLeProjet(int pIdProjet,
                                                           std::function<void(TEchecAppel, bool)> retour)
{
    Execute(*MethodeServeur(QStringLiteral("checkStatusEnCoursPourLeProjet")), {Entier(pIdProjet)},
            [retour = std::move(retour)](TReponseMethode r) {
                // A first value that is not Boolean makes the answer unreadable; existe is false
                // on any failure.
                if (!r.Echec.EstEchec() && !r.Valeurs.at(0).isBool())
                    r.Echec = EchecReponse();
                const bool existe = !r.Echec.EstEchec() && r.Valeurs.at(0).toBool();
                Rappelle(retour, r.Echec, existe);
            });
}

void TServerMethods1Client::appelleProjet(const QString &methode, std::vector<TJsonOrdonne> entrees,
                                          bool resultatTexte, std::function<void(TRetourProjetKelvoCloud)> retour)
{
    Execute(*MethodeServeur(methode), entrees, [resultatTexte, retour = std::move(retour)](TReponseMethode r) {
        TRetourProjetKelvoCloud resultat;
        resultat.Echec = r.Echec;
        if (!r.Echec.EstEchec()) {
            // [the project sent back, the result]: read whole before anything is handed over.
            const QJsonValue projet = r.Valeurs.at(0);
            const QJsonValue valeur = r.Valeurs.at(1);
            auto nouveau = ProjetWsKelvoCloudDepuisJson(projet);
            // A null project is accepted and leaves vProjet null; a project that is not null must
            // parse.
            const bool projetLisible = projet.isNull() || nouveau != nullptr;
            const bool resultatLisible = resultatTexte ? valeur.isString() : valeur.isBool();
            if (!projetLisible || !resultatLisible) {
                resultat.Echec = EchecReponse();
            } else {
                resultat.vProjet = std::move(nouveau);
                if (resultatTexte) {
                    resultat.Adresse = valeur.toString();
                    // Text result: the call succeeded only when the address is not empty.
                    resultat.Succes = !resultat.Adresse.isEmpty();
                } else {
                    resultat.Succes = valeur.toBool();
                }
            }
        }
        Rappelle(retour, std::move(resultat));
    });
}

void TServerMethods1Client::GetChiffrageKelvoCloud(const TProjetWsKelvoCloud &vProjet, const TClient &pClient,
                                                   const TLogiciel &pLogiciel, bool pSauvegardeCloud,
                                                   bool pCalculAvecRemise,
                                                   std::function<void(TRetourProjetKelvoCloud)> retour)
{
    appelleProjet(QStringLiteral("GetChiffrageKelvoCloud"),
                  {MessageJsonWs(vProjet), MessageJsonWs(pClient), MessageJsonWs(pLogiciel), Booleen(pSauvegardeCloud),
                   Booleen(pCalculAvecRemise)},
                  false, std::move(retour));
}

void TServerMethods1Client::ImprimerDevisKelvoCloud(const TProjetWsKelvoCloud &vProjet, const TClient &pExpediteur,
                                                    const TLogiciel &pLogiciel, int pLangue,
                                                    const TParametresEditionWsKelvoCloud &pParametresEdition,
                                                    std::function<void(TRetourProjetKelvoCloud)> retour)
{
    // The only project method here read with a text result: the document's address.
    appelleProjet(QStringLiteral("ImprimerDevisKelvoCloud"),
                  {MessageJsonWs(vProjet), MessageJsonWs(pExpediteur), MessageJsonWs(pLogiciel), Entier(pLangue),
                   MessageJsonWs(pParametresEdition)},
                  true, std::move(retour));
}

void TServerMethods1Client::ImprimerDevisKelvoCloudEtEnvoyerParMail(
    const TProjetWsKelvoCloud &vProjet, const TClient &pExpediteur, const TLogiciel &pLogiciel, int pLangue,
    const TParametresEditionWsKelvoCloud &pParametresEdition, const QString &pDestinataires,
    std::function<void(TRetourProjetKelvoCloud)> retour)
{
    // Unlike the print-only variant, its result is read as a Boolean.
    appelleProjet(QStringLiteral("ImprimerDevisKelvoCloudEtEnvoyerParMail"),
                  {MessageJsonWs(vProjet), MessageJsonWs(pExpediteur), MessageJsonWs(pLogiciel), Entier(pLangue),
                   MessageJsonWs(pParametresEdition), Texte(pDestinataires)},
                  false, std::move(retour));
}

void TServerMethods1Client::genererCsvZod4Ada(const TProjetWsKelvoCloud &pProjet,
                                              std::function<void(TEchecAppel, QString)> retour)
{
    Execute(*MethodeServeur(QStringLiteral("genererCsvZod4Ada")), {MessageJsonWs(pProjet)},
            [retour = std::move(retour)](TReponseMethode r) {
                // A result that is not text makes the answer unreadable; the address stays empty
                // on any failure.
                if (!r.Echec.EstEchec() && !r.Valeurs.at(0).isString())
                    r.Echec = EchecReponse();
                const QString adresse = r.Echec.EstEchec() ? QString() : r.Valeurs.at(0).toString();
                Rappelle(retour, r.Echec, adresse);
            });
}

// Download ----------------------------------------------------------------------

TTelechargementKelvoCloud::TTelechargementKelvoCloud(TConnexionKelvoCloud &connexion)
    : m_connexion(connexion)
{
}

TTelechargementKelvoCloud::~TTelechargementKelvoCloud()
{
    // Disconnecting first keeps the finished handler from calling back after this object is gone.
    if (m_reponse) {
        m_reponse->disconnect(this);
        m_reponse->abort();
        m_reponse->deleteLater();
    }
}

void TTelechargementKelvoCloud::Telecharge(const QUrl &adresse, const QString &fichier,
                                           std::function<void(TEchecAppel)> retour)
{
    // Checked before the target file is touched, so a refused address leaves it unchanged.
    if (!EstAdresseWeb(adresse)) {
        TEchecAppel echec{TGenreEchec::Reglages, 0,
                          QStringLiteral("Le serveur de devis a donné une adresse de fichier qui n'est pas une adresse "
                                         "web (« %1 ») : le fichier n'a pas été téléchargé.")
                              .arg(adresse.toDisplayString().left(200))};
        QTimer::singleShot(0, this, [retour = std::move(retour), echec] { Rappelle(retour, echec); });
        return;
    }
    // Shared by both handlers. QSaveFile writes to a temporary file and replaces the target only
    // on commit.
    auto sortie = std::make_shared<QSaveFile>(fichier);
    if (!sortie->open(QIODevice::WriteOnly)) {
        TEchecAppel echec{TGenreEchec::Fichier, 0,
                          Platform::messageEchecFichier(fichier, Platform::OperationFichier::Enregistrement,
                                                        sortie->error())};
        QTimer::singleShot(0, this, [retour = std::move(retour), echec] { Rappelle(retour, echec); });
        return;
    }
    QNetworkReply *reponse = m_connexion.Reseau().get(m_connexion.Requete(adresse));
    // Tracked so that the destructor can drop the transfer.
    m_reponse = reponse;
    const qint64 tailleMax = m_connexion.TailleMaxFichier();
    const auto tropGrand = ArmeTailleMax(reponse, tailleMax);
    auto ecritureRatee = std::make_shared<bool>(false);
    // Only a 2xx body is written. An error body stays buffered, so EchecReseau can read the
    // server's reason from it at the end. Writing stops after the first failed write or once the
    // size bound is passed.
    connect(reponse, &QNetworkReply::readyRead, this, [reponse, sortie, ecritureRatee, tropGrand] {
        const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (statut >= 200 && statut < 300 && !*ecritureRatee && !*tropGrand
            && sortie->write(reponse->readAll()) < 0)
            *ecritureRatee = true;
    });
    const auto delaiDepasse = ArmeDelai(reponse, m_connexion.Reglages().DelaiSecondes);
    connect(reponse, &QNetworkReply::finished, this,
            [this, reponse, sortie, fichier, ecritureRatee, delaiDepasse, tropGrand, tailleMax,
             retour = std::move(retour)] {
                reponse->deleteLater();
                TEchecAppel echec = m_connexion.EchecReseau(*reponse, *delaiDepasse);
                // A size abort takes precedence over the cause EchecReseau derived from the abort;
                // the temporary file is discarded.
                if (*tropGrand) {
                    sortie->cancelWriting();
                    echec = {TGenreEchec::Reponse, 0,
                             QStringLiteral("Le fichier proposé par le serveur de devis dépasse %1 Mo : il n'a pas "
                                            "été téléchargé.")
                                 .arg(Mo(tailleMax))};
                } else if (!echec.EstEchec()) {
                    // The rest of the body is written, then commit replaces the target; an earlier
                    // write failure also fails the download.
                    if (sortie->write(reponse->readAll()) < 0 || *ecritureRatee || !sortie->commit())
                        echec = {TGenreEchec::Fichier, 0,
                                 Platform::messageEchecFichier(fichier, Platform::OperationFichier::Enregistrement,
                                                               sortie->error())};
                } else {
                    // Discarding keeps any previous file whole; the message is prefixed so the
                    // user knows the file was not fetched.
                    sortie->cancelWriting();
                    echec.Message = QStringLiteral("Le fichier n'a pas pu être téléchargé. ") + echec.Message;
                }
                // The copy lets the call back destroy this download while it runs.
                const auto suite = retour; // the call back may destroy this download
                Rappelle(suite, echec);
            });
}
