#pragma once
// The decisions of the project page: its three states (start, header step,
// conduit lists), the study commands (new, open, save, leave) with the
// modified flag, the withdrawn-product checks and the save question that
// guard them, the last study folder kept in the preferences, and the commands
// on the conduits of the two lists and of the organisation tab. The current
// study is the process-wide BatimentEnCours; everything the page asks the user
// (questions, file choice, messages, a new name) goes through the asker, so
// the decisions run and are tested without a screen.
#include "Platform/Core/Messages.h"
#include "ProjectQuote/Engine/RemplacementVolets.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TBatimentTmx;
class TColonne;
class TCommandesGestionProjet;

// What the page asks the user.
class TDemandeurGestionProjet {
public:
    virtual ~TDemandeurGestionProjet() = default;
    // A confirmation with the buttons Yes, No and Cancel.
    virtual Platform::Answer Question(const QString &texte) = 0;
    // An information with the buttons Yes and No.
    virtual Platform::Answer QuestionOuiNon(const QString &texte) = 0;
    // An information, warning or error with OK.
    virtual void Message(Platform::MessageKind genre, const QString &texte) = 0;
    // The open dialog in that folder; empty when cancelled.
    virtual QString FichierAOuvrir(const QString &dossier) = 0;
    // The save dialog in that folder, proposing that name (without
    // extension); it asks before replacing a file. Empty when cancelled.
    virtual QString FichierAEnregistrer(const QString &dossier, const QString &nom) = 0;
    // An input box; nothing when cancelled.
    virtual std::optional<QString> Saisie(const QString &titre, const QString &invite, const QString &defaut) = 0;
};

enum class TEtatPageProjet {
    Depart,  // banner and the two start tiles, nothing else
    Entete,  // a new study: toolbar, header with "Etape Suivante", a picture instead of the lists
    Listes,  // toolbar, header and the pager with the conduit lists
};

// The header fields the page edits.
struct TEnteteEtude {
    QString NomEtude, Commentaire, Date, Emetteur, Destinataire;
    bool TransfoPlenum = true;
};

struct TConfigurationGestionProjet {
    QString cheminPreferences;       // "PreferenceUtilisateur.dat"; empty: the folder is not kept
    QString fichierLibelles;         // "Lib_comp.csv" of the data folder
    QString versionProgramme;        // compared with a study's and written into it
    std::function<QString()> dossierProjets; // the studies folder, default of every dialog
    TCommandesGestionProjet *commandes = nullptr; // the forms' commands; nullptr: the program's registry
};

// Labels the conduit engine needs, up to element code 149.
inline constexpr int kNombreLibellesComposants = 149;
// The largest conduit number of a type.
inline constexpr int kNombreMaxConduits = 127;

class TControleurGestionProjet {
public:
    TControleurGestionProjet(TDemandeurGestionProjet &demandeur, TConfigurationGestionProjet configuration);
    ~TControleurGestionProjet();
    TControleurGestionProjet(const TControleurGestionProjet &) = delete;
    TControleurGestionProjet &operator=(const TControleurGestionProjet &) = delete;

    void DefinitDemandeur(TDemandeurGestionProjet &demandeur) { m_demandeur = &demandeur; }

    TEtatPageProjet Etat() const { return m_etat; }
    // Changes not yet saved: set by every change command, by the quote form
    // and the server's answers; cleared by a save, a new or opened study and
    // the answers of the save question.
    bool ProjetModifie() const { return m_projetModifie; }
    void DefinitProjetModifie(bool modifie) { m_projetModifie = modifie; }
    // The main window's caption: "Gestion projet : " and the study's name,
    // "Tromalyxe" on the start state.
    QString Titre() const;
    // Initial folder of the open and save dialogs ("AncienRep").
    QString DernierRepertoire() const { return m_dernierRepertoire; }

    // Page ------------------------------------------------------------------
    // The page is shown. premierLancement: entered from the start page (the
    // main window's flag). On entering without a study: the start state, the
    // element labels loaded, the flag cleared. Coming back (from the column
    // page, or shown again with a study): the lists. Then the last folder is
    // read, and a study named on the command line is opened and forgotten.
    void Afficher(bool premierLancement);
    // Leaves the page: the checks and the save question when the study has
    // changes and a conduit; true when left (study and labels released).
    bool Fermer();

