// The keyboard of a list whose rows act, and the field a page gives the
// keyboard to: keys sent where the keyboard is, in a dialog whose default
// button Enter would press if nothing took the key before.
#include <gtest/gtest.h>

#include "Platform/Ui/ClavierListe.h"
#include "Platform/Ui/Grille.h"
#include "Platform/Ui/PremierChamp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

const QStringList kNoms{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")};

// A field, the list of three rows, a field, and the dialog's default button,
// in that tab order.
struct Fenetre {
    QDialog dialogue;
    QLineEdit *avant = nullptr;
    QAbstractItemView *liste = nullptr;
    QLineEdit *apres = nullptr;
    QPushButton *ok = nullptr;
    int okPresse = 0;
    std::vector<int> choisies, montrees;

    Fenetre(bool arbre, bool avecMontre, int caseEnCellule)
    {
        avant = new QLineEdit(&dialogue);
        if (arbre) {
            auto *t = new QTreeWidget(&dialogue);
            t->setColumnCount(2);
            for (const QString &n : kNoms)
                new QTreeWidgetItem(t, {n});
            liste = t;
        } else {
            auto *t = new QTableWidget(static_cast<int>(kNoms.size()), 2, &dialogue);
            for (int l = 0; l < kNoms.size(); ++l)
                t->setItem(l, 0, new QTableWidgetItem(kNoms.at(l)));
            t->setSelectionBehavior(QAbstractItemView::SelectRows);
            liste = t;
        }
        apres = new QLineEdit(&dialogue);
        ok = new QPushButton(QStringLiteral("OK"), &dialogue);
        liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
        auto *l = new QVBoxLayout(&dialogue);
        for (QWidget *w : {static_cast<QWidget *>(avant), static_cast<QWidget *>(liste), static_cast<QWidget *>(apres),
                           static_cast<QWidget *>(ok)})
            l->addWidget(w);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialogue, [this] { ++okPresse; });
        Platform::brancheClavierListe(
            *liste, [this](const QModelIndex &i) { choisies.push_back(i.row()); },
            avecMontre ? Platform::ActionLigne([this](const QModelIndex &i) { montrees.push_back(i.row()); })
                       : Platform::ActionLigne());
        dialogue.show();
        (void)QTest::qWaitForWindowActive(&dialogue);
        // A box in a cell, as a grid shows a row's option: placed once the
        // window is laid out, it comes in the tab order right after the list
        // (or right before it).
        if (caseEnCellule != 0) {
            auto *boite = new QCheckBox;
            if (auto *t = qobject_cast<QTableWidget *>(liste))
                t->setCellWidget(0, 1, boite);
            else
                static_cast<QTreeWidget *>(liste)->setItemWidget(static_cast<QTreeWidget *>(liste)->topLevelItem(0), 1, boite);
            if (caseEnCellule > 0)
                QWidget::setTabOrder(liste, boite);
            else
                QWidget::setTabOrder(avant, boite);
            QApplication::processEvents();
        }
    }
    void masqueLigne(int ligne)
    {
        if (auto *t = qobject_cast<QTableView *>(liste))
            t->setRowHidden(ligne, true);
        else
            static_cast<QTreeView *>(liste)->setRowHidden(ligne, QModelIndex(), true);
    }
};

std::string Nom(const Fenetre &f, const QWidget *w)
{
    if (w == f.avant)
        return "the field before";
    if (w == f.apres)
        return "the field after";
    if (w == f.liste)
        return "the list";
    return w ? w->metaObject()->className() : "nothing";
}

