#include "StudyModel/Engine/LectureFichierTexte.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
const char kWindows1252[] = "windows-1252";

bool estUtf8Valide(const QByteArray &octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texte = utf8.decode(octets); // decoding runs on conversion to QString
    return !utf8.hasError();
}

qsizetype longueurBom(EncodageTexte encodage)
{
    switch (encodage) {
    case EncodageTexte::Utf8AvecBom:
        return 3;
    case EncodageTexte::Utf16LE:
    case EncodageTexte::Utf16BE:
        return 2;
    default:
        return 0;
    }
}
} // namespace

EncodageTexte DetecteEncodage(const QByteArray &octets)
{
    if (octets.startsWith("\xEF\xBB\xBF"))
        return EncodageTexte::Utf8AvecBom;
    if (octets.startsWith("\xFF\xFE"))
        return EncodageTexte::Utf16LE;
    if (octets.startsWith("\xFE\xFF"))
        return EncodageTexte::Utf16BE;
    return estUtf8Valide(octets) ? EncodageTexte::Utf8 : EncodageTexte::Windows1252;
}

QString DecodeTexte(const QByteArray &octets, EncodageTexte encodage)
{
    const QByteArray corps = octets.startsWith(EncodeTexte(QString(), encodage)) ? octets.mid(longueurBom(encodage)) : octets;
    switch (encodage) {
    case EncodageTexte::Utf8:
    case EncodageTexte::Utf8AvecBom:
        return QString::fromUtf8(corps);
    case EncodageTexte::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(corps);
    case EncodageTexte::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(corps);
    case EncodageTexte::Windows1252:
        break;
    }
    QStringDecoder cp1252(kWindows1252);
    if (cp1252.isValid())
        return cp1252.decode(corps);
    return QString::fromLatin1(corps);
}

QByteArray EncodeTexte(const QString &texte, EncodageTexte encodage)
{
    switch (encodage) {
    case EncodageTexte::Utf8:
        return texte.toUtf8();
    case EncodageTexte::Utf8AvecBom:
        return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
    case EncodageTexte::Utf16LE:
        return QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(texte));
    case EncodageTexte::Utf16BE:
        return QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(texte));
    case EncodageTexte::Windows1252:
        break;
    }
    QStringEncoder cp1252(kWindows1252);
    if (cp1252.isValid())
        return cp1252.encode(texte);
    return texte.toLatin1();
}

bool EncodagePeutEcrire(const QString &texte, EncodageTexte encodage)
{
    if (encodage != EncodageTexte::Windows1252)
        return true;
    return DecodeTexte(EncodeTexte(texte, encodage), encodage) == texte;
}

QString DecodeTexteFichier(const QByteArray &octets)
{
    return DecodeTexte(octets, DetecteEncodage(octets));
}

QStringList DecoupeLignes(const QString &texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lignes.append(texte.mid(debut, i - debut));
            if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n'))
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

bool LitLignesFichier(const QString &chemin, QStringList &lignes)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    lignes = DecoupeLignes(DecodeTexteFichier(octets));
    return true;
}
