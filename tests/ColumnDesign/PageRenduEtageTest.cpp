// The row of a floor in the floor grid: references and level labels, the
// dimension line, the real-flow lines and their colours, the simple print.
#include "ColonneFixtures.h"

#include "ColumnDesign/Engine/RenduEtage.h"
#include "StudyModel/Engine/Etude/Colonne.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ColonneFixtures;

namespace {

// Returns the first record with this NumEtage, whatever its Nature, and throws when none matches.
TEtage &Etage(TColonne &c, int numero)
{
    for (TEtage *e : c)
        if (e->NumEtage == numero)
            return *e;
    throw std::runtime_error("étage absent");
}

// Matches on the start of a line only, so a test can check a label whose tail is a computed
// number.
bool Contient(const QStringList &lignes, const QString &debut)
{
    for (const QString &l : lignes)
        if (l.startsWith(debut))
            return true;
    return false;
}

// The piece of the product cell that starts with `debut`.
std::optional<TMorceauTexte> Morceau(const TRenduEtage &r, const QString &debut)
{
    // Walks the rich lines of the product cell in order and returns a copy of the first piece
    // whose text starts with debut. It returns nullopt when no piece matches, which is why the
    // callers assert before dereferencing.
    for (const TLigneRiche &ligne : r.Produit)
        for (const TMorceauTexte &m : ligne)
            if (m.texte.startsWith(debut))
                return m;
    return std::nullopt;
}

} // namespace

TEST(PageRenduEtage, ReperesEtNiveaux)
{
    // Four floors: six records with the fan row and the defaults row; five
    // grid rows.
    auto colonne = Colonne(4, 3000, 0);
    colonne->NomColonne = QStringLiteral("VH1");
    struct Cas {
        int numero;
        const char *repere;
        const char *niveau;
    };
    // Reference and level count from the bottom. With four floors, number n is shown as R+(4-n): 4
    // gives RDC, 3 gives R+1 and 1 gives R+3. The reference is the column name, a dash, then that
    // code.
    const Cas cas[] = {{4, "VH1-RDC", "RDC"}, {3, "VH1-R+1", "Etage 1"}, {1, "VH1-R+3", "Etage 3"}};
    for (const Cas &c : cas) {
        // The third argument is the number of grid rows (five here, per the comment above). The
        // fourth is the print mode, where 1 selects the simple print further down.
        const TRenduEtage r = ComposeRenduEtage(*colonne, Etage(*colonne, c.numero), 5, 0);
        ASSERT_TRUE(r.Dessine);
        EXPECT_EQ(r.TexteProduit().at(2), QString::fromUtf8(c.repere));
        EXPECT_EQ(r.TexteNiveau().first(), QString::fromUtf8(c.niveau));
        EXPECT_EQ(r.TexteNiveau().at(1), QStringLiteral("LxP (en mm) = 600 x 400"));
    }
    // A mark and a denomination of their own win.
    TEtage &e = Etage(*colonne, 2);
    e.RepereVolet = QStringLiteral("Palier B");
    e.Denomination = QStringLiteral("Mezzanine");
    const TRenduEtage r = ComposeRenduEtage(*colonne, e, 5, 0);
    EXPECT_EQ(r.TexteProduit().at(2), QStringLiteral("Palier B"));
    EXPECT_EQ(r.TexteNiveau().first(), QStringLiteral("Mezzanine"));
    // Number 0 carries only its level label, with no dimension line.
    EXPECT_EQ(ComposeRenduEtage(*colonne, Etage(*colonne, 0), 5, 0).TexteNiveau(), QStringList{"Terrasse"});
}

