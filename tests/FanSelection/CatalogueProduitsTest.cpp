// The product catalogue: columns found by key, pictures and their local
// names, accessories, prescriptions and headings, the look-ups of the fan
// data sheet, the list texts and the fan descriptions.
#include "CatalogueFixtures.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "StudyModel/Engine/TexteNombreFichier.h"

#include <gtest/gtest.h>

using CatalogueFixtures::DossierTemporaire;

namespace {

// A resource folder with its catalogue sub-folder.
struct Export {
    DossierTemporaire d;
    QString ressource() const { return d.chemin(); }
    // Picture mapping files go in this sub-folder, while the export files sit directly in the
    // resource folder.
    QString catalogue() const { return d.chemin() + QStringLiteral("Catalogue_Zelbor/"); }
    void articles(const QString &texte, const QString &langue = QStringLiteral("fr")) const
    {
        d.ecrit(QStringLiteral("export_abr_g_%1_.csv").arg(langue), texte);
    }
    void produits(const QString &texte, const QString &langue = QStringLiteral("fr")) const
    {
        d.ecrit(QStringLiteral("export_produit_%1_.csv").arg(langue), texte);
    }
    // Language 1 is French, as GetCodeLangue below gives; each call returns a freshly loaded
    // catalogue.
    TClumberaNew charge(int langue = 1) const
    {
        TClumberaNew c;
        c.LoadFromCsv(langue, ressource(), catalogue());
        return c;
    }
};

} // namespace

TEST(CatalogueProduits, NouvelAbregeGurbixF400)
{
    // With at least two non-empty parts between underscores, the first two are joined by one
    // underscore; with fewer, the text comes back unchanged, so "a_" keeps its underscore while
    // "_a_b" and "a__b_c" lose their empty parts.
    const struct { const char *abrege, *attendu; } cas[] = {
        {"a_b_c", "a_b"}, {"GURBIXF400_400_4P", "GURBIXF400_400"}, {"abc", "abc"}, {"a__b_c", "a_b"},
        {"_a_b", "a_b"}, {"a_", "a_"}, {"", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TClumberaNew::getNouvelAbregeFromGurbix400(QString::fromLatin1(c.abrege)), QString::fromLatin1(c.attendu))
            << c.abrege;
    // The overload reads only an Abrege member, so a local struct with that one field is enough.
    struct Ventilateur { QString Abrege; } v{QStringLiteral("GURBIXF400_355_6P_TRI")};
    EXPECT_EQ(TClumberaNew::getNouvelAbregeFromGurbix400(v), QStringLiteral("GURBIXF400_355"));
}

TEST(CatalogueProduits, ListesDuCatalogue)
{
    QStringList items;
    // Items split at ##NewItem## and a leading "> " is dropped; in the second item only the first
    // ##COMMA## becomes ";".
    TClumberaNew::GetEnum(QStringLiteral("> premier élément##NewItem##a##COMMA##b##COMMA##c"), items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("premier élément"), QStringLiteral("a;b##COMMA##c")}));
    // ##newline##, ##NEWITEM## and ##NewItem## all split. A leading bullet or one ">" is dropped,
    // so ">>" keeps one and a lone ">" gives an empty item that still counts. &amp; becomes "&".
    TClumberaNew::GetEnum(QStringLiteral("• x &amp; y##newline##>z##NEWITEM##>##NewItem##>> w"), items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("x & y"), QStringLiteral("z"), QString(), QStringLiteral("> w")}));
    // The list held four items, so the empty result shows that it is replaced, not appended to.
    TClumberaNew::GetEnum(QString(), items);
    EXPECT_TRUE(items.isEmpty());
}

TEST(CatalogueProduits, CodesLangueEtChamp)
{
    const struct { const char *code; int attendu; } cas[] = {
        {"fr", 1}, {"en", 2}, {"de", 3}, {"nl", 4}, {"es", 5}, {"it", 6}, {"FR", -1}, {"", -1}, {"pt", -1},
    };
    // Codes compare case-sensitively: "FR" gives -1, like an unknown or empty code.
    for (const auto &c : cas)
        EXPECT_EQ(TClumberaNew::GetCodeLangue(QString::fromLatin1(c.code)), c.attendu) << c.code;
    QString valeur, titre;
    // It starts true, so the first call proves that an empty value clears it.
    bool estValeur = true;
    TClumberaNew::GetChamp(QString(), QStringLiteral("T"), valeur, titre, estValeur);
    EXPECT_FALSE(estValeur);
    EXPECT_EQ(titre, QStringLiteral("T"));
    TClumberaNew::GetChamp(QStringLiteral("V"), QString(), valeur, titre, estValeur);
    EXPECT_TRUE(estValeur);
    EXPECT_EQ(valeur, QStringLiteral("V"));
}

