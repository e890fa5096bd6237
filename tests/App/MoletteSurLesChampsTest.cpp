// The mouse wheel turned over every value field of the program's windows
// (spin boxes, decimal and date fields, drop-down lists, sliders) while
// the user is in none of them, as when he scrolls a page to read it: the
// project page, the column page on a floor and on the fan row with its
// « Tourelle » and « Caisson » pages, « Options du conduit », « Options du
// volet pour cet étage », the conduit wizard « Initialisation Conduit »,
// the fan module, « Mode Volet » and the print options, each on every page
// of its tabs, at the main window's own size. No field changes, none takes
// the focus, the study stays byte-identical, and the turn scrolls the area
// under the pointer where it can scroll. In the field the user is in, the
// wheel still steps the value.
#include <gtest/gtest.h>

#include "SessionColonne.h"

#include "DesignDialogs/Forms/FrmInitCol.h"
#include "DesignDialogs/Forms/FrmModeVolet.h"
#include "DesignDialogs/Forms/ModuleVentilateurHypotheses.h"
#include "Platform/Ui/LabelCliquable.h"
#include "ProjectQuote/Forms/GestionProjet.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Forms/Menu.h"
#include "StudyModel/Forms/Principale.h"
#include "StudyPrinting/Forms/OptionsImpression.h"
#include "common/FenetresEcran.h"
#include "common/Molette.h"
#include "SaisieDialogue.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using FenetresEcran::SurModale;

// A field whose value the wheel steps: a spin box (numbers, dates), a
// drop-down list or a slider; a scroll bar scrolls.
bool ChampAMolette(const QWidget &w)
{
    if (qobject_cast<const QAbstractSpinBox *>(&w) || qobject_cast<const QComboBox *>(&w))
        return true;
    return qobject_cast<const QAbstractSlider *>(&w) && !qobject_cast<const QScrollBar *>(&w);
}

std::string Nom(const QWidget &w)
{
    return (w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName()).toStdString();
}

// Every field of the window the user can reach, with what it shows.
std::vector<std::pair<QWidget *, QString>> Valeurs(QWidget &fenetre)
{
    std::vector<std::pair<QWidget *, QString>> valeurs;
    for (QWidget *w : fenetre.findChildren<QWidget *>()) {
        if (w->window() != &fenetre || !w->isVisible() || !w->isEnabled() || !ChampAMolette(*w))
            continue;
        QString v;
        if (const auto *s = qobject_cast<const QAbstractSpinBox *>(w))
            v = s->text();
        else if (const auto *c = qobject_cast<const QComboBox *>(w))
            v = QStringLiteral("%1 %2").arg(c->currentIndex()).arg(c->currentText());
        else
            v = QString::number(static_cast<const QAbstractSlider *>(w)->value());
        valeurs.emplace_back(w, v);
    }
    return valeurs;
}

// The fields whose value differs, with both values.
std::string Changes(const std::vector<std::pair<QWidget *, QString>> &avant,
                    const std::vector<std::pair<QWidget *, QString>> &apres)
{
    if (avant.size() != apres.size())
        return "fields shown or hidden";
    std::string changes;
    for (std::size_t i = 0; i < avant.size(); ++i)
        if (avant[i] != apres[i])
            changes += Nom(*avant[i].first) + " from " + avant[i].second.toStdString() + " to "
                + apres[i].second.toStdString() + "; ";
    return changes;
}

// The scroll areas whose view holds `w`, the innermost first.
std::vector<QAbstractScrollArea *> Aires(const QWidget &w)
{
    std::vector<QAbstractScrollArea *> aires;
    for (QWidget *p = w.parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *aire = qobject_cast<QAbstractScrollArea *>(p->parentWidget()); aire && aire->viewport() == p)
            aires.push_back(aire);
    return aires;
}

std::vector<int> Defilements(const QList<QAbstractScrollArea *> &aires)
{
    std::vector<int> positions;
    for (const QAbstractScrollArea *a : aires)
        positions.push_back(a->verticalScrollBar()->value());
    return positions;
}

struct Bilan {
    int champs = 0;    // turns over a field
    int defiles = 0;   // of which scrolled an area
};

