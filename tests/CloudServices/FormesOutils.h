#pragma once
// Shared by the widget tests of the update and documentation forms: the
// messages recorded instead of shown, a control found by name, a modal
// window driven while it is open, and the screenshots saved when
// TMX_CAPTURES names a folder. Every test of the suite runs under the guard
// of GardeModale.cpp: no modal window stays open on a failed test.
#include "Platform/Core/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

struct TMessagesEnregistres {
    QStringList textes;
    QList<Platform::MessageKind> genres;
    Platform::Answer reponse = Platform::Answer::Yes; // to every question
    Platform::MessageHandler precedent;
    TMessagesEnregistres()
    {
        precedent = Platform::setMessageHandler([this](Platform::MessageKind genre, const QString &, const QString &texte) {
            textes << texte;
            genres << genre;
            return genre == Platform::MessageKind::Question || genre == Platform::MessageKind::QuestionOuiNon
                       ? reponse
                       : Platform::Answer::Ok;
        });
    }
    ~TMessagesEnregistres() { Platform::setMessageHandler(precedent); }
    void vide()
    {
        textes.clear();
        genres.clear();
    }
};

template <typename T>
T *Controle(const QWidget &w, const QString &nom)
{
    T *c = w.findChild<T *>(nom);
    EXPECT_NE(c, nullptr) << nom.toStdString();
    return c;
}

// Saves the widget as <TMX_CAPTURES>/<nom>.png when that folder is given.
inline void Capture(QWidget &w, const QString &nom)
{
    const QString dossier = qEnvironmentVariable("TMX_CAPTURES");
    if (dossier.isEmpty())
        return;
    QTest::qWait(150);
    w.grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

// How many PiloteModal run at the moment: a modal window opened outside
// them is one that nothing closes (see GardeModale.cpp).
inline int &PilotesModaux()
{
    static int n = 0;
    return n;
}

// Runs `ouvre` (which shows a modal window and returns when it closes) with
// `pilote` called every 20 ms while it runs; a safety timer closes any modal
// window after `delaiMs`, and a failed assertion closes it at once.
inline void PiloteModal(const std::function<void()> &ouvre, const std::function<void()> &pilote, int delaiMs = 30000)
{
    struct Compte {
        Compte() { ++PilotesModaux(); }
        ~Compte() { --PilotesModaux(); }
    } compte;
    QTimer tic;
    tic.setInterval(20);
    QObject::connect(&tic, &QTimer::timeout, pilote);
    tic.start();
    QTimer securite;
    securite.setSingleShot(true);
    QObject::connect(&securite, &QTimer::timeout, [] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "window left open: " << w->objectName().toStdString();
            if (auto *d = qobject_cast<QDialog *>(w))
                d->done(QDialog::Rejected);
            else
                w->close();
        }
    });
    securite.start(delaiMs);
    ouvre();
}
