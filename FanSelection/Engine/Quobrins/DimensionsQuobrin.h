#pragma once
// Casing dimensions of an axial smoke fan, mm: what the casing table gives a
// selected configuration, and what a catalogue fan keeps of its choice.

// Dimensions of an axial smoke fan.
struct TDimensionsQuobrin {
    int A = 0, B = 0, C = 0, D = 0, F = 0, G = 0, H = 0, J = 0, K = 0;
};

inline bool operator==(const TDimensionsQuobrin &a, const TDimensionsQuobrin &b)
{
    return a.A == b.A && a.B == b.B && a.C == b.C && a.D == b.D && a.F == b.F && a.G == b.G && a.H == b.H
           && a.J == b.J && a.K == b.K;
}
