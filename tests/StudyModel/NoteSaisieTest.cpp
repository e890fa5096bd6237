// The note of a number field as the user sees it, on small windows built
// here: it leaves in view the captions beside the field as it does the
// fields and buttons, and it stays as long as the text it is about stays
// refused, while a remark on a value goes after a while.
#include "StudyModel/Engine/SaisieNumerique.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "common/NotesSaisie.h"
#include "common/TableSaisie.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

TPlageSaisie Largeur() { return TPlageSaisie::De(QStringLiteral("Largeur veine d'air"), 10, 100, QStringLiteral("mm")); }

QLineEdit *Champ(QWidget *fenetre, const QString &nom, const QRect &place)
{
    auto *champ = new QLineEdit(fenetre);
    champ->setObjectName(nom);
    champ->setGeometry(place);
    LieChampNumerique(champ, &Largeur, {});
    return champ;
}

QLabel *Note(QWidget *fenetre)
{
    return fenetre->findChild<QLabel *>(QStringLiteral("noteSaisie"), Qt::FindDirectChildrenOnly);
}

} // namespace

// Right under the field, where the note goes when the room is there, lies a
// caption: a label, one word-wrapped over three lines, or the title of a
// group box. The note goes elsewhere, over none of them: none of the three
// lines of the wrapped caption either, which fill the top of its label.
TEST(NoteSaisie, LaisseLesLegendesEnVue)
{
    const struct {
        const char *quoi;
        // Makes the caption; gives the lines of its text in the window, as
        // far as the check of every caption below does not see them.
        std::function<std::vector<QRect>(QWidget *)> legende;
    } cas[] = {
        {"label",
         [](QWidget *f) {
             auto *l = new QLabel(QStringLiteral("Passage libre (en dm²) = 12,5"), f);
             l->setObjectName(QStringLiteral("lbPassageLibre"));
             l->setGeometry(10, 36, 260, 18);
             return std::vector<QRect>();
         }},
        {"word-wrapped label",
         [](QWidget *f) {
             auto *l = new QLabel(QStringLiteral("Passage libre de la grille côté façade, en dm²"), f);
             l->setObjectName(QStringLiteral("lbPassageGrille"));
             l->setWordWrap(true);
             l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
             l->setGeometry(10, 36, 130, 70);
             // Three lines from the label's top, one under the other, each
             // as long as its words.
             std::vector<QRect> lignes;
             QTextLayout texte(l->text(), l->font());
             texte.beginLayout();
             for (QTextLine ligne = texte.createLine(); ligne.isValid(); ligne = texte.createLine()) {
                 ligne.setLineWidth(130);
                 const int rang = static_cast<int>(lignes.size());
                 lignes.emplace_back(10, 36 + rang * l->fontMetrics().lineSpacing(),
                                     static_cast<int>(std::ceil(ligne.naturalTextWidth())), l->fontMetrics().height());
             }
             texte.endLayout();
             EXPECT_EQ(lignes.size(), 3u);
             return lignes;
         }},
        {"group box title",
         [](QWidget *f) {
             auto *g = new QGroupBox(QStringLiteral("Degré Coupe feu"), f);
             g->setObjectName(QStringLiteral("gbDegre"));
             g->setGeometry(10, 36, 300, 120);
             auto *r = new QRadioButton(QStringLiteral("CF 2H"), g);
             r->setGeometry(10, 30, 120, 22);
             return std::vector<QRect>();
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.quoi);
        QWidget fenetre;
        fenetre.resize(420, 320);
        Champ(&fenetre, QStringLiteral("ed_l"), QRect(10, 10, 100, 24));
        const std::vector<QRect> lignes = c.legende(&fenetre);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        EXPECT_EQ(NotesSaisie::VerifieNotes(&fenetre, c.quoi), 1);
        // Inside the window: there is room there.
        QLabel *note = Note(&fenetre);
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(note->isWindow());
        // Shown again, to be seen where it stands.
        auto *champ = fenetre.findChild<QLineEdit *>(QStringLiteral("ed_l"));
        champ->setFocus();
        QTest::keyClicks(champ, QStringLiteral("-5"));
        ASSERT_TRUE(note->isVisible());
        for (const QRect &ligne : lignes)
            EXPECT_FALSE(note->geometry().intersects(ligne))
                << "line at " << ligne.y() << ", note at " << note->geometry().x() << "," << note->geometry().y()
                << " " << note->width() << "x" << note->height();
    }
}

// A panel raised over the rows of a grid, the field at its top: where the
// panel paints its background, the rows under it are out of view, and the
// note opens on the panel just under its field; where it does not, the
// rows show through it, and the note goes clear of them, under the grid.
TEST(NoteSaisie, SurLePanneauQuiCacheLaGrille)
{
    for (const bool opaque : {true, false}) {
        SCOPED_TRACE(opaque ? "panel with its background" : "panel without background");
        QWidget fenetre;
        fenetre.resize(420, 320);
        auto *grille = new QTableWidget(4, 2, &fenetre);
        grille->setObjectName(QStringLiteral("grilleEtages"));
        grille->setGeometry(0, 0, 420, 200);
        grille->verticalHeader()->setDefaultSectionSize(48);
        auto *panneau = new QWidget(&fenetre);   // made after the grid: drawn over it
        panneau->setObjectName(QStringLiteral("pnDimensions"));
        panneau->setAutoFillBackground(opaque);
        panneau->setGeometry(100, 40, 300, 150);
        Champ(panneau, QStringLiteral("ed_l"), QRect(10, 10, 100, 24));
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        EXPECT_EQ(NotesSaisie::VerifieNotes(&fenetre, opaque ? "opaque" : "transparent"), 1);
        auto *champ = panneau->findChild<QLineEdit *>(QStringLiteral("ed_l"));
        champ->setFocus();
        QTest::keyClicks(champ, QStringLiteral("-5"));
        QLabel *note = Note(&fenetre);
        ASSERT_TRUE(note && note->isVisible() && !note->isWindow());
        const QRect place = note->geometry();
        if (opaque) {
            // The field ends on row 73 of the window: the note from row 76,
            // on the panel.
            EXPECT_EQ(place.topLeft(), QPoint(110, 76));
            EXPECT_TRUE(QRect(100, 40, 300, 150).contains(place)) << place.width() << "x" << place.height();
        } else {
            EXPECT_GE(place.top(), 200) << place.x() << "," << place.y();
        }
    }
}

// A note about a text that is no value stays while the text does, however
// it came: typed, the field left, Enter, a command that reads the fields
// (the field marked in each), a form's own note about the field. A note
// about a value goes after a while: shown last, once it has gone, every
// other would have gone too.
TEST(NoteSaisie, ResteTantQueLeTexteEstRefuse)
{
    struct TCas {
        const char *quoi;
        const char *texte;
        std::function<void(QWidget *, QLineEdit *, QLineEdit *)> geste;
        bool marque = true; // the field refuses the text itself (not a form)
    };
    const std::vector<TCas> cas = {
        {"typed", "-5", [](QWidget *, QLineEdit *champ, QLineEdit *) { QTest::keyClicks(champ, QStringLiteral("-5")); }},
        // "5" may still become a value while it is typed: no note until the
        // field is left, Enter is pressed or a command reads it.
        {"left", "5",
         [](QWidget *f, QLineEdit *champ, QLineEdit *autre) {
             f->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(f));
             champ->setFocus();
             QTest::keyClicks(champ, QStringLiteral("5"));
             autre->setFocus();
         }},
        {"Enter", "5",
         [](QWidget *, QLineEdit *champ, QLineEdit *) {
             QTest::keyClicks(champ, QStringLiteral("5"));
             QTest::keyClick(champ, Qt::Key_Return);
         }},
        {"command", "5",
         [](QWidget *f, QLineEdit *champ, QLineEdit *) {
             QTest::keyClicks(champ, QStringLiteral("5"));
             EXPECT_FALSE(PremiereSaisieNonValide(f).isEmpty());
         }},
        {"form's note", "5",
         [](QWidget *, QLineEdit *champ, QLineEdit *) {
             QTest::keyClicks(champ, QStringLiteral("5"));
             MontreNoteSaisie(champ, QStringLiteral("Aucune taille ne tient dans le conduit."));
         },
         false},
        // The one that goes: a remark on a value.
        {"remark on a value", "50",
         [](QWidget *, QLineEdit *champ, QLineEdit *) {
             QTest::keyClicks(champ, QStringLiteral("50"));
             MontreNoteSaisie(champ, QStringLiteral("Aucune taille ne tient dans le conduit."));
         },
         false},
    };
    std::vector<std::unique_ptr<QWidget>> fenetres;
    std::vector<QLineEdit *> champs;
    for (std::size_t i = 0; i < cas.size(); ++i) {
        auto fenetre = std::make_unique<QWidget>();
        fenetre->setGeometry(20 + 10 * static_cast<int>(i), 20, 360, 220);
        QLineEdit *champ = Champ(fenetre.get(), QStringLiteral("ed_l"), QRect(10, 10, 100, 24));
        Champ(fenetre.get(), QStringLiteral("ed_h"), QRect(10, 160, 100, 24));
        // Only the field of the case that leaves it ever has the focus: no
        // window taking the focus leaves another case's field meanwhile.
        if (std::string(cas[i].quoi) != "left")
            champ->setFocusPolicy(Qt::NoFocus);
        fenetre->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
        champs.push_back(champ);
        fenetres.push_back(std::move(fenetre));
    }
    for (std::size_t i = 0; i < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].quoi);
        cas[i].geste(fenetres[i].get(), champs[i], fenetres[i]->findChild<QLineEdit *>(QStringLiteral("ed_h")));
        QApplication::processEvents();
        ASSERT_NE(Note(fenetres[i].get()), nullptr);
        EXPECT_TRUE(Note(fenetres[i].get())->isVisible());
    }
    QLabel *remarque = Note(fenetres.back().get());
    EXPECT_TRUE(QTest::qWaitFor([remarque] { return !remarque->isVisible(); }, 30000));
    for (std::size_t i = 0; i + 1 < cas.size(); ++i) {
        SCOPED_TRACE(cas[i].quoi);
        EXPECT_EQ(champs[i]->text(), QLatin1String(cas[i].texte));
        EXPECT_EQ(ChampMarque(champs[i]), cas[i].marque);
        EXPECT_TRUE(Note(fenetres[i].get())->isVisible());
    }
}
