#pragma once
// A conduit: a vertical duct of extraction or air supply, the ordered list of
// its floor rows from the first row to the last.
#include "StudyModel/Engine/Etude/Etage.h"
#include "StudyModel/Engine/Etude/ListePossedante.h"

#include <QString>

#include <cstdint>

class TBatimentTmx;

class TColonne : public TListePossedante<TEtage> {
public:
    // Number and type stored, name "VH"/"VB" and the number, the defaults of
    // a new conduit and the next conduit index of the given study. The
    // conduit is not added to the study: the caller adds it.
    TColonne(int8_t pNumColonne, uint8_t pTypeColonne, const TBatimentTmx *pEtude);
    // The same in the current study (BatimentEnCours).
    TColonne(int8_t pNumColonne, uint8_t pTypeColonne);

    int8_t NumColonne = 0;             // number among the conduits of its type
    uint8_t TypeColonne = 0;           // 0 extraction, 1 air supply
    QString NomColonne;
    uint8_t NombreEtage = 3;           // floors asked for by the user
    int8_t Materiau = 0;               // duct material code
    uint16_t HauteurSousPlafond = 0;   // mm
    uint32_t LargeurConduit = 0;       // mm
    uint32_t ProfondeurConduit = 0;    // mm
    uint16_t IndexConduit = 0;         // position in the project page's index list (1-based, unique)
    uint16_t OrdreConduit = 0;         // position in the print order (0: not in it)
    bool ConduitInverse = false;       // the organised print lists the floors in reverse order
    uint8_t DebitDeFuiteTolerable = 20;   // tolerable leakage, percent
};
