// The organisation tab's two lists and the numbering an opened study is given.
#include <gtest/gtest.h>

#include "GestionProjetFixtures.h"
#include "ProjectQuote/Engine/OrganisationConduits.h"

using namespace GestionProjetFixtures;

namespace {

// "numero:name" of each row.
QStringList Vue(const std::vector<TLigneOrganisation> &lignes)
{
    QStringList v;
    for (const TLigneOrganisation &l : lignes)
        v << QStringLiteral("%1:%2").arg(l.numero).arg(l.nom);
    return v;
}

// Three extraction conduits and one air-supply conduit, indexed 1 to 4.
std::unique_ptr<TBatimentTmx> Etude4()
{
    auto etude = std::make_unique<TBatimentTmx>(1);
    AjouteConduit(*etude, 0, "VH1");
    AjouteConduit(*etude, 0, "VH2");
    AjouteConduit(*etude, 1, "VB1");
    AjouteConduit(*etude, 0, "VH3");
    return etude;
}

} // namespace

TEST(ProjetOrganisation, AjouterEnleverEtTout)
{
    auto etude = Etude4();
    EXPECT_EQ(Vue(LignesIndex(*etude)), (QStringList{"1:VH1", "2:VH2", "3:VB1", "4:VH3"}));
    EXPECT_TRUE(LignesOrdre(*etude).empty());

    // The 2nd one goes to the print order; the others close up.
    AjouteConduitsOrdre(*etude, {2});
    EXPECT_EQ(Vue(LignesIndex(*etude)), (QStringList{"1:VH1", "2:VB1", "3:VH3"}));
    EXPECT_EQ(Vue(LignesOrdre(*etude)), QStringList{"1:VH2"});
    // Two rows at once, as the grid reports them: the numbers read before the move.
    AjouteConduitsOrdre(*etude, {3, 1});
    EXPECT_EQ(Vue(LignesIndex(*etude)), QStringList{"1:VB1"});
    EXPECT_EQ(Vue(LignesOrdre(*etude)), (QStringList{"1:VH2", "2:VH3", "3:VH1"}));
    // A number no row holds, and 0, change nothing.
    AjouteConduitsOrdre(*etude, {0, 7});
    EXPECT_EQ(Vue(LignesOrdre(*etude)), (QStringList{"1:VH2", "2:VH3", "3:VH1"}));

    EnleveConduitsOrdre(*etude, {2});
    EXPECT_EQ(Vue(LignesIndex(*etude)), (QStringList{"1:VB1", "2:VH3"}));
    EXPECT_EQ(Vue(LignesOrdre(*etude)), (QStringList{"1:VH2", "2:VH1"}));

    // "Tout ajouter": every conduit in the order, in index order after the ones already there.
    ToutAjouterOrdre(*etude);
    EXPECT_TRUE(LignesIndex(*etude).empty());
    EXPECT_EQ(Vue(LignesOrdre(*etude)), (QStringList{"1:VH2", "2:VH1", "3:VB1", "4:VH3"}));
    // "Tout enlever": back, indexes following the former order.
    ToutEnleverOrdre(*etude);
    EXPECT_EQ(Vue(LignesIndex(*etude)), (QStringList{"1:VH2", "2:VH1", "3:VB1", "4:VH3"}));
    EXPECT_TRUE(LignesOrdre(*etude).empty());
    for (const TColonne *c : *etude)
        EXPECT_TRUE((c->IndexConduit == 0) != (c->OrdreConduit == 0)) << c->NomColonne.toStdString();
}

TEST(ProjetOrganisation, InverseEtConduitSansNumero)
{
    auto etude = Etude4();
    ToutAjouterOrdre(*etude);
    EXPECT_TRUE(DefinitConduitInverse(*etude, 3, true));
    EXPECT_FALSE(DefinitConduitInverse(*etude, 9, true));
    EXPECT_FALSE(DefinitConduitInverse(*etude, 0, true));
    EXPECT_TRUE(etude->GetItem(2)->ConduitInverse);
    EXPECT_TRUE(LignesOrdre(*etude)[2].inverse);
    EXPECT_EQ(LignesOrdre(*etude)[2].type, 1);

    // A conduit of a file with neither number comes last in the left list.
    auto autre = Etude4();
    autre->GetItem(0)->IndexConduit = 0;
    EXPECT_EQ(Vue(LignesIndex(*autre)), (QStringList{"2:VH2", "3:VB1", "4:VH3", "4:VH1"}));
}

TEST(ProjetOrganisation, NumerotationDUneEtudeOuverte)
{
    struct Conduit {
        const char *nom;
        uint8_t type;
        int8_t num;
        uint16_t index, ordre;
    };
    struct Cas {
        const char *quoi;
        std::vector<Conduit> avant;
        QStringList attendu; // name(type:num) index/order
        bool change;
    };
    const Cas cas[] = {
        {"déjà en ordre", {{"VH1", 0, 1, 1, 0}, {"VB1", 1, 1, 0, 1}, {"VH2", 0, 2, 2, 0}},
         {"VH1 0:1 1/0", "VB1 1:1 0/1", "VH2 0:2 2/0"}, false},
        {"les deux numéros : l'ordre l'emporte", {{"VH1", 0, 1, 1, 1}, {"VH2", 0, 2, 2, 2}},
         {"VH1 0:1 0/1", "VH2 0:2 0/2"}, true},
        {"trous et doublons", {{"A", 0, 4, 5, 0}, {"B", 1, 7, 0, 3}, {"C", 0, 4, 5, 0}, {"D", 1, 2, 0, 3}},
         {"A 0:1 1/0", "B 1:1 0/1", "C 0:2 2/0", "D 1:2 0/2"}, true},
        {"aucun numéro", {{"A", 0, 0, 0, 0}, {"B", 0, 0, 2, 0}}, {"A 0:1 2/0", "B 0:2 1/0"}, true},
    };
    for (const Cas &c : cas) {
        TBatimentTmx etude(1);
        for (const Conduit &d : c.avant) {
            auto col = std::make_unique<TColonne>(d.num, d.type, &etude);
            col->NomColonne = QLatin1String(d.nom);
            col->IndexConduit = d.index;
            col->OrdreConduit = d.ordre;
            etude.Add(std::move(col));
        }
        EXPECT_EQ(NormaliseConduits(etude), c.change) << c.quoi;
        QStringList apres;
        for (const TColonne *col : etude)
            apres << QStringLiteral("%1 %2:%3 %4/%5")
                         .arg(col->NomColonne)
                         .arg(col->TypeColonne)
                         .arg(col->NumColonne)
                         .arg(col->IndexConduit)
                         .arg(col->OrdreConduit);
        EXPECT_EQ(apres, c.attendu) << c.quoi;
    }
}
