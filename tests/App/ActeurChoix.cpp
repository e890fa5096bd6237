/*
 * Plays one randomly drawn user action at a time on the column page, driving the real widgets with
 * QTest clicks and keystrokes. agit draws a weighted action. Each action finds its widgets by
 * object name, acts only on those shown and enabled, and returns a text trace. m_agi tells agit
 * whether the action did something; if not, agit draws another. m_clavier keeps the widget the
 * keyboard was left on. Dialogs are driven inside TSessionColonne::pendantDialogue callbacks.
 * Every random choice goes through entre, so the actions depend on the seed and on what the screen
 * offers at each step.
 */
#include "ActeurChoix.h"
#include "SessionColonne.h"

#include "PressureDrop/Engine/AccesEtages.h"
#include "Platform/Ui/Grille.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <vector>

namespace {

// A widget the user can reach: shown and enabled.
bool Accessible(const QWidget *w) { return w && w->isVisible() && w->isEnabled(); }

// Searches the whole subtree under `parent` for a child of type T with that object name, and gives
// nullptr when there is none, so callers check the result (usually through Accessible) before use.
template <class T>
T *Nomme(const QWidget &parent, const char *nom)
{
    return parent.findChild<T *>(QLatin1String(nom));
}

// Returns false without clicking when the button is missing, hidden or disabled. After a click it
// processes events so the slots run, such as a dialog closing, before the caller checks the
// outcome.
bool Clique(const QWidget &parent, const char *nom)
{
    auto *b = Nomme<QAbstractButton>(parent, nom);
    if (!Accessible(b))
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    return true;
}

// The shown rows of a grid that hold something in their first column.
std::vector<int> LignesRemplies(const QTableWidget &g)
{
    std::vector<int> l;
    // A row whose first cell spans several columns is left out, as are rows with no first item or
    // an empty one.
    for (int r = 0; r < g.rowCount(); ++r)
        if (g.item(r, 0) && !g.item(r, 0)->text().isEmpty() && g.columnSpan(r, 0) == 1)
            l.push_back(r);
    return l;
}

// The pages of a tab widget the user can click.
std::vector<int> OngletsOfferts(const QTabWidget &t)
{
    std::vector<int> l;
    for (int i = 0; i < t.count(); ++i)
        if (t.isTabVisible(i) && t.isTabEnabled(i))
            l.push_back(i);
    return l;
}

// The tab widget `w` lies in, and the page of it that holds `w`.
void MontreDansSesOnglets(QWidget *w)
{
    // Walks up from `w`. A tab widget's page sits in an inner stack whose parent is the tab
    // widget, hence the two parentWidget steps; indexOf confirms `p` is one of its pages. Each
    // enclosing tab that is not current gets clicked, innermost first, so `w` can become visible.
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()); t && t->indexOf(p) >= 0)
            if (t->currentIndex() != t->indexOf(p))
                ClicOnglet(*t, t->indexOf(p));
}

// Where a user clicks a button: a box or a round button on its mark (they
// take clicks on their mark and text only, and a layout may stretch them
// far wider), any other in its middle.
QPoint PointDeClic(const QAbstractButton &b)
{
    // Example: a check box stretched to 300 by 20 is clicked at (8, 10); one 10 wide is clicked at
    // (5, 10).
    if (qobject_cast<const QCheckBox *>(&b) || qobject_cast<const QRadioButton *>(&b))
        return QPoint(std::min(8, b.width() / 2), b.height() / 2);
    return b.rect().center();
}

} // namespace

// The cell is scrolled into view first, since visualRect of a hidden cell lies outside the
// viewport. Clicks go to the viewport, which takes the view's mouse events. A double click is
// preceded by a single click, as from a real mouse.
void ClicCellule(QTableWidget &g, int ligne, int colonne, bool doubleClic)
{
    const QModelIndex i = g.model()->index(ligne, colonne);
    g.scrollTo(i);
    const QPoint p = g.visualRect(i).center();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
    if (doubleClic)
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

// Clicks the tab bar at the tab's centre rather than setting the index. A disabled tab then
// refuses as it would for a user, and callers that care compare currentIndex afterwards.
void ClicOnglet(QTabWidget &t, int index)
{
    QTabBar *barre = t.tabBar();
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(index).center());
    QApplication::processEvents();
}

