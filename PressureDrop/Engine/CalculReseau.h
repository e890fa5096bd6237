#pragma once
// Pressure drop of a duct network (connection, discharge, offset, and the
// two networks of a tunnel or ceiling shutter) as the duct-network editor
// builds it, one calculation-detail part line per component that loses
// pressure; and the tunnel and ceiling shutters with their two networks.
// Component kinds (Nature): 0 straight duct (length in mm), 1 elbow ("01" 90°
// with vanes, "00" 90° without, "1" 45°), 2 transformation, 3 special (K), 4
// outlet ("0" KH 514, "1" KVK 387, "2" KM 512, "3" and "4" the roof outlets,
// "5" the rain visor). Families: 0 rectangular, 1 circular, -1 none.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "StudyModel/Engine/Etude/DetailsCalcul.h"
#include "StudyModel/Engine/Etude/Reseau.h"

#include <QString>

#include <cstdint>

// What the outlets of a network read besides the network: the column type
// (0 extraction, 1 supply) and the exterior-grille catalogue.
struct TContexteReseau {
    uint8_t TypeColonne = 0;
    const TLstGrilles *Grilles = nullptr; // none: the outlets of the catalogue give 0
};
// The current column's type and the program's grille catalogue.
TContexteReseau ContexteReseauEnCours();

// Gives every straight duct, elbow and special component the section in
// front of it (a transformation or an outlet sets the section after it).
void VerificationTransformation(TReseau &pReseau);

// The network as the duct-network editor lays it out when it opens in that
// mode: in modes 0 to 3 (a floor's offset and a tunnel or ceiling
// shutter's two runs) both ends are rectangular; then every component takes
// the section in front of it.
void DispositionEditeurReseau(TReseau &pReseau, uint8_t mode);

// Pa, rounded to 2 decimals. pLarg / pProf impose a new width on the
// departure (-1: none; only one of the two may be given). pDetails does not
// change the calculation or the lines. The network is changed by
// VerificationTransformation.
long double CalculPDCReseauRaccordement(TReseau &pReseau, bool pDetails, int32_t pLarg, int32_t pProf,
                                        LstXMLSousComposant &pSousComposants, const TContexteReseau &contexte);
long double CalculPDCReseauRaccordement(TReseau &pReseau, bool pDetails, int32_t pLarg, int32_t pProf,
                                        LstXMLSousComposant &pSousComposants);

// The first component whose text the calculation cannot read (a straight
// duct's length that is not a whole number of millimetres of the 32-bit
// range, or negative; a special component's K that is not a number, or
// negative), as a French sentence naming it by its row and kind; empty when
// every component reads. Such a component would otherwise count 0 Pa.
QString ComposantIlisible(const TReseau &pReseau);

// The network calculation with its verdict: Pdc as CalculPDCReseauRaccordement
// gives it; Erreur, when not empty, the component it cannot read
// (ComposantIlisible), which the caller shows instead of using Pdc.
struct TResultatReseau {
    long double Pdc = 0.0L;
    QString Erreur;
    bool Reussi() const { return Erreur.isEmpty(); }
};
TResultatReseau CalculeReseau(TReseau &pReseau, bool pDetails, int32_t pLarg, int32_t pProf,
                              LstXMLSousComposant &pSousComposants, const TContexteReseau &contexte);

// The imposed change of the departure's width, and the change into the arrival (Pa, 2 decimals).
long double PDCDepartArrivee(const TReseau &pReseau, int32_t pLarg, int32_t pProf);
long double PDCTransformationArrivee(const TReseau &pReseau);

// Tunnel shutter with its grille and duct networks (mode 2 includes them and
// their junction with the conduit; they keep the arrival sizes written
// here). codeGrille 6 or 7 adds the grille term. Pa, never negative.
double CalculPDCVoletTunnel(int32_t X, int32_t Y, uint8_t mode, LstXMLSousComposant &pSousComposants,
                            uint8_t position, bool pDetails, TReseau &reseauGrille, TReseau &reseauConduit,
                            int32_t profondeurConduit, int32_t largeurConduit, uint8_t codeGrille, double vitesse,
                            double Q, double dimensionY, double dimensionX, const TContexteReseau &contexte);
// Ceiling shutter: the same with the K coefficient of the row's free-passage
// table at the size in place of the free-section term; X, Y and the velocity
// are accepted and not used.
double CalculPDCVoletPlafond(const TVolet &volet, int32_t X, int32_t Y, uint8_t mode,
                             LstXMLSousComposant &pSousComposants, uint8_t position, bool pDetails,
                             TReseau &reseauGrille, TReseau &reseauConduit, int32_t profondeurConduit,
                             int32_t largeurConduit, uint8_t codeGrille, double vitesse, double Q,
                             double dimensionY, double dimensionX, const TContexteReseau &contexte);
