#pragma once
// Number display. One object holds the decimal separator of the program's
// format settings (French ',' by default), so results do not depend on the
// machine's locale. Besides the plain fixed format, three formats of the
// program differ from printf and have their own formatter here.
#include <QChar>
#include <QString>

class TFormatNombre {
public:
    QChar separateurDecimal = QLatin1Char(',');

    // "%.nf" with the decimal separator.
    QString fixe(int decimales, double x) const;

    // Fixed notation with `decimales` decimals of the value rounded to
    // `precision` significant digits: the digits before the separator take
    // the place of decimals, the rest written as zeros (1234.567 with 2
    // decimals and 5 digits gives "1234,60"); a value with more digits before
    // the separator than the precision is rounded at that precision and
    // written without decimals (1234567.8 with 6 digits gives "1234570").
    QString fixeSignificatif(int decimales, int precision, double x) const;

    // General format: the shortest text of x rounded to `precision`
    // significant digits, without trailing zeros; scientific form
    // ("1,5E-6", "1E20": mantissa, 'E', '-' only for negative exponents, no
    // padding) when |x| < 0.0001 or when it has more than `precision` digits
    // before the separator. Zero gives "0".
    QString general(double x, int precision = 15) const;

    // "%.2e" style: mantissa with `decimales` decimals, 'E', sign and at least
    // three exponent digits ("1,20E+007").
    QString scientifique(double x, int decimales = 2) const;

    // The text with every ',' and '.' read as the decimal separator.
    QString normaliseSeparateur(const QString &texte) const;
};

// The program's format settings (one for the whole run).
TFormatNombre &FormatNombre();
