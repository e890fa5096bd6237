#pragma once
// Start-up and shut-down work of the main window: the program-wide
// singletons built when the window is created (in the order the rest of the
// program relies on), the catalogues loaded when it is first shown, and
// their release when it is destroyed.
#include <QString>

class TfrmPrincipale;

void FormCreatePrincipale(TfrmPrincipale &principale);
void FormShowPrincipale(TfrmPrincipale &principale);
void FormDestroyPrincipale(TfrmPrincipale &principale);

// Start-up loader of the fan catalogue and of the tables that come with it
// (smoke-fan tables, motor electrical data), all from the resource folder.
void ChargeCatalogueVentilateurs(const QString &dossierRessource, const QString &dossierCourbesExternes,
                                 bool modeWebService, int langue, const QString &dossierEfficacite);
