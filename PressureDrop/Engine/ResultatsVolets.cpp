/*
 * Bounded result lists append and read rows by index, one set of lists lasts for the run, and six
 * of the lists are emptied together.
 */
#include "PressureDrop/Engine/ResultatsVolets.h"

bool ListeResultatsVolets::Ajoute(const TResultats_Volets_1V &ligne)
{
    // At Capacite, 65025 rows, the row is refused and the list stays as it was.
    if (Count() >= Capacite)
        return false;
    m_lignes.push_back(ligne);
    return true;
}

const TResultats_Volets_1V *ListeResultatsVolets::Ligne(int i) const
{
    if (i < 0 || i >= Count())
        return nullptr;
    return &m_lignes[static_cast<std::size_t>(i)];
}

TListesResultatsVolets &ResultatsVolets()
{
    // Built on the first call; every later call returns this same object.
    static TListesResultatsVolets listes;
    return listes;
}

void LibererResultatsVolets(TListesResultatsVolets &listes)
{
    listes.ResultatsVoletsTunnel.Vide();
    listes.ResultatsVoletsPlafond.Vide();
    listes.ResultatsVoletsBrodimexa.Vide();
    listes.ResultatsVoletsFenlurk.Vide();
    listes.ResultatsVoletsFenlurkPanneau.Vide();
    listes.ResultatsVoletsSepluk.Vide();
}