// Columns are found by their key in any order; a missing column leaves its
// target empty; every field of the line is kept by key.
TEST(CatalogueProduits, ArticlesLusParCleDeColonne)
{
    Export e;
    // Two folder prefixes are mapped to the numbers 12 and 31; the third line has a number but no
    // folder.
    e.d.ecrit(QStringLiteral("Catalogue_Zelbor/MappingTable.csv"),
              QStringLiteral("12;\\\\pim\\medias\\\n31;C:\n99\n"));
    // The first line holds keys, the second titles, then the data. The keys are out of order and
    // include one unknown key and the keys of the third accessory slot.
    e.articles(QStringLiteral(
        "DicoID_140;Inconnue;DicoID_1919;PID;DicoID_132;DicoID_Legend_132;DicoID_225;DicoID_1802;"
        "DicoID_140 Accessoires 3;DicoID_225 Accessoires 3;RID Accessoires 3;DicoID_1845 Accessoires 3;DicoID_1845\n"
        "Code;Colonne inconnue;Abrégé;Produit;Visuel;Légende;Référence;Référence 2;Code acc.;Visuel acc.;RID;Libellé acc.;Libellé\n"
        "11021191;x;GURBIXF400_250;5101;\\\\pim\\medias\\plan.eps;Le plan;C:photo;\\\\autre\\img.png;11039160;"
        "\\\\pim\\medias\\acc.eps;R3;Pare-pluie;\"a;b\"\n"
        "11021191;;GURBIXF400_280;abc\n"
        "\n"
        "22;;;;;;;;;;;;;trop\n"));
    // The empty data line still makes an article, hence four.
    const TClumberaNew c = e.charge();
    ASSERT_EQ(c.articles.size(), 4u);
    EXPECT_EQ(c.EnteteArticle.fields.size(), 13u);
    EXPECT_EQ(c.EnteteArticle.GetTitreByDicoId(QStringLiteral("DicoID_1919")), QStringLiteral("Abrégé"));
    EXPECT_EQ(c.EnteteArticle.GetTitreByDicoId(QStringLiteral("Absente")), QString());

    const TClumberaNewArticle &a = c.articles[0];
    EXPECT_EQ(a.codeArticle, 11021191);
    EXPECT_EQ(a.Abrege, QStringLiteral("GURBIXF400_250"));
    EXPECT_EQ(a.PID, 5101);
    EXPECT_EQ(a.libellePrint, QStringLiteral("\"a;b\"")); // a quoted ';' does not cut, the quotes stay
    ASSERT_EQ(a.visuelPrincipalProduits.size(), 1u);
    // The mapped folder prefix gives way to its number and a dot, and the extension becomes .jpg:
    // plan.eps under prefix 12 gives 12.plan.jpg.
    EXPECT_EQ(a.visuelPrincipalProduits[0].NomImageShort, QStringLiteral("12.plan.jpg"));
    EXPECT_EQ(a.visuelPrincipalProduits[0].legende, QStringLiteral("Le plan"));
    // DicoID_225 and DicoID_1802 both feed the references, in column order.
    ASSERT_EQ(a.visuelPrincipalReferences.size(), 2u);
    EXPECT_EQ(a.visuelPrincipalReferences[0].NomImageShort, QStringLiteral("31.photo.jpg")); // no extension: added
    EXPECT_EQ(a.visuelPrincipalReferences[1].NomImageFull, QStringLiteral("\\\\autre\\img.png"));
    EXPECT_TRUE(a.visuelPrincipalReferences[1].NomImageShort.isEmpty()); // folder not mapped
    EXPECT_TRUE(a.visuelPrincipalEncombrements.empty());
    // Ten accessory slots always exist; the "Accessoires 3" columns fill index 2.
    ASSERT_EQ(a.Accessoires.size(), 10u);
    EXPECT_EQ(a.Accessoires[2].CodeArticle, 11039160);
    EXPECT_EQ(a.Accessoires[2].RID, QStringLiteral("R3"));
    EXPECT_EQ(a.Accessoires[2].LibellePrint, QStringLiteral("Pare-pluie"));
    EXPECT_EQ(a.Accessoires[2].VisuelPrincipalReferenceShort, QStringLiteral("12.acc.jpg"));
    EXPECT_TRUE(a.HasAccessoires());
    // A column with an unknown key is still stored as a field reachable by that key.
    ASSERT_NE(a.GetFieldByDicoId(QStringLiteral("Inconnue")), nullptr);
    EXPECT_EQ(a.GetFieldByDicoId(QStringLiteral("Inconnue"))->Texte, QStringLiteral("x"));
    EXPECT_EQ(a.GetFieldByDicoId(QStringLiteral("DicoID_9")), nullptr);

    EXPECT_EQ(c.articles[1].PID, 0); // not a number
    EXPECT_EQ(c.articles[1].fields.size(), 4u);
    // Ten empty slots do not count as accessories.
    EXPECT_FALSE(c.articles[1].HasAccessoires());
    EXPECT_EQ(c.articles[2].codeArticle, 0); // an empty line gives an empty article
    EXPECT_EQ(c.articles[2].Accessoires.size(), 10u);
    EXPECT_EQ(c.articles[3].fields.size(), 13u); // the field beyond the last key is not kept

    // The mapping line without a folder maps nothing.
    EXPECT_EQ(c.MappingTable.items.size(), 2u);
}

