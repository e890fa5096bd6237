#pragma once
// Quantities and laws shared by the element calculations of every section
// shape of the conduit engine.
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"

#include <span>

namespace ElementsCommuns {

// Guarded division and power of the element laws (0 on a failed step).
double Div(double a, double b);
double Pw(double x, double y);

// Angle factor of the bends and elbows: 30 -> 0.45, 45 -> 0.6, 60 -> 0.78,
// 90 -> 1.0, any other angle `defaut`.
double FacteurAngleCourbe(int angle, double defaut);

// The fixed-loss codes (25, 124, 128 to 133) and the junctions with a side
// branch (40, 91, 116, 120, 122).
bool EstPerteFixe(int code);
bool EstJonctionDerivation(int code);

struct Point {
    double x, y;
};

// Linear interpolation between consecutive points; horsTable outside them.
double Interpole(std::span<const Point> points, double x, double horsTable);

// Reynolds correction of the bends.
double CorrectionReynolds(double Re);

// Air density of the engine: 0 m, 0 °C.
double MasseVolumique();

// Altshul-Tsal friction factor of a diameter d (mm), roughness k (mm).
double FrottementAltshul(double k, double d, double Re);

// Damper coefficient of the rectangular and panel ducts by closing angle for
// Parametre 100 or 165; w0 otherwise.
double ZetaRegistreParametre(double parametre, int angle, double w0);
// Damper by closing angle (round and panel ducts): 0 -> 0.15 ... 80 -> 3000.
bool ZetaRegistreAngle(int angle, double &zeta);

// Fixed loss: the row's stored Pdc when Parametre is 0, else 0.
double PerteFixe(const TEnr_Element_Colonne &ligne);

// Velocity of a flow (m3/h) in the element's section: rectangle a x b, or
// oblong of large side a and small side b.
struct Section {
    bool oblong = false;
    double a = 0, b = 0; // mm
    double Aire() const;           // m2
    double Vitesse(double Qx) const; // m/s, 0 for a zero section
};

// Air state of a flow Q (m3/h, surcharge included) in a rectangle a x b:
// density, velocity, hydraulic diameter, Reynolds number with its correction
// and dynamic pressure, as the rectangular and panel-duct elements read them.
struct EcoulementRectangulaire {
    Section s;
    double rho = 0, u = 0, Dh = 0, Re = 0, kRe = 0, pd = 0;
};
EcoulementRectangulaire EcoulementDansRectangle(int32_t a, int32_t b, double Q);

// Junction with a side branch (codes 40, 91, 116, 120, 122), both methods.
double JonctionDerivation(const TEnr_Element_Colonne &ligne, int mode, int taux, int Dc, double q,
                          const Section &s, double rho);
// Sudden change between a section S (m2) and a circle A2 (m2), code 63: the
// laminar coefficient C / Re by the side ratio, the first angle, the second
// angle (entering as sin(angle4 / 4) where quartAngle4, else sin(angle4 / 2)),
// the expansion part on g = |b - S / pi| (b in m) or sqrt(g) / (2 parametre).
struct TChangementBrusque {
    double S = 0, A2 = 0, rapportCotes = 0, bMetres = 0;
    double angle = 0, angle4 = 0, parametre = 0;
};
double ZetaChangementBrusque(const TChangementBrusque &c, double Re, bool quartAngle4);
// The same on the section a x b of a rectangular or panel row and the circle of b.
double ZetaChangementBrusque(const TEnr_Element_Colonne &ligne, double a, double b, double Re, bool quartAngle4);
// Tees 126 and 127 (rectangular and panel ducts); `toutesCourbes` makes code
// 127 of method 2 read its four curves (the rectangular one reads three).
double Te(const TEnr_Element_Colonne &ligne, int mode, int taux, double q, const Section &s, double rho,
          bool toutesCourbes127);
// Velocity (m/s) of a flow (m3/h) in a round duct of d mm: Q / (900 pi d^2); 0 for d = 0.
double VitesseDiametre(double Qx, double d);

// Method-2 tee coefficient: curve by section ratio s, interpolated by flow ratio y.
double ZetaTeMethode2(int code, double s, double y, bool toutesCourbes, bool paliers);

} // namespace ElementsCommuns
