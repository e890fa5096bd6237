// Look-ups of the shutter catalogue by kind, fire code, motor, family and
// grille kind.
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"

#include <gtest/gtest.h>

namespace {

TVolet volet(uint8_t type, uint8_t feu, uint8_t moteur, int famille, int grille, uint8_t vantaux)
{
    TVolet v;
    v.Type_Trappe = type;
    v.Tenue_Feu = feu;
    v.Motorisation = moteur;
    v.FamilleVolet = famille;
    v.GrilleInclue = grille;
    v.Nombre_Vantail = vantaux;
    return v;
}

} // namespace

TEST(CatalogueVoletsRecherche, TableDeCas)
{
    const TLstVolets volets = {
        volet(0, 1, 0, 0, 5, 1),  // 0: standard range, grille kind stored but ignored
        volet(0, 1, 0, 0, 0, 1),  // 1: same arguments: never reached before row 0
        volet(0, 1, 0, 0, 0, 2),  // 2: two leaves
        volet(0, 1, 0, 1, 1, 1),  // 3: Krabel, grille kind 1
        volet(0, 1, 0, 1, 2, 1),  // 4: Krabel, grille kind 2
        volet(3, 1, 2, -1, 0, 1), // 5: tunnel
        volet(4, 4, 1, -1, 0, 2), // 6: opening panel, product 1
    };
    struct Cas { int vantaux, type, feu, moteur, famille, grille, attendu; };
    const Cas cas[] = {
        {1, 0, 1, 0, 0, 2, 0},   // family 0 ignores the grille kind; first match wins
        {2, 0, 1, 0, 0, 0, 2},
        {1, 0, 1, 0, 1, 2, 4},   // family 1: grille kind must match
        {1, 0, 1, 0, 1, 0, -1},
        {1, 3, 1, 2, -1, 0, 5},
        {2, 4, 4, 1, -1, 7, 6},
        {1, 4, 4, 1, -1, 0, -1}, // leaves must match
        {1, 0, 2, 0, 0, 0, -1},
    };
    for (const Cas &c : cas) {
        const int r = c.vantaux == 1
            ? Get_Code_Article_1V(volets, c.type, c.feu, c.moteur, c.famille, c.grille)
            : Get_Code_Article_2V(volets, c.type, c.feu, c.moteur, c.famille, c.grille);
        EXPECT_EQ(r, c.attendu) << c.vantaux << " " << c.type << " " << c.famille << " " << c.grille;
    }
    EXPECT_EQ(Get_Code_Article_1V(TLstVolets{}, 0, 1, 0, 0, 0), -1);
}
