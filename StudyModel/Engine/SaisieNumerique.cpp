/*
 * Judges the text of a number field in two modes that share one routine, Avis. A text is scanned
 * character by character, then checked for the shape of its whole and decimal parts, and finally
 * compared as a value against the field's range. AvisSaisie judges a final value and refuses
 * anything unfinished. AvisFrappe judges a keystroke and reports a text that further digits could
 * still bring into range as incomplete. Every message ends with TextePlage, which writes both
 * bounds through NombreEnClair so they read the same everywhere.
 */
#include "StudyModel/Engine/SaisieNumerique.h"

#include "StudyModel/Engine/FormatNombre.h"

#include <cmath>

namespace {

constexpr QChar kEspaceInsecable(0x00A0);

// A value as the messages write it: digits grouped by three, the program's
// decimal separator.
QString NombreEnClair(double valeur, int decimales)
{
    // A whole value is written without decimals even in a decimal field, so a bound of 90 in a
    // 1-decimal field reads "90".
    const bool entier = std::abs(valeur - std::round(valeur)) < 1e-9;
    QString texte = FormatNombre().fixe(entier ? 0 : decimales, valeur);
    qsizetype fin = texte.indexOf(FormatNombre().separateurDecimal);
    if (fin < 0)
        fin = texte.size();
    const qsizetype debut = texte.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Marks go in every three digits counting back from the separator, and never at or before the
    // sign: "-1234" has fin 5 and debut 1, so one mark goes in at 2, giving "-1 234".
    for (qsizetype i = fin - 3; i > debut; i -= 3)
        texte.insert(i, kEspaceInsecable);
    return texte;
}

QString AvecUnite(const QString &nombre, const QString &unite)
{
    return unite.isEmpty() ? nombre : nombre + kEspaceInsecable + unite;
}

TAvisSaisie Refus(const TPlageSaisie &p, const QString &texte, const QString &raison)
{
    TAvisSaisie a;
    a.Etat = TEtatSaisie::Refusee;
    a.Message = QStringLiteral("« %1 » est refusé pour « %2 » : %3. Saisissez %4.")
                    .arg(texte, p.Champ, raison, TextePlage(p));
    return a;
}

// Not a value yet. While typing the user may go on; as a final value it is
// refused for the reason given (the field's least value, a missing decimal).
TAvisSaisie Incomplet(const TPlageSaisie &p, const QString &texte, bool frappe, const QString &raison)
{
    // A final, non-empty text is refused with the caller's precise reason; only an empty field or
    // a keystroke gets the generic "vide" or "pas complète" wording.
    if (!frappe && !texte.isEmpty())
        return Refus(p, texte, raison);
    TAvisSaisie a;
    a.Etat = frappe ? TEtatSaisie::Incomplete : TEtatSaisie::Refusee;
    a.Message = texte.isEmpty()
        ? QStringLiteral("Le champ « %1 » est vide : saisissez %2.").arg(p.Champ, TextePlage(p))
        : QStringLiteral("« %1 » n'est pas une valeur complète pour « %2 » : saisissez %3.")
              .arg(texte, p.Champ, TextePlage(p));
    return a;
}

// Whether [bas, haut] meets the field's range.
bool Rencontre(const TPlageSaisie &p, double bas, double haut)
{
    return haut >= p.Minimum - 1e-9 && bas <= p.Maximum + 1e-9;
}

TAvisSaisie Avis(const TPlageSaisie &p, const QString &texte, bool frappe);

} // namespace

QString TextePlage(const TPlageSaisie &p)
{
    const QString mini = NombreEnClair(p.Minimum, p.Decimales);
    const QString maxi = AvecUnite(NombreEnClair(p.Maximum, p.Decimales), p.Unite);
    if (p.Decimales <= 0)
        return QStringLiteral("un nombre entier de %1 à %2").arg(mini, maxi);
    return QStringLiteral("un nombre de %1 à %2, avec %3 décimale%4 au plus")
        .arg(mini, maxi)
        .arg(p.Decimales)
        .arg(p.Decimales > 1 ? QStringLiteral("s") : QString());
}

