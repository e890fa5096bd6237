#pragma once
// Pressure drops of the pieces of a smoke path at a given flow, shared by the
// real-flow solver and the calculation report: the open shutter of the fire
// floor, a duct network and the fan row's connection and discharge. The
// networks are computed on copies: the floors keep their own.
#include "ColumnDesign/Engine/ParametresVolet.h"
#include "PressureDrop/Engine/CalculReseau.h"
#include "StudyModel/Engine/Etude/DetailsCalcul.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <cstdint>

class TEtage;
struct TContexteColonne;

// A whole flow for a network, 0 for a negative or unreadable one.
uint32_t DebitReseau(double debit);

// Pressure drop of a copy of the network at flow W, prepared by the caller
// (sizes of its ends); its detail lines are appended to `details`.
template <typename Preparation>
long double PdcReseauCopie(const TReseau &source, double W, const TContexteReseau &contexte,
                           LstXMLSousComposant &details, Preparation prepare)
{
    TReseau reseau;
    reseau.Assign(&source);
    reseau.Debit = DebitReseau(W);
    prepare(reseau);
    return CalculPDCReseauRaccordement(reseau, true, -1, -1, details, contexte);
}
long double PdcReseauCopie(const TReseau &source, double W, const TContexteReseau &contexte,
                           LstXMLSousComposant &details);

// The open standard or Krabel shutter of the fire floor at flow W.
double PdcVoletOuvert(const TContexteColonne &c, const TEtage &etage, double W);
// The open tunnel or ceiling shutter of the fire floor at flow W with its
// two networks (detail lines appended).
double PdcVoletZobuOuvert(const TContexteColonne &c, const TEtage &etage, double W, LstXMLSousComposant &details);
// The same two with the floor's shutter parameters already found
// (ParametresVoletSpecial), as a search over many flows keeps them.
double PdcVoletOuvert(const TContexteColonne &c, const TEtage &etage, const TParametresVolet &parametres, double W);
double PdcVoletZobuOuvert(const TContexteColonne &c, const TEtage &etage, const TParametresVolet &parametres, double W,
                          LstXMLSousComposant &details);

// The fan-table row of the fan a fan row holds: the row it keeps, else (a
// study saved without it) the first row of its fan's short name; null when
// none.
const TEnr_Vent_Selec *LigneTableTourelle(const TContexteColonne &c, const TEtage &tourelle);

// Fan rows whose fan sits at the end of a connection network.
bool EstCaissonAvecReseaux(uint8_t formatVentil);

// The fan row's connection at flow W: the fan inlet and the connection
// network (detail lines in detailsRaccordement), and with a ducted discharge
// the discharge network (in detailsRefoulement), sized by the fan of the
// fan-table row the fan row holds. The discharge starts at the fan's outlet
// size squared, or, with sortieRectangulaire, at its rectangular outlet.
struct TPdcRaccordementTourelle {
    long double Entree = 0.0L;
    long double Raccordement = 0.0L;
    long double Refoulement = 0.0L;
    bool AvecRefoulement = false;
};
TPdcRaccordementTourelle PdcRaccordementTourelle(const TContexteColonne &c, const TEtage &tourelle, double W,
                                                 LstXMLSousComposant &detailsRaccordement,
                                                 LstXMLSousComposant &detailsRefoulement,
                                                 bool sortieRectangulaire = false);
