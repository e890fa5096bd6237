// The shipped sample data of Donnees/: every loader reads it without a
// problem, every file a row names resolves, every family the shutter searches
// look up finds a row with sizes, free areas are physical and article codes
// unique, and every grille other screens name is there with its sizes.
#include "common/TestSupport.h"

#include "FanSelection/Engine/Catalogues/ChargementGrilles.h"
#include "FanSelection/Engine/Catalogues/ChargementVolets.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Catalogues/CheminFichierDonnees.h"
#include "FanSelection/Engine/Catalogues/RechCaracValeur.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Folder of the shipped data, found from the source tree and given with no trailing separator,
// unlike the Ressource/ paths below.
QString dossierDonnees() { return TestSupport::sourcePath(QStringLiteral("Donnees")); }

// Loads the shutters and outside grilles once for the whole suite, so every TEST_F below reads the
// same lists. The objects are created in SetUpTestSuite and deleted in TearDownTestSuite.
class CatalogueDonneesLivrees : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        volets = new TLstVolets;
        grilles = new TLstGrilles;
        listes = new TListesTaillesSorties;
        erreurs = new QStringList;
        // Both loaders append their problems to the one shared list, and the grille loader also
        // fills the outlet-size lists. The return values are kept for ChargementSansProbleme to
        // check.
        voletsCharges = Charge_Structure_Volet(*volets, dossierDonnees(), erreurs);
        grillesChargees = Charge_Structure_Grilles_Exterieures(*grilles, dossierDonnees(), listes, erreurs);
    }
    static void TearDownTestSuite()
    {
        delete volets;
        delete grilles;
        delete listes;
        delete erreurs;
    }
    // Static inline members need no definition outside the class; they stay null until
    // SetUpTestSuite runs.
    static inline TLstVolets *volets = nullptr;
    static inline TLstGrilles *grilles = nullptr;
    static inline TListesTaillesSorties *listes = nullptr;
    static inline QStringList *erreurs = nullptr;
    static inline bool voletsCharges = false;
    static inline bool grillesChargees = false;
};

// True as soon as one free-area height has at least one width; a shutter whose every width list is
// empty has no size to offer.
bool aDesTailles(const TVolet &v)
{
    for (const TPassage_Libre &p : v.Passage_Libre)
        if (!p.Largeur.empty())
            return true;
    return false;
}

} // namespace

TEST_F(CatalogueDonneesLivrees, ChargementSansProbleme)
{
    EXPECT_TRUE(voletsCharges);
    EXPECT_TRUE(grillesChargees);
    // The shared list is joined line by line into the failure message, so every problem met while
    // loading is shown.
    EXPECT_TRUE(erreurs->isEmpty()) << erreurs->join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(volets->size(), 60u);
    for (const TVolet &v : *volets) {
        QString chemin;
        // Each row's free-area file must resolve inside the data folder and be a real file; the
        // ASSERT stops at the first row that does not resolve.
        ASSERT_TRUE(CheminDansDossier(dossierDonnees(), v.Fichier_Passage_Libre, chemin)) << v.Designation.toStdString();
        EXPECT_TRUE(QFileInfo(chemin).isFile()) << chemin.toStdString();
        EXPECT_TRUE(aDesTailles(v)) << v.Designation.toStdString();
    }
}