namespace {

TAvisSaisie Avis(const TPlageSaisie &p, const QString &texte, bool frappe)
{
    if (texte.isEmpty())
        return Incomplet(p, texte, frappe, QString());
    qsizetype separateur = -1;
    // The first character that is not an ASCII digit or a separator decides the refusal. Digits
    // from other scripts are excluded by the unicode() < 128 test.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (p.Decimales <= 0)
                return Refus(p, texte, QStringLiteral("ce champ n'accepte que des nombres entiers"));
            if (separateur >= 0)
                return Refus(p, texte, QStringLiteral("un nombre n'a qu'un séparateur décimal"));
            separateur = i;
            continue;
        }
        if (c == QLatin1Char('-') || c == QChar(0x2212))
            return Refus(p, texte, QStringLiteral("les valeurs négatives ne sont pas acceptées"));
        if (c == QLatin1Char('+'))
            return Refus(p, texte, QStringLiteral("le nombre s'écrit sans signe"));
        if (c.isSpace())
            return Refus(p, texte, QStringLiteral("le nombre s'écrit sans espace"));
        return Refus(p, texte, QStringLiteral("« %1 » n'est pas un chiffre").arg(c));
    }
    // ",5" is refused because a digit must lead the number.
    if (separateur == 0)
        return Refus(p, texte, QStringLiteral("un chiffre précède le séparateur décimal"));
    const QString entiere = separateur < 0 ? texte : texte.left(separateur);
    const QString decimales = separateur < 0 ? QString() : texte.mid(separateur + 1);
    // "05" is refused, while "0" and "0,5" pass because their whole part is a single character.
    if (entiere.size() > 1 && entiere.startsWith(QLatin1Char('0')))
        return Refus(p, texte, QStringLiteral("un nombre ne commence pas par un zéro"));
    if (decimales.size() > p.Decimales)
        return Refus(p, texte,
                     QStringLiteral("%1 décimale%2 au plus").arg(p.Decimales).arg(p.Decimales > 1 ? QStringLiteral("s") : QString()));
    const QString maximum = NombreEnClair(p.Maximum, p.Decimales);
    const QString minimum = QStringLiteral("le minimum est %1").arg(NombreEnClair(p.Minimum, p.Decimales));
    // More than 15 whole digits are refused before any conversion, so every converted value stays
    // within the significant digits a double keeps.
    if (entiere.size() > 15)
        return Refus(p, texte, QStringLiteral("le maximum est %1").arg(maximum));
    QString point = texte;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    const double valeur = point.toDouble();
    if (valeur > p.Maximum + 1e-9)
        return Refus(p, texte, QStringLiteral("le maximum est %1").arg(maximum));
    // Room left by the digits still to come: more decimals, or (without a
    // separator yet) more digits and decimals.
    const double pasDecimal = std::pow(10.0, -p.Decimales);
    // A decimal text with room for more decimals can still grow by reste. With 2 decimals, "0,5"
    // can reach 0.5 + (0.1 - 0.01) = 0.59. A minimum of 0.55 makes it incomplete, and a minimum of
    // 0.6 refuses it.
    if (separateur >= 0 && decimales.size() < p.Decimales) {
        const double reste = std::pow(10.0, -decimales.size()) - pasDecimal;
        if (valeur < p.Minimum - 1e-9 && !Rencontre(p, valeur, valeur + reste))
            return Refus(p, texte, minimum);
        if (valeur < p.Minimum - 1e-9)
            return Incomplet(p, texte, frappe, minimum);
        // "12," is in range but unfinished: the separator still needs a digit after it.
        if (decimales.isEmpty())
            return Incomplet(p, texte, frappe, QStringLiteral("un chiffre suit le séparateur décimal"));
    } else if (valeur < p.Minimum - 1e-9) {
        bool possible = false;
        // Without a separator, added decimals can raise "7" in a 1-decimal field up to 7.9.
        if (separateur < 0 && p.Decimales > 0 && Rencontre(p, valeur, valeur + 1.0 - pasDecimal))
            possible = true;
        // More digits: not after a lone zero, which would lead the number.
        for (double facteur = 10.0; !possible && valeur > 0.0 && separateur < 0 && valeur * facteur <= p.Maximum;
             facteur *= 10.0)
            possible = Rencontre(p, valeur * facteur, valeur * facteur + facteur - pasDecimal);
        if (!possible)
            return Refus(p, texte, minimum);
        return Incomplet(p, texte, frappe, minimum);
    }
    TAvisSaisie a;
    a.Etat = TEtatSaisie::Acceptee;
    a.TexteEtude = point;
    a.Valeur = valeur;
    return a;
}

} // namespace

TAvisSaisie AvisSaisie(const TPlageSaisie &p, const QString &texte) { return Avis(p, texte, false); }

TAvisSaisie AvisFrappe(const TPlageSaisie &p, const QString &texte) { return Avis(p, texte, true); }

QString MessageSaisieNonPrise(const TPlageSaisie &p, const QString &texte, const QString &valeurConservee)
{
    const QString debut = texte.isEmpty()
        ? QStringLiteral("Le champ « %1 » a été laissé vide").arg(p.Champ)
        : QStringLiteral("« %1 » n'est pas une valeur de « %2 »").arg(texte, p.Champ);
    return QStringLiteral("%1 (%2) : la valeur %3 reste en usage.").arg(debut, TextePlage(p), valeurConservee);
}

QString TexteEcranDepuisEtude(const QString &texteEtude)
{
    QString texte = texteEtude;
    // This reverses the point normalisation of Avis, so the screen shows the program's decimal
    // separator.
    texte.replace(QLatin1Char('.'), FormatNombre().separateurDecimal);
    return texte;
}
