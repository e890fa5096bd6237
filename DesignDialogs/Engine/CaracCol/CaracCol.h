#pragma once
// Fixed values and option lists of the conduit characteristics: the duct wall
// thickness and sleeve depth of the scenario calculation, the fan accessory
// lists named "L_" followed by an accessory code, the three RAL colour lists
// and the shutter dimension table that the column page empties.
#include <QString>
#include <QStringList>

#include <array>

// Texts of the characteristics dialog's fields, never changed: the scenario
// calculation reads them.
inline const QString kEpaisseurConduitCarac = QStringLiteral("30");  // Edit1, mm
inline const QString kProfondeurManchonCarac = QStringLiteral("80"); // ep_manchon, mm
// Fields read by nothing, kept as designed.
inline const QString kEpaisseurVoletCarac = QStringLiteral("110");   // Edit2, mm
inline const QString kPdcCouloirCarac = QStringLiteral("80");        // ed_pdc_couloir, Pa
inline const QString kTauxFuiteCarac = QStringLiteral("5");          // ed_taux_fuite, %
inline const QStringList kMateriauxConduit = {QStringLiteral("Promat"), QStringLiteral("Beton")};

// Names of the ten accessory lists, as the column page finds them:
// "L_SOBU1", "L_FEKLO2", "L_GIWRA2", "L_SOBU2", "L_XAMO1", "L_XAMO2",
// "L_RUDO1", "L_RUDO2", "L_rudo12", "L_RUDO22".
QStringList NomsListesAccessoires();
// Items of the list named "L_" + code, found without letter case (the second
// pressure switch "RUDO12" is the list "L_rudo12"); empty for an unknown code.
QStringList ListeAccessoire(const QString &codeAccessoire);

// The master RAL lists of groups 1, 2 and 3 (L_ral1, l_ral2, L_ral4): each
// item the four-digit code, its finish and the gloss "(30%?5%)".
const QStringList &ListeRal(int groupe);
// The single item of each group's list in the set-up dialog.
QString PremierRalAffiche(int groupe);

// The 500-row shutter dimension table: a label of up to 16 characters and
// two numbers per row.
struct TLigneDimension {
    QString libelle;
    double valeur1 = 0;
    double valeur2 = 0;
};
inline constexpr int kLignesTableauDimensions = 500;
std::array<TLigneDimension, kLignesTableauDimensions> &TableauDimensions();
// Empties the 500 rows (labels emptied, numbers 0).
void ViderTableauDimensions();