// Integer columns read as the program's number reader reads them, whatever
// the text: plain digits (up to the int limit and past it), signs, blanks,
// decimals, exponents, expressions, letters.
TEST(CatalogueProduits, EntiersCommeLeLecteurDeNombres)
{
    const char *const textes[] = {
        "0",          "7",          "007",        "123456789", "999999999", "1000000000", "2147483647", "2147483648",
        "99999999999", "-5",        "+5",         " 5",        "5 ",        "\t12",      "12.7",       "12,7",
        "-12.7",      "1e3",        "1E-2",       "2*3",       "10/4",      "5-8",        "3+",         "abc",
        "12abc",      "0x1F",       "١٢",         "",          "-",         ".5",         "0000000001", "00000000001",
    };
    // Both columns of a line hold the same text, so the code and the product number are read the
    // same way.
    QString lignes = QStringLiteral("DicoID_140;PID\nCode;Produit\n");
    for (const char *t : textes)
        lignes += QString::fromUtf8(t) + QLatin1Char(';') + QString::fromUtf8(t) + QLatin1Char('\n');
    Export e;
    e.articles(lignes);
    const TClumberaNew c = e.charge();
    // The empty text gives the line ";", which still makes an article.
    ASSERT_EQ(c.articles.size(), std::size(textes));
    for (size_t i = 0; i < std::size(textes); ++i) {
        // The expectation comes from the program's own reader, so the test checks agreement, not
        // fixed numbers.
        const int attendu = evalueEntier(QString::fromUtf8(textes[i]));
        EXPECT_EQ(c.articles[i].codeArticle, attendu) << textes[i];
        EXPECT_EQ(c.articles[i].PID, attendu) << textes[i];
    }
}

