// A seeded sequence of actions that are not choices, over both samples:
// selecting floors, opening and abandoning dialogs, ticking and unticking
// the fan filters, switching tabs, typing in a field then Escape, scrolling
// and going from one conduit to another. Once the page is left the study
// saves as the file it was opened from, byte for byte. The seed is printed
// on failure; TMX_GRAINE replays one.
//
// The three seeds run as tests of their own (ctest SessionAleatoire_*, with
// TMX_SESSION_ALEATOIRE set); a plain run of the App tests skips them.
#include <gtest/gtest.h>

#include "ActeurChoix.h"
#include "SessionColonne.h"

#include "ColumnDesign/Engine/SelectionEtage.h"
#include "Platform/Ui/Grille.h"
#include "PressureDrop/Engine/AccesEtages.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/Colonne.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Forms/Principale.h"
#include "common/TestSupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <random>
#include <vector>

namespace {

constexpr int kActions = 500;

QByteArray Fichier(const QString &exemple)
{
    QFile f(TestSupport::sourcePath(QStringLiteral("Exemples/") + exemple));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TActeur {
public:
    TActeur(TSessionColonne &s, uint32_t graine) : s(s), hasard(graine) {}

    int entre(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard); }

    template <class T>
    T *unDe(const QList<T *> &l)
    {
        return l.isEmpty() ? nullptr : l.at(entre(static_cast<int>(l.size())));
    }

    // The widgets of the page a user can reach now.
    template <class T>
    QList<T *> visibles(const QStringList &noms = {})
    {
        QList<T *> l;
        for (T *w : s.page->findChildren<T *>())
            if (w->isVisible() && w->isEnabled() && (noms.isEmpty() || noms.contains(w->objectName())))
                l << w;
        return l;
    }

    // One action; its name for the trace.
    QString agit()
    {
        TColonne *c = ColonneEnCours();
        switch (entre(8)) {
        case 0: { // select a row
            const int r = entre(s.page->GrilleEtages()->rowCount());
            ClicCellule(*s.page->GrilleEtages(), r, 0);
            return QStringLiteral("row %1").arg(r);
        }
        case 1: { // open then abandon a dialog
            const int n = s.page->NumEtageSelectionne();
            const int quel = entre(5);
            if (quel == 0 && n > 0)
                TSessionColonne::pendantDialogue([&] { s.page->AdvToolButton1Click(); }, [](QDialog &) {});
            else if (quel == 1 && n > 0) {
                s.page->GrilleEtages()->setCurrentCell(n, 2);
                TSessionColonne::pendantDialogue([&] { s.page->miOptionEtageClick(); }, [](QDialog &) {});
            } else if (quel == 2)
                TSessionColonne::pendantDialogue(
                    [&] { s.page->findChild<QPushButton *>(QStringLiteral("AdvGlowButton1"))->click(); }, [](QDialog &) {});
            else if (quel == 3 && n == 0)
                TSessionColonne::pendantDialogue([&] { s.page->EditeReseauTourelle(static_cast<uint8_t>(4 + entre(2))); },
                                                 [](QDialog &) {});
            else
                TSessionColonne::pendantDialogue([&] { s.page->bt_visu_scenarioClick(); }, [](QDialog &) {});
            return QStringLiteral("dialog %1 on floor %2").arg(quel).arg(n);
        }
        case 2: { // tick or untick a filter
            QList<QAbstractButton *> filtres;
            for (QCheckBox *b : visibles<QCheckBox>({QStringLiteral("cb2Vitesses"), QStringLiteral("cb2VitessesCaissons")}))
                filtres << b;
            for (QPushButton *b : visibles<QPushButton>({QStringLiteral("btFiltreR"), QStringLiteral("btFiltreEL"),
                                                        QStringLiteral("btFiltreTA"), QStringLiteral("btFiltreTR")}))
                filtres << b;
            if (QAbstractButton *b = unDe(filtres)) {
                b->click();
                return QStringLiteral("filter %1").arg(b->objectName());
            }
            return QStringLiteral("no filter");
        }
        case 3: { // switch a tab
            QTabWidget *t = unDe(visibles<QTabWidget>());
            if (!t)
                return QStringLiteral("no tab");
            std::vector<int> onglets;
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i))
                    onglets.push_back(i);
            if (onglets.empty())
                return QStringLiteral("no tab");
            const int i = onglets[static_cast<std::size_t>(entre(static_cast<int>(onglets.size())))];
            t->setCurrentIndex(i);
            return QStringLiteral("tab %1 of %2").arg(t->tabText(i), t->objectName());
        }
        case 4: { // type in a field, then Escape
            // The keys go to the field the user sees: a line edit, or a spin
            // box (not its inner editor).
            QList<QWidget *> champs;
            for (QLineEdit *e : visibles<QLineEdit>())
                if (!e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                    champs << e;
            for (QAbstractSpinBox *b : visibles<QAbstractSpinBox>())
                champs << b;
            QWidget *e = unDe(champs);
            if (!e)
                return QStringLiteral("no field");
            e->setFocus();
            if (auto *ligne = qobject_cast<QLineEdit *>(e))
                ligne->selectAll();
            else
                static_cast<QAbstractSpinBox *>(e)->selectAll();
            QTest::keyClicks(e, QString::number(entre(9000) + 1));
            QTest::keyClick(e, Qt::Key_Escape);
            s.page->GrilleEtages()->setFocus();
            return QStringLiteral("typed in %1").arg(e->objectName());
        }
        case 5: { // scroll: the wheel over a list, or a scroll bar
            QList<QAbstractScrollArea *> zones = visibles<QAbstractScrollArea>();
            zones << s.page->GrilleEtages();
            QAbstractScrollArea *z = unDe(zones);
            QWidget *v = z->viewport();
            const QPoint centre = v->rect().center();
            QWheelEvent roue(centre, v->mapToGlobal(centre), QPoint(), QPoint(0, entre(2) ? 360 : -360), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(v, &roue);
            return QStringLiteral("wheel over %1").arg(z->objectName());
        }
        case 6: { // another conduit
            s.quitte();
            const std::vector<TColonne *> conduits = TSessionColonne::conduits();
            TColonne *autre = conduits[static_cast<std::size_t>(entre(static_cast<int>(conduits.size())))];
            s.entre(*autre);
            return QStringLiteral("conduit %1").arg(autre->NomColonne);
        }
        default: { // the fan pages' own sub-pages
            QTabWidget *t = unDe(visibles<QTabWidget>());
            if (t && t->count() == 2) {
                t->setCurrentIndex(1 - t->currentIndex());
                return QStringLiteral("sub-page of %1").arg(c ? c->NomColonne : QString());
            }
            return QStringLiteral("no sub-page");
        }
        }
    }

private:
    TSessionColonne &s;
    std::mt19937 hasard;
};

class SessionAleatoire : public ::testing::TestWithParam<uint32_t> {};

} // namespace

