// The duct-network editor driven as a user would: clicks and keys on the
// real dialog, then what the floor's network holds.
#include "PressureDrop/Forms/FrmRaccordement.h"

#include "Platform/Core/Messages.h"
#include "common/ClavierListe.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks up a child widget by type and object name. A missing one records a non-fatal failure
// naming the control and returns null, so the test carries on.
template <typename T>
T *Controle(QWidget &frm, const char *nom)
{
    T *w = frm.findChild<T *>(QString::fromLatin1(nom));
    EXPECT_NE(w, nullptr) << nom;
    return w;
}

// QTest::mouseClick presses and releases at the button's centre, so the button's clicked handler
// runs just as it would for a user's click.
void Clic(QWidget &frm, const char *nom) { QTest::mouseClick(Controle<QPushButton>(frm, nom), Qt::LeftButton); }

// Reads a cell of the component grid "sgComposants". A cell with no item gives an empty string, so
// a row that was never filled compares as "".
QString Cellule(QWidget &frm, int ligne, int colonne)
{
    const QTableWidgetItem *item = Controle<QTableWidget>(frm, "sgComposants")->item(ligne, colonne);
    return item ? item->text() : QString();
}

// Clicks the viewport at the centre of the row's first cell. Selection then goes through the
// view's own mouse handling, as a user's click does, instead of setting the current cell directly.
void ClicLigne(QWidget &frm, int ligne)
{
    auto *grille = Controle<QTableWidget>(frm, "sgComposants");
    const QRect r = grille->visualRect(grille->model()->index(ligne, 0));
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, r.center());
}

// Selects all first so the typed text replaces the field's content. Typing one key at a time sends
// each character through the field's key handling.
void Saisit(QLineEdit *champ, const QString &texte)
{
    champ->selectAll();
    QTest::keyClicks(champ, texte);
}

// Runs the dialog modally on the network; `pilote` acts while it is open and
// must close it. A safety timer cancels a dialog left open.
bool Edite(TfrmRaccordement &frm, TReseau &reseau, uint8_t mode, std::function<void()> pilote)
{
    // The 0 ms timer fires only once EditeReseau's modal loop is running, so `pilote` finds the
    // dialog shown. Both timers use frm as context, so they are dropped if frm is destroyed first.
    QTimer::singleShot(0, &frm, pilote);
    QTimer::singleShot(10000, &frm, &QDialog::reject);
    // Callers read true as closed by "Valider" and false as closed by "Annuler" or the timeout.
    return frm.EditeReseau(reseau, mode);
}

// A 4000 flow with a 600 x 400 departure of family 0, the rectangular section the editor shows as
// "600 x 400 mm".
TReseau DevoiementEtage()
{
    TReseau r;
    r.Debit = 4000;
    r.Depart.Famille = 0;
    r.Depart.Largeur = 600;
    r.Depart.Hauteur = 400;
    // The arrival is copied from the departure, so both ends have the same section.
    r.Arrivee = r.Depart;
    return r;
}

} // namespace

