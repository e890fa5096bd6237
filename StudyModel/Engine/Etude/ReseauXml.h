#pragma once
// A duct network in the study file: "Debit", the departure and arrival
// components ("Depart", "Arrivee") and "ListeComposants" with one
// "ComposantReseau" per component, each component being six children.
#include "StudyModel/Engine/Etude/ContexteLecture.h"
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"
#include "StudyModel/Engine/Etude/Reseau.h"

// Appends the network element under that name; nothing without a parent or
// with an empty name.
void SauveReseau(TElementEcrit parent, const TReseau &reseau, QByteArrayView nom);

// Reads a network element into an existing network, appending its
// components. False when the element has no "Depart" (only the flow is then
// read) or when a value is damaged (ctx then holds the fault).
bool ChargeReseau(TElementXml element, TReseau &reseau, TContexteLecture &ctx);