TEST(PageRenduEtage, LigneDeDimensions)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &e = Etage(*colonne, 1);
    e.DimensionX = 800;
    e.DimensionY = 600;
    e.Section = 38.24;
    // A section of 38.24 is shown with one decimal and a comma, as 38,2. The size piece is bold at
    // 10 pt and the section piece plain at 8 pt, and the HTML carries the same style.
    const TRenduEtage r = ComposeRenduEtage(*colonne, e, 2, 0);
    const TLigneRiche &ligne = r.Produit.at(3);
    ASSERT_EQ(ligne.size(), 2u);
    EXPECT_EQ(ligne[0].texte, QStringLiteral("800x600 "));
    EXPECT_TRUE(ligne[0].gras);
    EXPECT_EQ(ligne[0].taille, 10);
    EXPECT_EQ(ligne[1].texte, QStringLiteral("(38,2dm²)"));
    EXPECT_FALSE(ligne[1].gras);
    EXPECT_EQ(ligne[1].taille, 8);
    EXPECT_TRUE(r.HtmlProduit().contains(QStringLiteral("font-size:10pt;font-weight:bold\">800x600 ")));
}

TEST(PageRenduEtage, DebitsReelsArrondisEtImpressionSimple)
{
    auto colonne = Colonne(1, 3000, 0);
    TEtage &e = Etage(*colonne, 1);
    e.Pdc = 23.6;
    e.DebitDeFuite = 112.4;
    e.ErreurDebitOptimise = 0; // computed without error
    struct Cas {
        uint32_t reel;
        const char *texte;
    };
    // The real flow is rounded up to the next ten, so 4321 becomes 4330 while 4320 stays. The loss
    // of 23.6 shows as 24 and the leak of 112.4 as 112.
    for (const Cas &c : {Cas{4321, "Débit réel théorique = 4330"}, Cas{4320, "Débit réel théorique = 4320"}}) {
        e.DebitOptimise = c.reel;
        const QStringList lignes = ComposeRenduEtage(*colonne, e, 2, 0).TexteProduit();
        EXPECT_TRUE(lignes.contains(QString::fromUtf8(c.texte))) << lignes.join('|').toStdString();
        EXPECT_TRUE(lignes.contains(QStringLiteral("Pdc volet+singularité = 24 Pa")));
        EXPECT_TRUE(lignes.contains(QStringLiteral("Débit de fuite max = 112")));
        EXPECT_TRUE(Contient(lignes, QStringLiteral("Vitesse réelle théorique = ")));
    }
    // Print mode 1 drops the loss, real-flow, velocity and leak lines but keeps the nominal flow.
    const QStringList simple = ComposeRenduEtage(*colonne, e, 2, 1).TexteProduit();
    EXPECT_FALSE(Contient(simple, QStringLiteral("Pdc volet")));
    EXPECT_FALSE(Contient(simple, QStringLiteral("Débit réel")));
    EXPECT_FALSE(Contient(simple, QStringLiteral("Vitesse réelle")));
    EXPECT_FALSE(Contient(simple, QStringLiteral("Débit de fuite")));
    EXPECT_TRUE(simple.contains(QStringLiteral("Débit nominal = 3000 m3/h")));
    // Without a section there is no velocity line; an error flag says so.
    e.Section = 0;
    e.ErreurDebitOptimise = -1;
    const TRenduEtage r = ComposeRenduEtage(*colonne, e, 2, 0);
    EXPECT_FALSE(Contient(r.TexteProduit(), QStringLiteral("Vitesse réelle")));
    const auto pb = Morceau(r, QStringLiteral("Débit réel théorique"));
    ASSERT_TRUE(pb);
    EXPECT_EQ(pb->texte, QStringLiteral("Débit réel théorique = 4320 PB Ventilateur"));
    EXPECT_TRUE(pb->rouge);
}

TEST(PageRenduEtage, DebitReelRougeSurAmenee)
{
    struct Cas {
        uint32_t reel;
        bool rouge;
    };
    // The column here is a supply column with a nominal flow of 1000. A real flow of 2000 is
    // expected red and 1600 black.
    for (const Cas &c : {Cas{2000, true}, Cas{1600, false}}) {
        auto colonne = Colonne(1, 1000, 1);
        TEtage &e = Etage(*colonne, 1);
        e.DebitOptimise = c.reel;
        e.ErreurDebitOptimise = 0;
        const auto m = Morceau(ComposeRenduEtage(*colonne, e, 2, 0), QStringLiteral("Débit réel"));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->rouge, c.rouge) << c.reel;
    }
    // The same flows on an extraction conduit stay black.
    auto extraction = Colonne(1, 1000, 0);
    Etage(*extraction, 1).DebitOptimise = 2000;
    Etage(*extraction, 1).ErreurDebitOptimise = 0;
    EXPECT_FALSE(Morceau(ComposeRenduEtage(*extraction, Etage(*extraction, 1), 2, 0), QStringLiteral("Débit réel"))->rouge);
}

