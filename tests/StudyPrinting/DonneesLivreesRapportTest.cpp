// The shipped data of the fan data sheets: the report's pictures, the style
// sheet of the technical-data page, and a product catalogue whose every
// named picture is there and whose HTML tables parse with their spans.
#include "RapportFixtures.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "StudyModel/Engine/Ventilation/ImagesProduits.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Html/HtmlTableauParser.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace RapportFixtures;

// Each JPEG's width and height, as GetDimensionsJpeg reads them, must match the listed pair. After
// that, every listed selector must occur in screen.css. QString::contains is a plain substring
// match, so a selector found only inside a longer name or a comment also passes.
TEST(DonneesLivreesRapport, PicturesAndStyleSheet)
{
    struct Image {
        const char *nom;
        int largeur, hauteur;
    };
    for (const Image &i : {Image{"Image/TitreTromalyxe.jpg", 1600, 120}, Image{"Image/LogoKelvo.jpg", 260, 260}}) {
        // The sizes start at 0, so if the reader leaves them untouched the check fails against 0
        // rather than against a leftover value.
        int l = 0, h = 0;
        GetDimensionsJpeg(Ressource(QLatin1String(i.nom)), l, h);
        EXPECT_EQ(l, i.largeur) << i.nom;
        EXPECT_EQ(h, i.hauteur) << i.nom;
    }
    QFile css(Ressource(QStringLiteral("screen.css")));
    // ASSERT ends the test here. Without it, an unopened file would give empty text and every
    // selector check would fail without showing the cause.
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString regles = QString::fromUtf8(css.readAll());
    for (const char *classe : {".texteClumbera", "#containerQuobrin", ".ligneImageQuobrin", ".celluleQuobrin",
                               ".ligneLegendeQuobrin", "#clearfix", ".tableQuobrin"})
        EXPECT_TRUE(regles.contains(QLatin1String(classe))) << classe;
}

TEST(DonneesLivreesRapport, CatalogueSheetsHaveTheirPicturesTextsAndTables)
{
    const TClumberaNew &c = Produits();
    const QString dossier = Ressource(QStringLiteral("Catalogue_Zelbor/"));
    // For each visual, VisuelCompte decides against the catalogue folder. Pictograms further down
    // are checked only by their short file name existing in that folder.
    auto verifie = [&](const std::vector<TClumberaNewVisuel> &visuels, const QString &ou) {
        for (const TClumberaNewVisuel &v : visuels)
            EXPECT_TRUE(VisuelCompte(v, dossier)) << ou.toStdString() << " " << v.NomImageFull.toStdString();
    };
    int tablesHtml = 0, accessoiresAvecImage = 0;
    for (const TClumberaNewArticle &a : c.articles) {
        verifie(a.visuelPrincipalProduits, a.Abrege);
        verifie(a.visuelPrincipalEncombrements, a.Abrege);
        for (const TClumberaNewArticleAccessoire &acc : a.Accessoires)
            if (!acc.VisuelPrincipalReferenceShort.isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(dossier + acc.VisuelPrincipalReferenceShort)) << a.Abrege.toStdString();
                ++accessoiresAvecImage;
            }
        // Any field whose text holds "<table" must parse without throwing and yield at least two
        // rows.
        for (const TClumberaNewField &f : a.fields)
            if (f.Texte.contains(QStringLiteral("<table"))) {
                THtmlTableauParser p;
                EXPECT_NO_THROW(p.ParseHTMLTable(f.Texte)) << a.Abrege.toStdString();
                EXPECT_GE(p.fRowsCount, 2) << a.Abrege.toStdString() << " " << f.DicoId.toStdString();
                ++tablesHtml;
            }
    }
    // This is a total over all articles, not a count per article. It may fall one short of two
    // tables per article: with 30 articles, 59 tables pass and 58 fail.
    EXPECT_GE(tablesHtml, 2 * int(c.articles.size()) - 1);
    EXPECT_GT(accessoiresAvecImage, 20);
    int certifies = 0;
    for (const TClumberaNewProduit &p : c.produits) {
        const std::string ou = p.Pname.toStdString();
        verifie(p.photovisuelPrincipals, p.Pname);
        verifie(p.photovisuelEnSituations, p.Pname);
        verifie(p.photovisuelEncombrements, p.Pname);
        // Pictograms are not product pictures: their files only.
        for (const auto *pictos : {&p.PictoCertifieNF, &p.ErpVentilation.Pictos, &p.PictoConformiteCE})
            for (const TClumberaNewVisuel &v : *pictos)
                EXPECT_TRUE(QFileInfo::exists(dossier + v.NomImageShort)) << ou << " " << v.NomImageFull.toStdString();
        EXPECT_FALSE(p.accroche.isEmpty()) << ou;
        EXPECT_FALSE(p.DescriptionProduit.isEmpty()) << ou;
        EXPECT_FALSE(p.DomaineApplication.isEmpty()) << ou;
        EXPECT_FALSE(p.CaracteristiquesPrincipales.isEmpty()) << ou;
        EXPECT_FALSE(p.photovisuelEnSituations.empty()) << ou;
        EXPECT_FALSE(p.ConformiteCE.isEmpty()) << ou;
        // A product counts only when its certification text, its certification pictograms and its
        // ventilation pictograms are all non-empty.
        certifies += !p.CertifieNF.isEmpty() && !p.PictoCertifieNF.empty() && !p.ErpVentilation.Pictos.empty();
    }
    EXPECT_GE(certifies, 2);
}
