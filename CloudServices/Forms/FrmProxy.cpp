/*
 * Builds the proxy settings dialog and checks its entries on OK. Each show event reloads the check
 * box and the four fields from the update preferences, and cbProxyClick then enables or disables
 * the fields to match the box. The getters hand the typed values back to the caller, which copies
 * them into the preferences only after an accepted exec. accept keeps the dialog open in three
 * cases: a port edited into a text the range refuses, or, with the proxy ticked, a host that is
 * neither an address nor a host name, or a port outside 1 to 65535. A file-level pointer tracks
 * the live dialog for frmProxy.
 */
#include "CloudServices/Forms/FrmProxy.h"

#include "CloudServices/Engine/MiseAJour/PlagePortProxy.h"
#include "Platform/Core/Messages.h"
#include "StudyModel/Engine/Shell/PreferencesMaj.h"
#include "StudyModel/Forms/ChampNumerique.h"
#include "StudyModel/Forms/ImagesInterface.h"
#include "StudyModel/Forms/Principale.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Set by the constructor and cleared by the destructor of that same dialog, so it is null whenever
// no dialog lives.
TfrmProxy *g_proxy = nullptr;

QLabel *libelle(QWidget *parent, const char *nom, const QString &texte)
{
    auto *l = new QLabel(texte, parent);
    l->setObjectName(QLatin1String(nom));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit *champ(QWidget *parent, const char *nom)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(nom));
    return e;
}

// A host name (letters, digits, '-' and '.') or an IPv4 or IPv6 address.
bool hoteValide(const QString &texte)
{
    if (texte.isEmpty())
        return false;
    QHostAddress ip;
    // Any text QHostAddress parses as IPv4 or IPv6 is taken before the name pattern is tried; an
    // IPv6 address arrives here without brackets, because accept strips them.
    if (ip.setAddress(texte))
        return true;
    // Name pattern: the whole text is 1 to 253 characters of dot-separated labels. Each label
    // starts and ends with a letter or digit and has at most 61 letters, digits or hyphens
    // between, so 63 per label, and one trailing dot is allowed. For example "proxy-1.lan"
    // matches, while "-proxy" and "a..b" do not. The expression is static, so it is compiled once.
    static const QRegularExpression nom(QStringLiteral(
        "^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    return nom.match(texte).hasMatch();
}
} // namespace

// FormeALaDemande gets the file pointer, which is null whenever no dialog lives.
TfrmProxy *frmProxy() { return FormeALaDemande(g_proxy); }

TfrmProxy::TfrmProxy(QWidget *parent)
    : QDialog(parent)
{
    // Registered first, so frmProxy finds this dialog from here on.
    g_proxy = this;
    setObjectName(QStringLiteral("frmProxy"));
    setWindowTitle(QStringLiteral("Paramètres de connexion"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto *page = new QVBoxLayout(this);
    auto *entete = new QHBoxLayout();
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    ImageInterfaceDifferee(image, QStringLiteral("Proxy.png"));
    entete->addWidget(image);
    auto *titre = new QLabel(QStringLiteral("Configuration du serveur proxy pour accéder à Internet."), this);
    titre->setObjectName(QStringLiteral("lbTitre"));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    entete->addWidget(titre, 1);
    page->addLayout(entete);

    m_cbProxy = new QCheckBox(QStringLiteral("Configuration manuelle du proxy"), this);
    m_cbProxy->setObjectName(QStringLiteral("cbProxy"));
    // Click focus only: Tab skips the check box, which still toggles with the mouse.
    m_cbProxy->setFocusPolicy(Qt::ClickFocus);
    // clicked fires on user clicks only, not on setChecked, so FormActivate and btReinitClick call
    // cbProxyClick themselves.
    connect(m_cbProxy, &QCheckBox::clicked, this, [this] { cbProxyClick(); });
    page->addWidget(m_cbProxy);

    auto *formulaire = new QFormLayout();
    formulaire->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_label1 = libelle(this, "Label1", QStringLiteral("Nom d'utilisateur :"));
    m_edNom = champ(this, "edProxyNom");
    formulaire->addRow(m_label1, m_edNom);
    m_label2 = libelle(this, "Label2", QStringLiteral("Mot de passe :"));
    m_edMdp = champ(this, "edProxyMDP");
    m_edMdp->setEchoMode(QLineEdit::Password);
    formulaire->addRow(m_label2, m_edMdp);
    m_lbAdresse = libelle(this, "lbProxyAdresse", QStringLiteral("Adresse :"));
    m_edAdresse = champ(this, "edProxyAdresse");
    // A host name or an address: letters, digits, '.', '-', and ':' '[' ']' of IPv6.
    m_edAdresse->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9.:\\[\\]-]{0,255}")), m_edAdresse));
    m_edAdresse->setPlaceholderText(QStringLiteral("proxy.entreprise.fr ou 10.0.0.1"));
    formulaire->addRow(m_lbAdresse, m_edAdresse);
    m_lbPort = libelle(this, "lbProxyPort", QStringLiteral("Port :"));
    m_edPort = champ(this, "edProxyPort");
    // A port as typed: a text the range refuses stays, marked, with a note
    // beside the field saying why, and OK refuses it.
    LieChampNumerique(m_edPort, PlagePortProxy, nullptr);
    // Wide enough for seven zeros plus 16 pixels.
    m_edPort->setMaximumWidth(m_edPort->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    // An emptied port reads "0" at once.
    connect(m_edPort, &QLineEdit::textEdited, this, [this](const QString &texte) {
        // textEdited fires on user edits only, so the setText below does not re-enter this slot.
        // The selection makes the next digit replace the 0: clearing "8080" and then typing 3
        // gives "3".
        if (texte.isEmpty()) {
            m_edPort->setText(QStringLiteral("0"));
            m_edPort->selectAll();
        }
    });
    formulaire->addRow(m_lbPort, m_edPort);
    page->addLayout(formulaire);
    // Room under the port for its note (four lines), which then covers
    // neither a field nor the buttons.
    page->addSpacing(4 * fontMetrics().lineSpacing() + 12);

    auto *boutons = new QDialogButtonBox(this);
    auto *reinit = boutons->addButton(QStringLiteral("Réinitialiser"), QDialogButtonBox::ResetRole);
    reinit->setObjectName(QStringLiteral("btReinit"));
    connect(reinit, &QPushButton::clicked, this, [this] { btReinitClick(); });
    auto *ok = boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    // As the default button, Enter in a field triggers OK and so the overridden accept.
    ok->setDefault(true);
    auto *annuler = boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    // accepted goes to the override, which can keep the dialog open.
    connect(boutons, &QDialogButtonBox::accepted, this, &TfrmProxy::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &TfrmProxy::reject);
    page->addWidget(boutons);
    // The box starts unticked, so the fields start disabled until FormActivate reloads them.
    cbProxyClick();
}

TfrmProxy::~TfrmProxy()
{
    // Cleared only if it still points here, so a newer dialog's registration survives.
    if (g_proxy == this)
        g_proxy = nullptr;
}

void TfrmProxy::showEvent(QShowEvent *event)
{
    // Runs on every show event, before the base handler, so edits left from a cancelled showing
    // are replaced by the preferences; setText also clears each field's modified flag.
    FormActivate();
    QDialog::showEvent(event);
}

void TfrmProxy::FormActivate()
{
    const TPreferencesMaj &p = PreferencesMaj();
    m_cbProxy->setChecked(p.Proxy);
    // setChecked emits no clicked, so the enabling is redone by hand.
    cbProxyClick();
    m_edAdresse->setText(p.AdresseProxy);
    m_edPort->setText(p.PortProxy);
    m_edNom->setText(p.NomProxy);
    m_edMdp->setText(p.MdpProxy);
}

void TfrmProxy::cbProxyClick()
{
    const bool actif = m_cbProxy->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_label1), static_cast<QWidget *>(m_edNom),
                       static_cast<QWidget *>(m_label2), static_cast<QWidget *>(m_edMdp),
                       static_cast<QWidget *>(m_lbAdresse), static_cast<QWidget *>(m_edAdresse),
                       static_cast<QWidget *>(m_lbPort), static_cast<QWidget *>(m_edPort)})
        w->setEnabled(actif);
}

