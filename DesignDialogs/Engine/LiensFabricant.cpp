/*
 * Maps a country code to the maker's web addresses: a linear search of a fixed table gives the
 * professionals' site, and a switch picks the language tag that the CAD-object address is built
 * around.
 */
#include "DesignDialogs/Engine/LiensFabricant.h"

#include <utility>

namespace {
const std::pair<int, const char *> kEspacesPro[] = {
    {1, "https://pro.kelvo.example/fr-fr/"},  {2, "https://pro.kelvo.example/en-gb/"},
    {3, "https://pro.kelvo.example/de-de/"},  {4, "https://pro.kelvo.example/nl-be/"},
    {5, "https://pro.kelvo.example/es-es/"},  {6, "https://pro.kelvo.example/it-it/"},
    {11, "https://pro.kelvo.example/fr-be/"}, {12, "https://pro.kelvo.example/en/"},
};

QString adresseObjetsCao(const char *langue)
{
    return QStringLiteral("https://objets3d.kelvo.example/") + QLatin1String(langue) + QLatin1Char('/');
}
} // namespace

QString AdresseEspacePro(int pays)
{
    // Linear search over the eight pairs; an unmatched code gives an empty string.
    for (const auto &[code, adresse] : kEspacesPro)
        if (code == pays)
            return QLatin1String(adresse);
    return {};
}

QString AdresseObjetsCao(int pays, int langue)
{
    switch (pays) {
    case 1: return adresseObjetsCao("fr");
    case 2:
    case 12: return adresseObjetsCao("en");
    case 3: return adresseObjetsCao("de");
    case 4: return adresseObjetsCao("nl");
    case 5: return adresseObjetsCao("es");
    case 6: return adresseObjetsCao("it");
    // Country 11 is the only one whose tag depends on the language: 8 gives "fr", and any other
    // value gives "nl".
    case 11: return adresseObjetsCao(langue == 8 ? "fr" : "nl");
    default: return {};
    }
}
