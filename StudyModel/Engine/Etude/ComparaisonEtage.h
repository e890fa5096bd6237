#pragma once
// Whole-row operations on floors: whether two rows are the same product with
// the same options (the grouped material list counts them once), and the copy
// of one row into another.
#include "StudyModel/Engine/Etude/Etage.h"

// Fan formats whose fan carries its own connection and discharge networks
// (the box fans and the Wistorelag T roof fan): 4, 8, 9, 11, 14, 15, 16, 17.
bool FormatAvecReseaux(uint8_t formatVentil);

// Two rows of the same nature 0, 1, 3, 4 or 5 whose compared fields (the
// table's Cmp column, the label and, for facade openings, the pictures, and
// for some fan formats the discharge network) are equal.
bool EtagesIdentiques(const TEtage &a, const TEtage &b);

// Copies source into cible, which keeps its own networks (deep copies are
// made into them), its number, pictures, group, auto-change flag and working
// leakage values; a conduit-defaults source leaves cible's nature.
void CopieEtage(const TEtage &source, TEtage &cible);
