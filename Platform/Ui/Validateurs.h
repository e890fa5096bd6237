#pragma once
// Validators of numeric entry fields with their real range. Unlike Qt's
// QIntValidator and QDoubleValidator they do not follow the locale: digits
// only (no sign, no group separator), and for decimals "," or "." as the one
// decimal separator, the two ways users type it. Typing and pasting go
// through them: what a field accepts is what the engine reads.
#include <QValidator>

namespace Platform {

// Whole numbers from `minimum` to `maximum` (both 0 or more). A value below
// the minimum, or an empty field, is intermediate: it may still be typed on.
class ValidateurEntier : public QValidator {
public:
    ValidateurEntier(int minimum, int maximum, QObject *parent = nullptr);
    State validate(QString &texte, int &position) const override;
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

private:
    int m_minimum, m_maximum;
};

// Decimal numbers from `minimum` to `maximum` (both 0 or more) with at most
// `decimales` decimals.
class ValidateurDecimal : public QValidator {
public:
    ValidateurDecimal(double minimum, double maximum, int decimales, QObject *parent = nullptr);
    State validate(QString &texte, int &position) const override;

private:
    double m_minimum, m_maximum;
    int m_decimales;
};

} // namespace Platform
