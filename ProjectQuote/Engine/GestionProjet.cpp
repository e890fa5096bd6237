/*
 * Drives the project page. One controller holds the current study's page state, the changed flag,
 * the conduit selection and the two copy marks, and turns each page command into checks, questions
 * through the requester and changes to the study. Opening, creating and closing share the same
 * guard: withdrawn-product checks first, then the save question when a changed study has conduits.
 * Conduit commands look conduits up by type and number and hand their set-up and opening to the
 * configured commands, while commands that change the study set m_projetModifie for those guards
 * to read.
 */
#include "ProjectQuote/Engine/GestionProjet.h"

#include "PressureDrop/Engine/LibellesComposants.h"
#include "ProjectQuote/Engine/CommandesGestionProjet.h"
#include "ProjectQuote/Engine/OrganisationConduits.h"
#include "ProjectQuote/Engine/ProduitsRetires.h"
#include "StudyModel/Engine/Etude/EtudeEnCours.h"
#include "StudyModel/Engine/Etude/FichierEtude.h"
#include "StudyModel/Engine/Shell/FichierIni.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

using Platform::Answer;
using Platform::MessageKind;

namespace {

// The controller that ControleurGestionProjet returns: the most recently constructed one, or null
// once it is destroyed.
TControleurGestionProjet *g_controleur = nullptr;

// Section and key in the preferences INI file that hold the last folder used to open or save a
// study.
const QString kSectionPreferences = QStringLiteral("ParametresTx");
const QString kCleDernierRepertoire = QStringLiteral("AncienRep");

QString DossierAvecSeparateur(const QString &dossier)
{
    // Stored and offered folders always end in '/': "/data/Etudes" becomes "/data/Etudes/".
    return dossier.endsWith(QLatin1Char('/')) ? dossier : dossier + QLatin1Char('/');
}

// An empty path counts as missing rather than as the working folder.
bool DossierExiste(const QString &dossier) { return !dossier.isEmpty() && QFileInfo(dossier).isDir(); }

QString TypeConduitPluriel(uint8_t type)
{
    // Type 0 is the extraction kind; every other value reads as air supply.
    return type == 0 ? QStringLiteral("conduits d'extraction") : QStringLiteral("conduits d'amenée d'air");
}

} // namespace

TControleurGestionProjet *ControleurGestionProjet() { return g_controleur; }

TControleurGestionProjet::TControleurGestionProjet(TDemandeurGestionProjet &demandeur,
                                                   TConfigurationGestionProjet configuration)
    : m_demandeur(&demandeur)
    , m_configuration(std::move(configuration))
{
    if (!m_configuration.dossierProjets)
        m_configuration.dossierProjets = [] { return GetRepertoireMesProjets(); };
    // Registered last, once the configuration is complete. The destructor clears it only if no
    // newer controller has taken its place.
    g_controleur = this;
}

TControleurGestionProjet::~TControleurGestionProjet()
{
    if (g_controleur == this)
        g_controleur = nullptr;
}

TCommandesGestionProjet &TControleurGestionProjet::Commandes() const
{
    // Without configured commands the shared CommandesGestionProjet() is used, so callers always
    // get an object.
    return m_configuration.commandes != nullptr ? *m_configuration.commandes : CommandesGestionProjet();
}

QString TControleurGestionProjet::Titre() const
{
    if (m_etat == TEtatPageProjet::Depart || BatimentEnCours == nullptr)
        return QStringLiteral("Tromalyxe");
    return QStringLiteral("Gestion projet : ") + BatimentEnCours->NomEtude;
}

// Page ----------------------------------------------------------------------

void TControleurGestionProjet::Afficher(bool premierLancement)
{
    // Only a first launch without a study loads the labels, and only once until Fermer clears
    // them; the changed flag starts false.
    if (premierLancement && BatimentEnCours == nullptr) {
        if (!m_libellesCharges)
            ChargeLibelles();
        m_projetModifie = false;
        m_etat = TEtatPageProjet::Depart;
    } else if (BatimentEnCours == nullptr) {
        m_etat = TEtatPageProjet::Depart;
    } else if (m_etat != TEtatPageProjet::Entete) {
        m_etat = TEtatPageProjet::Listes;
    }
    LitDernierRepertoire();
    // The file named on the command line is opened at the first display that finds it. OuvreProjet
    // clears the name before reading, so a failed opening is not tried again.
    if (!FichierEtudeLigneDeCommande.isEmpty()) {
        const QString fichier = FichierEtudeLigneDeCommande; // the opening forgets it
        OuvreProjet(fichier);
    }
}

