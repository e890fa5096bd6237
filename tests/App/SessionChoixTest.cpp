// What is a choice on the column page and what is not, on the samples: a
// filter of the fan list (the two-speed boxes, the fan pages' tabs) never
// changes the fan row, even when the page is left with it ticked; changing
// one accessory changes that accessory alone (and what its rules tie to
// it); a floor dialog abandoned after a switch of fan page leaves the fan in
// place.
#include <gtest/gtest.h>

#include "SessionColonne.h"

#include "ColumnDesign/Engine/ChampsParNom.h"
#include "ColumnDesign/Engine/ControlesColonne.h"
#include "ColumnDesign/Engine/GrillesColonne.h"
#include "ColumnDesign/Engine/SelectionEtage.h"
#include "Platform/Ui/Grille.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "common/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>
#include <QWheelEvent>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

namespace {

const QString kBelvedere = QStringLiteral("Centre_Affaires_Le_Belvedere.etx");
const QString kTilleuls = QStringLiteral("Residence_Les_Tilleuls.etx");

QByteArray Fichier(const QString &exemple)
{
    QFile f(TestSupport::sourcePath(QStringLiteral("Exemples/") + exemple));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Onglet(TSessionColonne &s, const QString &legende)
{
    QTabWidget *pager = s.page->Pager();
    for (int i = 0; i < pager->count(); ++i)
        if (pager->tabText(i) == legende && pager->isTabVisible(i))
            pager->setCurrentIndex(i);
}

void Clic(TSessionColonne &s, const char *nom)
{
    auto *b = s.page->findChild<QAbstractButton *>(QLatin1String(nom));
    ASSERT_NE(b, nullptr) << nom;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nom;
    b->click();
}

// A click when the button is offered; false when it is not.
bool Clique(TSessionColonne &s, const char *nom)
{
    auto *b = s.page->findChild<QAbstractButton *>(QLatin1String(nom));
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    b->click();
    return true;
}

} // namespace

// A filter of the fan list ticked and unticked, or left ticked when the page
// is left: the fan row keeps its fan, its accessories and its results, on
// every extraction conduit of both samples where the filter is offered.
TEST(SessionChoix, FiltreDuVentilateurNEstPasUnChoix)
{
    const struct {
        const char *cas;
        std::function<bool(TSessionColonne &)> filtre; // false: not offered here
    } cas[] = {
        {"roof-fan two speeds ticked and unticked",
         [](TSessionColonne &s) {
             Onglet(s, QStringLiteral("Tourelle"));
             return Clique(s, "cb2Vitesses") && Clique(s, "cb2Vitesses");
         }},
        {"box-fan two speeds, then the roof-fan tab",
         [](TSessionColonne &s) {
             Onglet(s, QStringLiteral("Caisson"));
             const bool offert = Clique(s, "cb2VitessesCaissons") && Clique(s, "cb2VitessesCaissons");
             Onglet(s, QStringLiteral("Tourelle"));
             return offert;
         }},
        {"two speeds left ticked",
         [](TSessionColonne &s) {
             Onglet(s, QStringLiteral("Tourelle"));
             return Clique(s, "cb2Vitesses");
         }},
        {"box-fan range filter left pressed",
         [](TSessionColonne &s) {
             Onglet(s, QStringLiteral("Caisson"));
             return Clique(s, "btFiltreTA");
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        int offerts = 0;
        for (const QString &exemple : {kTilleuls, kBelvedere}) {
            TSessionColonne s;
            ASSERT_TRUE(s.ouvreEtude(exemple));
            for (TColonne *conduit : *BatimentEnCours) {
                const TEtage *tourelle = TSessionColonne::etage(*conduit, 0);
                if (conduit->TypeColonne != 0 || !tourelle || !tourelle->ComposantPose)
                    continue;
                SCOPED_TRACE((exemple + QLatin1Char(' ') + conduit->NomColonne).toStdString());
                s.entre(*conduit);
                s.page->SelectionnerEtage(0);
                offerts += c.filtre(s) ? 1 : 0;
                s.quitte();
                EXPECT_TRUE(s.etude() == Fichier(exemple));
                // Opened again, the fan is there and nothing is said about it.
                s.messages.clear();
                s.entre(*conduit);
                EXPECT_FALSE(s.messages.join(QLatin1Char('|')).contains(QStringLiteral("ventilateur")))
                    << s.messages.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(TSessionColonne::etage(*conduit, 0)->ComposantPose);
                s.quitte();
                EXPECT_TRUE(s.etude() == Fichier(exemple));
            }
        }
        EXPECT_GT(offerts, 0);
    }
}

// A supply conduit whose fan row holds a roof outlet: the two-speed boxes of
// the fan pages ticked and left ticked change neither the outlet nor its
// pressure drop, on this visit or the next. The box-fan page offers its box
// on floors of two flows: the outlet conduits' lower floors are given half
// their flow first, and the study as it then stands is the reference.
TEST(SessionChoix, DeuxVitessesSurUneSoucheNeSontPasUnChoix)
{
    int offerts = 0;
    for (const QString &exemple : {kTilleuls, kBelvedere}) {
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(exemple));
        for (TColonne *conduit : *BatimentEnCours) {
            const TEtage *tourelle = TSessionColonne::etage(*conduit, 0);
            if (conduit->TypeColonne != 1 || !tourelle || !tourelle->ComposantPose || tourelle->FormatVentil < 1
                || tourelle->FormatVentil > 3)
                continue;
            SCOPED_TRACE((exemple + QLatin1Char(' ') + conduit->NomColonne).toStdString());
            TSessionColonne::deuxDebitsDEtages(*conduit);
            s.entre(*conduit);
            s.quitte();
            const QByteArray reference = s.etude();
            s.entre(*conduit);
            s.page->SelectionnerEtage(0);
            for (const auto &[onglet, boite] : {std::pair{"Tourelle", "cb2Vitesses"}, std::pair{"Caisson", "cb2VitessesCaissons"}}) {
                Onglet(s, QLatin1String(onglet));
                auto *b = s.page->findChild<QCheckBox *>(QLatin1String(boite));
                if (b && b->isVisible() && b->isEnabled() && !b->isChecked()) {
                    b->click();
                    ++offerts;
                }
            }
            s.quitte();
            EXPECT_TRUE(s.etude() == reference);
            s.entre(*conduit);
            s.quitte();
            EXPECT_TRUE(s.etude() == reference);
        }
    }
    EXPECT_GT(offerts, 0);
}

// Changing one accessory of a fan row changes that accessory and what the
// rules of its group tie to it, on that fan row only: the discharge box of
// every box fan, and the first accessory box of its options page, each
// clicked twice, leave every fan row as it was.
TEST(SessionChoix, UnAccessoireChangeSeulementSesLiens)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(kBelvedere));
    std::map<const TColonne *, std::map<QString, QString>> avant;
    for (TColonne *c : *BatimentEnCours)
        if (const TEtage *t = TSessionColonne::etage(*c, 0))
            avant[c] = TSessionColonne::champsTourelle(*t);
    int cliques = 0;
    for (TColonne *c : *BatimentEnCours) {
        TEtage *t = TSessionColonne::etage(*c, 0);
        if (c->TypeColonne != 0 || !t || !t->ComposantPose)
            continue;
        SCOPED_TRACE(c->NomColonne.toStdString());
        s.entre(*c);
        s.page->SelectionnerEtage(0);
        auto *refoulement = s.page->findChild<QCheckBox *>(QStringLiteral("cbRefoulement"));
        if (refoulement && refoulement->isVisible() && refoulement->isEnabled()) {
            const bool etait = t->CBRefoulement;
            refoulement->click();
            EXPECT_NE(t->CBRefoulement, etait);
            refoulement->click();
            EXPECT_EQ(t->CBRefoulement, etait);
            ++cliques;
        }
        // The first accessory box of the fan's options page.
        for (auto *pager : s.page->Pager()->currentWidget()->findChildren<QTabWidget *>())
            if (pager->count() > 1 && pager->tabText(1) == QStringLiteral("Options"))
                pager->setCurrentIndex(1);
        for (QCheckBox *b : s.page->Pager()->currentWidget()->findChildren<QCheckBox *>())
            if (b->isVisible() && b->isEnabled() && b->objectName() != QLatin1String("cbRefoulement")) {
                b->click();
                b->click();
                ++cliques;
                break;
            }
        s.quitte();
    }
    EXPECT_GT(cliques, 6);
    for (TColonne *c : *BatimentEnCours)
        if (const TEtage *t = TSessionColonne::etage(*c, 0)) {
            EXPECT_EQ(TSessionColonne::champsTourelle(*t), avant[c]) << c->NomColonne.toStdString();
        }
}

