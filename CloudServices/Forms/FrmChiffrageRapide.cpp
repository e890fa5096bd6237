/*
 * Runs the quote window. The user types the quote header here, and each field is written straight
 * into the current study. A quote is asked for in one of two ways: as binary files made by a
 * converter program, or as a request passed to a server quote chain. The constructor connects the
 * chain's callbacks (questions, messages, loading overlay, export file choice, password refusal,
 * modified mark, connection) to this form. It also registers the form for the project page's quote
 * and header commands. Every request builds and checks the material list first, then turns it into
 * a project handed to the chain. A refused password is cleared and asked for again, and the last
 * request is replayed.
 */
#include "CloudServices/Forms/FrmChiffrageRapide.h"

#include "CloudServices/Engine/ClientLogiciel.h"
#include "CloudServices/Engine/ReglagesServeurKelvoCloud.h"
#include "Platform/Core/Dossiers.h"
#include "Platform/Core/Messages.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/DialogueEnregistrement.h"
#include "Platform/Ui/PlacementFenetre.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/Devis/FichierDevis.h"
#include "ProjectQuote/Engine/Devis/ProjetDevis.h"
#include "ProjectQuote/Engine/GestionProjet.h"
#include "ProjectQuote/Engine/ListeMateriel/CreationListeMateriel.h"
#include "ProjectQuote/Forms/FrmCreationDevis.h"
#include "StudyModel/Engine/Etude/Batiment.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Utilitaires.h"
#include "StudyModel/Forms/ImagesInterface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using Platform::MessageKind;

namespace {
// Set by the constructor. The destructor clears it only if it still points at that form, so a
// newer form keeps its place.
TFrm_ChiffrageRapide *g_forme = nullptr;

// The questions and messages of the binary quote files, through the form's screens.
class TDemandeurDevis : public TDemandeurGestionProjet {
public:
    // Holds a reference to the form's exchanges, so it must not outlive them. It lives only for
    // the length of one DevisBinaires call.
    explicit TDemandeurDevis(TEchangesChaineDevis &echanges) : m_echanges(echanges) {}
    Platform::Answer Question(const QString &texte) override { return m_echanges.Question(texte); }
    Platform::Answer QuestionOuiNon(const QString &texte) override
    {
        // Any answer other than Yes, Cancel for instance, becomes No, so callers see exactly two
        // outcomes.
        return m_echanges.Question(texte) == Platform::Answer::Yes ? Platform::Answer::Yes : Platform::Answer::No;
    }
    void Message(Platform::MessageKind genre, const QString &texte) override { m_echanges.Message(genre, texte); }
    // No path or typed text is ever asked through this requester: each of these three gives an
    // empty result.
    QString FichierAOuvrir(const QString &) override { return {}; }
    QString FichierAEnregistrer(const QString &, const QString &) override { return {}; }
    std::optional<QString> Saisie(const QString &, const QString &, const QString &) override { return {}; }

private:
    TEchangesChaineDevis &m_echanges;
};
} // namespace

TFrm_ChiffrageRapide *Frm_ChiffrageRapide() { return g_forme; }

// The animated picture of the loading overlay: an arc turning while started.
class TAnimationChargement : public QWidget {
public:
    // The timer adds 12 degrees every 40 ms, so one full turn takes 30 ticks, 1.2 s.
    explicit TAnimationChargement(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("AniLoading"));
        setFixedSize(72, 72);
        m_minuteur.setInterval(40);
        QObject::connect(&m_minuteur, &QTimer::timeout, this, [this] {
            // The modulo keeps the angle within 0..348.
            m_angle = (m_angle + 12) % 360;
            update();
        });
    }
    void demarre()
    {
        // The enabled state follows the timer, so a stopped animation is also disabled. tourne
        // reads the timer itself.
        setEnabled(true);
        m_minuteur.start();
    }
    void arrete()
    {
        m_minuteur.stop();
        setEnabled(false);
    }
    bool tourne() const { return m_minuteur.isActive(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // An 8 px inset leaves a 56 px circle in the 72 px widget, so the 7 px pen stays inside
        // it.
        const QRectF cadre = QRectF(rect()).adjusted(8, 8, -8, -8);
        p.setPen(QPen(QColor(0xD0, 0xD8, 0xE0), 7));
        p.drawEllipse(cadre);
        p.setPen(QPen(QColor(0x1F, 0x5F, 0x9F), 7, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, positive counter-clockwise. The minus
        // sign therefore makes the 100° arc advance clockwise as the angle grows.
        p.drawArc(cadre, -m_angle * 16, 100 * 16);
    }

private:
    QTimer m_minuteur;
    int m_angle = 0;
};

namespace {

// The form's designed client area.
constexpr QSize kTailleConcue(973, 681);

// The overlay: a white panel, nearly opaque, over the whole client area.
class TVoileChargement : public QWidget {
public:
    explicit TVoileChargement(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("lyLoading")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Alpha 220 of 255 lets the form show faintly through the panel.
        p.fillRect(rect(), QColor(255, 255, 255, 220));
    }
};

// Adds a labelled row and returns the edit, so the caller can keep a pointer to it. The layout
// reparents the edit to the group box it is installed on.
QLineEdit *Edit(QFormLayout *formulaire, const char *nom, const QString &libelle)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(nom));
    formulaire->addRow(libelle, edit);
    return edit;
}

QFormLayout *Formulaire(QGroupBox *boite)
{
    auto *formulaire = new QFormLayout(boite);
    formulaire->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formulaire->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return formulaire;
}

// The "tag" property carries the print type that BoutonDevisClick reads back. The export button
// shares tag 1 with the plain quote button and is told apart by its object name.
QPushButton *Bouton(const char *nom, const QString &texte, int tag)
{
    auto *bouton = new QPushButton(texte);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setProperty("tag", tag);
    return bouton;
}

} // namespace

