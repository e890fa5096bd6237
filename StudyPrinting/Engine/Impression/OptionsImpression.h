#pragma once
// What the print options dialog answered, read by the prints while they fill
// their pages: the kind of conduit-table print and the two settings of the
// detailed per-floor sheets. One set of values for the whole run; the dialog
// only records answers, the print commands read them.
#include <cstdint>

// Kinds of conduit-table print.
enum : int32_t { TypeImpressionAucune = 0, TypeImpressionSimple = 1, TypeImpressionComplete = 2 };

struct TOptionsImpression {
    // 0 no print under way (or the dialog cancelled), 1 simple, 2 complete;
    // the table prints treat every value but 1 as complete.
    int32_t TypeImpression = TypeImpressionAucune;
    // The detailed sheet prints the free-area lines that include the grille.
    bool ImprimerPassageLibreGrille = true;
    // The detailed sheet is for a shutter of natural smoke extraction: a wall
    // shutter then never shows its free area with the grille.
    bool ImpressionDesenfumageNaturel = false;

    // A complete conduit table: every answer but the simple print.
    bool Complete() const { return TypeImpression != TypeImpressionSimple; }
};

// The run's values (start-up values until the dialog is first answered).
TOptionsImpression &OptionsImpression();
