#pragma once
// Start-up and shut-down work of the main window: the program-wide
// singletons built when the window is created (in the order the rest of the
// program relies on), the catalogues loaded when it is first shown, and
// their release when it is destroyed. Start-up tells its progress to a
// follower (the splash) and ends with one warning naming every catalogue
// that is missing, empty or unreadable.
#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QString>
#include <QStringList>

#include <vector>

class TfrmPrincipale;
class TSys;

void FormCreatePrincipale(TfrmPrincipale &principale);
// Makes the settings object, then loads the catalogues of the main window's
// creation and first showing on a thread of their own, so that they load
// while the splash is made and shown; the window's creation waits for them,
// showing their steps. Called once, on the main thread, after the
// application object. Without it the window loads them itself.
void LanceChargementCatalogues();
void FormShowPrincipale(TfrmPrincipale &principale);
void FormDestroyPrincipale(TfrmPrincipale &principale);

// The scenario form's creation: the smoke-fan table from the data folder; a
// missing file or one of more fans than the table holds is told with the
// other catalogues, once the main window is on screen.
void ChargeTableVentilateursScenarios();

struct TListesTaillesSorties;
// Outlet sizes of the exterior-grille catalogue, filled at the first showing
// of the main window; the column page fills its outlet lists from them.
TListesTaillesSorties &ListesTaillesSorties();

// Follower of the start-up's progress.
class TSuiviDemarrage {
public:
    virtual ~TSuiviDemarrage() = default;
    // A step begins: its number (from 1), the number of steps and what it
    // loads, in French.
    virtual void etape(int numero, int total, const QString &libelle) = 0;
    // Called after each file read during a step.
    virtual void activite() {}
};
// Installs the follower (nullptr: none) for the start-ups to come.
void DefinitSuiviDemarrage(TSuiviDemarrage *suivi);

// The singletons that follow the settings object, loaded from the settings'
// folders and the data folder: fan catalogue with its tables, selection
// duty, tertiary flows, product catalogue, project of terminals and dwelling
// configurations, roof-outlet grille table.
void ChargeSingletonsDemarrage(const TSys &sys, const QString &dossierDonnees);
// The catalogues of the first showing: shutters, then exterior grilles.
// Returns the problems their loaders met (French lines).
QStringList ChargeCataloguesAffichage(const QString &dossierDonnees);

// The start-up warning: a French summary and one line a problem.
struct TAvertissementDemarrage {
    QString texte;
    QStringList details;
    bool vide() const { return details.isEmpty(); }
};
// Every catalogue loaded at start-up that came up empty (its file missing,
// empty, unreadable or without data line), every file a loader could not
// read (from the journal of reads) and the problems the shutter and grille
// loaders reported, each said once.
TAvertissementDemarrage BilanCataloguesDemarrage(const TSys &sys, const QString &dossierDonnees,
                                                 const std::vector<TLectureFichier> &lectures,
                                                 const QStringList &problemesAffichage);
// The warning of the last start-up (empty when there was none).
const TAvertissementDemarrage &AvertissementDemarrage();
