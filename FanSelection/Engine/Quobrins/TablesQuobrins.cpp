/*
 * Holds the process-wide set of smoke-fan tables behind a single owning pointer and loads each
 * table from the resource folder. creerTablesQuobrins creates the pointer and
 * chargerTablesQuobrins fills it. TablesQuobrins and CatalogueQuobrins read it, and
 * libererTablesQuobrins empties it. Outside that span the accessors return null, and the selection
 * then returns an empty result list.
 */
#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"

#include <memory>

namespace {
// Sole owner of the shared tables; a reset frees every table at once, so any pointer taken earlier
// from TablesQuobrins or CatalogueQuobrins dangles afterwards.
std::unique_ptr<TTablesQuobrins> g_tables;
}

void TTablesQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    CatalogueQuobrins.chargementDesDonnees(dossierRessource);
    PuissancesQuobrins.chargementDesDonnees(dossierRessource);
    PuissancesLimitesQuobrins.chargementDesDonnees(dossierRessource);
    CorrectionsAcoustiquesQuobrins.chargementDesDonnees(dossierRessource);
    PrixQuobrins.chargementDesDonnees(dossierRessource);
    HauteursAxesMoteursQuobrins.chargementDesDonnees(dossierRessource);
    HauteursAxesMiniMaxiHelicesQuobrins.chargementDesDonnees(dossierRessource);
    HauteursAxesMiniMaxiVirolesQuobrins.chargementDesDonnees(dossierRessource);
    RestrictionsMoteursQuobrins.chargementDesDonnees(dossierRessource);
    DimensionsPoidsVirolesQuobrins.chargementDesDonnees(dossierRessource);
    PoidsHelicesQuobrins.chargementDesDonnees(dossierRessource);
    PoidsMoteursQuobrins.chargementDesDonnees(dossierRessource);
}

QStringList TTablesQuobrins::nomsDesFichiers()
{
    // Fifteen names cover twelve tables, because the acoustic corrections read two files and the
    // prices read three.
    return {TQuobrins::kNomFichier,
            TPuissancesQuobrins::kNomFichier,
            TPuissancesLimitesQuobrins::kNomFichier,
            TCorrectionsAcoustiquesQuobrins::kNomFichierNC,
            TCorrectionsAcoustiquesQuobrins::kNomFichierDES,
            TPrixQuobrins::kNomFichierDiametres,
            TPrixQuobrins::kNomFichierBladeTypes,
            TPrixQuobrins::kNomFichierMoteurs,
            THauteursAxesMoteursQuobrins::kNomFichier,
            THauteursAxesMiniMaxiHelicesQuobrins::kNomFichier,
            THauteursAxesMiniMaxiVirolesQuobrins::kNomFichier,
            TRestrictionsMoteursQuobrins::kNomFichier,
            TDimensionsPoidsVirolesQuobrins::kNomFichier,
            TPoidsHelicesQuobrins::kNomFichier,
            TPoidsMoteursQuobrins::kNomFichier};
}

// A second call replaces the tables with empty ones and frees whatever was loaded.
void creerTablesQuobrins() { g_tables = std::make_unique<TTablesQuobrins>(); }

void chargerTablesQuobrins(const QString &dossierRessource)
{
    // Before creation nothing is loaded, so this call has to follow creerTablesQuobrins.
    if (g_tables)
        g_tables->chargementDesDonnees(dossierRessource);
}

void libererTablesQuobrins() { g_tables.reset(); }

TTablesQuobrins *TablesQuobrins() { return g_tables.get(); }

// Points into the shared tables, so it is null under the same conditions as TablesQuobrins.
TQuobrins *CatalogueQuobrins() { return g_tables ? &g_tables->CatalogueQuobrins : nullptr; }