// One notch over each field of `fenetre` in view, the user in none: the
// fields as they were, the focus where it was, and only the innermost area
// under the pointer that can move scrolled, the way the turn goes.
void Balaye(QWidget &fenetre, const std::string &quoi, Bilan &bilan)
{
    FenetresEcran::AttendMiseEnPage(fenetre);
    const auto valeurs = Valeurs(fenetre);
    for (const auto &[champ, valeur] : valeurs) {
        const std::string cas = quoi + ", " + Nom(*champ);
        if (champ->hasFocus())
            champ->clearFocus();
        const QWidget *focus = fenetre.focusWidget();
        const std::vector<QAbstractScrollArea *> aires = Aires(*champ);
        for (QAbstractScrollArea *a : aires)
            if (auto *defilante = qobject_cast<QScrollArea *>(a))
                defilante->ensureWidgetVisible(champ);
        QApplication::processEvents();
        const QRect vu = champ->visibleRegion().boundingRect();
        if (vu.isEmpty()) {
            ADD_FAILURE() << cas << ": out of view";
            continue;
        }
        const QPoint point = vu.center();
        const QWidget *sous = fenetre.childAt(champ->mapTo(&fenetre, point));
        if (sous != champ && !champ->isAncestorOf(sous)) {
            ADD_FAILURE() << cas << ": under the pointer, " << (sous ? Nom(*sous) : std::string("nothing"));
            continue;
        }
        // Toward the user where the innermost area that can move goes down,
        // else away from him.
        int crans = -1;
        const QAbstractScrollArea *defile = nullptr;
        for (const QAbstractScrollArea *a : aires) {
            const QScrollBar *b = a->verticalScrollBar();
            if (b->value() < b->maximum() || b->value() > b->minimum()) {
                crans = b->value() < b->maximum() ? -1 : 1;
                defile = a;
                break;
            }
        }
        const QList<QAbstractScrollArea *> toutes = fenetre.findChildren<QAbstractScrollArea *>();
        const std::vector<int> avant = Defilements(toutes);
        ASSERT_TRUE(Molette::Tourne(*champ, crans, point)) << cas;
        EXPECT_EQ(Changes(valeurs, Valeurs(fenetre)), "") << cas;
        EXPECT_EQ(fenetre.focusWidget(), focus) << cas << " took the focus";
        const std::vector<int> apres = Defilements(toutes);
        for (std::size_t i = 0; i < apres.size(); ++i) {
            const int attendu = toutes[qsizetype(i)] != defile ? 0 : crans < 0 ? 1 : -1;
            const int sens = (apres[i] > avant[i]) - (apres[i] < avant[i]);
            EXPECT_EQ(sens, attendu) << cas << ": " << Nom(*toutes[qsizetype(i)]) << " from " << avant[i] << " to "
                                     << apres[i];
        }
        ++bilan.champs;
        bilan.defiles += defile ? 1 : 0;
    }
}

// The window swept as shown, then on each page of its tab widgets in turn,
// with the pages of the tab widgets that page holds. A page the window
// refuses to show (one that needs a fan chosen first) is passed.
void BalayePages(QWidget &fenetre, QWidget &racine, const std::string &quoi, Bilan &bilan)
{
    QList<QTabWidget *> pagers;
    for (QTabWidget *t : racine.findChildren<QTabWidget *>()) {
        bool tenu = false;
        for (QWidget *p = t->parentWidget(); p && p != &racine; p = p->parentWidget())
            tenu = tenu || qobject_cast<QTabWidget *>(p);
        if (!tenu && t->isVisible())
            pagers << t;
    }
    if (pagers.isEmpty())
        Balaye(fenetre, quoi, bilan);
    for (QTabWidget *t : pagers) {
        const int courante = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || !t->isTabEnabled(i))
                continue;
            t->setCurrentIndex(i);
            if (t->currentIndex() == i)
                BalayePages(fenetre, *t->widget(i), quoi + " / " + t->tabText(i).toStdString(), bilan);
        }
        t->setCurrentIndex(courante);
    }
}

void BalayeDialogue(const std::function<void()> &ouvre, const std::string &quoi, Bilan &bilan)
{
    EXPECT_TRUE(SurModale(ouvre, [&](QWidget &d) { BalayePages(d, d, quoi, bilan); })) << quoi << " not shown";
}

// The program's windows with the forms of the start page and the prints,
// on Belvédère, at the main window's own size.
struct Programme : TSessionColonne {
    Programme()
    {
        new TfrmModuleVentilateurHypotheses(principale.get());
        new TfrmOptionsImpression(principale.get());
        principale->resize(1008, 729);
        principale->activateWindow();
    }
};

