#pragma once
// The column page's own inputs as values: the shutter inputs of the product
// panel, the duty fields and accessory options of the two fan pages and the
// roof-outlet choices, by designed name, generated from the descriptor table
// TableControlesColonne.h. The floor binding reads and writes them, the
// fan-option rules act on them and the page's widgets mirror them both ways.
// One instance for the run (ControlesColonne()); tests build their own.
#include "DesignDialogs/Engine/InitCol/OptionsInitCol.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

enum class TGenreControleColonne : uint8_t { Texte, Nombre, Spin, Case, Liste, Objets, Choix, Libelle, Cadre };

enum class TControleColonne : uint16_t {
#define TMX_COLONNE(genre, nom, ...) nom,
#include "ColumnDesign/Engine/TableControlesColonne.h"
#undef TMX_COLONNE
    Nombre_
};
inline constexpr int kNombreControlesColonne = static_cast<int>(TControleColonne::Nombre_);

struct TDescripteurControleColonne {
    TControleColonne id;
    TGenreControleColonne genre;
    QString nom;
    QString cadre;        // the group box it sits in ("" none)
    QString legende;
    QStringList items;
    QString texteDepart;
    int valeurDepart = 0;
    int mini = 0, maxi = 0;
    QString champ;        // bound field of the floor record ("" none)
    QString champTexte;   // the field that keeps a list's item text or a label's caption
    int repli = -1;       // index a list without choice takes before it is read

    bool estChamp() const
    {
        return genre == TGenreControleColonne::Texte || genre == TGenreControleColonne::Nombre;
    }
    bool estListe() const
    {
        return genre == TGenreControleColonne::Liste || genre == TGenreControleColonne::Objets
            || genre == TGenreControleColonne::Choix;
    }
};

const std::vector<TDescripteurControleColonne> &DescripteursColonne();
const TDescripteurControleColonne &DescripteurColonne(TControleColonne id);
// nullptr when no control has that name.
const TDescripteurControleColonne *DescripteurColonne(const QString &nom);
// The controls of a group box, in table order.
std::vector<TControleColonne> ControlesDuCadre(TControleColonne cadre);

// State of one control: TEtatControle (text, value, enabled, visible,
// caption, items) plus, for the lists whose items carry a code, the codes.
struct TEtatControleColonne : TEtatControle {
    std::vector<int> codes;
};

class TControlesColonne : public QObject {
    Q_OBJECT
public:
    explicit TControlesColonne(QObject *parent = nullptr);

    // Every control back to its designed state.
    void Reinitialise();

    const TEtatControleColonne &Etat(TControleColonne id) const { return m_etats[static_cast<std::size_t>(id)]; }
    QString Texte(TControleColonne id) const { return Etat(id).texte; }
    int Valeur(TControleColonne id) const { return Etat(id).valeur; }
    bool Coche(TControleColonne id) const { return Etat(id).valeur != 0; }
    bool Visible(TControleColonne id) const { return Etat(id).visible; }
    bool Actif(TControleColonne id) const { return Etat(id).actif; }
    // A list's text: its item at the index, empty at -1.
    QString TexteListe(TControleColonne id) const;
    // A field read as a whole number (0 when it is not one).
    int Entier(TControleColonne id) const;

    void DefinitTexte(TControleColonne id, const QString &texte);
    // Spin value (kept within its bounds), box 0/1, list index (-1 outside
    // its items).
    void DefinitValeur(TControleColonne id, int valeur);
    void DefinitCoche(TControleColonne id, bool coche) { DefinitValeur(id, coche ? 1 : 0); }
    void DefinitActif(TControleColonne id, bool actif);
    void DefinitVisible(TControleColonne id, bool visible);
    void DefinitItems(TControleColonne id, const QStringList &items, int indice);
    void DefinitBornes(TControleColonne id, int mini, int maxi);

    // Lists whose items carry a code (TObjetCombo): the code of the chosen
    // item (-1 when nothing is chosen or the list is empty), emptying,
    // appending and choosing by code (item 0 when no item has it).
    int IndexObjetSelectionne(TControleColonne id) const;
    void ViderComboObjets(TControleColonne id);
    void AjouteObjet(TControleColonne id, const QString &texte, int code);
    void SelectionnerIndexObjet(TControleColonne id, int code);

signals:
    // A control's state changed (its TControleColonne as an int; -1 all).
    void change(int controle);

private:
    TEtatControleColonne &etat(TControleColonne id) { return m_etats[static_cast<std::size_t>(id)]; }
    std::vector<TEtatControleColonne> m_etats;
};

// The run's controls of the column page.
TControlesColonne &ControlesColonne();
