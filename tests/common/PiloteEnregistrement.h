#pragma once
// Drives a save dialog as a user would: types a name, presses Enter, answers
// the question about replacing a file. Reads the list of a file dialog as
// the user sees it, with Qt's texts and formats in French as the program
// sets them.
#include "Platform/Ui/TraductionsQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

// Drives the save dialog that becomes the modal window: types the name into
// its name field and presses Enter; answers a question about replacing a
// file by Yes or No (its text kept in question); closes the dialog if it is
// still open after that. What the dialog met was set to: its default suffix
// and whether it asks before replacing a file.
class PiloteEnregistrement {
public:
    PiloteEnregistrement(const QString &tape, bool remplacer) : m_tape(tape), m_remplacer(remplacer)
    {
        m_attente.setInterval(10);
        QObject::connect(&m_attente, &QTimer::timeout, [this] { Etape(); });
        m_attente.start();
    }
    QString question;
    bool vu = false;
    QString suffixe;
    bool demandeAvantDeRemplacer = false;

private:
    void Etape()
    {
        QWidget *modale = QApplication::activeModalWidget();
        if (auto *boite = qobject_cast<QMessageBox *>(modale)) {
            question = boite->text();
            boite->button(m_remplacer ? QMessageBox::Yes : QMessageBox::No)->click();
            return;
        }
        auto *d = qobject_cast<QFileDialog *>(modale);
        if (!d)
            return;
        if (vu) {
            // Entered, and still open: the replacement was refused.
            if (m_entree) {
                m_attente.stop();
                d->reject();
            }
            return;
        }
        // The folder listed first, as a user sees it before typing: a file
        // matching the proposed name is then selected in the list, and the
        // name typed must replace that choice.
        auto *modele = d->findChild<QFileSystemModel *>();
        if (modele && modele->rowCount(modele->index(d->directory().absolutePath())) == 0 && ++m_attentes < 100)
            return;
        vu = true;
        suffixe = d->defaultSuffix();
        demandeAvantDeRemplacer = !d->testOption(QFileDialog::DontConfirmOverwrite);
        auto *nom = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nom, nullptr);
        // Typed in the focused field, as a user does: the dialog then drops
        // the file the list had selected for the proposed name.
        d->activateWindow();
        QApplication::setActiveWindow(d);
        nom->setFocus();
        nom->setText(m_tape);
        // Enter once this step has returned: the question it may raise runs
        // its own loop, in which the next steps answer it.
        QTimer::singleShot(0, nom, [this, nom] {
            m_entree = true;
            QTest::keyClick(nom, Qt::Key_Return);
        });
    }
    QString m_tape;
    bool m_remplacer;
    bool m_entree = false;
    int m_attentes = 0;
    QTimer m_attente;
};

// For its life, Qt's texts and formats in French, as the program sets them
// when it starts (the locale, Qt's translations); then the test run's again.
class QtEnFrancais {
public:
    QtEnFrancais() : m_traducteur(Platform::installerTraductionsQt())
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    ~QtEnFrancais()
    {
        if (m_traducteur)
            QCoreApplication::removeTranslator(m_traducteur);
        QLocale::setDefault(QLocale::c());
    }
    bool installe() const { return m_traducteur != nullptr; }

private:
    QTranslator *m_traducteur;
};

// The texts of the row of `nom` in the detailed list of the file dialog, as
// shown (name, size, type, date), once the dialog has listed its folder;
// empty when it never lists it.
inline QStringList LigneDeLaListe(QFileDialog &dialogue, const QString &nom)
{
    auto *vue = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!vue)
        return {};
    const auto ligne = [vue, &nom] {
        const QAbstractItemModel *modele = vue->model();
        for (int r = 0; r < modele->rowCount(vue->rootIndex()); ++r)
            if (modele->index(r, 0, vue->rootIndex()).data().toString() == nom)
                return r;
        return -1;
    };
    // The folder is read on a thread of the dialog's: waited for, not timed.
    if (!QTest::qWaitFor([&] { return ligne() >= 0; }, 60000))
        return {};
    QStringList textes;
    for (int colonne = 0; colonne < vue->model()->columnCount(vue->rootIndex()); ++colonne)
        textes << vue->model()->index(ligne(), colonne, vue->rootIndex()).data().toString();
    return textes;
}

// The captions of a file dialog as shown: its folder, name and type labels
// and its accept button.
inline QStringList LibellesDuDialogue(const QFileDialog &dialogue)
{
    QStringList libelles;
    for (const char *nom : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        const auto *label = dialogue.findChild<QLabel *>(QString::fromLatin1(nom));
        libelles << (label ? label->text() : QString());
    }
    const auto *boutons = dialogue.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    const QPushButton *accepte = nullptr;
    if (boutons)
        accepte = boutons->button(dialogue.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                   : QDialogButtonBox::Open);
    libelles << (accepte ? accepte->text() : QString());
    return libelles;
}
