// List texts: the "##NewLine##" and "##NewItem##" marks are found from their
// '#'. Every short text made of marks, their pieces, letters of other case
// and characters that fold to ASCII letters is cut as the plain
// case-insensitive replace cuts it.
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The marks replaced beforehand by the plain case-insensitive replace: the
// text left holds no mark, so the list of it is what the list of the
// original text must be.
QString sansMarques(const QString &texte)
{
    QString t = texte;
    t.replace(QStringLiteral("##NewLine##"), QStringLiteral(";"), Qt::CaseInsensitive);
    t.replace(QStringLiteral("##NewItem##"), QStringLiteral(";"), Qt::CaseInsensitive);
    return t;
}

TEST(TexteEnListe, MarquesCommeLeRemplacementSansCasse)
{
    // U+0130 and U+212A (Kelvin) fold to ASCII-like letters.
    const QString morceaux[] = {
        QStringLiteral("#"),         QStringLiteral("##"),          QStringLiteral("NewLine"),
        QStringLiteral("nEWiTEM"),   QStringLiteral("##NewLine##"), QStringLiteral("##newitem##"),
        QStringLiteral("##NEWLINE"), QStringLiteral("Item##"),      QStringLiteral(" x;"),
        QStringLiteral("NewL\u0130ne"), QStringLiteral("\u212A"),   QStringLiteral("\u2022&amp;"),
    };
    const int n = static_cast<int>(std::size(morceaux));
    int differences = 0;
    int textes = 0;
    for (int longueur = 0; longueur <= 4; ++longueur) {
        std::vector<int> choix(static_cast<size_t>(longueur), 0);
        for (;;) {
            QString texte;
            for (int c : choix)
                texte += morceaux[c];
            ++textes;
            if (TexteEnListe(texte) != TexteEnListe(sansMarques(texte)) && ++differences <= 5)
                ADD_FAILURE() << qPrintable(texte);
            int k = 0;
            while (k < longueur && ++choix[static_cast<size_t>(k)] == n)
                choix[static_cast<size_t>(k++)] = 0;
            if (k == longueur)
                break;
        }
    }
    EXPECT_EQ(differences, 0);
    EXPECT_GT(textes, 20000);
}

} // namespace
