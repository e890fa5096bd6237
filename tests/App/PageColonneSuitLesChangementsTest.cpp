// Right after a command that changes the conduit, the column page shows
// what it shows once the same row is selected again: the fan pages' duty
// figures and fan list, the curve, the side summary and every floor row.
// A figure left from before the change is a figure the user acts on wrongly.
// The real flows the floors hold (printed and saved) are those of the
// conduit and its fan as they now stand, or none without a fan.
// And the keyboard is where the user left it: in the field he typed in or
// stepped, on the widget Tab took him to, on the box or button he clicked.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "Clavier.h"
#include "DebitsReelsFrais.h"
#include "LigneChoisieDeNouveau.h"
#include "ProgrammeColonne.h"

#include "DesignDialogs/Engine/ResumeScenarios.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace ProgrammeColonne;

namespace {

void Onglet(Programme &p, const char *texte)
{
    for (int i = 0; i < p.page->Pager()->count(); ++i)
        if (p.page->Pager()->tabText(i) == QLatin1String(texte))
            p.page->Pager()->setCurrentIndex(i);
    QApplication::processEvents();
}

// A value typed in a field of the fan pages, confirmed by `touche`; the
// widget the keyboard must be on afterwards: the field itself for Enter,
// for Tab the one Tab leads to from the field when nothing changed.
QWidget *Tape(Programme &p, const char *champ, const QString &texte, Qt::Key touche = Qt::Key_Tab)
{
    auto *w = p.page->findChild<QWidget *>(QLatin1String(champ));
    EXPECT_TRUE(w && w->isVisible()) << champ;
    if (!w || !w->isVisible())
        return nullptr;
    QWidget *apres = touche == Qt::Key_Tab ? Clavier::Voisin(w, false) : w;
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    Clavier::Touche(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Clavier::Focus(), texte);
    Clavier::Touche(touche);
    return apres;
}

// A widget clicked as the user clicks it.
QWidget *Clique(Programme &p, const char *nom)
{
    auto *w = p.page->findChild<QAbstractButton *>(QLatin1String(nom));
    EXPECT_TRUE(w && w->isVisible()) << nom;
    if (!w || !w->isVisible())
        return nullptr;
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
    return w;
}

// A command of the floor popup: the floor list has the keyboard.
QWidget *DuMenu(Programme &p, void (TFrm_mode_col::*commande)())
{
    QWidget *grille = p.page->GrilleEtages();
    grille->setFocus(Qt::PopupFocusReason);
    (p.page->*commande)();
    QApplication::processEvents();
    return grille;
}

QString Texte(const Programme &p, const char *nom)
{
    if (auto *e = p.page->findChild<QLineEdit *>(QLatin1String(nom)))
        return e->text();
    if (auto *l = p.page->findChild<QLabel *>(QLatin1String(nom)))
        return l->text();
    return QStringLiteral("<absent>");
}

void AccepteDialogue()
{
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->accept();
    });
}

void RejetteDialogue()
{
    QTimer::singleShot(0, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
}

struct TCommande {
    const char *nom;
    const char *etude;
    const char *conduit;
    int ligne;   // the row selected before the command (-1: the last one)
    // The command; the widget that must have the keyboard afterwards.
    std::function<QWidget *(Programme &)> agit;
};

} // namespace

