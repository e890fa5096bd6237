/*
 * Turns study values into element text and back. Integers, and doubles that are whole and below
 * 10^15, are written through EcritEntier; other doubles go through TexteReel. Readers trim the raw
 * UTF-8 with TexteTrimme, then parse it with std::from_chars. LitValeur and LitValeurEntiere wrap
 * the parsers and turn a failure into a fault on the context, prefixed with the element's name.
 */
#include "StudyModel/Engine/Etude/ValeursEtudeXml.h"

#include "StudyModel/Engine/FormatNombre.h"
#include "StudyModel/Engine/Utilitaires.h"

#include <charconv>
#include <cmath>
#include <string>

QString BooleenEnTexte(bool valeur) { return valeur ? QStringLiteral("1") : QStringLiteral("0"); }

QByteArray TexteReel(double valeur, bool arrondi2)
{
    const QString texte = arrondi2 ? ArrondiEnTexte(2, valeur) : FormatNombre().general(valeur);
    return texte.toLatin1();
}

void EcritEntier(TElementEcrit e, long long valeur)
{
    // Straight into the document: no intermediate string.
    char tampon[24];
    // 24 bytes hold any long long: at most 19 digits plus a sign.
    const auto resultat = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    e.SetTexteUtf8(QByteArrayView(tampon, resultat.ptr - tampon));
}

void EcritValeur(TElementEcrit e, bool valeur) { e.SetTexteUtf8(valeur ? "1" : "0"); }

void EcritValeur(TElementEcrit e, double valeur, bool arrondi2)
{
    // Most values of a study are whole numbers: the general format writes
    // them as their digits (no separator, no exponent below 10^15), given
    // here straight, without the formatter's strings.
    if (!arrondi2 && valeur == std::trunc(valeur) && std::fabs(valeur) < 1e15) {
        EcritEntier(e, static_cast<long long>(valeur));
        return;
    }
    e.SetTexteUtf8(TexteReel(valeur, arrondi2));
}

void EcritValeur(TElementEcrit e, const QString &valeur) { e.SetTexte(valeur); }

QByteArrayView TexteTrimme(QByteArrayView texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    // Comparing as unsigned keeps the bytes of UTF-8 sequences (0x80 and up) from counting as
    // blanks.
    while (debut < fin && static_cast<unsigned char>(texte[debut]) <= ' ')
        ++debut;
    while (fin > debut && static_cast<unsigned char>(texte[fin - 1]) <= ' ')
        --fin;
    return texte.sliced(debut, fin - debut);
}

QString TexteCommeRelu(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut).unicode() <= u' ')
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= u' ')
        --fin;
    // When nothing needs trimming, texte itself is returned.
    return debut == 0 && fin == texte.size() ? texte : texte.sliced(debut, fin - debut);
}

namespace {

// The value as quoted in a message (long texts cut).
QString Cite(QByteArrayView texte)
{
    const QString s = QString::fromUtf8(texte.first(std::min<qsizetype>(texte.size(), 40)));
    return QStringLiteral("« %1%2 »").arg(s, texte.size() > 40 ? QStringLiteral("…") : QString());
}

} // namespace