// Every look-up the column page, the shutter mode and the project page make.
TEST_F(CatalogueDonneesLivrees, ChaqueRechercheTrouveSesLignes)
{
    // A negative index means the look-up found no row. The ASSERT_GE leaves only this lambda, so
    // the loops go on with the next look-up. The row must also be of the expected family and have
    // sizes.
    auto verifie = [&](int indice, int famille, const char *quoi) {
        ASSERT_GE(indice, 0) << quoi;
        const TVolet &v = (*volets)[static_cast<size_t>(indice)];
        EXPECT_EQ(v.FamilleVolet, famille) << quoi;
        EXPECT_TRUE(aDesTailles(v)) << quoi;
    };
    // Two values of type, then every feu and moteur: 18 look-ups each for 1V and 2V, all of family
    // 0. With 1 in the next position, feu 0..1 and three grille values, the rows are of family 1.
    for (int type = 0; type <= 1; ++type) {
        for (int feu = 0; feu <= 2; ++feu)
            for (int moteur = 0; moteur <= 2; ++moteur) {
                verifie(Get_Code_Article_1V(*volets, type, feu, moteur, 0, 0), 0, "Dujamir 1V");
                verifie(Get_Code_Article_2V(*volets, type, feu, moteur, 0, 0), 0, "Dujamir 2V");
            }
        for (int feu = 0; feu <= 1; ++feu)
            for (int grille = 0; grille <= 2; ++grille) {
                verifie(Get_Code_Article_1V(*volets, type, feu, 0, 1, grille), 1, "Krabel 1V");
                verifie(Get_Code_Article_2V(*volets, type, feu, 0, 1, grille), 1, "Krabel 2V");
            }
    }
    for (int feu = 0; feu <= 1; ++feu) {
        // Types 3 and 5, with -1 where the others pass 0 or 1, reach family -1 rows. The Zobu row
        // holds one article code per width at each height, and the Hovimat designation follows
        // feu.
        const int zobu = Get_Code_Article_1V(*volets, 3, feu, 2, -1, 0);
        verifie(zobu, -1, "Zobu");
        EXPECT_EQ((*volets)[static_cast<size_t>(zobu)].Code_Article, QStringLiteral("Zobu"));
        for (const TPassage_Libre &p : (*volets)[static_cast<size_t>(zobu)].Passage_Libre)
            EXPECT_EQ(static_cast<size_t>(p.CodeArticle.size()), p.Largeur.size());

        const int hovimat = Get_Code_Article_1V(*volets, 5, feu, 2, -1, 0);
        verifie(hovimat, -1, "Hovimat");
        EXPECT_EQ((*volets)[static_cast<size_t>(hovimat)].Designation,
                  feu == 0 ? QStringLiteral("Hovimat El 90 S") : QStringLiteral("Hovimat El 120 S"));
        for (const TPassage_Libre &p : (*volets)[static_cast<size_t>(hovimat)].Passage_Libre)
            EXPECT_EQ(p.CoefK.size(), p.Largeur.size()); // every size present: coefficients align with widths
    }
    // Type 4 and feu 4 pick, by the moteur position, one of these four rows in this order.
    const char *const ouvrants[] = {"Brodimexa", "Fenlurk Lames 2013", "Fenlurk Panneau 2012", "Sepluk"};
    for (int produit = 0; produit < 4; ++produit) {
        const int i = Get_Code_Article_1V(*volets, 4, 4, produit, -1, 0);
        verifie(i, -1, ouvrants[produit]);
        EXPECT_EQ((*volets)[static_cast<size_t>(i)].Designation, QString::fromLatin1(ouvrants[produit]));
    }
    // The four blade-shutter option files.
    TLstVolets copie = *volets;
    // Reloading works on a copy, so the suite's shared list stays as loaded. The two bits of
    // options give the four flag pairs: 0, 1, 2 and 3 give (false,false), (true,false),
    // (false,true) and (true,true).
    const int fenlurk = Get_Code_Article_1V(copie, 4, 4, 1, -1, 0);
    for (int options = 0; options < 4; ++options) {
        QStringList problemes;
        EXPECT_TRUE(ChargementPassageLibreFenlurksLames2012(copie, fenlurk, options & 1, options & 2, dossierDonnees(),
                                                            &problemes));
        EXPECT_TRUE(aDesTailles(copie[static_cast<size_t>(fenlurk)])) << options;
    }
}

// Free areas below the nominal section and growing with the size.
TEST_F(CatalogueDonneesLivrees, SectionsPhysiques)
{
    for (const TVolet &v : *volets) {
        const TPassage_Libre *precedente = nullptr;
        for (const TPassage_Libre &p : v.Passage_Libre) {
            for (size_t i = 0; i < p.Largeur.size(); ++i) {
                // Nominal section of the cell is width times height over 10000, so 400 by 300
                // gives 12. The free area must lie strictly between 0 and it.
                const double nominale = static_cast<double>(p.Largeur[i]) * p.Hauteur / 10000.0;
                EXPECT_GT(p.Section[i], 0.0) << v.Designation.toStdString();
                EXPECT_LT(p.Section[i], nominale) << v.Designation.toStdString();
                // Within one height, sections rise strictly along the width list.
                if (i > 0) {
                    EXPECT_GT(p.Section[i], p.Section[i - 1]) << v.Designation.toStdString();
                }
                // Against the previous height, the same width must give a larger section.
                // precedente is reset for each shutter, so the first height has nothing to compare
                // with.
                for (size_t j = 0; precedente && j < precedente->Largeur.size(); ++j) {
                    if (precedente->Largeur[j] == p.Largeur[i]) {
                        EXPECT_GT(p.Section[i], precedente->Section[j]) << v.Designation.toStdString();
                    }
                }
            }
            precedente = &p;
        }
    }
}

