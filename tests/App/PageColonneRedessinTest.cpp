// The column page's redraw at the end of a command gives the user back the
// page as he left it and the figures of the conduit as it now stands: the
// fan's sub-page he turned to, the keyboard where the command put it, floor
// columns wide enough for the texts the command wrote in them, and the
// warning that some scenarios could not be computed, once per command,
// naming the conduit.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "Clavier.h"
#include "ProgrammeColonne.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <utility>

using namespace ProgrammeColonne;

namespace {

// The modal dialog the next command opens, driven by `pilote` once shown.
void SurDialogue(std::function<void(QDialog &)> pilote)
{
    QTimer::singleShot(0, [pilote = std::move(pilote)] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            pilote(*d);
    });
}

// « Option de l'étage » of the floor list's popup, with the keyboard on the
// list as the popup leaves it.
void OptionDeLEtage(Programme &p)
{
    p.page->GrilleEtages()->setFocus(Qt::PopupFocusReason);
    p.page->miOptionEtageClick();
    QApplication::processEvents();
}

void OptionsDuConduit(Programme &p)
{
    QTest::mouseClick(p.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1")), Qt::LeftButton);
    QApplication::processEvents();
}

// The floor dialog with `nom` typed in its name field, then « Valider ».
void RenommeEtage(QDialog &d, const QString &nom)
{
    auto *champ = d.findChild<QLineEdit *>(QStringLiteral("edDenomination"));
    champ->selectAll();
    QTest::keyClicks(champ, nom);
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("bt_et_ok")), Qt::LeftButton);
}

} // namespace

// A command that nests others (« Options du conduit » recomputes the
// conduit, which checks the fan) ends on the fan's sub-page the user was on
// when he started it: validated from the box-fan page's « Options », the
// page stays on « Options », not back on the fan list.
TEST(PageColonneRedessin, OptionsDuConduitValideesGardentLaSousPageDuVentilateur)
{
    Programme p(true);
    ASSERT_NE(p.ouvre(QStringLiteral("Centre_Affaires_Le_Belvedere.etx"), QStringLiteral("VH2")), nullptr);
    ClicCellule(*p.page->GrilleEtages(), 0, 0);
    QTabWidget *pager = p.page->Pager();
    for (int i = 0; i < pager->count(); ++i)
        if (pager->tabText(i) == QLatin1String("Caisson") && pager->currentIndex() != i)
            ClicOnglet(*pager, i);
    ASSERT_EQ(pager->tabText(pager->currentIndex()), QStringLiteral("Caisson"));
    auto *sousPages = pager->currentWidget()->findChild<QTabWidget *>();
    ASSERT_NE(sousPages, nullptr);
    ClicOnglet(*sousPages, 1);
    ASSERT_EQ(sousPages->tabText(sousPages->currentIndex()), QStringLiteral("Options"));

    SurDialogue([](QDialog &d) { d.accept(); });
    OptionsDuConduit(p);
    EXPECT_EQ(pager->tabText(pager->currentIndex()), QStringLiteral("Caisson"));
    EXPECT_EQ(sousPages->tabText(sousPages->currentIndex()), QStringLiteral("Options"));
}

