// The roof network listing: pieces of one section merged (lengths summed,
// elbows and transformations counted), in order of first appearance, and the
// comment rows written from them.
#include <gtest/gtest.h>

#include "ListeMaterielSupport.h"
#include "ProjectQuote/Engine/ListeMateriel/ReseauTerrasse.h"
#include "StudyModel/Engine/Etude/Colonne.h"

using namespace ListeSupport;

namespace {

// In the cases below, nature 0 is a straight piece whose carac is a length, 1 an elbow whose carac
// is its kind, and 2 a transformation. Family 0 prints largeur x hauteur and family 1 prints the
// diameter.
struct Piece {
    int32_t nature, famille;
    uint32_t diametre, hauteur, largeur;
    const char *carac;
};

// The network holds exactly these pieces (a new floor's networks hold one).
void Remplit(TReseau &reseau, const Piece &depart, std::initializer_list<Piece> pieces)
{
    // Clearing first means a network that already holds pieces ends up with only those passed in.
    reseau.Liste.Clear();
    // The departure section is the upstream side of the first transformation. For example, an R600
    // departure makes a rectangular transformation print 600x400/800x500.
    reseau.Depart.Nature = depart.nature;
    reseau.Depart.Famille = depart.famille;
    reseau.Depart.Diametre = depart.diametre;
    reseau.Depart.Hauteur = depart.hauteur;
    reseau.Depart.Largeur = depart.largeur;
    for (const Piece &p : pieces) {
        // AjouteComposant returns the new piece, and its sizes are set after it is added.
        TComposant *c = reseau.AjouteComposant(p.nature, p.famille, QString::fromUtf8(p.carac));
        c->Diametre = p.diametre;
        c->Hauteur = p.hauteur;
        c->Largeur = p.largeur;
    }
}

// The texts of the listing of one network, as the per-line list words them.
QStringList Listing(const Piece &depart, std::initializer_list<Piece> pieces)
{
    TReseau reseau;
    Remplit(reseau, depart, pieces);
    TListeComposants cumul;
    // This call order fixes the listing order: straight pieces, then elbows, then transformations.
    // Within each kind, pieces appear in order of first appearance, which is why the straight D500
    // piece comes before the transformations that surround it.
    CumulerLineaires(reseau, cumul);
    CumulerCoudes(reseau, cumul);
    CumulerTransformations(reseau, cumul);
    QStringList textes;
    for (const TComposant *e : cumul)
        textes << TexteElementReseau(*e, QStringLiteral("Transformation"));
    return textes;
}

// Largeur 600 and hauteur 400, which prints as 600x400. AUCUN uses nature and family -1.
const Piece R600{0, 0, 0, 400, 600, ""};
const Piece AUCUN{-1, -1, 0, 0, 0, ""};

TEST(ReseauTerrasse, RegroupementDesPieces)
{
    // Both 1500 and 2500 are summed into 4000. Among the D500 pieces, "abc" counts 0, leaving
    // 1000. The lone D400 piece keeps its text "x". Elbows merge only when their carac text is
    // identical, so the three "01" become x3. A transformation's upstream side is the section
    // before it, so D0/500 follows the rectangular departure and the four transformations stay
    // separate.
    const struct {
        const char *cas;
        Piece depart;
        std::initializer_list<Piece> pieces;
        QStringList attendu;
    } cas[] = {
        {"deux droits de même section", AUCUN,
         {{0, 0, 0, 400, 600, "1500"}, {0, 0, 0, 400, 600, "2500"}},
         {"Linéaire Rect. 600x400mm Long. = 4000mm"}},
        {"une longueur qui n'est pas un nombre compte 0", AUCUN,
         {{0, 1, 500, 0, 0, "abc"}, {0, 1, 500, 0, 0, "1000"}, {0, 1, 400, 0, 0, "x"}},
         {"Linéaire Circ. D500mm Long. = 1000mm", "Linéaire Circ. D400mm Long. = xmm"}},
        {"coudes de genres différents, trois identiques", AUCUN,
         {{1, 0, 0, 400, 600, "01"}, {1, 0, 0, 400, 600, "00"}, {1, 0, 0, 400, 600, "01"}, {1, 0, 0, 400, 600, "1"},
          {1, 0, 0, 400, 600, "01"}, {1, 0, 0, 400, 600, "7"}},
         {"Coude Rect. 600x400mm 90° à aubes (x3)", "Coude Rect. 600x400mm 90° (x1)", "Coude Rect. 600x400mm 45° (x1)",
          "Coude Rect. 600x400mm (x1)"}},
        {"transformations d'amonts différents", R600,
         {{2, 1, 500, 0, 0, ""}, {0, 1, 500, 0, 0, "200"}, {2, 1, 400, 0, 0, ""}, {2, 1, 500, 0, 0, ""},
          {2, 1, 500, 0, 0, ""}},
         {"Linéaire Circ. D500mm Long. = 200mm", "Transformation Circ. D0/500mm (x1)",
          "Transformation Circ. D500/400mm (x1)", "Transformation Circ. D400/500mm (x1)",
          "Transformation Circ. D500/500mm (x1)"}},
        {"transformation rectangulaire depuis le départ", R600,
         {{2, 0, 0, 500, 800, ""}},
         {"Transformation Rect. 600x400/800x500mm (x1)"}},
        {"famille -1, natures 3 et 4 ignorées", AUCUN,
         {{0, -1, 0, 0, 0, "1000"}, {1, -1, 0, 0, 0, "01"}, {2, -1, 0, 0, 0, ""}, {3, 0, 0, 400, 600, ""},
          {4, 1, 400, 0, 0, "2"}},
         {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Listing(c.depart, c.pieces), c.attendu) << c.cas;
}

// Both networks listed into the same entries, in shorter words where a row
// is too narrow, the grouped list's word for a transformation.
TEST(ReseauTerrasse, RaccordementEtRefoulementDUnVentilateur)
{
    // The same network is checked through the per-line list and the grouped list.
    for (const bool regroupee : {false, true}) {
        TBatimentTmx etude(1);
        TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
        TEtage &v = AjouteEtage(c, 0, NatureTourelle);
        v.FormatVentil = 17;
        v.CodeArticle = QStringLiteral("11057603");
        v.CbMorbuliDesenfumage = v.CbMorbuliFace = v.CbMorbuliRaccordement = false;
        // The connection network holds an R600 elbow and a straight 1000x500 run of 12000 mm.
        Remplit(v.ReseauRaccordement, R600, {{1, 0, 0, 400, 600, "01"}, {0, 0, 0, 500, 1000, "12000"}});
        // The discharge network starts at D400, which becomes the upstream side of its
        // transformation. Its elbow matches the connection network's elbow.
        Remplit(v.ReseauRefoulement, {0, 1, 400, 0, 0, ""}, {{2, 1, 500, 0, 0, ""}, {1, 0, 0, 400, 600, "01"}});
        TTableLignesMateriel table;
        std::vector<TEtageStock> familles;
        // The table is reused across calls. Only rows up to res.Lignes are read, and among them
        // only COMM rows.
        const auto rangees = [&](bool refoulement) {
            v.CBRefoulement = refoulement;
            const TResultatListeMateriel res =
                regroupee ? CreationListeMaterielOption2(etude, SourcesLivrees().sources(), table, familles)
                          : CreationListeMateriel(etude, SourcesLivrees().sources(), table);
            QStringList textes;
            for (int i = 1; i <= res.Lignes; ++i)
                if (table.Ligne(i)->CodeLigne.Texte() == QLatin1String("COMM"))
                    textes << table.Ligne(i)->DesignationLigne.Texte();
            // The per-line list's first two comment rows are dropped before comparing, while the
            // grouped list is compared whole.
            return textes.mid(regroupee ? 0 : 2);
        };
        // Without the discharge flag the discharge network is not listed. A
        // text longer than the row goes in shorter words, its numbers whole.
        EXPECT_EQ(rangees(false), QStringList({"Reseau Terrasse", "Linéaire Rect. 1000x500mm L=12000mm",
                                               "Coude R600x400mm 90° aubes (x1)"}));
        // With discharge enabled, the two identical elbows merge into x2 and the D400/500
        // transformation is added. The straight run appears once because only the connection
        // network has one.
        EXPECT_EQ(rangees(true), QStringList({"Reseau Terrasse", "Linéaire Rect. 1000x500mm L=12000mm",
                                              "Coude R600x400mm 90° aubes (x2)", "Transf. Circ. D400/500mm (x1)"}));
    }
    // The whole texts before the cut.
    EXPECT_EQ(Listing(AUCUN, {{1, 0, 0, 400, 600, "01"}, {1, 0, 0, 400, 600, "01"}}),
              QStringList({"Coude Rect. 600x400mm 90° à aubes (x2)"}));
}

TEST(ReseauTerrasse, SansPieceNiEnTete)
{
    TBatimentTmx etude(1);
    TColonne &c = AjouteColonne(etude, QStringLiteral("VH1"));
    TEtage &v = AjouteEtage(c, 0, NatureTourelle);
    v.FormatVentil = 17;
    v.CodeArticle = QStringLiteral("11057603");
    // The only piece is nature 3, which is ignored, so the network has nothing to list.
    Remplit(v.ReseauRaccordement, R600, {{3, 0, 0, 400, 600, ""}});
    TTableLignesMateriel table;
    const TResultatListeMateriel r = CreationListeMateriel(etude, SourcesLivrees().sources(), table);
    // No row may carry the header text, so a header is written only when a network has pieces to
    // list.
    for (int i = 1; i <= r.Lignes; ++i)
        EXPECT_NE(table.Ligne(i)->DesignationLigne.Texte(), QStringLiteral("Reseau Terrasse"));
}

} // namespace
