#pragma once
// What the fan forms' widget tests share: finding controls by name, typing,
// clicking pictures, choosing in a list as a user would, recording the
// messages and the documents and addresses the program asks the shell to
// open, and saving screens when TMX_CAPTURES names a folder.
#include "Platform/Core/Messages.h"
#include "Platform/Ui/LabelCliquable.h"
#include "common/OuverturesShell.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace PiloteFormes {

struct TMessages {
    QStringList textes;
    Platform::MessageHandler precedent;
    TMessages()
    {
        precedent = Platform::setMessageHandler([this](Platform::MessageKind, const QString &, const QString &texte) {
            textes.append(texte);
            return Platform::Answer::Ok;
        });
    }
    ~TMessages() { Platform::setMessageHandler(precedent); }
};

using TestSupport::TOuvertures;

template <typename T>
T *Controle(QWidget &w, const QString &nom)
{
    T *c = w.findChild<T *>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
}

inline void Tape(QWidget &w, const QString &nom, const QString &texte)
{
    auto *e = Controle<QLineEdit>(w, nom);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texte);
}

inline void CliqueLabel(QWidget &w, const QString &nom)
{
    auto *l = Controle<QWidget>(w, nom);
    QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    QApplication::processEvents();
}

// A choice in a drop-down list as the user makes it.
inline void ChoisitDansListe(QComboBox *liste, int index)
{
    liste->setCurrentIndex(index);
    emit liste->activated(index);
    QApplication::processEvents();
}

inline void Capture(QWidget &w, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (dossier.isEmpty())
        return;
    QTest::qWait(150);
    w.window()->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

} // namespace PiloteFormes
