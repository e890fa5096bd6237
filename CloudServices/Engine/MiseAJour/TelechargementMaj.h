#pragma once
// One download of an installer into a folder, checked before it is kept:
// the file appears under its name only once the whole transfer has arrived
// with the size and SHA-256 the update list announced, replacing a file of
// that name only then; in every other end (cancel, network failure, a
// foreign redirect, a wrong size or checksum, a disk that refuses it) the
// folder is left as it was.
#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <memory>

class QSaveFile;
class TClientMaj;

// States of a download, with the values of the download window.
enum class EtatTelechargement : uint8_t {
    EnCours = 0,
    Termine = 1,
    Annule = 2,
    Erreur = 3,
    Deconnecte = 4, // the computer's network went away
};

// What the list announces of the installer.
struct TFichierAttendu {
    qint64 taille = -1; // bytes; -1 when not announced
    QByteArray sha256;  // 32 bytes; a download without it cannot be kept
};

// What kind of failure ended a download (the window words its box by it).
enum class NatureEchec { Aucune, Reseau, Verification, Fichier };

class TTelechargementMaj : public QObject {
    Q_OBJECT
public:
    explicit TTelechargementMaj(TClientMaj &client, QObject *parent = nullptr);
    ~TTelechargementMaj() override;

    // Starts the download of url into chemin (an earlier file of that name is
    // replaced once the download is checked). False when it cannot start (the
    // file cannot be created): raison() says why, no signal is sent.
    bool Demarrer(const QUrl &url, const QString &chemin, const TFichierAttendu &attendu);
    // Stops a running download; it ends as Annule.
    void Annuler();

    bool enCours() const { return static_cast<bool>(m_reponse); }
    EtatTelechargement etat() const { return m_etat; }
    NatureEchec natureEchec() const { return m_nature; }
    QString raison() const { return m_raison; }
    qint64 recus() const { return m_recus; }
    // Total size: the announced length, else the list's size; -1 unknown.
    qint64 total() const { return m_total; }
    // Milliseconds since the transfer started.
    qint64 msEcoulees() const { return m_chrono.isValid() ? m_chrono.elapsed() : 0; }

signals:
    // The first answer of the site arrived (total -1 when unknown).
    void debut(qint64 total);
    void progression(qint64 recus, qint64 total);
    void fin(EtatTelechargement etat);

private:
    void surDonnees();
    void surFin();
    void echoue(NatureEchec nature, const QString &raison);
    void termine(EtatTelechargement etat);

    TClientMaj &m_client;
    QPointer<QNetworkReply> m_reponse;
    std::unique_ptr<QSaveFile> m_fichier;
    QCryptographicHash m_empreinte{QCryptographicHash::Sha256};
    TFichierAttendu m_attendu;
    QString m_chemin;
    EtatTelechargement m_etat = EtatTelechargement::EnCours;
    NatureEchec m_nature = NatureEchec::Aucune;
    QString m_raison;
    qint64 m_recus = 0;
    qint64 m_total = -1;
    bool m_debutSignale = false;
    QElapsedTimer m_chrono;
};
