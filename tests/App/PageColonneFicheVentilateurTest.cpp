// The commands of the column page that read the fan results, on the conduit
// shown after another conduit's fan was searched and validated.
#include <gtest/gtest.h>

#include "ProgrammeColonne.h"

#include "ColumnDesign/Engine/BrancheColonne.h"
#include "ColumnDesign/Engine/ContexteColonne.h"
#include "DesignDialogs/Engine/FicheVentilateur.h"
#include "DesignDialogs/Engine/ResumeScenarios.h"
#include "DesignDialogs/Forms/FicheVentilateurRapport.h"
#include "FanSelection/Engine/Ventilateurs/BaseVentilateur.h"
#include "FanSelection/Engine/Ventilateurs/BaseZelbor.h"
#include "Platform/Ui/LabelCliquable.h"
#include "ProjectQuote/Engine/RapportsVentilateursProjet.h"
#include "StudyModel/Engine/Ventilation/Saisie.h"
#include "common/OuverturesShell.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace ProgrammeColonne;

namespace {

// Records what the data-sheet layer is handed, and writes nothing.
struct TFicheEnregistree : TFicheVentilateur {
    int demandes = 0;
    QStringList ventilateurs;   // the short names of the list handed
    int typeVentilation = 0;    // of the duty entry
    double qMax = 0.0;

    bool EcrirePageTechnique(const TBaseVentilateur &, const TSaisie &, bool, QString &, QString &) override
    {
        return false;
    }
    QString NomFichierRapport() override { return QStringLiteral("/nonexistent/Tromalyxe.pdf"); }
    QString ImprimerRapport(const TBaseZelbor &liste, const TSaisie &s, int, const QString &, bool,
                            const QString &) override
    {
        ++demandes;
        ventilateurs.clear();
        for (int i = 0; i < liste.Count(); ++i)
            ventilateurs << liste.Item(i)->Abrege;
        typeVentilation = s.CurrentTypeVentilation;
        qMax = s.CurrentTypeVentilation == 3 ? s.QmaxSouf : s.QmaxExt;
        return QStringLiteral("écrite ailleurs");
    }
};

// The current study's conduit of that name.
TColonne *Conduit(const QString &nom)
{
    for (TColonne *c : *BatimentEnCours)
        if (c->NomColonne == nom)
            return c;
    return nullptr;
}

} // namespace

// Belvédère: VH7's fan searched and « Valider le conduit » pressed, then VB5
// (natural supply through its roof outlet, no fan) opened. « Voir la fiche
// ventilateur » has no list of VB5's to print: it is off and says why,
// naming VB5 for what it is; its
// curve pictures say so too, and VH7's fans are printed nowhere. On VB5's
// « Caisson » page its own box fans are listed: the sheet is then VB5's, a
// supply duty at VB5's flow.
TEST(PageColonneFicheVentilateur, VH7PuisVB5)
{
    Programme p;
    auto fiche = std::make_unique<TFicheEnregistree>();
    TFicheEnregistree *f = fiche.get();
    EnregistreFicheVentilateur(std::move(fiche));
    struct Retire {
        ~Retire() { EnregistreFicheVentilateur(nullptr); }
    } retire;

    TColonne *vh7 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH7"));
    ASSERT_NE(vh7, nullptr);
    auto *bouton = p.page->findChild<QPushButton *>(QStringLiteral("btImprimerVentilo"));
    ASSERT_NE(bouton, nullptr);
    p.page->SelectionnerEtage(0);
    ASSERT_TRUE(bouton->isEnabled());
    bouton->click();
    ASSERT_EQ(f->demandes, 1);
    const QStringList deVH7 = f->ventilateurs;
    ASSERT_FALSE(deVH7.isEmpty());
    EXPECT_EQ(f->typeVentilation, 2);
    p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();

    TColonne *vb5 = Conduit(QStringLiteral("VB5"));
    ASSERT_NE(vb5, nullptr);
    p.entre(*vb5);
    const QString motif = QStringLiteral("Aucun ventilateur n'est listé pour le conduit « VB5 » : c'est une amenée "
                                         "d'air naturelle, par la sortie en toiture « %1 », sans ventilateur.")
                              .arg(TrouveTourelle(*vb5)->Libelle());
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(bouton->toolTip(), motif);
    bouton->click();
    EXPECT_EQ(f->demandes, 1);
    for (const char *nom : {"imgDebitPressionTourelle", "imgDebitPressionCaisson"}) {
        const QLabel *img = p.page->findChild<QLabel *>(QLatin1String(nom));
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->toolTip(), motif) << nom;
        EXPECT_TRUE(img->pixmap().isNull()) << nom;
    }
    // The fan row shows its outlet: still nothing listed.
    p.page->SelectionnerEtage(0);
    EXPECT_EQ(p.page->OngletActif(), static_cast<int>(TOngletProduit::Souche));
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(ContexteColonneEnCours().ListeResultats->Count(), 0);

    // Its own box fans.
    p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Caisson));
    ASSERT_TRUE(bouton->isEnabled());
    EXPECT_TRUE(bouton->toolTip().isEmpty());
    bouton->click();
    ASSERT_EQ(f->demandes, 2);
    EXPECT_FALSE(f->ventilateurs.isEmpty());
    EXPECT_NE(f->ventilateurs, deVH7);
    EXPECT_EQ(f->typeVentilation, 3);
    EXPECT_DOUBLE_EQ(f->qMax, ResumeScenarios().DebitDefavorable());
}