bool TControleurGestionProjet::Fermer()
{
    // Questions are asked only for a changed study with conduits. A withdrawn product brings its
    // own question, and a Yes drops the changes without the save question; otherwise the save
    // question decides.
    if (ModifieAvecConduit()) {
        const QuestionRetires question = DemandeAbandonProduitsRetires();
        if (question == QuestionRetires::Refuse)
            return false;
        if (question == QuestionRetires::SansObjet && !QuestionSauvegarde())
            return false;
    }
    LibereBatiment();
    OublieSelection();
    m_projetModifie = false;
    m_etat = TEtatPageProjet::Depart;
    // The labels are cleared with the study, and m_libellesCharges set to false makes the next
    // first display load them again.
    ListeLibellesComposants().clear();
    m_libellesCharges = false;
    return true;
}

void TControleurGestionProjet::ChargeLibelles()
{
    // Set before loading, so a missing or short file warns once rather than at every display.
    m_libellesCharges = true;
    QStringList &libelles = ListeLibellesComposants();
    const QString fichier = QDir::toNativeSeparators(m_configuration.fichierLibelles);
    // Two cases warn: a file that is missing or unreadable, and a readable file with fewer lines
    // than kNombreLibellesComposants.
    if (!ChargeLibellesComposants(m_configuration.fichierLibelles, libelles)) {
        m_demandeur->Message(MessageKind::Warning,
                             QStringLiteral("Le fichier des libellés des éléments de conduit « %1 » est introuvable "
                                            "ou illisible : les éléments n'auront pas de libellé dans les détails "
                                            "de calcul. Réinstallez le programme pour le retrouver.")
                                 .arg(fichier));
    } else if (libelles.size() < kNombreLibellesComposants) {
        m_demandeur->Message(MessageKind::Warning,
                             QStringLiteral("Le fichier des libellés des éléments de conduit « %1 » ne compte que %2 "
                                            "lignes sur %3 : les éléments suivants n'auront pas de libellé dans les "
                                            "détails de calcul. Réinstallez le programme pour le compléter.")
                                 .arg(fichier)
                                 .arg(libelles.size())
                                 .arg(kNombreLibellesComposants));
    }
}

// Checks and questions --------------------------------------------------------

bool TControleurGestionProjet::TrouveProduitRetire() const
{
    // Asks nothing and shows nothing: one check in kOrdreControlesRetires that finds a conduit is
    // enough.
    for (const TControleRetire controle : kOrdreControlesRetires)
        if (!ConduitsProduitsRetires(BatimentEnCours, controle).isEmpty())
            return true;
    return false;
}

TControleurGestionProjet::QuestionRetires TControleurGestionProjet::DemandeAbandonProduitsRetires()
{
    // Every withdrawn product in one list and one question, so that the user
    // answers once for the whole study.
    const QString question = QuestionProduitsRetires(BatimentEnCours);
    // SansObjet tells callers that no withdrawn product was found, so the save question still
    // applies. Accepte means the user agreed to drop the study as it stands.
    if (question.isEmpty())
        return QuestionRetires::SansObjet;
    return m_demandeur->QuestionOuiNon(question) == Answer::Yes ? QuestionRetires::Accepte : QuestionRetires::Refuse;
}

bool TControleurGestionProjet::ProduitsRetiresBloquants()
{
    // The first check that finds lists its conduits; the later ones do not run.
    for (const TControleRetire controle : kOrdreControlesRetires) {
        const QStringList conduits = ConduitsProduitsRetires(BatimentEnCours, controle);
        if (!conduits.isEmpty()) {
            m_demandeur->Message(MessageKind::Information, MessageProduitsRetires(controle, conduits, false));
            return true;
        }
    }
    return false;
}