void TapeEtValide(QWidget &champ, const QString &texte, bool entree)
{
    // Select-all followed by Backspace empties line edits and spin boxes, so the typed text
    // replaces the old. Any other widget has no selection made here, so Backspace deletes only
    // what its own key handling deletes.
    champ.setFocus();
    if (auto *ligne = qobject_cast<QLineEdit *>(&champ))
        ligne->selectAll();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(&champ))
        spin->selectAll();
    QTest::keyClick(&champ, Qt::Key_Backspace);
    QTest::keyClicks(&champ, texte);
    if (entree)
        QTest::keyClick(&champ, Qt::Key_Return);
    QApplication::processEvents();
}

// For n of 0 or 1 it returns 0 without drawing from hasard. Callers that index a list therefore
// check it is non-empty first.
int TActeurChoix::entre(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(hasard); }

QString TActeurChoix::agit()
{
    // Away from the conduit page none of the actions below applies, so another conduit is opened
    // instead.
    if (s.principale->FPage != TfrmPrincipale::kPageConduit)
        return autreConduit();
    // The weights: the floors' own choices most, the conduit's commands less.
    static const int poids[] = {2, 3, 4, 2, 4, 2, 1, 2, 2, 1, 1};
    // The weights add up to 24. The draw subtracts weights until the rest is smaller than the
    // current one. Example: 7 becomes 5 after index 0 and 2 after index 1, and 2 is less than 4,
    // so index 2 (taille) is chosen.
    int total = 0;
    for (int p : poids)
        total += p;
    QStringList essais;
    // Each action sets m_agi when it made a change. The loop stops at the first one that did, or
    // after six draws, and every attempt's trace is kept.
    m_agi = false;
    m_clavier = nullptr;
    // What the screen does not offer now is drawn again, a few times.
    for (int essai = 0; essai < 6 && !m_agi; ++essai) {
        int tirage = entre(total), quoi = 0;
        while (tirage >= poids[quoi])
            tirage -= poids[quoi++];
        switch (quoi) {
        case 0:
            // clicLigne does not set m_agi, so a row click counts as done here. Two times in three
            // it is a floor row.
            m_agi = true;
            essais << clicLigne(entre(3) > 0);
            break;
        case 1: essais << debit(); break;
        case 2: essais << taille(); break;
        case 3: essais << ventilateur(); break;
        case 4: essais << accessoire(); break;
        case 5: essais << optionsVolet(); break;
        case 6: essais << optionsConduit(); break;
        case 7: essais << souche(); break;
        case 8: essais << reseau(); break;
        case 9: essais << nouveauConduit(); break;
        default: essais << autreConduit(); break;
        }
    }
    return essais.join(QStringLiteral(" / "));
}

QString TActeurChoix::clicLigne(bool etage)
{
    QTableWidget *g = s.page->GrilleEtages();
    const int lignes = g->rowCount();
    if (lignes == 0)
        return QStringLiteral("no row");
    // With `etage` and more than one row, row 0 is skipped: five rows give 1 + entre(4), that is
    // rows 1 to 4. With `etage` and one row, row 0 is used; otherwise any row can be picked.
    const int r = etage && lignes > 1 ? 1 + entre(lignes - 1) : etage ? 0 : entre(lignes);
    ClicCellule(*g, r, 0);
    m_clavier = g;
    return QStringLiteral("row %1").arg(r);
}

QString TActeurChoix::debit()
{
    QString trace = clicLigne(true);
    auto *champ = Nomme<QLineEdit>(*s.page, "ed_debit_onglet");
    if (!Accessible(champ))
        return trace + QStringLiteral(", no flow field");
    // entre(86) gives 0 to 85, so flows run from 500 to 9000 in steps of 100.
    const QString debit = QString::number(500 + 100 * entre(86));
    TapeEtValide(*champ, debit);
    m_clavier = champ;
    m_agi = true;
    trace += QStringLiteral(", flow %1 typed").arg(debit);
    auto *vitesse = Nomme<QSpinBox>(*s.page, "ed_vitesse_onglet");
    // One time in three, a velocity anywhere in the spin box's full range is typed too.
    if (entre(3) == 0 && Accessible(vitesse)) {
        const int v = vitesse->minimum() + entre(vitesse->maximum() - vitesse->minimum() + 1);
        TapeEtValide(*vitesse, QString::number(v));
        m_clavier = vitesse;
        trace += QStringLiteral(", velocity %1").arg(v);
    }
    // Most of the time the designer takes one of the sizes it found.
    if (entre(4) > 0)
        trace += QStringLiteral(", ") + taille();
    return trace;
}