// Belvédère VB4 lets the air in through facade openings: its fan row cannot
// be selected (its top floor is), nothing is ever listed, and the disabled
// « Voir la fiche ventilateur » and the curve pictures say what the conduit
// is instead of sending the user to a fan page.
TEST(PageColonneFicheVentilateur, OuvrantsEnFacadeNommes)
{
    Programme p;
    EnregistreFicheVentilateur(std::make_unique<TFicheEnregistree>());
    struct Retire {
        ~Retire() { EnregistreFicheVentilateur(nullptr); }
    } retire;
    ASSERT_NE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VB4")), nullptr);
    p.page->SelectionnerEtage(0);
    QApplication::processEvents();
    const QString motif = QStringLiteral("Aucun ventilateur n'est listé pour le conduit « VB4 » : c'est une amenée "
                                         "d'air naturelle, par des ouvrants de désenfumage en façade, sans ventilateur.");
    auto *bouton = p.page->findChild<QPushButton *>(QStringLiteral("btImprimerVentilo"));
    ASSERT_NE(bouton, nullptr);
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(bouton->toolTip(), motif);
    for (const char *nom : {"imgDebitPressionTourelle", "imgDebitPressionCaisson"})
        EXPECT_EQ(p.page->findChild<QLabel *>(QLatin1String(nom))->toolTip(), motif) << nom;
}

// The enlarged curve left open when the page is left (the main window closed
// on the column page) is not shown over the next conduit: it was the curve
// of another conduit's fan.
TEST(PageColonneFicheVentilateur, CourbeAgrandieDUnAutreConduitFermee)
{
    Programme p;
    TColonne *vh7 = p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH7"));
    ASSERT_NE(vh7, nullptr);
    p.page->SelectionnerEtage(0);
    QWidget *zoom = p.page->findChild<QWidget *>(QStringLiteral("frmZoomGraph"));
    ASSERT_NE(zoom, nullptr);
    p.page->GraphiqueClick();
    ASSERT_TRUE(zoom->isVisible());
    p.page->Fermer();
    TColonne *vb5 = Conduit(QStringLiteral("VB5"));
    ASSERT_NE(vb5, nullptr);
    p.entre(*vb5);
    EXPECT_FALSE(zoom->isVisible());
}

namespace {

// The data sheets as the program writes them (the real writer), the file
// each command opens caught before any viewer starts.
struct TFichesReelles {
    TestSupport::TOuvertures ouvertures;
    TFichesReelles() { EnregistreFicheVentilateur(std::make_unique<TFicheVentilateurRapport>()); }
    ~TFichesReelles() { EnregistreFicheVentilateur(nullptr); }

