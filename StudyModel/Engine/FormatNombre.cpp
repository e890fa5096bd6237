#include "StudyModel/Engine/FormatNombre.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

TFormatNombre &FormatNombre()
{
    static TFormatNombre instance;
    return instance;
}

namespace {
// printf would follow the C library's numeric locale, which the application
// object sets from the user's environment (a decimal comma on a French
// desktop): the digits are written by to_chars, which always uses '.', and
// the program's own separator is put in afterwards.
std::string ecrit(double x, std::chars_format format, int precision)
{
    char buf[400]; // room for the 309 integer digits of the largest double and 30 decimals
    const auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x, format, precision);
    if (ec != std::errc()) // cannot happen with that room; keeps the callers' parsing safe
        return format == std::chars_format::fixed ? std::string("0") : std::string("0e+00");
    return std::string(buf, fin);
}

QString withSeparator(std::string s, QChar sep)
{
    QString out = QString::fromStdString(s);
    out.replace(QLatin1Char('.'), sep);
    return out;
}
} // namespace

QString TFormatNombre::fixe(int decimales, double x) const
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    if (decimales < 0)
        decimales = 0;
    if (decimales > 30)
        decimales = 30;
    return withSeparator(ecrit(x, std::chars_format::fixed, decimales), separateurDecimal);
}

QString TFormatNombre::fixeSignificatif(int decimales, int precision, double x) const
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    if (precision < 1)
        precision = 1;
    const double absolu = std::fabs(x);
    const int entiers = absolu < 1.0 ? 1 : static_cast<int>(std::floor(std::log10(absolu))) + 1;
    if (entiers > precision) {
        const double echelle = std::pow(10.0, entiers - precision);
        return fixe(0, std::nearbyint(x / echelle) * echelle);
    }
    const int arrondi = std::max(0, std::min(decimales, precision - entiers));
    if (arrondi == decimales)
        return fixe(decimales, x);
    // Rounded once at the significant digits, then written with its decimals
    // (read back by from_chars, which ignores the C library's locale).
    const std::string arrondie = ecrit(x, std::chars_format::fixed, arrondi);
    double valeur = 0.0;
    std::from_chars(arrondie.data(), arrondie.data() + arrondie.size(), valeur);
    return fixe(decimales, valeur);
}

QString TFormatNombre::general(double x, int precision) const
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    if (x == 0.0)
        return QStringLiteral("0");
    if (precision < 1)
        precision = 1;
    if (precision > 17)
        precision = 17;
    // Digits of x rounded to `precision` significant digits.
    // [-]d.ddddde[+-]xx
    std::string s = ecrit(x, std::chars_format::scientific, precision - 1);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits;
    for (size_t i = 0; i < ePos; ++i)
        if (s[i] != '.')
            digits += s[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    const double magnitude = std::fabs(x);
    // Digits before the separator: exponent + 1.
    if (exponent + 1 > precision || magnitude < 0.0001) {
        out = digits.substr(0, 1);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.append("E");
        out.append(std::to_string(exponent));
    } else if (exponent < 0) {
        out.assign("0.");
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out = digits + std::string(intDigits - digits.size(), '0');
        } else {
            out.assign(digits, 0, intDigits);
            out.push_back('.');
            out.append(digits, intDigits, std::string::npos);
        }
    }
    if (negative)
        out.insert(out.begin(), '-');
    return withSeparator(out, separateurDecimal);
}

QString TFormatNombre::scientifique(double x, int decimales) const
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    if (decimales < 0)
        decimales = 0;
    if (decimales > 20)
        decimales = 20;
    std::string s = ecrit(x, std::chars_format::scientific, decimales);
    // to_chars writes 'e' and at least two exponent digits; the program's
    // format 'E' and three.
    const auto ePos = s.find('e');
    std::string mantissa = s.substr(0, ePos);
    char sign = s[ePos + 1];
    std::string exp = s.substr(ePos + 2);
    while (exp.size() < 3)
        exp.insert(exp.begin(), '0');
    return withSeparator(mantissa + "E" + sign + exp, separateurDecimal);
}

QString TFormatNombre::normaliseSeparateur(const QString &texte) const
{
    QString t = texte;
    t.replace(QLatin1Char(','), separateurDecimal);
    t.replace(QLatin1Char('.'), separateurDecimal);
    return t;
}