bool LitEntier(QByteArrayView brut, long long min, long long max, long long &valeur, QString &erreur)
{
    const QByteArrayView texte = TexteTrimme(brut);
    if (texte.isEmpty()) {
        valeur = 0;
        return true;
    }
    qsizetype i = 0;
    bool negatif = false;
    // The sign is read first, then a hex prefix, so "-$1F" and "-0x1F" both read as -31;
    // from_chars never sees the sign.
    if (texte[i] == '+' || texte[i] == '-') {
        negatif = texte[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < texte.size() && texte[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < texte.size() && texte[i] == '0' && (texte[i + 1] == 'x' || texte[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    unsigned long long absolu = 0;
    const char *debut = texte.data() + i;
    const char *fin = texte.data() + texte.size();
    const auto resultat = std::from_chars(debut, fin, absolu, base);
    // For from_chars, out of range only means the magnitude passed 64 bits. It is kept apart here
    // so the message speaks of limits rather than of a malformed number. A prefix with no digits,
    // such as "$", fails as not an integer.
    if (debut == fin || resultat.ptr != fin || (resultat.ec != std::errc() && resultat.ec != std::errc::result_out_of_range)) {
        erreur = QStringLiteral("la valeur %1 n'est pas un nombre entier").arg(Cite(texte));
        return false;
    }
    // 128 bits hold every 64-bit magnitude with its sign.
    const __int128 signe = negatif ? -static_cast<__int128>(absolu) : static_cast<__int128>(absolu);
    // Example: "-128" with min -128 reads, while "200" for an int8_t field exceeds the max of 127
    // and fails.
    if (resultat.ec == std::errc::result_out_of_range || signe < min || signe > max) {
        erreur = QStringLiteral("la valeur %1 est hors des limites permises (%2 à %3)").arg(Cite(texte)).arg(min).arg(max);
        return false;
    }
    valeur = static_cast<long long>(signe);
    return true;
}

bool LitReel(QByteArrayView brut, double &valeur, QString &erreur)
{
    const QByteArrayView texte = TexteTrimme(brut);
    if (texte.isEmpty()) {
        valeur = 0;
        return true;
    }
    // Same form as the writer's: sign, digits with one separator (',' or
    // '.'), optional exponent.
    std::string chiffres(texte.data(), static_cast<std::size_t>(texte.size()));
    // Example: "3,5" becomes "3.5". Text with two separators, such as "1,2.3", stops from_chars
    // before the end and fails.
    for (char &c : chiffres)
        if (c == ',')
            c = '.';
    const char *debut = chiffres.data();
    // from_chars refuses a leading '+', so it is stepped over here.
    if (*debut == '+')
        ++debut;
    const char *fin = chiffres.data() + chiffres.size();
    double v = 0;
    const auto resultat = std::from_chars(debut, fin, v, std::chars_format::general);
    // The first-character check turns away words that from_chars would accept, such as "inf" or
    // "nan". "-inf" passes it but is caught by isfinite.
    const bool forme = debut != fin && resultat.ptr == fin && (*debut == '-' || *debut == '.' || (*debut >= '0' && *debut <= '9'));
    if (!forme || resultat.ec != std::errc() || !std::isfinite(v)) {
        // The limits message is given only for a well-formed number that a double cannot hold,
        // such as "1e999".
        erreur = resultat.ec == std::errc::result_out_of_range && forme
                     ? QStringLiteral("la valeur %1 est hors des limites d'un nombre réel").arg(Cite(texte))
                     : QStringLiteral("la valeur %1 n'est pas un nombre").arg(Cite(texte));
        return false;
    }
    valeur = v;
    return true;
}

bool LitBooleen(QByteArrayView brut)
{
    const QByteArrayView texte = TexteTrimme(brut);
    double v = 0;
    QString ignore;
    // A number decides first: "2" and "0,5" are True and "0" is False. Only a text that is not a
    // number is compared with "true".
    if (!texte.isEmpty() && LitReel(texte, v, ignore))
        return v != 0;
    return texte.compare("true", Qt::CaseInsensitive) == 0;
}

namespace {
bool Faute(TElementXml e, const QString &raison, TContexteLecture &ctx)
{
    return ctx.Echec(QStringLiteral("élément « %1 » : %2").arg(e.Nom(), raison));
}
} // namespace

bool LitValeur(TElementXml e, bool &valeur, TContexteLecture &)
{
    // Never fails: any text reads as some Boolean.
    valeur = LitBooleen(e.TexteUtf8());
    return true;
}

bool LitValeur(TElementXml e, double &valeur, TContexteLecture &ctx)
{
    QString erreur;
    if (!LitReel(e.TexteUtf8(), valeur, erreur))
        return Faute(e, erreur, ctx);
    return true;
}

bool LitValeur(TElementXml e, QString &valeur, TContexteLecture &ctx)
{
    valeur = ctx.TexteLu(TexteTrimme(e.TexteUtf8()));
    return true;
}

bool LitValeurEntiere(TElementXml e, long long min, long long max, long long &valeur, TContexteLecture &ctx)
{
    QString erreur;
    if (!LitEntier(e.TexteUtf8(), min, max, valeur, erreur))
        return Faute(e, erreur, ctx);
    return true;
}
