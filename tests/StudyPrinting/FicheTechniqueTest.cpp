// The technical sheet: how a fan finds its catalogue article, the order of
// the sheet's parts and the sections it leaves out, and the section,
// accessory and certification tables.
#include "RapportFixtures.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"

#include <gtest/gtest.h>

using namespace RapportFixtures;

namespace {

// Notes each part of the sheet as one word (and its title or size).
class TFicheNotee : public ISortieFiche {
public:
    // Records the title with a prefix, so the expected list can check the text the walk builds:
    // "Titre AXE 1 (555)" comes from the fan name upper-cased and the article code in brackets.
    void TitreProduit(const QString &titre) override { parts << QStringLiteral("Titre ") + titre; }
    void Accroche(const QString &) override { parts << QStringLiteral("Accroche"); }
    // Only the number of pictures is kept. The minimal catalogue's single main visual gives
    // "Images 1".
    void ImagesEnLigne(const std::vector<const TClumberaNewVisuel *> &v) override
    {
        parts << QStringLiteral("Images %1").arg(v.size());
    }
    void TitreSection(const QString &titre) override { parts << titre; }
    // The complement flag tells the two text calls apart. The expected order has "texte+" straight
    // after the description list, and "texte" for the manufacturing text.
    void TexteCatalogue(const QString &, bool complement) override
    {
        parts << (complement ? QStringLiteral("texte+") : QStringLiteral("texte"));
    }
    void ListeTexte(const QStringList &, bool complement) override
    {
        parts << (complement ? QStringLiteral("liste+") : QStringLiteral("liste"));
    }
    // Section ends record nothing, so the lists compared below hold titles and contents only.
    void FinSection(bool) override {}
    void ImagesEmpilees(const std::vector<const TClumberaNewVisuel *> &v) override
    {
        parts << QStringLiteral("Pile %1").arg(v.size());
    }
    // Only the row count of the dimension table is noted. "T41 3" is the count the walk produces
    // for section 41 of the minimal article.
    void TableauEncombrement(const TTableau &t) override { parts << QStringLiteral("T41 %1").arg(t.GetNbLig()); }
    void TableauSection(const QString &titre, const TTableau &) override { parts << QStringLiteral("T ") + titre; }
    void Accessoires(const TClumberaNewArticle &) override { parts << QStringLiteral("Accessoires"); }
    void Certifications(const TClumberaNewProduit &) override { parts << QStringLiteral("Certifications"); }
    // Parts in call order. The tests compare whole lists, so any extra, missing or moved part
    // fails them.
    QStringList parts;
};

// The context holds a pointer to the catalogue given. That catalogue must outlive every use of the
// returned context, as the locals in the tests below do.
TContexteFiche Contexte(const TClumberaNew &catalogue)
{
    TContexteFiche c;
    c.catalogue = &catalogue;
    c.electriques = &Electriques();
    c.dossierCatalogue = Ressource(QStringLiteral("Catalogue_Zelbor/"));
    return c;
}

// A small catalogue: one article of one product, only some texts given.
TClumberaNew CatalogueMinimal()
{
    TClumberaNew c;
    // Each field key is bound to a section number and a unit: 541 to 41 (mm), 500 to 40 (m³/h),
    // 532 to 39 (none) and 552 to 43 (°C).
    c.layouts = {{QStringLiteral("DicoID_541"), 41, QStringLiteral("mm")},
                 {QStringLiteral("DicoID_500"), 40, QStringLiteral("m³/h")},
                 {QStringLiteral("DicoID_532"), 39, QString()},
                 {QStringLiteral("DicoID_552"), 43, QStringLiteral("°C")}};
    // Display names for three of the keys. Key 532 has none, and its value is a raw HTML table.
    c.EnteteArticle.fields = {{QStringLiteral("DicoID_541"), QStringLiteral("Diamètre")},
                              {QStringLiteral("DicoID_500"), QStringLiteral("Débit maximal")},
                              {QStringLiteral("DicoID_552"), QStringLiteral("Température")}};
    c.Titre.Conception = QStringLiteral("Conception");
    c.Titre.Fabrication = QStringLiteral("Fabrication");
    c.Titre.CertifieNF = QStringLiteral("Certifié NF");
    TClumberaNewArticle a;
    a.PID = 7;
    a.Abrege = QStringLiteral("AXE_1");
    a.codeArticle = 555;
    // One main picture and one dimension picture. These give "Images 1" at the top of the sheet
    // and "Pile 1" under ENCOMBREMENT.
    a.visuelPrincipalProduits = {{QStringLiteral("\\\\pim\\QUOBRIN.eps"), QStringLiteral("12.GURBIX.jpg"), QString()}};
    a.visuelPrincipalEncombrements = {{QStringLiteral("\\\\pim\\GURBIX_ENCOMBREMENT.eps"),
                                       QStringLiteral("12.GURBIX_ENCOMBREMENT.jpg"), QStringLiteral("Cotes")}};
    // "1##COMMA##5" is printed as "1,5". Field 552 has no value here, so section 43 yields an
    // empty table.
    a.fields = {{QStringLiteral("DicoID_541"), QStringLiteral("400")},
                {QStringLiteral("DicoID_500"), QStringLiteral("1##COMMA##5")},
                {QStringLiteral("DicoID_532"), QStringLiteral("<table><tr><td>x</td></tr></table>")}};
    c.articles.push_back(a);
    // The product shares the article's PID, which links them; the sheet's product texts come from
    // this record.
    TClumberaNewProduit p;
    p.PID = 7;
    p.accroche = QStringLiteral("Ventilateur hélicoïde");
    // A non-empty description. Clearing it below removes both the DESCRIPTION section and its
    // complement text.
    p.DescriptionProduit = QStringList{QStringLiteral("Hélice")};
    p.DescriptionDifferenciante = QStringLiteral("Virole acier");
    p.CaracteristiquesPrincipales = QStringList{QStringLiteral("F400")};
    p.Fabrication = QStringLiteral("France");
    c.produits.push_back(p);
    return c;
}

} // namespace

