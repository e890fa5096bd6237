#pragma once
// JSON form of the acoustic project and its parts as the application
// server exchanges them (unit "u_globalKrymo"; instances, ids and fields as
// in ChampsJsonWs.h). Spectra travel as arrays of eight numbers, the records
// TDimensionsKrymo and TXYZKrymo as arrays of their three numbers in field
// order, the components of a network as instances of their own class (their
// "type" chooses the class when read back, their family code when the type
// is not one of them), the input records as TInterfaceComposantKrymo
// instances.
#include "VentilationModels/Engine/Acoustique/ProjetKrymo.h"
#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <QJsonObject>
#include <QJsonValue>

#include <memory>

// prochainId: the id of the next instance written in the message.
// VersJsonWs(objet) alone writes a message of its own (ChampsJsonWs.h).
QJsonObject VersJsonWs(const TProjetKrymo &projet, int &prochainId);
QJsonObject VersJsonWs(const TProjetsKrymoWs &projets, int &prochainId);
QJsonObject VersJsonWs(const TResultatAcoustiqueEtPdc &resultat, int &prochainId);
QJsonObject VersJsonWs(const TComposantKrymo &composant, int &prochainId);

// New objects from the server's JSON: nullptr for anything but an instance
// (an object holding "fields"). Missing members or members of another JSON
// type leave the defaults; unknown members are ignored; list elements that
// are not instances, and components of an unknown class and family, are
// left out.
std::unique_ptr<TProjetKrymo> ProjetKrymoDepuisJson(const QJsonValue &json);
std::unique_ptr<TProjetsKrymoWs> ProjetsKrymoWsDepuisJson(const QJsonValue &json);
std::unique_ptr<TResultatAcoustiqueEtPdc> ResultatAcoustiqueEtPdcDepuisJson(const QJsonValue &json);
std::unique_ptr<TComposantKrymo> ComposantKrymoDepuisJson(const QJsonValue &json);
