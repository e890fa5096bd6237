/*
 * Merges the duct pieces of a roof fan's networks into a list of entries, then writes each entry
 * as comment rows. Three passes run over each network: straight ducts, then elbows, then
 * transformations. Each pass either adds to the counter of a matching entry or appends a new entry
 * that copies the piece. ListeReseauTerrasse runs the passes on the connection network, and then
 * on the discharge network when the floor has one. Both networks feed the same list, so matching
 * pieces from the two networks share one entry. It writes a title row, then one row per entry in
 * insertion order, which offers a full, a medium and a short form.
 */
#include "ProjectQuote/Engine/ListeMateriel/ReseauTerrasse.h"

#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

#include <memory>

namespace {

// These are the piece natures the passes handle. Every pass skips a piece of any other nature, and
// such a piece renders as empty text.
enum : int32_t { Lineaire = 0, Coude = 1, Transformation = 2 };

// Two pieces share a section only when nature, family, diameter, height and width all agree. So a
// straight duct never merges with an elbow of the same size.
bool MemeSection(const TComposant &a, const TComposant &b)
{
    return a.Nature == b.Nature && a.Famille == b.Famille && a.Diametre == b.Diametre && a.Hauteur == b.Hauteur
           && a.Largeur == b.Largeur;
}

// Integer value of a text; 0 for a text that is not one.
int64_t Entier(const QString &texte)
{
    // The conversion fails on empty text and on text with non-digit characters, such as "1500mm".
    // Either case counts as 0.
    bool ok = false;
    const int64_t v = texte.toLongLong(&ok);
    return ok ? v : 0;
}

// The first entry of the same section as the piece that the test accepts.
template <typename F>
TComposant *Entree(const TListeComposants &cumul, const TComposant &piece, F &&accepte)
{
    // This is a linear scan, so the first match in insertion order wins.
    for (TComposant *e : cumul)
        if (MemeSection(*e, piece) && accepte(*e))
            return e;
    return nullptr;
}

void Ajoute(TListeComposants &cumul, const TComposant &piece, const QString &caracteristique)
{
    // All fields of the piece are copied, and then the counter text replaces its Caracteristique.
    auto copie = std::make_unique<TComposant>();
    copie->CopieChamps(piece);
    copie->Caracteristique = caracteristique;
    cumul.Add(std::move(copie));
}

} // namespace

void CumulerLineaires(const TReseau &reseau, TListeComposants &cumul)
{
    // A straight duct's Caracteristique is its length. Two R 400x200 ducts of "1000" and "500"
    // give one entry holding "1500".
    for (const TComposant *piece : reseau.Liste) {
        if (piece->Nature != Lineaire)
            continue;
        TComposant *entree = Entree(cumul, *piece, [](const TComposant &) { return true; });
        // Entries always have a family other than -1, and MemeSection compares families. So a
        // piece of family -1 never matches an entry and is never added: it drops out of the list.
        if (entree)
            entree->Caracteristique = QString::number(Entier(entree->Caracteristique) + Entier(piece->Caracteristique));
        else if (piece->Famille != -1)
            Ajoute(cumul, *piece, piece->Caracteristique);
    }
}

void CumulerCoudes(const TReseau &reseau, TListeComposants &cumul)
{
    // An elbow's Caracteristique is its kind, for example "00". Its entry holds "kind;count", so
    // two identical "00" elbows give "00;2".
    for (const TComposant *piece : reseau.Liste) {
        if (piece->Nature != Coude)
            continue;
        TComposant *entree = Entree(cumul, *piece, [piece](const TComposant &e) {
            // Only elbows of the same section and the same kind share an entry.
            return e.Caracteristique.section(QLatin1Char(';'), 0, 0) == piece->Caracteristique;
        });
        if (entree) {
            const QString genre = entree->Caracteristique.section(QLatin1Char(';'), 0, 0);
            const int64_t n = Entier(entree->Caracteristique.section(QLatin1Char(';'), 1));
            entree->Caracteristique = genre + QLatin1Char(';') + QString::number(n + 1);
        } else if (piece->Famille != -1) {
            Ajoute(cumul, *piece, piece->Caracteristique + QStringLiteral(";1"));
        }
    }
}