TEST(PressionFrmRaccordement, AjoutValideEtAnnule)
{
    QStringList messages;
    // Collects every message text and answers Ok. A refusal then never blocks the modal dialog,
    // and the test can count and read what was said.
    const auto ancien = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &texte) {
        messages << texte;
        return Platform::Answer::Ok;
    });
    TfrmRaccordement frm;
    TLstGrilles grilles;
    frm.setGrilles(&grilles);
    TReseau etage = DevoiementEtage();

    const bool valide = Edite(frm, etage, 3, [&] {
        auto *pages = Controle<QTabWidget>(frm, "pgComposants");
        EXPECT_FALSE(pages->isTabVisible(4)); // outlets only for the discharge
        EXPECT_EQ(Controle<QLabel>(frm, "lbDimensionDepart")->text(), QStringLiteral("600 x 400 mm"));
        pages->setCurrentIndex(2);
        // A rectangular section in front: only the rectangular transformation.
        EXPECT_TRUE(Controle<QRadioButton>(frm, "rbCR")->isChecked());
        EXPECT_TRUE(Controle<QRadioButton>(frm, "rbCR")->isEnabled());
        EXPECT_FALSE(Controle<QRadioButton>(frm, "rbRC")->isEnabled());
        // A height or a width that is no value stays as typed and "Ajouter"
        // refuses it, naming the field.
        auto *hauteur = Controle<QSpinBox>(frm, "edTransHCR");
        auto *largeur = Controle<QLineEdit>(frm, "edTransLCR");
        hauteur->selectAll();
        QTest::keyClicks(hauteur, QStringLiteral("3x00"));
        Saisit(largeur, QStringLiteral("500"));
        // The "Ajouter" button of a page is named by the page index plus one, so page 2 uses
        // btAjouter3.
        Clic(frm, "btAjouter3");
        // The spin box keeps the invalid text as typed rather than falling back to a number.
        EXPECT_EQ(hauteur->cleanText(), QStringLiteral("3x00"));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.last().startsWith(QStringLiteral("La hauteur"))) << messages.last().toStdString();
        hauteur->selectAll();
        QTest::keyClicks(hauteur, QStringLiteral("300"));
        Saisit(largeur, QStringLiteral("5x0.0"));
        EXPECT_EQ(largeur->text(), QStringLiteral("5x0.0"));
        Clic(frm, "btAjouter3");
        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages.last().startsWith(QStringLiteral("La largeur"))) << messages.last().toStdString();
        // frm.Reseau is the dialog's working copy. The floor's network `etage` only changes once
        // "Valider" is clicked.
        EXPECT_EQ(frm.Reseau.Liste.Count(), 0); // nothing added
        Saisit(largeur, QStringLiteral("500"));
        Clic(frm, "btAjouter3");
        pages->setCurrentIndex(0);
        // Two clicks add two linear components with the default 1500 mm length. The grid then
        // holds three rows: the transformation, followed by two linear rows that take its 500 x
        // 300 section.
        Clic(frm, "btAjouter1");
        Clic(frm, "btAjouter1");
        EXPECT_EQ(Cellule(frm, 0, 0), QStringLiteral("Transformation"));
        EXPECT_EQ(Cellule(frm, 0, 1), QStringLiteral("L: 500, H: 300"));
        EXPECT_EQ(Cellule(frm, 0, 2), QStringLiteral("Rectangulaire"));
        EXPECT_EQ(Cellule(frm, 2, 0), QStringLiteral("Linéaire"));
        EXPECT_EQ(Cellule(frm, 2, 1), QStringLiteral("L: 500, H: 300"));
        EXPECT_EQ(Cellule(frm, 2, 2), QStringLiteral("Long: 1500 mm"));
        Clic(frm, "btValider");
    });
    // The handler is restored before the ASSERTs below, so it is still restored if one of them
    // ends the test early.
    Platform::setMessageHandler(ancien);
    ASSERT_TRUE(valide);
    ASSERT_EQ(etage.Liste.Count(), 3);
    // Nature 2 is the transformation shown in row 0 of the grid, and Nature 0 is a linear
    // component.
    const TComposant &t = *etage.Liste.GetItem(0);
    EXPECT_EQ(t.Nature, 2);
    EXPECT_EQ(t.Famille, 0);
    EXPECT_EQ(t.Hauteur, 300u);
    EXPECT_EQ(t.Largeur, 500u);
    EXPECT_EQ(t.Caracteristique, QStringLiteral("1"));
    for (int i : {1, 2}) {
        const TComposant &l = *etage.Liste.GetItem(i);
        EXPECT_EQ(l.Nature, 0);
        EXPECT_EQ(l.Famille, 0);
        EXPECT_EQ(l.Hauteur, 300u);
        EXPECT_EQ(l.Largeur, 500u);
        EXPECT_EQ(l.Caracteristique, QStringLiteral("1500"));
    }

    // Edits then "Annuler": the floor's network is unchanged.
    TReseau avant;
    // A deep copy, kept for comparison after the cancelled edit.
    avant.Assign(&etage);
    const bool annule = Edite(frm, etage, 3, [&] {
        Controle<QTabWidget>(frm, "pgComposants")->setCurrentIndex(1);
        Clic(frm, "btAjouter2");
        // Adding a bend brings the working list to 4. Selecting row 0 and deleting it brings the
        // list back to 3, so the working copy did change before the cancel.
        ClicLigne(frm, 0);
        Clic(frm, "btSuppr1");
        EXPECT_EQ(frm.Reseau.Liste.Count(), 3);
        Clic(frm, "btAnnuler");
    });
    EXPECT_FALSE(annule);
    // Compared field by field, so the cancel has to leave every component as it was, not just the
    // count.
    EXPECT_TRUE(ReseauxIdentiques(etage, avant));
}

