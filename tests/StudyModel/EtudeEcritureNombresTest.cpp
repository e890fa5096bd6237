// Numbers written into the study file: whole numbers take a path of their
// own, which must give exactly the general format's text.
#include <gtest/gtest.h>

#include "StudyModel/Engine/Etude/EcrivainXml.h"
#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// The value's element as the study writer writes it.
QByteArray Ecrit(double valeur, bool arrondi2)
{
    // Writes one element V under the root R through TEcrivainXml into octets. Termine closes the
    // document, so the bytes are complete only after it.
    QByteArray octets;
    TEcrivainXml ecrivain(octets, 256);
    EcritValeur(ecrivain.Racine("R").AjouteEnfant("V"), valeur, arrondi2);
    ecrivain.Termine();
    return octets;
}

// Builds the expected bytes from TexteReel, the general format, in the writer's layout; an empty
// text gives the self-closing <V/>.
QByteArray Attendu(double valeur, bool arrondi2)
{
    const QByteArray texte = TexteReel(valeur, arrondi2);
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n")
           + (texte.isEmpty() ? QByteArray("  <V/>\r\n") : "  <V>" + texte + "</V>\r\n") + "</R>\r\n";
}

TEST(EtudeEcritureNombres, EntiersCommeLeFormatGeneral)
{
    // Edge values: both zeros, halves, a tiny value, and whole numbers on each side of 1e15 and
    // 1e16. It also has 2^53, a sum that is not exact in binary, both infinities, NaN, the largest
    // double and the smallest positive one.
    std::vector<double> valeurs = {0.0, -0.0, 0.5, -0.5, 1e-5, 123.456, 2.5e15, 1e15, -1e15, 999999999999999.0,
                                   -999999999999999.0, 1e16, 9007199254740992.0, 0.1 + 0.2,
                                   std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::denorm_min()};
    for (int i = -3000; i <= 3000; ++i)
        valeurs.push_back(i);
    for (double p = 1; p < 1e17; p *= 10)
        for (const double d : {-1.0, 0.0, 1.0})
            for (const double s : {1.0, -1.0})
                valeurs.push_back(s * (p + d));
    // A fixed seed makes any failing value reproducible.
    std::mt19937_64 aleas(2026);
    for (int i = 0; i < 20000; ++i) {
        // A magnitude from 10^0 to 10^16 is picked at random, so every decade gets values.
        const double grandeur = std::pow(10.0, static_cast<double>(aleas() % 17));
        const double v = std::uniform_real_distribution<double>(-grandeur, grandeur)(aleas);
        valeurs.push_back(v);
        // Each random value is also tried truncated, a whole number of the same size, so both
        // writing paths see the same magnitudes.
        valeurs.push_back(std::trunc(v));
    }
    for (const double v : valeurs)
        for (const bool arrondi2 : {false, true})
            ASSERT_EQ(Ecrit(v, arrondi2), Attendu(v, arrondi2)) << v << " " << arrondi2;
}

} // namespace
