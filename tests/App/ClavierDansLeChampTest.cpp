// The keyboard stays where the user works while the windows that draw
// themselves again after each value redraw: « Mode Volet », the fan module
// docked in the start page, « Options du conduit », « Options du volet pour
// cet étage », the floor definition, the duct-network editor and the
// project page's header. In every spin box, number field and drop-down list
// shown and enabled on each page of their tabs:
// - given the keyboard, ↑ (↓ in a list) held steps the value at every key,
//   bounded by the field's range or the list's end, and the field keeps the
//   keyboard;
// - three wheel notches over it do the same;
// - after a value typed (a list: ↓), Tab and Shift+Tab go where they go from
//   the field untouched, and Enter leaves the keyboard in the field.
// Where a change shows another page of the window (the field hidden), the
// keyboard is on the page now shown, never lost.
#include <gtest/gtest.h>

#include "Clavier.h"
#include "SessionColonne.h"

#include "DesignDialogs/Forms/FrmModeVolet.h"
#include "DesignDialogs/Forms/ModuleVentilateurHypotheses.h"
#include "DesignDialogs/Forms/ModuleVentilateurResultats.h"
#include "Platform/Ui/LabelCliquable.h"
#include "PressureDrop/Forms/FrmRaccordement.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/Reseau.h"
#include "StudyModel/Forms/Principale.h"
#include "common/FenetresEcran.h"
#include "common/Molette.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using FenetresEcran::SurModale;

using Clavier::Nom;
using Clavier::Touche;

std::string Focus() { return Nom(Clavier::Focus()); }

// What the user types into, steps or chooses from; a line edit of a spin box
// or of a list is part of its field.
bool EstChamp(const QWidget &w)
{
    if (qobject_cast<const QSpinBox *>(&w) || qobject_cast<const QComboBox *>(&w))
        return true;
    const auto *e = qobject_cast<const QLineEdit *>(&w);
    const QWidget *parent = w.parentWidget();
    return e && !e->isReadOnly() && !qobject_cast<const QAbstractSpinBox *>(parent) && !qobject_cast<const QComboBox *>(parent);
}

// What a field shows: a spin box's value, a list's row, an edit's text.
QString Valeur(const QWidget &w)
{
    if (const auto *c = qobject_cast<const QComboBox *>(&w))
        return QString::number(c->currentIndex());
    if (const auto *s = qobject_cast<const QSpinBox *>(&w))
        return QString::number(s->value());
    return static_cast<const QLineEdit &>(w).text();
}

// The value `pas` steps away (up the range, down the list) from what `w`
// shows, bounded by the field: a spin box stops at its range, a list at its
// ends (disabled rows passed over); an edit has no steps.
QString ValeurApresPas(const QWidget &w, int pas)
{
    if (const auto *c = qobject_cast<const QComboBox *>(&w)) {
        const QAbstractItemModel *m = c->model();
        const int sens = pas < 0 ? -1 : 1;
        int i = c->currentIndex();
        for (int k = 0; k < std::abs(pas); ++k) {
            int j = i + sens;
            while (j >= 0 && j < c->count() && !(m->flags(m->index(j, c->modelColumn(), c->rootModelIndex())) & Qt::ItemIsEnabled))
                j += sens;
            if (j < 0 || j >= c->count())
                break;
            i = j;
        }
        return QString::number(i);
    }
    if (const auto *s = qobject_cast<const QSpinBox *>(&w))
        return QString::number(std::clamp(s->value() + pas * s->singleStep(), s->minimum(), s->maximum()));
    return Valeur(w);
}

// Whether the user types into the field (a spin box may take its arrows only).
bool Tape(const QWidget &w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(&w))
        return !e->isReadOnly();
    const auto *s = qobject_cast<const QSpinBox *>(&w);
    return s && !s->findChild<QLineEdit *>()->isReadOnly();
}

// A text the field takes that differs from what it holds: for a spin box the
// next value of its range; for a number field the number next to what it
// holds, else a round one of its range; a plain text, a word.
QString TexteAccepte(const QWidget &w)
{
    if (qobject_cast<const QSpinBox *>(&w)) {
        const QString haut = ValeurApresPas(w, 1);
        return haut != Valeur(w) ? haut : ValeurApresPas(w, -1);
    }
    const auto &e = static_cast<const QLineEdit &>(w);
    const QString actuel = e.text();
    const QValidator *v = e.validator();
    if (!v)
        return actuel != QLatin1String("Essai") ? QStringLiteral("Essai") : QStringLiteral("Essai 2");
    QStringList candidats;
    bool nombre = false;
    const long n = std::lround(QString(actuel).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&nombre));
    if (nombre)
        candidats << QString::number(n + 1) << QString::number(n - 1);
    for (const char *t : {"1", "10", "100", "1000", "500", "50", "2000", "5000", "0", "300", "30", "3"})
        candidats << QLatin1String(t);
    for (QString c : candidats) {
        int position = 0;
        if (c != actuel && v->validate(c, position) == QValidator::Acceptable)
            return c;
    }
    return QString();
}

