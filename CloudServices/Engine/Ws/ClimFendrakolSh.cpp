/*
 * Resets and copies an air-conditioning project and its rooms, clears their calculation results,
 * and holds the program-wide array of service texts. A room's Assign copies only its entries.
 * InitPiece and InitCalculs clear the results and unit models that Assign leaves alone. The
 * project's Assign rebuilds each room through that room Assign, so copied rooms start without
 * results or models.
 */
#include "CloudServices/Engine/Ws/ClimFendrakolSh.h"

void TClimPieceFendrakolSh::InitPiece()
{
    // A default-built room supplies the entry defaults ("Piece #1", 5 × 3 × 2.7 m, wall unit),
    // because Assign carries entries only; the results and models are then cleared here.
    TClimPieceFendrakolSh defauts;
    Assign(defauts);
    fDeperditionsHiver = fDeperditionsEte = fPuissanceHiver = fPuissanceEte = 0;
    fIndexGroupe = 0;
    fModeleNorvalen.reset();
    fModelesNorvalenUiUe.clear();
    fModeleUeMono.reset();
}

void TClimPieceFendrakolSh::Assign(const TClimPieceFendrakolSh &s)
{
    fTitre = s.fTitre;
    fTypePiece = s.fTypePiece;
    fNbPersonnes = s.fNbPersonnes;
    fLongueur_m = s.fLongueur_m;
    fLargeur_m = s.fLargeur_m;
    fHsp_m = s.fHsp_m;
    fTypeUnite = s.fTypeUnite;
    fModeleUnite = s.fModeleUnite;
    fNbFenetres_Zone1 = s.fNbFenetres_Zone1;
    fExpositionFenetres_Zone1 = s.fExpositionFenetres_Zone1;
    fNbFenetres_Zone2 = s.fNbFenetres_Zone2;
    fExpositionFenetres_Zone2 = s.fExpositionFenetres_Zone2;
    fNbPorteFenetres_Zone1 = s.fNbPorteFenetres_Zone1;
    fExpositionPorteFenetres_Zone1 = s.fExpositionPorteFenetres_Zone1;
    fNbPorteFenetres_Zone2 = s.fNbPorteFenetres_Zone2;
    fExpositionPorteFenetres_Zone2 = s.fExpositionPorteFenetres_Zone2;
}

void TClimFendrakolSh::InitClim()
{
    fNomDuProjet.clear();
    fNomDuClient.clear();
    fTypeIsolation = 1;
    fModele = QStringLiteral("MULTI");
    fDimensionnement = 1;
    fDepartement.clear();
    fTempExtMiniHiver = 0;
    fTempExtMaxiEte = 30;
    fTempIntMiniHiver = 19;
    fTempIntMaxiEte = 24;
    fPieces.clear();
    fModeleUe.reset();
    fModeleUeSousDimensionne.reset();
    fCodeErreur = 0;
}

void TClimFendrakolSh::ajouterPiece(std::unique_ptr<TClimPieceFendrakolSh> pPiece)
{
    fPieces.push_back(std::move(pPiece));
}

void TClimFendrakolSh::Assign(const TClimFendrakolSh &s)
{
    // Without this guard, copying a project onto itself would clear fPieces and destroy the rooms
    // before the loop copies them.
    if (&s == this)
        return;
    fNomDuProjet = s.fNomDuProjet;
    fNomDuClient = s.fNomDuClient;
    fTypeIsolation = s.fTypeIsolation;
    fModele = s.fModele;
    fDimensionnement = s.fDimensionnement;
    fDepartement = s.fDepartement;
    fTempExtMiniHiver = s.fTempExtMiniHiver;
    fTempExtMaxiEte = s.fTempExtMaxiEte;
    fTempIntMiniHiver = s.fTempIntMiniHiver;
    fTempIntMaxiEte = s.fTempIntMaxiEte;
    fPieces.clear();
    for (const auto &p : s.fPieces) {
        auto copie = std::make_unique<TClimPieceFendrakolSh>();
        copie->Assign(*p);
        fPieces.push_back(std::move(copie));
    }
    // Source and copy share the same outdoor unit models through the shared pointers, while each
    // room is a separate copy holding only its entries.
    fModeleUe = s.fModeleUe;
    fModeleUeSousDimensionne = s.fModeleUeSousDimensionne;
}

void TClimFendrakolSh::InitCalculs()
{
    // The entries stay as they are; only what a calculation fills is reset, in the project and
    // then in each room.
    fModeleUe.reset();
    fModeleUeSousDimensionne.reset();
    for (const auto &p : fPieces) {
        p->fDeperditionsHiver = p->fDeperditionsEte = p->fPuissanceHiver = p->fPuissanceEte = 0;
        p->fIndexGroupe = 0;
        p->fModeleNorvalen.reset();
        p->fModeleUeMono.reset();
        p->fModelesNorvalenUiUe.clear();
    }
}

std::array<QString, 687> &TextesClimFendrakolSh()
{
    // Function-local static: built on the first call, one array for the whole program, returned by
    // reference so callers change it in place.
    static std::array<QString, 687> textes;
    return textes;
}
