#pragma once
// The download window "Fenêtre de téléchargement": fetches the installer the
// update check chose into the folder the user picked, with its size,
// progress, rate and remaining time, and keeps it only once its size and
// checksum match the update list. Shown modally by the update check; the
// download starts by itself half a second after each showing. Once the file
// is there, "Lancer l'installation de la mise-à-jour" asks, naming the file,
// leaves the program through its normal close and opens the installer.
#include "CloudServices/Engine/MiseAJour/TelechargementMaj.h"
#include "CloudServices/Engine/MiseAJour/TextesTelechargement.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TClientMaj;
class TPreferencesMaj;

class TfrmDownload : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDownload(QWidget *parent = nullptr);
    ~TfrmDownload() override;

    // Set by the update check before showing the window.
    QString FNomFichier;            // name of the file in the folder (the one the user chose)
    QUrl FURLFichier;
    QString FRepertoireDestination; // with its trailing separator
    TFichierAttendu FAttendu;       // size and checksum from the list

    EtatTelechargement FEtat() const;
    bool FRunning() const;
    TClientMaj &idHTTP1() { return *m_client; }
    void AppliqueProxy(const TPreferencesMaj &preferences);

    // Opens a file or folder (the desktop's opener by default).
    std::function<bool(const QString &)> ouvrir;
    // Leaves the program through the main window's normal close; false when
    // the user chose to stay (a modified study kept open).
    std::function<bool()> quitterProgramme;

    void btDemarrerClick();
    void btAnnulerClick();
    void btVoirClick();
    void btLancerInstallationClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void FormShow();
    void surDebut(qint64 total);
    void surProgression(qint64 recus, qint64 total);
    void surFin(EtatTelechargement etat);
    void etat(const QString &texte, const QColor &couleur);
    QString cheminFichier() const;

    TClientMaj *m_client = nullptr;
    TTelechargementMaj *m_telechargement = nullptr;
    TMesureDebit m_mesure;
    bool m_running = false;
    QTimer *m_timerDepart = nullptr;
    QLabel *m_lbNom = nullptr, *m_lbTaille = nullptr, *m_lbTelecharge = nullptr, *m_lbTaux = nullptr,
           *m_lbTempsRestant = nullptr, *m_lbEtat = nullptr, *m_lbRepertoire = nullptr;
    QProgressBar *m_barre = nullptr;
    QCheckBox *m_cbFermer = nullptr;
    QPushButton *m_btDemarrer = nullptr, *m_btAnnuler = nullptr, *m_btVoir = nullptr, *m_btLancer = nullptr;
};

// The window of the run (nullptr outside its life).
TfrmDownload *frmDownload();
