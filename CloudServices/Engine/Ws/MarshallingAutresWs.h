#pragma once
// JSON form of the objects of the application server's other services (the
// fan-line pricing answer, a customer's projects, conditions and discounts,
// the Spanish dwelling service, the quoting tool's assistant, the Italian
// systems and quote, the quick-quote objects), through the field tables of
// ChampsJsonWs.h: one instance per object with its unit-qualified class name,
// every declared field under its name, owned objects nested, lists as arrays
// of instances. Enumerations travel as their ordinal; the Italian systems'
// counts as arrays of numbers. The outdoor-unit models that a project shares
// travel nested in each place that refers to them.
//
// VersJsonWs and DepuisJsonWs exist for the classes declared in the headers
// below; reading is forgiving as ChampsJsonWs says (nullptr for anything but
// an instance).
#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <QJsonObject>
#include <QJsonValue>

#include <memory>

// prochainId: the id of the next instance written in the message; it grows
// by one per instance. VersJsonWs(objet) alone writes a message of its own
// (ChampsJsonWs.h).
template <class T>
QJsonObject VersJsonWs(const T &objet, int &prochainId);
template <class T>
std::unique_ptr<T> DepuisJsonWs(const QJsonValue &json);
