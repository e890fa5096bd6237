#pragma once
// The option store of the conduit set-up dialog: the value of each of its
// controls and the state its rules set (enabled, visible, caption, items,
// spin bounds, pictures), by name and through typed accessors generated from
// the descriptor table. The column page copies a floor into the store and
// back, the material lists and prints read it, the shutter mode reuses its
// vocabulary: the store is the system's vocabulary of shutter options, shown
// or not. The dialog mirrors one store (OptionsInitCol()), built again from
// its conduit each time it opens; the column page keeps its own for the
// conduit it shows; the material lists and prints read the designed
// vocabulary (VocabulaireInitCol()), never what a dialog last showed.
//
// Two ways to change a control:
// - Definit*: as a program sets a control. Only the synchronised fields
//   follow (the four flows, the four velocities, the sleeves, the walls, the
//   lateral thicknesses, the offsets, the counter-frames).
// - Saisit / Clique / Choisit: as the user types, clicks or chooses: the same,
//   then the rules of that control (mountings, contacts, grilles, ratings,
//   opening product, clearing the column page's results...).
// The rules are also public methods, named after the control they serve, for
// the column page that calls them without a click.
#include "DesignDialogs/Engine/InitCol/DescripteursInitCol.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TParametresExpert;

struct TEtatControle {
    QString texte;      // fields
    int valeur = 0;     // spin value, 0/1 of a box or radio, index of a list (-1 none), picture index
    bool actif = true;
    bool visible = true;
    QString legende;    // caption (a picture's file name)
    QStringList items;  // items of a list or choice
    int mini = 0, maxi = 0; // spin bounds
    bool borne = false;     // a spin kept within mini..maxi (false: no bounds)
};

// Product pages of the pager, in order, and their two sub-pages.
enum TPageInitCol : int { PageKrabel = 0, PageDujamir = 1, PageTunnel = 2, PageOuvrant = 3 };
enum TSousPageInitCol : int { SousPageDonnees = 0, SousPageOptions = 1 };
inline constexpr int kNombrePagesInitCol = 4;

class TOptionsInitCol : public QObject {
    Q_OBJECT
public:
    // expert: the settings whose shutter thickness and velocity maximum the
    // rules read (the run's instance by default).
    explicit TOptionsInitCol(TParametresExpert *expert = nullptr, QObject *parent = nullptr);

    // Every control back to its designed state.
    void Reinitialise();
    // Every control, the pager and the conduit type as another store holds
    // them (the rules are not run again).
    void CopieEtatDe(const TOptionsInitCol &autre);

    // State by control -------------------------------------------------------
    const TEtatControle &Etat(TControleInitCol id) const { return m_etats[static_cast<std::size_t>(id)]; }
    // The control of that designed name; nullptr when there is none.
    const TEtatControle *Etat(const QString &nom) const;
    QString Texte(TControleInitCol id) const { return Etat(id).texte; }
    int Valeur(TControleInitCol id) const { return Etat(id).valeur; }
    bool Coche(TControleInitCol id) const { return Etat(id).valeur != 0; }
    int Indice(TControleInitCol id) const { return Etat(id).valeur; }
    // A list's or choice's text: its item at the index, empty at -1.
    QString TexteListe(TControleInitCol id) const;
    // A field read as an integer (0 when it is not one).
    int Entier(TControleInitCol id) const;

    // As a program sets them ------------------------------------------------
    void DefinitTexte(TControleInitCol id, const QString &texte);
    // Spin value (kept within its bounds), box or radio (a radio ticked
    // clears the others of its set), list or choice index (-1 outside the
    // items), picture index.
    void DefinitValeur(TControleInitCol id, int valeur);
    void DefinitActif(TControleInitCol id, bool actif);
    void DefinitVisible(TControleInitCol id, bool visible);
    void DefinitLegende(TControleInitCol id, const QString &legende);
    // New items; the index becomes `indice` (-1 outside the items).
    void DefinitItems(TControleInitCol id, const QStringList &items, int indice);
    // New spin bounds; the value is brought within them.
    void DefinitBornes(TControleInitCol id, int mini, int maxi);
    // A spin without bounds (its value is left as it is).
    void RetireBornes(TControleInitCol id);

    // As the user acts -------------------------------------------------------
    void Saisit(TControleInitCol id, const QString &texte);
    void Clique(TControleInitCol id, bool coche = true);
    void Choisit(TControleInitCol id, int indice);

    // Pager -------------------------------------------------------------------
    int PageActive() const { return m_page; }
    int SousPage(int page) const { return m_sousPages[static_cast<std::size_t>(page)]; }
    bool OngletVisible(int page) const { return m_onglets[static_cast<std::size_t>(page)]; }
    void DefinitOngletVisible(int page, bool visible);
    // Changing the product page: the QWE notes hidden, the Dujamir option
    // groups applied again; when the dialog is on screen (affiche) the page
    // opens on its "Données" sub-page with the focus on its flow.
    void ChangePage(int page, bool affiche = true);
    void ChangeSousPage(int page, int sousPage);
    // Conduit type the start values were made for (0 extraction, 1 air supply).
    uint8_t TypeColonne() const { return m_typeColonne; }
    // The shutter thickness of the expert settings the rules read (mm).
    int EpaisseurVoletExpert() const;

