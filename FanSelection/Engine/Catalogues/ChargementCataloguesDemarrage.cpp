#include "FanSelection/Engine/Catalogues/ChargementCataloguesDemarrage.h"

#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"

void ChargeTableCaracsValeurs(const QString &dossierDonnees)
{
    RechCaracValeur() = TRechCaracValeur();
    RechCaracValeur().LoadFromCsv(dossierDonnees);
}

void ChargeCatalogueProduits(int langue, const QString &dossierRessource, const QString &dossierCatalogueZelbor)
{
    ClumberaNew().LoadFromCsv(langue, dossierRessource, dossierCatalogueZelbor);
}

bool ChargeCataloguesVoletsGrilles(const QString &dossierDonnees, TListesTaillesSorties &listes,
                                   QString &avertissement)
{
    QStringList erreurs;
    const bool volets = Charge_Structure_Volet(dossierDonnees, &erreurs);
    const bool grilles = Charge_Structure_Grilles_Exterieures(dossierDonnees, &listes, &erreurs);
    avertissement.clear();
    if (!erreurs.isEmpty())
        avertissement = QStringLiteral("Chargement des catalogues de volets et de grilles :\n")
                        + erreurs.join(QLatin1Char('\n'));
    return volets && grilles && erreurs.isEmpty();
}
