#pragma once
// The project page's "Les ventilateurs" prints: one fan-selection report per
// designed fan of the chosen conduits, merged into one time-stamped PDF in
// the user folder and opened; the separate reports are deleted once merged.
// A conduit whose flows are valid but whose fan row lacks its fan or its duty
// prints nothing and is listed, so the user validates it again. Every conduit
// or fan that gets no report is named at the end with the reason. The study
// is only read.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TBaseVentilateur;
class TBaseZelbor;
class TBatimentTmx;
class TColonne;
class TEtage;
class THypotheses;
class TSaisie;

// Which conduits the command takes.
enum class FiltreRapportsVentilateurs { Extractions, AmeneeDAir, Tous };

struct TParametresRapportsVentilateurs {
    QString dossier;                          // the user folder, ending with '/'
    const TBaseZelbor *catalogue = nullptr;   // the fan catalogue; none: no report
    // Writes one report; empty on success, else the reason (the program's
    // report writer unless replaced).
    std::function<QString(const TBaseZelbor &ventilateurs, const TSaisie &saisie, const QString &fichier,
                          bool refoulementRaccorde)>
        ecrireRapport;
    // The fan copy meets its duty and is on sale (the catalogue's validation
    // unless replaced).
    std::function<bool(TBaseVentilateur &ventilateur, THypotheses &h)> valider;
    std::function<void(const QString &fichier)> ouvrir;  // opens the merged file
    std::function<QDateTime()> maintenant;              // the time stamps
    std::function<int(const TColonne &)> etatColonne;   // 1: flows valid (the project page's state)
};

struct TResultatRapportsVentilateurs {
    bool rangeeVentilateur = false;     // a fan row of the conduits taken exists
    QStringList colonnesAValider;       // conduits to validate again (once per incomplete fan row)
    QStringList parties;                // the reports written, in order
    QString fusion;                     // the merged file; empty when none was written
    QStringList laisses;                // conduits and fans left out, each with its reason, in order
    // What the user is to be told, in order: errors and information.
    struct Message {
        bool erreur = false;
        QString texte;
    };
    std::vector<Message> messages;
};

// A fan row that gets a report: a placed fan of formats 0, 4, 8, 9, 11, 14 to 17.
bool RangeeRapportVentilateur(const TEtage &etage);
// The fan row has its fan and the four duty values of its conduit's side.
bool RangeeVentilateurComplete(const TEtage &etage, uint8_t typeColonne);

// "Pour ce type d'impression, il est nécessaire de "valider" à nouveau ..."
QString MessageColonnesAValider(const QStringList &colonnes);
inline const QString kMessageFichierVerrouille =
    QStringLiteral("Impossible de créer le fichier de sortie car il est peut être déjà ouvert dans une application");

// Runs the command; the messages are returned, for the caller to show once
// its busy cursor is gone (AfficheMessagesRapports).
TResultatRapportsVentilateurs ImprimeRapportsVentilateursProjet(const TBatimentTmx &etude,
                                                                FiltreRapportsVentilateurs filtre,
                                                                const TParametresRapportsVentilateurs &parametres);

// Shows the messages in the program's message boxes.
void AfficheMessagesRapports(const TResultatRapportsVentilateurs &resultat);

// The program's parameters: the user folder, the global catalogue, the
// report writer, the shell, the clock and the project page's conduit state.
TParametresRapportsVentilateurs ParametresRapportsVentilateursProgramme();
