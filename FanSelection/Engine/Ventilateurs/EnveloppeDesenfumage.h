#pragma once
// Operating envelope shared by the smoke-extraction box fans of one range,
// model and speed: the high-speed curve and the closed-shutter curve of every
// fan of the group, as loaded (source) and after the real-curve corrections.
#include "FanSelection/Engine/Ventilateurs/Courbe.h"
#include "FanSelection/Engine/Ventilateurs/ListePartagee.h"

#include <QString>

class TBaseEnveloppeDesenfumageSegment {
public:
    int noSegment = 0;
    TCourbeDebitPressionConso courbe;

    void assign(const TBaseEnveloppeDesenfumageSegment &source) { *this = source; }
};

// The segments of an envelope. Every fan of a group holds the group's list:
// copies share one storage (a catalogue of n fans in one group keeps n
// segments, not n times n) until one of them is changed.
using TListeSegments = TListePartagee<TBaseEnveloppeDesenfumageSegment>;

class TBaseEnveloppeDesenfumageCourbe {
public:
    TListeSegments SegmentGVs; // high-speed curves
    TListeSegments SegmentZPs; // closed-shutter curves

    void AssignSegmentGVs(const TListeSegments &source) { SegmentGVs = source; }
    void AssignSegmentZPs(const TListeSegments &source) { SegmentZPs = source; }
    void assign(const TBaseEnveloppeDesenfumageCourbe &source) { *this = source; }
};

class TBaseVentilateurCourbeEnveloppeDesenfumage {
public:
    QString ModeleTATR;
    QString ModeleGamme;
    QString ModeleVitesse;
    bool vu = false; // already grouped
    TBaseEnveloppeDesenfumageCourbe CourbeSource;
    TBaseEnveloppeDesenfumageCourbe CourbeCorrected;

    void assign(const TBaseVentilateurCourbeEnveloppeDesenfumage &source) { *this = source; }
};
