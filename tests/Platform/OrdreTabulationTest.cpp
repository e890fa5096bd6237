// A window's tab order set as its page reads: fields made in another order,
// a field placed after its page was built, a tab widget whose bar is its
// only stop.
#include <gtest/gtest.h>

#include "Platform/Ui/OrdreTabulation.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <string>

namespace {

std::string Nom(const QWidget *w)
{
    if (!w)
        return "nothing";
    if (!w->objectName().isEmpty())
        return w->objectName().toStdString();
    return w->parentWidget() ? Nom(w->parentWidget()) + "/" + w->metaObject()->className() : w->metaObject()->className();
}

QLineEdit *Champ(QWidget *parent, const char *nom)
{
    auto *c = new QLineEdit(parent);
    c->setObjectName(QLatin1String(nom));
    parent->layout()->addWidget(c);
    return c;
}

} // namespace

// Tab walks the order given, then around to its first widget, passing over
// what takes no keyboard; the tab widget is met once, at its bar, and its
// page's widgets come where the order puts them. A zone's stops are its
// widgets that take Tab, a spin box counting once.
TEST(OrdreTabulation, TabSuitLOrdreDeLaPage)
{
    QWidget fenetre;
    new QVBoxLayout(&fenetre);
    // Made in the order c, b, a; the tab widget and its page's field before
    // them; a field placed later from elsewhere.
    auto *onglets = new QTabWidget(&fenetre);
    onglets->setObjectName(QStringLiteral("onglets"));
    auto *page = new QWidget;
    new QVBoxLayout(page);
    QLineEdit *dansLaPage = Champ(page, "dansLaPage");
    auto *nombre = new QSpinBox(page);
    nombre->setObjectName(QStringLiteral("nombre"));
    page->layout()->addWidget(nombre);
    onglets->addTab(page, QStringLiteral("Page"));
    onglets->addTab(new QWidget, QStringLiteral("Autre"));
    fenetre.layout()->addWidget(onglets);
    QLineEdit *c = Champ(&fenetre, "c");
    QLineEdit *b = Champ(&fenetre, "b");
    QLineEdit *a = Champ(&fenetre, "a");
    auto *inerte = new QWidget(&fenetre);   // takes no keyboard
    auto *tard = new QLineEdit;
    tard->setObjectName(QStringLiteral("tard"));
    fenetre.layout()->addWidget(tard);

    EXPECT_EQ(Platform::arretsTabulation(page), (std::vector<QWidget *>{dansLaPage, nombre}));
    EXPECT_EQ(Platform::arretsTabulation(a), std::vector<QWidget *>{a});

    Platform::arretSurLaBarreSeule(onglets);
    Platform::enchaineTabulation({a, b, inerte, nullptr, Platform::barreOnglets(onglets), tard, dansLaPage, nombre, c});
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    a->setFocus(Qt::TabFocusReason);
    std::string parcours = Nom(QApplication::focusWidget());
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        parcours += " > " + Nom(QApplication::focusWidget());
    }
    EXPECT_EQ(parcours, "a > b > qt_tabwidget_tabbar > tard > dansLaPage > nombre > c > a > b");
}
