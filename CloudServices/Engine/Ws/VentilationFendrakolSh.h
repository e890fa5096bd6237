#pragma once
// A house's ventilation as the quick-quote services take it (France, and the
// Belgian variant): rooms, lengths of duct and choices, the terminals they
// give and, for France, the ventilation system.
#include <array>

// What both variants hold; counts at -1 are not entered yet.
class TVentilationFendrakolShCommun {
public:
    int FTypeVentil = -1;
    int FTechnique = -1;
    int FPosition = -1;
    bool FFavoriserAcoustique = false;
    int FSurface = -1;
    int FTypeConduit = -1;
    int FRepartiteurExtraction = 2;
    int FNombreDeNiveaux = -1;
    int FNombreDeChambres = -1;
    int FNombreDeSdbWc = -1;      // bathrooms with a WC
    int FNombreDeWCSepares = -1;  // separate WCs
    int FNombreDeSdb = -1;        // bathrooms
    int FNombreDeCelliers = -1;   // utility rooms
    int FLongueurBoucheMoteur_m = 0;
    int FLongueurBoucheRepartiteurExtraction_m = 0;
    int FLongueurBoucheRepartiteurSoufflage_m = 0;
    int FLongueurRepartiteurEchangeur_m = 0;
    int FLongueurEchangeurMoteur_m = 0;
    int FLongueurMoteurExterieur_m = 0;
    int FTypeAmenee = -1;
    int FTypeRejet = -1;
    int FTypeDEntreesDAir = -1;
    bool FBypass = true;
    int FEncombrement = -1;
    int FNombreDeCuisines = -1;
    bool FSallonPresent = true;
    int FDetectionCO2 = -1;
    int FPays = -1;
    bool FGrandeMaison = false;
    bool FBasseConsommation = true;
    bool FConnecte = false;
    int FPolluants = 2;
    int FMiseEnOeuvreEA = 0;
    int FTypeEchangeur = 0;
    int fTypeBouche = 0;

    // Separate WCs + bathrooms + utility rooms, + bathrooms with a WC for
    // ventilation type 2.
    int NombreBouchesSanitaire() const;
    int NombrePiquageExtraction() const { return 0; }
    int NombrePiquageSoufflage() const { return 0; }

protected:
    void InitCommun() { *this = TVentilationFendrakolShCommun(); }
};

// Kitchen terminals added to the extraction terminals and living-room
// terminals added to the supply terminals, for ventilation types 1 to 4.
// Nothing in the program sets them.
inline constexpr std::array<int, 4> kBouchesCuisineParTypeVentil{};
inline constexpr std::array<int, 4> kBouchesSejourParTypeVentil{};

class TVentilationFendrakolSh : public TVentilationFendrakolShCommun {
public:
    void InitVentilation() { InitCommun(); }
    void Assign(const TVentilationFendrakolSh &pSource) { *this = pSource; }

    int NombreBouchesExtraction() const;
    int NombreBouchesSoufflage() const;
    // The ventilation system code chosen by type, position and technique;
    // -1 for a combination that has none.
    int Systeme() const;
};

class TVentilationFendrakolShBe : public TVentilationFendrakolShCommun {
public:
    bool FIhm = false;
    int fSysteme = 0; // neither the initialisation nor Assign sets it

    void InitVentilation()
    {
        InitCommun();
        FIhm = false;
    }
    void Assign(const TVentilationFendrakolShBe &pSource)
    {
        static_cast<TVentilationFendrakolShCommun &>(*this) = pSource;
        FIhm = pSource.FIhm;
    }

    // Separate WCs + bathrooms + utility rooms + kitchens, + bathrooms with
    // a WC for ventilation type 2.
    int NombreBouchesExtraction() const;
    int NombreBouchesSoufflage() const { return FNombreDeChambres; }
    int NombreBouchesAuTotal() const { return NombreBouchesExtraction() + NombreBouchesSoufflage(); }
    // m³/h, for ventilation type 1 only (0 otherwise): the larger of
    // (bathrooms + utility rooms) x 50 + separate WCs x 25 + 75 and
    // bedrooms x 50 + 75.
    int debitMax() const;
};
