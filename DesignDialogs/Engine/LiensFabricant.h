#pragma once
// The maker's web addresses that the fan module's links open: the
// professionals' site of each country and the CAD-object download site in
// each language. Configuration of the installation, kept in one table here.
#include <QString>

// The professionals' site for a country code (1 to 6, 11, 12); empty for
// any other country.
QString AdresseEspacePro(int pays);
// The CAD-object site in the country's language: country 1 French, 2 English,
// 3 German, 4 Dutch, 5 Spanish, 6 Italian, 11 French when the language is 8
// and Dutch otherwise, 12 English; empty for any other country.
QString AdresseObjetsCao(int pays, int langue);
