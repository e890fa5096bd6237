#pragma once
// Pressure drops (Pa) of the elements of an acoustic duct network, in
// extended precision: straight ducts, elbows, size and section-shape
// changes, branches, balancing dampers and fire-compartment pieces.
//
// Flows in m3/h, sizes in millimetres, angles in degrees, the leak rate in
// percent (every flow is raised by 1 + leak / 100), altitude (m) and air
// temperature (°C) for the density (MasseVolumiqueAir). Most elements are a
// loss coefficient zeta times rho V^2 / 2 of a reference velocity. Any
// failed arithmetic step (a zero section, a root or logarithm of a negative
// number, an overflow) gives 0, as do values outside every class of a table.
//
// `sens` of the branches: 0 and 2 select the converging-flow formulas, 1 and
// 3 the diverging ones, any other value gives 0.

// Friction factor of the acoustic model's straight ducts: the Colebrook grid
// search (PressureDrop/Engine/Colebrook.h) on the residual
// 1 / sqrt(x) + 2 log10(r / (3.71 D) + 2.51 / (Re sqrt(x))), r being the
// roughness term the ducts pass (0.0001 / D) and D the diameter in metres.
long double CoefficientFrottementColebrook(long double r, long double Re, long double D);

// Equivalent round diameter (mm) of the listed oblong ducts (width, height
// in mm, exact match); 0 for any other size.
long double DiametreEquivalentOblong(long double largeur, long double hauteur);
// 1.3 (a b)^0.625 / (a + b)^0.25.
long double DiametreEquivalentRectangulaire(long double a, long double b);

// Bend radius (mm) of a round elbow of diameter D (mm, exact row) at 30, 45,
// 60 or 90 degrees; 0 for any other diameter or angle.
long double RayonCourbureCoude(long double diametre, int angle);

// Straight ducts. With the friction flag the Darcy law (laminar below
// Re 2000, else the Colebrook factor of a 0.1 mm roughness); without it the
// duct-sizing law 3e6 (kQ)^1.9 / D^5 per metre.
long double PdcComposantLineaireCirculaire(bool frottement, int altitude, int temperature, long double debit,
                                           long double fuite, long double diametre, long double longueur);
long double PdcComposantLineaireRectangulaire(bool oblong, bool frottement, int altitude, long double debit,
                                              long double fuite, long double largeur, long double hauteur,
                                              long double longueur, int temperature);
// Lined ducts, each elbow counted as 2 m of duct.
long double PdcComposantLineaireAvecCoudes(int nombreDeCoudes, long double debit, long double fuite,
                                           long double diametre, long double longueur);

// Elbows.
long double PdcComposantCoudeCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                        long double diametre, long double angle);
long double PdcComposantCoudeRectangulaire(bool aubes, int altitude, int temperature, long double debit,
                                           long double fuite, long double largeur, long double hauteur,
                                           long double angle);

// Size changes (old section, then new).
long double PdcRetrecissementBrusqueCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                               long double nouveauDiametre);
long double PdcRetrecissementBrusqueRectangulaire(int altitude, int temperature, long double debit,
                                                  long double fuite, long double nouvelleLargeur,
                                                  long double nouvelleHauteur);
long double PdcElargissementBrusqueCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                              long double ancienDiametre, long double nouveauDiametre);
long double PdcElargissementProgressifCirculaire(int altitude, int temperature, long double debit,
                                                 long double fuite, long double ancienDiametre,
                                                 long double nouveauDiametre);
long double PdcRetrecissementProgressifCirculaire(int altitude, int temperature, long double debit,
                                                  long double fuite, long double ancienDiametre,
                                                  long double nouveauDiametre);
long double PdcElargissementBrusqueRectangulaire(int altitude, int temperature, long double debit,
                                                 long double fuite, long double ancienneLargeur,
                                                 long double ancienneHauteur, long double nouvelleLargeur,
                                                 long double nouvelleHauteur);
long double PdcRetrecissementProgressifRectangulaire(int altitude, int temperature, long double debit,
                                                     long double fuite, long double ancienneLargeur,
                                                     long double ancienneHauteur, long double nouvelleLargeur,
                                                     long double nouvelleHauteur, long double angleTransition);