QString TActeurChoix::taille()
{
    QString trace;
    // A floor row is selected first unless one above row 0 is already selected and the dimensions
    // panel is reachable.
    if (s.page->NumEtageSelectionne() <= 0 || !Accessible(Nomme<QWidget>(*s.page, "pn_dimensions")))
        trace = clicLigne(true) + QStringLiteral(", ");
    // Sometimes another product page of the floor first.
    QTabWidget *pager = s.page->Pager();
    if (entre(3) == 0 && Accessible(pager)) {
        const std::vector<int> onglets = OngletsOfferts(*pager);
        if (!onglets.empty()) {
            const int i = onglets[static_cast<std::size_t>(entre(static_cast<int>(onglets.size())))];
            ClicOnglet(*pager, i);
            trace += QStringLiteral("page %1, ").arg(pager->tabText(i));
        }
    }
    QList<QTableWidget *> grilles;
    // Only reachable grids with at least one filled row under the two panels count. The two fan
    // grids are excluded, since ventilateur picks from them.
    for (const char *panneau : {"pn_dimensions", "pnKrabels"})
        if (auto *p = Nomme<QWidget>(*s.page, panneau); Accessible(p))
            for (QTableWidget *g : p->findChildren<QTableWidget *>())
                if (Accessible(g) && g->objectName() != QLatin1String("Adv_tourelle")
                    && g->objectName() != QLatin1String("sgCaisson") && !LignesRemplies(*g).empty())
                    grilles << g;
    QTableWidget *g = unDe(grilles);
    if (!g)
        return trace + QStringLiteral("no size offered");
    const std::vector<int> lignes = LignesRemplies(*g);
    const int r = lignes[static_cast<std::size_t>(entre(static_cast<int>(lignes.size())))];
    // Shown in the trace as the first two columns joined by 'x'; the second part is empty when the
    // row has no second item.
    const QString texte = g->item(r, 0)->text() + QLatin1Char('x') + (g->item(r, 1) ? g->item(r, 1)->text() : QString());
    ClicCellule(*g, r, 0, true);
    m_clavier = g;
    m_agi = true;
    return trace + QStringLiteral("size %1 of %2").arg(texte, g->objectName());
}

QTabWidget *TActeurChoix::sousPagesVentilateur()
{
    // The fan sub-pager is recognised as the first tab widget on the current product page with
    // exactly two pages, the second titled "Options".
    QWidget *page = s.page->Pager()->currentWidget();
    if (!page || !Accessible(page))
        return nullptr;
    for (QTabWidget *t : page->findChildren<QTabWidget *>())
        if (t->count() == 2 && t->tabText(1) == QLatin1String("Options"))
            return t;
    return nullptr;
}

QString TActeurChoix::ventilateur()
{
    const QString trace = QStringLiteral("row 0");
    // Row 0 is clicked unconditionally, and the trace always names it.
    ClicCellule(*s.page->GrilleEtages(), 0, 0);
    m_clavier = s.page->GrilleEtages();
    // The roof-fan or box-fan page, as offered.
    QTabWidget *pager = s.page->Pager();
    std::vector<int> pages;
    for (int i : OngletsOfferts(*pager))
        if (pager->tabText(i) == QLatin1String("Tourelle") || pager->tabText(i) == QLatin1String("Caisson"))
            pages.push_back(i);
    // pages is filled before the pager's own reachability is checked, so an unreachable pager
    // still ends here with "no fan page".
    if (pages.empty() || !Accessible(pager))
        return trace + QStringLiteral(", no fan page");
    const int i = pages[static_cast<std::size_t>(entre(static_cast<int>(pages.size())))];
    if (pager->currentIndex() != i)
        ClicOnglet(*pager, i);
    // The fan list lives on the selection sub-page (index 0), so that page is shown first.
    if (QTabWidget *sousPages = sousPagesVentilateur(); sousPages && sousPages->currentIndex() != 0)
        ClicOnglet(*sousPages, 0);
    QTableWidget *g = s.page->GrilleVentilateurs();
    const std::vector<int> lignes = LignesRemplies(*g);
    if (!Accessible(g) || lignes.empty())
        return trace + QStringLiteral(", page %1, no fan listed").arg(pager->tabText(i));
    // The first lines are the ones a designer looks at.
    const int r = lignes[static_cast<std::size_t>(entre(std::min<int>(8, static_cast<int>(lignes.size()))))];
    const QString nom = g->item(r, 0)->text();
    ClicCellule(*g, r, 0, true);
    m_clavier = g;
    m_agi = true;
    return trace + QStringLiteral(", page %1, fan %2").arg(pager->tabText(i), nom);
}

