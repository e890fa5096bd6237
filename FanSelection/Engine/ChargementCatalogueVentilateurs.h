#pragma once
// Start-up loader of the fan catalogue and of the tables read with it: the
// axial smoke-fan tables and the motor electrical data, then (unless the
// catalogue serves the web service) the single-flow and double-flow units,
// the acoustic data and the filters. Every file is taken from the resource
// folder; a missing file leaves its data empty and the rest loaded.
#include <QString>

class TBaseZelbor;

void ChargeCatalogueVentilateurs(TBaseZelbor &catalogue, const QString &dossierRessource,
                                 const QString &dossierCourbesExternes, bool modeWebService, int langue,
                                 const QString &dossierEfficacite);
