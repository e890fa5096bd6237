#pragma once
// Roof outlet of a natural air-supply conduit: one rectangular "KT 514"
// outlet (width x depth x height, free area Ak from the KT 514 table) or
// "KH 514" exterior grilles (two, or one alone; width x height, free area
// (W - 0.04) x (H - 0.14) m2). Its velocity and pressure drop at the
// conduit's flow, the smallest size at 5 m/s or less, the two requirements on
// the supply conduit (§ 3.4.1 of the IT246) and the outlet stored in the fan
// row.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class TColonne;
class TEtage;

enum class TypeSouche : uint8_t { KT514 = 0, DeuxKH514 = 1, KH514Seule = 2 };

struct TDimensionsSouche {
    TypeSouche Type = TypeSouche::KT514;
    int Largeur = 0;      // mm
    int Hauteur = 0;      // mm
    int Profondeur = 0;   // mm, KT 514 only
};

// The outlet a fan row holds (formats 1 to 3); KT 514 for another format.
TDimensionsSouche DimensionsSoucheDeTourelle(const TEtage &tourelle);

struct TResultatSouche {
    bool DimensionDisponible = true;  // false: a KT 514 size missing from the free-area table
    double Vitesse = 0.0;             // m/s
    double PdcSouche = 0.0;           // Pa
    double PdcTotale = 0.0;           // Pa: the conduit's pressure drop plus the outlet's
    int EtageExigence1 = -1;          // list index of the first floor failing requirement 1, -1 none
    int EtageExigence2 = -1;          // the same for requirement 2
    bool ExigencesRespectees() const { return EtageExigence1 < 0 && EtageExigence2 < 0; }

    // "Vitesse (m/s) = 5,39", or "Dimension non disponible".
    QString TexteVitesse() const;
};

// One requirement on the supply conduit as the outlet page shows it.
struct TIndicateurExigence {
    QString Libelle;
    bool Respectee = true;
    int Etage = -1;   // list index of the first floor failing it, -1 none
};
// Caption of the two requirements' box.
QString TitreExigencesSouche();
// The two requirements of an outlet calculation: the conduit's section
// against the shutters' free sections, the ratio of its sides.
std::array<TIndicateurExigence, 2> IndicateursExigences(const TResultatSouche &r);

// The outlet at flow Q (m3/h) on a conduit of pressure drop N (Pa): velocity,
// outlet and total pressure drops, and the two requirements (each fan row's
// automatic-change flag is set when its outlet and a requirement fail, and
// cleared otherwise).
TResultatSouche CalculerSouche(TColonne &colonne, const TDimensionsSouche &dimensions, int Q, int N);

// Smallest outlet of the kind with a velocity of at most 5 m/s at flow Q:
// for "KH 514" the first size of the grille catalogue's "KH 514" row, for
// "KT 514" the first combination of the page's depth, width and height lists
// (depth outermost). Sizes without a free area are never proposed. False
// (nothing proposed) when the fan row already holds an outlet or no size
// qualifies.
bool DimensionnerSoucheGrille(const TColonne &colonne, const TLstGrilles &grilles, TypeSouche type, int Q,
                              const QStringList &largeursKT, const QStringList &hauteursKT,
                              const QStringList &profondeursKT, TDimensionsSouche &proposition, double &vitesse);

struct TValidationSouche {
    bool Enregistree = false;
    QString Avertissement;   // the conduit fails a requirement: stored all the same
};

// Stores the outlet into the fan row (label, format 1 to 3, article code of
// the grille catalogue, the total pressure drop as its pressure, the sizes
// and the flow Q), and clears the real flows of the floors. Nothing for a
// KT 514 size missing from the free-area table.
TValidationSouche ValiderSouche(TColonne &colonne, const TLstGrilles &grilles, const TDimensionsSouche &dimensions,
                                int Q, int N);
