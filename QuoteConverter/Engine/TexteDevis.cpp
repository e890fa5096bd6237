#include "QuoteConverter/Engine/TexteDevis.h"

#include "QuoteConverter/Engine/EConversionDevis.h"

#include <QList>
#include <QStringDecoder>

QString DecodeAnsi(const QByteArray &octets)
{
    // A single-byte code page keeps no state between calls, but a decoder per
    // call keeps this routine safe to use from anywhere.
    QStringDecoder decodeur("windows-1252");
    if (!decodeur.isValid())
        throw EConversionDevis("Le codage windows-1252 n'est pas disponible.");
    return decodeur.decode(octets);
}

namespace {

bool estCaractereXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

QString TexteXmlValide(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const char32_t c : texte.toUcs4()) {
        // toUcs4 turns an unpaired surrogate into U+FFFD, which is kept.
        if (estCaractereXml(c))
            resultat.append(QString::fromUcs4(&c, 1));
    }
    return resultat;
}

QByteArray EncodeIso88591(const QString &xml)
{
    QByteArray octets;
    octets.reserve(xml.size());
    for (const char32_t c : xml.toUcs4()) {
        if (c <= 0xFF)
            octets.append(static_cast<char>(c));
        else
            octets.append("&#").append(QByteArray::number(static_cast<quint32>(c))).append(';');
    }
    return octets;
}

QString SupprimeBlancs(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte.at(debut).unicode() <= 0x20)
        ++debut;
    while (fin > debut && texte.at(fin - 1).unicode() <= 0x20)
        --fin;
    return texte.mid(debut, fin - debut);
}