bool TControleurGestionProjet::QuestionSauvegarde()
{
    // Yes saves with parUtilisateur false, which skips the refusal check in EnregistrerProjet. No
    // clears the changed flag. Any other answer, such as a cancel, keeps the study.
    switch (m_demandeur->Question(QStringLiteral("Voulez-vous sauvegarder votre projet actuel ?"))) {
    case Answer::Yes:
        // A cancelled or failed save keeps the study on the page.
        return EnregistrerProjet(false);
    case Answer::No:
        m_projetModifie = false;
        return true;
    default:
        return false;
    }
}

bool TControleurGestionProjet::ModifieAvecConduit() const
{
    // A changed study with no conduit is dropped without asking.
    return m_projetModifie && BatimentEnCours != nullptr && BatimentEnCours->Count() > 0;
}

// Study commands ----------------------------------------------------------------

void TControleurGestionProjet::OublieSelection()
{
    // Both copy marks are cleared because they point into the study being replaced.
    m_copie[0] = m_copie[1] = nullptr;
    NumColonneEnCours = 0;
    TypeColonneEnCours = 0;
}

void TControleurGestionProjet::EtudeRemplacee()
{
    OublieSelection();
    m_projetModifie = false;
    // Callers run this after the new study is in place.
    Commandes().execute(CommandeGestionProjet::EtudeRemplacee);
}

bool TControleurGestionProjet::NouveauProjet()
{
    // Each check that finds a withdrawn product shows its own list and asks
    // whether to drop the study unsaved; all of them ask, and a No to any one
    // keeps the study.
    bool trouve = false;
    bool refuse = false;
    for (const TControleRetire controle : kOrdreControlesRetires) {
        const QStringList conduits = ConduitsProduitsRetires(BatimentEnCours, controle);
        if (conduits.isEmpty())
            continue;
        trouve = true;
        if (m_demandeur->QuestionOuiNon(MessageProduitsRetires(controle, conduits, true)) != Answer::Yes)
            refuse = true;
    }
    if (refuse)
        return false;
    // Changes that nothing stops from being saved are not thrown away
    // unasked: the save question decides, as when the page is left.
    if (!trouve && ModifieAvecConduit() && !QuestionSauvegarde())
        return false;
    // A new study starts with OptionKrabelsUniquement true except in the internal version;
    // OuvreProjet may then take the file's value instead.
    OptionKrabelsUniquement = !VersionInterne;
    DefinitBatimentEnCours(std::make_unique<TBatimentTmx>(1));
    // A new study opens on the header page, and EtapeSuivante moves it on.
    m_etat = TEtatPageProjet::Entete;
    EtudeRemplacee();
    return true;
}

bool TControleurGestionProjet::OuvrirProjet()
{
    // Asked before the file dialog. After a Yes, OuvreProjet skips the save question because
    // TrouveProduitRetire finds the same product.
    if (DemandeAbandonProduitsRetires() == QuestionRetires::Refuse)
        return false;
    const QString fichier = m_demandeur->FichierAOuvrir(m_dernierRepertoire);
    if (fichier.isEmpty())
        return false;
    const bool ouvert = OuvreProjet(fichier);
    // The folder is remembered even when the file could not be read.
    MemoriseDernierRepertoire(fichier);
    return ouvert;
}

bool TControleurGestionProjet::OuvreProjet(const QString &fichierDemande)
{
    const QString fichier = fichierDemande;
    FichierEtudeLigneDeCommande.clear();
    // The file is read before any question, so an unreadable file or one from a newer version
    // leaves the current study and its changes untouched.
    TResultatLectureEtude lecture = LitFichierEtude(fichier, m_configuration.versionProgramme);
    if (!lecture.Reussi()) {
        // A study from a newer program version is shown as information; any other failure is shown
        // as an error.
        m_demandeur->Message(lecture.echec == TEchecEtude::VersionPlusRecente ? MessageKind::Information
                                                                               : MessageKind::Error,
                             lecture.message);
        return false;
    }
    // The current study's changes: a withdrawn product found by the silent
    // checks drops them (the user already chose to leave it unsaved),
    // otherwise the save question decides.
    if (ModifieAvecConduit() && !TrouveProduitRetire() && !QuestionSauvegarde())
        return false;
    OptionKrabelsUniquement = !VersionInterne;
    // The file's own setting, when it has one, overrides the default taken from VersionInterne.
    if (lecture.optionKrabelsUniquement.has_value())
        OptionKrabelsUniquement = *lecture.optionKrabelsUniquement;
    DefinitBatimentEnCours(std::move(lecture.etude));
    DefinitFichierBatimentEnCours(fichier);
    // Normalised before the lists are shown, since NombreConduits counts on numbers running 1..n
    // once a study is opened.
    NormaliseConduits(*BatimentEnCours);
    m_etat = TEtatPageProjet::Listes;
    EtudeRemplacee();
    return true;
}

