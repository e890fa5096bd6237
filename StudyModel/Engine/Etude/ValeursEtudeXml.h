#pragma once
// Values of the study file: every value is the text of an element of its
// own. Integers in decimal, floats in the general format with the decimal
// separator of the number format, Booleans "1" and "0", texts as they are.
// Readers trim blanks and control characters, accept ',' and '.' as decimal
// separator, and read an empty text as 0, False or an empty string. A number
// that does not read, or that does not fit its field, is a fault of the
// file: it is reported with the element's name, never stored truncated.
#include "StudyModel/Engine/Etude/ContexteLecture.h"
#include "StudyModel/Engine/Etude/DocumentXml.h"
#include "StudyModel/Engine/Etude/EcrivainXml.h"
#include "StudyModel/Engine/Etude/MembreChamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

// "1" for True, "0" for False.
QString BooleenEnTexte(bool valeur);

// Writers -------------------------------------------------------------------------
// General format with at most 15 significant digits; with arrondi2 the value
// is first rounded to two decimals (halves to even).
QByteArray TexteReel(double valeur, bool arrondi2 = false);

void EcritValeur(TElementEcrit e, bool valeur);
void EcritValeur(TElementEcrit e, double valeur, bool arrondi2 = false);
void EcritValeur(TElementEcrit e, const QString &valeur);
void EcritEntier(TElementEcrit e, long long valeur);
template <class T>
    requires std::is_integral_v<T>
void EcritValeur(TElementEcrit e, T valeur)
{
    EcritEntier(e, static_cast<long long>(valeur));
}

// Readers -------------------------------------------------------------------------
// Text trimmed of leading and trailing characters up to the space.
QByteArrayView TexteTrimme(QByteArrayView texte);
// A text as the readers give it back once saved: a text that keeps such
// characters at either end would change on the study's next save.
QString TexteCommeRelu(const QString &texte);
// A decimal integer (or "$"/"0x" hexadecimal) between min and max; empty
// text gives 0. On failure a French reason in erreur.
bool LitEntier(QByteArrayView texte, long long min, long long max, long long &valeur, QString &erreur);
// A decimal number with ',' or '.' and an optional exponent; empty text gives 0.
bool LitReel(QByteArrayView texte, double &valeur, QString &erreur);
// A number gives True when not 0; "True"/"False" in any letter case; any
// other text False.
bool LitBooleen(QByteArrayView texte);

// Reads the element's text into the value. A fault is recorded in ctx with
// the element's name.
bool LitValeur(TElementXml e, bool &valeur, TContexteLecture &ctx);
bool LitValeur(TElementXml e, double &valeur, TContexteLecture &ctx);
bool LitValeur(TElementXml e, QString &valeur, TContexteLecture &ctx);
bool LitValeurEntiere(TElementXml e, long long min, long long max, long long &valeur, TContexteLecture &ctx);
template <class T>
    requires std::is_integral_v<T>
bool LitValeur(TElementXml e, T &valeur, TContexteLecture &ctx)
{
    long long v = 0;
    if (!LitValeurEntiere(e, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v, ctx))
        return false;
    valeur = static_cast<T>(v);
    return true;
}

// A field of a record given by a pointer to its member -------------------------------
template <class C>
void EcritChamp(TElementEcrit parent, QByteArrayView nom, const C &objet, const TMembreChamp<C> &membre,
                bool arrondi2 = false)
{
    const TElementEcrit e = parent.AjouteEnfant(nom);
    std::visit(
        [&](auto m) {
            if constexpr (std::is_same_v<decltype(m), double C::*>)
                EcritValeur(e, objet.*m, arrondi2);
            else
                EcritValeur(e, objet.*m);
        },
        membre);
}

// Reads the direct child of that name into the field; a missing child leaves
// the field unchanged.
template <class C>
bool LitChamp(TEnfantsXml &enfants, const char *nom, C &objet, const TMembreChamp<C> &membre,
              TContexteLecture &ctx)
{
    const TElementXml e = enfants.Enfant(nom);
    if (e.EstNul())
        return true;
    return std::visit([&](auto m) { return LitValeur(e, objet.*m, ctx); }, membre);
}

// A table of fields: the element name and the member it carries.
template <class C>
struct TChampXml {
    const char *nom;
    TMembreChamp<C> membre;
};

// Reads every field of the table that is present.
template <class C, std::size_t N>
bool LitChamps(TElementXml parent, C &objet, const TChampXml<C> (&champs)[N], TContexteLecture &ctx)
{
    TEnfantsXml enfants(parent);
    for (const TChampXml<C> &champ : champs)
        if (!LitChamp(enfants, champ.nom, objet, champ.membre, ctx))
            return false;
    return true;
}

// Appends one child per field of the table, in its order.
template <class C, std::size_t N>
void EcritChamps(TElementEcrit parent, const C &objet, const TChampXml<C> (&champs)[N])
{
    for (const TChampXml<C> &champ : champs)
        EcritChamp(parent, champ.nom, objet, champ.membre);
}
