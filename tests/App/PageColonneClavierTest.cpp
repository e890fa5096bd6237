// The keyboard stays with the user through the commands of the column page.
// On both samples, in every spin box, number field and drop-down list of the
// fan pages (« Tourelle » and « Caisson », their list and their options) and
// of a floor's product page, as a designer works with the keyboard:
// - ↑ (↓ in a list) pressed three times, each press sent where the keyboard
//   is, steps the value by three: the field keeps the keyboard through the
//   command each step runs;
// - three wheel notches over the field in use step it by three;
// - a value typed (chosen in a list), then Tab or Shift+Tab, moves the
//   keyboard along the page's tab order from the field, to the widget the
//   same key reaches when nothing was changed; Enter leaves it in the field.
// A command that hid the field leaves the keyboard on the page now shown,
// never on the floor list.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "Clavier.h"
#include "SessionColonne.h"

#include "Platform/Ui/Grille.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Forms/Principale.h"
#include "common/Molette.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The program at the main window's own size.
struct Programme : TSessionColonne {
    Programme()
    {
        principale->resize(1008, 729);
        principale->activateWindow();
    }
};

using Clavier::Focus;
using Clavier::Nom;
using Clavier::Touche;

// A number field: a line edit the user types a value in (not the result
// fields, not the editor inside a spin box or a list).
bool ChampNumerique(const QWidget *w)
{
    const auto *e = qobject_cast<const QLineEdit *>(w);
    return e && !e->isReadOnly() && !qobject_cast<const QAbstractSpinBox *>(w->parentWidget())
        && !qobject_cast<const QComboBox *>(w->parentWidget()) && e->text().toDouble() > 0;
}

// The value a field shows.
QString Valeur(const QWidget *w)
{
    if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->text();
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return QString::number(c->currentIndex());
    return static_cast<const QLineEdit *>(w)->text();
}

// The fields of the product panel the user can reach.
std::vector<QWidget *> Champs(TFrm_mode_col &page)
{
    std::vector<QWidget *> champs;
    auto *panneau = page.findChild<QWidget *>(QStringLiteral("pn_dimensions"));
    for (QWidget *w : panneau->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled()
            && (qobject_cast<QSpinBox *>(w) || (qobject_cast<QComboBox *>(w) && static_cast<QComboBox *>(w)->count() > 1)
                || ChampNumerique(w)))
            champs.push_back(w);
    return champs;
}

// Where the user stands on the page: a row, a product page and its list or
// options page.
struct Lieu {
    int ligne;
    const char *onglet;   // nullptr: the page the row opens on
    int sousPage;         // 0 the list, 1 the options (fan pages)
};

// Back where the user stands (a command may have changed the page).
bool VaA(Programme &p, const Lieu &l)
{
    Platform::Grille &grille = *p.page->GrilleEtages();
    if (p.page->NumEtageSelectionne() != l.ligne)
        ClicCellule(grille, l.ligne, 0);
    QTabWidget *pager = p.page->Pager();
    if (l.onglet) {
        int index = -1;
        for (int i = 0; i < pager->count(); ++i)
            if (pager->tabText(i) == QLatin1String(l.onglet) && pager->isTabVisible(i))
                index = i;
        if (index < 0)
            return false;
        if (pager->currentIndex() != index)
            ClicOnglet(*pager, index);
        for (QTabWidget *t : pager->currentWidget()->findChildren<QTabWidget *>())
            if (t->count() == 2 && t->tabText(1) == QLatin1String("Options")) {
                if (!t->isTabEnabled(l.sousPage))
                    return false;
                if (t->currentIndex() != l.sousPage)
                    ClicOnglet(*t, l.sousPage);
                // The options of a fan the row does not hold are not offered.
                if (t->currentIndex() != l.sousPage)
                    return false;
            }
    }
    QApplication::processEvents();
    return true;
}

// The page still where the user stands: the row, and on the fan row the
// fan page and its list or options page.
bool AuLieu(Programme &p, const Lieu &l)
{
    if (p.page->NumEtageSelectionne() != l.ligne)
        return false;
    QTabWidget *pager = p.page->Pager();
    if (!l.onglet)
        return true;
    if (pager->tabText(pager->currentIndex()) != QLatin1String(l.onglet))
        return false;
    for (QTabWidget *t : pager->currentWidget()->findChildren<QTabWidget *>())
        if (t->count() == 2 && t->tabText(1) == QLatin1String("Options") && t->currentIndex() != l.sousPage)
            return false;
    return true;
}

