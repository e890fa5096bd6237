/*
 * Keeps one program-wide table of motor electrical data behind free functions that create, load
 * and release it. Loading reads the CSV file after its header and appends one row for each line
 * with at least seven fields.
 */
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"

#include "StudyModel/Engine/TexteNombreFichier.h"

#include <QStringList>

namespace {
constexpr int kNombreChamps = 7;

// A function-local static holds the table: reset releases it, and DonneesElectriques then gives
// nullptr until it is created again.
std::unique_ptr<TDonneesElectriques> &instance()
{
    static std::unique_ptr<TDonneesElectriques> table;
    return table;
}
} // namespace

void TDonneesElectriques::ajouterUneDonneeElectrique(TDonneeElectriques donnee)
{
    fListeDonneesElectriques.push_back(std::move(donnee));
}

void TDonneesElectriques::chargementDesDonnees(const QString &dossierRessource)
{
    const QString chemin = dossierRessource + kFichierDonneesElectriques;
    if (!FichierExiste(chemin))
        return;
    QStringList lignes;
    if (!chargeFichierAvecAttente(chemin, lignes))
        return;
    // Starts at 1 to skip the header line; any fields beyond the seventh are ignored.
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QStringList champs = decoupeLigneCsv(lignes[i]);
        if (champs.size() < kNombreChamps)
            continue;
        ajouterUneDonneeElectrique(
            TDonneeElectriques{champs[0], champs[1], champs[2], champs[3], champs[4], champs[5], champs[6]});
    }
}

const TDonneeElectriques *TDonneesElectriques::getDonneesElectriquesFromAbrege(const QString &abrege) const
{
    // The search runs from the end, so when short names repeat, the row read last wins.
    for (auto it = fListeDonneesElectriques.rbegin(); it != fListeDonneesElectriques.rend(); ++it)
        if (it->fAbrege == abrege)
            return &*it;
    return nullptr;
}

TDonneesElectriques *DonneesElectriques() { return instance().get(); }

QString &DossierDonneesElectriques()
{
    static QString dossier;
    return dossier;
}

void creerDonneesElectriques() { instance() = std::make_unique<TDonneesElectriques>(); }

void chargerDonneesElectriques()
{
    if (!instance())
        creerDonneesElectriques();
    instance()->chargementDesDonnees(DossierDonneesElectriques());
}

void libererDonneesElectriques() { instance().reset(); }