// The widgets are built before any callback is set, because the callbacks reach the edits and the
// overlay.
TFrm_ChiffrageRapide::TFrm_ChiffrageRapide(QString cheminPreferences, QWidget *parent)
    : QWidget(parent, Qt::Window), m_cheminPreferences(std::move(cheminPreferences))
{
    setObjectName(QStringLiteral("Frm_ChiffrageRapide"));
    setWindowTitle(QStringLiteral("Création du devis"));
    construit();

    // The per-line material list of the current study.
    m_generateur = [] { return CreationListeMateriel(); };
    // Questions go to a modal box titled like the form. The answer is returned unchanged to the
    // chain.
    m_echanges.Question = [](const QString &texte) {
        return Platform::poserQuestion(QStringLiteral("Création du devis"), texte);
    };
    m_echanges.Message = [this](MessageKind genre, const QString &texte) { Message(genre, texte); };
    m_echanges.AfficheChargement = [this] { AfficheChargement(); };
    m_echanges.MasqueChargement = [this] { MasqueChargement(); };
    m_echanges.Ouvre = [](const QUrl &adresse) { return Platform::ouvrirDansShell(adresse.toString()); };
    // Proposes a .csv name made from the given title inside the save folder. A cancelled dialog's
    // result goes back to the chain as the dialog gives it.
    m_echanges.FichierExport = [this](const QString &nom) {
        return Platform::demanderFichierAEnregistrer(this, QStringLiteral("Enregistrer l'export Bemtrask"),
                                                     Platform::dossierEnregistrement() + Platform::nomFichierDepuisTitre(nom),
                                                     QStringLiteral("Fichier Bemtrask (*.csv)"), QStringLiteral("csv"));
    };
    m_echanges.IdentifiantsRefuses = [this] { MotDePasseRefuse(); };
    // A cancelled dialog gives nullopt. An accepted empty text comes back as an empty string,
    // which DemandeMotDePasse also treats as no password.
    saisieMotDePasse = [this](const QString &texte) -> std::optional<QString> {
        bool ok = false;
        const QString motDePasse = QInputDialog::getText(this, QStringLiteral("Serveur de devis"), texte,
                                                         QLineEdit::Password, QString(), &ok);
        return ok ? std::optional<QString>(motDePasse) : std::nullopt;
    };
    confirmationRemarques = [](const QString &texte) {
        // A long list of remarks goes into the box's details, so that the
        // box fits the screen.
        const QString titre = QStringLiteral("Création du devis");
        const QStringList paragraphes = texte.split(QStringLiteral("\n\n"));
        // Example: a text with 15 newlines in 4 paragraphs shows paragraphs 1 and 4 in the box and
        // paragraphs 2 and 3 as details. With 12 newlines or fewer, or under 3 paragraphs, the
        // whole text is shown.
        if (texte.count(QLatin1Char('\n')) > 12 && paragraphes.size() >= 3)
            return Platform::poserQuestionOuiNon(titre, paragraphes.first() + QStringLiteral("\n\n") + paragraphes.last(),
                                                 paragraphes.mid(1, paragraphes.size() - 2).join(QStringLiteral("\n\n")))
                   == Platform::Answer::Yes;
        return Platform::poserQuestionOuiNon(titre, texte) == Platform::Answer::Yes;
    };
    m_echanges.MarqueModifie = [this] { MarqueModifie(); };
    m_echanges.Connexion = [this] { return Connexion(); };
    // The chain gets lambdas that read m_echanges at each call instead of copies of its members. A
    // member replaced after construction therefore still reaches the chain. Because they capture
    // this, the chain must not outlive the form.
    m_chaine = std::make_unique<TChaineDevisServeur>(TEchangesChaineDevis{
        [this](const QString &t) { return m_echanges.Question(t); },
        [this](MessageKind g, const QString &t) { m_echanges.Message(g, t); },
        [this] { m_echanges.AfficheChargement(); }, [this] { m_echanges.MasqueChargement(); },
        [this](const QUrl &u) { return m_echanges.Ouvre(u); },
        [this](const QString &n) { return m_echanges.FichierExport(n); },
        [this] { m_echanges.IdentifiantsRefuses(); }, [this] { m_echanges.MarqueModifie(); },
        [this] { return m_echanges.Connexion(); }});

    // From here the project page's quote command opens this form's quote flow.
    CommandesGestionProjet().definit(CommandeGestionProjet::Devis, [this] { Crationdudevis1Click(); });
    // Open beside the project page, the form shows the header the page types.
    CommandesGestionProjet().definit(CommandeGestionProjet::EnteteModifieDansLaPage, [this] {
        if (isVisible())
            AfficheEntete();
    });
    // Set last, once the form is fully built.
    g_forme = this;
}