QString TActeurChoix::accessoire()
{
    QString trace = QStringLiteral("row 0");
    // Row 0 is clicked only when it is not already selected with the dimensions panel reachable;
    // the trace says "row 0" either way.
    if (s.page->NumEtageSelectionne() != 0 || !Accessible(Nomme<QWidget>(*s.page, "pn_dimensions"))) {
        ClicCellule(*s.page->GrilleEtages(), 0, 0);
        m_clavier = s.page->GrilleEtages();
    }
    QTabWidget *sousPages = sousPagesVentilateur();
    if (!sousPages)
        return trace + QStringLiteral(", no fan page");
    // The options page, or the duty and discharge of the selection page.
    const int cible = entre(3) > 0 ? 1 : 0;
    if (sousPages->currentIndex() != cible)
        ClicOnglet(*sousPages, cible);
    // A disabled tab leaves the index unchanged. m_agi then stays false, so agit draws again.
    if (sousPages->currentIndex() != cible)
        return trace + QStringLiteral(", options page refused");
    // Not choices: the filters of the list, and the discharge pressure-drop
    // field, which the design neither stores nor computes with (the
    // discharge's pressure drop is its network's).
    return trace + QStringLiteral(", %1: ").arg(cible ? QStringLiteral("options") : QStringLiteral("selection"))
        + changeUnControle(*sousPages->currentWidget(),
                           {QStringLiteral("cb2Vitesses"), QStringLiteral("cb2VitessesCaissons"),
                            QStringLiteral("cbAucunTestPDC"), QStringLiteral("cbAucunTestPDCCaisson"),
                            QStringLiteral("edRefoulement")});
}

QString TActeurChoix::changeUnControle(QWidget &zone, const QStringList &exclus)
{
    QList<QWidget *> controles;
    // Candidates are named, reachable and not excluded. They are check boxes and spin boxes; radio
    // buttons not yet checked, since clicking a checked one changes nothing; non-editable lists of
    // two items or more; and writable line edits that are not the inner editor of a spin box.
    for (QWidget *w : zone.findChildren<QWidget *>()) {
        if (!Accessible(w) || w->objectName().isEmpty() || exclus.contains(w->objectName()))
            continue;
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QSpinBox *>(w))
            controles << w;
        else if (auto *r = qobject_cast<QRadioButton *>(w); r && !r->isChecked())
            controles << w;
        else if (auto *c = qobject_cast<QComboBox *>(w); c && c->count() > 1 && !c->isEditable())
            controles << w;
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly()
                 && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
            controles << w;
    }
    // With no candidate, m_agi and m_clavier are left as they were.
    QWidget *w = unDe(controles);
    if (!w)
        return QStringLiteral("nothing to change");
    const QString nom = w->objectName();
    m_agi = true;
    m_clavier = w;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        QTest::mouseClick(b, Qt::LeftButton, {}, PointDeClic(*b));
        QApplication::processEvents();
        return QStringLiteral("%1 clicked").arg(nom);
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // What a choice in the list's popup does, the list clicked open.
        const int i = (c->currentIndex() + 1 + entre(c->count() - 1)) % c->count();
        c->setFocus(Qt::MouseFocusReason);
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it
        // is emitted here for slots that listen to it.
        emit c->activated(i);
        QApplication::processEvents();
        return QStringLiteral("%1 set to %2").arg(nom, c->itemText(i).trimmed());
    }
    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        // At most 1000 values from the minimum: a 0 to 99999 box gets 0 to 999.
        const int v = spin->minimum() + entre(std::min(spin->maximum() - spin->minimum() + 1, 1000));
        TapeEtValide(*spin, QString::number(v));
        return QStringLiteral("%1 typed %2").arg(nom).arg(v);
    }
    // A whole number of the size the page's fields hold (a pressure drop,
    // a flow, a slope).
    const QString texte = QString::number(entre(2) ? entre(120) : 100 * (5 + entre(80)));
    TapeEtValide(*w, texte);
    return QStringLiteral("%1 typed %2").arg(nom, texte);
}

