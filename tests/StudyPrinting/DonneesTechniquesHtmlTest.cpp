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
#include <QTemporaryDir>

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
          "ACCESSOIRES", "CERTIFICATIONS", R"(<img height="100%" src="12.GURBIX_SITUATION.jpg">)",
          R"(<img height="300px" src="12.GURBIX_ENCOMBREMENT.jpg">)",
          R"(<img height="50px" width="50px" src="31.PICTO_NF.jpg">)", "Désenfumage des immeubles d'habitation"})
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
    EXPECT_TRUE(html3.contains(QStringLiteral("Ventilateur 1 vitesse\r\n<br/>\r\n<br/>")));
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
    EXPECT_EQ(l, (QStringList{R"(<div class="texteClumbera">)", R"(Principe&gt;<img height="100px" src="SCHEMA.jpg">)",
                              "<br/>", "Débit &lt; 5 &amp; bruit", "<br/>",
                              R"(x&gt;<img height="100px" src="SECRET.jpg">)", "<br/>", "</div>"}));
    EXPECT_TRUE(QFileInfo::exists(cible + QStringLiteral("SCHEMA.jpg")));
    // A name that leads out of the resource folder copies nothing.
    EXPECT_FALSE(QFileInfo::exists(cible + QStringLiteral("SECRET.jpg")));
    EXPECT_FALSE(CopierImageDuDossier(source, dossier.filePath(QStringLiteral("SECRET.jpg")), cible));

    // Dimension pictures: 300 px up to 900 pixels high, 500 px above.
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
    EXPECT_EQ(l, (QStringList{"<br/>", R"(<img height="500px" src="12.HAUTE.jpg">)", "<br/>", "Cotes", "<br/>", "<br/>",
                              R"(<img height="300px" src="12.BASSE.jpg">)", "<br/>"}));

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
