/*
 * Start-up loaders that fill the process-wide catalogues in place: the characteristic/value table,
 * the product catalogue, and the shutter and grille catalogues with the outlet-size lists.
 */
#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"

#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"

void ChargeTableCaracsValeurs(const QString &dossierDonnees)
{
    // Reset to a fresh table before loading, so a second call keeps nothing from the first.
    RechCaracValeur() = TRechCaracValeur();
    RechCaracValeur().LoadFromCsv(dossierDonnees);
}

void ChargeCatalogueProduits(int langue, const QString &dossierRessource, const QString &dossierCatalogueZelbor)
{
    ClumberaNew().LoadFromCsv(langue, dossierRessource, dossierCatalogueZelbor);
}

QStringList ChargeCataloguesVoletsGrilles(const QString &dossierDonnees, TListesTaillesSorties &listes,
                                          const std::function<void(const QString &libelle)> &etape)
{
    QStringList erreurs;
    if (etape)
        etape(QStringLiteral("Catalogue des volets"));
    // Shutters load before grilles. Both loads run even when the first reports problems, and their
    // messages go into one list.
    Charge_Structure_Volet(dossierDonnees, &erreurs);
    if (etape)
        etape(QStringLiteral("Catalogue des grilles extérieures"));
    Charge_Structure_Grilles_Exterieures(dossierDonnees, &listes, &erreurs);
    return erreurs;
}

bool ChargeCataloguesVoletsGrilles(const QString &dossierDonnees, TListesTaillesSorties &listes,
                                   QString &avertissement)
{
    // Runs with no step callback; this form only joins the list under a heading line.
    const QStringList erreurs = ChargeCataloguesVoletsGrilles(dossierDonnees, listes, {});
    avertissement.clear();
    if (!erreurs.isEmpty())
        avertissement = QStringLiteral("Chargement des catalogues de volets et de grilles :\n")
                        + erreurs.join(QLatin1Char('\n'));
    return erreurs.isEmpty();
}
