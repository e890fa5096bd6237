/*
 * Both validators check the text one character at a time. Any non-digit is refused, and so is a
 * second separator or too many decimals in the decimal one. What passes is then judged by its
 * value: above the maximum it is invalid, below the minimum intermediate, otherwise acceptable.
 */
#include "Platform/Ui/Validateurs.h"

namespace Platform {

ValidateurEntier::ValidateurEntier(int minimum, int maximum, QObject *parent)
    : QValidator(parent), m_minimum(minimum), m_maximum(maximum)
{
}

QValidator::State ValidateurEntier::validate(QString &texte, int &) const
{
    if (texte.isEmpty())
        return Intermediate;
    // The value is built digit by digit and checked against the maximum at each step. With maximum
    // 500, "5000" is refused at its fourth digit, before the long long could grow further.
    long long valeur = 0;
    for (QChar c : texte) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
        valeur = valeur * 10 + (c.unicode() - '0');
        if (valeur > m_maximum)
            return Invalid; // more digits only make it larger
    }
    return valeur < m_minimum ? Intermediate : Acceptable;
}

ValidateurDecimal::ValidateurDecimal(double minimum, double maximum, int decimales, QObject *parent)
    : QValidator(parent), m_minimum(minimum), m_maximum(maximum), m_decimales(decimales)
{
}

QValidator::State ValidateurDecimal::validate(QString &texte, int &) const
{
    if (texte.isEmpty())
        return Intermediate;
    int separateur = -1;
    for (int i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            if (separateur >= 0)
                return Invalid;
            separateur = i;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return Invalid;
        }
    }
    // Decimals are counted after the separator. With 1 decimal allowed, "1,25" has 4 - 1 - 1 = 2
    // decimals and is refused.
    if (separateur >= 0 && texte.size() - separateur - 1 > m_decimales)
        return Invalid;
    if (separateur == 0 || separateur == texte.size() - 1)
        return Intermediate; // ",5" or "1," while typing
    QString point = texte;
    point.replace(QLatin1Char(','), QLatin1Char('.'));
    const double valeur = point.toDouble();
    if (valeur > m_maximum)
        return Invalid;
    return valeur < m_minimum ? Intermediate : Acceptable;
}

} // namespace Platform
