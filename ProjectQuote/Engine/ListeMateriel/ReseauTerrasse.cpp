#include "ProjectQuote/Engine/ListeMateriel/ReseauTerrasse.h"

#include "ProjectQuote/Engine/ListeMateriel/ListeEnCours.h"
#include "ProjectQuote/Engine/ListeMateriel/ReglesFamilles.h"
#include "StudyModel/Engine/Etude/Etage.h"

#include <memory>

namespace {

enum : int32_t { Lineaire = 0, Coude = 1, Transformation = 2 };

bool MemeSection(const TComposant &a, const TComposant &b)
{
    return a.Nature == b.Nature && a.Famille == b.Famille && a.Diametre == b.Diametre && a.Hauteur == b.Hauteur
           && a.Largeur == b.Largeur;
}

// Integer value of a text; 0 for a text that is not one.
int64_t Entier(const QString &texte)
{
    bool ok = false;
    const int64_t v = texte.toLongLong(&ok);
    return ok ? v : 0;
}

// The first entry of the same section as the piece that the test accepts.
template <typename F>
TComposant *Entree(const TListeComposants &cumul, const TComposant &piece, F &&accepte)
{
    for (TComposant *e : cumul)
        if (MemeSection(*e, piece) && accepte(*e))
            return e;
    return nullptr;
}

void Ajoute(TListeComposants &cumul, const TComposant &piece, const QString &caracteristique)
{
    auto copie = std::make_unique<TComposant>();
    copie->CopieChamps(piece);
    copie->Caracteristique = caracteristique;
    cumul.Add(std::move(copie));
}

} // namespace

void CumulerLineaires(const TReseau &reseau, TListeComposants &cumul)
{
    for (const TComposant *piece : reseau.Liste) {
        if (piece->Nature != Lineaire)
            continue;
        TComposant *entree = Entree(cumul, *piece, [](const TComposant &) { return true; });
        if (entree)
            entree->Caracteristique = QString::number(Entier(entree->Caracteristique) + Entier(piece->Caracteristique));
        else if (piece->Famille != -1)
            Ajoute(cumul, *piece, piece->Caracteristique);
    }
}

void CumulerCoudes(const TReseau &reseau, TListeComposants &cumul)
{
    for (const TComposant *piece : reseau.Liste) {
        if (piece->Nature != Coude)
            continue;
        TComposant *entree = Entree(cumul, *piece, [piece](const TComposant &e) {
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
    const TComposant *precedente = &reseau.Depart;
    for (const TComposant *piece : reseau.Liste) {
        const TComposant &devant = *precedente;
        precedente = piece;
        if (piece->Nature != Transformation)
            continue;
        const QString amont = QStringLiteral("%1$%2$%3").arg(devant.Largeur).arg(devant.Hauteur).arg(devant.Diametre);
        // An entry without ";" has an empty text after it.
        TComposant *entree = Entree(cumul, *piece, [&amont](const TComposant &e) {
            const qsizetype point = e.Caracteristique.indexOf(QLatin1Char(';'));
            return (point < 0 ? QString() : e.Caracteristique.mid(point + 1)) == amont;
        });
        if (entree) {
            const int64_t n = Entier(entree->Caracteristique.section(QLatin1Char(';'), 0, 0));
            entree->Caracteristique = QString::number(n + 1) + QLatin1Char(';') + amont;
        } else if (piece->Famille != -1) {
            Ajoute(cumul, *piece, QStringLiteral("1;") + amont);
        }
    }
}

QString TexteElementReseau(const TComposant &e, const QString &motTransformation)
{
    const QString section = e.Famille == 0   ? QStringLiteral(" Rect. %1x%2mm").arg(e.Largeur).arg(e.Hauteur)
                            : e.Famille == 1 ? QStringLiteral(" Circ. D%1mm").arg(e.Diametre)
                                             : QString();
    const QString &c = e.Caracteristique;
    switch (e.Nature) {
    case Lineaire:
        return QStringLiteral("Linéaire") + section + QStringLiteral(" Long. = ") + c + QStringLiteral("mm");
    case Coude: {
        const QString genre = c.section(QLatin1Char(';'), 0, 0);
        const QString angle = genre == QLatin1String("01")   ? QStringLiteral(" 90° à aubes")
                              : genre == QLatin1String("00") ? QStringLiteral(" 90°")
                              : genre == QLatin1String("1")  ? QStringLiteral(" 45°")
                                                             : QString();
        return QStringLiteral("Coude") + section + angle + QStringLiteral(" (x") + c.section(QLatin1Char(';'), 1)
               + QLatin1Char(')');
    }
    case Transformation: {
        const QString n = c.section(QLatin1Char(';'), 0, 0);
        const QStringList amont = c.section(QLatin1Char(';'), 1).split(QLatin1Char('$'));
        const auto part = [&amont](int i) { return i < amont.size() ? amont.at(i) : QString(); };
        const QString forme =
            e.Famille == 0   ? QStringLiteral(" Rect. %1x%2/%3x%4mm").arg(part(0), part(1)).arg(e.Largeur).arg(e.Hauteur)
            : e.Famille == 1 ? QStringLiteral(" Circ. D%1/%2mm").arg(part(2)).arg(e.Diametre)
                             : QString();
        return motTransformation + forme + QStringLiteral(" (x") + n + QLatin1Char(')');
    }
    default:
        return QString();
    }
}

void ListeReseauTerrasse(TListeEnCours &liste, const TEtage &etage)
{
    TListeComposants cumul;
    const auto cumule = [&cumul](const TReseau &reseau) {
        CumulerLineaires(reseau, cumul);
        CumulerCoudes(reseau, cumul);
        CumulerTransformations(reseau, cumul);
    };
    cumule(etage.ReseauRaccordement);
    if (etage.CBRefoulement)
        cumule(etage.ReseauRefoulement);
    if (cumul.Count() == 0)
        return;
    liste.Commentaire(QStringLiteral("Reseau Terrasse"));
    const QString mot = liste.Regroupee() ? QStringLiteral("Transf.") : QStringLiteral("Transformation");
    for (const TComposant *entree : cumul)
        liste.Commentaire(TexteElementReseau(*entree, mot));
}