bool TControleurGestionProjet::EnregistrerProjet(bool parUtilisateur)
{
    if (BatimentEnCours == nullptr)
        return false;
    if (parUtilisateur) {
        // Only a save the user asked for can be refused; the save question skips this check.
        const QString refus = MessageEnregistrementRefuse(BatimentEnCours);
        if (!refus.isEmpty()) {
            m_demandeur->Message(MessageKind::Warning, refus);
            return false;
        }
    }
    TBatimentTmx &etude = *BatimentEnCours;
    // A folder saved on another machine (a Windows path) is not offered.
    const QString dossier = DossierExiste(etude.RepSauvegarde) ? etude.RepSauvegarde : m_configuration.dossierProjets();
    // The proposed name is the last save name without its extension, or the study name when the
    // study was never saved; both are cleaned for use as a file name.
    const QString nom = etude.NomSauvegarde.isEmpty() ? NettoieNomFichier(etude.NomEtude)
                                                      : NettoieNomFichier(SupprimeExtension(etude.NomSauvegarde));
    QString fichier = m_demandeur->FichierAEnregistrer(dossier, nom);
    if (fichier.isEmpty())
        return false;
    // A name without a suffix gets ".etx". A name such as "Bat.2" already has the suffix "2" and
    // is kept as typed.
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QStringLiteral(".etx");

    const QFileInfo info(fichier);
    const QString repAvant = etude.RepSauvegarde;
    const QString nomAvant = etude.NomSauvegarde;
    // The study carries its new location while it is written. On failure both fields are restored,
    // so the study still points at its last good save.
    etude.RepSauvegarde = DossierAvecSeparateur(info.absolutePath());
    etude.NomSauvegarde = info.fileName();
    QString erreur;
    if (!EnregistreEtude(etude, fichier, m_configuration.versionProgramme, OptionKrabelsUniquement, &erreur)) {
        etude.RepSauvegarde = repAvant;
        etude.NomSauvegarde = nomAvant;
        m_demandeur->Message(MessageKind::Error, erreur);
        return false;
    }
    m_projetModifie = false;
    DefinitFichierBatimentEnCours(fichier);
    MemoriseDernierRepertoire(fichier);
    return true;
}

void TControleurGestionProjet::EtapeSuivante()
{
    if (m_etat != TEtatPageProjet::Entete)
        return;
    // An unnamed study gets a default name when it leaves the header page, and counts as changed
    // from then on.
    if (BatimentEnCours != nullptr && BatimentEnCours->NomEtude.isEmpty())
        BatimentEnCours->NomEtude = QStringLiteral("Nouvelle Etude");
    m_etat = TEtatPageProjet::Listes;
    m_projetModifie = true;
}

void TControleurGestionProjet::ModifieEntete(const TEnteteEtude &entete)
{
    if (BatimentEnCours == nullptr)
        return;
    BatimentEnCours->NomEtude = entete.NomEtude;
    BatimentEnCours->Commentaire = entete.Commentaire;
    BatimentEnCours->Date = entete.Date;
    BatimentEnCours->Emetteur = entete.Emetteur;
    BatimentEnCours->Destinataire = entete.Destinataire;
    BatimentEnCours->TransfoPlenum = entete.TransfoPlenum;
    // Marked changed even when the fields hold the same values as before.
    m_projetModifie = true;
}

