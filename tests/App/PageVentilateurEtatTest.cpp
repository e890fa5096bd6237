// The fan pages show the conduit they were opened on, as it stands: the
// accessory group of the fan its fan row holds and that group's boxes as the
// row stores them; a fan chosen writes what the choice names and nothing the
// page merely showed; the pages open on « Sélection » with their preference
// buttons offered when the row holds a product; « Caissons 2 vitesses » is
// offered by the conduit's own floors, whatever was visited before.
#include <gtest/gtest.h>

#include "SessionColonne.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "Platform/Ui/Grille.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <set>

namespace {

const QString kBelvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");
const QString kTilleuls = QStringLiteral("Residence_Les_Tilleuls.etx");

// The accessory group of each fan-row format that carries a fan.
QString GroupeDuFormat(uint8_t format)
{
    switch (format) {
    case 0: return QStringLiteral("gbOptionsGurbix");
    case 4: return QStringLiteral("gbOptionsZumerak");
    case 8: return QStringLiteral("gbOptionsZUD");
    case 9: return QStringLiteral("GBOptionsNorbaxi");
    case 11: return QStringLiteral("gbOptionsMafru");
    case 12: return QStringLiteral("gbOptionsMafruT");
    case 14:
    case 15: return QStringLiteral("gbOptionsWistorelagCaisson");
    case 16: return QStringLiteral("gbOptionsWistorelagT");
    case 17: return QStringLiteral("gbOptionsMorbuli");
    default: return {};
    }
}

// The two sub-pagers (« Selection » / « Options ») of the fan pages.
QList<QTabWidget *> PagersVentilateur(TSessionColonne &s)
{
    QList<QTabWidget *> l;
    for (QTabWidget *t : s.page->findChildren<QTabWidget *>())
        if (t->count() == 2 && t->tabText(1) == QStringLiteral("Options"))
            l << t;
    return l;
}

// The active fan page turned to its « Options » page; false when refused.
bool VersOptions(TSessionColonne &s)
{
    for (QTabWidget *t : PagersVentilateur(s))
        if (t->isVisible()) {
            t->setCurrentIndex(1);
            QApplication::processEvents();
            return t->currentIndex() == 1;
        }
    return false;
}

// The accessory groups the user sees.
std::set<QString> GroupesVisibles(TSessionColonne &s)
{
    std::set<QString> g;
    for (QGroupBox *b : s.page->findChildren<QGroupBox *>())
        if (b->objectName().startsWith(QLatin1String("gbOptions"), Qt::CaseInsensitive) && b->isVisible()
            && b->objectName() != QLatin1String("gbOptionsZobu") && b->objectName() != QLatin1String("gbOptionsHovimat"))
            g.insert(b->objectName());
    return g;
}

// Each check box of the group shown with the fan row's stored value.
void CasesCommeStockees(TSessionColonne &s, const TEtage &t, const QString &groupe, const std::string &ou)
{
    int vues = 0;
    for (const TDescripteurControleColonne &d : DescripteursColonne()) {
        if (d.cadre != groupe || d.genre != TGenreControleColonne::Case || d.champ.isEmpty())
            continue;
        auto *b = s.page->findChild<QCheckBox *>(d.nom);
        if (!b || !b->isVisible())
            continue;
        EXPECT_EQ(b->isChecked(), LitChampEntier(t, d.champ) != 0) << ou << " " << d.nom.toStdString();
        ++vues;
    }
    EXPECT_GT(vues, 0) << ou;
}

} // namespace

// Every fan row of both samples, visited one after the other: its « Options »
// page shows the group of the fan it holds, and only that one, each box as
// the row stores it.
TEST(PageVentilateur, OptionsDuVentilateurDeLaLigne)
{
    int vus = 0;
    for (const QString &exemple : {kBelvedere, kTilleuls}) {
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(exemple));
        for (TColonne *c : *BatimentEnCours) {
            const TEtage *t = TSessionColonne::etage(*c, 0);
            const QString groupe = t ? GroupeDuFormat(t->FormatVentil) : QString();
            if (!t || !t->ComposantPose || groupe.isEmpty())
                continue;
            const std::string ou = (exemple + QLatin1Char(' ') + c->NomColonne).toStdString();
            s.entre(*c);
            s.page->SelectionnerEtage(0);
            ASSERT_TRUE(VersOptions(s)) << ou;
            EXPECT_EQ(GroupesVisibles(s), std::set<QString>{groupe}) << ou;
            CasesCommeStockees(s, *t, groupe, ou);
            s.quitte();
            ++vus;
        }
    }
    EXPECT_EQ(vus, 12);
}

