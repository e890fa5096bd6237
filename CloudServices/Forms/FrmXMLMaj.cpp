/*
 * Runs the update check. It fetches the update list from the site, checks its detached signature
 * when a public key is configured, saves the list whole as a copy in the user folder, reads it
 * back and compares its version with the installed one. When a newer version is published with the
 * installer's name and SHA-256, it asks the user, lets them pick a destination, and hands the
 * name, URL, folder, size and checksum to the download window, shown modally. A single-shot timer
 * starts an automatic check three seconds after creation when the preferences ask for it. The
 * proxy options apply to both this form's client and the download window's.
 */
#include "CloudServices/Forms/FrmXMLMaj.h"

#include "CloudServices/Engine/MiseAJour/ClientMaj.h"
#include "CloudServices/Engine/MiseAJour/ReglagesSiteMaj.h"
#include "CloudServices/Engine/MiseAJour/VersionMaj.h"
#include "CloudServices/Forms/FrmDownload.h"
#include "CloudServices/Forms/FrmProxy.h"
#include "Platform/Core/ErreursFichier.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Signature.h"
#include "Platform/Ui/CurseurAttente.h"
#include "Platform/Ui/DialogueEnregistrement.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Engine/Shell/PreferencesUtilisateur.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace {
// Set by the constructor and cleared by the destructor of that same form.
TfrmXMLMaj *g_xmlMaj = nullptr;

const QString kErreurLecture = QStringLiteral("Erreur lors de la lecture du fichier de mise-à-jour");
// A detached signature is a few dozen bytes.
constexpr qint64 kTailleMaxSignature = 4096;

// The installer keeps its type: a name typed without its suffix gets it.
QString choisitParDialogue(QWidget *parent, const QString &propose)
{
    return Platform::demanderFichierAEnregistrer(parent, QStringLiteral("Enregistrer la mise-à-jour sous..."), propose,
                                                 QString(), QFileInfo(propose).suffix());
}
} // namespace

TfrmXMLMaj *frmXMLMaj() { return g_xmlMaj; }

// Defaults for the installed version and the connection test; both are std::function members and
// can be replaced before a check, as can choisitFichier.
TfrmXMLMaj::TfrmXMLMaj(const QString &dossierUtilisateur, const QString &dossierDonnees, QWidget *parent)
    : QWidget(parent)
    , versionInstallee([] { return GetVersionFichier(); })
    , connecte([] { return IsConnecteInternet(); })
    , m_dossierUtilisateur(dossierUtilisateur)
    , m_dossierDonnees(dossierDonnees)
{
    g_xmlMaj = this;
    setObjectName(QStringLiteral("frmXMLMaj"));
    setWindowTitle(QStringLiteral("frmXMLMaj"));
    setWindowFlags(Qt::Window);
    // Stays hidden; it only carries the timer, the client and the check.
    hide();
    choisitFichier = [this](const QString &propose) { return choisitParDialogue(parentWidget(), propose); };

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerMaj"));
    // Single shot, three seconds: at most one automatic check per creation, armed in FormCreate.
    m_timer->setInterval(3000);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, [this] { TimerMajTimer(); });
    m_client = new TClientMaj(this);
    m_client->setObjectName(QStringLiteral("IdHTTPMaj"));
    // Called last because it reads the preferences, may start the timer and applies the proxy to
    // m_client, which must exist by then.
    FormCreate();
}

TfrmXMLMaj::~TfrmXMLMaj()
{
    if (g_xmlMaj == this)
        g_xmlMaj = nullptr;
}

QString TfrmXMLMaj::cheminCopieListe() const
{
    // Empty without a user folder; the check then cannot save the copy, and LectureFichierMaj
    // returns false.
    return m_dossierUtilisateur.isEmpty() ? QString() : QDir(m_dossierUtilisateur).filePath(kNomCopieListeMaj);
}

QString TfrmXMLMaj::cheminPreferences() const { return CheminPreferenceUtilisateur(m_dossierUtilisateur); }

void TfrmXMLMaj::FormCreate()
{
    LecturePreferenceUtilisateur();
    if (PreferencesMaj().MajAuto)
        m_timer->start();
    m_client->AppliqueProxy(PreferencesMaj());
}

void TfrmXMLMaj::TimerMajTimer()
{
    m_timer->stop();
    // The timer is passed as the sender, so an up-to-date result stays silent for automatic
    // checks.
    LancerProcedureMiseAJour(m_timer);
}

bool TfrmXMLMaj::LecturePreferenceUtilisateur()
{
    return PreferencesMaj().LecturePreferenceUtilisateur(cheminPreferences());
}

void TfrmXMLMaj::EcriturePreferenceUtilisateur() { PreferencesMaj().EcriturePreferenceUtilisateur(cheminPreferences()); }

void TfrmXMLMaj::PreferenceParDefaut() { PreferencesMaj().PreferenceParDefaut(); }

bool TfrmXMLMaj::VersionEstAJour(const QString &installee) const
{
    // A version the comparison cannot read counts as up to date here.
    return ::VersionEstAJour(installee, FVersion).value_or(true);
}