TEST_F(CatalogueDonneesLivrees, CodesArticleUniques)
{
    QSet<QString> codes;
    // Every code must have 8 characters and appear only once across all shutters and grilles; a
    // duplicate fails at its second sighting.
    auto ajoute = [&](const QString &code, const std::string &ou) {
        EXPECT_EQ(code.size(), 8) << ou << " " << code.toStdString();
        EXPECT_FALSE(codes.contains(code)) << ou << " " << code.toStdString();
        codes.insert(code);
    };
    for (const TVolet &v : *volets) {
        // A shutter whose Code_Article is "Zobu" carries its codes per width, which the next loop
        // checks.
        if (v.Code_Article != QStringLiteral("Zobu"))
            ajoute(v.Code_Article, v.Designation.toStdString());
        for (const TPassage_Libre &p : v.Passage_Libre)
            for (const QString &code : p.CodeArticle)
                ajoute(code, v.Designation.toStdString());
    }
    for (const TGrilleExterieure &g : *grilles)
        for (const TDimensionsGrille &d : g.Dimensions) {
            // "0" marks a size the grille does not have, so it is skipped rather than counted as a
            // duplicate.
            for (const QStringList *liste : {&d.CodeArticle, &d.CodeContreCadre})
                for (const QString &code : *liste)
                    if (code != QStringLiteral("0"))
                        ajoute(code, g.Designation.toStdString());
        }
}

TEST_F(CatalogueDonneesLivrees, GrillesNommeesAvecLeursTailles)
{
    const char *const noms[] = {"KH 514", "KT 514", "KH 514 Standard", "KVK 387 Standard", "KM 512 Standard",
                                "Sortie de Toit Standard Ardoise", "Sortie de Toit Standard Tuile",
                                "Visiere pare-pluie"};
    // There are as many grilles as names, and each name must be found.
    ASSERT_EQ(grilles->size(), std::size(noms));
    for (const char *nom : noms) {
        // A negative index means no grille of that name.
        const int i = IndiceGrilleExterieure(*grilles, QString::fromLatin1(nom));
        ASSERT_GE(i, 0) << nom;
        const TGrilleExterieure &g = (*grilles)[static_cast<size_t>(i)];
        ASSERT_FALSE(g.Dimensions.empty()) << nom;
        int tailles = 0;
        for (const TDimensionsGrille &d : g.Dimensions) {
            ASSERT_EQ(d.AK.size(), d.Largeur.size()) << nom;
            ASSERT_EQ(static_cast<size_t>(d.CodeArticle.size()), d.Largeur.size()) << nom;
            for (size_t k = 0; k < d.Largeur.size(); ++k) {
                // A size exists when its code is not "0", and exactly then its AK is positive. AK
                // stays below width times height over 1e6, so 600 by 500 allows less than 0.3.
                const bool existe = d.CodeArticle.at(static_cast<qsizetype>(k)) != QStringLiteral("0");
                EXPECT_EQ(existe, d.AK[k] > 0.0) << nom << " " << d.Hauteur << "x" << d.Largeur[k];
                EXPECT_LT(d.AK[k], static_cast<double>(d.Largeur[k]) * d.Hauteur / 1e6) << nom;
                tailles += existe;
            }
        }
        // Each grille must have at least four sizes that exist.
        EXPECT_GT(tailles, 3) << nom;
    }
    // The outlet-size lists of the column page.
    EXPECT_EQ(listes->cbHauteurSP, (QStringList{"300", "400", "500", "600", "800"}));
    // The outlet lists for width and depth equal the height list.
    EXPECT_EQ(listes->cbLargeurSP, listes->cbHauteurSP);
    EXPECT_EQ(listes->cbProfondeurSP, listes->cbHauteurSP);
    EXPECT_TRUE(listes->cbLargeurSG.contains(QStringLiteral("600")));
    EXPECT_TRUE(listes->cbHauteurSG.contains(QStringLiteral("600")));
}