// The data sheet's look-ups: abbreviation and code, code alone, product.
TEST(CatalogueProduits, RecherchesDeLaFicheTechnique)
{
    Export e;
    // Two articles share code 100, one has an empty abbreviation, and X_3 points at product 9,
    // which does not exist.
    e.articles(QStringLiteral("DicoID_1919;DicoID_140;PID\nA;C;P\n"
                              "X_1;100;1\nX_2;100;2\n;200;3\nX_3;300;9\n"));
    // Product 1 has three description items, product 2 has two and product 3 has none.
    e.produits(QStringLiteral("PID;DicoID_106;DicoID_72\nP;A;D\n"
                              "1;Accroche 1;d1##NewItem##d2##NewItem##d3\n2;Accroche 2;d1##NewItem##d2\n3;Accroche 3;\n"));
    const TClumberaNew c = e.charge();
    EXPECT_EQ(c.GetArticleByAbregeAndCodeArticle(QStringLiteral("X_2"), 100), &c.articles[1]);
    // The code alone returns the first of the two articles with code 100.
    EXPECT_EQ(c.GetArticleByCodeArticle(100), &c.articles[0]);
    EXPECT_EQ(c.GetArticleByAbrege(QStringLiteral("X_2")), &c.articles[1]);
    // Both the abbreviation and the code must match.
    EXPECT_EQ(c.GetArticleByAbregeAndCodeArticle(QStringLiteral("X_1"), 200), nullptr);
    EXPECT_EQ(c.GetArticleByAbregeAndCodeArticle(QStringLiteral("Y"), 200), nullptr); // empty abbreviation...
    EXPECT_EQ(c.GetArticleByCodeArticle(200), &c.articles[2]);                         // ...found by code alone
    EXPECT_EQ(c.GetArticleByCodeArticle(999), nullptr);
    EXPECT_EQ(c.GetProduitByProductId(2), &c.produits[1]);
    EXPECT_EQ(c.GetProduitByProductId(9), nullptr);

    struct Cas { const char *abrege, *fert, *code1, *complete, *legere; };
    // The full text is the headline, then each item, separated by carriage returns. The light text
    // is product 1's three items, each led by a space, but the headline for product 2's two items
    // and product 3's none. CodeArticleFert wins over CodeArticle1 whenever it is set, even when
    // it is not a number, and an unknown abbreviation falls back to the code alone.
    const Cas cas[] = {
        {"X_1", "100", "300", "Accroche 1\rd1\rd2\rd3", " d1 d2 d3"},
        {"X_2", "", "100", "Accroche 2\rd1\rd2", "Accroche 2"},   // CodeArticle1 when CodeArticleFert is empty
        {"Z", "100", "", "Accroche 1\rd1\rd2\rd3", " d1 d2 d3"},  // code alone
        {"X_3", "300", "", "-", "-"},                             // article without product
        {"X_1", "abc", "100", "-", "-"},                          // not a code
        {"", "200", "", "Accroche 3", "Accroche 3"},
    };
    for (const Cas &k : cas) {
        // A local struct with just these three members is enough for both description calls.
        struct { QString Abrege, CodeArticleFert, CodeArticle1; } v{QString::fromLatin1(k.abrege),
                                                                   QString::fromLatin1(k.fert),
                                                                   QString::fromLatin1(k.code1)};
        EXPECT_EQ(c.GetDescriptionVentilateur(v), QString::fromLatin1(k.complete)) << k.abrege << k.fert;
        EXPECT_EQ(c.GetDescriptionVentilateurLight(v), QString::fromLatin1(k.legere)) << k.abrege << k.fert;
    }
}

TEST(CatalogueProduits, ProduitsEtTitresDuCatalogue)
{
    Export e;
    // Pictures under this folder map to 31.
    e.d.ecrit(QStringLiteral("Catalogue_Zelbor/MappingTable.csv"), QStringLiteral("31;\\\\pictos\\\n"));
    // The first data line has 15 fields and stops before the Certifié NF column; the second holds
    // its PID alone.
    e.produits(QStringLiteral(
        "PID;FID N2;Fname N2;DicoID_102;DicoID_111;DicoID_1248;DicoID_1913;DicoID_1911;DicoID_Legend_1911;"
        "DicoID_3270;DicoID_3070;DicoID_3269;DicoID_1904;DicoID_110;DicoID_1804;DicoID_1236\n"
        "Id;Famille;Nom famille;Principe;Services;ErP ventilation;Texte ErP;Picto;Légende;Type;Doc;Désignation;CE;"
        "Plan 1;Plan 4;Certifié NF\n"
        "7;12;Caissons;Principe 7;s1##NewItem##s2;Oui;t1;\\\\pictos\\erp.ai;ErP;Notice;D1;Doc 1;\\\\pictos\\ce.ai;"
        "\\\\pictos\\p1.eps;\\\\pictos\\p4.eps\n"
        "8\n"));
    const TClumberaNew c = e.charge();
    ASSERT_EQ(c.produits.size(), 2u);
    const TClumberaNewProduit &p = c.produits[0];
    EXPECT_EQ(p.PID, 7);
    EXPECT_EQ(p.FMID2, 12);
    EXPECT_EQ(p.FMName2, QStringLiteral("Caissons"));
    EXPECT_EQ(p.PrincipeFonctionnement, QStringLiteral("Principe 7"));
    // The services cell splits into items at ##NewItem##.
    EXPECT_EQ(p.servicesAssocies, (QStringList{QStringLiteral("s1"), QStringLiteral("s2")}));
    EXPECT_EQ(p.ErpVentilation.IsCertifie, QStringLiteral("Oui"));
    EXPECT_EQ(p.ErpVentilation.Texte, (QStringList{QStringLiteral("t1")}));
    ASSERT_EQ(p.ErpVentilation.Pictos.size(), 1u);
    EXPECT_EQ(p.ErpVentilation.Pictos[0].NomImageShort, QStringLiteral("31.erp.jpg"));
    EXPECT_EQ(p.ErpVentilation.Pictos[0].legende, QStringLiteral("ErP"));
    EXPECT_TRUE(p.ErpECS.Pictos.empty());
    // Four prescription slots always exist; the type, document and designation columns fill index
    // 1 and leave index 0 empty.
    ASSERT_EQ(p.Prescriptions.size(), 4u);
    EXPECT_EQ(p.Prescriptions[1].IdDoc, QStringLiteral("D1"));
    EXPECT_TRUE(p.Prescriptions[0].TypePrescription.isEmpty());
    ASSERT_EQ(p.photovisuelEncombrements.size(), 2u); // in the order of the columns' roles
    EXPECT_EQ(p.photovisuelEncombrements[1].NomImageShort, QStringLiteral("31.p4.jpg"));
    EXPECT_EQ(p.PictoConformiteCE.size(), 1u);
    EXPECT_EQ(c.produits[1].PID, 8);
    // A line holding only its PID still gets the four slots.
    EXPECT_EQ(c.produits[1].Prescriptions.size(), 4u);

    // Headings come from the titles of the columns the lines have.
    EXPECT_EQ(c.Titre.PrincipeFonctionnement, QStringLiteral("Principe"));
    EXPECT_EQ(c.Titre.ServicesAssocies, QStringLiteral("Services"));
    EXPECT_EQ(c.Titre.ERPVentilation, QStringLiteral("ErP ventilation"));
    EXPECT_EQ(c.Titre.CertifieNF, QString()); // the first line stops before it, the second lacks it
    // No column feeds Conception at all, so it stays empty.
    EXPECT_EQ(c.Titre.Conception, QString());
}

