#pragma once
// The interface texts that graphs, reports and shared routines read by number
// (units, axis and section titles, building kinds). Entries 1 to 400, empty
// until start-up fills them: the fan module's first form writes its French
// texts at its creation and is the table's only writer; everything else reads.
#include <QString>

#include <array>

class TTextesInterface {
public:
    static constexpr int kPremier = 1;
    static constexpr int kDernier = 400;

    // The text of an entry; the empty text for an entry nothing filled and
    // for an index outside 1..400.
    const QString &operator[](int index) const;
    // Writes an entry; False (and nothing written) outside 1..400.
    bool Ecrit(int index, const QString &texte);
    // Empties every entry (end of the run).
    void Vide();

private:
    std::array<QString, kDernier> m_textes;
};

// The table of the run.
TTextesInterface &TextesInterface();
