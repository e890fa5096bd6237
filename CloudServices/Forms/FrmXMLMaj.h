#pragma once
// The update check "frmXMLMaj", created at start-up and never shown: it owns
// the update and proxy preferences of the run, fetches the update list from
// the software site (its address and trust are settings, see
// ReglagesSiteMaj.h), keeps a copy of it in the user folder, compares this
// program's entry with the installed version and, when the user agrees,
// hands the installer's download to the download window. With "MajAuto"
// on, it checks once by itself three seconds after its creation.
#include "CloudServices/Engine/MiseAJour/ListeMaj.h"

#include <QString>
#include <QWidget>

#include <functional>

class QTimer;
class TClientMaj;

class TfrmXMLMaj : public QWidget {
    Q_OBJECT
public:
    // dossierUtilisateur: the user folder (preferences, copy of the list, a
    // settings file of its own); dossierDonnees: the program's data folder
    // (the shipped settings).
    TfrmXMLMaj(const QString &dossierUtilisateur, const QString &dossierDonnees, QWidget *parent = nullptr);
    ~TfrmXMLMaj() override;

    // Fields of this program's entry in the last list read.
    QString FNomLogiciel, FVersion, FDate, FNomTelechargement;
    TEntreeMaj FEntree;

    // Checks when the computer is connected; otherwise does nothing.
    void LancerProcedureMiseAJour(QObject *emetteur);
    // The check itself; emetteur tells who started it (TimerMaj says nothing
    // when the version is up to date).
    void ChargementXMLMaj(QObject *emetteur);
    bool LecturePreferenceUtilisateur();
    void EcriturePreferenceUtilisateur();
    void PreferenceParDefaut();
    // True when the installed version is not older than FVersion (a list
    // version that is not one counts as up to date: nothing is offered).
    bool VersionEstAJour(const QString &versionInstallee) const;
    // Reads the saved copy into the list fields; false when it is missing,
    // unreadable or without this program's entry.
    bool LectureFichierMaj();
    // Shows the proxy dialog; its confirmed values go to the preferences and
    // to both HTTP clients of the update road.
    void AfficherOptionsInternet();
    // The preferences' proxy applied to both clients.
    void AppliqueProxy();

    QTimer *TimerMaj() const { return m_timer; }
    TClientMaj &IdHTTPMaj() { return *m_client; }
    QString cheminCopieListe() const;
    QString cheminPreferences() const;

    // The save dialog "Enregistrer la mise-à-jour sous..." given the proposed
    // path; an empty result is a cancel. Tests put their answer here.
    std::function<QString(const QString &cheminPropose)> choisitFichier;
    // The installed version (GetVersionFichier) and the connection state
    // (IsConnecteInternet).
    std::function<QString()> versionInstallee;
    std::function<bool()> connecte;

private:
    void FormCreate();
    void TimerMajTimer();
    // Fetches one file of the site into octets; false after saying why (or,
    // cancelled by the user, silently).
    enum class Recuperation { Recue, Echec, TropVolumineuse, Annulee };
    Recuperation recupere(const QUrl &url, qint64 tailleMax, QByteArray &octets, QString &raison);
    void erreurLecture(const QString &raison);
    void erreurConnexion(const QString &raison);

    QString m_dossierUtilisateur, m_dossierDonnees;
    QTimer *m_timer = nullptr;
    TClientMaj *m_client = nullptr;
    bool m_enCours = false;
    QString m_raisonLecture; // why the last LectureFichierMaj failed, when known
};

// The form of the run (nullptr outside its life).
TfrmXMLMaj *frmXMLMaj();
