#include "FanSelection/Engine/Graphe/GrapheData.h"

#include <array>

namespace {

// The chart palette, colours 1 to 20.
constexpr std::array<QRgb, 20> kPalette{
    0x0000FF, // 1 blue
    0xFF0000, // 2 red
    0x008000, // 3 green
    0x000000, // 4 black
    0x9370DB, // 5 medium purple
    0xFFA500, // 6 orange
    0xEE82EE, // 7 violet
    0x00FF00, // 8 lime
    0x808080, // 9 grey
    0x008080, // 10 teal
    0xA6CAF0, // 11 sky blue
    0xFFB6C1, // 12 light pink
    0x4B0082, // 13 indigo
    0xF0E68C, // 14 khaki
    0xF5FFFA, // 15 mint cream
    0xFFEFD5, // 16 papaya whip
    0x8B4513, // 17 saddle brown
    0xCD853F, // 18 peru
    0xFFFF00, // 19 yellow
    0xADD8E6, // 20 light blue
};

constexpr int kNoir = 4;

} // namespace

QColor TGrapheData::GetCouleur(int pNoCouleur)
{
    if (pNoCouleur < 1 || pNoCouleur > int(kPalette.size()))
        return QColor(Qt::black);
    return QColor(kPalette[std::size_t(pNoCouleur - 1)]);
}

QColor TGrapheData::GetSerieColorFromOrdre(int i)
{
    // The first series is red, the second blue, then green; black comes tenth.
    int couleur = kNoir;
    if (i == 1)
        couleur = 2;
    else if (i == 2)
        couleur = 1;
    else if (i == 3)
        couleur = 3;
    else if (i >= 4 && i <= 9)
        couleur = i + 1;
    else if (i == 10)
        couleur = kNoir;
    else if (i == 11)
        couleur = 12;
    else if (i == 12)
        couleur = 11;
    else if (i >= 13 && i <= 20)
        couleur = i;
    return GetCouleur(couleur);
}
