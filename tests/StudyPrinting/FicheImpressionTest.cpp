// The detailed sheet's values on two known shutters: the Krabel of the
// shipped study's conduit VH1 and a Dujamir of the catalogue's first row.
// The positioning values are read from the labels the sheet writes over its
// drawing.
#include "ImpressionFixtures.h"

#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "StudyModel/Engine/Etude/Batiment.h"

#include <gtest/gtest.h>

using namespace ImpressionFixtures;

namespace {

// Printable label texts of the sheet.
QStringList Textes(const TFeuilleImpression &f)
{
    QStringList t;
    for (const TElementFeuille &el : f.Elements())
        if (el.imprimable && el.genre == GenreElementFeuille::Libelle && !el.texte.isEmpty())
            t << el.texte;
    return t;
}
// The dimension labels, in the order the sheet numbered them.
QStringList Cotes(const TFeuilleImpression &f)
{
    QStringList t;
    for (int n = 1;; ++n) {
        const TElementFeuille *el = f.Element(QStringLiteral("QRlbCote%1").arg(n));
        if (!el)
            break;
        if (el->imprimable && !el->texte.isEmpty())
            t << el->texte;
    }
    return t;
}

} // namespace

TEST(FicheImpression, KrabelDuConduitVH1)
{
    auto etude = Exemple(QStringLiteral("Residence_Les_Tilleuls.etx"));
    TColonne *vh1 = Conduit(*etude, QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    const TEtage *krabel = nullptr;
    for (const TEtage *e : *vh1)
        if (!krabel && e->ComposantPose && e->Nature == NatureVolet && e->FamilleVolet == 1)
            krabel = e;
    ASSERT_NE(krabel, nullptr);
    EXPECT_EQ(krabel->IndiceVolet, 36);
    const TFeuilleImpression f = Feuille(*krabel, TextesFicheEtage(*etude, *vh1, *krabel, TOptionsInitCol()));
    const QStringList textes = Textes(f);
    // 5400 m3/h through 23,86 dm²: 6,29 m/s; 23,86 x 0,9134 = 21,79 dm² behind the grille.
    for (const char *attendu : {"Vitesse = 6,3 m/s", "PL avec grille = 21,80 dm²", "Passage libre (minimum) = 23,90 dm²",
                                "Largeur hors tout = 530 mm, Hauteur hors tout = 820 mm"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(attendu))) << attendu;
    const QStringList cotes = Cotes(f);
    for (const char *attendu : {"2650", "760", "510", "120", "1770", "530 mm", "820 mm"})
        EXPECT_TRUE(cotes.contains(QLatin1String(attendu))) << attendu << " in " << cotes.join('|').toStdString();

    // Natural smoke extraction: no free area with the grille, whatever the setting.
    TParametresFiche naturel = Parametres();
    naturel.options.ImpressionDesenfumageNaturel = true;
    EXPECT_TRUE(Textes(Feuille(*krabel, {}, naturel)).filter(QStringLiteral("PL avec grille")).isEmpty());
}

TEST(FicheImpression, DujamirAvecEtSansContreCadre)
{
    ASSERT_FALSE(Volets().empty());
    TEtage e(1, NatureVolet, 0);
    e.ComposantPose = true;
    e.FamilleVolet = 0;
    e.IndiceVolet = 0;
    e.DimensionX = 400;
    e.DimensionY = 500;
    e.HauteurSousPlafond = 2700;
    e.Mecanisme = 0;
    e.ContreCadre = 0; // with the counter-frame
    const QStringList avec = Cotes(Feuille(e));
    for (const char *attendu : {"2700", "600", "510", "325", "1775"})
        EXPECT_TRUE(avec.contains(QLatin1String(attendu))) << attendu << " in " << avec.join('|').toStdString();
    e.ContreCadre = 1;
    const QStringList sans = Cotes(Feuille(e));
    for (const char *attendu : {"540", "450", "375", "1785"})
        EXPECT_TRUE(sans.contains(QLatin1String(attendu))) << attendu << " in " << sans.join('|').toStdString();

    // No catalogue row, no section: the sheet is still made.
    e.IndiceVolet = 9999;
    e.Section = 0;
    EXPECT_FALSE(Textes(Feuille(e)).isEmpty());
}

// The sheet's free areas keep their own format: rounded to one decimal and
// written with two ("17,20" for 17,21 dm²), behind a wall shutter's grille
// 0,9134 of the shutter's area; the real area of a tunnel or ceiling shutter
// with its two decimals.
TEST(FicheImpression, SurfacesAUneDecimaleEcritesAvecDeux)
{
    struct Cas {
        uint8_t nature;
        int famille;
        uint8_t grille;
        double section;
        std::vector<const char *> lignes;
    };
    const Cas cas[] = {
        // 17,21 x 0,9134 = 15,72
        {NatureVolet, 1, 0, 17.21,
         {"Passage libre (minimum) = 17,20 dm²", "PL du volet = 17,20 dm²", "PL avec grille = 15,70 dm²"}},
        {NatureVolet, 0, 255, 17.21, {"Passage libre (minimum) = 17,20 dm²", "PL du volet = 17,20 dm²"}},
        // 10,06 x 0,9134 = 9,19
        {NatureVolet, 0, 1, 10.06,
         {"Passage libre (minimum) = 10,10 dm²", "PL du volet = 10,10 dm²", "PL avec grille = 9,20 dm²"}},
        {NatureHovimat, -1, 0, 19.49, {"Passage libre (minimum) = 19,50 dm²", "Surface réelle = 19,49 dm²"}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.lignes.back());
        TEtage e(1, c.nature, 0);
        e.ComposantPose = true;
        e.FamilleVolet = c.famille;
        e.Grille = c.grille;
        e.Section = c.section;
        e.Debit = 3600;
        TParametresFiche parametres = Parametres(ModeFicheModeVolet);
        parametres.options.ImprimerPassageLibreGrille = true;
        const QStringList textes = Textes(Feuille(e, {}, parametres));
        for (const char *ligne : c.lignes)
            EXPECT_TRUE(textes.contains(QString::fromUtf8(ligne))) << ligne << " in " << textes.join('|').toStdString();
        EXPECT_EQ(textes.filter(QStringLiteral("PL avec grille")).size(), c.grille == 255 || c.nature != NatureVolet ? 0 : 1);
    }
}

// The technical data: the velocity through the product's own free area and
// that area, rounded to one decimal (written with two), whether or not a
// grille stands in front of it; the area behind a grille is the product's
// own line. No area, no velocity.
TEST(FicheImpression, VitesseEtPassageLibreDuProduit)
{
    struct Cas {
        const char *quoi;
        uint8_t nature;
        int famille;
        uint8_t grille;
        bool naturel;
        uint32_t debit;
        double section;
        const char *vitesse, *passage;
    };
    const Cas cas[] = {
        // 4000 / 3600 / 17,43 x 100 = 6,37 (behind the grille, 15,92 dm², it would be 6,98)
        {"Krabel 350 x 700, QWA 007", NatureVolet, 1, 0, false, 4000, 17.43, "Vitesse = 6,4 m/s",
         "Passage libre (minimum) = 17,40 dm²"},
        {"Krabel 350 x 700, no grille", NatureVolet, 1, 255, false, 4000, 17.43, "Vitesse = 6,4 m/s",
         "Passage libre (minimum) = 17,40 dm²"},
        {"Krabel 350 x 700, QWA 007, natural", NatureVolet, 1, 0, true, 4000, 17.43, "Vitesse = 6,4 m/s",
         "Passage libre (minimum) = 17,40 dm²"},
        // 2500 / 3600 / 10,06 x 100 = 6,90 (behind the grille, 9,19 dm², 7,56)
        {"Dujamir, QWA Alu", NatureVolet, 0, 1, false, 2500, 10.06, "Vitesse = 6,9 m/s",
         "Passage libre (minimum) = 10,10 dm²"},
        // 7000 / 3600 / 19,49 x 100 = 9,98
        {"tunnel shutter", NatureZobu, -1, 0, false, 7000, 19.49, "Vitesse = 10,0 m/s",
         "Passage libre (minimum) = 19,50 dm²"},
        {"no area", NatureVolet, 1, 0, false, 4000, 0.0, "Erreur lors de l'affichage de la vitesse",
         "Passage libre (minimum) = 0,00 dm²"},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.quoi);
        TEtage e(1, c.nature, 0);
        e.ComposantPose = true;
        e.FamilleVolet = c.famille;
        e.Grille = c.grille;
        e.DimensionX = 350;
        e.DimensionY = 700;
        e.Debit = c.debit;
        e.Section = c.section;
        TParametresFiche parametres = Parametres(ModeFicheModeVolet);
        parametres.options.ImprimerPassageLibreGrille = true;
        parametres.options.ImpressionDesenfumageNaturel = c.naturel;
        const TFeuilleImpression f = Feuille(e, {}, parametres);
        EXPECT_EQ(f.TexteImprime(QStringLiteral("QRlbType2")), QString::fromUtf8(c.vitesse));
        EXPECT_EQ(f.TexteImprime(QStringLiteral("QRlbType3")), QString::fromUtf8(c.passage));
    }
}