TFrm_ChiffrageRapide::~TFrm_ChiffrageRapide()
{
    // The chain goes first, since its callbacks capture this form.
    m_chaine.reset();
    // Only the registered form unbinds the two project page commands, so a newer form's bindings
    // stay in place.
    if (g_forme == this) {
        g_forme = nullptr;
        CommandesGestionProjet().definit(CommandeGestionProjet::Devis, nullptr);
        CommandesGestionProjet().definit(CommandeGestionProjet::EnteteModifieDansLaPage, nullptr);
    }
}

// The loading overlay is made last as a child of the form, so it stacks above everything built
// before it.
void TFrm_ChiffrageRapide::construit()
{
    auto *principal = new QVBoxLayout(this);

    auto *entete = new QHBoxLayout;
    auto *LabelHeader = new QLabel(QStringLiteral("Création du devis"));
    LabelHeader->setObjectName(QStringLiteral("LabelHeader"));
    QFont titre = LabelHeader->font();
    // The title is 1.6 times the default size, e.g. 9 pt becomes 14.4 pt.
    titre.setPointSizeF(titre.pointSizeF() * 1.6);
    titre.setBold(true);
    LabelHeader->setFont(titre);
    auto *imgLogoKelvo = new QLabel;
    imgLogoKelvo->setObjectName(QStringLiteral("imgLogoKelvo"));
    ImageInterfaceDifferee(imgLogoKelvo, QStringLiteral("KELVO_Logo_Petit.png"));
    entete->addWidget(LabelHeader, 1);
    entete->addWidget(imgLogoKelvo, 0, Qt::AlignRight | Qt::AlignVCenter);
    principal->addLayout(entete);

    auto *haut = new QHBoxLayout;
    auto *gauche = new QVBoxLayout;
    auto *boiteExp = new QGroupBox(QStringLiteral("Expéditeur"));
    auto *fExp = Formulaire(boiteExp);
    m_EditNomExpediteur = Edit(fExp, "EditNomExpediteur", QStringLiteral("Nom"));
    m_EditEmailExpediteur = Edit(fExp, "EditEmailExpediteur", QStringLiteral("Email"));
    m_EditTelephoneExpediteur = Edit(fExp, "EditTelephoneExpediteur", QStringLiteral("Téléphone"));
    gauche->addWidget(boiteExp);
    auto *boiteParam = new QGroupBox(QStringLiteral("Paramètres"));
    auto *fParam = Formulaire(boiteParam);
    m_EditRefProjet = Edit(fParam, "EditRefProjet", QStringLiteral("Ref projet"));
    // Only one currency is offered.
    auto *CbDevise = new QComboBox;
    CbDevise->setObjectName(QStringLiteral("CbDevise"));
    CbDevise->addItem(QStringLiteral("EUR"));
    fParam->addRow(QStringLiteral("Devise"), CbDevise);
    gauche->addWidget(boiteParam);
    gauche->addStretch(1);
    haut->addLayout(gauche, 1);

    auto *boiteDest = new QGroupBox(QStringLiteral("Destinataire"));
    auto *fDest = Formulaire(boiteDest);
    m_EditNom = Edit(fDest, "EditNom", QStringLiteral("Nom"));
    m_EditSociete = Edit(fDest, "EditSociete", QStringLiteral("Société"));
    m_EditAdresse = Edit(fDest, "EditAdresse", QStringLiteral("Adresse"));
    m_EditCP = Edit(fDest, "EditCP", QStringLiteral("Code postal"));
    m_EditVille = Edit(fDest, "EditVille", QStringLiteral("Ville"));
    m_EditPays = Edit(fDest, "EditPays", QStringLiteral("Pays"));
    m_EditEmail = Edit(fDest, "EditEmail", QStringLiteral("Email"));
    m_EditTelephone = Edit(fDest, "EditTelephone", QStringLiteral("Téléphone"));
    haut->addWidget(boiteDest, 1);
    principal->addLayout(haut);

    auto *bas = new QHBoxLayout;
    auto *boitePub = new QGroupBox(QStringLiteral("Publication"));
    auto *lPub = new QVBoxLayout(boitePub);
    auto *choix = new QHBoxLayout;
    m_radioEditer = new QRadioButton(QStringLiteral("Editer"));
    m_radioEditer->setObjectName(QStringLiteral("radioEditer"));
    // Editer starts checked, so the recipients row starts hidden to match.
    m_radioEditer->setChecked(true);
    m_radioEnvoyerParMail = new QRadioButton(QStringLiteral("Envoyer par mail"));
    m_radioEnvoyerParMail->setObjectName(QStringLiteral("radioEnvoyerParMail"));
    choix->addWidget(m_radioEditer);
    choix->addWidget(m_radioEnvoyerParMail);
    choix->addStretch(1);
    lPub->addLayout(choix);
    auto *ligneDest = new QHBoxLayout;
    m_Label1 = new QLabel(QStringLiteral("Destinataires"));
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_EditDestinataires = new QLineEdit;
    m_EditDestinataires->setObjectName(QStringLiteral("EditDestinataires"));
    m_EditDestinataires->setToolTip(QStringLiteral("Adresses séparées par « ; », par exemple : "
                                                   "achats@client.example;bureau.etudes@client.example"));
    m_EditDestinataires->setPlaceholderText(QStringLiteral("achats@client.example;bureau.etudes@client.example"));
    ligneDest->addWidget(m_Label1);
    ligneDest->addWidget(m_EditDestinataires, 1);
    lPub->addLayout(ligneDest);
    m_Label1->hide();
    m_EditDestinataires->hide();
    auto *boutonsPub = new QHBoxLayout;
    QPushButton *PbEditerDevis = Bouton("PbEditerDevis", QStringLiteral("Générer le devis"), 1);
    QPushButton *PbEditerDevisDetaille = Bouton("PbEditerDevisDetaille", QStringLiteral("Devis détaillé"), 2);
    QPushButton *PbEditerDevisParFamille =
        Bouton("PbEditerDevisParFamille", QStringLiteral("Devis simplifié par famille"), 3);
    // Hidden from the start, but connected below like the plain quote button.
    PbEditerDevisDetaille->hide();
    PbEditerDevisParFamille->hide();
    for (QPushButton *b : {PbEditerDevis, PbEditerDevisDetaille, PbEditerDevisParFamille})
        boutonsPub->addWidget(b);
    boutonsPub->addStretch(1);
    lPub->addLayout(boutonsPub);
    lPub->addStretch(1);
    bas->addWidget(boitePub, 2);

    auto *boiteExport = new QGroupBox(QStringLiteral("Export"));
    auto *lExport = new QVBoxLayout(boiteExport);
    QPushButton *btBemtrask = Bouton("btBemtrask", QStringLiteral("Générer le devis pour Bemtrask"), 1);
    lExport->addWidget(btBemtrask);
    lExport->addStretch(1);
    bas->addWidget(boiteExport, 1);
    principal->addLayout(bas);
    principal->addStretch(1);

    auto *pied = new QHBoxLayout;
    pied->addStretch(1);
    auto *PbFermer = new QPushButton(QStringLiteral("Fermer"));
    PbFermer->setObjectName(QStringLiteral("PbFermer"));
    pied->addWidget(PbFermer);
    principal->addLayout(pied);

    // textEdited fires only for the user's own typing, not for setText. AfficheEntete can
    // therefore fill these fields without each fill being written back to the study.
    for (QLineEdit *e : {m_EditNomExpediteur, m_EditEmailExpediteur, m_EditTelephoneExpediteur, m_EditRefProjet,
                         m_EditNom, m_EditSociete, m_EditAdresse, m_EditCP, m_EditVille, m_EditPays, m_EditEmail,
                         m_EditTelephone})
        connect(e, &QLineEdit::textEdited, this, [this] { EditKeyUp(); });
    // Switching the choice toggles both buttons, so the handler runs twice. It reads the current
    // state each time, so the result is the same.
    for (QRadioButton *r : {m_radioEditer, m_radioEnvoyerParMail})
        connect(r, &QRadioButton::toggled, this, [this] { radioEditerOuParMailClick(); });
    // Each button is captured so the handler can read its tag and object name.
    for (QPushButton *b : {PbEditerDevis, PbEditerDevisDetaille, PbEditerDevisParFamille, btBemtrask})
        connect(b, &QPushButton::clicked, this, [this, b] { BoutonDevisClick(b); });
    connect(PbFermer, &QPushButton::clicked, this, [this] { PbFermerClick(); });

    auto *voile = new TVoileChargement(this);
    m_lyLoading = voile;
    auto *lVoile = new QVBoxLayout(voile);
    m_AniLoading = new TAnimationChargement(voile);
    lVoile->addWidget(m_AniLoading, 0, Qt::AlignCenter);
    // Stops and disables the animation before anything is shown.
    m_AniLoading->arrete();
    voile->hide();

    // Opens at the designed size. Crationdudevis1Click adjusts it to the screen the first time the
    // form is shown.
    resize(kTailleConcue);
}

