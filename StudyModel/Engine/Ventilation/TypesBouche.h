#pragma once
// Kinds of an extract terminal from its humidity-controlled, timed and gas
// flags, for every record that carries isHygro, isTemporise and isGaz.
template <class Bouche>
class TTypesBouche
{
public:
    bool IsBoucheHygroTemporisee() const { return b().isHygro && b().isTemporise && !b().isGaz; }
    bool IsBoucheWCTemporisee() const { return !b().isHygro && b().isTemporise && !b().isGaz; }
    bool IsBoucheHygroNonTemporisee() const { return b().isHygro && !b().isTemporise && !b().isGaz; }

private:
    const Bouche &b() const { return static_cast<const Bouche &>(*this); }
};
