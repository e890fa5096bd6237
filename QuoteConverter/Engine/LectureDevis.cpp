#include "QuoteConverter/Engine/LectureDevis.h"

#include "QuoteConverter/Engine/TexteDevis.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>

long double StringToFloat(const QString &pChaine)
{
    // Blanks around the number are allowed, as are a sign, a decimal part and
    // an exponent; thousands separators, "inf" and "nan" are not numbers here.
    static const QRegularExpression nombre(QStringLiteral("^ *([+-]?)((?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?) *$"));
    QString texte = pChaine;
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch())
        return 0;
    const QByteArray chiffres = m.captured(2).toLatin1();
    long double valeur = 0;
    const auto [fin, erreur] = std::from_chars(chiffres.constData(), chiffres.constData() + chiffres.size(), valeur);
    if (erreur != std::errc() || fin != chiffres.constData() + chiffres.size() || !std::isfinite(valeur))
        return 0;
    return m.captured(1) == QLatin1String("-") ? -valeur : valeur;
}

long double VersionDevis(const TenrdevisSAP &entete1)
{
    const QString texte = DecodeAnsi(entete1.CodimpDev);
    const qsizetype pointVirgule = texte.indexOf(QLatin1Char(';'));
    if (pointVirgule < 0)
        return 0;
    return StringToFloat(texte.left(pointVirgule));
}

namespace {

// Reads up to the buffer's size; the bytes not read keep their value.
// Returns the count read; throws on a read error.
template <std::size_t N>
qint64 litBloc(QIODevice &source, std::array<unsigned char, N> &tampon)
{
    const qint64 lus = source.read(reinterpret_cast<char *>(tampon.data()), static_cast<qint64>(N));
    if (lus < 0)
        throw std::runtime_error("lecture");
    return lus;
}

} // namespace

bool LitDevis(QIODevice &pSource, tabdevis &pTable)
{
    pTable.reinitialise();
    if (!pSource.isOpen() && !pSource.open(QIODevice::ReadOnly))
        return false;
    try {
        // One buffer serves every record, so a short last record keeps the
        // bytes of the record before it.
        TamponEnrDevis tampon{};
        litBloc(pSource, tampon);
        long double version = 0;
        try {
            version = VersionDevis(DecodeEnrDevis(tampon));
        } catch (const std::exception &) {
            version = 0;
        }
        litBloc(pSource, tampon);
        litBloc(pSource, tampon);
        if (version >= 5) {
            std::array<unsigned char, DispositionEnrDevis::TailleBlocVersion5> bloc{};
            litBloc(pSource, bloc);
        }
        for (int v = 1; v <= tabdevis::NbLignes; ++v) {
            if (litBloc(pSource, tampon) <= 0)
                break;
            pTable.ligne(v) = DecodeEnrDevis(tampon);
        }
    } catch (const std::exception &) {
        pTable.reinitialise();
        return false;
    }
    return true;
}

bool OuvertureOldGrumalet(const QString &pFichier, tabdevis &pTable)
{
    if (!QFileInfo(pFichier).isFile()) {
        pTable.reinitialise();
        return false;
    }
    QFile fichier(pFichier);
    return LitDevis(fichier, pTable); // QFile closes the file when it goes
}
