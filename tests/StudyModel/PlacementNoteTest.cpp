// Where a field's note goes: just under the field when the room is there,
// elsewhere near it when another field or a button lies under it (with the
// gap kept on every side), inside the window, nowhere when nothing fits; over
// a picture only where that keeps it next to its field.
#include "StudyModel/Engine/PlacementNote.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 400 x 300 window, a field at (10, 10) 100 x 20, a note of 150 x 40.
TDemandePlacementNote Demande(std::vector<QRect> obstacles, QRect champ = QRect(10, 10, 100, 20))
{
    TDemandePlacementNote d;
    d.Zone = QRect(0, 0, 400, 300);
    d.Champ = champ;
    d.Obstacles = std::move(obstacles);
    d.Tailles = {QSize(150, 40)};
    d.Ecart = 2;
    return d;
}

void VerifieLibre(const TDemandePlacementNote &d, const QRect &place)
{
    EXPECT_TRUE(d.Zone.contains(place)) << place.x() << "," << place.y();
    const QRect avecEcart = place.adjusted(-d.Ecart, -d.Ecart, d.Ecart, d.Ecart);
    EXPECT_FALSE(avecEcart.intersects(d.Champ));
    for (const QRect &o : d.Obstacles)
        EXPECT_FALSE(avecEcart.intersects(o)) << o.x() << "," << o.y();
}

} // namespace

TEST(PlacementNote, SousLeChampOuAuPlusPresSansRienCouvrir)
{
    const struct {
        const char *quoi;
        std::vector<QRect> obstacles;
        QRect champ;
        QRect attendue; // empty: any free place but under the field
    } cas[] = {
        // Under the field, its left edge, the gap kept: the field ends at
        // y = 29, the note starts at 32.
        {"room under", {}, QRect(10, 10, 100, 20), QRect(10, 32, 150, 40)},
        // A field whose top leaves the gap exactly under the note (72 + 2).
        {"next field just clear", {QRect(10, 74, 100, 20)}, QRect(10, 10, 100, 20), QRect(10, 32, 150, 40)},
        // One pixel nearer: the note goes elsewhere.
        {"next field one pixel nearer", {QRect(10, 73, 100, 20)}, QRect(10, 10, 100, 20), QRect()},
        // A button under the field and beside it.
        {"button under and beside",
         {QRect(10, 35, 100, 20), QRect(115, 10, 80, 20)},
         QRect(10, 10, 100, 20),
         QRect()},
        // A field at the bottom of the window: the note above it.
        {"field at the bottom", {}, QRect(10, 270, 100, 20), QRect(10, 228, 150, 40)},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        const TDemandePlacementNote d = Demande(c.obstacles, c.champ);
        const std::optional<QRect> place = PlaceNote(d);
        ASSERT_TRUE(place.has_value());
        VerifieLibre(d, *place);
        if (!c.attendue.isEmpty()) {
            EXPECT_EQ(*place, c.attendue);
        } else {
            EXPECT_NE(place->topLeft(), QPoint(10, 32));
        }
    }
}

TEST(PlacementNote, TailleSuivanteOuRienQuandRienNeTient)
{
    // Under the field, room for 30 px of height only: the wide note does not
    // fit there but a narrower, taller one fits on the right.
    TDemandePlacementNote d = Demande({QRect(0, 64, 400, 236)});
    d.Tailles = {QSize(380, 40), QSize(200, 50)};
    std::optional<QRect> place = PlaceNote(d);
    ASSERT_TRUE(place.has_value());
    VerifieLibre(d, *place);
    EXPECT_EQ(place->size(), QSize(200, 50));
    // The whole window taken but the field's row: no place at all.
    d.Obstacles = {QRect(0, 32, 400, 268), QRect(112, 0, 288, 32)};
    EXPECT_FALSE(PlaceNote(d).has_value());
    // A note larger than the window fits nowhere.
    d = Demande({});
    d.Tailles = {QSize(500, 40)};
    EXPECT_FALSE(PlaceNote(d).has_value());
}

