#pragma once
// Typing into a dialog and clicking its buttons as the user does, by the
// controls' designed names.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace SaisieDialogue {

// The field's text replaced key by key.
inline void Tape(QWidget &w, const char *nom, const QString &texte)
{
    auto *e = w.findChild<QLineEdit *>(QLatin1String(nom));
    ASSERT_NE(e, nullptr) << nom;
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texte);
}

// A click on a button the user can reach (shown and enabled).
inline void Clic(QWidget &w, const char *nom)
{
    auto *b = w.findChild<QPushButton *>(QLatin1String(nom));
    ASSERT_NE(b, nullptr) << nom;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace SaisieDialogue
