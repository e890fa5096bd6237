/*
 * Builds the column page's control descriptors once from the TMX_COLONNE rows of
 * TableControlesColonne.h and keeps one state per control, indexed by its TControleColonne value.
 * Cree turns each row into a descriptor, DescripteursColonne holds them for the run, and a lazily
 * built hash finds them by name. Reinitialise, which the constructor calls, rebuilds every state
 * from its descriptor. The setters normalise a value by control kind and emit change only when
 * something differs, except items, bounds and coded-list edits, which always emit.
 */
#include "ColumnDesign/Engine/ControlesColonne.h"

#include "StudyModel/Engine/Utilitaires.h"

#include <QHash>

#include <algorithm>

using C = TControleColonne;

namespace {

QStringList Items(std::initializer_list<const char *> items)
{
    QStringList liste;
    for (const char *item : items)
        liste.append(QString::fromUtf8(item));
    return liste;
}

// A row gives its starting value either as a string literal or as an int; a null texte marks the
// int form.
struct TDepart {
    const char *texte = nullptr;
    int entier = 0;
    TDepart(const char *t) : texte(t) {}
    TDepart(int v) : entier(v) {}
};

// Names and group boxes are read as Latin-1, captions and items as UTF-8; the start lands in
// texteDepart or valeurDepart, never both.
TDescripteurControleColonne Cree(C id, TGenreControleColonne genre, const char *nom, const char *cadre,
                                 const char *legende, QStringList items, TDepart depart, int mini, int maxi,
                                 const char *champ, const char *champTexte, int repli)
{
    TDescripteurControleColonne d;
    d.id = id;
    d.genre = genre;
    d.nom = QString::fromLatin1(nom);
    d.cadre = QString::fromLatin1(cadre);
    d.legende = QString::fromUtf8(legende);
    d.items = std::move(items);
    if (depart.texte)
        d.texteDepart = QString::fromUtf8(depart.texte);
    else
        d.valeurDepart = depart.entier;
    d.mini = mini;
    d.maxi = maxi;
    d.champ = QString::fromLatin1(champ);
    d.champTexte = QString::fromLatin1(champTexte);
    d.repli = repli;
    return d;
}

#define TMX_ITEMS(...) Items({__VA_ARGS__})

// Each row expands to one Cree call in enum order, so element i is the descriptor of
// TControleColonne i, which DescripteurColonne(id) indexes on.
std::vector<TDescripteurControleColonne> Construit()
{
    return {
#define TMX_COLONNE(genre, nom, cadre, legende, items, depart, mini, maxi, champ, champTexte, repli)                  \
    Cree(C::nom, TGenreControleColonne::genre, #nom, cadre, legende, TMX_ITEMS items, depart, mini, maxi, champ,      \
         champTexte, repli),
#include "ColumnDesign/Engine/TableControlesColonne.h"
#undef TMX_COLONNE
    };
}

} // namespace

const std::vector<TDescripteurControleColonne> &DescripteursColonne()
{
    // Built on the first call; a function-local static is initialised once even with concurrent
    // callers.
    static const std::vector<TDescripteurControleColonne> table = Construit();
    return table;
}

const TDescripteurControleColonne &DescripteurColonne(C id) { return DescripteursColonne()[static_cast<std::size_t>(id)]; }

const TDescripteurControleColonne *DescripteurColonne(const QString &nom)
{
    // If two rows shared a name, QHash::insert keeps the later index.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const auto &table = DescripteursColonne();
        for (std::size_t i = 0; i < table.size(); ++i)
            h.insert(table[i].nom, static_cast<int>(i));
        return h;
    }();
    const auto it = index.constFind(nom);
    return it == index.constEnd() ? nullptr : &DescripteursColonne()[static_cast<std::size_t>(*it)];
}

std::vector<C> ControlesDuCadre(C cadre)
{
    std::vector<C> controles;
    // Membership is by string: a control belongs to the box whose nom equals its cadre, in table
    // order.
    const QString &nom = DescripteurColonne(cadre).nom;
    for (const TDescripteurControleColonne &d : DescripteursColonne())
        if (d.cadre == nom)
            controles.push_back(d.id);
    return controles;
}

TControlesColonne::TControlesColonne(QObject *parent) : QObject(parent) { Reinitialise(); }

void TControlesColonne::Reinitialise()
{
    const auto &table = DescripteursColonne();
    // Every state goes back to its defaults first, so nothing set before survives.
    m_etats.assign(table.size(), TEtatControleColonne{});
    for (const TDescripteurControleColonne &d : table) {
        TEtatControleColonne &e = etat(d.id);
        e.legende = d.legende;
        if (d.estChamp())
            e.texte = d.texteDepart;
        else
            e.valeur = d.valeurDepart;
        if (d.estListe())
            e.items = d.items;
        // A list whose starting index is past its items starts with no choice: two items and
        // valeurDepart 2 give -1.
        if (d.genre == TGenreControleColonne::Liste && e.valeur >= e.items.size())
            e.valeur = -1;
        e.mini = d.mini;
        e.maxi = d.maxi;
        // Only spins start bounded; DefinitBornes can bound any control later.
        e.borne = d.genre == TGenreControleColonne::Spin;
        // For a group box the table's value is its visibility: 0 hides it, and its own value stays
        // 0.
        if (d.genre == TGenreControleColonne::Cadre) {
            e.visible = d.valeurDepart != 0;
            e.valeur = 0;
        }
    }
    // -1 tells listeners that every control changed.
    emit change(-1);
}