// The field given the keyboard as a click gives it.
void Entre(QWidget *champ)
{
    champ->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

// After a command: the keyboard where the command must leave it, and the
// page where the user stands, unless it no longer offers that place (the
// options of a fan the command dropped).
void VerifieClavier(Programme &p, const Lieu &lieu, const QWidget *attendu, const std::string &cas)
{
    const std::string ecart = Clavier::Ecart(attendu, p.page->findChild<QWidget *>(QStringLiteral("pn_dimensions")));
    EXPECT_EQ(ecart, std::string()) << cas;
    if (!AuLieu(p, lieu)) {
        EXPECT_FALSE(VaA(p, lieu)) << cas << ": the page left the place the user stood on";
    }
}

// The value three steps away, as the field bounds it: up in a spin box,
// down a list.
QString TroisPas(QWidget *champ)
{
    if (auto *s = qobject_cast<QSpinBox *>(champ))
        return QString::number(std::min(s->value() + 3, s->maximum()));
    auto *c = static_cast<QComboBox *>(champ);
    return QString::number(std::min(c->currentIndex() + 3, c->count() - 1));
}

// Another acceptable value to type: one step up (down at the top).
QString AutreValeur(QWidget *champ)
{
    if (auto *s = qobject_cast<QSpinBox *>(champ))
        return QString::number(s->value() < s->maximum() ? s->value() + 1 : s->value() - 1);
    const QString texte = static_cast<QLineEdit *>(champ)->text();
    return QString::number(texte.toInt() + 1);
}

void EssaieChamp(Programme &p, const Lieu &lieu, QWidget *champ, const std::string &ici)
{
    const bool liste = qobject_cast<QComboBox *>(champ) != nullptr;
    const bool aPas = liste || qobject_cast<QSpinBox *>(champ);
    const std::string nom = ici + " " + Nom(champ);
    const auto pret = [&] { return VaA(p, lieu) && champ->isVisible() && champ->isEnabled(); };
    if (aPas && pret()) {
        Entre(champ);
        const QString attendu = TroisPas(champ);
        for (int i = 0; i < 3; ++i)
            Touche(liste ? Qt::Key_Down : Qt::Key_Up);
        VerifieClavier(p, lieu, champ, nom + ", arrow pressed three times");
        if (Clavier::Sur(champ)) {
            EXPECT_EQ(Valeur(champ), attendu) << nom << ", arrow pressed three times";
        }
    }
    if (aPas && pret()) {
        Entre(champ);
        const QString attendu = TroisPas(champ);
        const QPoint point = champ->rect().center();
        for (int i = 0; i < 3; ++i)
            Molette::Tourne(*champ, liste ? -1 : 1, point);
        VerifieClavier(p, lieu, champ, nom + ", three wheel notches");
        if (Clavier::Sur(champ)) {
            EXPECT_EQ(Valeur(champ), attendu) << nom << ", three wheel notches";
        }
    }
    const struct {
        const char *quoi;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
    } sorties[] = {{"Tab", Qt::Key_Tab, Qt::NoModifier},
                   {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier},
                   {"Enter", Qt::Key_Return, Qt::NoModifier}};
    for (const auto &s : sorties) {
        if (liste && s.touche == Qt::Key_Return)
            continue;
        // Where the key leads from the field when nothing was changed.
        if (!pret())
            continue;
        QWidget *voisin = champ;
        if (s.touche == Qt::Key_Tab) {
            voisin = Clavier::Voisin(champ, s.modificateurs != Qt::NoModifier);
            if (!voisin || voisin == champ || !pret())
                continue;
        }
        Entre(champ);
        if (liste) {
            Touche(Qt::Key_Down);
        } else {
            Touche(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Focus(), AutreValeur(champ));
        }
        Touche(s.touche, s.modificateurs);
        VerifieClavier(p, lieu, voisin, nom + (liste ? ", chosen, then " : ", typed, then ") + s.quoi);
    }
}

} // namespace

