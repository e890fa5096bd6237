#pragma once
// A stand-in for the maker's application server, on this machine only
// (127.0.0.1, HTTPS with the test certificate of tests/data/silencieux): it
// answers the quote road's five methods as the real server would (a project
// index and a reference for a saved project, prices, a printed quote as a
// PDF, a CSV export), any other method of the catalogue with empty values,
// and scripted failures. It checks the basic credentials of every call and
// records every request it receives. Used by the tests and, through the
// program ServeurDevisLocal, to try the quote road by hand.
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>

class TServeurDevisLocal : public QAbstractHttpServer {
    Q_OBJECT
public:
    // What a scripted call does instead of its normal answer.
    enum class Panne {
        Aucune,
        Silence,       // never answers (the client's time-out)
        Erreur500,     // HTTP 500 with {"error": ...}
        JsonMalforme,  // 200 with a body that is not JSON
        Refus401,      // HTTP 401, as for a wrong password
        Negatif,       // a valid negative answer: false, or an empty address
    };

    struct Requete {
        QByteArray Methode;       // "GET", "POST"
        QString Chemin;           // the path as sent (percent-encoded)
        QByteArray Accept;
        QByteArray Corps;
        bool Authentifiee = false;
    };

    struct ProjetEnregistre {
        QString Reference;
        QByteArray Json;          // the project as last saved
    };

    TServeurDevisLocal(QString utilisateur, QString motDePasse, QObject *parent = nullptr);

    // Listens on 127.0.0.1 (port 0: a free one) with the test certificate of
    // that folder; false when it cannot.
    bool Demarre(const QString &dossierCertificats, quint16 port = 0);
    quint16 Port() const { return m_port; }
    // The next call of that method (its name, without "TServerMethods1")
    // fails that way; several scripts of a method apply in turn.
    void Programme(const QString &methode, Panne panne);
    // A project the server already holds.
    void AjouteProjet(int index, const QString &reference);

    QList<Requete> Requetes;                 // every request received, in order
    QMap<int, ProjetEnregistre> Projets;      // the saved projects by index
    QStringList Courriels;                    // recipients of the mailed quotes
    QHash<QString, QByteArray> Documents;     // served files by path ("/documents/...")

signals:
    // After each request, with its method's name (empty for a document).
    void requeteTraitee(const QString &methode);

protected:
    bool handleRequest(const QHttpServerRequest &requete, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &requete, QTcpSocket *socket) override;

private:
    QByteArray Repond(const QString &methode, const QStringList &segments, const QByteArray &corps, int &statut);
    QByteArray Publie(const QString &methode, const QJsonArray &parametres, int &statut);

    QString m_utilisateur;
    QString m_motDePasse;
    quint16 m_port = 0;
    int m_prochainIndex = 1001;
    QHash<QString, std::deque<Panne>> m_pannes;
};