QString TControlesColonne::TexteListe(C id) const
{
    const TEtatControleColonne &e = Etat(id);
    return e.valeur >= 0 && e.valeur < e.items.size() ? e.items.at(e.valeur) : QString();
}

int TControlesColonne::Entier(C id) const { return StrToIntSansErreur(Texte(id)); }

void TControlesColonne::DefinitTexte(C id, const QString &texte)
{
    TEtatControleColonne &e = etat(id);
    if (e.texte == texte)
        return;
    e.texte = texte;
    emit change(static_cast<int>(id));
}

void TControlesColonne::DefinitValeur(C id, int valeur)
{
    TEtatControleColonne &e = etat(id);
    const TDescripteurControleColonne &d = DescripteurColonne(id);
    // The upper bound is max(mini, maxi) so std::clamp always gets lo <= hi: bounds 10 and 5 turn
    // 3 into 10; bounds 0 and 100 turn 150 into 100.
    if (d.genre == TGenreControleColonne::Spin && e.borne)
        valeur = std::clamp(valeur, e.mini, std::max(e.mini, e.maxi));
    else if (d.estListe() && (valeur < 0 || valeur >= e.items.size()))
        valeur = -1;
    else if (d.genre == TGenreControleColonne::Case)
        valeur = valeur != 0 ? 1 : 0;
    // Writing back a value the control already holds emits nothing.
    if (e.valeur == valeur)
        return;
    e.valeur = valeur;
    emit change(static_cast<int>(id));
}

void TControlesColonne::DefinitActif(C id, bool actif)
{
    TEtatControleColonne &e = etat(id);
    if (e.actif == actif)
        return;
    e.actif = actif;
    emit change(static_cast<int>(id));
}

void TControlesColonne::DefinitVisible(C id, bool visible)
{
    TEtatControleColonne &e = etat(id);
    if (e.visible == visible)
        return;
    e.visible = visible;
    emit change(static_cast<int>(id));
}

void TControlesColonne::DefinitItems(C id, const QStringList &items, int indice)
{
    TEtatControleColonne &e = etat(id);
    e.items = items;
    // Items set this way carry no codes, so IndexObjetSelectionne gives -1 for them until
    // AjouteObjet fills codes again.
    e.codes.clear();
    e.valeur = indice >= 0 && indice < items.size() ? indice : -1;
    emit change(static_cast<int>(id));
}

void TControlesColonne::DefinitBornes(C id, int mini, int maxi)
{
    TEtatControleColonne &e = etat(id);
    e.mini = mini;
    e.maxi = maxi;
    e.borne = true;
    // The current value is pulled into the new range: value 7 with bounds 0 and 5 becomes 5.
    e.valeur = std::clamp(e.valeur, mini, std::max(mini, maxi));
    emit change(static_cast<int>(id));
}

int TControlesColonne::IndexObjetSelectionne(C id) const
{
    const TEtatControleColonne &e = Etat(id);
    // The value indexes codes, not items; an index past the codes reads as no choice.
    if (e.valeur < 0 || e.valeur >= static_cast<int>(e.codes.size()))
        return -1;
    return e.codes[static_cast<std::size_t>(e.valeur)];
}

void TControlesColonne::ViderComboObjets(C id)
{
    TEtatControleColonne &e = etat(id);
    e.items.clear();
    e.codes.clear();
    e.valeur = -1;
    emit change(static_cast<int>(id));
}

void TControlesColonne::AjouteObjet(C id, const QString &texte, int code)
{
    TEtatControleColonne &e = etat(id);
    e.items.append(texte);
    e.codes.push_back(code);
    emit change(static_cast<int>(id));
}

void TControlesColonne::SelectionnerIndexObjet(C id, int code)
{
    TEtatControleColonne &e = etat(id);
    // With no matching code the first item is chosen, or -1 when the list is empty.
    int indice = e.items.isEmpty() ? -1 : 0;
    for (std::size_t i = 0; i < e.codes.size(); ++i)
        if (e.codes[i] == code) {
            indice = static_cast<int>(i);
            break;
        }
    if (e.valeur == indice)
        return;
    e.valeur = indice;
    emit change(static_cast<int>(id));
}

TControlesColonne &ControlesColonne()
{
    // The run's single instance, created on the first call.
    static TControlesColonne instance;
    return instance;
}
