#pragma once
// Pressure-drop laws of the smoke shutters (Pa): the standard law of the wall
// shutters with its grille, high-velocity and section-ratio terms, the grille
// terms of the Krabel range, and the laws of the facade-opening ranges
// (Brodimexa, Fenlurk, Sepluk, Fenlurk panel). Sizes in mm, Q in m3/h,
// sections in m2 unless a free section in dm2 is named. Stateless.
#include <cstdint>

// Duct section left beside the shutter (m2) by mounting code: 0 the whole
// duct W x D; 1 and 3 the depth grown by wall and sleeve, less the shutter;
// any other code 0.
double SectionPassageVolet(double largeurConduit, double profondeurConduit, double epaisseurManchon,
                           double epaisseurVolet, double epaisseurConduit, uint8_t codeMontage);
// (X + width) x (Y + height) / 1e6.
double SectionAvecJeux(double X, double Y, double largeur, double hauteur);
double PdcGrilleVolet(uint8_t codeMontage, uint8_t codeClapet, double Q, double S);
double PdcSurvitesseVolet(double Q, double S);
double CoefficientRapportSections(double sectionPassage, double sectionLibre);
double CoefficientTypeGrille(uint8_t typeGrille);

// Shutter term of the standard law; the grille and high-velocity terms are
// returned through termeGrille and termeSurvitesse.
double PdcVoletStandard(double X, double Y, double largeurConduit, double largeur, double hauteur, double Q,
                        double profondeurConduit, double epaisseurManchon, double epaisseurVolet,
                        double epaisseurConduit, uint8_t codeMontage, uint8_t codeClapet, uint8_t typeColonne,
                        bool secondeFamille, double &termeGrille, double &termeSurvitesse);

// Grille terms of the Krabel range (grille kinds 20 and 21) for a grille of
// a x b; the velocity argument is accepted and not used.
double PdcSecondaireKrabel20(int32_t a, int32_t b, bool soufflage, double Q, double vitesse);
double PdcSecondaireKrabel21(int32_t a, int32_t b, bool soufflage, double Q, double vitesse);

// Facade-opening ranges; a negative value gives 0.
double PdcVoletBrodimexa(uint8_t typeGrille, uint8_t modele, double vitesse, double Q, double hauteur,
                         double largeur);
double PdcVoletFenlurk(uint8_t typeGrille, bool optionIsolation, bool contreCadre, double Q,
                       double sectionLibreDm2, double hauteur, double largeur);
double PdcVoletSepluk(uint8_t typeGrille, double Q, double vitesse, double hauteur, double largeur);
double PdcVoletFenlurkPanneau(uint8_t typeGrille, double Q, double hauteur, double largeur);
