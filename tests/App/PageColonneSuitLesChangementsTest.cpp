// Right after a command that changes the conduit, the column page shows
// what it shows once the same row is selected again: the fan pages' duty
// figures and fan list, the curve, the side summary and every floor row.
// A figure left from before the change is a figure the user acts on wrongly.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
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

// A value typed in a field of the fan pages, confirmed by `touche`.
void Tape(Programme &p, const char *champ, const QString &texte, Qt::Key touche = Qt::Key_Tab)
{
    auto *w = p.page->findChild<QWidget *>(QLatin1String(champ));
    ASSERT_NE(w, nullptr) << champ;
    ASSERT_TRUE(w->isVisible()) << champ;
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, texte);
    QTest::keyClick(w, touche);
    p.page->GrilleEtages()->setFocus();
    QApplication::processEvents();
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

struct TCommande {
    const char *nom;
    const char *etude;
    const char *conduit;
    int ligne;   // the row selected before the command
    std::function<void(Programme &)> agit;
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
             Tape(p, "seDebitDeFuiteTolerableC", QStringLiteral("10"));
         }},
        {"leak typed on the roof-fan page, Enter", tilleuls, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Tourelle");
             Tape(p, "seDebitDeFuiteTolerableT", QStringLiteral("30"), Qt::Key_Return);
         }},
        {"leak stepped by the arrow", belvedere, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             auto *s = p.page->findChild<QSpinBox *>(QStringLiteral("seDebitDeFuiteTolerableC"));
             s->setFocus();
             QTest::keyClick(s, Qt::Key_Down);
             QApplication::processEvents();
         }},
        {"extra pressure drop typed", belvedere, "VH1", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             Tape(p, "edPDCSuppCaisson", QStringLiteral("80"), Qt::Key_Return);
         }},
        {"discharge ticked", belvedere, "VH2", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             auto *c = p.page->findChild<QCheckBox *>(QStringLiteral("cbRefoulement"));
             ASSERT_TRUE(c && c->isVisible());
             c->click();
         }},
        {"floor added", belvedere, "VH1", 0,
         [](Programme &p) { p.page->findChild<QPushButton *>(QStringLiteral("btAjouterEtage"))->click(); }},
        {"floor added then removed", belvedere, "VH1", 0,
         [](Programme &p) {
             p.page->findChild<QPushButton *>(QStringLiteral("btAjouterEtage"))->click();
             p.page->btSupprimerEtageClick();
         }},
        {"floor reset", tilleuls, "VH1", 2, [](Programme &p) { p.page->miReinitEtageClick(); }},
        {"conduit options validated", tilleuls, "VH1", 2,
         [](Programme &p) {
             AccepteDialogue();
             p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click();
         }},
        {"floor options validated", tilleuls, "VH1", 3,
         [](Programme &p) {
             AccepteDialogue();
             p.page->miOptionEtageClick();
         }},
        {"size chosen", tilleuls, "VH1", 3,
         [](Programme &p) {
             const int onglet = p.page->OngletActif();
             ASSERT_GE(onglet, 0);
             ASSERT_LT(onglet, kNombreGrillesColonne);
             p.page->ChoisitTaille(static_cast<TGrilleColonne>(onglet), 2);
         }},
        {"fan chosen", belvedere, "VH1", 0,
         [](Programme &p) {
             Onglet(p, "Caisson");
             p.page->ChoisitVentilateur(2);
         }},
    };
    for (const TCommande &c : commandes) {
        SCOPED_TRACE(c.nom);
        Programme p(true);
        ASSERT_NE(p.ouvre(QLatin1String(c.etude), QLatin1String(c.conduit)), nullptr);
        ClicCellule(*p.page->GrilleEtages(), c.ligne, 0);
        QApplication::processEvents();
        c.agit(p);
        EXPECT_EQ(EcartAvecLigneChoisieDeNouveau(*p.page), QString());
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
                EXPECT_EQ(col->DebitDeFuiteTolerable, fuite);
                const QString attendu = QString::number(std::lround(c.nominal * (100 + fuite) / 100.0));
                EXPECT_EQ(Texte(p, "ed_deb_tourelle"), attendu);
                EXPECT_EQ(Texte(p, "edDebMaxCaisson"), attendu);
            }
        }
        p.page->Fermer();
    }
}
