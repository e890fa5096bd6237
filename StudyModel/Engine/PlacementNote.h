#pragma once
// Where the note of a number field goes in its window: as near the field as
// the room allows, whole inside the window, over none of the places it must
// leave in view (the other fields, the buttons, the rows of a grid) and not
// over the field itself. Plain geometry in the window's coordinates, so the
// choice is the same on every screen and testable without one.
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

struct TDemandePlacementNote {
    QRect Zone;                   // the window's area the note must stay in
    QRect Champ;                  // the field the note is about
    std::vector<QRect> Obstacles; // what the note must not cover
    // Pictures (drawings, photos) the note may cover to stay next to its
    // field, where nothing else lets it.
    std::vector<QRect> Images;
    std::vector<QSize> Tailles;   // the note's possible sizes, the preferred first
    int Ecart = 2;                // room kept between the note and what it must not cover
    int Proche = 100;             // the room between note and field up to which the note is next to it
};

// The place nearest the field, below it first, that covers nothing it must
// leave in view: next to the field (within Proche of it) over no picture
// either; else next to the field over pictures only; else over no picture,
// however far. Nothing when no size of the note fits anywhere in the zone.
std::optional<QRect> PlaceNote(const TDemandePlacementNote &demande);
