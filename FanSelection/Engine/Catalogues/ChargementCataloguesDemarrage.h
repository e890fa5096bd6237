#pragma once
// Start-up loading of the catalogues of this folder into their process-wide
// instances; problems come back as French texts.
#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"

#include <QString>
#include <QStringList>

#include <functional>

// First of all the start-up singletons: the characteristic/value table from
// the data folder (a missing file leaves it empty, as the quote expects).
void ChargeTableCaracsValeurs(const QString &dossierDonnees);

// After the fan catalogue: the product catalogue from the resource folder and
// its "Catalogue_Zelbor" sub-folder, in the interface language.
void ChargeCatalogueProduits(int langue, const QString &dossierRessource, const QString &dossierCatalogueZelbor);

// At the first showing of the main window: the shutter catalogue, then the
// exterior-grille catalogue and the outlet-size lists (to be copied into the
// column page's five lists, first item selected). Every problem of both
// loads is gathered into one French warning text for the caller to show
// (empty when none); false when there was one.
bool ChargeCataloguesVoletsGrilles(const QString &dossierDonnees, TListesTaillesSorties &listes,
                                   QString &avertissement);
// The same, giving the problems as a list (one French line each, none when
// all went well); etape (when given) is told the French label of each of the
// two catalogues as its load begins.
QStringList ChargeCataloguesVoletsGrilles(const QString &dossierDonnees, TListesTaillesSorties &listes,
                                          const std::function<void(const QString &libelle)> &etape);