TEST(FicheTechnique, ArticleOfAFan)
{
    RemplitTextesInterface();
    // Some article codes map to another code for the sheet, for example 11021342 to 11021192. A
    // code that is already a target, or an unknown code such as 4711, comes back unchanged.
    EXPECT_EQ(CodeArticleFicheTechnique(QStringLiteral("11021342")), QStringLiteral("11021192"));
    EXPECT_EQ(CodeArticleFicheTechnique(QStringLiteral("11021340")), QStringLiteral("11021191"));
    EXPECT_EQ(CodeArticleFicheTechnique(QStringLiteral("11021386")), QStringLiteral("11021200"));
    EXPECT_EQ(CodeArticleFicheTechnique(QStringLiteral("11021191")), QStringLiteral("11021191"));
    EXPECT_EQ(CodeArticleFicheTechnique(QStringLiteral("4711")), QStringLiteral("4711"));

    const auto fans = CatalogueVentilateurs();
    struct Cas {
        const char *abrege;
        int code; // 0: no sheet
    };
    // Each fan is looked up by its abbreviation in the shipped fan catalogue. The article found
    // must carry the listed code.
    for (const Cas &c : {Cas{"GURBIXF400_560_2V", 11021198}, Cas{"GURBIXF400_500_1V", 11021197},
                         Cas{"ZUMERAK_F400_225", 11039000}, Cas{"GURBIX_500_2V", 11021109},
                         Cas{"WistoreLAG_R_400_4P", 11039270}, Cas{"QUOBRIN_F400_400", 11062400}}) {
        const TBaseVentilateur *v = fans->GetVentilateurByAbrege(QLatin1String(c.abrege));
        ASSERT_NE(v, nullptr) << c.abrege;
        const TArticleFiche f = TrouveArticleFiche(Produits(), *v);
        EXPECT_EQ(bool(f), c.code != 0) << c.abrege;
        if (f) {
            EXPECT_EQ(f.article->codeArticle, c.code) << c.abrege;
        }
    }
    // Outside the mapped range a mapped code is looked up as it is.
    TBaseVentilateur autre;
    autre.Abrege = QStringLiteral("GURBIX_TEST");
    autre.CodeArticle1 = QStringLiteral("11021342");
    EXPECT_FALSE(TrouveArticleFiche(Produits(), autre));
    autre.Abrege = QStringLiteral("GURBIXF400_280_TEST");
    EXPECT_EQ(TrouveArticleFiche(Produits(), autre).article->codeArticle, 11021192);
}

