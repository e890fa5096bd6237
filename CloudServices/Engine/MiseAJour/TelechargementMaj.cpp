/*
 * Runs one installer download through TClientMaj. Demarrer opens a QSaveFile on the target and
 * starts the GET. surDonnees writes each chunk while counting the bytes and feeding the SHA-256,
 * and surFin decides the outcome once the reply ends. echoue records the first failure and aborts
 * the reply, so every failure ends in surFin, which passes the state to termine. termine discards
 * any uncommitted file and emits fin. m_reponse doubles as the running flag, being set only
 * between Demarrer and surFin.
 */
#include "CloudServices/Engine/MiseAJour/TelechargementMaj.h"

#include "CloudServices/Engine/MiseAJour/ClientMaj.h"
#include "Platform/Core/ErreursFichier.h"

#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>

TTelechargementMaj::TTelechargementMaj(TClientMaj &client, QObject *parent)
    : QObject(parent)
    , m_client(client)
{
}

// A running download has its signals cut before it is cancelled, so no slot runs on the object
// being destroyed. The temporary file is discarded.
TTelechargementMaj::~TTelechargementMaj()
{
    if (m_reponse) {
        m_reponse->disconnect(this);
        TClientMaj::Annule(m_reponse);
        m_reponse->deleteLater();
    }
    if (m_fichier)
        m_fichier->cancelWriting();
}

bool TTelechargementMaj::Demarrer(const QUrl &url, const QString &chemin, const TFichierAttendu &attendu)
{
    // A second start is refused and leaves the running transfer's state untouched.
    if (m_reponse)
        return false;
    m_chemin = chemin;
    m_attendu = attendu;
    m_etat = EtatTelechargement::EnCours;
    m_nature = NatureEchec::Aucune;
    m_raison.clear();
    m_recus = 0;
    // The list's size stands as the total until the site announces its own.
    m_total = attendu.taille;
    m_debutSignale = false;
    m_empreinte.reset();

    // The bytes go to a temporary file beside the target; the target is
    // replaced only by the commit of a checked file, so a file already there
    // stays whole through a failure or a cancel.
    m_fichier = std::make_unique<QSaveFile>(chemin);
    if (!m_fichier->open(QIODevice::WriteOnly)) {
        m_nature = NatureEchec::Fichier;
        m_raison = Platform::messageEchecFichier(chemin, Platform::OperationFichier::Enregistrement,
                                                 m_fichier->error());
        m_fichier.reset();
        return false;
    }
    m_chrono.start();
    // No tailleMax is passed; the size is checked against the list in surDonnees instead.
    m_reponse = m_client.Get(url);
    connect(m_reponse, &QNetworkReply::readyRead, this, &TTelechargementMaj::surDonnees);
    // The reply can already be finished (the client fails a non-https address at once) and would
    // then never emit finished. Queuing surFin makes fin arrive after Demarrer has returned.
    if (m_reponse->isFinished())
        QMetaObject::invokeMethod(this, &TTelechargementMaj::surFin, Qt::QueuedConnection);
    else
        connect(m_reponse, &QNetworkReply::finished, this, &TTelechargementMaj::surFin);
    return true;
}

// Marks the reply as cancelled by the user, which surFin then reports as Annule.
void TTelechargementMaj::Annuler() { TClientMaj::Annule(m_reponse); }

void TTelechargementMaj::surDonnees()
{
    if (!m_reponse || !m_fichier)
        return;
    // The Content-Length check runs once, on the first data, before any byte is written. With a
    // list size of 1000, a header of 1200 fails; with no header, 1000 stays the total.
    if (!m_debutSignale) {
        m_debutSignale = true;
        const QVariant longueur = m_reponse->header(QNetworkRequest::ContentLengthHeader);
        const qint64 annonce = longueur.isValid() ? longueur.toLongLong() : -1;
        if (annonce >= 0 && m_attendu.taille >= 0 && annonce != m_attendu.taille) {
            echoue(NatureEchec::Verification,
                   QStringLiteral("le site annonce %1 octets pour le fichier au lieu des %2 de la liste des "
                                  "mises-à-jour")
                       .arg(annonce)
                       .arg(m_attendu.taille));
            return;
        }
        if (annonce >= 0)
            m_total = annonce;
        emit debut(m_total);
    }
    const QByteArray octets = m_reponse->readAll();
    if (octets.isEmpty())
        return;
    m_recus += octets.size();
    // Fails at the chunk that crosses the total, without writing it: with a total of 1000, chunks
    // of 600 then 500 fail at 1100.
    if (m_total >= 0 && m_recus > m_total) {
        echoue(NatureEchec::Verification,
               QStringLiteral("le site envoie plus de %1 octets, la taille annoncée du fichier").arg(m_total));
        return;
    }
    if (m_fichier->write(octets) != octets.size()) {
        echoue(NatureEchec::Fichier, Platform::messageEchecFichier(m_chemin, Platform::OperationFichier::Enregistrement,
                                                                   m_fichier->error()));
        return;
    }
    // The hash covers exactly the bytes written to the file, in the same order.
    m_empreinte.addData(octets);
    emit progression(m_recus, m_total);
}

