// The fan's technical-data page as HTML: its fixed head and duty tables, the
// catalogue sheet with the pictures copied beside it, picture references in
// catalogue texts, dimension pictures by their height, escaping, pictures
// only from inside their folders, and the failures it reports.
#include "RapportFixtures.h"

#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Rapport/DonneesTechniquesHtml.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"
#include "common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace RapportFixtures;

namespace {

QString Lit(const QString &fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TContexteFiche Contexte()
{
    TContexteFiche c;
    c.catalogue = &Produits();
    c.electriques = &Electriques();
    return c;
}

} // namespace

TEST(DonneesTechniquesHtml, PageOfACatalogueFan)
{
    RemplitTextesInterface();
    QTemporaryDir utilisateur;
    const auto fans = CatalogueVentilateurs();
    TBaseVentilateur &v = *fans->GetVentilateurByAbrege(QStringLiteral("GURBIX_500_2V"));
    TSaisie s;
    SaisieExtraction(s, 7500, 300, 3750, 80);
    PrepareVentilateur(v, s);
    QString edition, page, erreur;
    const TContexteFiche c = Contexte();
    ASSERT_TRUE(EcrireDonneesTechniquesHtml(v, s, true, Ressource(), Ressource(QStringLiteral("Catalogue_Zelbor/")),
                                            utilisateur.path() + QLatin1Char('/'), edition, page, erreur, &c))
        << erreur.toStdString();
    EXPECT_EQ(edition, utilisateur.path() + QStringLiteral("/Edition/"));
    EXPECT_EQ(page, edition + QStringLiteral("TrobanikZelborTechData.html"));
    const QString html = Lit(page);
    const QStringList lignes = html.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lignes.mid(0, 8),
              (QStringList{R"(<!DOCTYPE html PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN" "http://www.w3.org/TR/html4/loose.dtd">)",
                           "<head>", R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)",
                           "<title>titre</title>",
                           R"(<link href="screen.css" rel="stylesheet" media="all" type="text/css">)", "</head>",
                           "<body>", "<h1>"}));
    EXPECT_EQ(lignes.at(8), QStringLiteral("DESCRIPTION DE LA SELECTION"));
    for (const char *attendu :
         {"<b>Type de ventilateur</b> : Tourelle", "<b>Type de ventilation</b> : Extraction", "Refoulement connecté",
          "Ventilateur 2 vitesses", "DONNEES RESULTAT DE L'ETUDE", "GURBIX 500 2V DAH (11021109)", "ENCOMBREMENT",
          "CARACTÉRISTIQUES ÉLECTRIQUES", "CARACTÉRISTIQUES ACOUSTIQUE", R"(<th colspan="8">Lw (dB)</th>)",
          "ACCESSOIRES", "CERTIFICATIONS", R"(<img width="267" height="200" src="12.GURBIX_SITUATION.jpg">)",
          R"(<p><img width="400" height="300" src="12.GURBIX_ENCOMBREMENT.jpg"></p>)",
          R"(<img width="67" height="50" src="31.PICTO_NF.jpg">)", "Désenfumage des immeubles d'habitation"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(attendu))) << attendu;
    EXPECT_TRUE(lignes.contains(QStringLiteral("</body>")));
    // Every picture the page shows lies beside it, with the style sheet.
    for (const char *fichier : {"screen.css", "12.GURBIX.jpg", "12.GURBIX_SITUATION.jpg", "12.GURBIX_ENCOMBREMENT.jpg",
                                "47.COSTIERE.jpg", "31.PICTO_NF.jpg", "31.PICTO_ERP.jpg"})
        EXPECT_TRUE(QFileInfo::exists(edition + QLatin1String(fichier))) << fichier;

    // A second call overwrites the same file; a supply-air fan says so.
    v.CurrentTypeVentilateur = 2;
    QString edition2, page2;
    ASSERT_TRUE(EcrireDonneesTechniquesHtml(v, s, false, Ressource(), Ressource(QStringLiteral("Catalogue_Zelbor/")),
                                            utilisateur.path() + QLatin1Char('/'), edition2, page2, erreur, &c));
    EXPECT_EQ(page2, page);
    const QString html2 = Lit(page);
    EXPECT_TRUE(html2.contains(QStringLiteral("<b>Type de ventilation</b> : Soufflage")));
    EXPECT_FALSE(html2.contains(QStringLiteral("Refoulement connecté")));
    EXPECT_EQ(QDir(edition).entryList(QStringList{QStringLiteral("*.html")}, QDir::Files).size(), 1);

    // A fan the catalogue does not know: the duty tables and type lines only.
    TBaseVentilateur inconnu;
    inconnu.Nom = QStringLiteral("Inconnu");
    inconnu.CurrentTypeVentilateur = -1;
    ASSERT_TRUE(EcrireDonneesTechniquesHtml(inconnu, s, false, Ressource(), Ressource(QStringLiteral("Catalogue_Zelbor/")),
                                            utilisateur.path() + QLatin1Char('/'), edition2, page2, erreur, &c));
    const QString html3 = Lit(page);
    EXPECT_EQ(html3.count(QStringLiteral("<table>")), 2);
    EXPECT_FALSE(html3.contains(QStringLiteral("Type de ventilation")));
    EXPECT_TRUE(html3.contains(QStringLiteral("Ventilateur 1 vitesse\r\n<br/>\r\n</div>\r\n<br/>")));
    EXPECT_FALSE(html3.contains(QStringLiteral("<h2>")));
}