TEST(MoletteSurLesChamps, SansLeFocusRienNeChangeEtLaZoneDefile)
{
    Programme s;
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.principale.get()));
    ASSERT_TRUE(s.ouvreEtude(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")));
    const QByteArray etude = s.etude();
    Bilan bilan;

    BalayePages(*s.principale, *s.principale, "project page", bilan);
    for (const char *nom : {"VH1", "VB1"}) {
        const std::string conduit = nom;
        ASSERT_NE(s.ouvreConduit(QLatin1String(nom)), nullptr) << nom;
        s.page->SelectionnerEtage(1);
        BalayePages(*s.principale, *s.principale, conduit + " column page, a floor", bilan);
        BalayeDialogue([&] { s.page->AdvToolButton1Click(); }, conduit + " « Options du volet pour cet étage »", bilan);
        BalayeDialogue([&] { s.page->AdvGlowButton1Click(); }, conduit + " « Options du conduit »", bilan);
        s.page->SelectionnerEtage(0);
        BalayePages(*s.principale, *s.principale, conduit + " column page, the fan row", bilan);
        s.quitte();
    }
    // A new conduit's wizard, step by step, then abandoned.
    EXPECT_TRUE(SurModale([&] { s.gestion->NouveauConduit(0); }, [&](QWidget &d) {
        const std::string quoi = "« Initialisation Conduit », step ";
        Balaye(d, quoi + "1", bilan);
        SaisieDialogue::Tape(d, "Edit1", QStringLiteral("VH Est"));
        SaisieDialogue::Tape(d, "Edit2", QStringLiteral("3"));
        SaisieDialogue::Clic(d, "btSuivant");
        Balaye(d, quoi + "2", bilan);
        SaisieDialogue::Tape(d, "ed_l", QStringLiteral("600"));
        SaisieDialogue::Tape(d, "ed_h", QStringLiteral("600"));
        SaisieDialogue::Clic(d, "btSuivant");
        BalayePages(d, d, quoi + "3", bilan);
        SaisieDialogue::Clic(d, "btSuivant");
        Balaye(d, quoi + "4", bilan);
    }));
    EXPECT_TRUE(s.etude() == etude) << s.differences(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")).toStdString();

    auto *mode = new TfrmModeVolet(nullptr, s.principale.get());
    BalayeDialogue([mode] { mode->Affiche(); }, "« Mode Volet »", bilan);
    BalayeDialogue([] { DemandeOptionsImpressionConduit(); }, "print options", bilan);

    s.principale->FPage = TfrmPrincipale::kPageMenu;
    s.principale->ActualiseFrame();
    auto *tuile = s.principale->findChild<Platform::LabelCliquable *>(QStringLiteral("Image7"));
    ASSERT_NE(tuile, nullptr);
    QTest::mouseClick(tuile, Qt::LeftButton);
    BalayePages(*s.principale, *s.principale, "fan module", bilan);

    EXPECT_TRUE(s.etude() == etude) << s.differences(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")).toStdString();
    // Fields were met, and areas scrolled under them.
    EXPECT_GT(bilan.champs, 100);
    EXPECT_GT(bilan.defiles, 50);
}

// The leak of Belvédère VH1's roof fan under the pointer while the page is
// scrolled down with ten notches: the page scrolls, the leak stays on screen
// and in the conduit, the study as it was. Given the focus, the field takes
// the wheel: a notch away from the user raises the leak by one percent, on
// screen and in the conduit.
TEST(MoletteSurLesChamps, LaFuiteNeChangeQueDansLeChamp)
{
    Programme s;
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.principale.get()));
    ASSERT_TRUE(s.ouvreEtude(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")));
    TColonne *vh1 = s.ouvreConduit(QStringLiteral("VH1"));
    ASSERT_NE(vh1, nullptr);
    s.page->SelectionnerEtage(0);
    auto *fuite = s.page->findChild<QSpinBox *>(QStringLiteral("seDebitDeFuiteTolerableT"));
    auto *page = s.page->findChild<QScrollArea *>(QStringLiteral("defilementSelectionTourelle"));
    ASSERT_TRUE(fuite && page && fuite->isVisible());
    FenetresEcran::AttendMiseEnPage(*s.principale);
    QScrollBar *barre = page->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0);
    barre->setValue(0);
    const int taux = vh1->DebitDeFuiteTolerable;
    ASSERT_EQ(fuite->value(), taux);
    ASSERT_LT(taux, fuite->maximum());
    const QByteArray etude = s.etude();

    const QPoint point = fuite->visibleRegion().boundingRect().center();
    const QPoint dansPage = fuite->mapTo(page, point);
    for (int cran = 0; cran < 10; ++cran)
        ASSERT_TRUE(Molette::Tourne(*page, -1, dansPage));
    EXPECT_EQ(fuite->value(), taux);
    EXPECT_FALSE(fuite->hasFocus());
    EXPECT_GT(barre->value(), 0);
    EXPECT_TRUE(s.etude() == etude) << s.differences(QStringLiteral("Centre_Affaires_Le_Belvedere.etx")).toStdString();

    barre->setValue(0);
    fuite->setFocus();
    ASSERT_TRUE(fuite->hasFocus());
    ASSERT_TRUE(Molette::Tourne(*fuite, 1, point));
    EXPECT_EQ(fuite->value(), taux + 1);
    EXPECT_EQ(int(vh1->DebitDeFuiteTolerable), taux + 1);
    EXPECT_EQ(barre->value(), 0);
}

} // namespace