    // The sheet the last command opened; empty when none was.
    QString derniere(qsizetype avant) const
    {
        return ouvertures.adresses.size() > avant ? ouvertures.adresses.back().toLocalFile() : QString();
    }
};

// What the first page of a data sheet states, read from the PDF's text: the
// asked duty (« DESCRIPTION DE LA SELECTION »: Q min, P min, Q max, P max),
// the fan's duty (« DONNEES RESULTAT DE L'ETUDE ») and the chart's labels
// ("Q = … m³/h P = … Pa").
struct TPageFiche {
    QString texte;
    QStringList demande, resultat, etiquettes;
};

// The four values of a duty table (Q min, P min, Q max, P max) under its
// title: its header ends with "Pression Max. (Pa)", then, with a damper
// setting, the opening's cells.
QStringList ValeursTableau(const QString &texte, const QString &titre)
{
    const qsizetype debut = texte.indexOf(titre);
    const QString entete = QStringLiteral("Pression Max. (Pa)");
    const qsizetype fin = debut < 0 ? -1 : texte.indexOf(entete, debut);
    if (fin < 0)
        return {};
    QString suite = texte.mid(fin + entete.size());
    for (const QString &cellule : {QStringLiteral(" Ouverture (%)"), QStringLiteral(" Pression à l'ouverture (Pa)")})
        if (suite.startsWith(cellule))
            suite = suite.mid(cellule.size());
    return suite.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, 4);
}

TPageFiche LitPageFiche(const QString &pdf)
{
    TPageFiche f;
    f.texte = TestSupport::texteDuPdf(pdf, 1, 1);
    f.demande = ValeursTableau(f.texte, QStringLiteral("DESCRIPTION DE LA SELECTION"));
    f.resultat = ValeursTableau(f.texte, QStringLiteral("DONNEES RESULTAT DE L'ETUDE"));
    static const QRegularExpression etiquette(QStringLiteral("Q = \\d+ m³/h P = \\d+ Pa"));
    for (const QRegularExpressionMatch &m : etiquette.globalMatch(f.texte))
        f.etiquettes << m.captured(0);
    return f;
}

// One duty point on the sheet: the asked maximum pressure is the line's
// « P.sélect »; the chart labels the asked pressures and the fan's own, and
// no other, each point once.
void VerifieUnPointDeFonctionnement(const QString &pdf, const QString &pSelect, const std::string &route)
{
    ASSERT_FALSE(pdf.isEmpty()) << route;
    if (const QString garde = qEnvironmentVariable("TMX_GARDE_IMPRESSIONS"); !garde.isEmpty())
        QFile::copy(pdf, garde + QLatin1Char('/') + QString::fromStdString(route).replace(QLatin1Char(' '), QLatin1Char('_'))
                             + QStringLiteral(".pdf"));
    const TPageFiche f = LitPageFiche(pdf);
    ASSERT_EQ(f.demande.size(), 4) << route << ": " << f.texte.toStdString();
    ASSERT_EQ(f.resultat.size(), 4) << route << ": " << f.texte.toStdString();
    EXPECT_EQ(f.demande[3], pSelect) << route;
    ASSERT_FALSE(f.etiquettes.isEmpty()) << route << ": " << f.texte.toStdString();
    QStringList pressions;
    for (const QString &p : {f.demande[1], f.demande[3], f.resultat[1], f.resultat[3]})
        if (p != QLatin1String("-"))
            pressions << p;
    for (const QString &e : f.etiquettes) {
        const QString p = e.section(QStringLiteral("P = "), 1).section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(pressions.contains(p)) << route << ": " << e.toStdString() << " against the tables' "
                                           << pressions.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(f.etiquettes.count(e), 1) << route << ": " << e.toStdString() << " labelled twice";
    }
    for (const QString &p : {f.demande[1], f.demande[3]}) {
        if (p == QLatin1String("-"))
            continue;
        const QString fin = QStringLiteral("P = ") + p + QStringLiteral(" Pa");
        EXPECT_TRUE(std::any_of(f.etiquettes.begin(), f.etiquettes.end(), [&](const QString &e) { return e.endsWith(fin); }))
            << route << ": no label at the asked " << p.toStdString() << " Pa";
    }
}

