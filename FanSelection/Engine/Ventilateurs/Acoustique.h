#pragma once
// Sound-power spectra of a catalogue fan for one installation case: per motor
// speed, one spectrum of seven octave bands per measured flow.
#include "FanSelection/Engine/Ventilateurs/ListePartagee.h"

#include <vector>

class TNivBruit {
public:
    double Frequence = 0;
    double ValdB = 0;
    double LC_lw = 0; // work value of the spectrum calculation

    TNivBruit() = default;
    TNivBruit(double frequence, double valdB) : Frequence(frequence), ValdB(valdB) {}
    // A copy carries the measurement, not the work value.
    TNivBruit(const TNivBruit &source) : Frequence(source.Frequence), ValdB(source.ValdB) {}
    TNivBruit &operator=(const TNivBruit &source);
    void Assign(const TNivBruit &source);
};

class TAcoustiqueCourbe {
public:
    int Debit = 0;
    std::vector<TNivBruit> NivBruits;
    double Lc_Q = 0; // work value of the spectrum calculation

    TAcoustiqueCourbe() = default;
    TAcoustiqueCourbe(const TAcoustiqueCourbe &source) : Debit(source.Debit), NivBruits(source.NivBruits) {}
    TAcoustiqueCourbe &operator=(const TAcoustiqueCourbe &source);
    void Assign(const TAcoustiqueCourbe &source);
};

class TAcoustiquePointFct {
public:
    int RPM = 0;
    std::vector<TAcoustiqueCourbe> Courbes;

    void Assign(const TAcoustiquePointFct &source) { *this = source; }
    // Exchange sort of the curves by flow; true when anything moved.
    bool SortCourbesByDebit();
};

class TBaseVentilateurAcoustique {
public:
    bool Valide = false;
    // Shared by the copies of a catalogue fan until one of them changes it.
    TListePartagee<TAcoustiquePointFct> pointFcts;

    TBaseVentilateurAcoustique() = default;
    // A copy carries the measurements without the work values: it shares the
    // source's spectra while they hold no work value, and otherwise takes
    // copies of its own (whose work values start at zero).
    TBaseVentilateurAcoustique(const TBaseVentilateurAcoustique &source);
    TBaseVentilateurAcoustique &operator=(const TBaseVentilateurAcoustique &source);
    TBaseVentilateurAcoustique(TBaseVentilateurAcoustique &&) = default;
    TBaseVentilateurAcoustique &operator=(TBaseVentilateurAcoustique &&) = default;

    void Assign(const TBaseVentilateurAcoustique &source) { *this = source; }
    // The last operating point of that speed; null when none.
    TAcoustiquePointFct *getPointFctByRPM(int rpm);

private:
    bool porteValeursDeTravail() const;
};
