#pragma once
// The duct elements of a roof fan's networks, grouped for the material list:
// straight ducts of one section summed into one length, identical elbows and
// identical transformations counted. Each entry keeps the section of the
// pieces it stands for and uses its Caracteristique as counter: the total
// length (straight ducts), "kind;count" (elbows), "count;W$H$D" with the
// section in front (transformations).
#include "StudyModel/Engine/Etude/Composant.h"
#include "StudyModel/Engine/Etude/Reseau.h"

#include <QString>

void CumulerLineaires(const TReseau &reseau, TListeComposants &cumul);
void CumulerCoudes(const TReseau &reseau, TListeComposants &cumul);
void CumulerTransformations(const TReseau &reseau, TListeComposants &cumul);

// The comment text of an entry (not yet cut to the row's length); mot is the
// word of a transformation ("Transformation" or "Transf.").
QString TexteElementReseau(const TComposant &entree, const QString &motTransformation);
// The same comment in its words, with the short word "Transf.", then in
// short words ("Lin.", "Tr.", "R" and "D" for the section, "L=" for the
// length), for a row too narrow for the first: the numbers stay whole.
QStringList FormesElementReseau(const TComposant &entree, const QString &motTransformation);