long double PdcElargissementProgressifRectangulaire(int altitude, int temperature, long double debit,
                                                    long double fuite, long double ancienneLargeur,
                                                    long double ancienneHauteur, long double nouvelleLargeur,
                                                    long double nouvelleHauteur, long double angleTransition);

// Round <-> rectangular transitions, on the velocity in the old section.
long double PdcTransformationCirculaireRectangulaireElargissement(int altitude, int temperature, long double debit,
                                                                  long double fuite, long double ancienDiametre,
                                                                  long double nouvelleLargeur,
                                                                  long double nouvelleHauteur,
                                                                  long double angleTransition);
long double PdcTransformationCirculaireRectangulaireRetrecissement(int altitude, int temperature, long double debit,
                                                                   long double fuite, long double ancienDiametre,
                                                                   long double nouvelleLargeur,
                                                                   long double nouvelleHauteur,
                                                                   long double angleTransition);
long double PdcTransformationRectangulaireCirculaireElargissement(int altitude, int temperature, long double debit,
                                                                  long double fuite, long double ancienneLargeur,
                                                                  long double ancienneHauteur,
                                                                  long double nouveauDiametre,
                                                                  long double angleTransition);
long double PdcTransformationRectangulaireCirculaireRetrecissement(int altitude, int temperature, long double debit,
                                                                   long double fuite, long double ancienneLargeur,
                                                                   long double ancienneHauteur,
                                                                   long double nouveauDiametre,
                                                                   long double angleTransition);

// Fire-compartment piece: a cubic of the flow by diameter (kinds 0 and 1
// share one table, kind 2 has its own); never below 0.
long double PdcCompartimentage(int type, long double debit, long double fuite, long double diametre);

// Balancing dampers by closing angle (multiples of 10 degrees up to 80).
long double PdcRegistreCirculaire(int altitude, int temperature, long double debit, long double fuite,
                                  long double diametre, long double angleFermeture);
long double PdcRegistreRectangulaire(bool oblong, int altitude, int temperature, long double debit,
                                     long double fuite, long double largeur, long double hauteur,
                                     long double angleFermeture);

// Branches: Q the element's flow, Qb (and Qb2) the branch flows.
long double PdcDerivation90CirculaireNature1(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre);
long double PdcDerivationType2Circulaire90(int sens, int altitude, int temperature, long double Q, long double Qb,
                                           long double fuite, long double diametre);
long double PdcDerivationType2Circulaire180(int sens, int altitude, int temperature, long double Q, long double Qb,
                                            long double fuite, long double diametre);
long double PdcDerivationType3Circulaire90Nature1(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double fuite, long double diametre);
long double PdcDerivation90RectangulaireNature1(int sens, int altitude, int temperature, long double Q,
                                                long double Qb, long double fuite, long double largeur,
                                                long double hauteur);
long double PdcDerivationType2Rectangulaire90(int sens, int altitude, int temperature, long double Q, long double Qb,
                                              long double fuite, long double largeur, long double hauteur);
long double PdcDerivation90CirculaireNature2(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre, long double diametreBranche);
long double PdcDerivation45CirculaireNature1(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre, long double diametreBranche);
long double PdcDerivation45CirculaireNature2(int sens, int altitude, int temperature, long double Q, long double Qb,
                                             long double fuite, long double diametre, long double diametreBranche);
long double PdcDerivation90RectangulaireNature2(int sens, int altitude, int temperature, long double Q,
                                                long double Qb, long double fuite, long double largeur,
                                                long double hauteur, long double largeurBranche,
                                                long double hauteurBranche);
long double PdcDerivationType3Circulaire90Nature2(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double Qb2, long double fuite,
                                                  long double diametre);
long double PdcDerivationType3Circulaire45Nature1(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double Qb2, long double fuite,
                                                  long double diametre);
long double PdcDerivationType3Circulaire45Nature2(int sens, int altitude, int temperature, long double Q,
                                                  long double Qb, long double Qb2, long double fuite,
                                                  long double diametre);
