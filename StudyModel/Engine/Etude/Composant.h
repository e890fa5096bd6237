#pragma once
// One element of a duct network (a straight duct, an elbow, a grille ...),
// as the duct-network editor defines it, and the owning list of them.
#include "StudyModel/Engine/Etude/ListePossedante.h"

#include <QString>

#include <cstdint>

class TComposant {
public:
    int32_t Nature = -1;      // kind of element (-1: none)
    int32_t Famille = -1;     // section family: 0 rectangular, 1 circular, -1 none
    uint32_t Diametre = 0;    // mm
    uint32_t Hauteur = 0;     // mm
    uint32_t Largeur = 0;     // mm
    QString Caracteristique;  // read according to the element's kind

    // Copies the six fields of another component.
    void CopieChamps(const TComposant &source);
    // True when the six fields are equal (texts compared exactly).
    bool ChampsIdentiques(const TComposant &autre) const;
};

// The components of a network in order of flow.
class TListeComposants : public TListePossedante<TComposant> {
};
