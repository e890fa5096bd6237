#pragma once
// Descriptor table of the conduit set-up dialog's controls, one entry per row
// of TableControlesInitCol.h: kind, designed name, page, frame, caption,
// items, start value, spin bounds and the saved-defaults key. The option
// store, the saved option defaults and the dialog's widgets all walk it.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

enum class TGenreControle : uint8_t { Texte, Entier, Nombre, Spin, Case, Radio, Liste, Choix, Cadre, Libelle, Image, Bouton };

// Every control, in table order.
enum class TControleInitCol : uint16_t {
#define TMX_CONTROLE(genre, nom, ...) nom,
#include "DesignDialogs/Engine/InitCol/TableControlesInitCol.h"
#undef TMX_CONTROLE
    Nombre_
};
inline constexpr int kNombreControlesInitCol = static_cast<int>(TControleInitCol::Nombre_);

// Start value as written in the table: a text or an integer.
struct TValeurDepart {
    const char *texte = nullptr;
    int entier = 0;
    constexpr TValeurDepart(const char *t) : texte(t) {}
    constexpr TValeurDepart(int v) : entier(v) {}
};

struct TDescripteurControle {
    TControleInitCol id;
    TGenreControle genre;
    QString nom;
    QString page;        // "E1".."E4", "KD", "KO", "DD", "DO", "TD", "TO", "OD", "OO", "F" or ""
    QString cadre;       // name of the frame that holds it ("" at the page's top)
    QString legende;
    QStringList items;   // items of a list or choice; the exclusive set of a radio button
    QString texteDepart; // start text of a field
    int valeurDepart = 0; // start value of a spin, 0/1 of a box, index of a list
    int mini = 0, maxi = 0, pas = 1;
    QString section, cle; // saved option default ("" when none)
    int defautIni = 0;

    bool aCle() const { return !cle.isEmpty(); }
    bool estChamp() const
    {
        return genre == TGenreControle::Texte || genre == TGenreControle::Entier || genre == TGenreControle::Nombre;
    }
    bool estIndice() const { return genre == TGenreControle::Liste || genre == TGenreControle::Choix; }
};

// The table, in order; DescripteurControle(id) is entry id.
const std::vector<TDescripteurControle> &DescripteursInitCol();
const TDescripteurControle &DescripteurControle(TControleInitCol id);
// nullptr when no control has that name.
const TDescripteurControle *DescripteurControle(const QString &nom);
// The rows with a saved-defaults key, in the file's order (88 of them).
std::vector<const TDescripteurControle *> ClesPreferencesInitCol();
