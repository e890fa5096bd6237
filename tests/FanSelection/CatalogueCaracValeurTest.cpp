// The characteristic/value table: the cut of a line at ';', the look-ups and
// their fall-backs.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"

#include <gtest/gtest.h>

TEST(CatalogueCaracValeur, DecoupeDUneLigne)
{
    // Each case is a line and the four fields it must give. The first three ';' close CARAC,
    // DesigCARAC and DesigVALEUR, and the rest, further ';' included, is VALEUR ("A;B;C;D;E" gives
    // "D;E"). With fewer separators the last piece is still VALEUR ("A;B" gives CARAC "A" and
    // VALEUR "B"). Spaces and quotes are kept.
    struct Cas { const char *ligne, *carac, *desigCarac, *desigValeur, *valeur; };
    const Cas cas[] = {
        {"FIX;Fixation;Murale;MUR", "FIX", "Fixation", "Murale", "MUR"},
        {"A;B;C;D;E", "A", "B", "C", "D;E"},
        {"A;B", "A", "", "", "B"},
        {"seul", "", "", "", "seul"},
        {";B;C;", "", "B", "C", ""},
        {" A ; \"B\";C;D", " A ", " \"B\"", "C", "D"},
    };
    for (const Cas &c : cas) {
        const TCaracValeur cv = TRechCaracValeur::DecoupeLigne(QString::fromUtf8(c.ligne));
        EXPECT_EQ(cv.CARAC, QString::fromUtf8(c.carac)) << c.ligne;
        EXPECT_EQ(cv.DesigCARAC, QString::fromUtf8(c.desigCarac)) << c.ligne;
        EXPECT_EQ(cv.DesigVALEUR, QString::fromUtf8(c.desigValeur)) << c.ligne;
        EXPECT_EQ(cv.VALEUR, QString::fromUtf8(c.valeur)) << c.ligne;
    }
}

TEST(CatalogueCaracValeur, Recherches)
{
    CatalogueFixtures::DossierTemporaire d;
    // The header line and the blank line are both skipped, which leaves four rows: FIX, FIX2, the
    // row with empty codes and PV.
    d.ecrit(QStringLiteral("Tmx.CaracsValeurs.csv"),
            QStringLiteral("FIX;Fixation;Murale;MUR\n" // the first line is a header, whatever it holds
                           "FIX;Fixation;Murale;MUR\n"
                           "\n"
                           "FIX2;Fixation;Murale;MUR2\n"
                           ";Couleur;Rouge;\n"
                           "PV;Poulie;Petite;P;1\n"));
    // The constructor takes the folder and reads the file written above from it.
    const TRechCaracValeur table(d.chemin());
    ASSERT_EQ(table.Count(), 4);
    // Each look-up returns the code of the first row whose two designations match exactly. With no
    // match, or with an empty code, it gives back its first argument.
    struct Cas { const char *carac, *valeur, *findCarac, *findValeur; };
    const Cas cas[] = {
        {"Fixation", "Murale", "FIX", "MUR"},       // the first of two rows wins
        {"fixation", "Murale", "fixation", "Murale"}, // exact comparison
        {"Couleur", "Rouge", "Couleur", "Rouge"},     // empty codes: the designations
        {"Poulie", "Petite", "PV", "P;1"},
        {"Inconnue", "X", "Inconnue", "X"},
    };
    for (const Cas &c : cas) {
        const QString carac = QString::fromUtf8(c.carac), valeur = QString::fromUtf8(c.valeur);
        EXPECT_EQ(table.FindCarac(carac, valeur), QString::fromUtf8(c.findCarac)) << c.carac;
        // FindValeur takes the value designation first, the reverse of FindCarac.
        EXPECT_EQ(table.FindValeur(valeur, carac), QString::fromUtf8(c.findValeur)) << c.carac;
    }
}

TEST(CatalogueCaracValeur, FichierAbsentEtAccesAuxLignes)
{
    CatalogueFixtures::DossierTemporaire d;
    TRechCaracValeur table;
    // With no file in the folder the load fails and the table stays empty, so each look-up gives
    // back its first argument.
    EXPECT_FALSE(table.LoadFromCsv(d.chemin()));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.FindCarac(QStringLiteral("C"), QStringLiteral("V")), QStringLiteral("C"));
    EXPECT_EQ(table.FindValeur(QStringLiteral("V"), QStringLiteral("C")), QStringLiteral("V"));

    // Add appends a cut line, which the look-ups then see.
    table.Add(TRechCaracValeur::DecoupeLigne(QStringLiteral("K;C;V;W")));
    EXPECT_EQ(table.FindValeur(QStringLiteral("V"), QStringLiteral("C")), QStringLiteral("W"));
    // SetItem replaces an existing row and returns true; past the last row it returns false, and
    // GetItem gives nullptr on either side of the rows.
    EXPECT_TRUE(table.SetItem(0, TRechCaracValeur::DecoupeLigne(QStringLiteral("K;C;V;Z"))));
    EXPECT_EQ(table.GetItem(0)->VALEUR, QStringLiteral("Z"));
    EXPECT_FALSE(table.SetItem(1, TCaracValeur()));
    EXPECT_EQ(table.GetItem(1), nullptr);
    EXPECT_EQ(table.GetItem(-1), nullptr);
}