// « Option de l'étage » validated gives the keyboard to the floor list, and
// the redraw leaves it there. On a desktop the dialog's field may still hold
// the keyboard as the command starts (the dialog is closed, the window
// manager has not yet given the keyboard back to the main window), and the
// main window is active again before the command ends: the redraw must not
// take that field, hidden by then, for a field of the page the command hid,
// and move the keyboard to the product panel's first field. The offscreen
// platform activates no window by itself (the main window is activated by
// the test once the command is over), so the test plays the desktop's
// order: the closed dialog still active with the keyboard, the main window
// activated as soon as the command gives one of its widgets the keyboard.
TEST(PageColonneRedessin, OptionDeLEtageValideeLaisseLeClavierSurLaListe)
{
    Programme p(true);
    p.principale->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.principale.get()));
    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1")), nullptr);
    ClicCellule(*p.page->GrilleEtages(), 3, 0);
    QDialog *dialogue = nullptr;
    QWidget *clavierDuDialogue = nullptr;   // the keyboard as the command ran
    const QMetaObject::Connection retour =
        QObject::connect(p.principale->windowHandle(), &QWindow::focusObjectChanged, [&] {
            if (!dialogue || dialogue->isVisible() || QApplication::activeWindow() == p.principale.get())
                return;
            clavierDuDialogue = QApplication::focusWidget();
            QApplication::setActiveWindow(p.principale.get());
        });
    SurDialogue([&](QDialog &d) {
        dialogue = &d;
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("bt_et_ok")), Qt::LeftButton);
        QApplication::setActiveWindow(&d);
    });
    OptionDeLEtage(p);
    QObject::disconnect(retour);
    ASSERT_NE(dialogue, nullptr);
    ASSERT_TRUE(clavierDuDialogue && dialogue->isAncestorOf(clavierDuDialogue))
        << "the closed dialog did not hold the keyboard as the command ran: " << Clavier::Nom(clavierDuDialogue);
    Clavier::FenetreActive(*p.principale);
    EXPECT_TRUE(Clavier::Sur(p.page->GrilleEtages())) << "the keyboard is on " << Clavier::Nom(Clavier::Focus());
}

// A floor renamed with a long name through its dialog: every column of its
// row that shows the name (the level, the shutter's mark) widens so that
// the name is drawn whole. The width a cell needs is its rich text laid out
// as the grid draws it (the grid's font, 2 px of document margin) and the
// 4 px of room the grid's cells give their text beyond it.
TEST(PageColonneRedessin, NomLongDEtageEntierDansSesColonnes)
{
    Programme p(true);
    ASSERT_NE(p.ouvre(QStringLiteral("Residence_Les_Tilleuls.etx"), QStringLiteral("VH1")), nullptr);
    Platform::Grille &g = *p.page->GrilleEtages();
    ClicCellule(g, 3, 0);
    const QString nom = QStringLiteral("Plateau technique des archives et des locaux de stockage");
    SurDialogue([&](QDialog &d) { RenommeEtage(d, nom); });
    OptionDeLEtage(p);

    int colonnes = 0;
    for (int c = 0; c < g.columnCount(); ++c) {
        if (!TexteLigne(&g, 3, c).contains(nom))
            continue;
        ++colonnes;
        QTextDocument texte;
        texte.setDefaultFont(g.font());
        texte.setDocumentMargin(2);
        texte.setHtml(g.item(3, c)->text());
        EXPECT_GE(g.columnWidth(c), static_cast<int>(std::ceil(texte.idealWidth())) + 4) << "column " << c;
    }
    EXPECT_GT(colonnes, 0) << "the new name is shown in no column of its row";
}

// A conduit with a floor missing from its list cannot have every scenario
// computed. A dialog abandoned recomputes the conduit as it stands and says
// so: one warning for the command, naming the conduit.
TEST(PageColonneRedessin, DialogueAbandonneAvertitUneFoisDesScenariosNonCalcules)
{
    const struct {
        const char *nom;
        std::function<void(Programme &)> commande;
    } commandes[] = {{"Options du conduit", OptionsDuConduit}, {"Option de l'étage", OptionDeLEtage}};
    const QString avertissement = QStringLiteral("Certains scénarios du conduit « VH1 » n'ont pas pu être calculés.");
    for (const auto &c : commandes) {
        SCOPED_TRACE(c.nom);
        Programme p(true);
        TColonne *conduit = nullptr;
        for (TColonne *col : p.charge(QStringLiteral("Residence_Les_Tilleuls.etx")))
            if (col->NomColonne == QLatin1String("VH1"))
                conduit = col;
        ASSERT_NE(conduit, nullptr);
        ASSERT_EQ(conduit->GetItem(2)->NumEtage, 2);
        conduit->Delete(2);   // floor 2 gone, the others keep their numbers
        p.entre(*conduit);
        ClicCellule(*p.page->GrilleEtages(), 3, 0);
        p.messages.clear();
        SurDialogue([](QDialog &d) { d.reject(); });
        c.commande(p);
        EXPECT_EQ(p.messages.count(avertissement), 1) << p.messages.join(QLatin1Char('\n')).toStdString();
    }
}
