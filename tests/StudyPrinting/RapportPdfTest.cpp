// The fan-selection report as a whole: which fans are printed, what the
// results page says, the technical sheets of the shipped catalogue, the
// reference pages, and the failures that leave no file.
#include "RapportFixtures.h"
#include "common/TestSupport.h"

#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "FanSelection/Engine/Catalogues/ClumberaNew.h"
#include "StudyModel/Engine/DonneesElec/DonneesElectriques.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Engine/Ventilation/Tableau.h"
#include "StudyPrinting/Engine/Pdf/FusionPdf.h"
#include "StudyPrinting/Engine/Pdf/PagePdf.h"
#include "StudyPrinting/Engine/Rapport/EditionRapport.h"
#include "StudyPrinting/Engine/Rapport/FicheTechnique.h"
#include "StudyPrinting/Engine/Rapport/RapportVentilateurs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace RapportFixtures;

namespace {

// Each test gets a fresh catalogue and its own temporary folder. Flags set and fans moved out by
// one test never reach the next.
class RapportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Texts are filled before anything builds a table or a report.
        RemplitTextesInterface();
        ASSERT_TRUE(dossier.isValid());
        catalogue = CatalogueVentilateurs();
    }
    TBaseVentilateur &fan(const char *abrege)
    {
        // A missing short name throws runtime_error carrying the name, which ends the test. The
        // reference points into the fixture's catalogue and is valid for the test.
        TBaseVentilateur *v = catalogue->GetVentilateurByAbrege(QLatin1String(abrege));
        if (!v)
            throw std::runtime_error(abrege);
        return *v;
    }
    // Files go into the temporary folder, removed with the fixture.
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }
    // Takes the fan out of the catalogue, for a list of the test's own.
    std::unique_ptr<TBaseVentilateur> prend(const char *abrege)
    {
        // The fan's unique_ptr is moved out, leaving a null entry in the catalogue. The v && check
        // skips entries taken earlier.
        for (auto &v : catalogue->ventilateurs)
            if (v && v->Abrege == QLatin1String(abrege))
                return std::move(v);
        throw std::runtime_error(abrege);
    }

    QTemporaryDir dossier;
    std::unique_ptr<TBaseZelbor> catalogue;
};

// The section titles of a report left alone at the foot of their page: a
// title line (capitals in the title's size, at the body's left edge) with
// nothing under it above the page foot.
QStringList TitresSeulsEnPied(const QString &fichier)
{
    // A word's left edge, top and bottom in PDF points, as pdftotext -bbox reports them, with y
    // growing down the page.
    struct Mot {
        double x, haut, bas;
        QString texte;
    };
    const QString xml = Outil(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
    // DotMatchesEverythingOption lets (.*?) span lines. The lazy match stops each page at its own
    // </page>.
    const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression mot(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    // 26.65 cm in points: 26.65 / 2.54 × 72 ≈ 755.4 pt.
    const double pied = 26.65 / 2.54 * 72; // the foot's separator line
    QStringList seuls;
    int numero = 0;
    for (auto p = page.globalMatch(xml); p.hasNext();) {
        ++numero;
        std::vector<Mot> mots;
        for (auto m = mot.globalMatch(p.next().captured(1)); m.hasNext();) {
            const auto w = m.next();
            mots.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(), w.captured(4)});
        }
        for (const Mot &t : mots) {
            // A title word starts at the body's left edge, 0.5 cm ≈ 14.2 pt (within 0.5 pt). It is
            // 10.5 pt tall (within 0.6 pt), all capitals, with at least three capitals in a row.
            // Only a line's first word sits on that edge, so a title is reported by its first
            // word.
            const bool titre = std::abs(t.x - 0.5 / 2.54 * 72) < 0.5 && std::abs(t.bas - t.haut - 10.5) < 0.6
                               && t.texte == t.texte.toUpper() && t.texte.contains(QRegularExpression(QStringLiteral("\\p{Lu}{3}")));
            // Words at or below the separator belong to the page foot and are never taken as
            // titles.
            if (!titre || t.bas > pied)
                continue;
            // Any word on the page, in any column, that starts below the title's bottom and ends
            // above the foot counts as content under it.
            const bool suite = std::any_of(mots.begin(), mots.end(),
                                           [&](const Mot &autre) { return autre.haut > t.bas && autre.bas < pied; });
            if (!suite)
                seuls << QStringLiteral("page %1 : %2").arg(numero).arg(t.texte);
        }
    }
    return seuls;
}

} // namespace

