/*
 * Implements the copy rules of the fan sound spectra. Copy construction and operator= carry
 * frequencies, levels and flows, but reset the work values LC_lw and Lc_Q. TNivBruit::Assign keeps
 * the receiver's LC_lw. At fan level, assignment shares the point list with its source and
 * detaches it only when porteValeursDeTravail finds a work value in the source.
 */
#include "FanSelection/Engine/Ventilateurs/Acoustique.h"

#include <cmath>
#include <utility>

TNivBruit &TNivBruit::operator=(const TNivBruit &source)
{
    // Replacing an item by a copy gives a fresh item: no work value.
    Frequence = source.Frequence;
    ValdB = source.ValdB;
    LC_lw = 0;
    return *this;
}

// Unlike operator=, this leaves LC_lw as it was.
void TNivBruit::Assign(const TNivBruit &source)
{
    Frequence = source.Frequence;
    ValdB = source.ValdB;
}

TAcoustiqueCourbe &TAcoustiqueCourbe::operator=(const TAcoustiqueCourbe &source)
{
    Debit = source.Debit;
    NivBruits = source.NivBruits;
    Lc_Q = 0;
    return *this;
}

void TAcoustiqueCourbe::Assign(const TAcoustiqueCourbe &source)
{
    Debit = source.Debit;
    NivBruits.clear();
    // Each band goes through the copy constructor, so the new bands start with LC_lw at zero while
    // this curve keeps its own Lc_Q.
    for (const TNivBruit &n : source.NivBruits)
        NivBruits.emplace_back(n);
}

bool TAcoustiquePointFct::SortCourbesByDebit()
{
    bool echange = false;
    const std::size_t n = Courbes.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (Courbes[j].Debit < Courbes[i].Debit) {
                // The fields are swapped one by one because swapping whole curves would go through
                // their copy operations and zero Lc_Q; this way each work value stays with its
                // flow. For example, flows 300 then 100 become 100 then 300, and true is returned.
                std::swap(Courbes[i].Debit, Courbes[j].Debit);
                std::swap(Courbes[i].NivBruits, Courbes[j].NivBruits);
                std::swap(Courbes[i].Lc_Q, Courbes[j].Lc_Q);
                echange = true;
            }
    return echange;
}

TAcoustiquePointFct *TBaseVentilateurAcoustique::getPointFctByRPM(int rpm)
{
    TAcoustiquePointFct *trouve = nullptr;
    for (TAcoustiquePointFct &p : pointFcts)
        if (p.RPM == rpm)
            trouve = &p;
    return trouve;
}

TBaseVentilateurAcoustique::TBaseVentilateurAcoustique(const TBaseVentilateurAcoustique &source)
{
    *this = source;
}

TBaseVentilateurAcoustique &TBaseVentilateurAcoustique::operator=(const TBaseVentilateurAcoustique &source)
{
    Valide = source.Valide;
    pointFcts = source.pointFcts;
    // The test is made on the source: when it carries no work value, both fans keep sharing the
    // same points.
    if (source.porteValeursDeTravail())
        pointFcts.detache();
    return *this;
}

bool TBaseVentilateurAcoustique::porteValeursDeTravail() const
{
    // A copy's work values are +0: anything else (-0 included) is one.
    auto valeur = [](double x) { return x != 0 || std::signbit(x); };
    // The search stops at the first work value found; a fan with no points or no curves counts as
    // carrying none.
    for (const TAcoustiquePointFct &p : pointFcts)
        for (const TAcoustiqueCourbe &c : p.Courbes) {
            if (valeur(c.Lc_Q))
                return true;
            for (const TNivBruit &n : c.NivBruits)
                if (valeur(n.LC_lw))
                    return true;
        }
    return false;
}
