// The mouse wheel over the value fields of a scrolling form: a spin box, a
// decimal one, a date, a drop-down list (fixed and editable) and a slider.
// Over a field the user is not in, a turn changes nothing, gives the field
// no focus and scrolls the form; in the field that has the focus it steps
// the value, one step a notch, and the form stays.
#include <gtest/gtest.h>

#include "Platform/Ui/MoletteChamps.h"
#include "common/Molette.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A form taller than its window: the typing field above the scroll area,
// the field under test at the top of the area's content.
struct Formulaire {
    QWidget fenetre;
    QLineEdit *saisie = nullptr;
    QScrollArea *aire = nullptr;

    explicit Formulaire(QWidget *champ)
    {
        Platform::installerMoletteChamps();
        auto *l = new QVBoxLayout(&fenetre);
        saisie = new QLineEdit(&fenetre);
        l->addWidget(saisie);
        aire = new QScrollArea(&fenetre);
        aire->setWidgetResizable(true);
        auto *contenu = new QWidget;
        auto *c = new QVBoxLayout(contenu);
        c->addWidget(champ);
        auto *bas = new QWidget(contenu);
        bas->setMinimumHeight(2000);
        c->addWidget(bas);
        aire->setWidget(contenu);
        l->addWidget(aire);
        fenetre.resize(400, 300);
        fenetre.show();
        fenetre.activateWindow();
    }
};

QComboBox *Liste(bool modifiable)
{
    auto *c = new QComboBox;
    c->addItems({QStringLiteral("Aucun"), QStringLiteral("Clapet"), QStringLiteral("Grille")});
    c->setEditable(modifiable);
    c->setCurrentIndex(1);
    return c;
}

const struct {
    const char *cas;
    std::function<QWidget *()> cree;
    std::function<QString(const QWidget &)> valeur;
    QString apresUnCranVersLeHaut;   // with the focus
} kChamps[] = {
    {"spin box",
     [] {
         auto *s = new QSpinBox;
         s->setRange(0, 50);
         s->setValue(15);
         return s;
     },
     [](const QWidget &w) { return static_cast<const QSpinBox &>(w).text(); }, QStringLiteral("16")},
    {"decimal spin box",
     [] {
         auto *s = new QDoubleSpinBox;
         s->setRange(0, 10);
         s->setSingleStep(0.5);
         s->setValue(2.5);
         return s;
     },
     [](const QWidget &w) { return static_cast<const QDoubleSpinBox &>(w).text(); }, QStringLiteral("3,00")},
    {"date",
     [] {
         auto *d = new QDateEdit(QDate(2024, 6, 15));
         d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
         d->setCurrentSection(QDateTimeEdit::DaySection);
         return d;
     },
     [](const QWidget &w) { return static_cast<const QDateEdit &>(w).text(); }, QStringLiteral("16/06/2024")},
    {"drop-down list", [] { return Liste(false); },
     [](const QWidget &w) { return static_cast<const QComboBox &>(w).currentText(); }, QStringLiteral("Aucun")},
    {"editable drop-down list", [] { return Liste(true); },
     [](const QWidget &w) { return static_cast<const QComboBox &>(w).currentText(); }, QStringLiteral("Aucun")},
    {"slider",
     [] {
         auto *s = new QSlider(Qt::Horizontal);
         s->setRange(0, 100);
         // A notch moves a slider by the lines a notch scrolls, at most a
         // page: one step here, whatever the desktop's setting.
         s->setPageStep(1);
         s->setValue(20);
         return s;
     },
     [](const QWidget &w) { return QString::number(static_cast<const QSlider &>(w).value()); }, QStringLiteral("21")},
};

TEST(MoletteChamps, SansLeFocusLaFormeDefileAvecLeFocusLeChampChange)
{
    for (const auto &c : kChamps) {
        SCOPED_TRACE(c.cas);
        QWidget *champ = c.cree();
        Formulaire f(champ);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.fenetre));
        const QString valeur = c.valeur(*champ);
        QScrollBar *barre = f.aire->verticalScrollBar();
        ASSERT_GT(barre->maximum(), 0);

        // The user types above; the pointer over the field, the wheel
        // turned toward him scrolls the form down.
        f.saisie->setFocus();
        ASSERT_TRUE(Molette::Tourne(*champ, -1));
        EXPECT_EQ(c.valeur(*champ), valeur);
        EXPECT_EQ(QApplication::focusWidget(), f.saisie);
        EXPECT_GT(barre->value(), 0);

        // The field given the focus, back at the top of the form: a notch
        // away from the user steps it once; the form stays.
        barre->setValue(0);
        champ->setFocus();
        ASSERT_TRUE(champ->hasFocus());
        ASSERT_TRUE(Molette::Tourne(*champ, 1));
        EXPECT_EQ(c.valeur(*champ), c.apresUnCranVersLeHaut);
        EXPECT_EQ(barre->value(), 0);
    }
}

// Outside any scroll area the turn over a field without the focus goes
// nowhere: the value stays.
TEST(MoletteChamps, HorsDefilementRienNeChange)
{
    Platform::installerMoletteChamps();
    QWidget fenetre;
    auto *l = new QVBoxLayout(&fenetre);
    auto *saisie = new QLineEdit(&fenetre);
    QComboBox *liste = Liste(false);
    l->addWidget(saisie);
    l->addWidget(liste);
    fenetre.show();
    fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    saisie->setFocus();
    for (const int crans : {-1, 1}) {
        ASSERT_TRUE(Molette::Tourne(*liste, crans));
        EXPECT_EQ(liste->currentIndex(), 1) << crans;
        EXPECT_EQ(QApplication::focusWidget(), saisie) << crans;
    }
}

} // namespace
