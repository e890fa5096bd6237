#pragma once
// Drives a save dialog as a user would: types a name, presses Enter, answers
// the question about replacing a file.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