void TControleurGestionProjet::MemoriseDernierRepertoire(const QString &fichier)
{
    const QString dossier = DossierAvecSeparateur(QFileInfo(fichier).absolutePath());
    // Without a preferences path, the folder is kept only for this session.
    if (!m_configuration.cheminPreferences.isEmpty())
        TFichierIni(m_configuration.cheminPreferences).WriteString(kSectionPreferences, kCleDernierRepertoire, dossier);
    m_dernierRepertoire = dossier;
}

void TControleurGestionProjet::LitDernierRepertoire()
{
    QString dossier;
    if (!m_configuration.cheminPreferences.isEmpty())
        dossier = TFichierIni(m_configuration.cheminPreferences)
                      .ReadString(kSectionPreferences, kCleDernierRepertoire, QString());
    // A folder of another machine, or one removed since, gives the studies folder.
    m_dernierRepertoire = DossierExiste(dossier) ? dossier : m_configuration.dossierProjets();
}

// Conduit lists -------------------------------------------------------------------

TColonne *TControleurGestionProjet::Conduit(uint8_t type, int numero) const
{
    // Numbers start at 1, so 0 or less finds nothing; otherwise the first conduit matching both
    // type and number is returned.
    if (BatimentEnCours == nullptr || numero <= 0)
        return nullptr;
    for (TColonne *c : *BatimentEnCours)
        if (c->TypeColonne == type && c->NumColonne == numero)
            return c;
    return nullptr;
}

int TControleurGestionProjet::NombreConduits(uint8_t type) const
{
    // Numbers run 1..n without gaps once a study is opened; should one be
    // missing, its row stays empty rather than hiding the last conduit.
    int nombre = 0, plusGrand = 0;
    if (BatimentEnCours != nullptr)
        for (const TColonne *c : *BatimentEnCours)
            if (c->TypeColonne == type) {
                ++nombre;
                plusGrand = std::max(plusGrand, static_cast<int>(c->NumColonne));
            }
    // Example: numbers 1, 2 and 4 give a count of 3 and a largest number of 4, so there are four
    // rows with row 3 empty.
    return std::max(nombre, plusGrand);
}

TColonne *TControleurGestionProjet::MarqueCopie(uint8_t type) const
{
    // type indexes m_copie, which has two slots, so only 0 and 1 are accepted.
    if (type > 1 || m_copie[type] == nullptr || BatimentEnCours == nullptr)
        return nullptr;
    // The mark is trusted only while the conduit is still in the study.
    for (TColonne *c : *BatimentEnCours)
        if (c == m_copie[type] && c->TypeColonne == type)
            return c;
    return nullptr;
}

void TControleurGestionProjet::SelectionneConduit(uint8_t type, int numero)
{
    // Clamped to 0..kNombreMaxConduits before narrowing to the 8-bit field; -3 becomes 0, which
    // selects no conduit.
    NumColonneEnCours = static_cast<uint8_t>(std::clamp(numero, 0, kNombreMaxConduits));
    TypeColonneEnCours = type;
}

int TControleurGestionProjet::NumeroSuivant(uint8_t type, const QString &refus)
{
    // 0 serves as the refusal value because conduit numbers start at 1.
    const int numero = NombreConduits(type) + 1;
    if (numero <= kNombreMaxConduits)
        return numero;
    m_demandeur->Message(MessageKind::Warning,
                         QStringLiteral("L'étude compte déjà %1 %2, le plus grand nombre possible : %3")
                             .arg(kNombreMaxConduits)
                             .arg(TypeConduitPluriel(type), refus));
    return 0;
}