    // Rules ----------------------------------------------------------------
    // Start values for a conduit of that type, then the saved option defaults
    // of the preferences file at that path (created when missing). False when
    // a missing file could not be created (the factory defaults then apply).
    bool InitAffichage(uint8_t typeColonne, const QString &cheminPreferences);
    // The start values alone (InitAffichage without the preferences file);
    // epaisseurExpert: the expert shutter thickness is reset to 110 as a new
    // conduit's set-up does.
    void ValeursDeDepart(uint8_t typeColonne, bool epaisseurExpert = true);
    // The mountings of the Dujamir and Krabel pages (each checks its twin on
    // the other page): code, pictures and the sleeve rule.
    void Rb_ArrasClick();
    void Rb_penetClick();
    void rbIntermediaireClick();
    void Rb_trainClick();
    // The wall thickness typed in Edit4 or edEpConduitKrabel.
    void Edit4KeyUp(TControleInitCol champ);
    void rb_grilleClick();
    // Dujamir contacts: a unipolar and a bipolar contact never together.
    void cb_Dcu2Click();
    void cb_dcb2Click();
    void cb_fcb2Click();
    void DegreKrabelClick();
    void GrilleKrabelClick();
    // The Krabel grille option groups of the "Options" sub-page.
    void GroupesGrilleKrabel();
    void cb_grille_zobuClick();
    void cb_mont_piedClick();
    void cbOuvrantsChange();
    // The velocity maximum of the Dujamir, tunnel and Krabel velocities.
    void AppliqueVitesseMaxi(int maximum);
    // A run-network button after its network changed: picture 1 for an empty
    // network, 0 otherwise.
    void ImageReseau(TControleInitCol bouton, bool reseauVide);

    // Typed accessors, one per control, named after it.
#define TMX_ACC_Texte(nom)                                                                                            \
    QString nom() const { return Texte(TControleInitCol::nom); }                                                      \
    void nom(const QString &t) { DefinitTexte(TControleInitCol::nom, t); }
#define TMX_ACC_Entier(nom) TMX_ACC_Texte(nom)
#define TMX_ACC_Nombre(nom) TMX_ACC_Texte(nom)
#define TMX_ACC_Spin(nom)                                                                                             \
    int nom() const { return Valeur(TControleInitCol::nom); }                                                         \
    void nom(int v) { DefinitValeur(TControleInitCol::nom, v); }
#define TMX_ACC_Case(nom)                                                                                             \
    bool nom() const { return Coche(TControleInitCol::nom); }                                                         \
    void nom(bool v) { DefinitValeur(TControleInitCol::nom, v ? 1 : 0); }
#define TMX_ACC_Radio(nom) TMX_ACC_Case(nom)
#define TMX_ACC_Liste(nom) TMX_ACC_Spin(nom)
#define TMX_ACC_Choix(nom) TMX_ACC_Spin(nom)
#define TMX_ACC_Cadre(nom)
#define TMX_ACC_Libelle(nom)
#define TMX_ACC_Image(nom)
#define TMX_ACC_Bouton(nom)
#define TMX_CONTROLE(genre, nom, ...) TMX_ACC_##genre(nom)
#include "DesignDialogs/Engine/InitCol/TableControlesInitCol.h"
#undef TMX_CONTROLE
#undef TMX_ACC_Texte
#undef TMX_ACC_Entier
#undef TMX_ACC_Nombre
#undef TMX_ACC_Spin
#undef TMX_ACC_Case
#undef TMX_ACC_Radio
#undef TMX_ACC_Liste
#undef TMX_ACC_Choix
#undef TMX_ACC_Cadre
#undef TMX_ACC_Libelle
#undef TMX_ACC_Image
#undef TMX_ACC_Bouton

signals:
    // A control's state changed (its TControleInitCol as an int).
    void change(int controle);
    // The pager changed (active page, sub-page or tab visibility).
    void changePages();
    // The dialog should give the focus to that control.
    void demandeFocus(int controle);

private:
    TEtatControle &etat(TControleInitCol id) { return m_etats[static_cast<std::size_t>(id)]; }
    void Synchronise(TControleInitCol id);
    void CopieSiDifferent(TControleInitCol id, const QString &texte);
    void AppliqueMontage(int montage);
    void RegleManchons(int montage);
    void RegleParTouche(TControleInitCol id);
    TParametresExpert &expert() const;

    TParametresExpert *m_expert = nullptr;
    std::vector<TEtatControle> m_etats;
    int m_page = PageKrabel;
    std::array<int, kNombrePagesInitCol> m_sousPages{};
    std::array<bool, kNombrePagesInitCol> m_onglets{true, true, false, false};
    uint8_t m_typeColonne = 0;
    bool m_synchronise = false;      // a synchronised copy is under way
    bool m_manchonDetache = false;   // the sleeve copy handler is detached
};

// The set-up dialog's store.
TOptionsInitCol &OptionsInitCol();
// The controls as designed, never shown: the captions and items that the
// material lists and the prints read.
const TOptionsInitCol &VocabulaireInitCol();