// Showing ---------------------------------------------------------------------------

void TFrm_ChiffrageRapide::Crationdudevis1Click()
{
    // Stops when the project controller reports blocking removed products. Without a controller,
    // it goes on.
    TControleurGestionProjet *controleur = ControleurGestionProjet();
    if (controleur != nullptr && controleur->ProduitsRetiresBloquants())
        return;
    // The page's name box shows a name; the study keeps its own.
    CommandesGestionProjet().execute(CommandeGestionProjet::NomEtudeParDefaut);
    // With no study, or a study with no elements, nothing is shown or quoted.
    if (BatimentEnCours == nullptr || BatimentEnCours->Count() == 0)
        return;
    TfrmCreationDevis *dialogue = frmCreationDevis();
    // The quote dialog starts in the folder where the study last saved its quote, when it has one.
    if (dialogue != nullptr && !BatimentEnCours->RepSauvegardeDevis.isEmpty())
        dialogue->DefinitRepertoire(BatimentEnCours->RepSauvegardeDevis);
    // Placement happens only when the form is hidden. An open form keeps the place the user gave
    // it.
    if (!isVisible()) {
        // Beside the main window, centred on its screen: at its designed
        // size, or within the screen's room with its frame where the screen
        // is smaller, its buttons on the screen.
        const QWidget *principale = QApplication::activeWindow();
        if (QScreen *ecran = principale != nullptr ? principale->screen() : nullptr)
            setScreen(ecran);
        Platform::placerDansEcran(*this, kTailleConcue);
    }
    show();
    raise();
    activateWindow();

    // The form stays shown even when there is no dialog. A dialog result of 6 makes binary files
    // in the dialog's folder, 1 sends the server request, and any other result asks for nothing.
    if (dialogue == nullptr)
        return;
    if (dialogue->result() == 6)
        DevisBinaires(dialogue->FOption(), dialogue->Repertoire());
    else if (dialogue->result() == 1)
        DevisNuage(dialogue->FOption());
}

