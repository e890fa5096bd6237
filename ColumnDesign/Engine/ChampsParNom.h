#pragma once
// A field of the floor record read or written by its name, through the
// record's descriptor table: the bindings of the page's controls name the
// fields they are tied to. An unknown name reads as 0 or empty and writes
// nothing.
#include <QString>

#include <cstdint>

class TEtage;

// Booleans as 0/1, integers as they are, doubles rounded half to even;
// a text field reads as its whole-number value.
int64_t LitChampEntier(const TEtage &etage, const QString &nom);
// The value kept within the field's range (a Boolean takes v != 0).
void EcritChampEntier(TEtage &etage, const QString &nom, int64_t valeur);
// A text field as it is, a number as its decimal text.
QString LitChampTexte(const TEtage &etage, const QString &nom);
// A text field takes the text; a number field its whole-number value.
void EcritChampTexte(TEtage &etage, const QString &nom, const QString &texte);
bool ChampTexteExiste(const QString &nom);
