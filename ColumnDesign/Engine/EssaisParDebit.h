#pragma once
// Within one pass of the real-flow search, what a trial flow gives whatever
// the scenario: the fan's pressure there and, through each closed shutter's
// path coefficient, the shutter's leak, as the trial stores it and as it
// counts in the sum of the leaks (rounded to 2 decimals, truncated).
// Scenarios of the same design flow walk the same trial flows: what was
// found for a flow is kept for the rest of the pass, up to 4 MB of values;
// past that, new flows are computed each time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class TEssaisParDebit {
public:
    // A table for `fermes` closed shutters.
    explicit TEssaisParDebit(std::size_t fermes);
    ~TEssaisParDebit();
    TEssaisParDebit(const TEssaisParDebit &) = delete;
    TEssaisParDebit &operator=(const TEssaisParDebit &) = delete;

    // The values of flow Q: Pf, then the leaks, then their counted values;
    // `calcule` fills them for a flow not met before. Valid until the next
    // call.
    template <typename Calcul>
    const double *Essai(double Q, Calcul calcule)
    {
        const uint64_t cle = Bits(Q);
        std::size_t i = Place(cle);
        if (FCles[i] == cle)
            return FValeurs.data() + FIndices[i] * FLargeur;
        double *valeurs = FHorsTable.data();
        if (FNombre < FCapacite) {
            if (2 * (FNombre + 1) > FCles.size()) {
                Dimensionne(2 * FCles.size());
                i = Place(cle);
            }
            if ((FNombre + 1) * FLargeur > FValeurs.size())
                Agrandit((FNombre + 1) * FLargeur);
            FCles[i] = cle;
            FIndices[i] = static_cast<uint32_t>(FNombre);
            valeurs = FValeurs.data() + FNombre++ * FLargeur;
        }
        calcule(valeurs[0], valeurs + 1, valeurs + 1 + (FLargeur - 1) / 2);
        return valeurs;
    }

private:
    static constexpr std::size_t kDoublesMax = std::size_t{1} << 19; // 4 MB

    // A flow by its bits (a NaN pattern marks a free place: no flow is NaN).
    static constexpr uint64_t kLibre = 0x7FF8'0000'0000'0047ull;
    static uint64_t Bits(double Q)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &Q, sizeof bits);
        return bits;
    }
    // The place of a flow in the table, or the free place where it goes.
    std::size_t Place(uint64_t cle) const;
    // The table grown to that many places (a power of two).
    void Dimensionne(std::size_t places);
    // Room for `besoin` values at least.
    void Agrandit(std::size_t besoin);

    const std::size_t FLargeur;  // values per flow
    const std::size_t FCapacite; // flows kept at most
    std::vector<uint64_t> FCles; // open addressing, half full at most
    std::vector<uint32_t> FIndices;
    std::vector<double> FValeurs; // FNombre flows of FLargeur values
    std::vector<double> FHorsTable;
    std::size_t FNombre = 0;
};