int TControleurGestionProjet::NouveauConduit(uint8_t type)
{
    if (BatimentEnCours == nullptr || type > 1)
        return 0;
    const int numero = NumeroSuivant(type, QStringLiteral("un nouveau conduit ne peut pas y être ajouté."));
    if (numero == 0)
        return 0;
    // The previous selection is saved so a cancelled set-up can put it back.
    const uint8_t numeroAvant = NumColonneEnCours;
    const uint8_t typeAvant = TypeColonneEnCours;
    auto nouveau = std::make_unique<TColonne>(static_cast<int8_t>(numero), type, BatimentEnCours);
    TColonne *conduit = nouveau.get();
    BatimentEnCours->Add(std::move(nouveau));
    SelectionneConduit(type, numero);
    // A new conduit has no floors, so OuvreConduit runs its set-up first.
    OuvreConduit(type, numero);
    // Its set-up cancelled, the conduit would be stored without floors, fan
    // row or sizes, which no calculation can walk: it goes again, and the
    // study, the hand-over pair and the changed state are those before the
    // command. It is the last conduit of the study and of its type, so no
    // other conduit's number or index moves.
    if (conduit->Count() == 0 && Commandes().InitialiserConduit()) {
        // Searched from the end, where Add placed it; only that one entry is deleted.
        for (int i = BatimentEnCours->Count() - 1; i >= 0; --i)
            if (BatimentEnCours->GetItem(i) == conduit) {
                BatimentEnCours->Delete(i);
                break;
            }
        NumColonneEnCours = numeroAvant;
        TypeColonneEnCours = typeAvant;
        // m_projetModifie keeps its earlier value, since OuvreConduit sets it only after a
        // successful set-up.
        return 0;
    }
    m_projetModifie = true;
    return numero;
}

bool TControleurGestionProjet::SupprimeConduit(uint8_t type, int numero)
{
    TColonne *conduit = Conduit(type, numero);
    if (conduit == nullptr)
        return false;
    if (m_demandeur->Question(QStringLiteral("Voulez-vous supprimer le conduit %1 ?").arg(conduit->NomColonne))
        != Answer::Yes)
        return false;
    // Cleared here because MarqueCopie compares addresses only, and a later conduit could reuse
    // this one's address.
    if (m_copie[type] == conduit)
        m_copie[type] = nullptr;
    SupprimeColonne(*BatimentEnCours, static_cast<int8_t>(numero), type);
    // The numbers after it moved down: the pair would name another conduit.
    NumColonneEnCours = 0;
    TypeColonneEnCours = 0;
    m_projetModifie = true;
    return true;
}

void TControleurGestionProjet::CopieConduit(uint8_t type, int numero)
{
    // A number that finds no conduit clears the mark, because Conduit returns null.
    if (type <= 1)
        m_copie[type] = Conduit(type, numero);
}

int TControleurGestionProjet::ColleConduit(uint8_t type)
{
    // Pasting uses the mark only while it still points at a conduit of the study.
    const TColonne *source = MarqueCopie(type);
    if (source == nullptr)
        return 0;
    const int numero =
        NumeroSuivant(type, QStringLiteral("la copie de « %1 » ne peut pas y être ajoutée.").arg(source->NomColonne));
    if (numero == 0)
        return 0;
    // The copy takes the next number and goes at the end; the selection stays where it was.
    auto copie = std::make_unique<TColonne>(static_cast<int8_t>(numero), type, BatimentEnCours);
    CopieColonne(*source, *copie);
    BatimentEnCours->Add(std::move(copie));
    m_projetModifie = true;
    return numero;
}

bool TControleurGestionProjet::RenommageDisponible(uint8_t type) const
{
    // Renaming needs the selected conduit to be of this type and still in the study.
    return TypeColonneEnCours == type && Conduit(type, NumColonneEnCours) != nullptr;
}

bool TControleurGestionProjet::RenommeConduit(uint8_t type)
{
    if (!RenommageDisponible(type))
        return false;
    TColonne *conduit = Conduit(type, NumColonneEnCours);
    const std::optional<QString> nom =
        m_demandeur->Saisie(QStringLiteral("Renommer le conduit"),
                            QStringLiteral("Saisir le nouveau nom du conduit ") + conduit->NomColonne,
                            conduit->NomColonne);
    // A cancelled or blank entry keeps the old name. Even so, the study is marked changed, and the
    // call returns true in every case that passes the check above.
    if (nom.has_value() && !nom->trimmed().isEmpty())
        conduit->NomColonne = *nom;
    m_projetModifie = true;
    return true;
}

bool TControleurGestionProjet::OuvertureConduitDisponible() const
{
    // True when an open command is configured; OuvreConduit needs it in both branches.
    return static_cast<bool>(Commandes().OuvrirConduit());
}

