/*
 * Non-template helpers behind the field-table templates. They write eight-band arrays as JSON, and
 * read numbers, whole ints, arrays and an instance's "fields" and class name back. Each reader
 * falls back to a default instead of failing.
 */
#include "VentilationModels/Engine/ChampsJsonWs.h"

#include <limits>

namespace ChampsJsonWs {

QJsonArray VersJson(const Huit &valeurs)
{
    QJsonArray a;
    for (double x : valeurs)
        a.append(x);
    return a;
}

int Entier(const QJsonValue &v, int defaut)
{
    if (!v.isDouble())
        return defaut;
    const double d = v.toDouble();
    // NaN fails the range test, and 3.5 or 3e10 fail too, so in each of these cases the field
    // keeps `defaut`.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != double(int(d)))
        return defaut;
    return int(d);
}

double Nombre(const QJsonValue &v, double defaut) { return v.isDouble() ? v.toDouble() : defaut; }

void LitHuit(const QJsonValue &v, Huit &valeurs)
{
    const QJsonArray a = v.toArray();
    for (qsizetype i = 0; i < a.size() && i < 8; ++i)
        valeurs[static_cast<std::size_t>(i)] = Nombre(a.at(i), valeurs[static_cast<std::size_t>(i)]);
}

QJsonObject ChampsDe(const QJsonValue &v, bool &ok)
{
    ok = v.isObject() && v.toObject().value(QLatin1String("fields")).isObject();
    return ok ? v.toObject().value(QLatin1String("fields")).toObject() : QJsonObject();
}

QString ClasseDe(const QJsonValue &v)
{
    const QString type = v.toObject().value(QLatin1String("type")).toString();
    // With no dot, lastIndexOf gives -1 and the whole type is returned; a missing "type" gives an
    // empty string.
    return type.mid(type.lastIndexOf(QLatin1Char('.')) + 1);
}

} // namespace ChampsJsonWs
