#pragma once
// What a number field of the design screens accepts, and what the user is
// told when it refuses a text. A field has a caption, a range, a number of
// decimals and a unit; a text typed in it is accepted exactly as it stands
// (for a decimal field, "," and "." both read as the separator and the study
// keeps a point), refused with a French message naming the field and its
// range, or incomplete: nothing refused yet, but not a value either (an empty
// field, "8" on the way to 80 when 80 is the least value).
//
// The screens never change a refused text into another value: a refused
// keystroke does not enter the field, and an incomplete text is not taken.
#include <QString>

struct TPlageSaisie {
    QString Champ;          // the field's caption as the screen shows it
    double Minimum = 0.0;
    double Maximum = 0.0;
    int Decimales = 0;      // 0: whole numbers
    QString Unite;          // "mm", "m3/h", "Pa", "%" ... ("" none)

    bool Valide() const { return !Champ.isEmpty() && Maximum >= Minimum; }
    // A range, its maximum never below its minimum.
    static TPlageSaisie De(const QString &champ, double minimum, double maximum, const QString &unite,
                           int decimales = 0)
    {
        return {champ, minimum, maximum < minimum ? minimum : maximum, decimales, unite};
    }
};

enum class TEtatSaisie { Acceptee, Incomplete, Refusee };

struct TAvisSaisie {
    TEtatSaisie Etat = TEtatSaisie::Incomplete;
    QString Message;        // why it is refused or not complete (empty when accepted)
    QString TexteEtude;     // accepted: the value as the study keeps it (a point as separator)
    double Valeur = 0.0;    // accepted: the value
};

// The judgement of a field's text as its value: accepted or refused (an empty
// or unfinished text is refused, with its reason).
TAvisSaisie AvisSaisie(const TPlageSaisie &plage, const QString &texte);
// The same while the user types: a text that more digits can still make a
// value is incomplete, not refused.
TAvisSaisie AvisFrappe(const TPlageSaisie &plage, const QString &texte);

// "un nombre entier de 1 à 70 000 m3/h", "un nombre de 0 à 90 degrés avec 1
// décimale au plus".
QString TextePlage(const TPlageSaisie &plage);

// The message of a field left with a text that is not a value: what it holds,
// the range, and the value that stays in use.
QString MessageSaisieNonPrise(const TPlageSaisie &plage, const QString &texte, const QString &valeurConservee);

// A study value (a point as separator) written for the screen (the program's
// decimal separator).
QString TexteEcranDepuisEtude(const QString &texteEtude);