TEST(FicheTechnique, OrderOfThePartsAndEmptySections)
{
    RemplitTextesInterface();
    const TClumberaNew catalogue = CatalogueMinimal();
    const TContexteFiche c = Contexte(catalogue);
    TBaseVentilateur v;
    v.Nom = QStringLiteral("Axe 1");
    v.Abrege = QStringLiteral("AXE_1");
    v.CodeArticle1 = QStringLiteral("555");
    const TArticleFiche f = TrouveArticleFiche(catalogue, v);
    ASSERT_TRUE(f);

    const QStringList debut{"Titre AXE 1 (555)", "Accroche", "Images 1"};
    const QStringList encombrement{"ENCOMBREMENT", "Pile 1", "T41 3"};
    // The catalogue has a Conception title but the product gives no Conception text, and no such
    // section is expected. FABRICATION appears because the product names its manufacturing place.
    QStringList milieu{"DESCRIPTION", "liste", "texte+", "CARACTÉRISTIQUES", "liste", "FABRICATION", "texte"};
    // The walk ends with the acoustic and aeraulic tables and then the certifications. No
    // accessory part is expected for this article.
    const QStringList fin{"T CARACTÉRISTIQUES ACOUSTIQUE", "T CARACTÉRISTIQUES AÉRAULIQUE", "Certifications"};

    TFicheNotee axial;
    // With the third argument true, the dimensions follow the pictures at once; with false, they
    // come after the middle sections.
    ParcourtFicheTechnique(v, f, true, c, axial);
    EXPECT_EQ(axial.parts, debut + encombrement + milieu + fin);
    TFicheNotee autre;
    ParcourtFicheTechnique(v, f, false, c, autre);
    EXPECT_EQ(autre.parts, debut + milieu + encombrement + fin);

    // Without a description the complement goes too.
    TClumberaNew sansDescription = CatalogueMinimal();
    // Only the description list is cleared; the differentiating description stays, yet its
    // "texte+" is expected to go as well.
    sansDescription.produits[0].DescriptionProduit.clear();
    TFicheNotee s;
    ParcourtFicheTechnique(v, TrouveArticleFiche(sansDescription, v), false, Contexte(sansDescription), s);
    EXPECT_FALSE(s.parts.contains(QStringLiteral("DESCRIPTION")));
    EXPECT_FALSE(s.parts.contains(QStringLiteral("texte+")));

    // No article: no sheet.
    TFicheNotee rien;
    // Code 556 matches no article, so the walk emits no part at all.
    v.CodeArticle1 = QStringLiteral("556");
    ParcourtFicheTechnique(v, TrouveArticleFiche(catalogue, v), false, c, rien);
    EXPECT_TRUE(rien.parts.isEmpty());
}

TEST(FicheTechnique, SectionTables)
{
    RemplitTextesInterface();
    const TClumberaNew catalogue = CatalogueMinimal();
    const TContexteFiche c = Contexte(catalogue);
    TBaseVentilateur v;
    const TClumberaNewArticle &a = catalogue.articles[0];

    // Units in the titles, values left-aligned; "##COMMA##" is a comma.
    auto t = TableauDonneesElectriques(40, v, a, 0, true, c);
    ASSERT_EQ(t->GetNbLig(), 2);
    EXPECT_EQ(t->lignes[0]->cases[0]->texte, QStringList{"Débit maximal (m³/h)"});
    EXPECT_TRUE(t->lignes[0]->cases[0]->gras);
    EXPECT_EQ(t->lignes[1]->cases[0]->texte, QStringList{"1,5"});
    EXPECT_FALSE(t->lignes[1]->cases[0]->centre);
    EXPECT_EQ(t->fontSize, 12); // 9 points on paper
    // Units in a line of their own, everything centred.
    t = TableauDonneesElectriques(41, v, a, 0, false, c);
    ASSERT_EQ(t->GetNbLig(), 3);
    EXPECT_EQ(t->lignes[1]->cases[0]->texte, QStringList{"(mm)"});
    EXPECT_TRUE(t->lignes[2]->cases[0]->centre);
    // An HTML table goes to the raw tables; a section without texts has no lines.
    t = TableauDonneesElectriques(39, v, a, 4, false, c);
    EXPECT_EQ(t->GetNbLig(), 0);
    EXPECT_EQ(t->TableauxBrutes.size(), 1);
    EXPECT_EQ(t->wcaseMaxCm, 4);
    EXPECT_EQ(TableauDonneesElectriques(43, v, a, 0, true, c)->GetNbLig(), 0);
    // Section 42 of a fan with motor data: the motor's six columns.
    v.Abrege = QStringLiteral("GURBIX_500_2V");
    t = TableauDonneesElectriques(42, v, a, 0, true, c);
    ASSERT_EQ(t->GetNbLig(), 2);
    ASSERT_EQ(t->lignes[0]->cases.size(), 6u);
    EXPECT_EQ(t->lignes[0]->cases[4]->texte, QStringList{"Nombre de pôles"});
    EXPECT_EQ(t->lignes[1]->cases[4]->texte, QStringList{"4/8"});
}

