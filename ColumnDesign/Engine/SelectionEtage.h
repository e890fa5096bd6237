#pragma once
// Selecting a floor of the column page: the selection state it leaves (the
// floor, the kind of its shutter and the size it carries) and the layout of
// the product panel laid over its row: which pages of the product pager are
// shown and which one is active, the Krabel side panel, the inputs and the
// option groups of the fan pages, and what runs afterwards (the shutter
// search, the fan search, the outlet proposal).
#include <QString>

#include <array>
#include <cstdint>

class TColonne;
class TEtage;
enum class OptionsVentilateur : uint8_t;

// Pages of the product pager, in pager order.
enum class TOngletProduit : uint8_t {
    Duja1V, Duja2V, Kra1V, Kra2V, Zobu, Hovimat, Brodimexa, Fenlurk, FenlurkPanneau, Sepluk, Tourelle, Caisson,
    Souche, Nombre_
};
inline constexpr int kNombreOngletsProduit = static_cast<int>(TOngletProduit::Nombre_);
// Captions of the pages.
QString LegendeOngletProduit(TOngletProduit onglet);

// Option groups of the two fan pages.
enum class TGroupeOptions : uint8_t {
    Gurbix, MafruT, Zumerak, Mafru, Norbaxi, Zud, Morbuli, WistorelagCaisson, WistorelagT, Nombre_
};
inline constexpr int kNombreGroupesOptions = static_cast<int>(TGroupeOptions::Nombre_);

// What a selection leaves for the searches and the choices.
struct TEtatSelection {
    int NumEtageEnCours = 0;
    uint8_t TypeVoletEnCours = 0;   // 1, 2 shutter leaves, 3 tunnel, 5 ceiling, 4 opening
    QString DimXVoletEnCours;       // the placed shutter's size as texts (empty: none)
    QString DimYVoletEnCours;
};

struct TPlanSelection {
    bool Conduit = false;             // false: no conduit, nothing else applies
    int Etage = 0;                    // the floor selected (floor 1 in place of the fan row when no floor is described)
    int LigneGrille = 0;              // the grid row to select
    bool PanneauSurTourelle = false;  // the panel lies over the fan row, three rows high

    std::array<bool, kNombreOngletsProduit> Onglets{};
    int OngletActif = -1;             // TOngletProduit, -1 leaves the pager where it is
    bool PanneauKrabels = false;      // pnKrabels shown, with the Krabel grids moved into it

    bool Facade = false;              // a conduit of facade openings
    QString LegendeValider;           // "Valider le conduit" / "Valider la façade"

    bool SaisiesVolet = false;        // flow, velocity, search and options buttons of the shutter pages
    bool SaisiesExtraction = false;   // the extra pressure drop and the tolerable-leak inputs
    bool PdcSuppCaisson = false;      // the box-fan page's extra pressure drop
    std::array<bool, kNombreGroupesOptions> Groupes{};
    bool PagesSelectionVentilateur = false; // both fan pages back on their "Sélection" page
    bool BoutonsPreferences = false;  // "Enregistrer" and "Options par défaut"
    bool DeuxVitessesCaissons = false; // "Caissons 2 vitesses" offered
    // The Wistorelag R insulation list refilled for the fan's format (empty: as it is).
    bool RemplitIsolation = false;
    bool IsolationLaineMinerale = false;

    int MontageZobu = 0;              // 3 "Trainasse", 4 "Pied de colonne", 0 neither

    bool RechercheVolets = false;     // the shutter search of the floor runs
    bool RechercheVentilateurs = false;
    bool DimensionneSouche = false;   // the outlet proposal runs
};

// Selection of floor n (0 the fan row). descriptionPresente: some floor row
// of the grid shows a product. Sets the selection state; a facade floor of
// an unknown opening kind becomes a Brodimexa opening, a Wistorelag R EL fan
// keeps only its one insulation.
TPlanSelection SelectionnerEtage(TColonne &colonne, int n, bool descriptionPresente, TEtatSelection &etat);

// A conduit with facade openings.
bool EstConduitFacade(const TColonne &colonne);

// The accessory groups the fan pages show for the conduit's fan row: with a
// product placed, the one group of its format (none for a roof outlet or a
// facade conduit's row), so that the options seen are those of the fan the
// row holds; without, the roof-fan and Wistorelag groups (extraction) or
// the Norbaxi and Wistorelag groups (supply air), until a fan of the list
// is clicked.
std::array<bool, kNombreGroupesOptions> GroupesOptionsTourelle(const TEtage *tourelle, uint8_t typeColonne);
// The group of a fan clicked in the fan list of a row without a fan.
std::array<bool, kNombreGroupesOptions> GroupesOptionsLigne(OptionsVentilateur options);
