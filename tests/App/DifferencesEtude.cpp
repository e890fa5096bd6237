/*
 * Turns each study's XML into a map from a readable place, built from conduit name, floor and tag
 * path, to the text of each element that has no element children, then compares the two maps. Keys
 * that are missing or changed in the reference come first, then keys found only in the written
 * study. Identical bytes return an empty string at once.
 */
#include "DifferencesEtude.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

#include <map>

namespace {

QString TexteEnfant(const QDomElement &e, const QString &nom) { return e.firstChildElement(nom).text(); }

// Every element without element children, by its place in the study.
void Feuilles(const QDomElement &parent, const QString &chemin, std::map<QString, QString> &feuilles)
{
    // Counts repeats of each tag among siblings, so the second "Defaut" becomes "Defaut[1]" and
    // the first has no suffix.
    std::map<QString, int> rangs;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString nom = e.tagName();
        QString ici;
        // Conduit rows restart the path at their NomColonne, dropping `chemin`, and floors append
        // "floor N". Neither adds a '/', giving "VH2 floor -1 Defaut/…".
        if (nom == QLatin1String("Extraction") || nom == QLatin1String("Amenee"))
            ici = TexteEnfant(e, QStringLiteral("NomColonne")) + QLatin1Char(' ');
        else if (nom == QLatin1String("Etage"))
            ici = chemin + QStringLiteral("floor ") + TexteEnfant(e, QStringLiteral("NumEtage")) + QLatin1Char(' ');
        else {
            const int rang = rangs[nom]++;
            ici = chemin + nom + (rang > 0 ? QStringLiteral("[%1]").arg(rang) : QString());
        }
        // A later leaf with the same key overwrites the earlier one.
        if (e.firstChildElement().isNull())
            feuilles[ici] = e.text();
        else
            Feuilles(e, nom == QLatin1String("Extraction") || nom == QLatin1String("Amenee") || nom == QLatin1String("Etage")
                            ? ici
                            : ici + QLatin1Char('/'),
                     feuilles);
    }
}

std::map<QString, QString> Feuilles(const QByteArray &xml)
{
    std::map<QString, QString> feuilles;
    QDomDocument document;
    // An unparsable document gives an empty map, so every key on the other side shows as absent.
    if (document.setContent(xml))
        Feuilles(document.documentElement(), QString(), feuilles);
    return feuilles;
}

} // namespace

QString DifferencesEtudes(const QByteArray &ecrit, const QByteArray &reference, int limite)
{
    if (ecrit == reference)
        return QString();
    const std::map<QString, QString> a = Feuilles(ecrit);
    const std::map<QString, QString> b = Feuilles(reference);
    QStringList lignes;
    const auto ajoute = [&](const QString &cle, const QString &avant, const QString &apres) {
        // Once `limite` lines exist, one "..." is added and further calls do nothing. For example,
        // limite 2 gives at most three lines.
        if (lignes.size() < limite)
            lignes << QStringLiteral("%1: %2 -> %3").arg(cle, avant, apres);
        else if (lignes.size() == limite)
            lignes << QStringLiteral("...");
    };
    for (const auto &[cle, valeur] : b) {
        const auto it = a.find(cle);
        if (it == a.end())
            ajoute(cle, valeur, QStringLiteral("(absent)"));
        else if (it->second != valeur)
            ajoute(cle, valeur, it->second);
    }
    for (const auto &[cle, valeur] : a)
        if (b.find(cle) == b.end())
            ajoute(cle, QStringLiteral("(absent)"), valeur);
    // The bytes differ only in what the leaf maps ignore, such as attributes.
    if (lignes.isEmpty())
        lignes << QStringLiteral("same values, different bytes");
    return lignes.join(QLatin1Char('\n'));
}