TEST(FicheTechnique, AccessoryAndCertificationTables)
{
    RemplitTextesInterface();
    const QString dossier = Ressource(QStringLiteral("Catalogue_Zelbor/"));
    // Three accessories: one with a code and a picture, one with code 0, and one with a code but
    // no picture.
    std::vector<TClumberaNewArticleAccessoire> accessoires(3);
    accessoires[0] = {QStringLiteral("R1"), 11021085, QStringLiteral("SOUCHE"), QStringLiteral("47.COSTIERE.jpg"), {}};
    accessoires[1] = {QStringLiteral("R2"), 0, QStringLiteral("SANS CODE"), {}, {}};
    accessoires[2] = {QStringLiteral("R3"), 11021290, QStringLiteral("INTER"), {}, {}};
    auto t = TableauAccessoires(dossier, accessoires, false);
    // Three rows for three accessories: a header, R1 and R3. Row 2 carries R3's code, so the
    // accessory with code 0 is left out.
    ASSERT_EQ(t->GetNbLig(), 3);
    EXPECT_EQ(t->lignes[1]->cases[0]->ListeImageShort, QStringList{dossier + "47.COSTIERE.jpg"});
    EXPECT_EQ(t->lignes[1]->cases[0]->imageWidth, 1);
    EXPECT_EQ(t->lignes[2]->cases[1]->texte, QStringList{"11021290"});
    // With the last argument true, the picture is named bare, as beside the HTML page, at width
    // 50. With false it keeps the full folder path at width 1.
    t = TableauAccessoires(dossier, accessoires, true);
    EXPECT_EQ(t->lignes[1]->cases[0]->ListeImageShort, QStringList{"47.COSTIERE.jpg"});
    EXPECT_EQ(t->lignes[1]->cases[0]->imageWidth, 50);
    EXPECT_EQ(TableauAccessoires(dossier, {}, false)->GetNbLig(), 0);

    // A product without certification text has no table; the NF line only
    // with an NF text.
    TClumberaNew catalogue;
    catalogue.Titre.CertifieNF = QStringLiteral("Certifié NF");
    catalogue.Titre.ERPVentilation = QStringLiteral("ErP Ventilation");
    TClumberaNewProduit p;
    // A product with no certification text gives an empty table, even though the catalogue has
    // titles for both certifications.
    EXPECT_EQ(TableauCertifications(dossier, p, 11, false, catalogue)->GetNbLig(), 0);
    p.CertifieNF = QStringLiteral("NF 400 °C / 2 h");
    p.PictoCertifieNF = {{QStringLiteral("x"), QStringLiteral("31.PICTO_NF.jpg"), QString()}};
    // An NF text alone gives a header and one NF row: picture, title, "Oui" and the product's NF
    // text.
    t = TableauCertifications(dossier, p, 11, false, catalogue);
    ASSERT_EQ(t->GetNbLig(), 2);
    EXPECT_EQ(t->lignes[1]->cases[1]->texte, QStringList{"Certifié NF"});
    EXPECT_EQ(t->lignes[1]->cases[2]->texte, QStringList{"Oui"});
    EXPECT_EQ(t->lignes[1]->cases[3]->texte, QStringList{"NF 400 °C / 2 h"});
    EXPECT_EQ(t->lignes[1]->cases[0]->ListeImageShort, QStringList{dossier + "31.PICTO_NF.jpg"});
    p.ErpVentilation.IsCertifie = QStringLiteral("Oui");
    p.ErpVentilation.Texte = QStringList{"ErP 2015", "IE3"};
    // With ErP certified as well, the ErP row comes before the NF row and its texts are joined
    // with ", ". The 11 passed in becomes wcaseMaxCm.
    t = TableauCertifications(dossier, p, 11, true, catalogue);
    ASSERT_EQ(t->GetNbLig(), 3);
    EXPECT_EQ(t->lignes[1]->cases[1]->texte, QStringList{"ErP Ventilation"});
    EXPECT_EQ(t->lignes[1]->cases[3]->texte, QStringList{"ErP 2015, IE3"});
    EXPECT_EQ(t->lignes[2]->cases[0]->ListeImageShort, QStringList{"31.PICTO_NF.jpg"});
    EXPECT_EQ(t->wcaseMaxCm, 11);
}
