#pragma once
// Efficiency data of a catalogue fan: the reference data of a heat
// exchanger, the measured efficiency points of an efficiency file and the
// fixed efficiencies of a few residential units.
#include <QString>

#include <vector>

class TBaseVentilateur;

struct TPointEfficacite {
    double Q = 0;
    double YPercent = 0;

    void CopyFrom(const TPointEfficacite &source) { *this = source; }
};

class TEfficaciteErp {
public:
    double RendementRef = 0;
    double DebitRef = 0;
    double NtuRef = 0;

    void Assign(const TEfficaciteErp &source) { *this = source; }
    // Exchanger efficiency in % at a flow from its transfer units.
    double GetEfficacite(double qm3h) const;
};

class TEfficaciteEN131417 {
public:
    QString abrege; // name of the efficiency file
    std::vector<TPointEfficacite> Points;

    bool isActive() const { return !abrege.isEmpty(); }
    void Assign(const TEfficaciteEN131417 &source) { *this = source; }
    // Efficiency in % at a flow, interpolated on the points ordered by flow
    // and extrapolated beyond them; 0 without points.
    double GetEfficacite(double qm3h) const;
    static double Interpole(double qm3h, double q1, double q2, double y1, double y2);
};

class TEfficaciteNF {
public:
    void Assign(const TEfficaciteNF &) {}
    // Fixed efficiency of the residential units that carry one.
    static double GetEfficacite(double qm3h, const TBaseVentilateur &ventilateur);
};

class TEfficacite {
public:
    TEfficaciteErp EfficaciteErp;
    TEfficaciteEN131417 EfficaciteEN131417;
    TEfficaciteNF EfficaciteNF;

    void Assign(const TEfficacite &source) { *this = source; }
};