// A fan chosen in place of another writes the fan, its sizes and networks and
// the settings it was searched with; the accessories of every range keep
// what the row stores (a roof fan's lists start again from their first entry,
// its own lists being those of the new fan). The « Options » page then shows
// the new fan's group as the row stores it, and the connection takes the
// shape the row's options give.
TEST(PageVentilateur, ChoixDuVentilateurEcritCeQuIlNomme)
{
    const struct {
        const char *conduit;
        uint8_t type;
        TOngletProduit page;
        const char *designation;
        uint8_t format;
    } cas[] = {
        {"VH2", 0, TOngletProduit::Caisson, "^Wistorelag R \\d", 14},
        {"VB3", 1, TOngletProduit::Caisson, "^Wistorelag R \\d", 14},
        {"VH2", 0, TOngletProduit::Tourelle, "^Gurbix 450 1V$", 0},
        {"VH1", 0, TOngletProduit::Tourelle, "^Gurbix 400 1V$", 0},
    };
    for (const auto &k : cas) {
        const std::string ou = std::string(k.conduit) + " " + k.designation;
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(kBelvedere));
        TColonne *c = TSessionColonne::conduit(QLatin1String(k.conduit), k.type);
        ASSERT_NE(c, nullptr) << ou;
        s.entre(*c);
        s.page->SelectionnerEtage(0);
        s.page->Pager()->setCurrentIndex(static_cast<int>(k.page));
        TEtage *t = TSessionColonne::etage(*c, 0);
        const std::map<QString, QString> avant = TSessionColonne::champsTourelle(*t);
        Platform::Grille *grille = s.page->GrilleVentilateurs();
        const QRegularExpression motif(QString::fromLatin1(k.designation));
        int ligne = 0;
        for (int r = 0; r < grille->rowCount() && !ligne; ++r)
            if (motif.match(grille->cellule(0, r)).hasMatch())
                ligne = r + 1;
        ASSERT_GT(ligne, 0) << ou;
        s.page->ClicVentilateur(ligne);
        s.page->ChoisitVentilateur(ligne);
        ASSERT_TRUE(t->ComposantPose) << ou;
        ASSERT_EQ(t->FormatVentil, k.format) << ou;

        const std::map<QString, QString> apres = TSessionColonne::champsTourelle(*t);
        for (const TDescripteurControleColonne &d : DescripteursColonne()) {
            // A roof fan chosen refills its own lists and article labels.
            const bool listeGurbix = k.format == 0 && d.cadre == QLatin1String("gbOptionsGurbix")
                && d.genre != TGenreControleColonne::Case;
            for (const QString &champ : {d.champ, d.champTexte}) {
                if (champ.isEmpty())
                    continue;
                if (listeGurbix && d.genre == TGenreControleColonne::Liste && champ == d.champ) {
                    EXPECT_EQ(apres.at(champ), QStringLiteral("0")) << ou << " " << champ.toStdString();
                } else if (!listeGurbix) {
                    EXPECT_EQ(apres.at(champ), avant.at(champ)) << ou << " " << champ.toStdString();
                }
            }
        }
        ASSERT_TRUE(VersOptions(s)) << ou;
        EXPECT_EQ(GroupesVisibles(s), std::set<QString>{GroupeDuFormat(k.format)}) << ou;
        CasesCommeStockees(s, *t, GroupeDuFormat(k.format), ou);
        if (k.format == 14) {
            // « TRANSFO RECT.CIRC ASPI » ticked: a circular connection.
            ASSERT_TRUE(t->CbWistorelagRTRANSFORECTCIRCASPI) << ou;
            EXPECT_EQ(t->ReseauRaccordement.Depart.Famille, 1) << ou;
            EXPECT_EQ(t->ReseauRaccordement.Arrivee.Famille, 1) << ou;
        }
    }
}

