/*
 * Compares dotted version numbers. ChampsVersion splits a text into fields of digits with leading
 * zeros removed; CompareVersions orders two such lists field by field. VersionEstAJour tells
 * whether the installed version is at least the listed one.
 */
#include "CloudServices/Engine/MiseAJour/VersionMaj.h"

#include <algorithm>

std::optional<QStringList> ChampsVersion(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QStringList champs;
    for (const QString &champ : t.split(QLatin1Char('.'))) {
        if (champ.isEmpty())
            return std::nullopt;
        for (const QChar c : champ)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        qsizetype debut = 0;
        // One digit is always kept, so "007" gives "7" and "000" gives "0".
        while (debut < champ.size() - 1 && champ.at(debut) == QLatin1Char('0'))
            ++debut;
        champs << champ.mid(debut);
    }
    return champs;
}

int CompareVersions(const QStringList &a, const QStringList &b)
{
    static const QString zero = QStringLiteral("0");
    // Missing fields count as 0, so 5.6 and 5.6.0 are equal.
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString &x = i < a.size() ? a.at(i) : zero;
        const QString &y = i < b.size() ? b.at(i) : zero;
        // Without leading zeros, the longer number is the greater; at equal
        // length the digits compare as text.
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        if (const int c = QString::compare(x, y); c != 0)
            return c < 0 ? -1 : 1;
    }
    return 0;
}

std::optional<bool> VersionEstAJour(const QString &versionInstallee, const QString &versionListe)
{
    const auto liste = ChampsVersion(versionListe);
    if (!liste)
        return std::nullopt;
    const auto installee = ChampsVersion(versionInstallee);
    if (!installee)
        return false;
    return CompareVersions(*installee, *liste) >= 0;
}
