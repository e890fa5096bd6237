#pragma once
// JSON form of the ventilation study objects exchanged with the application
// server (unit "u_globalWs"), through the field tables of ChampsJsonWs.h:
// owned objects nested as instances, lists as arrays of instances.
#include "VentilationModels/Engine/ChampsJsonWs.h"
#include "VentilationModels/Engine/SaisieWs.h"

#include <QJsonObject>
#include <QJsonValue>

#include <memory>

// prochainId: the id of the next instance written in the message; it grows
// by one per instance. VersJsonWs(objet) alone writes a message of its own.
QJsonObject VersJsonWs(const TSaisieWsKelvoCloud &saisie, int &prochainId);
QJsonObject VersJsonWs(const TProjetCompletWs &projet, int &prochainId);

// New objects from the server's JSON: nullptr for a null or for anything but
// an object holding "fields". A member that is missing or of another JSON
// type leaves the field at its default; unknown members are ignored.
std::unique_ptr<TSaisieWsKelvoCloud> SaisieWsDepuisJson(const QJsonValue &json);
std::unique_ptr<TProjetCompletWs> ProjetCompletWsDepuisJson(const QJsonValue &json);