bool TControleurGestionProjet::OuvreConduit(uint8_t type, int numero)
{
    TColonne *conduit = Conduit(type, numero);
    if (conduit == nullptr)
        return false;
    // Selected first, so the selection moves even when the opening is then cancelled.
    SelectionneConduit(type, numero);
    const TCommandesGestionProjet &commandes = Commandes();
    if (conduit->Count() == 0) {
        // A conduit without floors is set up first; cancelled, the study is
        // as it was (not even marked changed): a conduit the study holds
        // stays in the list and the next double click asks again, a new one
        // goes again (NouveauConduit).
        if (!commandes.InitialiserConduit() || !commandes.InitialiserConduit()(*conduit, type))
            return false;
        m_projetModifie = true;
        // An initialised conduit also needs the open command. Without it, the set-up stays and the
        // study remains marked changed.
        if (!commandes.OuvrirConduit())
            return false;
    } else {
        if (!commandes.OuvrirConduit())
            return false;
        m_projetModifie = true;
        // An existing conduit is prepared before it is opened, when that command is configured.
        if (commandes.PreparerConduit())
            commandes.PreparerConduit()(*conduit, type);
    }
    commandes.OuvrirConduit()(*conduit, type);
    return true;
}

// Organisation tab -------------------------------------------------------------

void TControleurGestionProjet::AjouteConduitsOrdre(const std::vector<uint16_t> &index)
{
    // An empty selection returns early so nothing is marked changed; the :: call reaches the free
    // function of the same name.
    if (BatimentEnCours == nullptr || index.empty())
        return;
    ::AjouteConduitsOrdre(*BatimentEnCours, index);
    m_projetModifie = true;
}

void TControleurGestionProjet::EnleveConduitsOrdre(const std::vector<uint16_t> &ordres)
{
    if (BatimentEnCours == nullptr || ordres.empty())
        return;
    ::EnleveConduitsOrdre(*BatimentEnCours, ordres);
    m_projetModifie = true;
}

void TControleurGestionProjet::ToutAjouterOrdre()
{
    // With nothing to move, the changed flag is left alone.
    if (BatimentEnCours == nullptr || LignesIndex(*BatimentEnCours).empty())
        return;
    ::ToutAjouterOrdre(*BatimentEnCours);
    m_projetModifie = true;
}

void TControleurGestionProjet::ToutEnleverOrdre()
{
    if (BatimentEnCours == nullptr || LignesOrdre(*BatimentEnCours).empty())
        return;
    ::ToutEnleverOrdre(*BatimentEnCours);
    m_projetModifie = true;
}

void TControleurGestionProjet::DefinitConduitsInverses(const std::vector<std::pair<uint16_t, bool>> &lignes)
{
    if (BatimentEnCours == nullptr)
        return;
    for (const auto &[ordre, inverse] : lignes)
        if (DefinitConduitInverse(*BatimentEnCours, ordre, inverse))
            m_projetModifie = true;
}

// Range replacement -------------------------------------------------------------

std::optional<TBilanRemplacement> TControleurGestionProjet::RemplaceDujamirs(const TLstVolets &volets,
                                                                              TListesResultatsVolets &resultats,
                                                                              TCodesVoletsRecherche *codes)
{
    // With no study or no conduit, there is nothing to do and nothing is said.
    if (BatimentEnCours == nullptr || BatimentEnCours->Count() == 0)
        return std::nullopt;
    if (NombreVoletsDujamir(*BatimentEnCours) == 0) {
        m_demandeur->Message(MessageKind::Information, kMessagePasDeDujamirs);
        return std::nullopt;
    }
    // Declining leaves the study unchanged; after a Yes, the study is marked changed whatever the
    // bilan reports.
    if (m_demandeur->QuestionOuiNon(kQuestionRemplacementDujamirs) != Answer::Yes)
        return std::nullopt;
    TBilanRemplacement bilan = RemplaceDujamirsParKrabels(*BatimentEnCours, volets, resultats, codes);
    m_projetModifie = true;
    const QString avertissement = MessageBilanRemplacement(bilan);
    // The warning appears only when MessageBilanRemplacement has something to report.
    if (!avertissement.isEmpty())
        m_demandeur->Message(MessageKind::Warning, avertissement);
    return bilan;
}
