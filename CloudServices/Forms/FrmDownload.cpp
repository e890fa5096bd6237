/*
 * Runs the download of one update file in a dialog. TTelechargementMaj carries out the transfer
 * over a TClientMaj, and its debut, progression and fin signals update the size, rate,
 * remaining-time and state labels and the bar. FURLFichier, FNomFichier, FRepertoireDestination
 * and FAttendu must be set before showing, since each showing reads the names and starts the
 * download half a second later. m_running guards against a second start while one runs. After a
 * completed download, the installer can be launched only if its SHA-256 still equals FAttendu and
 * the program has closed.
 */
#include "CloudServices/Forms/FrmDownload.h"

#include "CloudServices/Engine/MiseAJour/ClientMaj.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/TexteNombreFichier.h"
#include "StudyModel/Forms/Principale.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by its destructor. frmDownload() returns it as is, so it is
// null while no dialog exists.
TfrmDownload *g_download = nullptr;

const QColor kRouge(Qt::red);
const QColor kOrange(255, 128, 64);
const QColor kVert(0, 170, 0); // lime on white is unreadable: a green of the same family

// The bar counts thousandths, so that sizes beyond 2 GB fit it.
constexpr int kEchelle = 1000;

// Values are selectable so that a name or folder can be copied from the dialog.
QLabel *valeur(QWidget *parent, const char *nom, const QString &texte)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton *bouton(QWidget *parent, const char *nom, const QString &texte, const QString &bulle = QString())
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setToolTip(bulle);
    b->setAutoDefault(false);
    return b;
}

// SHA-256 of a file read in pieces; empty when it cannot be read.
QByteArray empreinteFichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    // addData reads the device to its end; a read failure yields an empty digest, which never
    // equals an expected one.
    if (!h.addData(&f))
        return {};
    return h.result();
}

bool quitterParLaFenetrePrincipale()
{
    // If the main window refuses to close, the program keeps running and the caller is told so.
    // quit only asks the event loop to end, so code after this still runs.
    if (TfrmPrincipale *p = frmPrincipale()) {
        if (!p->close())
            return false;
    }
    QCoreApplication::quit();
    return true;
}
} // namespace

TfrmDownload *frmDownload() { return g_download; }