// "Option de l'étage" abandoned after the other fan page was looked at
// leaves the fan and the study as they were.
TEST(SessionChoix, OptionDeLEtageAbandonneeGardeLeVentilateur)
{
    const struct {
        QString exemple, conduit;
    } cas[] = {{kTilleuls, QStringLiteral("VH1")},
               {kBelvedere, QStringLiteral("VH1")},
               {kBelvedere, QStringLiteral("VH2")},
               {kBelvedere, QStringLiteral("VH3")}};
    for (const auto &c : cas) {
        SCOPED_TRACE((c.exemple + QLatin1Char(' ') + c.conduit).toStdString());
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(c.exemple));
        TColonne *conduit = TSessionColonne::conduit(c.conduit);
        ASSERT_NE(conduit, nullptr);
        s.entre(*conduit);
        const QByteArray avant = s.etude();
        s.page->SelectionnerEtage(0);
        const bool caisson = s.page->OngletActif() == static_cast<int>(TOngletProduit::Caisson);
        Onglet(s, caisson ? QStringLiteral("Tourelle") : QStringLiteral("Caisson"));
        s.page->SelectionnerEtage(1);
        s.page->GrilleEtages()->setCurrentCell(1, 2);
        s.messages.clear();
        EXPECT_TRUE(TSessionColonne::pendantDialogue([&] { s.page->miOptionEtageClick(); }, [](QDialog &) {}));
        EXPECT_TRUE(s.messages.isEmpty()) << s.messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TSessionColonne::etage(*conduit, 0)->ComposantPose);
        EXPECT_TRUE(s.etude() == avant);
        s.quitte();
        EXPECT_TRUE(s.etude() == Fichier(c.exemple));
    }
}