void TfrmProxy::btReinitClick()
{
    m_cbProxy->setChecked(false);
    // Same reason as in FormActivate: setChecked alone would leave the fields enabled.
    cbProxyClick();
    m_edAdresse->clear();
    m_edNom->clear();
    m_edMdp->clear();
    // setText leaves the port unmodified, so accept's range check does not stop this "0", and with
    // the box unticked OK takes it.
    m_edPort->setText(QStringLiteral("0"));
}

bool TfrmProxy::proxyCoche() const { return m_cbProxy->isChecked(); }
// Only the address is trimmed; the port, name and password come back exactly as typed.
QString TfrmProxy::adresse() const { return m_edAdresse->text().trimmed(); }
QString TfrmProxy::port() const { return m_edPort->text(); }
QString TfrmProxy::nom() const { return m_edNom->text(); }
QString TfrmProxy::motDePasse() const { return m_edMdp->text(); }

void TfrmProxy::accept()
{
    // A port typed that is no port is not taken, whether the proxy is used
    // or not: its text is kept either way.
    if (const TAvisSaisie a = AvisSaisie(PlagePortProxy(), port());
        m_edPort->isModified() && a.Etat != TEtatSaisie::Acceptee) {
        // The range check runs only when the user edited the port since code last set it, so a
        // stored port the range refuses passes untouched. The message shown is the one AvisSaisie
        // built.
        Platform::afficherErreur(a.Message);
        // Focus moves only to an enabled field, since the port is disabled while the box is
        // unticked.
        if (m_edPort->isEnabled())
            m_edPort->setFocus();
        return;
    }
    if (m_cbProxy->isChecked()) {
        QString hote = adresse();
        // Brackets around an IPv6 address are dropped for the check only: "[::1]" is tested as
        // "::1", while adresse() still returns it bracketed.
        if (hote.startsWith(QLatin1Char('[')) && hote.endsWith(QLatin1Char(']')))
            hote = hote.mid(1, hote.size() - 2);
        if (!hoteValide(hote)) {
            Platform::afficherErreur(QStringLiteral("Adresse du proxy : saisissez le nom du serveur proxy ou son "
                                                    "adresse IP (par exemple « proxy.entreprise.fr » ou « 10.0.0.1 »)."));
            m_edAdresse->setFocus();
            return;
        }
        bool ok = false;
        // A text toInt cannot read fails here, and so does 0. For example, the "0" left by
        // Réinitialiser, "70000" and "80a" are all refused.
        const int p = port().toInt(&ok);
        if (!ok || p < 1 || p > 65535) {
            Platform::afficherErreur(
                QStringLiteral("Port du proxy : « %1 » n'est pas un port valide ; saisissez un nombre de 1 à 65535.")
                    .arg(port()));
            m_edPort->setFocus();
            m_edPort->selectAll();
            return;
        }
    }
    // The base accept closes the dialog with Accepted.
    QDialog::accept();
}
