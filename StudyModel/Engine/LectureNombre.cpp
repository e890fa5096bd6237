#include "StudyModel/Engine/LectureNombre.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {
bool estChiffre(QStringView t, qsizetype i) { return i < t.size() && t[i] >= u'0' && t[i] <= u'9'; }
} // namespace

qsizetype LitNombreEnDebut(QStringView t, qsizetype debut, double &valeur)
{
    qsizetype i = debut;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype chiffres = 0;
    while (estChiffre(t, i)) {
        ++i;
        ++chiffres;
    }
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        while (estChiffre(t, i)) {
            ++i;
            ++chiffres;
        }
    }
    if (chiffres == 0)
        return debut;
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
