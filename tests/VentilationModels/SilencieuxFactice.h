#pragma once
// Stand-ins for the outside silencer-sizing service: a fake that answers
// scripted replies without a network, and a local HTTPS server (loopback,
// test certificate of tests/data/silencieux) that checks the access token,
// records the bodies it receives and answers scripted replies.
#include "VentilationModels/Engine/Acoustique/ServiceSilencieux.h"

#include <QHttpServer>
#include <QTcpServer>

#include <deque>
#include <memory>

class SilencieuxFactice : public TServiceSilencieux
{
public:
    TReponseServiceSilencieux Envoyer(const QByteArray &corps) override;
    // The reply of the next calls (the last one stays for the calls after).
    void Repond(const QByteArray &json, int statut = 200);

    QList<QByteArray> corps;

private:
    std::deque<TReponseServiceSilencieux> m_reponses;
};

class ServeurSilencieuxLocal
{
public:
    struct Reponse {
        Reponse(int s = 200, QByteArray c = {}) : statut(s), corps(std::move(c)) {}
        int statut;
        QByteArray corps;
        QByteArray redirection;   // a Location header (with a 302 status)
    };

    explicit ServeurSilencieuxLocal(const QByteArray &jeton);
    // Listens on 127.0.0.1 (a free port); false when that fails.
    bool Demarre();
    QString Adresse() const;
    // Settings of a client that trusts the test authority.
    TReglagesServiceSilencieux Reglages(int delaiMs = 5000) const;
    void Programme(Reponse r);

    QList<QByteArray> corps;    // bodies received at /process
    QList<QByteArray> jetons;   // "X-WS-TOKEN" values received there
    int appelsAilleurs = 0;     // requests to any other path
    QList<QByteArray> jetonsAilleurs;

private:
    QByteArray m_jeton;
    quint16 m_port = 0;
    QHttpServer m_serveur;
    std::deque<Reponse> m_reponses;
};

// A TCP port that accepts connections and never answers (a service that
// hangs).
class ServeurMuet
{
public:
    bool Demarre() { return m_serveur.listen(QHostAddress::LocalHost); }
    QString Adresse() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_serveur.serverPort()); }

private:
    QTcpServer m_serveur;
};