// One window to go through: the window, the part of it that is the page
// looked at, and how the page comes back where a change showed another.
struct Cadre {
    QWidget *fenetre = nullptr;
    QWidget *racine = nullptr;
    // Enter in a field is the dialog's default button (« Valider »), which
    // closes the dialog by design: not pressed.
    bool entreeValide = false;
    std::function<void()> revient;
};

class Parcours {
public:
    explicit Parcours(const Cadre &c) : m_c(c) {}
    int champs = 0;

    // The fields of `racine` outside its tabs, then each page of its tabs
    // (with the tabs that page holds).
    void Pages(QWidget &racine, const std::string &quoi)
    {
        std::vector<QWidget *> vus;
        for (QWidget *w : racine.findChildren<QWidget *>())
            if (EstChamp(*w) && !DansUnOnglet(*w, racine))
                vus.push_back(w);
        for (QWidget *w : vus)
            Champ(*w, quoi);
        for (QTabWidget *t : racine.findChildren<QTabWidget *>()) {
            if (DansUnOnglet(*t, racine) || !t->isVisible())
                continue;
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i) || !t->isTabEnabled(i))
                    continue;
                t->setCurrentIndex(i);
                QApplication::processEvents();
                if (t->currentIndex() == i)
                    Pages(*t->widget(i), quoi + " / " + t->tabText(i).toStdString());
            }
        }
    }

