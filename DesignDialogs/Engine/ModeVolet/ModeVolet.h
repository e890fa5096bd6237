#pragma once
// The shutter selection mode without its screen: the inputs (one value
// record and an option store in the set-up dialogs' vocabulary), the working
// floor the inputs are copied into, the mode's own ten result lists, the
// catalogue rows of the last searches, the result grids, the choice of a
// size and the print request. The interlocks of the inputs are the
// transitions below; the form calls them and shows the record.
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"
#include "DesignDialogs/Engine/ModeVolet/GrillesModeVolet.h"
#include "DesignDialogs/Engine/ModeVolet/ImpressionModeVolet.h"
#include "DesignDialogs/Engine/ModeVolet/SaisiesModeVolet.h"
#include "DesignDialogs/Engine/PlagesSaisieModes.h"
#include "FanSelection/Engine/Catalogues/CatalogueGrilles.h"
#include "FanSelection/Engine/Catalogues/CatalogueVolets.h"
#include "PressureDrop/Engine/ResultatsVolets.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>

class TEtage;
class TParametresExpert;

// Where the mode finds its catalogues and settings.
struct TSourcesModeVolet {
    TParametresExpert *expert = nullptr;    // the run's expert parameters when null
    TLstVolets *volets = nullptr;           // the run's shutter catalogue when null
    const TLstGrilles *grilles = nullptr;   // the run's exterior grilles when null
    QString dossierDonnees;                 // the program's data folder when empty
};

class TModeVolet {
public:
    explicit TModeVolet(const TSourcesModeVolet &sources = {});
    ~TModeVolet();
    TModeVolet(const TModeVolet &) = delete;
    TModeVolet &operator=(const TModeVolet &) = delete;

    TSaisiesModeVolet s;
    TIndicesModeVolet indices;
    TOptionsInitCol &Options() { return *m_options; }
    const TOptionsInitCol &Options() const { return *m_options; }
    // The working floor; null while the mode is closed.
    TEtage *MonEtage() const { return m_etage.get(); }
    TListesResultatsVolets &Listes() { return m_listes; }
    const TModeleGrilleVolet &Grille(int onglet) const { return m_grilles[static_cast<std::size_t>(onglet)]; }
    TParametresExpert &Expert() const { return *m_expert; }
    TLstVolets &Volets() const { return *m_volets; }

    // Showing: a fresh floor (number 0, extraction, shutter), the default
    // inputs, the Krabel page in extraction, empty grids. Closing frees the
    // floor and empties the tunnel, ceiling and opening lists.
    void FormShow();
    void FormClose();

    // Grids ----------------------------------------------------------------
    void EffacerResultats();
    void AfficherResultats();
    // The first field the active page's search reads whose text is not a
    // value of its range (PlageModeVolet), with its message.
    TChampRefuse SaisieRefusee() const;
    // Search of the active page, then AfficherResultats; nothing when a
    // field is refused, whose message is returned (empty after a search).
    QString Recherche();
    // A click on row `ligne` (1 = first result) of a result grid: the size
    // becomes the floor's product and printing is enabled. False (nothing
    // chosen) for the header, an empty or "Pas de résultats" grid, or a
    // catalogue row the catalogue does not hold.
    bool Choisit(int onglet, int ligne);
    // The hint of a result cell (row from 1); empty when none.
    QString TexteBulle(int onglet, int ligne) const;

    // Working floor ------------------------------------------------------------
    void LectureSaisiesEtage();

    // Interlocks -------------------------------------------------------------
    // Changing the product page; true when the old-range notice of the
    // Dujamir page is to be shown now.
    bool ChangePage(int page);
    void ChangeSousPage(int page, int sousPage);
    // The "Extraction" and "Amenée d'air" buttons of the active page.
    void Extraction();
    void Amenee();
    // A mounting (0, 1, 2) of the Krabel or Dujamir page; the wall thickness
    // typed on that page.
    void Montage(int page, int montage);
    void SaisitParoi(int page, const QString &texte);
    // Tunnel mountings.
    void MontagePied();
    void MontageTrainasse();
    // The expert parameters' new velocity maximum: the bound of the
    // Dujamir, tunnel and Krabel velocities.
    void AppliqueVitesseMaxi(int maximum);
    // A flow typed, a velocity changed: the page's free-area label. A flow
    // whose field holds a text its range refuses is no flow: its label reads
    // 0, never the figure of the flow taken before.
    void MetAJourPassagesLibres();
    // The number field `nomChamp` now holds a text its range refuses
    // (`refuse`), or again one it takes or may still take. A refused text is
    // not taken (the record keeps the value before it), but nothing shown
    // comes from that value any more: the grids are cleared and the page's
    // free area counts no flow, and a refused wall thickness (`texte`) sets
    // the sleeve as the shutter reads that wall. Showing the form forgets
    // every refusal.
    void TexteRefuse(const QString &nomChamp, bool refuse, const QString &texte = QString());
    // The generic change handler of the inputs: clears the grids, reads the
    // floor, then the sender's own rule (its designed name).
    void Modifie(const QString &emetteur = QString());
    // An option check box or list of the tunnel and openings pages (and the
    // reservation box): reads the floor; the Fenlurk insulation and motor
    // also clear the grids.
    void OptionOuvrantOuZobu(const QString &emetteur);
    // "Grille" of the Dujamir page, the hidden grille list, the Krabel inner
    // pager, "Largeur sans contrainte".
    void ChangeGrilleDujamir(int indice);
    void ChangeGrillesEsthetiques(int indice);
    void GroupesGrilleKrabel();
    // Choice of opening; change of the result tab.
    void ChangeOuvrant(int ouvrant);
    void ChangeOngletResultat(int onglet);

    // Tunnel networks: the network (1 conduit > ceiling shutter, 2 ceiling
    // shutter > grille) prepared for the editor: the flow and, with a row
    // chosen in the tunnel grid, its size at both ends, in a copy; after the
    // editor's OK the copy replaces the floor's network and the search runs
    // again, the chosen row selected again.
    void PrepareReseauZobu(int mode, TReseau &copie) const;
    void ValideReseauZobu(int mode, const TReseau &edite);

    // Print ----------------------------------------------------------------
    // The sheet of the chosen size (printing enabled).
    TFicheVoletModeVolet FicheImpression() const;

private:
    void InitialiserValeursParDefaut();
    void AppliqueExtraction(bool amenee);
    void RegleManchon(int page, int montage);
    void ManchonSelonParoi(bool krabel, int W);
    bool ParoiRefusee(bool krabel, int &W) const;
    void RechercherDujamir();
    void RechercherKrabel();
    void RechercherZobu(bool plafond);
    void RechercherOuvrant(int ouvrant);
    void ChoixAutomatiqueZobu(int onglet);
    // No row of any grid shown chosen; printing disabled.
    void OublieChoix();
    double CoefficientBulle(int onglet) const;
    QString MotifSansResultat(int onglet) const;

    TParametresExpert *m_expert;
    TLstVolets *m_volets;
    const TLstGrilles *m_lstGrilles;
    QString m_dossierDonnees;
    std::unique_ptr<TOptionsInitCol> m_options;
    std::unique_ptr<TEtage> m_etage;
    TListesResultatsVolets m_listes;
    std::array<TModeleGrilleVolet, kNombreOngletsResultat> m_grilles;
    QHash<QString, QString> m_textesRefuses; // the fields holding a text their range refuses, with it
};
