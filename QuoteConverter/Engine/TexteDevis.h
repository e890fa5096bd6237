#pragma once
// Text conversions of the quote converter: the 8-bit strings of the binary
// quote file are Windows-1252; the XML quote is written in ISO-8859-1.
#include <QByteArray>
#include <QString>

// Decodes Windows-1252 bytes. Throws EConversionDevis when this Qt has no
// Windows-1252 decoder.
QString DecodeAnsi(const QByteArray &octets);

// The text without the characters XML 1.0 cannot carry at all (controls other
// than tab, line feed and carriage return, unpaired surrogates, U+FFFE/U+FFFF).
QString TexteXmlValide(const QString &texte);

// ISO-8859-1 bytes of an XML text; a character ISO-8859-1 cannot hold (the
// euro sign, curly quotes...) becomes a character reference "&#8364;". Only
// valid where character references are: element content and attributes, which
// is where such characters can be in a document whose markup is ASCII.
QByteArray EncodeIso88591(const QString &xml);

// The text without the blanks and control characters (up to U+0020) at its ends.
QString SupprimeBlancs(const QString &texte);
