#pragma once
// Casing dimensions of an axial smoke fan, mm: what the casing table gives a
// selected configuration, and what a catalogue fan keeps of its choice.

struct TDimensionsQuobrin {
    int A = 0, B = 0, C = 0, D = 0, F = 0, G = 0, H = 0, J = 0, K = 0;

    bool operator==(const TDimensionsQuobrin &) const = default;
};
