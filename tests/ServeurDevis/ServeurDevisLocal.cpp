/*
 * Serves the quote-pricing REST calls over HTTPS on the loopback address and records every request
 * for the tests to inspect. Demarre loads a PEM certificate and key from a folder and listens.
 * handleRequest logs each request in Requetes, then either serves a file stored earlier in
 * Documents or decodes the method name and path segments that follow kPrefixe. The next fault
 * queued by Programme for that method is then applied; without one, Repond checks the method
 * against the MethodeServeur catalogue and sends pricing, printing and export calls to Publie.
 * Publie prices the articles, saves projects in Projets and publishes PDF and CSV files whose URLs
 * later requests fetch. m_prochainIndex numbers both new projects and CSV exports.
 */
#include "ServeurDevis/ServeurDevisLocal.h"

#include "CloudServices/Engine/JsonKelvoCloud.h"
#include "CloudServices/Engine/MethodesServeur.h"

#include <QBuffer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QSslCertificate>
#include <QSslKey>
#include <QTextDocument>
#include <QUrl>

namespace {

const QString kPrefixe = QStringLiteral("/datasnap/rest/TServerMethods1/");

// Gives an empty array when the file cannot be opened, which leaves the certificate or key null,
// so Demarre returns false.
QByteArray Lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Entete(const QHttpServerRequest &requete, const QByteArray &nom)
{
    // Header names are compared case-insensitively and the first match wins. A missing header
    // gives an empty array, which never equals the expected Basic credentials.
    for (const auto &[cle, valeur] : requete.headers())
        if (cle.compare(nom, Qt::CaseInsensitive) == 0)
            return valeur;
    return QByteArray();
}

QByteArray Erreur(const QString &texte)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("error"), texte}}).toJson(QJsonDocument::Compact);
}

QByteArray Resultat(const QJsonArray &valeurs)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("result"), valeurs}}).toJson(QJsonDocument::Compact);
}

QJsonValue Texte(const TJsonOrdonne &json) { return json.VersJson(); }

// A list price from the article code, the same on every run.
double PrixTarif(const QString &code)
{
    uint somme = 0;
    for (const QChar c : code)
        somme = somme * 31 + c.unicode();
    return 45.0 + (somme % 2400) / 2.0;
}

QString Echappe(const QString &t) { return t.toHtmlEscaped(); }

// French decimal comma with two decimals: 77.5 becomes "77,50 €".
QString Euros(double montant) { return QString::number(montant, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral(" €"); }

// The printed quote: a one-page PDF of the priced lines.
QByteArray DocumentPdf(const TProjetWsKelvoCloud &projet)
{
    // Every field is HTML-escaped before it goes into the table. Options are listed under the
    // designation, and each row's total is the unit price times the quantity.
    QString html = QStringLiteral("<h2>Devis %1</h2><p>Projet : %2<br>Destinataire : %3 %4<br>Émetteur : %5</p>"
                                  "<table border='1' cellspacing='0' cellpadding='3' width='100%'>"
                                  "<tr><th>Repère</th><th>Code</th><th>Désignation</th><th>Qté</th>"
                                  "<th>PU tarif</th><th>Total</th></tr>")
                       .arg(Echappe(projet.FReference), Echappe(projet.FNom), Echappe(projet.FNomDest),
                            Echappe(projet.FSocieteDest), Echappe(projet.FSocieteExp));
    for (const auto &a : projet.ListeArticlesWsKelvoCloud) {
        QString options;
        for (const auto &o : a->ListeOptionsWsKelvoCloud)
            options += QStringLiteral("<br><small>%1 : %2</small>").arg(Echappe(o->FNomCarac), Echappe(o->FValCarac));
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3%4</td><td align='right'>%5</td>"
                               "<td align='right'>%6</td><td align='right'>%7</td></tr>")
                    .arg(Echappe(a->FRepereClient), Echappe(a->FCode), Echappe(a->FDesignation), options)
                    .arg(a->FQuantite)
                    .arg(Euros(a->FPrixUnitaire), Euros(a->FPrixUnitaire * a->FQuantite));
    }
    html += QStringLiteral("</table><p align='right'><b>Total HT : %1</b></p>").arg(Euros(projet.FTotal));
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&tampon);
        pdf.setTitle(QStringLiteral("Devis ") + projet.FReference);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(96);
        QTextDocument document;
        document.setHtml(html);
        document.setPageSize(QSizeF(pdf.width(), pdf.height()));
        document.print(&pdf);
    }
    return tampon.data();
}