TEST_P(SessionAleatoire, ActionsQuiNeSontPasDesChoixEtudeInchangee)
{
    if (qEnvironmentVariableIsEmpty("TMX_SESSION_ALEATOIRE") && qEnvironmentVariableIsEmpty("TMX_GRAINE"))
        GTEST_SKIP() << "run by the ctest entries SessionAleatoire_* (TMX_SESSION_ALEATOIRE)";
    const uint32_t graine =
        qEnvironmentVariableIsEmpty("TMX_GRAINE") ? GetParam() : qEnvironmentVariable("TMX_GRAINE").toUInt();
    for (const char *exemple : {"Residence_Les_Tilleuls.etx", "Centre_Affaires_Le_Belvedere.etx"}) {
        SCOPED_TRACE(::testing::Message() << "seed " << graine << " (TMX_GRAINE=" << graine << " replays it), " << exemple);
        TSessionColonne s;
        ASSERT_TRUE(s.ouvreEtude(QLatin1String(exemple)));
        TActeur acteur(s, graine);
        s.entre(*BatimentEnCours->GetItem(0));
        const QByteArray origine = Fichier(QLatin1String(exemple));
        // For the reader of a failure: the first action after which the
        // study no longer reads as the file, with the ones before it.
        QStringList trace;
        QString premiere;
        for (int i = 0; i < kActions; ++i) {
            if (s.principale->FPage != TfrmPrincipale::kPageConduit)
                s.entre(*BatimentEnCours->GetItem(acteur.entre(BatimentEnCours->Count())));
            trace << QStringLiteral("%1: %2").arg(i).arg(acteur.agit());
            if (premiere.isEmpty() && s.etude() != origine)
                premiere = trace.mid(std::max<qsizetype>(0, trace.size() - 8)).join(QLatin1String(" | "));
        }
        s.quitte();
        EXPECT_TRUE(s.etude() == origine) << "first change after: " << premiere.toStdString() << "; "
                                          << s.differences(QLatin1String(exemple)).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Graines, SessionAleatoire, ::testing::Values(20240601u, 7u, 918273u));
