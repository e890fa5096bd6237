#pragma once
// Fan search of a conduit: the selection duty from the scenarios' duty
// point, the validation of every catalogue fan against it (with the pressure
// drop of the fan's own connection networks), the valid fans still on sale
// copied and sorted by price, and their rows of the fan table as the lines of
// the fan grid.
#include "ColumnDesign/Engine/ScenariosColonne.h"

#include <QString>

#include <cstdint>

class TBaseVentilateur;
class TColonne;
class TEtage;
class THypotheses;
class TReseau;
struct TContexteColonne;
struct TEnr_Vent_Selec;
struct TReglagesColonne;

// Sets the selection duty: ventilation type 1 (extraction) or 2 (supply), the
// casing model, the number of speeds, the two duty points and the box-fan
// filters and discharge of the settings.
void InitialiserHypothesesVentilateur(THypotheses &h, const TReglagesColonne &reglages, int typeVentilation,
                                      int modele, int nombreVitesses, double Pmin, double Qmin, double Pmax,
                                      double Qmax);

// Diameters that replace the fan-table ones in a network calculation
// (0: the fan-table value).
struct TDiametresRaccordement {
    uint32_t Raccordement = 0;    // both ends of the connection network
    uint32_t DepartRefoulement = 0;
};

// A Mafru box fan in a fan row of format 11 is connected through its suction
// plenum when the row has one (the plenum's diameter at the fan inlet and at
// both ends of the connection) and discharges from the outlet of the row's
// fan-table row `ligneTourelle`; the search, the check after a recalculation
// and the real flows all size its networks so. None for any other fan or row.
TDiametresRaccordement DiametresMafru(const TEtage &tourelle, const TEnr_Vent_Selec &ventilateur,
                                      const TEnr_Vent_Selec &ligneTourelle);

// Format of the fan row for fan v stored from the fan page of the settings;
// -1 when that page cannot store it.
int FormatVentilateurPourPage(const TReglagesColonne &reglages, uint8_t typeColonne, const TBaseVentilateur &v);

// The connection network as fan v (a fan-table row) is stored with it: both
// ends take its inlet sizes, and the connection piece the settings ask for
// for a fan row of that format (-1: the sizes only, the ends' kinds kept).
void RaccordeAspiration(TReseau &raccordement, const TEnr_Vent_Selec &v, int format, const TReglagesColonne &reglages);

// The discharge network as fan v is stored with it: its start takes the
// fan's outlet, with the connection piece of a Morbuli (format 17).
void RaccordeRefoulement(TReseau &refoulement, const TEnr_Vent_Selec &v, int format, const TReglagesColonne &reglages);

// Pressure of fan G (a fan-table row) at flow Q on a fan row of that format,
// as the check after a recalculation reads it: its curve, and for a box fan
// with its discharge ducted the outlet correction (a Wistorelag TA/TR from
// its two outlet areas, any other from its correction cubics).
double PressionVentilateurAuPoint(const TEnr_Vent_Selec &G, double Q, uint8_t format, bool refoulement,
                                  double surfaceSortie, double surfaceSortieAvecBride);

// How a candidate fan would be connected: its connection network prepared
// and discharge networks prepared as they would be once stored
// (RaccordeAspiration, RaccordeRefoulement with that format).
struct TRaccordementCandidat {
    int Format = -1;
    const TReglagesColonne *Reglages = nullptr;
};

// Pressure drops of a fan's connection side into pVentilo: the fan inlet on
// the floor's conduit section and the floor's connection network at the
// conduit's largest flow, plus, with pRefoulement, the discharge network
// started at the fan's outlet (kept apart in PDCRefoulement). With a
// candidate, the connection network is the one that fan would be stored
// with, not the one of the fan the floor holds. Works on copies of the
// floor's networks: the floor is left as it was.
void CalculPdcRaccordementCaisson(TEnr_Vent_Selec &pVentilo, bool pRefoulement, const TEtage &pEtage,
                                  double debitColonneMaxi, bool transfoPlenum, uint8_t typeColonne,
                                  const TDiametresRaccordement &diametres = {},
                                  const TRaccordementCandidat *candidat = nullptr);

// Network pressure drops into v (a fan-table row of the fan the fan row t
// holds) on the networks the row holds, as they stand, at the conduit's
// largest flow: the fan's inlet, and its outlet at the discharge's start (a
// Mafru through its suction plenum, DiametresMafru). The search, for that
// fan, the check after a recalculation and so the real flows all use it,
// so that none of them depends on which ran last.
void CalculPdcReseauxTourelle(const TContexteColonne &c, const TEtage &t, TEnr_Vent_Selec &v, bool refoulement);