// Tab and Shift+Tab leave the list along the tab order, its row unchanged,
// never for a widget it holds in a cell.
// Enter chooses the current row once, and the dialog's default button stays
// unpressed. A key that moves the row (an arrow, a page key, a letter that
// finds a row) shows the row it lands on where a click only shows; it shows
// nothing where it does not move, nor where the click chooses. A row the
// list no longer shows is no row to choose: Enter goes to the dialog.
TEST(ClavierListe, TouchesSurLaLigneCourante)
{
    struct Cas {
        const char *nom;
        bool montre;
        int caseEnCellule; // a box in a cell, right after the list in the tab order (1), before it (-1)
        int depart;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        bool ligneMasquee;
        int ligneApres;
        const char *focusApres; // "avant", "liste", "apres"
        std::vector<int> choisies, montrees;
        int okPresse;
    };
    const Cas cas[] = {
        {"Tab", true, 0, 1, Qt::Key_Tab, Qt::NoModifier, false, 1, "apres", {}, {}, 0},
        {"Shift+Tab", true, 0, 1, Qt::Key_Tab, Qt::ShiftModifier, false, 1, "avant", {}, {}, 0},
        {"Tab at the last row", true, 0, 2, Qt::Key_Tab, Qt::NoModifier, false, 2, "apres", {}, {}, 0},
        {"Tab past a box in a cell", true, 1, 0, Qt::Key_Tab, Qt::NoModifier, false, 0, "apres", {}, {}, 0},
        {"Shift+Tab past a box in a cell", false, -1, 0, Qt::Key_Tab, Qt::ShiftModifier, false, 0, "avant", {}, {}, 0},
        {"Return", true, 0, 1, Qt::Key_Return, Qt::NoModifier, false, 1, "liste", {1}, {}, 0},
        {"keypad Enter", false, 0, 2, Qt::Key_Enter, Qt::KeypadModifier, false, 2, "liste", {2}, {}, 0},
        {"Return on a row no longer shown", true, 0, 1, Qt::Key_Return, Qt::NoModifier, true, 1, "liste", {}, {}, 1},
        {"Down", true, 0, 1, Qt::Key_Down, Qt::NoModifier, false, 2, "liste", {}, {2}, 0},
        {"Up", true, 0, 1, Qt::Key_Up, Qt::NoModifier, false, 0, "liste", {}, {0}, 0},
        {"Down at the last row", true, 0, 2, Qt::Key_Down, Qt::NoModifier, false, 2, "liste", {}, {}, 0},
        {"Page Down", true, 0, 0, Qt::Key_PageDown, Qt::NoModifier, false, 2, "liste", {}, {2}, 0},
        {"a letter", true, 0, 0, Qt::Key_C, Qt::NoModifier, false, 2, "liste", {}, {2}, 0},
        {"Down where the click chooses", false, 0, 1, Qt::Key_Down, Qt::NoModifier, false, 2, "liste", {}, {}, 0},
    };
    for (const bool arbre : {false, true})
        for (const Cas &c : cas) {
            SCOPED_TRACE(std::string(arbre ? "tree, " : "table, ") + c.nom);
            Fenetre f(arbre, c.montre, c.caseEnCellule);
            f.liste->setCurrentIndex(f.liste->model()->index(c.depart, 0));
            if (c.ligneMasquee)
                f.masqueLigne(c.depart);
            f.liste->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), f.liste);
            QTest::keyClick(QApplication::focusWidget(), c.touche, c.modificateurs);
            QApplication::processEvents();
            const std::string focus = c.focusApres;
            const QWidget *attendu = focus == "avant" ? f.avant : focus == "apres" ? static_cast<QWidget *>(f.apres) : f.liste;
            EXPECT_EQ(Nom(f, QApplication::focusWidget()), Nom(f, attendu));
            EXPECT_EQ(f.liste->currentIndex().row(), c.ligneApres);
            EXPECT_EQ(f.choisies, c.choisies);
            EXPECT_EQ(f.montrees, c.montrees);
            EXPECT_EQ(f.okPresse, c.okPresse);
        }
}

// A grid that only shows (no row acts) is left by Tab and Shift+Tab all the
// same, its current cell where it was.
TEST(ClavierListe, GrilleQuiMontreSeulement)
{
    for (const bool arriere : {false, true}) {
        QWidget fenetre;
        auto *avant = new QLineEdit(&fenetre);
        auto *grille = new Platform::Grille(&fenetre);
        grille->setCellule(1, 2, QStringLiteral("x"));
        auto *apres = new QLineEdit(&fenetre);
        auto *l = new QVBoxLayout(&fenetre);
        for (QWidget *w : {static_cast<QWidget *>(avant), static_cast<QWidget *>(grille), static_cast<QWidget *>(apres)})
            l->addWidget(w);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        grille->setCurrentCell(1, 0);
        grille->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grille, Qt::Key_Tab, arriere ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), arriere ? avant : apres) << (arriere ? "Shift+Tab" : "Tab");
        EXPECT_EQ(grille->currentRow(), 1);
        EXPECT_EQ(grille->currentColumn(), 0);
    }
}

// The field a page gives the keyboard to: neither a disabled field nor a
// picture that takes Tab, but the first real field after them; none on a
// hidden page.
TEST(PremierChampClavier, PremierVraiChampDeLaPage)
{
    QWidget fenetre;
    auto *page = new QWidget(&fenetre);
    auto *l = new QVBoxLayout(page);
    auto *inactif = new QLineEdit(page);
    inactif->setEnabled(false);
    auto *image = new QLabel(QStringLiteral("?"), page);
    image->setFocusPolicy(Qt::StrongFocus);
    auto *champ = new QLineEdit(page);
    auto *autre = new QLineEdit(page);
    for (QWidget *w : {static_cast<QWidget *>(inactif), static_cast<QWidget *>(image), static_cast<QWidget *>(champ),
                       static_cast<QWidget *>(autre)})
        l->addWidget(w);
    auto *ailleurs = new QLineEdit(&fenetre);
    auto *disposition = new QVBoxLayout(&fenetre);
    disposition->addWidget(page);
    disposition->addWidget(ailleurs);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    EXPECT_EQ(Platform::premierChampClavier(page), champ);
    page->hide();
    EXPECT_EQ(Platform::premierChampClavier(page), nullptr);
}

} // namespace
