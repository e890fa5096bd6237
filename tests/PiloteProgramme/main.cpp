// tmx_pilote_programme: the program as shipped (its own entry, App/main.cpp,
// linked under the name TromalyxeMain), driven as a user would open a
// study: from the start page to the project page, then « Ouvrir », whose
// file dialog is taken to the folder TMX_PILOTE_DOSSIER names. It prints
// the system's locale and the row of the file TMX_PILOTE_FICHIER as the
// dialog lists it, then closes the dialog and ends the program:
//   SYSTEME <locale name>
//   LIGNE <name>|<size>|<type>|<date>
// Any other modal window is told (MODALE <title> : <text>) and ends the run
// with code 3.
// Run by the test of the program on a system set to English
// (tests/App/SystemeAnglaisTest.cpp). Nothing here touches the locale.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

int TromalyxeMain(int argc, char *argv[]);

namespace {

void Ecrit(const QString &ligne)
{
    std::fputs(qPrintable(ligne + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The visible and enabled widget `nom` of the visible form `forme`, if any.
QWidget *Commande(const char *forme, const char *nom)
{
    for (QWidget *fenetre : QApplication::topLevelWidgets())
        for (QWidget *f : fenetre->findChildren<QWidget *>(QString::fromLatin1(forme)))
            if (f->isVisible())
                for (QWidget *w : f->findChildren<QWidget *>(QString::fromLatin1(nom)))
                    if (w->isVisible() && w->isEnabled())
                        return w;
    return nullptr;
}

// Each step waits for what it needs on the screen, polled by a timer that
// runs on in the file dialog's own event loop. A click that opens a modal
// window is posted, so that the step which asks for it returns first.
class Pilote : public QObject {
public:
    explicit Pilote(QObject *application) : QObject(application)
    {
        m_attente.setInterval(20);
        connect(&m_attente, &QTimer::timeout, this, [this] { Etape(); });
        m_attente.start();
    }

private:
    void Etape()
    {
        if (QWidget *modale = QApplication::activeModalWidget()) {
            if (auto *dialogue = qobject_cast<QFileDialog *>(modale)) {
                Liste(*dialogue);
                return;
            }
            // Anything else (a start-up error, a question) is told, and ends
            // the run rather than waiting for a user.
            const auto *boite = qobject_cast<QMessageBox *>(modale);
            Ecrit(QStringLiteral("MODALE ") + modale->windowTitle() + (boite ? QStringLiteral(" : ") + boite->text() : QString()));
            m_attente.stop();
            QCoreApplication::exit(3);
            return;
        }
        if (m_ouvert)
            return;
        // « Ouvrir » of the project page's tool bar or its « Ouvrir Projet »
        // tile, whichever shows; else the start page's « Gestion de projet ».
        for (const char *ouvrir : {"btOuvrir", "Label8"})
            if (QWidget *commande = Commande("frm_gestion_projet", ouvrir)) {
                m_ouvert = true;
                QTimer::singleShot(0, commande, [commande] { QTest::mouseClick(commande, Qt::LeftButton); });
                return;
            }
        if (QWidget *tuile = Commande("frm_menu", "Label5"))
            QTest::mouseClick(tuile, Qt::LeftButton);
    }

    void Liste(QFileDialog &dialogue)
    {
        const QString dossier = qEnvironmentVariable("TMX_PILOTE_DOSSIER");
        if (QDir(dialogue.directory()) != QDir(dossier)) {
            dialogue.setDirectory(dossier);
            return;
        }
        auto *vue = dialogue.findChild<QTreeView *>(QStringLiteral("treeView"));
        if (!vue)
            return;
        // The folder is read on a thread of the dialog's: its row comes later.
        const QAbstractItemModel *modele = vue->model();
        const QString nom = qEnvironmentVariable("TMX_PILOTE_FICHIER");
        for (int r = 0; r < modele->rowCount(vue->rootIndex()); ++r) {
            if (modele->index(r, 0, vue->rootIndex()).data().toString() != nom)
                continue;
            QStringList textes;
            for (int c = 0; c < modele->columnCount(vue->rootIndex()); ++c)
                textes << modele->index(r, c, vue->rootIndex()).data().toString();
            Ecrit(QStringLiteral("SYSTEME ") + QLocale::system().name());
            Ecrit(QStringLiteral("LIGNE ") + textes.join(QLatin1Char('|')));
            m_attente.stop();
            dialogue.reject();
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            return;
        }
    }

    QTimer m_attente;
    bool m_ouvert = false;
};

// Lives as long as the application, which frees it.
void InstallePilote() { new Pilote(QCoreApplication::instance()); }
Q_COREAPP_STARTUP_FUNCTION(InstallePilote)

} // namespace

int main(int argc, char *argv[]) { return TromalyxeMain(argc, argv); }
