#pragma once
// Reading text files of the catalogues: a byte-order mark decides the
// encoding; without one, valid UTF-8 is read as UTF-8 and anything else as
// Windows-1252. Lines end with CR LF, LF or CR.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Encoding of a text file, as found by the rule above; a file rewritten in
// the encoding it was read with keeps its bytes.
enum class EncodageTexte { Utf8, Utf8AvecBom, Utf16LE, Utf16BE, Windows1252 };

EncodageTexte DetecteEncodage(const QByteArray &octets);
// The text of the bytes in that encoding (byte-order mark removed).
QString DecodeTexte(const QByteArray &octets, EncodageTexte encodage);
// The bytes of the text in that encoding (with its byte-order mark).
QByteArray EncodeTexte(const QString &texte, EncodageTexte encodage);
// True when every character of the text exists in the encoding.
bool EncodagePeutEcrire(const QString &texte, EncodageTexte encodage);

// Decodes the bytes of a text file by the rule above.
QString DecodeTexteFichier(const QByteArray &octets);
// Splits a text into its lines (no trailing empty line for a final line end).
QStringList DecoupeLignes(const QString &texte);
// Reads the file into its lines. False (and the list unchanged) when the file
// cannot be read.
bool LitLignesFichier(const QString &chemin, QStringList &lignes);
