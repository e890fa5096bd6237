/*
 * Builds the control table of the set-up dialog once, on first use. Each TMX_CONTROLE entry of
 * TableControlesInitCol.h becomes one descriptor, in the table's order. The descriptors can then
 * be found by id, by name, or as the list of those with a preference key.
 */
#include "DesignDialogs/Engine/InitCol/DescripteursInitCol.h"

#include <QHash>

namespace {

QStringList Items(std::initializer_list<const char *> items)
{
    QStringList liste;
    for (const char *item : items)
        liste.append(QString::fromUtf8(item));
    return liste;
}

#define TMX_ITEMS(...) Items({__VA_ARGS__})

TDescripteurControle Cree(TControleInitCol id, TGenreControle genre, const char *nom, const char *page,
                          const char *cadre, const char *legende, QStringList items, TValeurDepart depart, int mini,
                          int maxi, const char *section, const char *cle, int defautIni)
{
    TDescripteurControle d;
    d.id = id;
    d.genre = genre;
    // The names, the page, the frame, the section and the key are read as Latin-1; the caption and
    // the items are read as UTF-8.
    d.nom = QString::fromLatin1(nom);
    d.page = QString::fromLatin1(page);
    d.cadre = QString::fromLatin1(cadre);
    d.legende = QString::fromUtf8(legende);
    d.items = std::move(items);
    // A start given as text fills texteDepart and leaves valeurDepart untouched; otherwise the
    // integer fills valeurDepart.
    if (depart.texte)
        d.texteDepart = QString::fromUtf8(depart.texte);
    else
        d.valeurDepart = depart.entier;
    d.mini = mini;
    d.maxi = maxi;
    d.section = QString::fromLatin1(section);
    d.cle = QString::fromLatin1(cle);
    d.defautIni = defautIni;
    // The two sleeve depths step by 10 mm.
    if (d.nom == QLatin1String("seManchon") || d.nom == QLatin1String("seEpManchonKrabel"))
        d.pas = 10;
    return d;
}

std::vector<TDescripteurControle> Construit()
{
    return {
#define TMX_CONTROLE(genre, nom, page, cadre, legende, items, depart, mini, maxi, section, cle, defautIni)         \
    Cree(TControleInitCol::nom, TGenreControle::genre, #nom, page, cadre, legende, TMX_ITEMS items, depart, mini, maxi, \
         section, cle, defautIni),
#include "DesignDialogs/Engine/InitCol/TableControlesInitCol.h"
#undef TMX_CONTROLE
    };
}

} // namespace

const std::vector<TDescripteurControle> &DescripteursInitCol()
{
    static const std::vector<TDescripteurControle> table = Construit();
    return table;
}

const TDescripteurControle &DescripteurControle(TControleInitCol id)
{
    // The id's numeric value is used as the position in the table, so an id must lie within the
    // table.
    return DescripteursInitCol()[static_cast<std::size_t>(id)];
}

const TDescripteurControle *DescripteurControle(const QString &nom)
{
    // Built on the first lookup by name. The pointers stay valid because the table is a static
    // that never changes; with a repeated name the last descriptor wins.
    static const QHash<QString, const TDescripteurControle *> index = [] {
        QHash<QString, const TDescripteurControle *> h;
        for (const TDescripteurControle &d : DescripteursInitCol())
            h.insert(d.nom, &d);
        return h;
    }();
    // An unknown name gives nullptr.
    return index.value(nom, nullptr);
}

std::vector<const TDescripteurControle *> ClesPreferencesInitCol()
{
    std::vector<const TDescripteurControle *> cles;
    // The keyed controls are listed in table order.
    for (const TDescripteurControle &d : DescripteursInitCol())
        if (d.aCle())
            cles.push_back(&d);
    return cles;
}