// Option 0 uses the current study's generator and 1 the second list. Any other option leaves the
// default list, which Chiffrable then judges.
bool TFrm_ChiffrageRapide::GenereListe(int option)
{
    TResultatListeMateriel liste;
    if (option == 0) {
        if (!m_generateur)
            return false;
        liste = m_generateur();
    } else if (option == 1) {
        liste = CreationListeMaterielOption2();
    }
    // A list that would order the study wrong is not quoted.
    if (!liste.Chiffrable()) {
        m_echanges.Message(MessageKind::Warning, MessageDevisListeIncomplete(liste));
        return false;
    }
    // Its remarks (a designation cut to the row's length, a conduit's layout
    // fault...) are shown before anything is sent or written: the user goes
    // on or stops.
    if (const QString question = QuestionDevisAvecRemarques(liste); !question.isEmpty())
        return !confirmationRemarques || confirmationRemarques(question);
    return true;
}

void TFrm_ChiffrageRapide::DevisBinaires(int option, const QString &dossier)
{
    // Relies on the caller having checked that a study exists.
    TBatimentTmx &etude = *BatimentEnCours;
    // The folder is stored in the study before the list is checked, so it is kept even when the
    // list is refused.
    etude.RepSauvegardeDevis = dossier;
    if (!GenereListe(option))
        return;
    // The converter path is m_convertisseur when set, otherwise the program in the executable's
    // folder.
    const QString convertisseur =
        m_convertisseur.isEmpty() ? GetRepertoireExe() + QStringLiteral("Wespardin") : m_convertisseur;
    TDemandeurDevis demandeur(m_echanges);
    // Uses the material lines GenereListe just built. The program runner waits up to the given
    // delay, and the last callback marks the project as modified.
    CreerDevisBinaires(
        etude, LignesMateriel(), dossier, convertisseur, demandeur,
        [](const QString &p, const QStringList &a, int delai) { return LanceProgrammeEtAttend(p, a, delai); },
        [this] { MarqueModifie(); });
}

