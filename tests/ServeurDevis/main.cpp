// ServeurDevisLocal: the application server's stand-in on this machine, to try
// the quote road of the program by hand (see scripts/serveur-devis-local.sh).
//   ServeurDevisLocal [--port N] [--utilisateur NOM]
// The password is read from the environment variable TMX_MDP_SERVEUR_DEVIS.
// Each request is told on the standard output, without its credentials.
#include "ServeurDevis/ServeurDevisLocal.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Serveur de devis local (essais)"));
    options.addHelpOption();
    options.addOption({QStringLiteral("port"), QStringLiteral("Port d'écoute."), QStringLiteral("port"),
                       QStringLiteral("8443")});
    options.addOption({QStringLiteral("utilisateur"), QStringLiteral("Identifiant attendu."), QStringLiteral("nom"),
                       QStringLiteral("UserWsChiffrageZelbor")});
    options.process(app);

    QTextStream sortie(stdout);
    const QString motDePasse = qEnvironmentVariable("TMX_MDP_SERVEUR_DEVIS");
    if (motDePasse.isEmpty()) {
        sortie << "La variable TMX_MDP_SERVEUR_DEVIS doit donner le mot de passe attendu.\n";
        return 2;
    }
    TServeurDevisLocal serveur(options.value(QStringLiteral("utilisateur")), motDePasse);
    if (!serveur.Demarre(QStringLiteral(TMX_TEST_DATA_DIR "/silencieux"), options.value(QStringLiteral("port")).toUShort())) {
        sortie << "Le serveur n'a pas pu démarrer (port occupé ou certificat de test introuvable).\n";
        return 1;
    }
    sortie << "Serveur de devis local : https://127.0.0.1:" << serveur.Port() << "/\n";
    sortie.flush();
    QObject::connect(&serveur, &TServeurDevisLocal::requeteTraitee, [&](const QString &methode) {
        const auto &r = serveur.Requetes.last();
        sortie << r.Methode << ' ' << r.Chemin << (r.Authentifiee ? "" : "  (identifiants refusés)")
               << (methode.isEmpty() ? QString() : QStringLiteral("  -> ") + methode) << '\n';
        sortie.flush();
    });
    return QGuiApplication::exec();
}