private:
    static bool DansUnOnglet(const QWidget &w, const QWidget &racine)
    {
        for (const QWidget *p = w.parentWidget(); p && p != &racine; p = p->parentWidget())
            if (qobject_cast<const QTabWidget *>(p))
                return true;
        return false;
    }

    bool Atteignable(const QWidget &w) const { return w.isVisible() && w.isEnabled() && w.window() == m_c.fenetre; }

    // The widgets of the window Tab may reach.
    std::vector<QWidget *> DansLOrdre() const
    {
        std::vector<QWidget *> ordre;
        for (QWidget *w : m_c.fenetre->findChildren<QWidget *>())
            if (Atteignable(*w) && (w->focusPolicy() & Qt::TabFocus))
                ordre.push_back(w);
        return ordre;
    }
    static bool Contient(const std::vector<QWidget *> &v, const QWidget *w) { return std::find(v.begin(), v.end(), w) != v.end(); }

    // The keyboard given to the field as a click gives it, the window active.
    bool Donne(QWidget &champ, const std::string &cas)
    {
        for (QWidget *p = champ.parentWidget(); p; p = p->parentWidget())
            if (auto *aire = qobject_cast<QScrollArea *>(p))
                aire->ensureWidgetVisible(&champ);
        m_c.fenetre->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_c.fenetre)) << cas;
        champ.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(Clavier::Sur(&champ)) << cas << ": the keyboard could not be given, it is on " << Focus();
        return Clavier::Sur(&champ);
    }

    // Where the change left the keyboard: in the field, or, the field hidden
    // by the page the window shows now, on that page. False when the field
    // is gone from view.
    bool Reste(const QWidget &champ, const std::string &cas)
    {
        if (champ.isVisible()) {
            EXPECT_TRUE(Clavier::Sur(&champ)) << cas << ": the keyboard went to " << Focus();
            return true;
        }
        const QWidget *f = QApplication::focusWidget();
        EXPECT_TRUE(f && f->isVisible() && m_c.racine->isAncestorOf(f))
            << cas << ": the field hidden, the keyboard went to " << Focus();
        if (!m_c.revient)
            return false;
        // Back to the page of the field: the keyboard comes back to it.
        m_c.revient();
        QApplication::processEvents();
        f = QApplication::focusWidget();
        EXPECT_TRUE(f && f->isVisible() && m_c.racine->isAncestorOf(f))
            << cas << ": back to the field's page, the keyboard went to " << Focus();
        return champ.isVisible();
    }

    // The change the user makes: a value typed, ↓ in a list, ↑ in a spin box
    // that takes only its arrows.
    void Change(QWidget &champ)
    {
        if (qobject_cast<QComboBox *>(&champ))
            return Touche(ValeurApresPas(champ, 1) != Valeur(champ) ? Qt::Key_Down : Qt::Key_Up);
        if (!Tape(champ))
            return Touche(ValeurApresPas(champ, 1) != Valeur(champ) ? Qt::Key_Up : Qt::Key_Down);
        const QString texte = TexteAccepte(champ);
        EXPECT_FALSE(texte.isEmpty()) << Nom(&champ) << ": no value to type";
        Touche(Qt::Key_A, Qt::ControlModifier);
        if (QWidget *f = QApplication::focusWidget())
            QTest::keyClicks(f, texte);
        QApplication::processEvents();
        EXPECT_EQ(Valeur(champ).toStdString(), texte.toStdString()) << Nom(&champ) << ": the value typed";
    }

    void Champ(QWidget &champ, const std::string &quoi)
    {
        if (!Atteignable(champ))
            return;
        ++champs;
        const std::string cas = quoi + ", " + Nom(&champ);
        const bool liste = qobject_cast<QComboBox *>(&champ) != nullptr;

        // ↑ held (↓ in a list): a step at each key, the keyboard kept.
        if (!Donne(champ, cas))
            return;
        const QString attendu = ValeurApresPas(champ, 3);
        for (int i = 0; i < 3 && Clavier::Sur(&champ); ++i)
            Touche(liste ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(Valeur(champ).toStdString(), attendu.toStdString()) << cas << ", three keys";
        if (!Reste(champ, cas + ", three keys") || !Atteignable(champ))
            return;

        // Three wheel notches over the field that has the keyboard.
        if (!Donne(champ, cas))
            return;
        const QString apresMolette = ValeurApresPas(champ, 3);
        for (int i = 0; i < 3 && Clavier::Sur(&champ); ++i) {
            const QRect vu = champ.visibleRegion().boundingRect();
            ASSERT_FALSE(vu.isEmpty()) << cas << ": out of view";
            Molette::Tourne(champ, liste ? -1 : 1, vu.center());
        }
        EXPECT_EQ(Valeur(champ).toStdString(), apresMolette.toStdString()) << cas << ", three notches";
        if (!Reste(champ, cas + ", three notches") || !Atteignable(champ))
            return;

        // Tab and Shift+Tab after a change: where they go from the field
        // untouched, unless the change itself took that widget out of the tab
        // order or brought another one into it (a field enabled or disabled
        // by the value); the key then goes where it goes from the field
        // untouched as the change left it.
        for (const auto &[touche, modificateurs, nom] :
             {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(), "Tab"},
              std::tuple{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier), "Shift+Tab"}}) {
            if (!Donne(champ, cas))
                return;
            const std::vector<QWidget *> avant = DansLOrdre();
            Touche(touche, modificateurs);
            QWidget *cible = QApplication::focusWidget();
            if (!Donne(champ, cas))
                return;
            Change(champ);
            if (!Reste(champ, cas + ", changed") || !Atteignable(champ))
                return;
            const std::vector<QWidget *> apres = DansLOrdre();
            Touche(touche, modificateurs);
            QWidget *atteint = QApplication::focusWidget();
            if (atteint != cible && (!Contient(apres, cible) || !Contient(avant, atteint))) {
                if (!Donne(champ, cas))
                    return;
                Touche(touche, modificateurs);
                cible = QApplication::focusWidget();
            }
            EXPECT_EQ(atteint, cible) << cas << ", changed then " << nom << ": on " << Nom(atteint) << " instead of "
                                      << Nom(cible);
        }

        // Enter after a value typed.
        if (m_c.entreeValide || !Tape(champ) || !Donne(champ, cas))
            return;
        Change(champ);
        if (!Reste(champ, cas + ", typed") || !Atteignable(champ))
            return;
        Touche(Qt::Key_Return);
        Reste(champ, cas + ", typed then Enter");
    }

    Cadre m_c;
};

// The program on Belvédère with the forms of the start page, at the main
// window's own size.
struct Programme : TSessionColonne {
    Programme()
    {
        new TfrmModuleVentilateurHypotheses(principale.get());
        new TfrmModuleVentilateurResultats(principale.get());
        principale->resize(1008, 729);
        principale->activateWindow();
    }
};

// Types `texte` into the field of that name as the user does.
void Saisit(QWidget &racine, const char *nom, const QString &texte)
{
    auto *e = racine.findChild<QLineEdit *>(QLatin1String(nom));
    ASSERT_NE(e, nullptr) << nom;
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClicks(e, texte);
    QApplication::processEvents();
}

using Visite = std::function<void(const Cadre &)>;

struct FenetreClavier {
    const char *nom;
    std::function<void(Programme &, const Visite &)> ouvre;
};

void Modale(const std::function<void()> &ouvre, bool entreeValide, const Visite &visite, const char *quoi)
{
    EXPECT_TRUE(SurModale(ouvre, [&](QWidget &d) { visite({&d, &d, entreeValide, {}}); })) << quoi << " not shown";
}