bool TfrmXMLMaj::LectureFichierMaj()
{
    const QString chemin = cheminCopieListe();
    if (chemin.isEmpty())
        return false;
    // Cleared first, so erreurLecture reports only this read's reason.
    m_raisonLecture.clear();
    const auto entree = ::LectureFichierMaj(chemin, CodeLogicielMaj(), &m_raisonLecture);
    if (!entree)
        return false;
    // The fields change only on a successful read; a failed read keeps the previous list's values.
    FEntree = *entree;
    FNomLogiciel = entree->nomLogiciel;
    FVersion = entree->version;
    FDate = entree->date;
    FNomTelechargement = entree->nomTelechargement;
    return true;
}

void TfrmXMLMaj::LancerProcedureMiseAJour(QObject *emetteur)
{
    // When offline the check stops without a message; a null connecte skips the test.
    if (connecte && !connecte())
        return;
    ChargementXMLMaj(emetteur);
}

void TfrmXMLMaj::erreurConnexion(const QString &raison)
{
    QString texte = QStringLiteral("Impossible de se connecter à Internet.\r\n"
                                   "Si vous utilisez un proxy pour accéder à internet,\r\n"
                                   "merci de saisir les données adéquates dans la\r\n"
                                   "fenêtre des options de connexion et relancer\r\n"
                                   "la mise-à-jour.");
    if (!raison.isEmpty())
        texte += QStringLiteral("\r\n\r\nErreur : ") + raison;
    Platform::afficherErreur(texte);
}

void TfrmXMLMaj::erreurLecture(const QString &raison)
{
    Platform::afficherErreur(raison.isEmpty() ? kErreurLecture
                                              : kErreurLecture + QStringLiteral(" : ") + raison + QLatin1Char('.'));
}

TfrmXMLMaj::Recuperation TfrmXMLMaj::recupere(const QUrl &url, qint64 tailleMax, QByteArray &octets, QString &raison)
{
    // The wait cursor stays for the whole call and is restored on every return.
    Platform::CurseurAttente curseur;
    // The reply is freed through deleteLater on every return path.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reponse(m_client->Get(url, tailleMax),
                                                                      [](QNetworkReply *r) { r->deleteLater(); });
    // Past two seconds the wait shows itself and can be cancelled.
    QProgressDialog attente(QStringLiteral("Recherche d'une mise-à-jour sur le site..."), QStringLiteral("Annuler"), 0,
                            0, parentWidget());
    attente.setWindowTitle(QStringLiteral("Mise-à-jour"));
    attente.setWindowModality(Qt::ApplicationModal);
    attente.setMinimumDuration(2000);
    attente.setValue(0);
    QNetworkReply *r = reponse.get();
    connect(&attente, &QProgressDialog::canceled, r, [r] { TClientMaj::Annule(r); });
    // Blocks until the reply ends, either normally or by cancellation.
    TClientMaj::AttendFin(r);
    // Order matters: a cancelled reply returns silently, and a too-large one is tested before the
    // reason, so it is reported as a reading error, never as a connection failure.
    if (TClientMaj::AnnuleeParUtilisateur(r))
        return Recuperation::Annulee;
    raison = TClientMaj::RaisonEchec(r);
    if (TClientMaj::TropVolumineuse(r))
        return Recuperation::TropVolumineuse;
    if (!raison.isEmpty())
        return Recuperation::Echec;
    octets = r->readAll();
    return Recuperation::Recue;
}

