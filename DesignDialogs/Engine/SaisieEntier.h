#pragma once
// A whole number as the dialogs accept it from the user: digits only (no
// sign, no decimals, blanks around allowed), within bounds.
#include <QString>

// True, with the value, when the text is such a number from mini to maxi.
bool EntierSaisi(const QString &texte, int mini, int maxi, int &valeur);
