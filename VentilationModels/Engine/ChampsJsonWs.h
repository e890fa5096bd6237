#pragma once
// The JSON form of the objects exchanged with the application server, as
// field tables: one JSON object per instance with "type" (the class name
// qualified by its unit, "u_globalWs.TSaisieWsKelvoCloud"), "id" (the
// instance's number within the message, from 1 in the order written, parent
// before its children) and "fields" (every declared field under its name).
//
// A class describes its plain fields once, as a table of (wire name, member):
//
//     const auto kChamps = std::to_array<ChampsJsonWs::Champ<TMaClasse>>({
//         {"FNom", &TMaClasse::FNom}, {"FDebit", &TMaClasse::FDebit}, ...});
//
// and writes an instance with
//
//     ChampsJsonWs::Instance("u_monUnite", "TMaClasse", prochainId, [&](QJsonObject &champs) {
//         ChampsJsonWs::EcritChamps(objet, kChamps, champs);
//         champs.insert("FEnfant", VersJson(objet.enfant, prochainId));   // nested instances
//     });
//
// reads one with
//
//     auto objet = ChampsJsonWs::Nouveau<TMaClasse>(json, [](TMaClasse &o, const QJsonObject &champs) {
//         ChampsJsonWs::LitChamps(o, kChamps, champs); ... });
//
// and gets a whole message (ids from 1) by VersJsonWs(objet) for any class
// that declares VersJsonWs(const TMaClasse &, int &prochainId).
// Plain field types: int, double, long double (a number), bool, QString, and
// arrays of eight doubles (a JSON array of eight numbers, such as an
// octave-band spectrum). Nested objects, lists and records are written by
// the class's own code with the same helpers. Reading is forgiving: a member
// that is missing or of another JSON type leaves the field at its value (an
// int also needs a whole number within range), unknown members are ignored.
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <variant>

namespace ChampsJsonWs {

using Huit = std::array<double, 8>;

// One plain field of class C: its wire name and its member.
template <class C>
struct Champ {
    const char *nom;
    std::variant<int C::*, double C::*, long double C::*, bool C::*, QString C::*, Huit C::*> membre;
};

// Values on the wire.
QJsonArray VersJson(const Huit &valeurs);
// The int of a JSON number that is whole and within range, else `defaut`.
int Entier(const QJsonValue &v, int defaut);
// The numbers of a JSON array into `valeurs` (at most eight; an element that
// is not a number leaves its value).
void LitHuit(const QJsonValue &v, Huit &valeurs);
double Nombre(const QJsonValue &v, double defaut);

template <class C>
void EcritChamps(const C &objet, std::type_identity_t<std::span<const Champ<C>>> champs, QJsonObject &json)
{
    for (const Champ<C> &c : champs)
        std::visit(
            [&](auto m) {
                using T = std::remove_cvref_t<decltype(objet.*m)>;
                if constexpr (std::is_same_v<T, Huit>)
                    json.insert(QLatin1String(c.nom), VersJson(objet.*m));
                else if constexpr (std::is_same_v<T, long double>)
                    json.insert(QLatin1String(c.nom), static_cast<double>(objet.*m));
                else
                    json.insert(QLatin1String(c.nom), QJsonValue(objet.*m));
            },
            c.membre);
}

template <class C>
void LitChamps(C &objet, std::type_identity_t<std::span<const Champ<C>>> champs, const QJsonObject &json)
{
    for (const Champ<C> &c : champs) {
        const QJsonValue v = json.value(QLatin1String(c.nom));
        std::visit(
            [&](auto m) {
                using T = std::remove_cvref_t<decltype(objet.*m)>;
                if constexpr (std::is_same_v<T, int>)
                    objet.*m = Entier(v, objet.*m);
                else if constexpr (std::is_same_v<T, double>)
                    objet.*m = Nombre(v, objet.*m);
                else if constexpr (std::is_same_v<T, long double>)
                    objet.*m = static_cast<long double>(Nombre(v, static_cast<double>(objet.*m)));
                else if constexpr (std::is_same_v<T, bool>)
                    objet.*m = v.isBool() ? v.toBool() : objet.*m;
                else if constexpr (std::is_same_v<T, Huit>)
                    LitHuit(v, objet.*m);
                else
                    objet.*m = v.isString() ? v.toString() : objet.*m;
            },
            c.membre);
    }
}

// An instance of `classe` of unit `unite`: takes the next id, then lets
// `remplit(QJsonObject &champs)` write the fields (nested instances take the
// ids that follow).
template <class F>
QJsonObject Instance(const char *unite, const char *classe, int &prochainId, F &&remplit)
{
    QJsonObject o;
    o.insert(QLatin1String("type"), QLatin1String(unite) + QLatin1Char('.') + QLatin1String(classe));
    o.insert(QLatin1String("id"), prochainId++);
    QJsonObject champs;
    remplit(champs);
    o.insert(QLatin1String("fields"), champs);
    return o;
}

// The "fields" of an instance; empty (and ok false) when the value is not an
// object holding a "fields" object.
QJsonObject ChampsDe(const QJsonValue &v, bool &ok);

// A new T filled by `lit(T &, const QJsonObject &champs)` from an instance;
// nullptr for a null or anything but an instance.
template <class T, class F>
std::unique_ptr<T> Nouveau(const QJsonValue &json, F &&lit)
{
    bool ok = false;
    const QJsonObject champs = ChampsDe(json, ok);
    if (!ok)
        return nullptr;
    auto objet = std::make_unique<T>();
    lit(*objet, champs);
    return objet;
}
// The class name of an instance without its unit ("TMaClasse"); empty when
// there is none.
QString ClasseDe(const QJsonValue &v);

} // namespace ChampsJsonWs

// A message of its own (ids from 1) of any class written by
// VersJsonWs(const T &, int &prochainId).
template <class T>
    requires requires(const T &objet, int &id) { VersJsonWs(objet, id); }
QJsonObject VersJsonWs(const T &objet)
{
    int id = 1;
    return VersJsonWs(objet, id);
}