TEST(DonneesTechniquesHtml, CatalogueTextPicturesAndDimensionPictures)
{
    QTemporaryDir dossier;
    const QString source = dossier.filePath(QStringLiteral("Ressource/"));
    const QString cible = dossier.filePath(QStringLiteral("Edition/"));
    QDir().mkpath(source);
    QDir().mkpath(cible);
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(source + QStringLiteral("SCHEMA.jpg")));
    ASSERT_TRUE(image.save(dossier.filePath(QStringLiteral("SECRET.jpg"))));

    QStringList l;
    AjouterTexteCatalogueHtml(l, source, cible,
                              QStringLiteral("Principe>SCHEMA.EPS##NewLine##Débit < 5 & \"bruit\"##NewLine##x>../SECRET.eps"));
    EXPECT_EQ(l, (QStringList{R"(<div class="texteClumbera">)", R"(Principe&gt;<img width="100" height="100" src="SCHEMA.jpg">)",
                              "<br/>", "Débit &lt; 5 &amp; bruit", "<br/>",
                              R"(x&gt;<img width="100" height="100" src="SECRET.jpg">)", "<br/>", "</div>"}));
    EXPECT_TRUE(QFileInfo::exists(cible + QStringLiteral("SCHEMA.jpg")));
    // A name that leads out of the resource folder copies nothing.
    EXPECT_FALSE(QFileInfo::exists(cible + QStringLiteral("SECRET.jpg")));
    EXPECT_FALSE(CopierImageDuDossier(source, dossier.filePath(QStringLiteral("SECRET.jpg")), cible));

    // Dimension pictures: 300 px up to 900 pixels high, 500 px above, their
    // width in proportion, each its own paragraph.
    QImage haute(20, 1200, QImage::Format_RGB32), basse(20, 900, QImage::Format_RGB32);
    haute.fill(Qt::white);
    basse.fill(Qt::white);
    ASSERT_TRUE(haute.save(source + QStringLiteral("12.HAUTE.jpg"), "JPEG"));
    ASSERT_TRUE(basse.save(source + QStringLiteral("12.BASSE.jpg"), "JPEG"));
    const TClumberaNewVisuel v1{QStringLiteral("x\\HAUTE.eps"), QStringLiteral("12.HAUTE.jpg"), QStringLiteral("Cotes")};
    const TClumberaNewVisuel v2{QStringLiteral("x\\BASSE.eps"), QStringLiteral("12.BASSE.jpg"), QString()};
    const TClumberaNewVisuel absente{QStringLiteral("x\\ABSENTE.eps"), QStringLiteral("12.ABSENTE.jpg"), QString()};
    l.clear();
    AjouterImagesHtml(l, source, cible, {&v1, &v2, &absente});
    EXPECT_EQ(l, (QStringList{"<br/>", R"(<p><img width="8" height="500" src="12.HAUTE.jpg"></p>)", "<br/>", "Cotes", "<br/>", "<br/>",
                              R"(<p><img width="7" height="300" src="12.BASSE.jpg"></p>)", "<br/>"}));

    // The catalogue's own tables: header flag and hidden cells cleaned.
    TTableau t;
    t.TableauxBrutes << QStringLiteral(R"(<table><tr TETIERE="true"><td>A</td><td visible="false"></td></tr></table>)");
    l.clear();
    NettoyerTableauxBrutes(l, t);
    EXPECT_EQ(l, QStringList{R"(<table><tr style="font-weight: bold;"><td>A</td></tr></table><br/>)"});
}

