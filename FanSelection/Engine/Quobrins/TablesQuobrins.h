#pragma once
// The twelve tables of the axial smoke-fan range, created and loaded once at
// start-up from the "quobrins/" folder of the resource folder and freed at
// exit. The selection reads them; tests build tables of their own.
#include "FanSelection/Engine/Quobrins/CorrectionsAcoustiquesQuobrins.h"
#include "FanSelection/Engine/Quobrins/DimensionsPoidsVirolesQuobrins.h"
#include "FanSelection/Engine/Quobrins/HauteursAxesMiniMaxiHelicesQuobrins.h"
#include "FanSelection/Engine/Quobrins/HauteursAxesMiniMaxiVirolesQuobrins.h"
#include "FanSelection/Engine/Quobrins/HauteursAxesMoteursQuobrins.h"
#include "FanSelection/Engine/Quobrins/PoidsHelicesQuobrins.h"
#include "FanSelection/Engine/Quobrins/PoidsMoteursQuobrins.h"
#include "FanSelection/Engine/Quobrins/PrixQuobrins.h"
#include "FanSelection/Engine/Quobrins/PuissancesLimitesQuobrins.h"
#include "FanSelection/Engine/Quobrins/PuissancesQuobrins.h"
#include "FanSelection/Engine/Quobrins/Quobrins.h"
#include "FanSelection/Engine/Quobrins/RestrictionsMoteursQuobrins.h"

#include <QString>
#include <QStringList>

struct TTablesQuobrins {
    TQuobrins CatalogueQuobrins;
    TPuissancesQuobrins PuissancesQuobrins;
    TPuissancesLimitesQuobrins PuissancesLimitesQuobrins;
    TCorrectionsAcoustiquesQuobrins CorrectionsAcoustiquesQuobrins;
    TPrixQuobrins PrixQuobrins;
    THauteursAxesMoteursQuobrins HauteursAxesMoteursQuobrins;
    THauteursAxesMiniMaxiHelicesQuobrins HauteursAxesMiniMaxiHelicesQuobrins;
    THauteursAxesMiniMaxiVirolesQuobrins HauteursAxesMiniMaxiVirolesQuobrins;
    TRestrictionsMoteursQuobrins RestrictionsMoteursQuobrins;
    TDimensionsPoidsVirolesQuobrins DimensionsPoidsVirolesQuobrins;
    TPoidsHelicesQuobrins PoidsHelicesQuobrins;
    TPoidsMoteursQuobrins PoidsMoteursQuobrins;

    // Appends the rows of every table's file(s), in the order above; a
    // missing file leaves its table empty.
    void chargementDesDonnees(const QString &dossierRessource);

    // The fifteen files of the "quobrins/" folder, in loading order.
    static QStringList nomsDesFichiers();
};

// Start-up and exit of the process-wide tables.
void creerTablesQuobrins();
// Loads the created tables from <dossierRessource>/quobrins/ (nothing before
// creerTablesQuobrins).
void chargerTablesQuobrins(const QString &dossierRessource);
void libererTablesQuobrins();

// The process-wide tables; null before creerTablesQuobrins and after
// libererTablesQuobrins.
TTablesQuobrins *TablesQuobrins();
TQuobrins *CatalogueQuobrins();