TEST(PageColonneSuitLesChangements, ChaqueCommandeMontreCeQueMontreLaLigneChoisieDeNouveau)
{
    const char *belvedere = "Centre_Affaires_Le_Belvedere.etx";
    const char *tilleuls = "Residence_Les_Tilleuls.etx";
    const TCommande commandes[] = {
        {"leak typed on the box-fan page, Tab", belvedere, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             return Tape(p, "seDebitDeFuiteTolerableC", QStringLiteral("10"));
         }},
        {"leak typed on the roof-fan page, Enter", tilleuls, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Tourelle");
             return Tape(p, "seDebitDeFuiteTolerableT", QStringLiteral("30"), Qt::Key_Return);
         }},
        {"leak stepped by the arrow", belvedere, "VH2", 0,
         [](Programme &p) -> QWidget * {
             Onglet(p, "Caisson");
             auto *s = p.page->findChild<QSpinBox *>(QStringLiteral("seDebitDeFuiteTolerableC"));
             s->setFocus(Qt::MouseFocusReason);
             Clavier::Touche(Qt::Key_Down);
             return s;
         }},
        {"extra pressure drop typed", belvedere, "VH1", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             return Tape(p, "edPDCSuppCaisson", QStringLiteral("80"), Qt::Key_Return);
         }},
        {"discharge ticked", belvedere, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             return Clique(p, "cbRefoulement");
         }},
        {"floor added", belvedere, "VH1", 0, [](Programme &p) { return Clique(p, "btAjouterEtage"); }},
        {"floor added then removed", belvedere, "VH1", 0,
         [](Programme &p) {
             Clique(p, "btAjouterEtage");
             return DuMenu(p, &TFrm_mode_col::btSupprimerEtageClick);
         }},
        {"floor reset", tilleuls, "VH1", 2, [](Programme &p) { return DuMenu(p, &TFrm_mode_col::miReinitEtageClick); }},
        {"floor reset, the fan kept", belvedere, "VH1", 3,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::miReinitEtageClick); }},
        {"floor 2 deleted", belvedere, "VH1", 2,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::btSupprimerEtageClick); }},
        {"last floor deleted", tilleuls, "VH2", -1,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::btSupprimerEtageClick); }},
        {"floor inserted", belvedere, "VH3", 2,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::miInsererEtageClick); }},
        {"floor inserted, supply conduit", tilleuls, "VH1", 2,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::miInsererEtageClick); }},
        {"fan row reset", belvedere, "VH3", 0,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::miReinitEtageClick); }},
        {"fan row reset, the other sample", tilleuls, "VH2", 0,
         [](Programme &p) { return DuMenu(p, &TFrm_mode_col::miReinitEtageClick); }},
        {"fan dropped by the leak raised", belvedere, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             return Tape(p, "seDebitDeFuiteTolerableC", QStringLiteral("30"), Qt::Key_Return);
         }},
        {"conduit options abandoned", tilleuls, "VH1", 2,
         [](Programme &p) {
             RejetteDialogue();
             return Clique(p, "AdvGlowButton1");
         }},
        {"floor options abandoned", tilleuls, "VH1", 3,
         [](Programme &p) {
             RejetteDialogue();
             return DuMenu(p, &TFrm_mode_col::miOptionEtageClick);
         }},
        {"shutter options validated", belvedere, "VH1", 3,
         [](Programme &p) {
             AccepteDialogue();
             return Clique(p, "AdvToolButton1");
         }},
        {"shutter options abandoned", belvedere, "VH1", 3,
         [](Programme &p) {
             RejetteDialogue();
             return Clique(p, "AdvToolButton1");
         }},
        {"conduit options validated", tilleuls, "VH1", 2,
         [](Programme &p) {
             AccepteDialogue();
             return Clique(p, "AdvGlowButton1");
         }},
        // The floor dialog gives the keyboard to the floor list.
        {"floor options validated", tilleuls, "VH1", 3,
         [](Programme &p) {
             AccepteDialogue();
             return DuMenu(p, &TFrm_mode_col::miOptionEtageClick);
         }},
        {"size chosen", tilleuls, "VH1", 3,
         [](Programme &p) -> QWidget * {
             const int onglet = p.page->OngletActif();
             EXPECT_GE(onglet, 0);
             EXPECT_LT(onglet, kNombreGrillesColonne);
             if (onglet < 0 || onglet >= kNombreGrillesColonne)
                 return nullptr;
             Platform::Grille *g = p.page->GrilleResultats(static_cast<TGrilleColonne>(onglet));
             ClicCellule(*g, 1, 0, true);
             return g;
         }},
        // The Krabel grid goes back from the alternatives beside the
        // Dujamir to the pager, with the keyboard.
        {"Krabel alternative chosen", belvedere, "VH1", 4,
         [](Programme &p) -> QWidget * {
             Platform::Grille *g = p.page->GrilleResultats(TGrilleColonne::Krabel1V);
             auto *krabels = p.page->findChild<QWidget *>(QStringLiteral("pnKrabels"));
             EXPECT_TRUE(krabels->isVisible() && krabels->isAncestorOf(g));
             ClicCellule(*g, 1, 0, true);
             EXPECT_FALSE(krabels->isAncestorOf(g));
             return g;
         }},
        {"fan chosen", belvedere, "VH1", 0,
         [](Programme &p) -> QWidget * {
             Onglet(p, "Caisson");
             Platform::Grille *g = p.page->GrilleVentilateurs();
             ClicCellule(*g, 1, 0, true);
             return g;
         }},
    };
    for (const TCommande &c : commandes) {
        SCOPED_TRACE(c.nom);
        Programme p(true);
        p.principale->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.principale.get()));
        ASSERT_NE(p.ouvre(QLatin1String(c.etude), QLatin1String(c.conduit)), nullptr);
        ClicCellule(*p.page->GrilleEtages(), c.ligne < 0 ? p.page->GrilleEtages()->rowCount() - 1 : c.ligne, 0);
        QApplication::processEvents();
        QWidget *clavier = c.agit(p);
        Clavier::FenetreActive(*p.principale);
        EXPECT_EQ(Clavier::Ecart(clavier, p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions"))), std::string());
        EXPECT_EQ(EcartAvecLigneChoisieDeNouveau(*p.page), QString());
        EXPECT_EQ(EcartDebitsReelsFrais(*p.page), QString());
        p.page->Fermer();
    }
}