TEST(DonneesTechniquesHtml, UnwritableFolderIsReported)
{
    QTemporaryDir dossier;
    // The user folder is a file: no "Edition" folder can be made under it.
    const QString fichier = TestSupport::writeFile(dossier.filePath(QStringLiteral("occupe")), "x");
    TBaseVentilateur v;
    TSaisie s;
    QString edition, page, erreur;
    const TContexteFiche c = Contexte();
    EXPECT_FALSE(EcrireDonneesTechniquesHtml(v, s, false, Ressource(), Ressource(QStringLiteral("Catalogue_Zelbor/")),
                                             fichier + QLatin1Char('/'), edition, page, erreur, &c));
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("Impossible de créer le dossier « "))) << erreur.toStdString();
}

// The page as the fan module's technical tab lays it out (a rich-text viewer
// without floats): the catch-line pictures side by side in one row, every
// picture at the size its tag gives, and each dimension drawing above the
// dimension table, not over it. A Zumerak, a Wistorelag R and a Zud; with
// TMX_CAPTURES set, the tab's view of each is saved there.
TEST(DonneesTechniquesHtml, TechnicalTabLaysOutPicturesAndTables)
{
    RemplitTextesInterface();
    QTemporaryDir utilisateur;
    const auto fans = CatalogueVentilateurs();
    const TContexteFiche c = Contexte();
    for (const char *abrege : {"ZUMERAK_F400_280", "WistoreLAG_R_500_4P", "ZUD_7000_1V"}) {
        TBaseVentilateur &v = *fans->GetVentilateurByAbrege(QLatin1String(abrege));
        TSaisie s;
        SaisieExtraction(s, 0.6 * v.GetDebitMax(), 150);
        PrepareVentilateur(v, s);
        QString edition, page, erreur;
        ASSERT_TRUE(EcrireDonneesTechniquesHtml(v, s, false, Ressource(), Ressource(QStringLiteral("Catalogue_Zelbor/")),
                                                utilisateur.path() + QLatin1Char('/'), edition, page, erreur, &c))
            << erreur.toStdString();
        QTextBrowser vue;
        vue.resize(900, 700);
        vue.setSearchPaths({QFileInfo(page).path()});
        vue.document()->setBaseUrl(QUrl::fromLocalFile(page));
        vue.setHtml(Lit(page));
        QTextDocument &doc = *vue.document();
        doc.setTextWidth(880);
        QAbstractTextDocumentLayout &mise = *doc.documentLayout();

        int images = 0, grille = 0;
        double basDessin = -1;
        // Every line of text outside the tables starts where the page's
        // first heading does: the type lines under the duty table too.
        double gauche = -1;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            if (!QTextCursor(b).currentTable() && !b.text().trimmed().isEmpty() && b.layout()->lineCount() > 0) {
                const double x = mise.blockBoundingRect(b).left() + b.layout()->lineAt(0).naturalTextRect().left();
                if (gauche < 0)
                    gauche = x;
                EXPECT_NEAR(x, gauche, 0.5) << abrege << " " << b.text().toStdString();
            }
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                if (!f.isValid())
                    continue;
                ++images;
                EXPECT_FALSE(doc.resource(QTextDocument::ImageResource, QUrl(f.name())).isNull())
                    << abrege << " " << f.name().toStdString();
                const QRectF r = mise.blockBoundingRect(b);
                EXPECT_GE(r.height(), f.height()) << abrege << " " << f.name().toStdString();
                QTextCursor curseur(b);
                if (QTextTable *t = curseur.currentTable(); t && t->rows() == 1 && t->columns() >= 2)
                    ++grille;
                if (f.name().contains(QLatin1String("ENCOMBREMENT")) || f.name().contains(QLatin1String("Dimensions")))
                    basDessin = r.bottom();
            }
            // The first table after a dimension drawing starts below it.
            if (basDessin >= 0 && b.blockNumber() > 0) {
                QTextCursor curseur(b);
                if (QTextTable *t = curseur.currentTable()) {
                    EXPECT_GE(mise.frameBoundingRect(t).top(), basDessin) << abrege;
                    basDessin = -1;
                }
            }
        }
        EXPECT_GE(images, 4) << abrege;
        EXPECT_GE(grille, 2) << abrege;   // main and in-situation pictures in one row
        if (const QString captures = qEnvironmentVariable("TMX_CAPTURES"); !captures.isEmpty()) {
            // The tab as shown, and the whole page as it scrolls.
            vue.grab().save(QDir(captures).filePath(QStringLiteral("onglet_technique_%1.png").arg(QLatin1String(abrege))));
            QImage entiere(doc.size().toSize(), QImage::Format_RGB32);
            entiere.fill(Qt::white);
            QPainter peintre(&entiere);
            doc.drawContents(&peintre);
            peintre.end();
            entiere.save(QDir(captures).filePath(QStringLiteral("page_technique_%1.png").arg(QLatin1String(abrege))));
        }
    }
}
