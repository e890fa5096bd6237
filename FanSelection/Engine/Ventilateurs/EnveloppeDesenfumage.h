#pragma once
// Operating envelope shared by the smoke-extraction box fans of one range,
// model and speed: the high-speed curve and the closed-shutter curve of every
// fan of the group, as loaded (source) and after the real-curve corrections.
#include "FanSelection/Engine/Ventilateurs/Courbe.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class TBaseEnveloppeDesenfumageSegment {
public:
    int noSegment = 0;
    TCourbeDebitPressionConso courbe;

    void assign(const TBaseEnveloppeDesenfumageSegment &source) { *this = source; }
};

// The segments of an envelope. Every fan of a group holds the group's list:
// copies share one storage (a catalogue of n fans in one group keeps n
// segments, not n times n) until one of them is changed, which then gets a
// storage of its own (copy on write).
class TListeSegments {
public:
    using value_type = TBaseEnveloppeDesenfumageSegment;
    using Vecteur = std::vector<value_type>;
    using iterator = Vecteur::iterator;
    using const_iterator = Vecteur::const_iterator;

    TListeSegments() = default;
    TListeSegments(std::initializer_list<value_type> segments)
        : m_segments(std::make_shared<Vecteur>(segments))
    {
    }

    size_t size() const { return m_segments ? m_segments->size() : 0; }
    bool empty() const { return size() == 0; }
    const value_type &operator[](size_t i) const { return (*m_segments)[i]; }
    const value_type &at(size_t i) const { return lecture().at(i); }
    const value_type &front() const { return lecture().front(); }
    const_iterator begin() const { return lecture().begin(); }
    const_iterator end() const { return lecture().end(); }
    operator const Vecteur &() const { return lecture(); }

    value_type &operator[](size_t i) { return ecriture()[i]; }
    value_type &at(size_t i) { return ecriture().at(i); }
    iterator begin() { return ecriture().begin(); }
    iterator end() { return ecriture().end(); }
    void push_back(const value_type &segment) { ecriture().push_back(segment); }
    void clear() { m_segments.reset(); }

    // True when both lists use the same storage.
    bool partageAvec(const TListeSegments &autre) const { return m_segments && m_segments == autre.m_segments; }

private:
    const Vecteur &lecture() const
    {
        static const Vecteur vide;
        return m_segments ? *m_segments : vide;
    }
    Vecteur &ecriture()
    {
        if (!m_segments)
            m_segments = std::make_shared<Vecteur>();
        else if (m_segments.use_count() > 1)
            m_segments = std::make_shared<Vecteur>(*m_segments);
        return *m_segments;
    }
    std::shared_ptr<Vecteur> m_segments;
};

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