TEST(CatalogueDonneesLivreesCaracs, TableComplete)
{
    TRechCaracValeur table;
    ASSERT_TRUE(table.LoadFromCsv(dossierDonnees()));
    ASSERT_GT(table.Count(), 30);
    for (int i = 0; i < table.Count(); ++i) {
        const TCaracValeur *cv = table.GetItem(i);
        // Every row has all four fields and a VALEUR without ';', so no line of the file had more
        // than four fields.
        EXPECT_FALSE(cv->CARAC.isEmpty() || cv->DesigCARAC.isEmpty() || cv->DesigVALEUR.isEmpty()
                     || cv->VALEUR.isEmpty() || cv->VALEUR.contains(QLatin1Char(';')))
            << i;
    }
    // A miss gives back the first argument, so each inequality proves the look-up found a row.
    EXPECT_NE(table.FindValeur(QStringLiteral("Caisson vissé"), QStringLiteral("CAISSON VISSE")),
              QStringLiteral("Caisson vissé"));
    EXPECT_NE(table.FindCarac(QStringLiteral("POULIE VARIABLE"), QStringLiteral("POULIE VARIABLE 400")),
              QStringLiteral("POULIE VARIABLE"));
}

// The shipped product catalogue: every article has its product, every
// picture its local file, every layout its column, and the Gurbix F400
// articles carry the abbreviation and codes the data sheet looks up.
TEST(CatalogueDonneesLivreesProduits, CatalogueComplet)
{
    const QString ressource = TestSupport::sourcePath(QStringLiteral("Ressource/"));
    const QString catalogue = ressource + QStringLiteral("Catalogue_Zelbor/");
    TClumberaNew c;
    c.LoadFromCsv(1, ressource, catalogue);
    ASSERT_GE(c.produits.size(), 3u);
    ASSERT_GE(c.articles.size(), 10u);
    ASSERT_FALSE(c.layouts.empty());
    EXPECT_FALSE(c.Titre.PrincipeFonctionnement.isEmpty());

    // Each picture needs a short name that names a file in the catalogue folder.
    auto imagesPresentes = [&](const std::vector<TClumberaNewVisuel> &visuels, const std::string &ou) {
        for (const TClumberaNewVisuel &v : visuels) {
            EXPECT_FALSE(v.NomImageShort.isEmpty()) << ou << " " << v.NomImageFull.toStdString();
            EXPECT_TRUE(QFileInfo(catalogue + v.NomImageShort).isFile()) << ou << " " << v.NomImageShort.toStdString();
        }
    };
    QSet<int> codes;
    for (const TClumberaNewArticle &a : c.articles) {
        const std::string ou = a.Abrege.toStdString();
        // Article codes must be unique, and the pair of abbreviation and code must find this very
        // article, compared by address.
        EXPECT_FALSE(codes.contains(a.codeArticle)) << ou;
        codes.insert(a.codeArticle);
        EXPECT_NE(c.GetProduitByProductId(a.PID), nullptr) << ou;
        EXPECT_EQ(c.GetArticleByAbregeAndCodeArticle(a.Abrege, a.codeArticle), &a) << ou;
        imagesPresentes(a.visuelPrincipalProduits, ou);
        imagesPresentes(a.visuelPrincipalReferences, ou);
        imagesPresentes(a.visuelPrincipalEncombrements, ou);
        for (const TClumberaNewArticleAccessoire &acc : a.Accessoires) {
            // An accessory picture is checked only when its long name is set.
            if (!acc.VisuelPrincipalReferenceLong.isEmpty()) {
                EXPECT_TRUE(QFileInfo(catalogue + acc.VisuelPrincipalReferenceShort).isFile()) << ou;
            }
        }
        // The dimension field must exist and hold an HTML table.
        const TClumberaNewField *dimensions = a.GetFieldByDicoId(QStringLiteral("DicoID_540"));
        ASSERT_NE(dimensions, nullptr) << ou;
        EXPECT_TRUE(dimensions->Texte.startsWith(QStringLiteral("<table"))) << ou;
    }
    for (const TClumberaNewProduit &p : c.produits) {
        const std::string ou = p.Pname.toStdString();
        EXPECT_FALSE(p.accroche.isEmpty()) << ou;
        EXPECT_FALSE(p.DomaineApplication.isEmpty()) << ou;
        for (const auto *liste : {&p.photovisuelPrincipals, &p.photovisuelEncombrements, &p.photovisuelEnSituations,
                                  &p.PictoConformiteCE, &p.PictoCertifieNF, &p.ErpVentilation.Pictos})
            imagesPresentes(*liste, ou);
    }
    // Every layout names a DicoId that has a title in the article header.
    for (const TClumberaNewLayoutDonneeDimensionnelle &l : c.layouts)
        EXPECT_FALSE(c.EnteteArticle.GetTitreByDicoId(l.DicoId).isEmpty()) << l.DicoId.toStdString();

    // The ten codes 11021191 to 11021200 are Gurbix F400 articles. With "_4P" appended,
    // getNouvelAbregeFromGurbix400 gives the abbreviation back unchanged.
    for (int code = 11021191; code <= 11021200; ++code) {
        const TClumberaNewArticle *a = c.GetArticleByCodeArticle(code);
        ASSERT_NE(a, nullptr) << code;
        EXPECT_TRUE(a->Abrege.startsWith(QStringLiteral("GURBIXF400_")));
        EXPECT_EQ(TClumberaNew::getNouvelAbregeFromGurbix400(a->Abrege + QStringLiteral("_4P")), a->Abrege);
    }

    // A catalogue fan finds its product by abbreviation and numeric article code.
    TBaseVentilateur gurbix;
    gurbix.Abrege = QStringLiteral("GURBIXF400_500_1V");
    gurbix.CodeArticleFert = QString::number(11021197);
    // For this fan the trailing "_1V" is dropped, and the shortened abbreviation with code
    // 11021197 finds an article.
    EXPECT_EQ(TClumberaNew::getNouvelAbregeFromGurbix400(gurbix), QStringLiteral("GURBIXF400_500"));
    EXPECT_NE(c.GetArticleByAbregeAndCodeArticle(TClumberaNew::getNouvelAbregeFromGurbix400(gurbix), 11021197), nullptr);
    TBaseVentilateur morbuli;
    morbuli.Abrege = QStringLiteral("MORBULI_6500_STD");
    morbuli.CodeArticle1 = QStringLiteral("11057603");
    // A fan known by its abbreviation and CodeArticle1 gets a description beginning with
    // "Caisson".
    EXPECT_TRUE(c.GetDescriptionVentilateurLight(morbuli).startsWith(QStringLiteral("Caisson")));
}