// A fan page left on « Options » does not open so on the next conduit: the
// fan row selected shows both fan pages on « Sélection », and their
// « Enregistrer » and « Options par défaut » are offered while the row holds
// a product, not as an earlier page left them.
TEST(PageVentilateur, PagesDuVentilateurOuvertesSurSelection)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(kBelvedere));
    const auto boutons = [&s](bool actifs, const char *ou) {
        const QList<QPushButton *> l = s.page->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^Button[23]$")));
        ASSERT_EQ(l.size(), 4) << ou;
        for (QPushButton *b : l)
            EXPECT_EQ(b->isEnabled(), actifs) << ou << " " << b->objectName().toStdString();
    };
    const auto surSelection = [&s](const char *ou) {
        for (QTabWidget *t : PagersVentilateur(s))
            EXPECT_EQ(t->currentIndex(), 0) << ou;
    };
    for (const char *nom : {"VH1", "VH3"}) {
        s.entre(*TSessionColonne::conduit(QLatin1String(nom)));
        s.page->SelectionnerEtage(0);
        surSelection(nom);
        boutons(true, nom);
        ASSERT_TRUE(VersOptions(s)) << nom;
        s.quitte();
    }
    TColonne *vh5 = TSessionColonne::conduit(QStringLiteral("VH5"));
    s.entre(*vh5);
    s.page->SelectionnerEtage(0);
    surSelection("VH5");
    boutons(true, "VH5");
    // The fan taken off its row from the « Options » page.
    ASSERT_TRUE(VersOptions(s));
    s.page->miReinitEtageClick();
    ASSERT_FALSE(TSessionColonne::etage(*vh5, 0)->ComposantPose);
    surSelection("VH5 without its fan");
    boutons(false, "VH5 without its fan");
}

// « Caissons 2 vitesses » is offered exactly when the conduit's floors (the
// fan row and the defaults row aside) carry two distinct design flows, on
// entering a conduit and with its fan row selected, whatever conduits came
// before.
TEST(PageVentilateur, DeuxVitessesCaissonsSelonLesDebitsDuConduit)
{
    int offerts = 0, refuses = 0;
    for (const QString &exemple : {kTilleuls, kBelvedere}) {
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(exemple));
        auto *caissons = s.page->findChild<QCheckBox *>(QStringLiteral("cb2VitessesCaissons"));
        ASSERT_NE(caissons, nullptr);
        for (int tour = 0; tour < 2; ++tour)
            for (TColonne *c : *BatimentEnCours) {
                std::set<uint32_t> debits;
                for (const TEtage *e : *c)
                    if (e->Nature != NatureTourelle && e->Nature != NatureDefaut && e->Debit != 0)
                        debits.insert(e->Debit);
                const bool deux = debits.size() == 2;
                const std::string ou = (exemple + QLatin1Char(' ') + c->NomColonne).toStdString();
                s.entre(*c);
                EXPECT_EQ(caissons->isEnabled(), deux) << ou << " entered";
                s.page->SelectionnerEtage(0);
                EXPECT_EQ(caissons->isEnabled(), deux) << ou << " fan row";
                (deux ? offerts : refuses) += 1;
                s.quitte();
            }
    }
    EXPECT_GT(offerts, 0);
    EXPECT_GT(refuses, 0);
}

// « edRefoulement », beside « Refoulement » on the box-fan page, holds no
// value of the fan row and no setting of the fan search (the discharge's loss
// is its network's): a number typed and confirmed there is shown as typed
// and changes neither the study nor the fans listed.
TEST(PageVentilateur, PerteDeChargeDuRefoulementSansEffet)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(kBelvedere));
    TColonne *vh2 = TSessionColonne::conduit(QStringLiteral("VH2"));
    s.entre(*vh2);
    s.page->SelectionnerEtage(0);
    ASSERT_EQ(s.page->OngletActif(), static_cast<int>(TOngletProduit::Caisson));
    const QByteArray avant = s.etude();
    Platform::Grille *grille = s.page->GrilleVentilateurs();
    QStringList liste;
    for (int r = 0; r < grille->rowCount(); ++r)
        liste << grille->cellule(0, r) + QLatin1Char('|') + grille->cellule(2, r);
    auto *champ = s.page->findChild<QLineEdit *>(QStringLiteral("edRefoulement"));
    ASSERT_TRUE(champ && champ->isVisible() && champ->isEnabled());
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, QStringLiteral("30"));
    QTest::keyClick(champ, Qt::Key_Return);
    EXPECT_EQ(champ->text(), QStringLiteral("30"));
    QStringList apres;
    for (int r = 0; r < grille->rowCount(); ++r)
        apres << grille->cellule(0, r) + QLatin1Char('|') + grille->cellule(2, r);
    EXPECT_EQ(apres, liste);
    EXPECT_TRUE(s.etude() == avant);
}