void TfrmXMLMaj::ChargementXMLMaj(QObject *emetteur)
{
    // One check at a time: the wait keeps the windows alive.
    if (m_enCours)
        return;
    m_enCours = true;
    // The deleter resets m_enCours on every return below, the early ones included.
    const std::unique_ptr<bool, void (*)(bool *)> fin(&m_enCours, [](bool *b) { *b = false; });

    const TReglagesSiteMaj reglages = LireReglagesSiteMaj(m_dossierDonnees, m_dossierUtilisateur);
    if (!reglages.valides()) {
        Platform::afficherErreur(reglages.erreur);
        return;
    }
    // The site's authorities go to both clients, so the download uses the same ones as the list.
    m_client->DefinitAutorites(reglages.autorites);
    if (TfrmDownload *download = frmDownload())
        download->idHTTP1().DefinitAutorites(reglages.autorites);

    QByteArray liste;
    QString raison;
    switch (recupere(reglages.urlListe(), kTailleMaxListeMaj, liste, raison)) {
    case Recuperation::Annulee:
        return;
    case Recuperation::Echec:
        erreurConnexion(raison);
        return;
    case Recuperation::TropVolumineuse:
        erreurLecture(raison);
        return;
    case Recuperation::Recue:
        break;
    }
    // A signed list is trusted only with its signature.
    if (!reglages.clePublique.isEmpty()) {
        // Fetched only when a public key is configured. A cancel is silent; any other failure to
        // fetch, or a signature that does not match, stops the check.
        QByteArray signature;
        const auto r = recupere(reglages.urlSignature(), kTailleMaxSignature, signature, raison);
        if (r == Recuperation::Annulee)
            return;
        if (r != Recuperation::Recue || !Platform::signatureValide(liste, signature, reglages.clePublique)) {
            Platform::afficherErreur(kErreurLecture + QStringLiteral(" : la signature de la liste des mises-à-jour "
                                                                     "est absente ou ne correspond pas."));
            return;
        }
    }

    // The copy holds the latest list only, written whole or not at all.
    const QString copie = cheminCopieListe();
    // QSaveFile writes to a temporary file and replaces the copy only on commit, so a failed write
    // leaves the previous copy in place.
    QSaveFile fichier(copie);
    if (copie.isEmpty() || !fichier.open(QIODevice::WriteOnly) || fichier.write(liste) != liste.size()
        || !fichier.commit()) {
        Platform::afficherErreur(
            Platform::messageEchecFichier(copie, Platform::OperationFichier::Enregistrement, fichier.error()));
        return;
    }

    // The list is parsed from the saved copy, not from the bytes held in memory.
    if (!LectureFichierMaj()) {
        erreurLecture(m_raisonLecture);
        return;
    }
    // Gives nullopt when a version cannot be compared. Unlike the member VersionEstAJour, which
    // counts that as up to date, this path reports it.
    const auto aJour = ::VersionEstAJour(versionInstallee ? versionInstallee() : GetVersionFichier(), FVersion);
    if (!aJour) {
        erreurLecture(QStringLiteral("la version « %1 » n'est pas un numéro de version").arg(FVersion));
        return;
    }
    if (*aJour) {
        // Only a check the timer did not start says the version is current.
        if (emetteur != m_timer)
            Platform::afficherInformation(QStringLiteral("Votre version est à jour."));
        return;
    }
    // The installer must be named and checkable before it is offered.
    const QString nom = NomFichierNu(FNomTelechargement);
    // An empty name from NomFichierNu stops the offer.
    if (nom.isEmpty()) {
        erreurLecture(QStringLiteral("le nom du fichier à télécharger n'y est pas donné"));
        return;
    }
    if (FEntree.sha256.isEmpty()) {
        Platform::afficherErreur(
            QStringLiteral("La version %1 de %2 est publiée, mais la liste des mises-à-jour ne donne pas l'empreinte "
                           "SHA-256 de son installateur « %3 » : l'installateur ne peut pas être vérifié, il n'est "
                           "donc pas proposé. Réessayez plus tard.")
                .arg(FVersion, FNomLogiciel.isEmpty() ? CodeLogicielMaj() : FNomLogiciel, nom));
        return;
    }
    const QString question = QStringLiteral("Une nouvelle version de ") + FNomLogiciel + QStringLiteral(" (Version ")
                             + FVersion + QStringLiteral("),\r\ndatée du ") + FDate
                             + QStringLiteral(", est disponible au téléchargement.\r\n\r\nVoulez-vous la télécharger ?");
    // Any answer but Yes ends the check.
    if (Platform::poserQuestionOuiNon(QStringLiteral("Mise-à-jour"), question) != Platform::Answer::Yes)
        return;

    // The proposed path is the Documents folder joined with the list's file name; the user may
    // change both.
    const QString propose = QDir(GetRepertoireSpecial(DossierSpecial::Documents)).filePath(nom);
    // Empty when the dialog is cancelled or no chooser is set, and either ends the check.
    const QString choisi = choisitFichier ? choisitFichier(propose) : QString();
    if (choisi.isEmpty())
        return;
    TfrmDownload *download = frmDownload();
    if (!download)
        return;
    // The installer is fetched under the list's name and kept under the
    // name the user chose.
    download->FNomFichier = QFileInfo(choisi).fileName();
    // Example: choosing "C:/Maj/nouvelle.exe" gives FNomFichier "nouvelle.exe" and
    // FRepertoireDestination "C:/Maj/", while the URL keeps the list's name.
    download->FURLFichier = UrlFichierSite(reglages.dossier, nom);
    download->FRepertoireDestination = QFileInfo(choisi).absolutePath() + QLatin1Char('/');
    download->FAttendu = TFichierAttendu{FEntree.taille, FEntree.sha256};
    // Modal, and m_enCours stays set until it closes, so no second check starts meanwhile.
    download->exec();
}

void TfrmXMLMaj::AfficherOptionsInternet()
{
    TfrmProxy *dialogue = frmProxy();
    // Only an accepted dialog changes anything. The five values go into the preferences in memory;
    // nothing here writes the preferences file.
    if (!dialogue || dialogue->exec() != QDialog::Accepted)
        return;
    TPreferencesMaj &p = PreferencesMaj();
    p.Proxy = dialogue->proxyCoche();
    p.AdresseProxy = dialogue->adresse();
    p.PortProxy = dialogue->port();
    p.NomProxy = dialogue->nom();
    p.MdpProxy = dialogue->motDePasse();
    AppliqueProxy();
}

void TfrmXMLMaj::AppliqueProxy()
{
    // Both clients get the same settings, the download window's only if that window exists.
    m_client->AppliqueProxy(PreferencesMaj());
    if (TfrmDownload *download = frmDownload())
        download->AppliqueProxy(PreferencesMaj());
}