void CumulerTransformations(const TReseau &reseau, TListeComposants &cumul)
{
    // The first piece's upstream section is the network's Depart component.
    const TComposant *precedente = &reseau.Depart;
    for (const TComposant *piece : reseau.Liste) {
        // The upstream piece is read before precedente moves on. precedente advances on every
        // piece, not only on transformations, so the upstream section is always that of the piece
        // just before.
        const TComposant &devant = *precedente;
        precedente = piece;
        if (piece->Nature != Transformation)
            continue;
        // The upstream key is built as "W$H$D", for example "500$300$0" for a rectangular duct 500
        // wide and 300 high.
        const QString amont = QStringLiteral("%1$%2$%3").arg(devant.Largeur).arg(devant.Hauteur).arg(devant.Diametre);
        // An entry without ";" has an empty text after it.
        TComposant *entree = Entree(cumul, *piece, [&amont](const TComposant &e) {
            const qsizetype point = e.Caracteristique.indexOf(QLatin1Char(';'));
            // Two transformations of the same own section share an entry only when they also have
            // the same upstream section.
            return (point < 0 ? QString() : e.Caracteristique.mid(point + 1)) == amont;
        });
        if (entree) {
            const int64_t n = Entier(entree->Caracteristique.section(QLatin1Char(';'), 0, 0));
            // The count sits first: "1;500$300$0" becomes "2;500$300$0".
            entree->Caracteristique = QString::number(n + 1) + QLatin1Char(';') + amont;
        } else if (piece->Famille != -1) {
            Ajoute(cumul, *piece, QStringLiteral("1;") + amont);
        }
    }
}

namespace {

// The section of an entry: " Rect. WxHmm", " Circ. Dmm", or in short words
// " RWxHmm", " DDmm"; empty for another family.
QString Section(const TComposant &e, bool court)
{
    // Family 0 is rectangular and takes width and height; family 1 is circular and takes the
    // diameter.
    if (e.Famille == 0)
        return (court ? QStringLiteral(" R%1x%2mm") : QStringLiteral(" Rect. %1x%2mm")).arg(e.Largeur).arg(e.Hauteur);
    if (e.Famille == 1)
        return (court ? QStringLiteral(" D%1mm") : QStringLiteral(" Circ. D%1mm")).arg(e.Diametre);
    return QString();
}

// The elbow's angle by its kind; empty for an unknown kind.
QString Angle(const QString &genre, bool court)
{
    // Elbow kinds "01", "00" and "1" give 90° with vanes, 90° and 45°. In the short form only the
    // vane wording changes.
    if (genre == QLatin1String("01"))
        return court ? QStringLiteral(" 90° aubes") : QStringLiteral(" 90° à aubes");
    if (genre == QLatin1String("00"))
        return QStringLiteral(" 90°");
    if (genre == QLatin1String("1"))
        return QStringLiteral(" 45°");
    return QString();
}

// A transformation's sections, from the one in front to its own.
QString Sections(const TComposant &e, bool court)
{
    // The text after the first ";" is split on "$". Missing parts come back as empty text, so a
    // malformed counter still renders.
    const QStringList amont = e.Caracteristique.section(QLatin1Char(';'), 1).split(QLatin1Char('$'));
    const auto part = [&amont](int i) { return i < amont.size() ? amont.at(i) : QString(); };
    // The rectangular form shows the upstream width and height (parts 0 and 1). The circular form
    // shows only the upstream diameter (part 2). For example, "1;500$300$0" on a 400x200 piece
    // gives " Rect. 500x300/400x200mm".
    if (e.Famille == 0)
        return (court ? QStringLiteral(" R%1x%2/%3x%4mm") : QStringLiteral(" Rect. %1x%2/%3x%4mm"))
            .arg(part(0), part(1))
            .arg(e.Largeur)
            .arg(e.Hauteur);
    if (e.Famille == 1)
        return (court ? QStringLiteral(" D%1/%2mm") : QStringLiteral(" Circ. D%1/%2mm")).arg(part(2)).arg(e.Diametre);
    return QString();
}

QString Compte(const QString &n) { return QStringLiteral(" (x") + n + QLatin1Char(')'); }

} // namespace