QString TActeurChoix::piloteOptions(QDialog &d, bool autrePage)
{
    QString trace;
    auto *pager = Nomme<QTabWidget>(d, "AdvOfficePager1");
    // With `autrePage`, one of the offered tabs other than the current one is clicked.
    if (autrePage && Accessible(pager)) {
        std::vector<int> autres;
        for (int i : OngletsOfferts(*pager))
            if (i != pager->currentIndex())
                autres.push_back(i);
        if (!autres.empty()) {
            const int i = autres[static_cast<std::size_t>(entre(static_cast<int>(autres.size())))];
            ClicOnglet(*pager, i);
            trace += QStringLiteral("page %1, ").arg(pager->tabText(i));
        }
    }
    QWidget *zone = &d;
    if (Accessible(pager) && pager->currentWidget()) {
        // The product page's "Données" or "Options".
        QTabWidget *sousPages = nullptr;
        // The loop keeps the last tab widget found on the page.
        for (QTabWidget *t : pager->currentWidget()->findChildren<QTabWidget *>())
            sousPages = t;
        if (sousPages) {
            // The sub-page click may be refused; the zone and the trace then follow whichever
            // sub-page is current.
            const int i = entre(2);
            if (sousPages->currentIndex() != i)
                ClicOnglet(*sousPages, i);
            zone = sousPages->currentWidget();
            trace += sousPages->tabText(sousPages->currentIndex()) + QStringLiteral(", ");
        }
    }
    // The tunnel shutter's trailing networks open the network editor.
    QList<QPushButton *> reseaux;
    for (const char *nom : {"btConduitZobu", "btZobuGrille"})
        if (auto *b = Nomme<QPushButton>(*zone, nom); Accessible(b))
            reseaux << b;
    // One time in three, when a network button is reachable, the network editor is opened as a
    // nested dialog. Otherwise one or two control changes are made.
    if (!reseaux.isEmpty() && entre(3) == 0) {
        QPushButton *b = unDe(reseaux);
        QString edition;
        TSessionColonne::pendantDialogue([&] { QTest::mouseClick(b, Qt::LeftButton); },
                                         [&](QDialog &r) { edition = piloteReseau(r); });
        trace += QStringLiteral("%1: %2").arg(b->objectName(), edition);
    } else {
        const int changements = 1 + entre(2);
        for (int i = 0; i < changements; ++i)
            trace += (i ? QStringLiteral(", ") : QString()) + changeUnControle(*zone);
    }
    // A dialog still shown after "Valider" means the program refused the validation, and the trace
    // records this.
    trace += Clique(d, "btValider2") ? QStringLiteral(", Valider") : QStringLiteral(", no Valider");
    if (d.isVisible())
        trace += QStringLiteral(" (refused)");
    return trace;
}

QString TActeurChoix::optionsVolet()
{
    QString trace;
    if (s.page->NumEtageSelectionne() <= 0 || !Accessible(Nomme<QWidget>(*s.page, "pn_dimensions")))
        trace = clicLigne(true) + QStringLiteral(", ");
    auto *bouton = Nomme<QAbstractButton>(*s.page, "AdvToolButton1");
    if (!Accessible(bouton))
        return trace + QStringLiteral("no shutter options");
    QString dialogue;
    // Drawn before the dialog opens. m_agi is set only inside the callback, so only when the
    // dialog actually showed.
    const bool autrePage = entre(2) == 0;
    TSessionColonne::pendantDialogue([&] { QTest::mouseClick(bouton, Qt::LeftButton); },
                                     [&](QDialog &d) { m_agi = true; dialogue = piloteOptions(d, autrePage); });
    m_clavier = bouton;
    return trace + QStringLiteral("shutter options: ") + dialogue;
}