// An order line whose article has no code says it is still to be defined:
// a counter-frame the floor holds no code for, and the QWAP grille and frame
// of a louvred opening, for which no article is settled (the floor's grille
// code is its QWAP 007's).
TEST(FicheImpression, CommandeSansCodeADefinir)
{
    TEtage krabel(1, NatureVolet, 0);
    krabel.ComposantPose = true;
    krabel.FamilleVolet = 1;
    krabel.CodeArticle = QStringLiteral("11044701");
    krabel.ContreCadre = 0;
    krabel.DimensionX = 500;
    krabel.DimensionY = 600;
    krabel.Grille = 255;
    const std::vector<QString> lignesKrabel = Feuille(krabel).TextesFamille(QStringLiteral("QRlbCommande"));
    ASSERT_EQ(lignesKrabel.size(), 2u);
    EXPECT_TRUE(lignesKrabel[0].contains(QStringLiteral("Code : 11044701")));
    EXPECT_EQ(lignesKrabel[1], QStringLiteral("Contre-cadre KRABEL 1V 2V - Code : à définir - L = 500 mm, H = 600 mm"));

    TEtage lames(1, NatureOuvrant, 1);
    lames.ComposantPose = true;
    lames.FormatVentil = 6;
    lames.CodeArticle = QStringLiteral("11046202");
    lames.CodeArticleCC = QStringLiteral("11048302");
    lames.CodeArticleQWA = QStringLiteral("11049302");
    lames.ContreCadre = 1;
    lames.DimensionX = 600;
    lames.DimensionY = 800;
    lames.Grille = 1;
    const std::vector<QString> lignes = Feuille(lames).TextesFamille(QStringLiteral("QRlbCommande"));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Grille intérieure QWAP - Code : à définir - "))) << lignes[1].toStdString();
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("Contre-cadre Grille QWAP - Code : à définir - "))) << lignes[2].toStdString();
    lames.Grille = 0;
    EXPECT_TRUE(Feuille(lames).TextesFamille(QStringLiteral("QRlbCommande"))[1].contains(QStringLiteral("Code : 11049302")));
}