TfrmDownload::TfrmDownload(QWidget *parent)
    : QDialog(parent)
    , ouvrir(&Platform::ouvrirDansShell)
    , quitterProgramme(&quitterParLaFenetrePrincipale)
{
    g_download = this;
    setObjectName(QStringLiteral("frmDownload"));
    setWindowTitle(QStringLiteral("Fenêtre de téléchargement"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // Both objects are children of the dialog. The transfer uses the client by reference, so the
    // client is created first.
    m_client = new TClientMaj(this);
    m_client->setObjectName(QStringLiteral("idHTTP1"));
    m_telechargement = new TTelechargementMaj(*m_client, this);
    connect(m_telechargement, &TTelechargementMaj::debut, this, &TfrmDownload::surDebut);
    connect(m_telechargement, &TTelechargementMaj::progression, this, &TfrmDownload::surProgression);
    connect(m_telechargement, &TTelechargementMaj::fin, this, &TfrmDownload::surFin);

    // The single-shot timer lets the dialog appear before the start; Démarrer and the close paths
    // stop it.
    m_timerDepart = new QTimer(this);
    m_timerDepart->setObjectName(QStringLiteral("TimerDepart"));
    m_timerDepart->setInterval(500);
    m_timerDepart->setSingleShot(true);
    connect(m_timerDepart, &QTimer::timeout, this, [this] { btDemarrerClick(); });

    auto *page = new QVBoxLayout(this);
    page->addWidget(new QLabel(QStringLiteral("Téléchargement en cours pour le fichier suivant :"), this));
    m_lbNom = valeur(this, "lbNom", QStringLiteral("???"));
    QFont gras = m_lbNom->font();
    gras.setBold(true);
    m_lbNom->setFont(gras);
    page->addWidget(m_lbNom);

    auto *grille = new QGridLayout();
    grille->setColumnStretch(1, 1);
    grille->setHorizontalSpacing(12);
    int ligne = 0;
    // ligne is captured by reference, so each call fills the next grid row.
    const auto rangee = [&](const QString &texte, QLabel *champ) {
        auto *l = new QLabel(texte, this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grille->addWidget(l, ligne, 0);
        grille->addWidget(champ, ligne, 1);
        ++ligne;
    };
    m_lbTaille = valeur(this, "lbTaille", QStringLiteral("0 Mo"));
    rangee(QStringLiteral("Taille du fichier :"), m_lbTaille);
    m_lbTelecharge = valeur(this, "lbTelecharge", QStringLiteral("0 Mo"));
    rangee(QStringLiteral("Téléchargé :"), m_lbTelecharge);
    m_lbTaux = valeur(this, "lbTaux", QStringLiteral("0 Ko/s"));
    rangee(QStringLiteral("Taux de transfert :"), m_lbTaux);
    m_lbTempsRestant = valeur(this, "lbTempsRestant", QStringLiteral("???"));
    rangee(QStringLiteral("Temps restant :"), m_lbTempsRestant);
    m_lbEtat = valeur(this, "lbEtat", QString());
    m_lbEtat->setFont(gras);
    rangee(QStringLiteral("Etat du téléchargement :"), m_lbEtat);
    m_lbRepertoire = valeur(this, "lbRepertoire", QStringLiteral("???"));
    m_lbRepertoire->setWordWrap(true);
    rangee(QStringLiteral("Répertoire destination :"), m_lbRepertoire);
    page->addLayout(grille);

    m_barre = new QProgressBar(this);
    m_barre->setObjectName(QStringLiteral("Progressbar"));
    m_barre->setRange(0, kEchelle);
    m_barre->setTextVisible(false);
    page->addWidget(m_barre);

    m_cbFermer = new QCheckBox(QStringLiteral("Fermer la fenêtre à la fin du téléchargement"), this);
    m_cbFermer->setObjectName(QStringLiteral("cbFermer"));
    page->addWidget(m_cbFermer);

    auto *boutons = new QHBoxLayout();
    m_btDemarrer = bouton(this, "btDemarrer", QStringLiteral("Démarrer"), QStringLiteral("Démarrer le téléchargement du fichier"));
    m_btDemarrer->setDefault(true);
    m_btAnnuler = bouton(this, "btAnnuler", QStringLiteral("Annuler"), QStringLiteral("Annuler le téléchargement du fichier"));
    m_btVoir = bouton(this, "btVoir", QStringLiteral("Explorer"),
                      QStringLiteral("Explorer le répertoire où a été téléchargé le fichier"));
    boutons->addWidget(m_btDemarrer);
    boutons->addWidget(m_btAnnuler);
    boutons->addStretch();
    boutons->addWidget(m_btVoir);
    page->addLayout(boutons);
    m_btLancer = bouton(this, "btLancerInstallation", QStringLiteral("Lancer l'installation de la mise-à-jour"));
    m_btLancer->hide();
    page->addWidget(m_btLancer);
    connect(m_btDemarrer, &QPushButton::clicked, this, [this] { btDemarrerClick(); });
    connect(m_btAnnuler, &QPushButton::clicked, this, [this] { btAnnulerClick(); });
    connect(m_btVoir, &QPushButton::clicked, this, [this] { btVoirClick(); });
    connect(m_btLancer, &QPushButton::clicked, this, [this] { btLancerInstallationClick(); });

    setMinimumWidth(560);
    // The proxy preferences are applied once, at construction, to the client used by every later
    // download.
    AppliqueProxy(PreferencesMaj());
    FormShow();
}

TfrmDownload::~TfrmDownload()
{
    if (g_download == this)
        g_download = nullptr;
}

EtatTelechargement TfrmDownload::FEtat() const { return m_telechargement->etat(); }

bool TfrmDownload::FRunning() const { return m_running; }

void TfrmDownload::AppliqueProxy(const TPreferencesMaj &preferences) { m_client->AppliqueProxy(preferences); }

QString TfrmDownload::cheminFichier() const { return QDir(FRepertoireDestination).filePath(FNomFichier); }

void TfrmDownload::etat(const QString &texte, const QColor &couleur)
{
    m_lbEtat->setText(texte);
    QPalette p = m_lbEtat->palette();
    p.setColor(QPalette::WindowText, couleur);
    m_lbEtat->setPalette(p);
}

void TfrmDownload::FormShow()
{
    m_btDemarrer->setText(QStringLiteral("Démarrer"));
    m_btDemarrer->setEnabled(true);
    etat(QStringLiteral("En attente..."), kRouge);
    m_lbTaille->setText(QStringLiteral("0 Mo"));
    m_lbTelecharge->setText(QStringLiteral("0 Mo"));
    m_lbTaux->setText(QStringLiteral("0 Ko/s"));
    m_barre->setRange(0, kEchelle);
    m_barre->setValue(0);
    m_lbTempsRestant->setText(QStringLiteral("???"));
    m_lbNom->setText(QStringLiteral("???"));
    m_lbRepertoire->setText(QStringLiteral("???"));
    m_btVoir->setEnabled(false);
    m_btAnnuler->setText(QStringLiteral("Annuler"));
    m_btLancer->hide();
}

void TfrmDownload::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore, and must not reset or
    // restart a download.
    if (event->spontaneous())
        return;
    // Once per showing: the names, then the start half a second later (a
    // window activated again, after a message box, does not start again).
    FormShow();
    // Only the last component of FNomFichier is shown.
    m_lbNom->setText(QFileInfo(FNomFichier).fileName());
    m_lbRepertoire->setText(QDir::toNativeSeparators(FRepertoireDestination));
    m_timerDepart->start();
}

void TfrmDownload::btDemarrerClick()
{
    // Stopping the timer first keeps a click made before it fires from starting a second transfer.
    m_timerDepart->stop();
    if (m_running)
        return;
    m_btDemarrer->setEnabled(false);
    m_btVoir->setEnabled(false);
    // The close box is disabled after a completed download, so every start enables it again.
    m_cbFermer->setEnabled(true);
    m_btAnnuler->setText(QStringLiteral("Annuler"));
    m_btLancer->hide();
    m_mesure.Demarre();
    // A refused start leaves m_running false and offers Relancer with the reason given by the
    // transfer.
    if (!m_telechargement->Demarrer(FURLFichier, cheminFichier(), FAttendu)) {
        m_btDemarrer->setEnabled(true);
        m_btDemarrer->setText(QStringLiteral("Relancer"));
        Platform::afficherErreur(QStringLiteral("Téléchargement annulé.\r\n\r\nErreur : ") + m_telechargement->raison());
        return;
    }
    m_running = true;
}

void TfrmDownload::surDebut(qint64 total)
{
    // A size of 0 or less gives a 0..0 range, which Qt draws as a busy bar; surFin restores a
    // fixed range.
    if (total > 0)
        m_barre->setRange(0, kEchelle);
    else
        m_barre->setRange(0, 0); // no size announced: a busy bar
    m_barre->setValue(0);
    // A negative total is unknown, while 0 is shown as a size.
    m_lbTaille->setText(total >= 0 ? TexteTailleMo(total) : QStringLiteral("inconnue"));
    etat(QStringLiteral("Démarrage..."), kRouge);
    m_lbTaux->setText(QStringLiteral("0 Ko/s"));
    m_lbTempsRestant->setText(QStringLiteral("???"));
}

void TfrmDownload::surProgression(qint64 recus, qint64 total)
{
    // The bar counts thousandths. For example, 1,500,000,000 of 3,000,000,000 bytes gives
    // 1,500,000,000 × 1000 / 3,000,000,000 = 500. The product stays within qint64.
    if (total > 0)
        m_barre->setValue(static_cast<int>(recus * kEchelle / total));
    // Rate and remaining time change only when the measure returns a display.
    if (const auto affichage = m_mesure.Mesure(m_telechargement->msEcoulees(), recus, total)) {
        m_lbTaux->setText(affichage->taux);
        m_lbTempsRestant->setText(affichage->tempsRestant);
    }
    m_lbTelecharge->setText(TexteTailleMo(recus));
    etat(QStringLiteral("En cours..."), kOrange);
}

void TfrmDownload::surFin(EtatTelechargement fin)
{
    m_barre->setRange(0, 100);
    m_lbTaux->setText(QStringLiteral("0 Ko/s"));
    m_lbTempsRestant->setText(QStringLiteral("???"));
    switch (fin) {
    case EtatTelechargement::Termine:
        etat(QStringLiteral("Terminé."), kVert);
        m_cbFermer->setEnabled(false);
        m_barre->setValue(100);
        m_btLancer->show();
        break;
    case EtatTelechargement::Annule:
        etat(QStringLiteral("Annulé."), kRouge);
        m_barre->setValue(0);
        break;
    case EtatTelechargement::Deconnecte:
        etat(QStringLiteral("Déconnecté."), kRouge);
        m_barre->setValue(0);
        break;
    case EtatTelechargement::Erreur:
    // EnCours reaching the end is shown as an error.
    case EtatTelechargement::EnCours:
        etat(QStringLiteral("Erreur"), kRouge);
        m_barre->setValue(0);
        break;
    }
    // With m_running false, the same button now closes the dialog instead of cancelling.
    m_btAnnuler->setText(QStringLiteral("Fermer"));
    m_running = false;
    m_btDemarrer->setEnabled(true);
    m_btDemarrer->setText(QStringLiteral("Relancer"));
    // Only failures get a message box, prefixed when the transfer reports a network cause.
    if (fin == EtatTelechargement::Erreur || fin == EtatTelechargement::Deconnecte) {
        const QString debut = m_telechargement->natureEchec() == NatureEchec::Reseau
                                  ? QStringLiteral("Impossible de se connecter à Internet\r\n")
                                  : QString();
        Platform::afficherErreur(debut + QStringLiteral("Téléchargement annulé.\r\n\r\nErreur : ")
                                 + m_telechargement->raison());
    }
    // When the close box is checked, the dialog ends, accepted only on a completed download;
    // otherwise the folder button is offered after success.
    if (m_cbFermer->isChecked())
        done(fin == EtatTelechargement::Termine ? QDialog::Accepted : QDialog::Rejected);
    else if (fin == EtatTelechargement::Termine)
        m_btVoir->setEnabled(true);
}

void TfrmDownload::btAnnulerClick()
{
    // With no transfer running, the pending start is stopped and the dialog closes. A running
    // transfer is only cancelled, and the dialog stays until fin arrives.
    if (!m_running) {
        m_timerDepart->stop();
        done(QDialog::Rejected);
        return;
    }
    m_telechargement->Annuler();
}

// Escape and the dialog's own reject paths go through the same cancel-or-close logic.
void TfrmDownload::reject() { btAnnulerClick(); }

void TfrmDownload::closeEvent(QCloseEvent *event)
{
    m_timerDepart->stop();
    // Closing the window cancels any transfer, so none continues behind a closed dialog.
    m_telechargement->Annuler();
    QDialog::closeEvent(event);
}

void TfrmDownload::btVoirClick()
{
    if (!ouvrir(FRepertoireDestination))
        Platform::afficherErreur(MessageNonOuvert(FRepertoireDestination));
}

void TfrmDownload::btLancerInstallationClick()
{
    if (FEtat() != EtatTelechargement::Termine)
        return;
    const QString chemin = cheminFichier();
    // The file must still be the one checked after the download.
    if (FAttendu.sha256.isEmpty() || empreinteFichier(chemin) != FAttendu.sha256) {
        Platform::afficherErreur(QStringLiteral("Le fichier « %1 » a été modifié ou supprimé depuis son "
                                                "téléchargement : il n'est pas lancé. Téléchargez-le à nouveau.")
                                     .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    if (Platform::poserQuestionOuiNon(QStringLiteral("Confirmation"),
                                      QStringLiteral("Afin de poursuivre l'installation de « %1 », l'application va "
                                                     "se fermer. Continuer ?")
                                          .arg(FNomFichier))
        != Platform::Answer::Yes)
        return;
    // If the main window refused to close, the installer is not started.
    if (!quitterProgramme())
        return;
    // The installer is opened after the quit request, which takes effect only once control returns
    // to the event loop.
    if (!ouvrir(chemin))
        Platform::afficherErreur(QStringLiteral("Impossible de lancer l'installation « %1 ». Lancez ce fichier "
                                                "depuis le dossier « %2 ».")
                                     .arg(FNomFichier, QDir::toNativeSeparators(FRepertoireDestination)));
    done(QDialog::Accepted);
}