// A dialog of the column page (`commande` opens it), on the first floor of
// the conduit of that name.
std::function<void(Programme &, const Visite &)> DuConduit(const char *conduit, void (TFrm_mode_col::*commande)(),
                                                           bool entreeValide)
{
    return [=](Programme &s, const Visite &visite) {
        EXPECT_NE(s.ouvreConduit(QLatin1String(conduit)), nullptr) << conduit;
        s.page->SelectionnerEtage(1);
        Modale([&] { (s.page->*commande)(); }, entreeValide, visite, conduit);
    };
}

// A network of a rectangular section in front, as a floor's offset starts.
TReseau Reseau()
{
    TReseau r;
    r.Debit = 4000;
    r.Depart.Famille = 0;
    r.Depart.Largeur = 600;
    r.Depart.Hauteur = 400;
    r.Arrivee = r.Depart;
    return r;
}

const FenetreClavier kFenetres[] = {
    {"ModeVolet",
     [](Programme &s, const Visite &visite) {
         auto *mode = new TfrmModeVolet(nullptr, s.principale.get());
         // The flows filled in, so that Enter searches.
         Modale([mode] { mode->Affiche(); }, false,
                [&](const Cadre &c) {
                    for (const char *debit : {"edDebitKrabel", "ed_deb_zobu", "edDebitOuvrant", "ed_deb_volet"})
                        Saisit(*c.racine, debit, QStringLiteral("4000"));
                    visite(c);
                },
                "« Mode Volet »");
     }},
    {"ModuleVentilateur",
     [](Programme &s, const Visite &visite) {
         s.principale->FPage = TfrmPrincipale::kPageMenu;
         s.principale->ActualiseFrame();
         auto *tuile = s.principale->findChild<Platform::LabelCliquable *>(QStringLiteral("Image7"));
         ASSERT_NE(tuile, nullptr);
         QTest::mouseClick(tuile, Qt::LeftButton);
         TfrmModuleVentilateurHypotheses *module = frmModuleVentilateurHypotheses();
         ASSERT_TRUE(module && module->pnFond()->isVisible());
         // A flow and a pressure: Enter shows the results page.
         Saisit(*module->pnFond(), "edDebitMax", QStringLiteral("10000"));
         Saisit(*module->pnFond(), "edPdcReseau", QStringLiteral("150"));
         visite({s.principale.get(), module->pnFond(), false, [module] {
                     if (module->FPageActuelle == 2)
                         module->AfficherPagePrecedente();
                 }});
     }},
    {"OptionsDuConduitVH1", DuConduit("VH1", &TFrm_mode_col::AdvGlowButton1Click, false)},
    {"OptionsDuConduitVB1", DuConduit("VB1", &TFrm_mode_col::AdvGlowButton1Click, false)},
    {"OptionsDuVoletDeLEtageVH1", DuConduit("VH1", &TFrm_mode_col::AdvToolButton1Click, false)},
    {"OptionsDuVoletDeLEtageVB1", DuConduit("VB1", &TFrm_mode_col::AdvToolButton1Click, false)},
    {"DefinitionDeLEtage", DuConduit("VH1", &TFrm_mode_col::miOptionEtageClick, true)},
    {"ReseauDeDevoiement",
     [](Programme &, const Visite &visite) {
         TReseau r = Reseau();
         Modale([&] { frmRaccordement()->EditeReseau(r, 3); }, true, visite, "offset network");
     }},
    {"ReseauDeRefoulement",
     [](Programme &, const Visite &visite) {
         TReseau r = Reseau();
         Modale([&] { frmRaccordement()->EditeReseau(r, 5); }, true, visite, "discharge network");
     }},
    {"PageProjet",
     [](Programme &s, const Visite &visite) {
         visite({s.principale.get(), s.gestion, false, {}});
     }},
};

class ClavierDansLeChamp : public testing::TestWithParam<FenetreClavier> {};

TEST_P(ClavierDansLeChamp, UneValeurChangeeLaisseLeClavierOuIlEst)
{
    Programme s;
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.principale.get()));
    ASSERT_TRUE(s.ouvreEtude(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")));
    int champs = 0;
    GetParam().ouvre(s, [&](const Cadre &c) {
        FenetresEcran::AttendMiseEnPage(*c.fenetre);
        Parcours p(c);
        p.Pages(*c.racine, GetParam().nom);
        champs = p.champs;
    });
    EXPECT_GT(champs, 0) << "no field met";
}

INSTANTIATE_TEST_SUITE_P(Fenetres, ClavierDansLeChamp, testing::ValuesIn(kFenetres),
                         [](const testing::TestParamInfo<FenetreClavier> &i) { return std::string(i.param.nom); });

} // namespace