QByteArray ExportCsv(const TProjetWsKelvoCloud &projet)
{
    // Semicolon-separated with CRLF line ends and the price written with a decimal comma. The
    // returned bytes are the UTF-8 text preceded by three fixed bytes.
    QByteArray csv = "Repere;Code;Designation;Quantite;PrixUnitaire\r\n";
    for (const auto &a : projet.ListeArticlesWsKelvoCloud)
        csv += QStringLiteral("%1;%2;%3;%4;%5\r\n")
                   .arg(a->FRepereClient, a->FCode, a->FDesignation)
                   .arg(a->FQuantite)
                   .arg(QString::number(a->FPrixUnitaire, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')))
                   .toUtf8();
    return "\xEF\xBB\xBF" + csv;
}

// Any method of the catalogue: empty values of the reply's types.
QJsonArray ValeursVides(const TMethodeServeur &methode)
{
    QJsonArray valeurs;
    // One value per parameter for which EstRecu holds, in catalogue order: false, 0, an empty
    // string, or null for any other type.
    for (const TParametreMethode &p : methode.Parametres) {
        if (!p.EstRecu())
            continue;
        switch (p.DBXType) {
        case TypeWs::Booleen: valeurs.append(false); break;
        case TypeWs::Entier:
        case TypeWs::Double: valeurs.append(0); break;
        case TypeWs::Chaine: valeurs.append(QString()); break;
        default: valeurs.append(QJsonValue::Null); break;
        }
    }
    return valeurs;
}

} // namespace

TServeurDevisLocal::TServeurDevisLocal(QString utilisateur, QString motDePasse, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_utilisateur(std::move(utilisateur))
    , m_motDePasse(std::move(motDePasse))
{
}

bool TServeurDevisLocal::Demarre(const QString &dossier, quint16 port)
{
    const QSslCertificate certificat(Lit(dossier + QStringLiteral("/serveur.pem")), QSsl::Pem);
    const QSslKey cle(Lit(dossier + QStringLiteral("/serveur.key")), QSsl::Rsa, QSsl::Pem);
    if (certificat.isNull() || cle.isNull())
        return false;
    sslSetup(certificat, cle);
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

// Faults queue up per method name and are used one per request, first in, first out.
void TServeurDevisLocal::Programme(const QString &methode, Panne panne) { m_pannes[methode].push_back(panne); }

void TServeurDevisLocal::AjouteProjet(int index, const QString &reference)
{
    Projets[index] = {reference, QByteArray()};
    // Moves the counter past a registered index. With the counter at 1, AjouteProjet(7, …) sets it
    // to 8, so new projects and CSV exports never reuse 7.
    m_prochainIndex = std::max(m_prochainIndex, index + 1);
}

void TServeurDevisLocal::missingHandler(const QHttpServerRequest &requete, QTcpSocket *socket)
{
    makeResponder(requete, socket).write(Erreur(QStringLiteral("Not found")), "application/json",
                                         QHttpServerResponder::StatusCode::NotFound);
}

bool TServeurDevisLocal::handleRequest(const QHttpServerRequest &requete, QTcpSocket *socket)
{
    // The request is logged before any check, so refused, unknown and served-file requests all
    // appear in Requetes.
    Requete r;
    r.Methode = requete.method() == QHttpServerRequest::Method::Get ? QByteArrayLiteral("GET")
                : requete.method() == QHttpServerRequest::Method::Post ? QByteArrayLiteral("POST")
                                                                        : QByteArrayLiteral("AUTRE");
    r.Chemin = requete.url().path(QUrl::FullyEncoded);
    r.Accept = Entete(requete, "Accept");
    r.Corps = requete.body();
    const QByteArray attendu =
        "Basic " + (m_utilisateur + QLatin1Char(':') + m_motDePasse).toUtf8().toBase64();
    r.Authentifiee = Entete(requete, "Authorization") == attendu;
    Requetes.append(r);

    // Served files.
    const auto document = Documents.constFind(requete.url().path());
    if (document != Documents.cend()) {
        const QByteArray type = r.Chemin.endsWith(QLatin1String(".pdf")) ? "application/pdf" : "text/csv";
        makeResponder(requete, socket).write(*document, type);
        emit requeteTraitee(QString());
        return true;
    }

    const qsizetype debut = r.Chemin.indexOf(kPrefixe);
    // A path without the prefix returns false, so the request is not handled here.
    if (debut < 0)
        return false;
    QStringList segments = r.Chemin.mid(debut + kPrefixe.size()).split(QLatin1Char('/'));
    // The first segment is the method name, percent-decoded and stripped of quotes. A trailing
    // slash leaves an empty last segment, which is dropped. For example,
    // "…/%22checkStatusEnCoursPourLeProjet%22/12/" gives that method and the segments ["12"].
    QString methode = QUrl::fromPercentEncoding(segments.takeFirst().toLatin1());
    methode.remove(QLatin1Char('"'));
    if (!segments.isEmpty() && segments.last().isEmpty())
        segments.removeLast();
    for (QString &s : segments)
        s = QUrl::fromPercentEncoding(s.toLatin1());

    int statut = 200;
    QByteArray corps;
    Panne panne = Panne::Aucune;
    // Indexing creates an empty queue for a name not seen before. A queued fault is used up even
    // by a request that is then refused for bad credentials.
    auto &pannes = m_pannes[methode];
    if (!pannes.empty()) {
        panne = pannes.front();
        pannes.pop_front();
    }
    if (!r.Authentifiee || panne == Panne::Refus401) {
        statut = 401;
        corps = Erreur(QStringLiteral("Utilisateur ou mot de passe incorrect"));
    } else if (panne == Panne::Silence) {
        emit requeteTraitee(methode);
        // No responder is made, so the client gets no answer and has to time out.
        return true; // the connection stays open, unanswered
    } else if (panne == Panne::Erreur500) {
        statut = 500;
        corps = Erreur(QStringLiteral("Erreur interne du serveur de chiffrage"));
    } else if (panne == Panne::JsonMalforme) {
        // Status 200 with a body that is not JSON.
        corps = QByteArrayLiteral("<html>Service indisponible</html>");
    } else if (panne == Panne::Negatif) {
        const TMethodeServeur *m = MethodeServeur(methode);
        // A well-formed reply holding only empty values, or an empty result for a method outside
        // the catalogue.
        corps = Resultat(m ? ValeursVides(*m) : QJsonArray());
    } else {
        corps = Repond(methode, segments, r.Corps, statut);
    }
    makeResponder(requete, socket)
        .write(corps, "application/json", static_cast<QHttpServerResponder::StatusCode>(statut));
    emit requeteTraitee(methode);
    return true;
}

QByteArray TServeurDevisLocal::Repond(const QString &methode, const QStringList &segments, const QByteArray &corps,
                                      int &statut)
{
    const TMethodeServeur *m = MethodeServeur(methode);
    if (m == nullptr) {
        statut = 404;
        return Erreur(QStringLiteral("Méthode inconnue : ") + methode);
    }
    QJsonArray parametres;
    // POST calls need a JSON object whose _parameters is an array, or they get a 400. GET calls go
    // on with no parameters.
    if (m->Requete == QLatin1String("POST")) {
        QJsonParseError erreur;
        const QJsonDocument doc = QJsonDocument::fromJson(corps, &erreur);
        if (erreur.error != QJsonParseError::NoError || !doc.object().value(QLatin1String("_parameters")).isArray()) {
            statut = 400;
            return Erreur(QStringLiteral("Paramètres illisibles"));
        }
        parametres = doc.object().value(QLatin1String("_parameters")).toArray();
    }
    if (methode == QLatin1String("checkStatusEnCoursPourLeProjet"))
        return Resultat({Projets.contains(segments.value(0).toInt())});
    if (methode == QLatin1String("GetChiffrageKelvoCloud") || methode == QLatin1String("ImprimerDevisKelvoCloud")
        || methode == QLatin1String("ImprimerDevisKelvoCloudEtEnvoyerParMail")
        || methode == QLatin1String("genererCsvZod4Ada"))
        return Publie(methode, parametres, statut);
    // Any other catalogue method gets the empty values of its reply.
    return Resultat(ValeursVides(*m));
}

QByteArray TServeurDevisLocal::Publie(const QString &methode, const QJsonArray &parametres, int &statut)
{
    auto projet = ProjetWsKelvoCloudDepuisJson(parametres.at(0));
    if (!projet) {
        statut = 400;
        return Erreur(QStringLiteral("Projet illisible"));
    }
    if (methode == QLatin1String("genererCsvZod4Ada")) {
        // Export numbers come from the same counter as new project indexes, so each increments the
        // other's next value.
        const QString chemin = QStringLiteral("/exports/Bemtrask_%1.csv").arg(m_prochainIndex++);
        Documents.insert(chemin, ExportCsv(*projet));
        return Resultat({QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(chemin)});
    }
    // Prices.
    projet->FTotal = 0;
    projet->FreeListeGroupes();
    QStringList reperes;
    for (const auto &a : projet->ListeArticlesWsKelvoCloud) {
        a->FPrixUnitaire = PrixTarif(a->FCode);
        if (!reperes.contains(a->FRepereClient))
            reperes.append(a->FRepereClient);
        a->FIndexGroupe = QString::number(reperes.indexOf(a->FRepereClient) + 1);
        projet->FTotal += a->FPrixUnitaire * a->FQuantite;
    }
    for (int g = 0; g < reperes.size(); ++g) {
        auto groupe = std::make_unique<TGroupeWsKelvoCloud>();
        groupe->FIndexGroupe = QString::number(g + 1);
        for (const auto &a : projet->ListeArticlesWsKelvoCloud)
            if (a->FIndexGroupe == groupe->FIndexGroupe)
                groupe->FTotalGroupe += a->FPrixUnitaire * a->FQuantite;
        projet->ListeGroupesWsKelvoCloud.push_back(std::move(groupe));
    }
    // Saved when asked (always for a printed or mailed quote): a project it
    // does not know gets a new index and reference.
    const bool sauvegarde = methode != QLatin1String("GetChiffrageKelvoCloud") || parametres.at(3).toBool();
    if (sauvegarde) {
        const auto connu = Projets.constFind(projet->FIndexProjet);
        if (connu == Projets.cend()) {
            projet->FIndexProjet = m_prochainIndex++;
            projet->FReference = QStringLiteral("DEV-%1").arg(projet->FIndexProjet);
        } else if (!connu->Reference.isEmpty()) {
            projet->FReference = connu->Reference;
        }
        Projets[projet->FIndexProjet] = {projet->FReference, MessageJsonWs(*projet).Texte()};
    }
    // Built after saving, so the reply carries the new index and reference.
    const QJsonValue projetRendu = Texte(MessageJsonWs(*projet));
    if (methode == QLatin1String("ImprimerDevisKelvoCloud")) {
        const QString chemin = QStringLiteral("/documents/%1.pdf").arg(projet->FReference);
        // A project printed again with the same reference replaces its earlier PDF.
        Documents.insert(chemin, DocumentPdf(*projet));
        return Resultat({projetRendu, QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(chemin)});
    }
    if (methode == QLatin1String("ImprimerDevisKelvoCloudEtEnvoyerParMail")) {
        const QString destinataires = parametres.at(5).toString();
        // The mail counts as sent only when parameter 5 contains an '@'; the recipients are then
        // added to Courriels.
        const bool envoye = destinataires.contains(QLatin1Char('@'));
        if (envoye)
            Courriels.append(destinataires);
        return Resultat({projetRendu, envoye});
    }
    return Resultat({projetRendu, true});
}