// The fan grid's line of that designation (1-based), 0 when not listed.
int LigneDuVentilateur(const Platform::Grille *g, const QString &designation)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (TexteLigne(g, r, 0) == designation)
            return r + 1;
    return 0;
}

QString PSelect(const Programme &p, int ligne) { return TexteLigne(p.page->GrilleVentilateurs(), ligne - 1, 2); }

// The sheet of the page's button, and the sheet of the enlarged curve's
// print, of the fan line shown.
QString FicheDeLaPage(Programme &p, TFichesReelles &fiches)
{
    const qsizetype avant = fiches.ouvertures.adresses.size();
    p.page->findChild<QPushButton *>(QStringLiteral("btImprimerVentilo"))->click();
    return fiches.derniere(avant);
}

QString FicheDeLaCourbeAgrandie(Programme &p, TFichesReelles &fiches)
{
    const bool caisson = p.page->OngletActif() == static_cast<int>(TOngletProduit::Caisson);
    auto *img = p.page->findChild<Platform::LabelCliquable *>(caisson ? QStringLiteral("imgDebitPressionCaisson")
                                                                       : QStringLiteral("imgDebitPressionTourelle"));
    QWidget *zoom = p.page->findChild<QWidget *>(QStringLiteral("frmZoomGraph"));
    if (!img || !zoom)
        return {};
    emit img->clicked();
    QApplication::processEvents();
    if (!zoom->isVisible())
        return {};
    const qsizetype avant = fiches.ouvertures.adresses.size();
    zoom->findChild<QPushButton *>(QStringLiteral("lbImprimer"))->click();
    zoom->findChild<QPushButton *>(QStringLiteral("lbFermer"))->click();
    return fiches.derniere(avant);
}

// The project's fan reports of the current study, each kept by the short
// name of its fan and its maximum flow.
std::map<std::pair<QString, double>, QString> RapportsDuProjet(const QTemporaryDir &dossier)
{
    std::map<std::pair<QString, double>, QString> rapports;
    TParametresRapportsVentilateurs p = ParametresRapportsVentilateursProgramme();
    p.dossier = dossier.path() + QStringLiteral("/projet/");
    QDir().mkpath(p.dossier);
    p.ouvrir = [](const QString &) {};
    const auto ecrire = p.ecrireRapport;
    p.ecrireRapport = [&](const TBaseZelbor &liste, const TSaisie &s, const QString &fichier, bool refoulement) {
        const QString erreur = ecrire(liste, s, fichier, refoulement);
        static int parties = 0;
        const QString garde = dossier.filePath(QStringLiteral("rapport_%1.pdf").arg(++parties));
        if (erreur.isEmpty() && liste.Count() == 1 && QFile::copy(fichier, garde))
            rapports[{liste.Item(0)->Abrege, s.CurrentTypeVentilation == 3 ? s.QmaxSouf : s.QmaxExt}] = garde;
        return erreur;
    };
    ImprimeRapportsVentilateursProjet(*BatimentEnCours, FiltreRapportsVentilateurs::Tous, p);
    return rapports;
}

QString RapportDuConduit(const std::map<std::pair<QString, double>, QString> &rapports, const TColonne &c)
{
    const TEtage *t = TrouveTourelle(c);
    if (!t)
        return {};
    const auto it = rapports.find({t->abrege, c.TypeColonne == 1 ? t->qSoufMax : t->qExtMax});
    return it == rapports.end() ? QString() : it->second;
}

} // namespace