void TTelechargementMaj::echoue(NatureEchec nature, const QString &raison)
{
    // Only the first failure is kept, so events set off by the abort cannot overwrite its reason.
    if (m_nature == NatureEchec::Aucune) {
        m_nature = nature;
        m_raison = raison;
    }
    // The reply ends at once; surFin then closes the download.
    if (m_reponse)
        m_reponse->abort();
}

// Earlier failures recorded by echoue take precedence over a user cancel, which takes precedence
// over a network reason.
void TTelechargementMaj::surFin()
{
    if (!m_reponse)
        return;
    QNetworkReply *reponse = m_reponse;
    // Data still buffered at the end is drained only if nothing has failed so far.
    if (m_nature == NatureEchec::Aucune && reponse->error() == QNetworkReply::NoError)
        surDonnees(); // what arrived with the end
    // Cleared before termine, so enCours() is false when fin is emitted and a repeated surFin
    // returns at once.
    m_reponse = nullptr;
    reponse->disconnect(this);
    reponse->deleteLater();

    if (m_nature != NatureEchec::Aucune) {
        termine(EtatTelechargement::Erreur);
        return;
    }
    if (TClientMaj::AnnuleeParUtilisateur(reponse)) {
        termine(EtatTelechargement::Annule);
        return;
    }
    if (const QString raison = TClientMaj::RaisonEchec(reponse); !raison.isEmpty()) {
        m_nature = NatureEchec::Reseau;
        m_raison = raison;
        const auto e = reponse->error();
        termine(e == QNetworkReply::TemporaryNetworkFailureError || e == QNetworkReply::NetworkSessionFailedError
                    ? EtatTelechargement::Deconnecte
                    : EtatTelechargement::Erreur);
        return;
    }
    // Complete: the size the list announced, then its checksum.
    const QString nom = QFileInfo(m_chemin).fileName();
    // The checks run in this order: checksum present, byte count, hash, then commit. A list
    // without sha256 never lets a file be kept, even a complete one.
    if (m_attendu.sha256.isEmpty()) {
        m_nature = NatureEchec::Verification;
        m_raison = QStringLiteral("la liste des mises-à-jour ne donne pas l'empreinte du fichier « %1 », qui ne peut "
                                  "donc pas être vérifié")
                       .arg(nom);
    } else if (m_total >= 0 && m_recus != m_total) {
        m_nature = NatureEchec::Verification;
        m_raison = QStringLiteral("le fichier « %1 » est incomplet (%2 octets reçus sur %3)").arg(nom).arg(m_recus).arg(m_total);
    } else if (m_empreinte.result() != m_attendu.sha256) {
        m_nature = NatureEchec::Verification;
        m_raison = QStringLiteral("le fichier « %1 » reçu ne correspond pas à celui de la liste des mises-à-jour "
                                  "(empreinte SHA-256 différente)")
                       .arg(nom);
    } else if (!m_fichier->commit()) {
        m_nature = NatureEchec::Fichier;
        m_raison = Platform::messageEchecFichier(m_chemin, Platform::OperationFichier::Enregistrement,
                                                 m_fichier->error());
    } else {
        // Reset once committed, so termine has no file left to cancel.
        m_fichier.reset();
        termine(EtatTelechargement::Termine);
        return;
    }
    termine(EtatTelechargement::Erreur);
}

// cancelWriting drops an uncommitted temporary file, leaving the target as it was. m_etat is set
// before fin, so slots calling etat() see the final state.
void TTelechargementMaj::termine(EtatTelechargement etat)
{
    if (m_fichier) {
        m_fichier->cancelWriting();
        m_fichier.reset();
    }
    m_etat = etat;
    emit fin(etat);
}
