#pragma once
// What the fan forms' widget tests share: finding controls by name, typing,
// clicking pictures, choosing in a list as a user would, recording the
// messages and the documents and addresses the program asks the shell to
// open, and saving screens when TMX_CAPTURES names a folder.
#include "Platform/Core/Messages.h"
#include "Platform/Ui/LabelCliquable.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QTest>
#include <QUrl>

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

// Catches what would open in the user's browser or viewer.
class TOuvertures : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresses;
    TOuvertures()
    {
        for (const char *schema : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(schema), this, "ouvre");
    }
    ~TOuvertures() override
    {
        for (const char *schema : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    }
public slots:
    void ouvre(const QUrl &url) { adresses.append(url); }
};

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
