#pragma once
// A JSON value built for writing, whose objects keep their members in the
// order they were inserted (QJsonObject sorts them). The server objects are
// written with their declared fields in declared order, as the server's own
// marshaller writes them; reading goes through QJsonDocument, where order
// does not matter.
#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <QByteArray>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>

#include <utility>
#include <vector>

class TJsonOrdonne {
public:
    // null
    TJsonOrdonne() = default;
    // A scalar (Boolean, number, string, null); an object or array given as a
    // QJsonValue keeps QJsonObject's order.
    TJsonOrdonne(const QJsonValue &valeur) : m_genre(Genre::Valeur), m_valeur(valeur) {}
    static TJsonOrdonne Objet();
    static TJsonOrdonne Tableau();

    bool EstObjet() const { return m_genre == Genre::Objet; }
    bool EstTableau() const { return m_genre == Genre::Tableau; }

    // Members of an object, appended in order (a member inserted again stays
    // where it was first inserted and takes the new value).
    TJsonOrdonne &insert(const QString &nom, TJsonOrdonne valeur);
    TJsonOrdonne &insert(QLatin1String nom, TJsonOrdonne valeur) { return insert(QString(nom), std::move(valeur)); }
    // Elements of an array.
    TJsonOrdonne &append(TJsonOrdonne valeur);

    const std::vector<std::pair<QString, TJsonOrdonne>> &Membres() const { return m_membres; }
    const std::vector<TJsonOrdonne> &Elements() const { return m_elements; }

    // Compact JSON text, members in order.
    QByteArray Texte() const;
    // The same value as Qt's JSON (members then sorted by name).
    QJsonValue VersJson() const;

private:
    enum class Genre { Valeur, Objet, Tableau };
    void ecrit(QByteArray &texte) const;

    Genre m_genre = Genre::Valeur;
    QJsonValue m_valeur;
    std::vector<std::pair<QString, TJsonOrdonne>> m_membres;
    std::vector<TJsonOrdonne> m_elements;
};

namespace ChampsJsonWs {

// The plain fields of a table into an ordered object, in the table's order,
// each written as EcritChamps writes it.
template <class C>
void EcritChampsOrdonnes(const C &objet, std::type_identity_t<std::span<const Champ<C>>> champs, TJsonOrdonne &json)
{
    for (const Champ<C> &c : champs) {
        QJsonObject un;
        EcritChamps(objet, std::span<const Champ<C>>(&c, 1), un);
        json.insert(QLatin1String(c.nom), TJsonOrdonne(un.value(QLatin1String(c.nom))));
    }
}

// An instance as Instance writes it, members in order: "type", "id", then
// "fields" filled by `remplit(TJsonOrdonne &champs)`.
template <class F>
TJsonOrdonne InstanceOrdonnee(const char *unite, const char *classe, int &prochainId, F &&remplit)
{
    TJsonOrdonne o = TJsonOrdonne::Objet();
    o.insert(QLatin1String("type"), QJsonValue(QLatin1String(unite) + QLatin1Char('.') + QLatin1String(classe)));
    o.insert(QLatin1String("id"), QJsonValue(prochainId++));
    TJsonOrdonne champs = TJsonOrdonne::Objet();
    remplit(champs);
    o.insert(QLatin1String("fields"), std::move(champs));
    return o;
}

} // namespace ChampsJsonWs