TEST(PageRenduEtage, PetiteVitesseRougeSaufLePlusGrandDebit)
{
    auto colonne = Colonne(2, 3000, 0);
    // Floor 2's nominal flow of 5000 is above floor 1's 3000, and both get the same low-speed real
    // flow. Only the floor with the smaller nominal flow is expected red.
    Etage(*colonne, 2).Debit = 5000;
    for (int n : {1, 2}) {
        TEtage &e = Etage(*colonne, n);
        e.DebitOptimisePetiteVitesse = 2500;
        e.ErreurDebitOptimisePetiteVitesse = 0;
    }
    const auto petit = Morceau(ComposeRenduEtage(*colonne, Etage(*colonne, 1), 3, 0), QStringLiteral("Débit réel PV"));
    const auto grand = Morceau(ComposeRenduEtage(*colonne, Etage(*colonne, 2), 3, 0), QStringLiteral("Débit réel PV"));
    ASSERT_TRUE(petit && grand);
    EXPECT_TRUE(petit->rouge);
    EXPECT_FALSE(grand->rouge);
}

TEST(PageRenduEtage, SansProduitEtSoucheQuiEffaceLesDebits)
{
    auto colonne = Colonne(2, 3000, 1);
    TEtage &vide = Etage(*colonne, 2);
    vide.ComposantPose = false;
    // A floor with no product is still drawn: its product cell is empty, its level stays, and the
    // image shows the bare column.
    const TRenduEtage r = ComposeRenduEtage(*colonne, vide, 3, 0);
    EXPECT_TRUE(r.Dessine);
    EXPECT_TRUE(r.Produit.empty());
    EXPECT_FALSE(r.Niveau.empty());
    EXPECT_TRUE(r.Image.endsWith(QStringLiteral("Colonne_seule.jpg")));

    TEtage &e = Etage(*colonne, 1);
    e.DebitOptimise = 2500;
    e.DebitDeFuite = 40;
    TEtage &t = Etage(*colonne, 0);
    t.ComposantPose = true;
    t.FormatVentil = 2;
    t.AutoChange = 1;
    t.SetLibelle(QStringLiteral("2 * KH 514(600x600)"));
    // Composing the fan row's render is expected to zero the real flow and leak of floor 1, so
    // this call changes other floors of the column as well as building the warning.
    const TRenduEtage souche = ComposeRenduEtage(*colonne, t, 3, 0);
    EXPECT_EQ(e.DebitOptimise, 0u);
    EXPECT_EQ(e.DebitDeFuite, 0.0);
    EXPECT_TRUE(souche.Avertissement);
    EXPECT_TRUE(souche.TexteProduit().contains(
        QStringLiteral("Conduit d'amenée d'air naturel non conforme au § 3.4.1 de l'IT246")));
}

TEST(PageRenduEtage, OuvrantSansDebitsReels)
{
    auto colonne = Colonne(1, 3000, 1);
    TEtage &o = Etage(*colonne, 1);
    o.Nature = NatureOuvrant;
    o.FormatVentil = 5;
    o.Grille = 0;
    o.GrilleExterieure = 6;
    o.DebitOptimise = 2500;
    // On an opening, the loss line is labelled for the opening, and no real-flow line appears even
    // though DebitOptimise is set.
    const QStringList lignes = ComposeRenduEtage(*colonne, o, 2, 0).TexteProduit();
    EXPECT_TRUE(lignes.contains(QStringLiteral("Grille intérieure: QWAP 007")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("Grille Ext.: QWPP sans CC")));
    EXPECT_TRUE(Contient(lignes, QStringLiteral("Pdc ouvrant+singularité = ")));
    EXPECT_FALSE(Contient(lignes, QStringLiteral("Débit réel")));
}