// What a product's page announces, "Débit jusqu'à N m³/h" (or "de A à N")
// and "Pression jusqu'à P Pa", is what its articles give: N the largest
// "Débit maximal" rounded up to the thousand, P the largest "Pression
// maximale" rounded up to 50 Pa.
TEST(CatalogueDonneesLivreesProduits, DebitEtPressionAnnoncesSontCeuxDesArticles)
{
    const QString ressource = TestSupport::sourcePath(QStringLiteral("Ressource/"));
    TClumberaNew c;
    c.LoadFromCsv(1, ressource, ressource + QStringLiteral("Catalogue_Zelbor/"));
    // Spaces in the announced figures are thousands separators and are removed before toInt, so
    // "12 000" gives 12000.
    const auto nombre = [](QString t) { return t.remove(QLatin1Char(' ')).toInt(); };
    // Matches either wording and captures the upper figure N.
    const QRegularExpression debit(QStringLiteral("Débit (?:jusqu'à|de [\\d ]+ à) ([\\d ]+) m³/h"));
    const QRegularExpression pression(QStringLiteral("Pression jusqu'à ([\\d ]+) Pa"));
    int annonces = 0;
    for (const TClumberaNewProduit &p : c.produits) {
        double debitMax = 0, pressionMax = 0;
        for (const TClumberaNewArticle &a : c.articles) {
            if (a.PID != p.PID)
                continue;
            // DicoID_500 feeds the flow maximum and DicoID_501 the pressure maximum. Each keeps
            // the largest value over the product's articles.
            for (const auto &[cle, maximum] : {std::pair{"DicoID_500", &debitMax}, std::pair{"DicoID_501", &pressionMax}})
                if (const TClumberaNewField *f = a.GetFieldByDicoId(QLatin1String(cle)))
                    *maximum = std::max(*maximum, f->Texte.toDouble());
        }
        const QString texte = p.CaracteristiquesPrincipales.join(QLatin1Char('\n'));
        const std::string ou = p.Pname.toStdString() + " : " + texte.toStdString();
        if (const auto m = debit.match(texte); m.hasMatch()) {
            // The largest flow is rounded up to the thousand, so 3250 must be announced as 4000.
            EXPECT_EQ(nombre(m.captured(1)), int(std::ceil(debitMax / 1000) * 1000)) << ou;
            ++annonces;
        }
        if (const auto m = pression.match(texte); m.hasMatch()) {
            // The largest pressure is rounded up to 50 Pa, so 612 must be announced as 650.
            EXPECT_EQ(nombre(m.captured(1)), int(std::ceil(pressionMax / 50) * 50)) << ou;
            ++annonces;
        }
    }
    // Products with no announcement are not checked, so at least ten matches prove the patterns
    // still fit the texts.
    EXPECT_GE(annonces, 10);
}