// The duty flow shown follows the leak typed, at once, on both fan pages:
// the fan is searched for the largest design flow of a fire floor raised by
// the leak (6300 m3/h on every floor of Belvédère VH2, 8200 m3/h the largest
// of Tilleuls VH2).
TEST(PageColonneSuitLesChangements, DebitDeSelectionSuitLaFuiteTapee)
{
    const struct {
        const char *etude;
        const char *conduit;
        uint32_t nominal;
    } conduits[] = {{"Centre_Affaires_Le_Belvedere.etx", "VH2", 6300}, {"Residence_Les_Tilleuls.etx", "VH2", 8200}};
    for (const auto &c : conduits) {
        Programme p(true);
        TColonne *col = p.ouvre(QLatin1String(c.etude), QLatin1String(c.conduit));
        ASSERT_NE(col, nullptr);
        uint32_t plusGrand = 0;
        for (const TEtage *e : *col) {
            if (e->Nature != NatureTourelle && e->Nature != NatureDefaut && e->ComposantPose)
                plusGrand = std::max(plusGrand, e->Debit);
        }
        ASSERT_EQ(plusGrand, c.nominal) << c.etude;
        ClicCellule(*p.page->GrilleEtages(), 0, 0);
        for (const char *onglet : {"Caisson", "Tourelle"}) {
            Onglet(p, onglet);
            const char *champ = QLatin1String(onglet) == QLatin1String("Caisson") ? "seDebitDeFuiteTolerableC"
                                                                                   : "seDebitDeFuiteTolerableT";
            for (const int fuite : {10, 30, 15}) {
                SCOPED_TRACE(::testing::Message() << c.etude << " " << onglet << " " << fuite << " %");
                Tape(p, champ, QString::number(fuite));
                p.page->GrilleEtages()->setFocus();
                EXPECT_EQ(col->DebitDeFuiteTolerable, fuite);
                const QString attendu = QString::number(std::lround(c.nominal * (100 + fuite) / 100.0));
                EXPECT_EQ(Texte(p, "ed_deb_tourelle"), attendu);
                EXPECT_EQ(Texte(p, "edDebMaxCaisson"), attendu);
            }
        }
        p.page->Fermer();
    }
}
