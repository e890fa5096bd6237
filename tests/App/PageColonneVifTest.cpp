// What the column page shows after a designer's choices is what it shows
// when the same study is opened afresh: nothing on screen is left over from
// a floor selected, a size chosen or a fan tried before.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include <QItemSelectionModel>
#include <QTabWidget>

#include <algorithm>

using namespace ProgrammeColonne;

namespace {

// The rows the user sees highlighted in the result grid of the selected
// floor's page.
std::vector<int> LignesSurlignees(const TFrm_mode_col &page)
{
    std::vector<int> l;
    const int onglet = page.OngletActif();
    if (onglet < 0 || onglet >= kNombreGrillesColonne)
        return l;
    for (const QModelIndex &i : page.GrilleResultats(static_cast<TGrilleColonne>(onglet))->selectionModel()->selectedRows())
        l.push_back(i.row());
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace

// Tilleuls VH1 with its floor 2 left without a shutter: selected right after
// the page opens, or after the size of floor 3 was chosen again, its list
// highlights its first size, not the size of the floor selected before it.
TEST(PageColonneVif, EtageSansVoletNeGardePasLaTailleDUnAutre)
{
    const auto ouvre = [](Programme &p) {
        std::vector<TColonne *> conduits = p.charge(QStringLiteral("Residence_Les_Tilleuls.etx"));
        TColonne *vh1 = conduits.at(0);
        Etage(*vh1, 2)->ComposantPose = false;
        p.entre(*vh1);
    };
    Programme frais;
    ouvre(frais);
    frais.page->SelectionnerEtage(2);
    const std::vector<int> attendu = LignesSurlignees(*frais.page);
    EXPECT_EQ(attendu, std::vector<int>{0});

    Programme p;
    ouvre(p);
    p.page->SelectionnerEtage(3);
    const int onglet = p.page->OngletActif();
    ASSERT_GE(onglet, 0);
    ASSERT_LT(onglet, kNombreGrillesColonne);
    const std::vector<int> taille3 = LignesSurlignees(*p.page);
    ASSERT_EQ(taille3.size(), 1u);
    ASSERT_GT(taille3.front(), 0) << "floor 3's size is the list's first: the case shows nothing";
    p.page->ChoisitTaille(static_cast<TGrilleColonne>(onglet), taille3.front() + 1);
    p.page->SelectionnerEtage(2);
    EXPECT_EQ(p.page->OngletActif(), onglet);
    EXPECT_EQ(LignesSurlignees(*p.page), attendu);
}