void TFrm_ChiffrageRapide::DevisNuage(int option)
{
    // Recorded so that a refused password can replay this same request with the same option.
    m_derniereDemande = [this, option] { DevisNuage(option); };
    EnvoieProjet(option, false, [this](auto projet, auto client, auto logiciel) {
        // No publication type, print type or recipients are given here: -1, -1 and an empty text.
        m_chaine->checkStatusTrobanikQuotePourLeProjetEnCours(-1, -1, QString(), std::move(projet), std::move(client),
                                                             std::move(logiciel));
    });
}

// Each check that stops here either says why or, for a running request, leaves the overlay to show
// it. The list is built only after the cheap checks.
void TFrm_ChiffrageRapide::EnvoieProjet(int option, bool adresses, const Envoi &envoi)
{
    // While a request runs, its loading overlay covers the form and says so.
    if (BatimentEnCours == nullptr || m_chaine->EstEnCours())
        return;
    // A request that stops here would otherwise do nothing the user can see:
    // the reason is said.
    if (BatimentEnCours->Count() == 0) {
        m_echanges.Message(MessageKind::Information,
                           QStringLiteral("L'étude ne contient aucun conduit : il n'y a rien à chiffrer."));
        return;
    }
    if (!GenereListe(option))
        return;
    // Built from the lines GenereListe just made; a project without articles goes no further.
    auto projet = ProjetDepuisLignesMateriel(LignesMateriel());
    if (projet->ListeArticlesWsKelvoCloud.empty()) {
        m_echanges.Message(MessageKind::Information, QStringLiteral("La liste de matériel de l'étude ne contient "
                                                                    "aucun article : il n'y a rien à chiffrer."));
        return;
    }
    // CreerProjetCloud fills the header addresses (true), DevisNuage does not (false).
    RenseigneProjetDepuisEtude(*projet, *BatimentEnCours, adresses);
    // Fresh copies of the current client and software are handed to the request with the project,
    // so it owns all three.
    auto client = std::make_unique<TClient>();
    client->assign(ClientCourant());
    auto logiciel = std::make_unique<TLogiciel>();
    logiciel->assign(LogicielCourant());
    envoi(std::move(projet), std::move(client), std::move(logiciel));
}

void TFrm_ChiffrageRapide::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Each show refills the fields from the study.
    InitialiserSaisies();
}

void TFrm_ChiffrageRapide::InitialiserSaisies()
{
    AfficheEntete();
    // Filled from the current client at every show. EditKeyUp writes no study field for this edit.
    m_EditEmailExpediteur->setText(ClientCourant().Mail);
    // The overlay starts hidden, over the whole client area.
    if (!m_chaine->EstEnCours()) {
        m_lyLoading->hide();
        m_AniLoading->arrete();
    }
    // The overlay covers the client area at its current size.
    m_lyLoading->setGeometry(rect());
}

void TFrm_ChiffrageRapide::AfficheEntete()
{
    const TBatimentTmx *e = BatimentEnCours;
    if (e == nullptr)
        return;
    const std::pair<QLineEdit *, QString> champs[] = {
        {m_EditNomExpediteur, e->Emetteur}, {m_EditTelephoneExpediteur, e->telephoneExp},
        {m_EditRefProjet, e->NomEtude},     {m_EditNom, e->Destinataire},
        {m_EditSociete, e->societeDest},    {m_EditAdresse, e->adresseDest},
        {m_EditCP, e->codePostalDest},      {m_EditVille, e->villeDest},
        {m_EditPays, e->paysDest},          {m_EditEmail, e->emailDest},
        {m_EditTelephone, e->telephoneDest}};
    for (const auto &[edit, valeur] : champs)
        if (edit->text() != valeur) // the field being typed keeps its cursor
            edit->setText(valeur);
}

void TFrm_ChiffrageRapide::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay follows every resize.
    m_lyLoading->setGeometry(rect());
}

