/*
 * Loads the three price tables of the axial smoke-fan range and prices a configuration as the sum
 * of one diameter part, one blade part and one motor part. chargementDesDonnees and the ajouter
 * methods only append to the three lists, and getPrixFromQuobrin only reads them. Before any rows
 * are present every price comes back as the largest double.
 */
#include "FanSelection/Engine/Quobrins/PrixQuobrins.h"

#include "FanSelection/Engine/Quobrins/LectureQuobrins.h"

#include <limits>

const QString TPrixQuobrins::kNomFichierDiametres = QStringLiteral("ezno_prix_unitSize.csv");
const QString TPrixQuobrins::kNomFichierBladeTypes = QStringLiteral("ezno_prix_bladeType.csv");
const QString TPrixQuobrins::kNomFichierMoteurs = QStringLiteral("ezno_prix_moteur.csv");

TPrixParDiametre TPrixParDiametre::depuisChamps(const TLigneCsv &c)
{
    return {LectureQuobrins::entier(c, 0), LectureQuobrins::nombre(c, 1)};
}

TPrixParBladeType TPrixParBladeType::depuisChamps(const TLigneCsv &c)
{
    return {LectureQuobrins::texte(c, 0), LectureQuobrins::nombre(c, 1)};
}

TPrixParMoteur TPrixParMoteur::depuisChamps(const TLigneCsv &c)
{
    using namespace LectureQuobrins;
    // Columns in file order are carac, typeAD, vitesse, motor power in kW, and price.
    return {texte(c, 0), texte(c, 1), texte(c, 2), nombre(c, 3), nombre(c, 4)};
}

void TPrixQuobrins::chargementDesDonnees(const QString &dossierRessource)
{
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichierDiametres, 1, m_diametres);
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichierBladeTypes, 1, m_bladeTypes);
    LectureQuobrins::chargerLignes(dossierRessource, kNomFichierMoteurs, 1, m_moteurs);
}

double TPrixQuobrins::getPrixFromQuobrin(int unitSize, const QString &bladeType, bool deuxVitesses,
                                         double puissanceMoteur, const QString &typeAD) const
{
    // -1 marks a part not found. A found price of 0 or less fails the final check the same way.
    double prixDiametre = -1.0, prixPale = -1.0, prixMoteur = -1.0;
    // The first row with this diameter wins, so later duplicate rows are ignored; the blade and
    // motor loops behave the same way.
    for (const TPrixParDiametre &l : m_diametres) {
        if (l.unitSize == unitSize) {
            prixDiametre = l.prix;
            break;
        }
    }
    for (const TPrixParBladeType &l : m_bladeTypes) {
        if (l.bladeType == bladeType) {
            prixPale = l.prix;
            break;
        }
    }
    const QString vitesse = deuxVitesses ? QStringLiteral("2V") : QStringLiteral("1V");
    for (const TPrixParMoteur &l : m_moteurs) {
        // Motor power is matched by exact double equality, so 5.5 finds a 5.5 row but a computed
        // 5.4999 finds none.
        if (l.typeAD == typeAD && l.vitesse == vitesse && l.moteur == puissanceMoteur) {
            prixMoteur = l.prix;
            break;
        }
    }
    // For example, 400 + 150 + 900 gives 1450. If the motor row is missing, prixMoteur stays -1
    // and the result is the largest double.
    if (prixDiametre > 0.0 && prixPale > 0.0 && prixMoteur > 0.0)
        return prixDiametre + prixPale + prixMoteur;
    return std::numeric_limits<double>::max();
}