TEST(PageColonneClavier, LeChampEnCoursGardeLeClavierAChaqueCommande)
{
    const char *belvedere = "Centre_Affaires_Le_Belvedere.etx";
    const char *tilleuls = "Residence_Les_Tilleuls.etx";
    // Each place in a program of its own: a command may drop the fan, and
    // with it the options of another place.
    const struct {
        const char *etude;
        const char *conduit;
        Lieu lieu;
    } lieux[] = {
        {belvedere, "VH2", {0, "Caisson", 0}},   // Zumerak box fan
        {belvedere, "VH2", {0, "Caisson", 1}},
        {belvedere, "VH2", {0, "Tourelle", 0}},
        {belvedere, "VH2", {1, nullptr, 0}},
        {belvedere, "VH1", {0, "Tourelle", 1}},  // Gurbix roof fan
        {belvedere, "VH3", {0, "Caisson", 1}},   // Wistorelag R
        {belvedere, "VH7", {0, "Caisson", 1}},   // Wistorelag TA, its lists of items
        {tilleuls, "VH2", {0, "Caisson", 0}},    // Mafru box fan
        {tilleuls, "VH2", {0, "Caisson", 1}},
        {tilleuls, "VH2", {0, "Tourelle", 0}},
        {tilleuls, "VH2", {1, nullptr, 0}},
    };
    for (const auto &l : lieux) {
        const std::string ici = std::string(l.etude) + " " + l.conduit + " row " + std::to_string(l.lieu.ligne) + " "
            + (l.lieu.onglet ? l.lieu.onglet : "floor page") + (l.lieu.sousPage ? " options" : "");
        Programme p;
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.principale.get()));
        ASSERT_TRUE(p.ouvreEtude(QLatin1String(l.etude)));
        ASSERT_NE(p.ouvreConduit(QLatin1String(l.conduit)), nullptr) << ici;
        ASSERT_TRUE(VaA(p, l.lieu)) << ici << ": not offered";
        const std::vector<QWidget *> champs = Champs(*p.page);
        EXPECT_FALSE(champs.empty()) << ici;
        for (QWidget *champ : champs)
            EssaieChamp(p, l.lieu, champ, ici);
    }
}

// A command that takes away the page the user is on leaves the keyboard on
// the page now shown: an option ticked on the options of a box fan that the
// fan check then drops (the fan row's extra pressure drop raised beyond any
// fan beforehand, as a fixture), the options go with the fan, and the
// keyboard goes to the first field of the fan list's page, not to the
// floor list.
TEST(PageColonneClavier, PageRetireeParLaCommandeLaisseLeClavierALaPageMontree)
{
    Programme p;
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.principale.get()));
    ASSERT_TRUE(p.ouvreEtude(QStringLiteral("Residence_Les_Tilleuls.etx")));
    TColonne *conduit = p.ouvreConduit(QStringLiteral("VH2"));
    ASSERT_NE(conduit, nullptr);
    const Lieu options{0, "Caisson", 1};
    ASSERT_TRUE(VaA(p, options));
    TEtage *tourelle = TSessionColonne::etage(*conduit, 0);
    ASSERT_TRUE(tourelle && tourelle->ComposantPose);
    tourelle->PDCSup = 5000;
    QCheckBox *option = nullptr;
    for (QCheckBox *c : p.page->Pager()->currentWidget()->findChildren<QCheckBox *>())
        if (!option && c->isVisible() && c->isEnabled() && !c->isChecked())
            option = c;
    ASSERT_NE(option, nullptr);
    // On its box: a box takes clicks on its mark and its text only.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    Clavier::FenetreActive(*p.principale);
    ASSERT_FALSE(tourelle->ComposantPose) << "the fan stays: the case shows nothing";
    EXPECT_FALSE(option->isVisible());
    // The list page's first field: the duty flow.
    auto *debit = p.page->findChild<QWidget *>(QStringLiteral("edDebMaxCaisson"));
    ASSERT_TRUE(debit && debit->isVisible());
    EXPECT_TRUE(Clavier::Sur(debit)) << "the keyboard is on " << Nom(Focus());
}