void TFrm_ChiffrageRapide::EditKeyUp()
{
    // Writes every header field except the sender email back into the study on each key.
    TBatimentTmx *e = BatimentEnCours;
    if (e == nullptr)
        return;
    e->Emetteur = m_EditNomExpediteur->text();
    e->telephoneExp = m_EditTelephoneExpediteur->text();
    e->NomEtude = m_EditRefProjet->text();
    e->Destinataire = m_EditNom->text();
    e->societeDest = m_EditSociete->text();
    e->adresseDest = m_EditAdresse->text();
    e->codePostalDest = m_EditCP->text();
    e->villeDest = m_EditVille->text();
    e->paysDest = m_EditPays->text();
    e->emailDest = m_EditEmail->text();
    e->telephoneDest = m_EditTelephone->text();
    // Marks the project modified so the typed header counts as a change.
    MarqueModifie();
    // The project page, open behind, shows the header as typed here at once:
    // its own next key writes its fields back whole.
    CommandesGestionProjet().execute(CommandeGestionProjet::EnteteModifie);
}

void TFrm_ChiffrageRapide::radioEditerOuParMailClick()
{
    // With neither radio checked, the row keeps its current visibility.
    if (m_radioEditer->isChecked()) {
        m_Label1->hide();
        m_EditDestinataires->hide();
    } else if (m_radioEnvoyerParMail->isChecked()) {
        m_Label1->show();
        m_EditDestinataires->show();
    }
}

// Goes through closeEvent, like any other way of closing.
void TFrm_ChiffrageRapide::PbFermerClick() { close(); }

void TFrm_ChiffrageRapide::closeEvent(QCloseEvent *event)
{
    // However the form is closed, the project page shows the header as typed
    // here, so its own edits never write older texts back.
    CommandesGestionProjet().execute(CommandeGestionProjet::EnteteModifie);
    // The header refresh runs before the base handling.
    QWidget::closeEvent(event);
}

// Requests ----------------------------------------------------------------------------

void TFrm_ChiffrageRapide::BoutonDevisClick(QPushButton *bouton)
{
    // Both types start at -1 on each click and are set again from the current choice.
    fTypePublication = -1;
    bool destinatairesOk = true;
    if (m_radioEditer->isChecked()) {
        fTypePublication = 1;
    } else if (m_radioEnvoyerParMail->isChecked()) {
        fTypePublication = 2;
        // Recipients are needed only to send by mail: blank or spaces-only text stops the request.
        destinatairesOk = !m_EditDestinataires->text().trimmed().isEmpty();
    }
    fTypeImpression = -1;
    if (bouton != nullptr) {
        fTypeImpression = bouton->property("tag").toInt();
        // Set only when a button is given. With a null button, the export choice keeps its
        // previous value.
        fIsExportPourBemtrask = bouton->objectName() == QLatin1String("btBemtrask");
    }
    // Without this message a click would do nothing the user can see.
    if (!destinatairesOk) {
        m_echanges.Message(MessageKind::Information,
                QStringLiteral("Indiquez au moins un destinataire dans « Destinataires » pour envoyer le devis "
                               "par mail, ou choisissez « Editer »."));
        return;
    }
    // Goes on only once a publication type and a print type are both known.
    if (fTypePublication != -1 && fTypeImpression != -1)
        CreerProjetCloud();
}

void TFrm_ChiffrageRapide::CreerProjetCloud()
{
    // Recorded for replay after a refused password.
    m_derniereDemande = [this] { CreerProjetCloud(); };
    // Always uses the current study's list (option 0) and fills the header addresses.
    EnvoieProjet(0, true, [this](auto projet, auto client, auto logiciel) {
        // The export button asks the chain for the pricing itself. Every other button asks for the
        // quote with the chosen publication, print type and recipients.
        if (fIsExportPourBemtrask)
            m_chaine->getChiffrageKelvoCloud(std::move(projet), std::move(client), std::move(logiciel));
        else
            m_chaine->checkStatusTrobanikQuotePourLeProjetEnCours(fTypePublication, fTypeImpression,
                                                                 m_EditDestinataires->text(), std::move(projet),
                                                                 std::move(client), std::move(logiciel));
    });
}

// Overlay, connection, study ------------------------------------------------------------

