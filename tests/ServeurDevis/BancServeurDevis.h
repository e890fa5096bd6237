#pragma once
// The local stand-in of the application server started for a test, with the
// settings of a client that trusts its test authority. The password is made
// afresh for each run: none is written in the sources.
#include "ServeurDevis/ServeurDevisLocal.h"

#include "CloudServices/Engine/ReglagesServeurKelvoCloud.h"
#include "common/TestSupport.h"

#include <QTest>
#include <QUuid>

struct TBancServeurDevis {
    const QString Utilisateur = QStringLiteral("UserWsChiffrageZelbor");
    const QString MotDePasse = QUuid::createUuid().toString(QUuid::WithoutBraces);
    TServeurDevisLocal Serveur{Utilisateur, MotDePasse};

    bool Demarre() { return Serveur.Demarre(TestSupport::dataPath(QStringLiteral("silencieux"))); }

    TReglagesServeurKelvoCloud Reglages(int delaiSecondes = 10) const
    {
        TReglagesServeurKelvoCloud r;
        r.Hote = QStringLiteral("127.0.0.1");
        r.Port = Serveur.Port();
        r.Utilisateur = Utilisateur;
        r.DelaiSecondes = delaiSecondes;
        r.Autorite = TestSupport::dataPath(QStringLiteral("silencieux/ca.pem"));
        return r;
    }
};

// Runs the event loop until the condition holds (at most 15 s).
template <class F>
bool Attend(F condition)
{
    return QTest::qWaitFor(condition, 15000);
}