// Every road to a fan's data sheet states one duty point: the table's asked
// pressures, the chart's labels and the line's « P.sélect » agree, for the
// fan chosen and for a fan only listed, from the page's button, from the
// enlarged curve's print and in the project's fan reports. Belvédère VH1
// and VH2 as their fans stand; Belvédère VH2 and Tilleuls VH2 with
// « Tourelles 2 vitesses » ticked and the Gurbix 710 2V BI clicked, then
// chosen (Tilleuls VH2's report then prints it).
TEST(PageColonneFicheVentilateur, UnPointDeFonctionnementParFiche)
{
    const QString gurbix = QStringLiteral("Gurbix 710 2V BI");
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const char *exemple : {"Centre_Affaires_Le_Belvedere.etx", "Residence_Les_Tilleuls.etx"}) {
        Programme p;
        TFichesReelles fiches;
        const bool belvedere = QLatin1String(exemple).startsWith(QLatin1String("Centre"));
        const std::string etude = belvedere ? "Belvédère " : "Tilleuls ";
        ASSERT_FALSE(p.charge(QLatin1String(exemple)).empty()) << exemple;
        // The project's fan reports of these conduits, each against its
        // chosen line's « P.sélect ».
        const auto rapports = [&](const std::vector<std::pair<QString, QString>> &choisis) {
            const auto ecrits = RapportsDuProjet(dossier);
            for (const auto &[conduit, pChoisie] : choisis)
                VerifieUnPointDeFonctionnement(RapportDuConduit(ecrits, *Conduit(conduit)), pChoisie,
                                               etude + conduit.toStdString() + " fan report");
        };
        TColonne *vh2 = Conduit(QStringLiteral("VH2"));
        ASSERT_NE(vh2, nullptr);
        if (belvedere) {
            std::vector<std::pair<QString, QString>> choisis; // conduit, the chosen line's « P.sélect »
            for (const QString &conduit : {QStringLiteral("VH1"), QStringLiteral("VH2")}) {
                ASSERT_NE(Conduit(conduit), nullptr);
                p.entre(*Conduit(conduit));
                p.page->SelectionnerEtage(0);
                QApplication::processEvents();
                const int ligne = ContexteColonneEnCours().LigneVentilateur;
                ASSERT_GT(ligne, 0) << conduit.toStdString();
                const QString pSelect = PSelect(p, ligne);
                const std::string nom = etude + conduit.toStdString();
                VerifieUnPointDeFonctionnement(FicheDeLaPage(p, fiches), pSelect, nom + " sheet");
                VerifieUnPointDeFonctionnement(FicheDeLaCourbeAgrandie(p, fiches), pSelect, nom + " enlarged curve");
                choisis.emplace_back(conduit, pSelect);
            }
            rapports(choisis);
        } else {
            p.entre(*vh2);
        }
        const std::string nom = etude + "VH2 two speeds";
        p.page->SelectionnerEtage(0);
        p.page->Pager()->setCurrentIndex(static_cast<int>(TOngletProduit::Tourelle));
        QApplication::processEvents();
        auto *vitesses = p.page->findChild<QCheckBox *>(QStringLiteral("cb2Vitesses"));
        ASSERT_TRUE(vitesses && vitesses->isEnabled()) << nom;
        if (!vitesses->isChecked())
            vitesses->click();
        QApplication::processEvents();
        const int ligne = LigneDuVentilateur(p.page->GrilleVentilateurs(), gurbix);
        ASSERT_GT(ligne, 0) << nom;
        p.page->ClicVentilateur(ligne);
        QApplication::processEvents();
        const QString pSelect = PSelect(p, ligne);
        VerifieUnPointDeFonctionnement(FicheDeLaPage(p, fiches), pSelect, nom + ", listed, sheet");
        VerifieUnPointDeFonctionnement(FicheDeLaCourbeAgrandie(p, fiches), pSelect, nom + ", listed, enlarged curve");
        // Chosen by a double click.
        p.page->ChoisitVentilateur(ligne);
        QApplication::processEvents();
        ASSERT_EQ(TrouveTourelle(*vh2)->Libelle(), gurbix) << nom;
        const int choisie = LigneDuVentilateur(p.page->GrilleVentilateurs(), gurbix);
        ASSERT_GT(choisie, 0) << nom;
        p.page->ClicVentilateur(choisie);
        QApplication::processEvents();
        EXPECT_EQ(PSelect(p, choisie), pSelect) << nom;
        VerifieUnPointDeFonctionnement(FicheDeLaPage(p, fiches), pSelect, nom + ", chosen, sheet");
        VerifieUnPointDeFonctionnement(FicheDeLaCourbeAgrandie(p, fiches), pSelect, nom + ", chosen, enlarged curve");
        p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
        if (!belvedere)
            rapports({{QStringLiteral("VH2"), pSelect}});
    }
}