QString TActeurChoix::optionsConduit()
{
    auto *bouton = Nomme<QAbstractButton>(*s.page, "AdvGlowButton1");
    if (!Accessible(bouton))
        return QStringLiteral("no conduit options");
    QString dialogue;
    const bool autrePage = entre(2) == 0;
    TSessionColonne::pendantDialogue([&] { QTest::mouseClick(bouton, Qt::LeftButton); },
                                     [&](QDialog &d) { m_agi = true; dialogue = piloteOptions(d, autrePage); });
    m_clavier = bouton;
    return QStringLiteral("conduit options: ") + dialogue;
}

QString TActeurChoix::souche()
{
    // As in accessoire, row 0 is clicked unless it is already selected with the dimensions panel
    // reachable.
    if (s.page->NumEtageSelectionne() != 0 || !Accessible(Nomme<QWidget>(*s.page, "pn_dimensions"))) {
        ClicCellule(*s.page->GrilleEtages(), 0, 0);
        m_clavier = s.page->GrilleEtages();
    }
    auto *valider = Nomme<QPushButton>(*s.page, "btValiderSouche");
    if (!Accessible(valider))
        return QStringLiteral("row 0, no outlet page");
    QString trace = QStringLiteral("row 0, outlet");
    // The kind of outlet, then its sizes, as offered.
    QList<QRadioButton *> types;
    if (auto *choix = Nomme<QWidget>(*s.page, "rgSelectionSouche"))
        for (QRadioButton *r : choix->findChildren<QRadioButton *>())
            if (Accessible(r) && !r->isChecked())
                types << r;
    // Half the time another, unchecked outlet type is clicked.
    if (QRadioButton *r = entre(2) ? unDe(types) : nullptr) {
        QTest::mouseClick(r, Qt::LeftButton, {}, PointDeClic(*r));
        m_clavier = r;
        QApplication::processEvents();
        trace += QStringLiteral(" %1").arg(r->text());
    }
    // Each reachable list of two items or more changes half the time, to any index, which may be
    // the current one.
    for (const char *nom : {"cbLargeurSP", "cbHauteurSP", "cbProfondeurSP", "cbLargeurSG", "cbHauteurSG"}) {
        auto *c = Nomme<QComboBox>(*s.page, nom);
        if (Accessible(c) && c->count() > 1 && entre(2)) {
            const int i = entre(c->count());
            c->setFocus(Qt::MouseFocusReason);
            m_clavier = c;
            c->setCurrentIndex(i);
            emit c->activated(i);
            QApplication::processEvents();
            trace += QStringLiteral(" %1=%2").arg(QLatin1String(nom), c->itemText(i));
        }
    }
    // m_agi is set only when the validate button is still reachable after the changes above.
    if (Accessible(valider)) {
        QTest::mouseClick(valider, Qt::LeftButton);
        m_clavier = valider;
        QApplication::processEvents();
        m_agi = true;
        trace += QStringLiteral(", validated");
    }
    return trace;
}

