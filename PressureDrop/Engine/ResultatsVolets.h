#pragma once
// Result rows of the shutter size searches and the ten result lists. A
// search only appends, in catalogue order; emptying a list is the caller's
// duty. The lists are bounded: a catalogue row holds at most 255 heights of
// at most 255 widths, so a list never needs more than 255 x 255 rows between
// two emptyings; an append past that capacity is refused and reported.
#include <cstdint>
#include <vector>

struct TResultats_Volets_1V {
    int32_t Hauteur = 0;  // mm
    int32_t Largeur = 0;  // mm
    double Section = 0.0; // dm2
    double PDC = 0.0;     // Pa
    double Vitesse = 0.0; // m/s
};
// Two-leaf shutters: the same layout.
using TResultats_Volets_2V = TResultats_Volets_1V;

class ListeResultatsVolets {
public:
    static constexpr int Capacite = 255 * 255;

    // False (and nothing appended) when the list is full.
    [[nodiscard]] bool Ajoute(const TResultats_Volets_1V &ligne);
    void Vide() { m_lignes.clear(); }
    int Count() const { return static_cast<int>(m_lignes.size()); }
    bool EstVide() const { return m_lignes.empty(); }
    // Row i (0-based); nullptr outside the list.
    const TResultats_Volets_1V *Ligne(int i) const;
    const std::vector<TResultats_Volets_1V> &Lignes() const { return m_lignes; }

private:
    std::vector<TResultats_Volets_1V> m_lignes;
};
using Lst_Resultats_Volets_1V = ListeResultatsVolets;
using Lst_Resultats_Volets_2V = ListeResultatsVolets;

// The ten lists of the searches.
struct TListesResultatsVolets {
    Lst_Resultats_Volets_1V ResultatsVoletsStandard1V;
    Lst_Resultats_Volets_2V ResultatsVoletsStandard2V;
    Lst_Resultats_Volets_1V ResultatsVoletsKrabel1V;
    Lst_Resultats_Volets_2V ResultatsVoletsKrabel2V;
    Lst_Resultats_Volets_1V ResultatsVoletsTunnel;
    Lst_Resultats_Volets_1V ResultatsVoletsPlafond;
    Lst_Resultats_Volets_1V ResultatsVoletsBrodimexa;
    Lst_Resultats_Volets_1V ResultatsVoletsFenlurk;
    Lst_Resultats_Volets_1V ResultatsVoletsSepluk;
    Lst_Resultats_Volets_1V ResultatsVoletsFenlurkPanneau;
};

// The program's lists, alive for the whole run (the pages read them).
TListesResultatsVolets &ResultatsVolets();

// Empties the tunnel, ceiling and four facade-opening lists; the standard and
// Krabel lists are left as they are.
void LibererResultatsVolets(TListesResultatsVolets &listes);

// Outcome of a size search: Ok, or a result list that was full.
enum class TResultatRecherche { Ok, ListePleine };
