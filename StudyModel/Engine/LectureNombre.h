#pragma once
// The number syntax shared by the tolerant conversions: optional sign,
// digits with at most one decimal separator ('.' or ','), optional exponent
// ("1E-6"). Read straight from the text, without temporary strings: every
// catalogue cell goes through here at start-up.
#include <QStringView>

// Reads the number that starts at position debut. Returns the position just
// past it (debut when no number starts there: no digit, or a value outside
// the range of a double); the value goes into valeur.
qsizetype LitNombreEnDebut(QStringView texte, qsizetype debut, double &valeur);
