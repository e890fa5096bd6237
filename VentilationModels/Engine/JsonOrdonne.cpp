/*
 * Builds JSON trees whose object members keep their insertion order, and writes them as compact
 * text by hand, using Qt only to format scalars and keys. Objet and Tableau create empty
 * containers that insert and append fill. Texte walks the tree recursively through ecrit. VersJson
 * converts the tree back into Qt values, where object order is lost.
 */
#include "VentilationModels/Engine/JsonOrdonne.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TJsonOrdonne TJsonOrdonne::Objet()
{
    TJsonOrdonne o;
    o.m_genre = Genre::Objet;
    return o;
}

TJsonOrdonne TJsonOrdonne::Tableau()
{
    TJsonOrdonne t;
    t.m_genre = Genre::Tableau;
    return t;
}

TJsonOrdonne &TJsonOrdonne::insert(const QString &nom, TJsonOrdonne valeur)
{
    // A linear search keeps a repeated name at its first position, so insertion cost grows with
    // the member count.
    for (auto &[n, v] : m_membres) {
        if (n == nom) {
            v = std::move(valeur);
            return *this;
        }
    }
    m_membres.emplace_back(nom, std::move(valeur));
    return *this;
}

TJsonOrdonne &TJsonOrdonne::append(TJsonOrdonne valeur)
{
    m_elements.push_back(std::move(valeur));
    return *this;
}

void TJsonOrdonne::ecrit(QByteArray &texte) const
{
    switch (m_genre) {
    case Genre::Valeur: {
        // Qt writes the scalar (escapes, number format) inside an array.
        const QByteArray tableau = QJsonDocument(QJsonArray{m_valeur}).toJson(QJsonDocument::Compact);
        // Dropping the first and last byte removes the brackets, so [true] leaves true.
        texte += tableau.mid(1, tableau.size() - 2);
        break;
    }
    case Genre::Objet: {
        texte += '{';
        bool premier = true;
        for (const auto &[nom, valeur] : m_membres) {
            if (!premier)
                texte += ',';
            premier = false;
            // Keys go through the scalar path so they get the same string escaping as values.
            TJsonOrdonne(QJsonValue(nom)).ecrit(texte);
            texte += ':';
            valeur.ecrit(texte);
        }
        texte += '}';
        break;
    }
    case Genre::Tableau: {
        texte += '[';
        bool premier = true;
        for (const TJsonOrdonne &e : m_elements) {
            if (!premier)
                texte += ',';
            premier = false;
            e.ecrit(texte);
        }
        texte += ']';
        break;
    }
    }
}

QByteArray TJsonOrdonne::Texte() const
{
    QByteArray texte;
    ecrit(texte);
    return texte;
}

QJsonValue TJsonOrdonne::VersJson() const
{
    switch (m_genre) {
    case Genre::Objet: {
        QJsonObject o;
        for (const auto &[nom, valeur] : m_membres)
            o.insert(nom, valeur.VersJson());
        return o;
    }
    case Genre::Tableau: {
        QJsonArray a;
        for (const TJsonOrdonne &e : m_elements)
            a.append(e.VersJson());
        return a;
    }
    case Genre::Valeur:
        break;
    }
    return m_valeur;
}
