#pragma once
// Commands of the project page whose work belongs to other forms: the column
// page and the conduit set-up dialog that a conduit opens in, the windows of
// the toolbar, the prints and the quote. Each form registers its commands when
// it is created; the project page disables (with a tooltip saying why) every
// control whose command nobody registered. Header only: a form of any layer
// includes it without linking the project page.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class TColonne;

enum class CommandeGestionProjet {
    Documentation,                  // "Docs": the documentation window (modal)
    Contact,                        // "Contact": the contact box (modal)
    ModeExpert,                     // "...": the expert parameters (modal)
    Devis,                          // "Devis": the quote command
    ImprimerColonnesExtraction,     // print menu "Colonnes Extraction"
    ImprimerColonnesAmenee,         // print menu "Colonnes Amenée d'air"
    ImprimerTolmuz,                 // print menu "Impressions de type Tolmuz"
    ImprimerScenarii,               // print menu "Impression des scénarii"
    ImprimerVentilateursExtraction, // print menu "Les ventilateurs" > "Extractions"
    ImprimerVentilateursAmenee,     // print menu "Les ventilateurs" > "Amenée d'air"
    ImprimerVentilateursTous,       // print menu "Les ventilateurs" > "Tous"
    ImprimerConduitsOrganises,      // organisation tab "Imprimer les conduits dans cet ordre"
    // Not a control: run after a new study is made or a study is opened, once
    // it is the current study (the expert parameters show its leak rate).
    EtudeRemplacee,
    // Not a control: another form changed the study header (the quote form);
    // the page shows it again.
    EnteteModifie,
    // Not a control: the page changed the study header; an open form that
    // shows it too (the quote form) shows it again.
    EnteteModifieDansLaPage,
    // Not a control: before a quote, the page's study name box, when empty,
    // shows "Nouvelle Etude"; the study's name is not changed.
    NomEtudeParDefaut,
};

class TCommandesGestionProjet {
public:
    using Action = std::function<void()>;
    // A conduit handed over, with its type (0 extraction, 1 air supply); the
    // hand-over pair NumColonneEnCours / TypeColonneEnCours names it too.
    using ActionConduit = std::function<void(TColonne &conduit, uint8_t type)>;
    using DialogueConduit = std::function<bool(TColonne &conduit, uint8_t type)>;

    void definit(CommandeGestionProjet commande, Action action)
    {
        m_actions[commande] = std::move(action);
        previent();
    }
    bool existe(CommandeGestionProjet commande) const
    {
        const auto it = m_actions.find(commande);
        return it != m_actions.end() && it->second;
    }
    // False when no form registered the command.
    bool execute(CommandeGestionProjet commande) const
    {
        const auto it = m_actions.find(commande);
        if (it == m_actions.end() || !it->second)
            return false;
        const Action action = it->second; // the action may register commands itself
        action();
        return true;
    }

    // Opening a conduit of the lists. A conduit that has floors is prepared
    // (the set-up dialog's fields the column page reads) and shown on the
    // column page; a new conduit, without floors, first goes through the
    // set-up dialog, which answers true when validated. OuvrirConduit shows
    // the column page itself (page 2 of the main window).
    void definitOuvertureConduit(ActionConduit ouvrirConduit)
    {
        m_ouvrirConduit = std::move(ouvrirConduit);
        previent();
    }
    void definitPreparationConduit(ActionConduit preparerConduit)
    {
        m_preparerConduit = std::move(preparerConduit);
        previent();
    }
    void definitInitialisationConduit(DialogueConduit initialiserConduit)
    {
        m_initialiserConduit = std::move(initialiserConduit);
        previent();
    }
    const ActionConduit &OuvrirConduit() const { return m_ouvrirConduit; }
    const ActionConduit &PreparerConduit() const { return m_preparerConduit; }
    const DialogueConduit &InitialiserConduit() const { return m_initialiserConduit; }

    // Observers told after every registration, so the page's controls follow
    // the forms created after it. The returned number removes the observer.
    int abonne(Action observateur)
    {
        m_observateurs[++m_dernierAbonne] = std::move(observateur);
        return m_dernierAbonne;
    }
    void desabonne(int abonnement) { m_observateurs.erase(abonnement); }

    // Forgets every command (tests; the program's forms live for the whole run).
    void vide()
    {
        m_actions.clear();
        m_ouvrirConduit = nullptr;
        m_preparerConduit = nullptr;
        m_initialiserConduit = nullptr;
        previent();
    }

private:
    void previent() const
    {
        const auto observateurs = m_observateurs; // an observer may unsubscribe
        for (const auto &[numero, observateur] : observateurs)
            if (observateur)
                observateur();
    }

    std::map<CommandeGestionProjet, Action> m_actions;
    ActionConduit m_ouvrirConduit;
    ActionConduit m_preparerConduit;
    DialogueConduit m_initialiserConduit;
    std::map<int, Action> m_observateurs;
    int m_dernierAbonne = 0;
};

// The program's registry.
inline TCommandesGestionProjet &CommandesGestionProjet()
{
    static TCommandesGestionProjet commandes;
    return commandes;
}