TEST_F(RapportPdf, TwoSpeedGurbixAndZumerakPagesMatchTheirReferences)
{
    struct Cas {
        const char *abrege;
        double qmax, pmax, qmin, pmin;
        const char *reference;
    };
    // The Gurbix case has a two-speed minimum duty. The Zumerak case leaves its minimum at 0, so
    // PrepareVentilateur derives it.
    for (const Cas &c : {Cas{"GURBIX_500_2V", 7500, 300, 3750, 80, "gurbix_500_2v"},
                         Cas{"ZUMERAK_F400_280", 3500, 400, 0, 0, "zumerak_f400_280"}}) {
        TSaisie s;
        SaisieExtraction(s, c.qmax, c.pmax, c.qmin, c.pmin);
        TBaseVentilateur &v = fan(c.abrege);
        PrepareVentilateur(v, s);
        // The report prints the fans flagged IsSelected in the list. The flag is cleared after
        // printing, so the next case prints only its own fan from the same catalogue.
        v.IsSelected = true;
        const QString fichier = chemin(QString::fromLatin1(c.reference) + QStringLiteral(".pdf"));
        TEditionRapport r;
        PrepareRapport(r, fichier, catalogue.get());
        ASSERT_TRUE(r.ImprimerDocumentTMS(s, false)) << r.Erreur.toStdString();
        v.IsSelected = false;
        int pages = 0;
        const QString texte = VerifiePdf(fichier, &pages);
        EXPECT_GE(pages, 2) << c.abrege;
        // Text 243 appears capitalised without accents, while the characteristics heading keeps
        // its É.
        for (const char *attendu : {"DESCRIPTION DE LA SELECTION", "DONNEES RESULTAT DE L'ETUDE", "ENCOMBREMENT",
                                    "CARACTÉRISTIQUES ACOUSTIQUE", "Nom du projet", "Projet Désenfumage"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << c.abrege << " " << attendu;
        // Every page is rendered at 50 dpi and compared with "<reference>_page<n>.png".
        for (int p = 1; p <= pages; ++p)
            CompareAvecReference(PagePdf(fichier, p, 50),
                                 QStringLiteral("%1_page%2.png").arg(QLatin1String(c.reference)).arg(p));
    }
}

TEST_F(RapportPdf, FlaggedFansOrTheOneAtItsPosition)
{
    // The fans sit at indexes 0 to 4 of the test's own list. The cases show that IndiceVignette
    // counts from 1: position 3 prints GURBIX 500 at index 2.
    const char *const abreges[] = {"GURBIX_400_1V", "GURBIX_450_1V", "GURBIX_500_1V", "GURBIX_560_1V", "GURBIX_630_1V"};
    // A list of the test's own, filled by prend. It owns these five fans, and the fixture's
    // catalogue keeps null entries in their place.
    TBaseZelbor liste;
    for (const char *a : abreges) {
        auto v = prend(a);
        TSaisie s;
        SaisieExtraction(s, 6000, 250);
        PrepareVentilateur(*v, s);
        liste.ventilateurs.push_back(std::move(v));
    }
    TSaisie s;
    SaisieExtraction(s, 6000, 250);
    // The title of each fan's sheet, in the order of the document.
    auto fiches = [](const QString &texte) {
        QStringList titres;
        // Matches a sheet title such as "GURBIX 450 1V (<digits>)". globalMatch returns the titles
        // in document order.
        const QRegularExpression titre(QStringLiteral("GURBIX \\d+ 1V \\(\\d+\\)"));
        for (auto it = titre.globalMatch(texte); it.hasNext();)
            titres << it.next().captured();
        return titres;
    };
    struct Cas {
        std::vector<int> marques;
        int indice;
        QStringList titres;
    };
    // Flags on indexes 3 and 1 print two sheets in list order (450, then 560), not flag order.
    // With no flag set, position 3 picks the single fan at index 2.
    for (const Cas &c : {Cas{{3, 1}, 3, {"GURBIX 450 1V (11021102)", "GURBIX 560 1V (11021104)"}},
                         Cas{{}, 3, {"GURBIX 500 1V (11021103)"}}}) {
        // Each case rewrites all five flags, so the first case's flags never carry into the
        // second.
        for (int i = 0; i < 5; ++i)
            liste.ventilateurs[i]->IsSelected = std::find(c.marques.begin(), c.marques.end(), i) != c.marques.end();
        const QString fichier = chemin(QStringLiteral("choix.pdf"));
        TEditionRapport r;
        PrepareRapport(r, fichier, &liste);
        r.IndiceVignette = c.indice;
        ASSERT_TRUE(r.ImprimerDocumentTMS(s, false)) << r.Erreur.toStdString();
        int pages = 0;
        const QString texte = VerifiePdf(fichier, &pages);
        EXPECT_EQ(fiches(texte), c.titres);
        // "DESCRIPTION DE LA SELECTION" appears once per printed fan, so its count equals the
        // number of sheets.
        EXPECT_EQ(texte.count(QStringLiteral("DESCRIPTION DE LA SELECTION")), c.titres.size());
        // NumPage ends one past the last page number printed.
        EXPECT_EQ(r.NumPage, pages + 1); // numbers run on through the document
        EXPECT_TRUE(texte.contains(QStringLiteral("Page : %1").arg(pages)));
    }
    // Nothing flagged and no position, or a position past the list: no file.
    for (int indice : {0, 6}) {
        for (auto &v : liste.ventilateurs)
            v->IsSelected = false;
        const QString fichier = chemin(QStringLiteral("rien%1.pdf").arg(indice));
        TEditionRapport r;
        PrepareRapport(r, fichier, &liste);
        r.IndiceVignette = indice;
        EXPECT_FALSE(r.ImprimerDocumentTMS(s, false));
        EXPECT_EQ(r.Erreur, QStringLiteral("Aucun ventilateur à imprimer : choisissez un ventilateur de la liste."));
        // No file is left behind when nothing is printed.
        EXPECT_FALSE(QFileInfo::exists(fichier));
    }
}

TEST_F(RapportPdf, PageBreaksAgainstTheBodyFoot)
{
    TEditionRapport r;
    // No list is given, since only the page-break helpers are used on a hand-made document.
    PrepareRapport(r, chemin(QStringLiteral("sauts.pdf")), nullptr);
    TDocumentPdf pdf;
    NouvellePageA4(pdf, 0);
    double gauche, haut, droite, bas;
    // The body's bounds come out in the document's units, with y growing down: haut is the body's
    // top and bas its foot.
    GetZoneCorpsPage(pdf, gauche, haut, droite, bas);
    const double huit = ConvertirCmHauteur(pdf, 8);
    // A zone ending exactly on the foot stays on its page.
    double y = bas - huit;
    r.AddSautPageEventuelTms(pdf, huit, y, bas, true);
    EXPECT_EQ(pdf.NombrePages(), 1);
    EXPECT_EQ(y, bas - huit);
    // A little lower, it goes to a new page with the body background, 0.3 cm
    // below the body's top.
    y = bas - huit + 1;
    r.AddSautPageEventuelTms(pdf, huit, y, bas, true);
    EXPECT_EQ(pdf.NombrePages(), 2);
    EXPECT_EQ(r.NumPage, 2);
    EXPECT_NEAR(y, haut + ConvertirCmHauteur(pdf, 0.3), 1e-9);
    // Without background the page starts at 4 cm; texts and pictures 0.3 cm lower.
    y = bas;
    r.AddSautPageEventuelTms(pdf, 10, y, bas, false);
    EXPECT_NEAR(y, ConvertirCmHauteur(pdf, 4), 1e-9);
    // A text line starting 2 units above the foot breaks to page 4. Its y lands at 4.3 cm.
    y = bas - 2;
    r.AddSautPageEventuelTexteTMS(pdf, QStringLiteral("Texte"), y, bas);
    EXPECT_NEAR(y, ConvertirCmHauteur(pdf, 4.3), 1e-9);
    // An image of height 7 starting 6.9 cm above the foot still breaks, so page 5 is added.
    y = bas - ConvertirCmHauteur(pdf, 6.9);
    r.AddSautPageEventuelImageTMS(pdf, 7, y, bas);
    EXPECT_EQ(pdf.NombrePages(), 5);
    // A table is measured as drawn: a tall wrapped table breaks the page.
    TTableau t;
    t.fontSize = 10;
    // A 1 cm maximum cell width makes the six-times-repeated text wrap into many lines. The
    // measured height then exceeds 3 cm, ten times 0.3 cm.
    t.wcaseMaxCm = 1;
    t.lignes.push_back(std::make_unique<TTableauLigne>());
    t.lignes.back()->CreateCaseSimple(QStringLiteral("Ventilateur de désenfumage à deux vitesses ").repeated(6), false, true);
    const double hauteur = r.GetHeightTableauTms(pdf, t);
    EXPECT_GT(hauteur, 10 * ConvertirCmHauteur(pdf, 0.3));
    // Starting here, the table would end 0.5 below the foot, so it must go to a sixth page.
    y = bas - hauteur + 0.5;
    r.AddSautPageEventuelTableauSimpleTMS(pdf, t, y, bas, false);
    EXPECT_EQ(pdf.NombrePages(), 6);

    // In landscape the curve no longer fits under the two tables.
    TSaisie s;
    SaisieExtraction(s, 7500, 300, 3750, 80);
    TBaseVentilateur &v = fan("GURBIX_500_2V");
    PrepareVentilateur(v, s);
    v.IsSelected = true;
    int pagesPortrait = 0, pagesPaysage = 0;
    // Orientation 0 is portrait and 2 landscape. Only the portrait report keeps the chart's
    // legend, "Grande vitesse", on its first page.
    for (int orientation : {0, 2}) {
        const QString fichier = chemin(QStringLiteral("orientation%1.pdf").arg(orientation));
        TEditionRapport rapport;
        PrepareRapport(rapport, fichier, catalogue.get());
        rapport.Orientation = orientation;
        ASSERT_TRUE(rapport.ImprimerDocumentTMS(s, false));
        // The pointer picks which counter receives this report's page count.
        VerifiePdf(fichier, orientation == 2 ? &pagesPaysage : &pagesPortrait);
        const QString debut = Outil(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                 QStringLiteral("-l"), QStringLiteral("1"), fichier,
                                                                 QStringLiteral("-")});
        EXPECT_EQ(debut.contains(QStringLiteral("Grande vitesse")), orientation == 0); // the chart's legend
    }
    // The landscape report needs more than one page.
    EXPECT_GT(pagesPaysage, 1);
}

// The results page draws the body's grey background down to the foot of the
// page and keeps 8 cm free under its curve.
TEST_F(RapportPdf, ResultsPageBackgroundToTheFootAndRoomUnderTheCurve)
{
    TSaisie s;
    SaisieExtraction(s, 4320, 200);
    TBaseVentilateur &v = fan("ZUMERAK_F400_280");
    PrepareVentilateur(v, s);
    TEditionRapport r;
    PrepareRapport(r, chemin(QStringLiteral("resultats.pdf")), catalogue.get());
    TDocumentPdf pdf;
    // A trade without a curve ends under the second table.
    double sansCourbe = 0, avecCourbe = 0;
    // Each call starts on a fresh page, so both end positions are measured from the same top.
    NouvellePageA4(pdf, 0);
    s.Metier = 1;
    r.EditerPageDonneesResultatsTMS(pdf, v, s, false, sansCourbe);
    NouvellePageA4(pdf, 0);
    s.Metier = 5;
    r.EditerPageDonneesResultatsTMS(pdf, v, s, false, avecCourbe);
    // The curve adds 8 cm, a 0.3 cm gap and 8 cm kept free under it, 16.3 cm in all.
    EXPECT_NEAR(avecCourbe - sansCourbe, ConvertirCmHauteur(pdf, 8 + 0.3 + 8), 1e-6);

    v.IsSelected = true;
    const QString fichier = chemin(QStringLiteral("fond.pdf"));
    TEditionRapport rapport;
    PrepareRapport(rapport, fichier, catalogue.get());
    ASSERT_TRUE(rapport.ImprimerDocumentTMS(s, false));
    v.IsSelected = false;
    const QImage page = PagePdf(fichier, 1, 50);
    const double pixelsParCm = 50 / 2.54;
    // At 50 dpi a centimetre is about 19.7 px. The samples at 1 cm from the left and 5, 20 and 26
    // cm down (pixels 19; 98, 393 and 511) must all be the grey body background.
    for (const double y : {5.0, 20.0, 26.0}) {
        const QColor c = page.pixelColor(int(1.0 * pixelsParCm), int(y * pixelsParCm));
        EXPECT_EQ(c, QColor(240, 240, 240)) << "at " << y << " cm";
    }
}

TEST_F(RapportPdf, FailuresLeaveNoFileAndCatalogueTablesNeverStopTheReport)
{
    TSaisie s;
    SaisieExtraction(s, 3500, 400);
    TBaseVentilateur &v = fan("ZUMERAK_F400_280");
    PrepareVentilateur(v, s);
    v.IsSelected = true;
    // The "absent" subfolder is never created, so writing the report must fail.
    const QString fichier = chemin(QStringLiteral("absent/rapport.pdf"));
    TEditionRapport r;
    PrepareRapport(r, fichier, catalogue.get());
    EXPECT_FALSE(r.ImprimerDocumentTMS(s, false));
    // The message names the file and its absolute folder.
    EXPECT_EQ(r.Erreur, QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré : le dossier « %2 » n'existe pas.")
                            .arg(fichier, QFileInfo(fichier).absolutePath()));
    EXPECT_FALSE(QFileInfo::exists(fichier));

    // An earlier file of the same name stays whole when the new one fails.
    const QString ancien = chemin(QStringLiteral("ancien.pdf"));
    QFile f(ancien);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ancien");
    f.close();
    TEditionRapport vide;
    PrepareRapport(vide, ancien, catalogue.get());
    // Every flag is cleared, including the Zumerak flagged above, so this print has nothing to
    // print and must fail.
    for (auto &autre : catalogue->ventilateurs)
        autre->IsSelected = false;
    EXPECT_FALSE(vide.ImprimerDocumentTMS(s, false));
    // The file is reopened for reading. Its content must still be "ancien".
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ancien"));

    // A section whose HTML tables cannot all be read still prints the others.
    RemplitTextesInterface();
    TDocumentPdf pdf;
    NouvellePageA4(pdf, 0);
    TTableau section;
    section.fontSize = 8;
    // A first cell spanning 1000 columns, then 99 more rows: the checks below expect this table to
    // be dropped, so its "b" never prints.
    QString illisible = QStringLiteral(R"(<table><tr><td colspan="1000">a</td><td>b</td></tr>)");
    for (int i = 0; i < 99; ++i)
        illisible += QStringLiteral("<tr><td>c</td></tr>");
    section.TableauxBrutes << illisible + QStringLiteral("</table>")
                           << QStringLiteral(R"(<table><tr><th colspan="2">Lw</th></tr><tr><td>63</td><td>71</td></tr></table>)");
    double y = ConvertirCmHauteur(pdf, 4);
    const double depart = y;
    // The arguments are the title, the section, the left edge at 0.5 cm, y (moved by the call),
    // the right edge at 20.5 cm and the foot at 26.15 cm.
    r.AddTableauDonneeDimensionnelleTMS(pdf, QStringLiteral("CARACTÉRISTIQUES ACOUSTIQUE"), section,
                                        ConvertirCmLargeur(pdf, 0.5), y, ConvertirCmLargeur(pdf, 20.5),
                                        ConvertirCmHauteur(pdf, 26.15));
    // y must move down by more than 1 cm, so the second table was drawn.
    EXPECT_GT(y - depart, ConvertirCmHauteur(pdf, 1));
    const QString sortie = chemin(QStringLiteral("section.pdf"));
    // Termine gives the document's bytes, written out so VerifiePdf can read the file.
    TestSupport::writeFile(sortie, pdf.Termine());
    const QString texte = VerifiePdf(sortie);
    EXPECT_TRUE(texte.contains(QStringLiteral("Lw")));
    // Spaces on both sides match only a cell holding "b", not a "b" inside a word.
    EXPECT_FALSE(texte.contains(QStringLiteral(" b ")));
}

// Every fan of the shipped catalogue that the product catalogue describes
// gets its report in the user folder through the screens' entry point.
TEST_F(RapportPdf, EveryCatalogueFanWithAnArticle)
{
    // The product catalogue and the motor data are loaded the way the screens load them, from the
    // executable's Ressource folder, before the entry point is called.
    const QString ressource = GetRepertoireExe() + QStringLiteral("Ressource/");
    ClumberaNew().LoadFromCsv(1, ressource, ressource + QStringLiteral("Catalogue_Zelbor/"));
    creerDonneesElectriques();
    DossierDonneesElectriques() = ressource;
    chargerDonneesElectriques();
    int rapports = 0;
    // Only fans with a product article are reported. Each is moved into a one-fan list of its own,
    // leaving a null entry in the catalogue.
    for (auto &v : catalogue->ventilateurs) {
        if (!TrouveArticleFiche(ClumberaNew(), *v))
            continue;
        // Copied before the move, since v is null once moved into the one-fan list.
        const QString nom = v->Nom, abrege = v->Abrege;
        TSaisie s;
        // The duty is 60 % of the fan's max flow at 150 Pa. Two-speed fans also get a minimum at
        // 30 %; others get 0, so PrepareVentilateur derives it. The min pressure is 40 Pa.
        SaisieExtraction(s, 0.6 * v->GetDebitMax(), 150, v->isMoteurDesenfumage2V() ? 0.3 * v->GetDebitMax() : 0, 40);
        PrepareVentilateur(*v, s);
        TBaseZelbor un;
        un.ventilateurs.push_back(std::move(v));
        // The time's seconds are rapports % 60, so consecutive reports get distinct names in the
        // user folder. The name must start with the fixed date and time prefix.
        const QString fichier =
            NomFichierRapportVentilateurs(QDateTime(QDate(2026, 3, 2), QTime(10, 0, rapports % 60)));
        EXPECT_TRUE(fichier.startsWith(GetRepertoireAppData() + QStringLiteral("Tromalyxe_2026_03_02_10_00_")));
        // The entry point returns an empty string on success, else the error text.
        const QString erreur = ImprimeRapportVentilateurs(un, s, 1, fichier);
        ASSERT_TRUE(erreur.isEmpty()) << abrege.toStdString() << ": " << erreur.toStdString();
        int pages = 0;
        const QString texte = VerifiePdf(fichier, &pages);
        EXPECT_GE(pages, 2) << abrege.toStdString();
        // The sheet prints the fan's name in capitals.
        EXPECT_TRUE(texte.contains(nom.toUpper())) << abrege.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Version : 1.0.0.1"))) << abrege.toStdString();
        // No section title stands alone at the foot of a page.
        EXPECT_EQ(TitresSeulsEnPied(fichier), QStringList()) << abrege.toStdString();
        // Each report is removed so the user folder does not fill up.
        QFile::remove(fichier);
        ++rapports;
    }
    // At least 30 of the shipped fans have an article and a report.
    EXPECT_GE(rapports, 30);
    libererDonneesElectriques();
}

// The report of a study names it in its page foot and its document title;
// reports merged one after the other, as the project page merges its fans'
// reports, number their pages on through the merged document.
TEST_F(RapportPdf, StudyNameTitleAndPagesRunningThroughAMerge)
{
    // An empty or blank name falls back to "Projet Désenfumage". Otherwise the name is trimmed and
    // inner runs of spaces collapse to one.
    EXPECT_EQ(NomProjetRapport(QString()), QStringLiteral("Projet Désenfumage"));
    EXPECT_EQ(NomProjetRapport(QStringLiteral("  ")), QStringLiteral("Projet Désenfumage"));
    EXPECT_EQ(NomProjetRapport(QStringLiteral(" Résidence  Les Tilleuls ")), QStringLiteral("Résidence Les Tilleuls"));

    const QString ressource = GetRepertoireExe() + QStringLiteral("Ressource/");
    ClumberaNew().LoadFromCsv(1, ressource, ressource + QStringLiteral("Catalogue_Zelbor/"));
    QStringList parties;
    // page holds the first page number of the next report, starting at 1.
    int page = 1;
    // A Gurbix 400 selected at 4320 m³/h states the maximum flow of its curve.
    for (const char *abrege : {"ZUMERAK_F400_280", "WistoreLAG_R_500_4P", "ZUD_7000_1V", "GURBIX_400_1V"}) {
        auto v = prend(abrege);
        const QString nom = v->Nom;
        TSaisie s;
        SaisieExtraction(s, 4320, 200);
        PrepareVentilateur(*v, s);
        TBaseZelbor un;
        un.ventilateurs.push_back(std::move(v));
        const QString fichier = chemin(QLatin1String(abrege) + QStringLiteral(".pdf"));
        TOptionsRapportVentilateurs o;
        o.nomProjet = QStringLiteral("Résidence Les Tilleuls");
        // premierePage makes this report go on from the previous one's numbering. pagesEcrites
        // comes back with the number of pages written.
        o.premierePage = page;
        ASSERT_TRUE(ImprimeRapportVentilateurs(un, s, 1, fichier, false, o).isEmpty()) << abrege;
        int pages = 0;
        const QString texte = VerifiePdf(fichier, &pages);
        EXPECT_EQ(o.pagesEcrites, pages) << abrege;
        EXPECT_TRUE(texte.contains(QStringLiteral("Résidence Les Tilleuls"))) << abrege;
        // The study name replaces the default project name everywhere in the text.
        EXPECT_FALSE(texte.contains(QStringLiteral("Projet Désenfumage"))) << abrege;
        const QString info = Outil(QStringLiteral("pdfinfo"), {fichier});
        // The document title is "Rapport – <fan name> – <study>". The name is escaped because fan
        // names may contain regex characters.
        EXPECT_TRUE(info.contains(QRegularExpression(
            QStringLiteral("Title: +Rapport – %1 – Résidence Les Tilleuls\n").arg(QRegularExpression::escape(nom)))))
            << info.toStdString();
        if (QLatin1String(abrege) == QLatin1String("GURBIX_400_1V")) {
            EXPECT_FALSE(texte.contains(QStringLiteral("2200"))) << texte.toStdString();
            EXPECT_TRUE(texte.contains(QStringLiteral("8000"))) << texte.toStdString();
        }
        // When TMX_CAPTURES names a folder, each report is also copied there.
        if (const QString captures = qEnvironmentVariable("TMX_CAPTURES"); !captures.isEmpty())
            QFile::copy(fichier, QDir(captures).filePath(QFileInfo(fichier).fileName()));
        parties << fichier;
        // Advancing by the pages written gives the next report's first page.
        page += o.pagesEcrites;
    }
    const QString fusion = chemin(QStringLiteral("fusion.pdf"));
    // The parts are merged in order. An empty result string means success.
    ASSERT_TRUE(FusionnePdf(parties, fusion).isEmpty());
    int pages = 0;
    VerifiePdf(fusion, &pages);
    // The merged page count must equal the sum of the parts.
    EXPECT_EQ(pages, page - 1);
    for (int p = 1; p <= pages; ++p) {
        const QString texte = Outil(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(p),
                                                                  QStringLiteral("-l"), QString::number(p),
                                                                  QStringLiteral("-layout"), fusion, QStringLiteral("-")});
        // \b stops "Page : 1" from matching "Page : 12". Each page must carry its own number in
        // the merged document.
        EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("Page : %1\\b").arg(p)))) << p;
    }
}