// The sheet marks the fan chosen on the page, by its name: every conduit of
// both samples whose fan row holds a fan, opened in the page, its sheet asked
// from the page's button. Those are the 12 conduits below: not Tilleuls VB1
// nor Belvédère VB4, whose fan rows hold no product, nor Tilleuls VB2 and
// Belvédère VB5, whose rows hold an outlet. Tilleuls VH1's Zumerak F400 315
// is the 8th of 20 fans listed, Tilleuls VH2's Mafru 3 the 1st of 11.
TEST(PageColonneFicheVentilateur, LaFicheMontreLeVentilateurChoisi)
{
    const QStringList attendues = {
        QStringLiteral("Tilleuls VH1 Zumerak F400 315 1V"),
        QStringLiteral("Tilleuls VH2 Mafru 3"),
        QStringLiteral("Belvedere VH1 Gurbix 450 1V"),
        QStringLiteral("Belvedere VH2 Zumerak F400 280 1V"),
        QStringLiteral("Belvedere VH3 Wistorelag R 400 4P"),
        QStringLiteral("Belvedere VH4 Wistorelag R 450 4P"),
        QStringLiteral("Belvedere VH5 Wistorelag R 400 4P"),
        QStringLiteral("Belvedere VH6 Wistorelag R EL 450 4P"),
        QStringLiteral("Belvedere VH7 Wistorelag TA 400 4 A 1V"),
        QStringLiteral("Belvedere VB1 Wistorelag R 400 4P"),
        QStringLiteral("Belvedere VB2 Wistorelag R 500 4P"),
        QStringLiteral("Belvedere VB3 Morbuli 8000 standard"),
    };
    QStringList fiches;
    QStringList vus;
    for (const auto &[exemple, court] : {std::pair{"Residence_Les_Tilleuls.etx", "Tilleuls"},
                                         std::pair{"Centre_Affaires_Le_Belvedere.etx", "Belvedere"}}) {
        Programme p;
        TFichesReelles ecrivain;
        for (TColonne *c : p.charge(QLatin1String(exemple))) {
            const TEtage *tourelle = TrouveTourelle(*c);
            if (!tourelle || !tourelle->ComposantPose || (tourelle->FormatVentil >= 1 && tourelle->FormatVentil <= 3))
                continue;
            const QString attendu = tourelle->Libelle();
            const std::string nom = c->NomColonne.toStdString() + " (" + attendu.toStdString() + ")";
            p.entre(*c);
            p.page->SelectionnerEtage(0);
            QApplication::processEvents();
            const QString pdf = FicheDeLaPage(p, ecrivain);
            ASSERT_FALSE(pdf.isEmpty()) << nom;
            const QString page = TestSupport::texteDuPdf(pdf, 1, 1);
            EXPECT_TRUE(page.contains(attendu)) << nom << ": " << page.toStdString();
            // Not a neighbour of the list.
            const Platform::Grille *g = p.page->GrilleVentilateurs();
            const int ligne = LigneDuVentilateur(g, attendu);
            EXPECT_GT(ligne, 0) << nom;
            for (const int voisine : {ligne - 1, ligne + 1}) {
                const QString autre = voisine >= 1 ? TexteLigne(g, voisine - 1, 0) : QString();
                if (!autre.isEmpty() && !attendu.contains(autre)) {
                    EXPECT_FALSE(page.contains(autre)) << nom << " shows " << autre.toStdString();
                }
            }
            vus << c->NomColonne + QLatin1Char(':') + attendu + QLatin1Char(':') + QString::number(ligne) + QLatin1Char('/')
                       + QString::number(g->rowCount());
            fiches << QLatin1String(court) + QLatin1Char(' ') + c->NomColonne + QLatin1Char(' ') + attendu;
            p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton2"))->click();
        }
    }
    EXPECT_TRUE(vus.contains(QStringLiteral("VH1:Zumerak F400 315 1V:8/20"))) << vus.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(vus.contains(QStringLiteral("VH2:Mafru 3:1/11"))) << vus.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fiches, attendues);
}