// The zone's edges are the note's too: a note may end on the zone's last
// pixel (or start on its first), never a pixel beyond. The only room left is
// a strip 100 px wide along one edge; a note 100 px wide fits there, flush
// with the edge, one of 101 px fits nowhere. The same strip along the right,
// the left, the bottom and the top edge (the layout turned about).
TEST(PlacementNote, JusquAuBordDeLaZoneEtPasAuDela)
{
    // Along the right edge of a 400 x 300 zone: the field top left, the rest
    // of the band above y = 40 taken up to x = 297 (the note's gap of 2 then
    // puts its left edge at 300), everything below y = 40 taken.
    const QRect zone(0, 0, 400, 300);
    const QRect champ(10, 10, 100, 20);
    const std::vector<QRect> obstacles{QRect(112, 0, 186, 40), QRect(0, 40, 400, 260)};
    // Turned about: the x axis mirrored (strip on the left), the axes swapped
    // (strip at the bottom), both (strip at the top).
    const auto miroir = [&](QRect r) { return QRect(zone.right() - r.right(), r.top(), r.width(), r.height()); };
    const auto transpose = [](QRect r) { return QRect(r.top(), r.left(), r.height(), r.width()); };
    const struct {
        const char *bord;
        std::function<QRect(QRect)> tourne;
        bool largeur; // the strip's 100 px run across (else down)
    } cas[] = {
        {"right", [](QRect r) { return r; }, true},
        {"left", miroir, true},
        {"bottom", transpose, false},
        {"top", [&](QRect r) { return transpose(miroir(r)); }, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.bord);
        TDemandePlacementNote d;
        d.Zone = c.tourne(zone);
        d.Champ = c.tourne(champ);
        for (const QRect &o : obstacles)
            d.Obstacles.push_back(c.tourne(o));
        d.Ecart = 2;
        const QRect bande = c.tourne(QRect(300, 0, 100, 38)); // the room, gaps kept
        for (const int longueur : {100, 101}) {
            SCOPED_TRACE(longueur);
            d.Tailles = {c.largeur ? QSize(longueur, 30) : QSize(30, longueur)};
            const std::optional<QRect> place = PlaceNote(d);
            if (longueur == 101) {
                EXPECT_FALSE(place.has_value());
                continue;
            }
            EXPECT_TRUE(place.has_value());
            if (!place)
                continue;
            VerifieLibre(d, *place);
            EXPECT_TRUE(bande.contains(*place)) << place->x() << "," << place->y();
            EXPECT_EQ(place->size(), d.Tailles.front());
        }
    }
}

// A picture may lie under the note where that keeps the note next to its
// field (within 100 px of it) and nothing else does: a place covering
// nothing within 100 px comes first, even farther than the picture; beyond
// 100 px, the place over the picture; where no place within 100 px covers
// only pictures, the nearest place covering nothing, however far. The field
// at (10, 10) 100 x 20, a band of buttons on its right, a picture in the
// band under it (rows 32 to 91); other fields from row 92 down to just
// clear of the note's free row, where a note 40 high starts at `libre`.
TEST(PlacementNote, SurUneImagePourResterPresDuChamp)
{
    const struct {
        const char *quoi;
        int libre;          // the first row of the free band under the fields
        bool champSurImage; // a field across the picture band: no note fits over it
        QRect attendue;
    } cas[] = {
        // 130 - 29 - 1 = 100 px from the field: next to it, over nothing.
        {"free 100 px away", 130, false, QRect(10, 130, 150, 40)},
        // 101 px: the note goes over the picture, just under its field.
        {"free 101 px away", 131, false, QRect(10, 32, 150, 40)},
        // Free just under the picture (64 px): over nothing, though the
        // picture lies nearer.
        {"free under the picture", 94, false, QRect(10, 94, 150, 40)},
        // A field across the picture: nothing next to the field, the note
        // goes to the free band, 130 px away.
        {"field across the picture", 160, true, QRect(10, 160, 150, 40)},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<QRect> obstacles{QRect(112, 0, 288, 30)};
        if (c.libre > 94)
            obstacles.emplace_back(0, 92, 400, c.libre - 2 - 92);
        if (c.champSurImage)
            obstacles.emplace_back(0, 50, 400, 10);
        TDemandePlacementNote d = Demande(obstacles);
        d.Images = {QRect(0, 32, 400, 60)};
        const std::optional<QRect> place = PlaceNote(d);
        ASSERT_TRUE(place.has_value());
        VerifieLibre(d, *place);
        EXPECT_EQ(*place, c.attendue) << place->x() << "," << place->y();
    }
}