QString TActeurChoix::piloteReseau(QDialog &d)
{
    QString trace;
    auto *composants = Nomme<QTableWidget>(d, "sgComposants");
    auto *pages = Nomme<QTabWidget>(d, "pgComposants");
    // A missing component grid counts as an empty one. One time in three, when rows exist, a
    // component is removed; otherwise one is added.
    const std::vector<int> remplies = composants ? LignesRemplies(*composants) : std::vector<int>{};
    if (!remplies.empty() && entre(3) == 0) {
        // A component removed.
        const int r = remplies[static_cast<std::size_t>(entre(static_cast<int>(remplies.size())))];
        ClicCellule(*composants, r, 0);
        QPushButton *supprimer = nullptr;
        // The last reachable button whose name starts with "btSuppr" is used. Without one, the row
        // is still selected but the trace stays empty.
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->objectName().startsWith(QLatin1String("btSuppr")) && Accessible(b))
                supprimer = b;
        if (supprimer) {
            QTest::mouseClick(supprimer, Qt::LeftButton);
            trace = QStringLiteral("component %1 removed").arg(r + 1);
        }
    } else if (pages) {
        // A component added: its page, its values, "Ajouter".
        const std::vector<int> offerts = OngletsOfferts(*pages);
        // Falls back to the current page when no tab is offered.
        const int p = offerts.empty() ? pages->currentIndex()
                                      : offerts[static_cast<std::size_t>(entre(static_cast<int>(offerts.size())))];
        if (pages->currentIndex() != p)
            ClicOnglet(*pages, p);
        QWidget *page = pages->currentWidget();
        trace = QStringLiteral("%1: ").arg(pages->tabText(pages->currentIndex()));
        QList<QRadioButton *> radios;
        for (QRadioButton *r : page->findChildren<QRadioButton *>())
            if (Accessible(r))
                radios << r;
        if (QRadioButton *r = unDe(radios)) {
            QTest::mouseClick(r, Qt::LeftButton, {}, PointDeClic(*r));
            trace += r->text() + QLatin1Char(' ');
        }
        for (QLineEdit *e : page->findChildren<QLineEdit *>())
            if (Accessible(e) && !e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget())
                && !qobject_cast<QComboBox *>(e->parentWidget())) {
                // "edK" gets a decimal-comma value from 0,1 to 0,9; the other fields get 200 to
                // 2100 in steps of 100.
                const QString v = e->objectName() == QLatin1String("edK") ? QStringLiteral("0,%1").arg(1 + entre(9))
                                                                           : QString::number(100 * (2 + entre(20)));
                TapeEtValide(*e, v, false);
                trace += QStringLiteral("%1=%2 ").arg(e->objectName(), v);
            }
        for (QSpinBox *e : page->findChildren<QSpinBox *>())
            if (Accessible(e)) {
                // 200 to 900 in steps of 100.
                const QString v = QString::number(100 * (2 + entre(8)));
                TapeEtValide(*e, v, false);
                trace += QStringLiteral("%1=%2 ").arg(e->objectName(), v);
            }
        for (QComboBox *c : page->findChildren<QComboBox *>())
            if (Accessible(c) && c->count() > 1) {
                const int i = entre(c->count());
                c->setCurrentIndex(i);
                emit c->activated(i);
                trace += QStringLiteral("%1=%2 ").arg(c->objectName(), c->itemText(i));
            }
        // Every reachable button named with the "btAjouter" prefix on the page is clicked.
        for (QPushButton *b : page->findChildren<QPushButton *>())
            if (b->objectName().startsWith(QLatin1String("btAjouter")) && Accessible(b)) {
                QTest::mouseClick(b, Qt::LeftButton);
                trace += QStringLiteral("added");
            }
    }
    // The list changes above processed no events, so their slots run here before "Valider".
    QApplication::processEvents();
    trace += Clique(d, "btValider") ? QStringLiteral(", Valider") : QStringLiteral(", no Valider");
    if (d.isVisible())
        trace += QStringLiteral(" (refused)");
    return trace;
}

QString TActeurChoix::reseau()
{
    if (s.page->NumEtageSelectionne() != 0 || !Accessible(Nomme<QWidget>(*s.page, "pn_dimensions"))) {
        ClicCellule(*s.page->GrilleEtages(), 0, 0);
        m_clavier = s.page->GrilleEtages();
    }
    // The network buttons sit on the selection sub-page, so that page is shown first.
    if (QTabWidget *sousPages = sousPagesVentilateur(); sousPages && sousPages->currentIndex() != 0)
        ClicOnglet(*sousPages, 0);
    QList<QPushButton *> boutons;
    for (const char *nom : {"AdvGlowButton6", "AdvGlowButton7"})
        if (auto *b = Nomme<QPushButton>(*s.page, nom); Accessible(b))
            boutons << b;
    QPushButton *b = unDe(boutons);
    if (!b)
        return QStringLiteral("row 0, no network");
    // Kept when the editor never showed, as the callback then never runs.
    QString edition = QStringLiteral("no editor");
    TSessionColonne::pendantDialogue([&] { QTest::mouseClick(b, Qt::LeftButton); },
                                     [&](QDialog &d) { m_agi = true; edition = piloteReseau(d); });
    m_clavier = b;
    return QStringLiteral("row 0, %1: %2").arg(b->text(), edition);
}

