/*
 * Loads, in a fixed order, the fan catalogue and the tables read with it, all from one resource
 * folder. Optional CSV files are checked with FichierExiste before their loader runs; the acoustic
 * pair is the exception and is passed to its loader in every case. The folders of the smoke-fan
 * tables and of the electrical data are set in their global holders before their loaders run.
 * Web-service mode stops after the electrical data.
 */
#include "FanSelection/Engine/ChargementCatalogueVentilateurs.h"

#include "FanSelection/Engine/Quobrins/TablesQuobrins.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "FanSelection/Engine/Ventilateurs/CheminDonneesCatalogue.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

void ChargeCatalogueVentilateurs(TBaseZelbor &catalogue, const QString &dossierRessource,
                                 const QString &dossierCourbesExternes, bool modeWebService, int langue,
                                 const QString &dossierEfficacite)
{
    const QString &r = dossierRessource;
    // The screen language becomes the catalogue's language code, kept in one byte as the loaders
    // take it.
    const auto codeLangue = static_cast<uint8_t>(CodeLangueCatalogue(langue));

    if (FichierExiste(r + QStringLiteral("Ventilateurs.csv")))
        catalogue.LoadVentilateursFromCsv(r + QStringLiteral("Ventilateurs.csv"), dossierCourbesExternes,
                                          dossierEfficacite, codeLangue, modeWebService);

    // The axial smoke-fan tables are read from the same folder.
    cheminDonneesCatalogue() = r;
    creerTablesQuobrins();
    chargerTablesQuobrins(r);

    // Motor electrical data: loaded once for the run.
    DossierDonneesElectriques() = r;
    // Only when no data exists yet, so a second call keeps the data of the first.
    if (!DonneesElectriques()) {
        creerDonneesElectriques();
        chargerDonneesElectriques();
    }

    // Web-service mode loads nothing past this point.
    if (modeWebService)
        return;
    if (FichierExiste(r + QStringLiteral("VentilateursSimpleFlux.csv")))
        catalogue.LoadVentilateursSimpleFluxFromCsv(r + QStringLiteral("VentilateursSimpleFlux.csv"), codeLangue);
    if (FichierExiste(r + QStringLiteral("VentilateursDoubleFlux.csv")))
        catalogue.LoadVentilateursDoubleFluxFromCsv(r + QStringLiteral("VentilateursDoubleFlux.csv"),
                                                    r + QStringLiteral("VentilateursComposants.csv"), codeLangue);
    // Called without an existence check, unlike the other optional files.
    catalogue.LoadAcoustiqueFromCsv(r + QStringLiteral("VentilateursAcoustique.csv"),
                                    r + QStringLiteral("VentilateursAcoustiqueDetail.csv"));
    if (FichierExiste(r + QStringLiteral("VentilateursFiltre.csv")))
        catalogue.LoadFiltreFromCsv(r + QStringLiteral("VentilateursFiltre.csv"));
}