QString TexteElementReseau(const TComposant &e, const QString &motTransformation)
{
    const QString &c = e.Caracteristique;
    switch (e.Nature) {
    // The length is the summed counter text as it stands, for example "Linéaire Rect. 400x200mm
    // Long. = 1500mm".
    case Lineaire: return QStringLiteral("Linéaire") + Section(e, false) + QStringLiteral(" Long. = ") + c + QStringLiteral("mm");
    case Coude:
        return QStringLiteral("Coude") + Section(e, false) + Angle(c.section(QLatin1Char(';'), 0, 0), false)
               + Compte(c.section(QLatin1Char(';'), 1));
    case Transformation: return motTransformation + Sections(e, false) + Compte(c.section(QLatin1Char(';'), 0, 0));
    default: return QString();
    }
}

// The list always starts with the full text, so callers can try the forms in order until one fits
// the row. A nature outside the three gives only that single, empty entry.
QStringList FormesElementReseau(const TComposant &e, const QString &motTransformation)
{
    const QString &c = e.Caracteristique;
    const QString complet = TexteElementReseau(e, motTransformation);
    switch (e.Nature) {
    case Lineaire:
        return {complet, QStringLiteral("Linéaire") + Section(e, false) + QStringLiteral(" L=") + c + QStringLiteral("mm"),
                QStringLiteral("Lin.") + Section(e, true) + QStringLiteral(" L=") + c + QStringLiteral("mm")};
    case Coude: {
        const QString genre = c.section(QLatin1Char(';'), 0, 0);
        const QString n = c.section(QLatin1Char(';'), 1);
        return {complet, QStringLiteral("Coude") + Section(e, false) + Angle(genre, true) + Compte(n),
                QStringLiteral("Coude") + Section(e, true) + Angle(genre, true) + Compte(n)};
    }
    case Transformation: {
        const QString n = c.section(QLatin1Char(';'), 0, 0);
        // The middle form is the full text with "Transf.". When the caller already passed
        // "Transf.", it is identical to the first form.
        return {complet, TexteElementReseau(e, QStringLiteral("Transf.")),
                QStringLiteral("Tr.") + Sections(e, true) + Compte(n)};
    }
    default: return {complet};
    }
}

void ListeReseauTerrasse(TListeEnCours &liste, const TEtage &etage)
{
    TListeComposants cumul;
    // Passes and networks run in a fixed order, so straight ducts, elbows and transformations of
    // the connection network come first. Discharge pieces that match no existing entry are
    // appended after them.
    const auto cumule = [&cumul](const TReseau &reseau) {
        CumulerLineaires(reseau, cumul);
        CumulerCoudes(reseau, cumul);
        CumulerTransformations(reseau, cumul);
    };
    cumule(etage.ReseauRaccordement);
    if (etage.CBRefoulement)
        cumule(etage.ReseauRefoulement);
    // An empty list produces no rows at all, not even the title.
    if (cumul.Count() == 0)
        return;
    liste.Commentaire(QStringLiteral("Reseau Terrasse"));
    // A grouped list uses the short transformation word even in its full form.
    const QString mot = liste.Regroupee() ? QStringLiteral("Transf.") : QStringLiteral("Transformation");
    for (const TComposant *entree : cumul)
        liste.Commentaire(FormesElementReseau(*entree, mot));
}