void TFrm_ChiffrageRapide::AfficheChargement()
{
    // Covers the client area and goes above all siblings. Events are processed without user input,
    // so the overlay is painted before the blocking work that follows while no click gets in.
    m_lyLoading->setGeometry(rect());
    m_lyLoading->raise();
    m_lyLoading->show();
    m_AniLoading->demarre();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrm_ChiffrageRapide::MasqueChargement()
{
    m_lyLoading->hide();
    m_AniLoading->arrete();
    // Processes events the same way, so the form is repainted at once without the overlay.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Counts as shown only when the panel is visible and its animation is running.
bool TFrm_ChiffrageRapide::chargementVisible() const { return m_lyLoading->isVisible() && m_AniLoading->tourne(); }

// Checks, in order, the settings, their fault message, then the stored password, asking for one
// when none is stored. Each stop says why and gives null, so no request is made.
std::unique_ptr<TConnexionKelvoCloud> TFrm_ChiffrageRapide::Connexion()
{
    // Settings that cannot be used are said before any password is asked.
    const TReglagesServeurKelvoCloud reglages = LitReglagesServeurKelvoCloud(m_cheminPreferences);
    if (!reglages.EstConfigure()) {
        m_echanges.Message(MessageKind::Error, MessageServeurNonConfigure(m_cheminPreferences));
        return nullptr;
    }
    if (const QString defaut = reglages.Defaut(); !defaut.isEmpty()) {
        m_echanges.Message(MessageKind::Error, defaut);
        return nullptr;
    }
    std::optional<QString> motDePasse = LitMotDePasseServeur();
    if (!motDePasse || motDePasse->isEmpty()) {
        if (!DemandeMotDePasse(QStringLiteral("Aucun mot de passe du serveur de devis n'est enregistré sur ce poste.")))
            return nullptr;
        // Read back from the store, so the connection uses what was actually saved. Nullopt here
        // means saving failed.
        motDePasse = LitMotDePasseServeur();
        if (!motDePasse) {
            m_echanges.Message(MessageKind::Error, QStringLiteral("Le mot de passe n'a pas pu être enregistré dans le coffre "
                                                       "du poste : le devis n'a pas été demandé."));
            return nullptr;
        }
    }
    return std::make_unique<TConnexionKelvoCloud>(reglages, *motDePasse);
}

bool TFrm_ChiffrageRapide::DemandeMotDePasse(const QString &raison)
{
    const TReglagesServeurKelvoCloud reglages = LitReglagesServeurKelvoCloud(m_cheminPreferences);
    // The settings are read again to name the user and the host in the prompt. Without an input
    // callback, no password is given.
    const std::optional<QString> motDePasse =
        saisieMotDePasse ? saisieMotDePasse(raison + QStringLiteral("\n\nMot de passe de l'utilisateur « %1 » sur %2 :")
                                                         .arg(reglages.Utilisateur, reglages.Hote))
                         : std::nullopt;
    if (!motDePasse || motDePasse->isEmpty())
        return false;
    // True only when the typed password could be saved.
    return EnregistreMotDePasseServeur(*motDePasse);
}

void TFrm_ChiffrageRapide::MotDePasseRefuse()
{
    // A refused password is never sent again: without a new one, the next
    // request asks for it.
    EnregistreMotDePasseServeur(QString());
    // If the user gives a new password, the last request is replayed through a copy of it. The
    // zero-delay timer runs it on the next turn of the event loop, after the failed chain has
    // returned.
    if (!DemandeMotDePasse(QStringLiteral("Le serveur de devis a refusé le mot de passe. Tapez-le à nouveau : la "
                                          "demande reprendra aussitôt.")))
        return;
    // Once the chain that failed has unwound.
    if (const auto demande = m_derniereDemande)
        QTimer::singleShot(0, this, demande);
}

void TFrm_ChiffrageRapide::MarqueModifie()
{
    // Without a project controller, nothing is marked.
    if (TControleurGestionProjet *controleur = ControleurGestionProjet())
        controleur->DefinitProjetModifie(true);
}

void TFrm_ChiffrageRapide::Message(MessageKind genre, const QString &texte)
{
    // Errors and warnings get their own boxes; every other kind is shown as information.
    switch (genre) {
    case MessageKind::Error: Platform::afficherErreur(texte); break;
    case MessageKind::Warning: {
        // A long list (the anomalies of a material list) goes into the box's
        // details, so that the box fits the screen.
        const qsizetype coupure = texte.indexOf(QLatin1String("\n\n"));
        // Example: a text with 20 lines whose first blank line starts at index 30 shows its first
        // 30 characters, and the rest after the blank line as details. A text starting with a
        // blank line (index 0) is shown whole.
        if (texte.count(QLatin1Char('\n')) > 12 && coupure > 0)
            Platform::afficherAvertissement(texte.left(coupure), texte.mid(coupure + 2));
        else
            Platform::afficherAvertissement(texte);
        break;
    }
    default: Platform::afficherInformation(texte); break;
    }
}