    // Study commands --------------------------------------------------------
    // "Nouveau": the checks in the order A, C, B, each that finds showing its
    // own list and asking whether to drop the study unsaved (a No to any
    // stops); when none finds and the study has changes and a conduit, the
    // save question. True when the new study was made (header step).
    bool NouveauProjet();
    // "Ouvrir": the checks, the open dialog, the opening; the folder of the
    // chosen file is kept. True when a study was opened.
    bool OuvrirProjet();
    // Reads the file into a new study; only a readable file replaces the
    // current one, after the save question (whose Cancel cancels the opening)
    // when the current study has changes and a conduit. An unreadable file is
    // reported with the reader's reason and changes nothing.
    bool OuvreProjet(const QString &fichier);
    // "Enregistrer" (parUtilisateur) or the save question's Yes: the save
    // dialog and the writing. A withdrawn product blocks the button's save.
    // A failed save is reported and changes nothing.
    bool EnregistrerProjet(bool parUtilisateur = true);
    // "Etape Suivante": from the header step to the lists.
    void EtapeSuivante();
    // A header field typed or the connection-piece box clicked.
    void ModifieEntete(const TEnteteEtude &entete);
    // Before quoting: when the study holds withdrawn products, says that
    // nothing was quoted, lists every one with its conduit and level, and
    // how to replace them; true then (no quote may start).
    bool ProduitsRetiresBloquants();

    // Conduit lists (type 0 extraction, 1 air supply) -------------------------
    // The conduit of that type and number; nullptr when none.
    TColonne *Conduit(uint8_t type, int numero) const;
    // Rows of a type's grid: conduit n in row n.
    int NombreConduits(uint8_t type) const;
    // A click or right click on a row: the hand-over pair.
    void SelectionneConduit(uint8_t type, int numero);
    // "Nouveau Conduit": number n + 1, then opened as a double click does.
    // The number; 0 when refused (127 conduits already) or when its set-up
    // dialog was cancelled (the conduit then goes again).
    int NouveauConduit(uint8_t type);
    // "Supprimer Conduit", after the confirmation. True when deleted.
    bool SupprimeConduit(uint8_t type, int numero);
    // "Copier Conduit": marks the conduit (nothing when there is none).
    void CopieConduit(uint8_t type, int numero);
    bool ConduitCopie(uint8_t type) const { return MarqueCopie(type) != nullptr; }
    // "Coller Conduit": a copy of the marked conduit at the end of the list,
    // not opened. Its number, 0 when nothing was pasted.
    int ColleConduit(uint8_t type);
    // "Renommer le conduit" is offered on the handed-over conduit when it is
    // of that grid's type.
    bool RenommageDisponible(uint8_t type) const;
    // The input box; a blank answer keeps the old name. True when the box was shown.
    bool RenommeConduit(uint8_t type);
    // Double click: hands the conduit over to the column page, through the
    // set-up dialog for a conduit without floors. True when the column page
    // was shown; false when there is no such conduit, the dialog was
    // cancelled or the column page is not part of the program (the dialog,
    // when it is, still sets the conduit up).
    bool OuvreConduit(uint8_t type, int numero);
    // Whether a conduit can be shown at all (the column page registered).
    bool OuvertureConduitDisponible() const;

    // Organisation tab ------------------------------------------------------
    void AjouteConduitsOrdre(const std::vector<uint16_t> &index);
    void EnleveConduitsOrdre(const std::vector<uint16_t> &ordres);
    void ToutAjouterOrdre();
    void ToutEnleverOrdre();
    // The "Inversé" box of every row of the print order (order, ticked).
    void DefinitConduitsInverses(const std::vector<std::pair<uint16_t, bool>> &lignes);

    // Shutter range replacement ("Remplacer Dujamirs par Krabels") ----------
    // Nothing without a conduit; "Pas de Dujamirs." without placed Dujamir;
    // otherwise the question, the replacement, its warning. The run's outcome,
    // nothing when it did not run.
    std::optional<TBilanRemplacement> RemplaceDujamirs(const TLstVolets &volets, TListesResultatsVolets &resultats,
                                                       TCodesVoletsRecherche *codes = nullptr);

private:
    // Whether the study holds a withdrawn product.
    bool TrouveProduitRetire() const;
    // The one question before the study is dropped unsaved with withdrawn
    // products in it.
    enum class QuestionRetires { SansObjet, Accepte, Refuse };
    QuestionRetires DemandeAbandonProduitsRetires();
    // The save question; true to go on (saved or discarded).
    bool QuestionSauvegarde();
    bool ModifieAvecConduit() const;
    void MemoriseDernierRepertoire(const QString &fichier);
    void LitDernierRepertoire();
    void ChargeLibelles();
    void OublieSelection();
    void EtudeRemplacee();
    TColonne *MarqueCopie(uint8_t type) const;
    // The number a new conduit of that type takes; 0, after telling why, when
    // the type already has the largest number of conduits.
    int NumeroSuivant(uint8_t type, const QString &refus);
    TCommandesGestionProjet &Commandes() const;

    TDemandeurGestionProjet *m_demandeur;
    TConfigurationGestionProjet m_configuration;
    TEtatPageProjet m_etat = TEtatPageProjet::Depart;
    bool m_projetModifie = false;
    bool m_libellesCharges = false;
    QString m_dernierRepertoire;
    // The copied conduit of each list: the conduit itself, not its row.
    TColonne *m_copie[2] = {nullptr, nullptr};
};

// The page's controller, for the forms that set the modified flag or run the
// checks (the quote form and its server answers); nullptr when the project
// page is not part of the program.
TControleurGestionProjet *ControleurGestionProjet();