// The export files of the language, the layout file, and files too short or missing.
TEST(CatalogueProduits, LanguesEtFichiersIncomplets)
{
    Export e;
    // Each language file puts its language code in the abbreviation column, so the loaded
    // abbreviation shows which file was read; no nl or it file exists.
    for (const char *langue : {"fr", "en", "de", "es"}) {
        const QString l = QString::fromLatin1(langue);
        e.articles(QStringLiteral("DicoID_1919\nA\n%1\n").arg(l), l);
    }
    // Languages 1 and 8 read the French file, 3 the German, 5 the Spanish, and 2, 4, 6, 0, 10 and
    // 99 the English one.
    const struct { int langue; const char *fichier; } cas[] = {
        {1, "fr"}, {8, "fr"}, {2, "en"}, {4, "en"}, {6, "en"}, {10, "en"}, {0, "en"}, {99, "en"}, {3, "de"}, {5, "es"},
    };
    for (const auto &k : cas) {
        const TClumberaNew c = e.charge(k.langue);
        ASSERT_EQ(c.articles.size(), 1u) << k.langue;
        EXPECT_EQ(c.articles[0].Abrege, QString::fromLatin1(k.fichier)) << k.langue;
        // No product file was written in any language.
        EXPECT_TRUE(c.produits.empty());
    }

    // Keys gain the DicoID_ prefix, the second field is the section number and the third the unit.
    // The empty line is skipped and a key alone gets section 0, so three layouts.
    e.d.ecrit(QStringLiteral("VentilateursDonneeDimensionnelleUnit.csv"),
              QStringLiteral("entete\n540;41;\n500;40;m³/h;x\n\n530\n"));
    // This overwrites the French file with only its key and title lines.
    e.articles(QStringLiteral("DicoID_1919\nA\n"));
    TClumberaNew c = e.charge();
    EXPECT_TRUE(c.articles.empty()); // fewer than three lines
    EXPECT_TRUE(c.EnteteArticle.fields.empty());
    ASSERT_EQ(c.layouts.size(), 3u);
    EXPECT_EQ(c.layouts[0].DicoId, QStringLiteral("DicoID_540"));
    EXPECT_EQ(c.layouts[0].sectionId, 41);
    EXPECT_EQ(c.layouts[1].unite, QStringLiteral("m³/h"));
    EXPECT_EQ(c.layouts[2].sectionId, 0);

    // A reload empties what was there.
    DossierTemporaire vide;
    // Both folders hold no files at all, so every list read from them ends empty.
    c.LoadFromCsv(1, vide.chemin(), vide.chemin());
    EXPECT_TRUE(c.layouts.empty());
    EXPECT_TRUE(c.MappingTable.items.empty());
}
