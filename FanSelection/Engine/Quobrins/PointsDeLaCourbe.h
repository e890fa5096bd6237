#pragma once
// A curve of an axial smoke-fan configuration as a list of points (flow in
// m3/h, pressure in Pa), kept in the order they are built. Copying a list
// copies its points.
#include <vector>

struct TPointDeLaCourbe {
    double x = 0.0;
    double y = 0.0;
};

struct TPointsDeLaCourbe {
    std::vector<TPointDeLaCourbe> listePointsDeLaCourbe;

    void ajouterUnPoint(double x, double y) { listePointsDeLaCourbe.push_back({x, y}); }
    void Clear() { listePointsDeLaCourbe.clear(); }
    int count() const { return static_cast<int>(listePointsDeLaCourbe.size()); }
};