TEST(PressionFrmRaccordement, CoudeInsertionEtModes)
{
    TfrmRaccordement frm;
    TLstGrilles grilles(1);
    grilles[0].Designation = QStringLiteral("KH 514 Standard");
    // Each entry holds a height, its widths, a value for each width and a code for each width. At
    // height 300, the width 400 carries the code "0".
    grilles[0].Dimensions.push_back({300, {200, 400, 600}, {0.05, 0.1, 0.15}, {"A1", "0", "A3"}, {}});
    grilles[0].Dimensions.push_back({500, {800}, {0.3}, {"B1"}, {}});
    frm.setGrilles(&grilles);

    TReseau circulaire;
    circulaire.Depart.Famille = 1;
    circulaire.Depart.Diametre = 400;
    // A circular departure with one linear component whose rectangular width is 0, used by the "A
    // définir" check below.
    circulaire.AjouteComposant(0, 1, QStringLiteral("1000"));
    Edite(frm, circulaire, 3, [&] {
        // Mode 3 forces both ends rectangular.
        EXPECT_TRUE(Controle<QCheckBox>(frm, "cbDepartRect")->isChecked());
        EXPECT_FALSE(Controle<QCheckBox>(frm, "cbDepartCirc")->isChecked());
        // A rectangular component of width 0 shows "A définir".
        EXPECT_EQ(Cellule(frm, 0, 1), QStringLiteral("A définir"));
        Controle<QTabWidget>(frm, "pgComposants")->setCurrentIndex(1);
        // The Space key toggles the check box through its keyboard handling. The bend then stores
        // "01" as its characteristic.
        QTest::keyClick(Controle<QCheckBox>(frm, "cbCoudeAvecAubes"), Qt::Key_Space);
        Clic(frm, "btAjouter2");
        EXPECT_EQ(Cellule(frm, 1, 0), QStringLiteral("Coude"));
        EXPECT_EQ(Cellule(frm, 1, 2), QStringLiteral("90° à aubes"));
        EXPECT_EQ(frm.Reseau.Liste.GetItem(1)->Caracteristique, QStringLiteral("01"));
        // "Insérer" on row 2, then a click on row 1: the inserted component is dropped.
        ClicLigne(frm, 1);
        // Insert on the second row adds a placeholder, so the count goes from 2 to 3, and sets
        // FInsert. Clicking another row removes the placeholder and clears FInsert.
        QTest::keyClick(Controle<QTableWidget>(frm, "sgComposants"), Qt::Key_Insert);
        EXPECT_EQ(frm.Reseau.Liste.Count(), 3);
        EXPECT_TRUE(frm.FInsert);
        ClicLigne(frm, 0);
        EXPECT_EQ(frm.Reseau.Liste.Count(), 2);
        EXPECT_FALSE(frm.FInsert);
        Clic(frm, "btAnnuler");
    });
    EXPECT_EQ(circulaire.Depart.Famille, 1); // cancelled: the floor keeps its circular departure

    TReseau refoulement = DevoiementEtage();
    Edite(frm, refoulement, 5, [&] {
        auto *pages = Controle<QTabWidget>(frm, "pgComposants");
        EXPECT_TRUE(pages->isTabVisible(4));
        EXPECT_FALSE(Controle<QLabel>(frm, "lbDimensionArrivee")->isVisible());
        pages->setCurrentIndex(4);
        EXPECT_TRUE(Controle<QRadioButton>(frm, "rbLH514")->isChecked());
        EXPECT_FALSE(Controle<QRadioButton>(frm, "rbKM512")->isEnabled());
        auto *hauteurs = Controle<QComboBox>(frm, "cbRejHauteur");
        auto *largeurs = Controle<QComboBox>(frm, "cbRejLargeur");
        // Height 300 gives widths 200 and 600, because 400 is left out. Picking index 1 therefore
        // gives 600.
        EXPECT_EQ(hauteurs->count(), 2);
        EXPECT_EQ(largeurs->count(), 2); // the width whose code is "0" does not exist
        EXPECT_EQ(largeurs->itemText(1), QStringLiteral("600"));
        largeurs->setCurrentIndex(1);
        Clic(frm, "btAjouter5");
        EXPECT_EQ(Cellule(frm, 0, 2), QStringLiteral("KH 514"));
        // The outlet takes the chosen width, 600, and the first height, 300.
        EXPECT_EQ(frm.Reseau.Liste.GetItem(0)->Largeur, 600u);
        EXPECT_EQ(frm.Reseau.Liste.GetItem(0)->Hauteur, 300u);
        Clic(frm, "btAnnuler");
    });

    TReseau zobu = DevoiementEtage();
    // Mode 1 hides the transformation page (2) and the outlet page (4).
    Edite(frm, zobu, 1, [&] {
        auto *pages = Controle<QTabWidget>(frm, "pgComposants");
        EXPECT_FALSE(pages->isTabVisible(2));
        EXPECT_FALSE(pages->isTabVisible(4));
        Clic(frm, "btAnnuler");
    });

    // Without a departure family nothing can be added.
    TReseau sansFamille;
    // The default-constructed network has no departure set, so "Ajouter" on the linear page leaves
    // the list empty.
    Edite(frm, sansFamille, 4, [&] {
        Clic(frm, "btAjouter1");
        EXPECT_EQ(frm.Reseau.Liste.Count(), 0);
        Clic(frm, "btAnnuler");
    });
}