QString TActeurChoix::piloteAssistant(QDialog &d)
{
    // Like TapeEtValide, but with no Enter and no event processing, and unreachable fields are
    // skipped.
    const auto tape = [&d](const char *nom, const QString &texte) {
        if (auto *e = Nomme<QLineEdit>(d, nom); Accessible(e)) {
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, texte);
        }
    };
    // Levels 2 to 6, width 400 to 1000 and depth 300 to 800, both in steps of 50.
    const QString niveaux = QString::number(2 + entre(5));
    const QString largeur = QString::number(400 + 50 * entre(13));
    const QString profondeur = QString::number(300 + 50 * entre(11));
    // The steps in order: levels, next, section, next, product page, next, validate. A step button
    // that is not reachable is skipped silently, and later typing then hits whatever is shown.
    tape("Edit2", niveaux);
    Clique(d, "btSuivant");
    tape("ed_l", largeur);
    tape("ed_h", profondeur);
    Clique(d, "btSuivant");
    QString trace = QStringLiteral("%1 levels, %2 x %3").arg(niveaux, largeur, profondeur);
    // The product page and its flow and velocity.
    if (auto *pager = Nomme<QTabWidget>(d, "AdvOfficePager1"); Accessible(pager)) {
        const std::vector<int> offerts = OngletsOfferts(*pager);
        if (!offerts.empty()) {
            const int i = offerts[static_cast<std::size_t>(entre(static_cast<int>(offerts.size())))];
            if (i != pager->currentIndex())
                ClicOnglet(*pager, i);
            trace += QStringLiteral(", %1").arg(pager->tabText(i));
        }
        // 1000 to 6900 in steps of 100, typed into whichever of the two flow fields is reachable.
        const QString debit = QString::number(1000 + 100 * entre(60));
        for (const char *nom : {"edDebitKrabel", "ed_deb_volet"})
            if (Accessible(Nomme<QLineEdit>(d, nom))) {
                tape(nom, debit);
                trace += QStringLiteral(", flow %1").arg(debit);
            }
        for (const char *nom : {"seVitesseKrabel", "ed_vit_volet"})
            if (auto *v = Nomme<QSpinBox>(d, nom); Accessible(v)) {
                const int vitesse = v->minimum() + entre(v->maximum() - v->minimum() + 1);
                v->setFocus();
                v->selectAll();
                // The spin box's text was selected just before, so the typed digits replace it.
                QTest::keyClicks(v, QString::number(vitesse));
                trace += QStringLiteral(", velocity %1").arg(vitesse);
            }
    }
    Clique(d, "btSuivant");
    trace += Clique(d, "bt_valid_col") ? QStringLiteral(", Valider") : QStringLiteral(", no Valider");
    return trace;
}

QString TActeurChoix::nouveauConduit()
{
    m_clavier = nullptr;
    // The column page is left first, so m_clavier is cleared before.
    s.quitte();
    const uint8_t type = static_cast<uint8_t>(entre(2));
    // 0 is an extraction conduit (bt_newcol), 1 a supply conduit (bt_new_A), matching the trace
    // below.
    auto *bouton = Nomme<QPushButton>(*s.gestion, type == 0 ? "bt_newcol" : "bt_new_A");
    if (bouton)
        MontreDansSesOnglets(bouton);
    if (!Accessible(bouton))
        return QStringLiteral("new conduit not offered; ") + autreConduit();
    QString assistant = QStringLiteral("no wizard");
    TSessionColonne::pendantDialogue([&] { QTest::mouseClick(bouton, Qt::LeftButton); },
                                     [&](QDialog &d) { m_agi = true; assistant = piloteAssistant(d); });
    const QString trace = QStringLiteral("new %1 conduit: %2").arg(type ? QStringLiteral("supply") : QStringLiteral("extraction"),
                                                                   assistant);
    // After an abandoned or refused wizard the program is not on the conduit page, so another
    // conduit is opened for the next action.
    if (s.principale->FPage != TfrmPrincipale::kPageConduit)
        return trace + QStringLiteral("; ") + autreConduit();
    return trace + QStringLiteral(" -> ") + (ColonneEnCours() ? ColonneEnCours()->NomColonne : QString());
}

QString TActeurChoix::autreConduit()
{
    m_clavier = nullptr;
    s.quitte();
    m_agi = true;
    const std::vector<TColonne *> conduits = TSessionColonne::conduits();
    // Any conduit in the list TSessionColonne::conduits returns, drawn evenly, is then opened
    // through the session.
    TColonne *autre = conduits[static_cast<std::size_t>(entre(static_cast<int>(conduits.size())))];
    s.entre(*autre);
    return QStringLiteral("conduit %1").arg(autre->NomColonne);
}
