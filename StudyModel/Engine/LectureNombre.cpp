#include "StudyModel/Engine/LectureNombre.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>

namespace {
bool estChiffre(QStringView t, qsizetype i) { return i < t.size() && t[i] >= u'0' && t[i] <= u'9'; }
} // namespace

qsizetype LitNombreEnDebut(QStringView t, qsizetype debut, double &valeur)
{
    qsizetype i = debut;
    const bool negatif = i < t.size() && t[i] == u'-';
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    // The digits also make an integer while they are few enough.
    qsizetype chiffres = 0;
    qsizetype decimales = 0;
    uint64_t entier = 0;
    while (estChiffre(t, i)) {
        entier = entier * 10 + static_cast<uint64_t>(t[i].unicode() - u'0');
        ++i;
        ++chiffres;
    }
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        while (estChiffre(t, i)) {
            entier = entier * 10 + static_cast<uint64_t>(t[i].unicode() - u'0');
            ++i;
            ++chiffres;
            ++decimales;
        }
    }
    if (chiffres == 0)
        return debut;
    const bool exposant = i < t.size() && (t[i] == u'e' || t[i] == u'E');
    if (!exposant && chiffres <= 15) {
        // At most fifteen digits and no exponent: the integer of the digits
        // (below 2^53) and the power of ten of the decimals (below 10^16)
        // are exact in double precision, so that their quotient is the
        // correctly rounded value the conversion below would give, and so
        // is its opposite.
        static constexpr double kPuissances[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double v = static_cast<double>(entier) / kPuissances[decimales];
        valeur = negatif ? -v : v;
        return i;
    }
    qsizetype fin = i;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == u'+' || t[j] == u'-'))
            ++j;
        if (estChiffre(t, j)) {
            while (estChiffre(t, j))
                ++j;
            fin = j;
        }
    }

    // The span is plain ASCII: copy it with '.' as separator for from_chars
    // (which takes no '+').
    char local[64];
    std::string grand;
    const qsizetype n = fin - debut;
    char *buf = local;
    if (n >= static_cast<qsizetype>(sizeof local)) {
        grand.resize(static_cast<size_t>(n));
        buf = grand.data();
    }
    qsizetype k = 0;
    for (qsizetype p = debut; p < fin; ++p) {
        const char16_t c = t[p].unicode();
        if (c == u'+' && p == debut)
            continue;
        buf[k++] = c == u',' ? '.' : static_cast<char>(c);
    }
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(buf, buf + k, v);
    if (ec != std::errc() || ptr != buf + k || !std::isfinite(v))
        return debut;
    valeur = v;
    return fin;
}