// Whether the fan of short name `abrege` is the one the fan row t holds at
// the end of its networks (a fitted box fan of a network format).
bool EstVentilateurDeLaTourelle(const TContexteColonne &c, const TEtage &t, const QString &abrege);

// The catalogue search for the duty in the context's Hypotheses: fills the
// result list (copies sorted by increasing price) and the selection rows (at
// most 100), the fan's network pressure drop counted once per fan, each fan
// judged on the connection it would be stored with (the fan the row holds on
// its networks as they stand), so that a fan listed and chosen is listed
// again and kept by the check after a recalculation. The four
// duty pressures are put back at the end.
void RechercheVentilateur(TContexteColonne &c, const TEtage &pEtage);

// Option group the fan pages show for a fan.
enum class OptionsVentilateur : uint8_t { Aucune, Gurbix, WistorelagCaisson, WistorelagT, Morbuli };

struct TResultatRechercheVentilateurs {
    bool Effectuee = false;          // false: no conduit or no fan row
    TResultatScenarios Scenarios;
    int NombreLignes = 0;            // lines of the fan grid
    int LigneChoisie = 0;            // line of the fan already chosen; 0 none (line 1 is selected)
    bool DeuxVitessesPossible = false;  // box-fan page: "Utiliser un ventilateur 2 vitesses" enabled
    QString MotifAucunVentilateur;      // the search found no fan: what the empty grid says (MotifAucunVentilateur)
};

// The duty the fans of a search were judged on.
struct TDemandeVentilateurs {
    int Vitesses = 1;                    // 2: a two-speed fan, both points
    double Qmax = 0.0, Pmax = 0.0;       // full speed (Pmax 0: any pressure)
    double Qmin = 0.0, Pmin = 0.0;       // low speed
};

// What the fan grid says after a search that found no fan: "Aucun résultat."
// and why, from the duty (the roof fans or box fans of the page, of the range
// its filter keeps, that would give that flow under that pressure, at both
// speeds for a two-speed fan), with what the user can change.
QString MotifAucunVentilateur(const TReglagesColonne &reglages, const TDemandeVentilateurs &demande);

// The search road, run whenever the duty or a search filter changes:
// scenarios and duty point, the selection duty of the page shown (extraction:
// roof fans on the roof-fan page, box fans on the box-fan page; supply: box
// fans), the catalogue search, the fan already chosen found again, and the
// line of that fan (else line 1) clicked. A conduit whose scenarios give no
// pressure drop lists no fan, and neither does another page (the outlet
// page, a floor's page), which sets no duty and keeps the duty as it is.
TResultatRechercheVentilateurs RechercheVentilateurs(TContexteColonne &c);

// Number of lines of the fan grid: the filled selection rows.
int NombreLignesVentilateurs(const TContexteColonne &c);

// The fan already chosen among the grid lines, found by its fan-table row
// (else its short name): the line (0 none). When found, the chosen fan is set
// to that line's row and the fan row's automatic-change flag is cleared.
int RetrouveVentilateurChoisi(TContexteColonne &c);

// Click on grid line `ligne` (1-based): remembers it and takes the result
// fan of its row as the fan shown; returns the option group of that fan.
OptionsVentilateur SelectionneLigneVentilateur(TContexteColonne &c, int ligne);

// What the page shown stores, for a double click on grid line `ligne` whose
// fan it does not store: a French sentence naming the fan and the conduit;
// empty for an empty line.
QString MotifVentilateurNonEnregistre(const TContexteColonne &c, int ligne);

// True when the floor rows (the first 100; neither the fan row nor the
// defaults row) carry exactly two distinct non-zero design flows (a
// two-speed fan can then serve them).
bool DeuxDebitsDistincts(const TColonne &colonne);

// The duty point as the fan pages show it (whole numbers).
struct TPointDeFonctionnement {
    double Debit = 0.0;               // "Débit (m3/h)": the duty flow
    double DebitColonne = 0.0;        // the outlet page's flow: the largest flow at the fan
    double PdcTotale = 0.0;           // "Pdc Total(Pa):"
    double PdcReseauVertical = 0.0;   // "Pdc réseau vertical (Pa) :": without the fan's extra pressure drop

    // The outlet page's flow and network pressure drop as its fields show
    // them, whole numbers rounded: an outlet is proposed, stored and checked
    // after every recalculation with these, so that its stored pressure
    // drop is the one the next check finds again.
    int DebitSouche() const;
    int PdcReseauSouche() const;
};
TPointDeFonctionnement PointDeFonctionnement(const TContexteColonne &c);
