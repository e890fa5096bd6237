#pragma once
// What the column calculations work on: the conduit and its study, the
// settings the column page reads from its fields and from the expert
// parameters, the catalogues, the tables of the conduit calculation and the
// results of the fan search. The page passes the program's context
// (ContexteColonneEnCours); tests build their own with their own tables.
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ContexteMoteurColonne.h"
#include "PressureDrop/Engine/ElementsColonne.h"
#include "PressureDrop/Engine/TableScenarios.h"
#include "StudyModel/Engine/Etude/Ventilateurs.h"

#include <QStringList>

#include <cstdint>

class TBaseVentilateur;
class TBaseZelbor;
class TBatimentTmx;
class TColonne;
class TEtage;
class THypotheses;
class TResumeScenarios;

// Fan page shown on the column page: it decides the casing searched and
// whether the fan's network pressure drop enters the real flows.
enum class PageVentilateur : uint8_t { Tourelle, Caisson, Autre };

// The values the column page reads on its forms for a calculation.
struct TReglagesColonne {
    int TauxFuite = 5;                 // leak rate of a closed shutter, percent (expert "ed_taux_fuite")
    int PdcTourelle = 80;              // extra pressure drop of an extraction fan, Pa ("ed_P_tourelle")
    int LargeurConduit = 1000;         // conduit section given to the engine, mm ("ed_dimX")
    int ProfondeurConduit = 1000;      // mm ("Ed_dimY")
    PageVentilateur Page = PageVentilateur::Tourelle;
    bool DeuxVitesses = false;         // "Tourelles 2 vitesses"
    bool PasDeTestSurPDC = false;      // "Pas de test sur PDC": any pressure is enough
    bool Refoulement = false;          // box-fan page "Refoulement": the discharge is ducted
    // Box-fan filter buttons; the first pressed in this order counts.
    bool FiltreR = false, FiltreEL = false, FiltreTA = false, FiltreTR = false;
    // Connection options a box fan is searched and stored with: those the
    // fan row keeps (RaccordementsDepuisTourelle), never a page's boxes of
    // another range.
    bool TransfoRectCircAspi = true;   // "TRANSFO RECT.CIRC ASPI" (Wistorelag R, R EL)
    bool Aspiration = true;            // "ASPIRATION" (Wistorelag TA/TR) ...
    int IndiceAspiration = 0;          // ... and its connection choice
    bool PlenumAspiration = true;      // suction plenum of a Mafru box fan
    bool Raccordement = true;          // "RACCORDEMENT" (Morbuli) ...
    int IndiceRaccordement = 0;        // ... and its connection choice
};

// The settings a fan row carries (its record is bound to the fan pages):
// extra pressure drop, the three boxes and the connection options.
void ReglagesDepuisTourelle(const TEtage &tourelle, TReglagesColonne &reglages);
// Only its connection options.
void RaccordementsDepuisTourelle(const TEtage &tourelle, TReglagesColonne &reglages);

struct TContexteColonne {
    TColonne *Colonne = nullptr;                 // the conduit (none: every road stops at once)
    const TBatimentTmx *Etude = nullptr;         // its study (name, plenum transformation)
    TReglagesColonne Reglages;

    // Catalogues.
    const TLstVolets *Volets = nullptr;
    const TLstGrilles *Grilles = nullptr;
    TBaseZelbor *Catalogue = nullptr;            // validation writes its results into the fans
    TTableVentilateurs *TableVentilateurs = nullptr;
    THypotheses *Hypotheses = nullptr;           // the selection duty

    // Tables of the conduit calculation.
    TTableElementsColonne *Elements = nullptr;
    TContexteMoteurColonne *Moteur = nullptr;
    TTableScenarios *Scenarios = nullptr;
    TResumeScenarios *Resume = nullptr;

    // Fan search: the valid catalogue fans (copies sorted by price), their
    // rows of the fan table, the fan chosen, and the grid line clicked with
    // its result fan.
    TBaseZelbor *ListeResultats = nullptr;       // GlListeResultats
    TVentilateursSelectionnes *Selection = nullptr;
    TEnr_Vent_Selec *VentilateurSelectionne = nullptr;
    const TBaseVentilateur *VentilateurEnCours = nullptr; // GlVentilateurEnCours
    int LigneVentilateur = 0;                    // 1-based line of the fan grid, 0 none

    bool TransfoPlenum() const;
    uint8_t TypeColonne() const;
};

// A conduit opened: the settings, the selection duty, the fan search's
// lists and the fan chosen of the conduit seen before are dropped.
void OublieConduitPrecedent(TContexteColonne &c);

// The program's context: the current conduit and study, the program's
// catalogues and tables (the element labels are loaded from "Lib_comp.csv"
// when still empty). Refreshed on every call; the settings, the grid line and
// the fan clicked are kept between calls.
TContexteColonne &ContexteColonneEnCours();
