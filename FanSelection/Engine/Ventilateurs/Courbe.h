#pragma once
// Curves of a catalogue fan: one flow-to-pressure or flow-to-power curve
// (`TCourbe`), given by a polynomial of the flow or by straight segments
// between measured points, and the pair of them that makes one operating
// curve of the fan (`TCourbeDebitPressionConso`, one per speed or setting).
#include "FanSelection/Engine/Ventilateurs/Coefficients.h"
#include "FanSelection/Engine/Ventilateurs/ListePartagee.h"

#include <QString>

#include <array>
#include <vector>

// One point of a piecewise-linear curve: flow, value, and the motor speed at
// that point (-1 when the point has none).
struct TCoefDroite {
    double X = 0;
    double Y = 0;
    int RPM = -1;

    void CopyFrom(const TCoefDroite &source) { *this = source; }
};

using TListeCoefDroite = std::vector<TCoefDroite>;

class TCourbe {
public:
    QString Libelle;
    QString Abrege;
    int DebitMin = 0;
    int DebitMax = 0;
    int DebitMaxNominal = 0;
    int DebitSeuil = 0;
    int ValeurAvantSeuil = 0;
    TCoefficients CoefCourbe;
    TCoefficients CoefMaxCourbe;
    TCoefficients CoefRendement{1, 0, 0, 0, 0, 0};
    TListeCoefDroite CoefsDroite;
    TListeCoefDroite CoefsDescente;
    TListeCoefDroite CoefsMontee;
    QString NomSerieCourbeExterne;

    // Deep copy; nothing when the source is null.
    void Assign(const TCourbe *source);
    static void AddXYCoefs(TListeCoefDroite &coefs, double x, double y, int rpm);
    // Orders the three point lists by increasing flow.
    void TrierParOrdreDeDebitCroissant();
    // Value of a point list at a flow by linear interpolation; 0 outside the
    // points or with fewer than two points.
    static double GetPointCoefs(const TListeCoefDroite &coefs, double debit);
    // Speed at a flow, interpolated on the same segment and rounded (halves
    // to even); -1 outside the points or when the segment's end has none.
    static int GetPointCoefRPMs(const TListeCoefDroite &coefs, double debit);
    bool IsCourbeExterne() const { return !NomSerieCourbeExterne.isEmpty(); }
    int GetDebitMaxPourAffichage() const;
    void SetCoefCourbe(double a0, double a1, double a2, double a3, double a4);
};

// Exchange sort by increasing flow: equal flows are never exchanged directly.
void TrierCoefsDroiteParXCroissant(TListeCoefDroite &coefs);

// One operating curve of a fan: its speed (or setting) and its pressure and
// power curves.
class TCourbeDebitPressionConso {
public:
    int TRMN = 0;
    bool isCourbeCachee = false;
    TCourbe CourbeDebitPression;
    TCourbe CourbeDebitConso;

    void Assign(const TCourbeDebitPressionConso *source);
};

// The curves of a fan: shared between a fan and its copies, and between its
// working and loaded curves, until one side changes them.
using TListeCourbes = TListePartagee<TCourbeDebitPressionConso>;

struct TPointCourbeMontante {
    double X = 0;
    double Y = 0;
};

// The five-point rising duty curve of the fans of the rising-curve methods.
class TCourbeMontante {
public:
    std::array<TPointCourbeMontante, 5> Points{};
};

// Vertices of the operating-range polygons.
struct TCoordonnees {
    double X = 0;
    double Y = 0;
};

using TArrayOfCoordonnees = std::vector<TCoordonnees>;
