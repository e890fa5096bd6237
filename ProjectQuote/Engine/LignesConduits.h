#pragma once
// What a row of the project page's conduit grids shows of a conduit: its
// name, its floor count, its fan (or its smoke-extraction openings), the fan's
// selection flow and a status picture telling whether the real flows of its
// shutters were computed without a problem.
#include <QColor>
#include <QString>

#include <cstdint>

class TColonne;

// Status of the conduit's fans: 0 not computed (or no status to give),
// 1 real flows computed, 2 a problem was found.
enum : int { EtatVentilateursNonCalcule = 0, EtatVentilateursCalcule = 1, EtatVentilateursProbleme = 2 };
int EtatVentilateursColonne(const TColonne &colonne);

// Colours of the "no fan" warning cells: bold white text on this red.
inline const QColor kCouleurSansVentilateur = QColor(227, 0, 27);
// Hints of the status pictures.
inline const QString kBulleEtatCalcule = QStringLiteral("Débits réels théoriques calculés avec succès");
inline const QString kBulleEtatProbleme = QStringLiteral("Problème détecté lors du calcul des débits réels théorique");

struct TLigneConduit {
    QString nom;              // column 0
    QString nombreEtage;      // column 1
    // Columns 2 to 4 are written only when the conduit has a fan row or, for
    // an air-supply conduit, an opening; a conduit not yet set up has neither.
    bool ventilateurConnu = false;
    QString ventilateur;      // column 2: the fan's designation, or the texts below
    QString debit;            // column 3: "6480 m3/h"
    bool sansVentilateur = false; // "Pas de Ventilateur": bold white on red in columns 2 and 3
    int image = EtatVentilateursNonCalcule; // column 4: 1 success picture, 2 problem picture, 0 none
};

TLigneConduit LigneConduit(const TColonne &colonne);