// The component list from the keyboard. Tab and Shift+Tab leave it along
// the window's tab order, its row as it was. A click on a component shows it
// in its page, for "Modifier" and "Supprimer": the arrows show the component
// they reach, as a click on its row does.
TEST(PressionFrmRaccordement, ComposantsAuClavier)
{
    TfrmRaccordement frm;
    TLstGrilles grilles;
    frm.setGrilles(&grilles);
    TReseau etage = DevoiementEtage();
    // Grid rows 0 to 2 are: linear 1000, a bend with vanes ("01"), and linear 2500.
    etage.AjouteComposant(0, 0, QStringLiteral("1000"));
    etage.AjouteComposant(1, 0, QStringLiteral("01"));
    etage.AjouteComposant(0, 0, QStringLiteral("2500"));
    Edite(frm, etage, 3, [&] {
        auto *grille = Controle<QTableWidget>(frm, "sgComposants");
        auto *pages = Controle<QTabWidget>(frm, "pgComposants");
        auto *longueur = Controle<QLineEdit>(frm, "edLongueurLineaire");
        auto *aubes = Controle<QCheckBox>(frm, "cbCoudeAvecAubes");
        // What the page shows of the component: its page, then its values.
        const auto montre = [&] {
            return QStringList{QString::number(pages->currentIndex()), longueur->text(),
                               aubes->isChecked() ? QStringLiteral("aubes") : QString()};
        };
        ClicLigne(frm, 0);
        // FLigneActuelle counts from 1: a click on grid row r sets it to r + 1.
        ASSERT_EQ(frm.FLigneActuelle, 1);
        EXPECT_EQ(ClavierListe::Sortie(*grille), "");

        struct Cas {
            int ligne;
            QString page, longueur, aubes;
        };
        // From row 0, Down reaches the bend on page 1 with vanes checked. From there it reaches
        // the 2500 linear component on page 0.
        const Cas cas[] = {{1, "1", "1000", "aubes"}, {2, "0", "2500", ""}};
        // Focus with a Tab reason, so the arrow keys go to the grid. It is set again after the
        // clicks at the end of each case.
        grille->setFocus(Qt::TabFocusReason);
        for (const Cas &c : cas) {
            SCOPED_TRACE(c.ligne);
            ClavierListe::Touche(Qt::Key_Down);
            EXPECT_EQ(grille->currentRow(), c.ligne);
            EXPECT_EQ(frm.FLigneActuelle, c.ligne + 1);
            const QStringList auClavier = montre();
            EXPECT_EQ(auClavier.mid(0, 1), QStringList{c.page});
            // Only the field of the page that is shown is compared. The other page keeps whatever
            // it showed before.
            if (c.page == "0")
                EXPECT_EQ(auClavier.at(1), c.longueur);
            else
                EXPECT_EQ(auClavier.at(2), c.aubes);
            // Clicking another row and then coming back must show exactly what the arrow key
            // showed. After this, the current row is c.ligne again, so the next Down moves on by
            // one.
            ClicLigne(frm, 0);
            ClicLigne(frm, c.ligne);
            EXPECT_EQ(auClavier, montre());
            grille->setFocus(Qt::TabFocusReason);
        }
        Clic(frm, "btAnnuler");
    });
}