// A ceiling shutter whose floor holds no rating of its range takes its
// catalogue row's; the options line ends with its last option.
TEST(FicheImpression, DegreDuCatalogueEtDerniereOption)
{
    int hovimat120 = -1;
    for (std::size_t i = 0; i < Volets().size(); ++i)
        if (Volets()[i].Designation == QLatin1String("Hovimat El 120 S"))
            hovimat120 = static_cast<int>(i);
    ASSERT_GE(hovimat120, 0);
    TEtage hovimat(1, NatureHovimat, 0);
    hovimat.ComposantPose = true;
    hovimat.IndiceVolet = hovimat120;
    hovimat.DegreCoupeFeu = 2;
    EXPECT_EQ(Feuille(hovimat).TexteImprime(QStringLiteral("QRlbSelection3")),
              QStringLiteral("Degré coupe-feu : CF 2 heures"));
    hovimat.DegreCoupeFeu = 0;
    EXPECT_EQ(Feuille(hovimat).TexteImprime(QStringLiteral("QRlbSelection3")),
              QStringLiteral("Degré coupe-feu : CF 1 heure 30"));
    hovimat.IndiceVolet = -1;
    hovimat.DegreCoupeFeu = 2;
    EXPECT_EQ(Feuille(hovimat).TexteImprime(QStringLiteral("QRlbSelection3")),
              QStringLiteral("Degré coupe-feu : Inconnu"));

    TEtage krabel(1, NatureVolet, 0);
    krabel.ComposantPose = true;
    krabel.FamilleVolet = 1;
    krabel.CBFCU1Krabel = true;
    krabel.CBKrabelAntiRetour = true;
    TTextesFiche textes;
    EXPECT_EQ(Feuille(krabel, textes).TexteImprime(QStringLiteral("QRlbOptions2")),
              QStringLiteral("FCU1 (fin de course) - Anti retour"));
}