namespace {

QString TexteLigne(const Platform::Grille *g, int ligne)
{
    const QTableWidgetItem *item = g->item(ligne, 2);
    if (!item)
        return {};
    QTextDocument d;
    d.setHtml(item->text());
    return d.toPlainText();
}

std::vector<uint32_t> DebitsReels(const TColonne &c)
{
    std::vector<uint32_t> d;
    for (const TEtage *e : c)
        d.push_back(e->DebitOptimise);
    return d;
}

} // namespace

// The screens stay true to the study: a changed floor brings the others'
// real flows up to date at once; a dropped fan leaves no real flow on
// screen and no "Débit au volet" to press; the wheel over the fan list
// never scrolls the floors away from under it.
TEST(SessionEcrans, DebitsReelsEtBoutonsAJour)
{
    TSessionColonne s;
    ASSERT_TRUE(s.ouvreEtude(kTilleuls));
    TColonne *vh1 = TSessionColonne::conduit(QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    s.entre(*vh1);

    // Another size on floor 3: the other floors show what "Débit au volet"
    // would give them.
    s.page->SelectionnerEtage(3);
    const int onglet = s.page->OngletActif();
    ASSERT_GE(onglet, 0);
    ASSERT_LT(onglet, kNombreGrillesColonne);
    const TEtage *etage3 = TSessionColonne::etage(*vh1, 3);
    const uint32_t taille = etage3->DimensionX;
    Platform::Grille *grille = s.page->GrilleResultats(static_cast<TGrilleColonne>(onglet));
    int autre = 0;
    for (int r = 0; r < grille->rowCount() && !autre; ++r)
        if (!grille->cellule(0, r).isEmpty() && grille->cellule(0, r) != QString::number(taille))
            autre = r + 1;
    ASSERT_GT(autre, 0);
    s.page->ChoisitTaille(static_cast<TGrilleColonne>(onglet), autre);
    const std::vector<uint32_t> apresChoix = DebitsReels(*vh1);
    Clic(s, "btDebitOptimise");
    EXPECT_EQ(DebitsReels(*vh1), apresChoix);

    // The wheel turned past the end of the fan list.
    s.page->SelectionnerEtage(0);
    auto *panneau = s.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"));
    ASSERT_TRUE(panneau->isVisible());
    Platform::Grille *ventilateurs = s.page->GrilleVentilateurs();
    const int defilement = s.page->GrilleEtages()->verticalScrollBar()->value();
    for (int i = 0; i < 20; ++i) {
        QWidget *v = ventilateurs->viewport();
        const QPoint centre = v->rect().center();
        QWheelEvent roue(centre, v->mapToGlobal(centre), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(v, &roue);
    }
    EXPECT_TRUE(panneau->isVisible());
    EXPECT_EQ(s.page->GrilleEtages()->verticalScrollBar()->value(), defilement);

    // A tolerable leak no fan can carry on top of the design flow (the
    // largest the field takes): the fan is dropped, and with it every real
    // flow on screen and the buttons that compute them.
    QSpinBox *fuite = nullptr;
    for (const char *nom : {"seDebitDeFuiteTolerableT", "seDebitDeFuiteTolerableC"})
        if (auto *e = s.page->findChild<QSpinBox *>(QLatin1String(nom)); e && e->isVisible())
            fuite = e;
    ASSERT_NE(fuite, nullptr);
    ASSERT_EQ(fuite->maximum(), 100);
    // Typed, then Escape: nothing is taken, not even on the way (a fan
    // checked at each key would be dropped at "100").
    const int avant = fuite->value();
    const QByteArray etude = s.etude();
    fuite->setFocus();
    fuite->selectAll();
    QTest::keyClicks(fuite, QStringLiteral("100"));
    QTest::keyClick(fuite, Qt::Key_Escape);
    EXPECT_EQ(fuite->value(), avant);
    EXPECT_TRUE(TSessionColonne::etage(*vh1, 0)->ComposantPose);
    EXPECT_TRUE(s.etude() == etude);
    // Typed and confirmed.
    fuite->setFocus();
    fuite->selectAll();
    QTest::keyClicks(fuite, QStringLiteral("100"));
    QTest::keyClick(fuite, Qt::Key_Return);
    ASSERT_FALSE(TSessionColonne::etage(*vh1, 0)->ComposantPose);
    for (int r = 1; r < s.page->GrilleEtages()->rowCount(); ++r)
        EXPECT_FALSE(TexteLigne(s.page->GrilleEtages(), r).contains(QStringLiteral("Débit réel"))) << r;
    for (const char *nom : {"btDebitOptimise", "Bt_deb_trappe", "AdvGlowButton4"})
        EXPECT_FALSE(s.page->findChild<QPushButton *>(QLatin1String(nom))->isEnabled()) << nom;
}

// The fan "Options" page shows the accessories as the fan row stores them:
// each list the text the row keeps (the text its order uses), each article
// label the code the row keeps, on every fan row of both samples.
TEST(SessionEcrans, OptionsDuVentilateurTellesQueStockees)
{
    int verifies = 0;
    for (const QString &exemple : {kTilleuls, kBelvedere}) {
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(exemple));
        for (TColonne *c : *BatimentEnCours) {
            const TEtage *t = TSessionColonne::etage(*c, 0);
            if (!t || !t->ComposantPose || (t->FormatVentil >= 1 && t->FormatVentil <= 3))
                continue;
            s.entre(*c);
            s.page->SelectionnerEtage(0);
            for (auto *pager : s.page->Pager()->currentWidget()->findChildren<QTabWidget *>())
                if (pager->count() > 1 && pager->tabText(1) == QStringLiteral("Options"))
                    pager->setCurrentIndex(1);
            QApplication::processEvents();
            for (const TDescripteurControleColonne &d : DescripteursColonne()) {
                if (d.champTexte.isEmpty())
                    continue;
                const QString stocke = LitChampTexte(*t, d.champTexte);
                QWidget *w = s.page->findChild<QWidget *>(d.nom);
                // A list without a choice (-1) orders nothing: nothing to show.
                if (stocke.isEmpty() || !w || !w->isVisible()
                    || (!d.champ.isEmpty() && LitChampEntier(*t, d.champ) < 0))
                    continue;
                const std::string ou = (exemple + QLatin1Char(' ') + c->NomColonne + QLatin1Char(' ') + d.nom).toStdString();
                // Items of the designed lists end with a tab, the texts kept
                // do not.
                if (auto *liste = qobject_cast<QComboBox *>(w)) {
                    EXPECT_EQ(liste->currentText().trimmed(), stocke.trimmed()) << ou;
                } else if (auto *libelle = qobject_cast<QLabel *>(w)) {
                    EXPECT_EQ(libelle->text().trimmed(), stocke.trimmed()) << ou;
                }
                ++verifies;
            }
            s.quitte();
        }
    }
    EXPECT_GT(verifies, 5);
}