TEST(PressionFrmRaccordement, SaisiesBorneesEtSectionsSansZero)
{
    QStringList messages;
    const auto ancien = Platform::setMessageHandler([&](Platform::MessageKind, const QString &, const QString &texte) {
        messages << texte;
        return Platform::Answer::Ok;
    });
    TfrmRaccordement frm;
    TLstGrilles grilles(1);
    grilles[0].Designation = QStringLiteral("KM 512 Standard");
    // A single outlet grille named "KM 512 Standard", with a 315 diameter.
    grilles[0].Dimensions.push_back({315, {315}, {0.05}, {QStringLiteral("A")}, {}});
    frm.setGrilles(&grilles);
    TReseau refoulement;
    refoulement.Debit = 3000;
    refoulement.Depart.Famille = 1;
    refoulement.Depart.Diametre = 400;

    Edite(frm, refoulement, 5, [&] {
        auto *pages = Controle<QTabWidget>(frm, "pgComposants");
        auto *longueur = Controle<QLineEdit>(frm, "edLongueurLineaire");
        auto *K = Controle<QLineEdit>(frm, "edK");
        auto *diametre = Controle<QLineEdit>(frm, "edTransDRC");
        // Typed or pasted, a text stays as it was typed; one outside the
        // range is marked and said beside its field, with the field's range.
        const struct {
            int page;
            QLineEdit *champ;
            const char *tape;
            bool accepte;
        } saisies[] = {
            {0, longueur, "2147483648", false}, {0, longueur, "1500.5", false}, {3, K, "1..5", false},
            {3, K, "1,5,2", false},             {3, K, "0,00002", true},        {2, diametre, "50000", false},
            {2, diametre, "-250", false},
        };
        for (const bool colle : {false, true})
            for (const auto &s : saisies) {
                SCOPED_TRACE(::testing::Message() << s.tape << (colle ? " pasted" : " typed"));
                pages->setCurrentIndex(s.page);
                // Each entry starts from "0" with everything selected, so the paste or the typing
                // replaces the whole text.
                s.champ->setText(QStringLiteral("0"));
                s.champ->setFocus();
                s.champ->selectAll();
                if (colle) {
                    QApplication::clipboard()->setText(QString::fromLatin1(s.tape));
                    s.champ->paste();
                } else {
                    QTest::keyClicks(s.champ, QString::fromLatin1(s.tape));
                }
                // Lets queued handling run before the checks, such as marking the field and
                // updating the note.
                QApplication::processEvents();
                // Neither the typing nor the paste trims or rejects characters: the field holds
                // exactly the text it was given.
                EXPECT_EQ(s.champ->text(), QString::fromLatin1(s.tape));
                EXPECT_EQ(ChampMarque(s.champ), !s.accepte);
            }
        // The last entry handled is "-250" pasted into the diameter field, so the note names «
        // Diamètre » and its range of 1 to 5 000 mm.
        auto *note = frm.findChild<QLabel *>(QStringLiteral("noteSaisie"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(QStringLiteral("« Diamètre »"))) << note->text().toStdString();
        // The range is written with no-break spaces, both as thousands separators and before the
        // unit.
        EXPECT_TRUE(note->text().contains(QStringLiteral("de 1 à 5\u00A0000\u00A0mm"))) << note->text().toStdString();
        // The note and the refusal of "Ajouter" write the range alike.
        pages->setCurrentIndex(0);
        Saisit(longueur, QStringLiteral("0"));
        EXPECT_EQ(note->text(), QStringLiteral("« 0 » est refusé pour « Longueur du linéaire » : le minimum est 1. "
                                               "Saisissez un nombre entier de 1 à 100\u00A0000\u00A0mm."));

        // "Ajouter" refuses a value the calculation could not use, naming the field.
        const struct {
            int page;
            std::function<void()> prepare;
            const char *message;
        } refus[] = {
            {0, [&] { longueur->setText(QStringLiteral("0")); },
             "La longueur du linéaire doit être un nombre entier de 1 à 100\u00A0000\u00A0mm."},
            {0, [&] { Saisit(longueur, QStringLiteral("1500.5")); },
             "La longueur du linéaire doit être un nombre entier de 1 à 100\u00A0000\u00A0mm."},
            {2, [&] { Saisit(diametre, QStringLiteral("-250")); },
             "Le diamètre de la transformation circulaire doit être un nombre entier de 1 à 5\u00A0000\u00A0mm."},
            {2, [&] { diametre->setText(QStringLiteral("0")); },
             "Le diamètre de la transformation circulaire doit être un nombre entier de 1 à 5\u00A0000\u00A0mm."},
            {3, [&] { K->setText(QStringLiteral("1,")); },
             "Le coefficient K pour la pièce doit être un nombre de 0 à 1, avec une virgule ou un point décimal et "
             "12 décimales au plus."},
            {4, [&] { Controle<QComboBox>(frm, "cbRejDiametre")->setCurrentText(QStringLiteral("0")); },
             "Le diamètre de la sortie « KM 512 » doit être un nombre entier de 1 à 5\u00A0000\u00A0mm."},
        };
        for (const auto &r : refus) {
            pages->setCurrentIndex(r.page);
            r.prepare();
            // Cleared after `prepare`, so only what "Ajouter" says is compared.
            messages.clear();
            // Page index plus one gives the button name, so page 0 uses btAjouter1 and page 4 uses
            // btAjouter5.
            Clic(frm, QStringLiteral("btAjouter%1").arg(r.page + 1).toLatin1().constData());
            EXPECT_EQ(messages, QStringList{QString::fromUtf8(r.message)}) << r.page;
            EXPECT_EQ(frm.Reseau.Liste.Count(), 0) << r.page;
        }
        // Within range, the component is added without a word.
        pages->setCurrentIndex(0);
        // 2500 lies within 1 to 100 000 mm.
        Saisit(longueur, QStringLiteral("2500"));
        messages.clear();
        Clic(frm, "btAjouter1");
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_EQ(frm.Reseau.Liste.Count(), 1);
        EXPECT_EQ(frm.Reseau.Liste.GetItem(0)->Caracteristique, QStringLiteral("2500"));
        Clic(frm, "btAnnuler");
    });
    Platform::setMessageHandler(ancien);
}

// The dialog is shown without its modal loop. ModeReseau and Reseau are set before FormShow, which
// lays out the dialog from them, and the dialog is saved as a PNG in the temporary directory.
TEST(PressionFrmRaccordement, CaptureDEcran)
{
    TfrmRaccordement frm;
    TLstGrilles grilles;
    frm.setGrilles(&grilles);
    TReseau etage = DevoiementEtage();
    // AjouteComposant returns the new component, so its section can be set after it is added.
    TComposant *t = etage.AjouteComposant(2, 0, QStringLiteral("1"));
    t->Hauteur = 300;
    t->Largeur = 500;
    etage.AjouteComposant(0, 0, QStringLiteral("2500"));
    etage.AjouteComposant(1, 0, QStringLiteral("01"));
    etage.AjouteComposant(3, 0, QStringLiteral("0,35"));
    frm.ModeReseau = 4;
    frm.Reseau.Assign(&etage);
    frm.FormShow();
    frm.show();
    // Row 1 is the 2500 linear component, so its page is the one captured.
    ClicLigne(frm, 1);
    QApplication::processEvents();
    const QString chemin = QDir::temp().filePath(QStringLiteral("tromalyxe_frmRaccordement.png"));
    // grab() renders the dialog as it is drawn. save() returns false if the file cannot be
    // written.
    EXPECT_TRUE(frm.grab().save(chemin));
    frm.close();

    // The discharge network with its outlet page.
    TLstGrilles sorties(1);
    sorties[0].Designation = QStringLiteral("KM 512 Standard");
    for (uint32_t d : {250u, 315u, 400u})
        sorties[0].Dimensions.push_back({d, {d}, {0.05}, {QStringLiteral("A")}, {}});
    // Three outlet diameters, 250, 315 and 400, each with a single width equal to it.
    frm.setGrilles(&sorties);
    TReseau refoulement;
    refoulement.Debit = 3000;
    refoulement.Depart.Famille = 1;
    refoulement.Depart.Diametre = 400;
    refoulement.AjouteComposant(0, -1, QStringLiteral("1000"));
    frm.ModeReseau = 5;
    frm.Reseau.Assign(&refoulement);
    frm.FormShow();
    frm.show();
    Controle<QTabWidget>(frm, "pgComposants")->setCurrentIndex(4);
    QApplication::processEvents();
    EXPECT_TRUE(frm.grab().save(QDir::temp().filePath(QStringLiteral("tromalyxe_frmRaccordement_rejet.png"))));
    frm.close();
}

// The note beside a number field covers no other field, button, caption or
// row of the network editor, on each of its pages, at the size it opens at,
// at the main window's own and at a large one.
TEST(PressionFrmRaccordement, NotesDesChampsNeCouvrentRien)
{
    TfrmRaccordement frm;
    TLstGrilles grilles;
    frm.setGrilles(&grilles);
    TReseau etage = DevoiementEtage();
    Edite(frm, etage, 3, [&] {
        // frm.size() is read once, when the list is built, so it is the size the dialog opened at,
        // before any resize.
        for (const QSize taille : {frm.size(), QSize(1008, 729), QSize(1600, 1000)}) {
            frm.resize(taille);
            QApplication::processEvents();
            const std::string ou = std::to_string(taille.width()) + "x" + std::to_string(taille.height());
            int champs = 0;
            auto *pages = Controle<QTabWidget>(frm, "pgComposants");
            for (int i = 0; i < pages->count(); ++i)
                if (pages->isTabVisible(i)) {
                    pages->setCurrentIndex(i);
                    QApplication::processEvents();
                    // VerifieNotes returns how many fields with a note it checked on the page
                    // shown. The count is summed over every visible page.
                    champs += NotesSaisie::VerifieNotes(&frm, "raccordement " + ou + " page " + std::to_string(i));
                }
            // The length, the rectangular transformation's height and width, K.
            EXPECT_EQ(champs, 4) << ou;
        }
        // Closes the modal dialog, so Edite returns before its safety timer fires.
        frm.reject();
    });
}
