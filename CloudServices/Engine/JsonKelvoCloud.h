#pragma once
// JSON form of the quote objects on the wire: one object per instance with
// "type" (the class qualified by its unit: "u_globalWs.TProjetWsKelvoCloud",
// "u_clientLogiciel.TClient"), "id" (its number in the message, from 1, parent
// before children) and "fields" (every declared field under its declared
// name, in declared order; the lists as arrays of instances).
//
// Reading is forgiving: a member that is missing or of another JSON type
// leaves the field at its default, unknown members are ignored, a list
// element that is not an instance is skipped.
#include "CloudServices/Engine/ClientLogiciel.h"
#include "CloudServices/Engine/ProjetWsKelvoCloud.h"
#include "VentilationModels/Engine/JsonOrdonne.h"

#include <QJsonValue>

#include <memory>
#include <span>

// prochainId: the id of the next instance written; it grows by one per instance.
TJsonOrdonne VersJsonWs(const TProjetWsKelvoCloud &projet, int &prochainId);
TJsonOrdonne VersJsonWs(const TParametresEditionWsKelvoCloud &parametres, int &prochainId);
TJsonOrdonne VersJsonWs(const TClient &client, int &prochainId);
TJsonOrdonne VersJsonWs(const TLogiciel &logiciel, int &prochainId);

// An object as a message of its own (ids from 1).
template <class T>
    requires requires(const T &objet, int &id) { { VersJsonWs(objet, id) } -> std::same_as<TJsonOrdonne>; }
TJsonOrdonne MessageJsonWs(const T &objet)
{
    int id = 1;
    return VersJsonWs(objet, id);
}

// New objects from the server's JSON; nullptr for a null or anything but an
// instance (an object holding "fields").
std::unique_ptr<TProjetWsKelvoCloud> ProjetWsKelvoCloudDepuisJson(const QJsonValue &json);
std::unique_ptr<TParametresEditionWsKelvoCloud> ParametresEditionDepuisJson(const QJsonValue &json);
std::unique_ptr<TClient> ClientDepuisJson(const QJsonValue &json);
std::unique_ptr<TLogiciel> LogicielDepuisJson(const QJsonValue &json);

// The plain fields of the quote objects, in declared order, for the messages
// that carry them elsewhere and for the classes derived from them (their
// table extends the base's). The lists are not in the tables.
std::span<const ChampsJsonWs::Champ<TArticleWsKelvoCloud>> ChampsArticleWsKelvoCloud();
std::span<const ChampsJsonWs::Champ<TOptionWsKelvoCloud>> ChampsOptionWsKelvoCloud();
std::span<const ChampsJsonWs::Champ<TGroupeWsKelvoCloud>> ChampsGroupeWsKelvoCloud();
std::span<const ChampsJsonWs::Champ<TFamilleRemiseWsKelvoCloud>> ChampsFamilleRemiseWsKelvoCloud();
