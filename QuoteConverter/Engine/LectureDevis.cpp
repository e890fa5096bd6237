/*
 * Reads the binary quote file. A number parser and a version reader work on the first header.
 * LitDevis walks the file record by record into the line table. DefautFichierDevis checks a file's
 * size and headers beforehand, so a truncated or foreign file yields a French sentence rather than
 * a partial table. OuvertureOldGrumalet checks that a path is a file and hands it to LitDevis.
 */
#include "QuoteConverter/Engine/LectureDevis.h"

#include "QuoteConverter/Engine/RaisonsFichierDevis.h"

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
    // A comma separator is turned into a point first, so "1,5" and "1.5" give the same 1.5.
    texte.replace(QLatin1Char(','), QLatin1Char('.'));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch())
        return 0;
    // The sign is captured apart and applied at the end, since std::from_chars does not accept a
    // leading plus.
    const QByteArray chiffres = m.captured(2).toLatin1();
    long double valeur = 0;
    const auto [fin, erreur] = std::from_chars(chiffres.constData(), chiffres.constData() + chiffres.size(), valeur);
    // Overflow, unread characters or a non-finite value give 0, as text that is not a number does;
    // for example "1e99999" gives 0.
    if (erreur != std::errc() || fin != chiffres.constData() + chiffres.size() || !std::isfinite(valeur))
        return 0;
    return m.captured(1) == QLatin1String("-") ? -valeur : valeur;
}

long double VersionDevis(const TenrdevisSAP &entete1)
{
    // Example: a CodimpDev of "5;..." gives 5 and "5,2;..." gives 5.2; text without ";" gives 0.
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
            // Header 1 is decoded only for its version; if decoding throws, for instance without a
            // Windows-1252 decoder, the version counts as 0.
            version = VersionDevis(DecodeEnrDevis(tampon));
        } catch (const std::exception &) {
            version = 0;
        }
        // Headers 2 and 3 are read into the same buffer only to skip past them.
        litBloc(pSource, tampon);
        litBloc(pSource, tampon);
        // From version 5 on, a 2048-byte block lies between the headers and the lines; it is read
        // into a separate buffer and discarded.
        if (version >= 5) {
            std::array<unsigned char, DispositionEnrDevis::TailleBlocVersion5> bloc{};
            litBloc(pSource, bloc);
        }
        for (int v = 1; v <= tabdevis::NbLignes; ++v) {
            // A read of 0 bytes ends the loop, and the later entries keep EnrInitDevSap; after
            // 1000 line records the rest of the file is not read.
            if (litBloc(pSource, tampon) <= 0)
                break;
            pTable.ligne(v) = DecodeEnrDevis(tampon);
        }
    } catch (const std::exception &) {
        // On any throw the table is reset, so a caller never sees a partly filled table with
        // false.
        pTable.reinitialise();
        return false;
    }
    return true;
}

QString DefautFichierDevis(QIODevice &pSource, const QString &pNom)
{
    using namespace DispositionEnrDevis;
    const QString nom = NomCite(pNom);
    if (!pSource.isOpen() && !pSource.open(QIODevice::ReadOnly))
        return QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(nom);
    // Checks run in this order: a size below the three headers, the read of each header, each
    // header's code, a size that is a whole number of records, then the version 5 block. Example:
    // a 600-byte file fails the first check, since 768 bytes are needed.
    const qint64 taille = pSource.size();
    constexpr qint64 tailleEntetes = 3 * TailleEnr;
    if (taille < tailleEntetes)
        return QStringLiteral("Le fichier %1 n'est pas un devis complet : il fait %2 octets, moins que les trois "
                              "en-têtes d'un devis (%3 octets).")
            .arg(nom)
            .arg(taille)
            .arg(tailleEntetes);
    if (!pSource.seek(0))
        return QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(nom);
    long double version = 0;
    for (int n = 1; n <= 3; ++n) {
        TamponEnrDevis tampon{};
        if (pSource.read(reinterpret_cast<char *>(tampon.data()), TailleEnr) != TailleEnr)
            return QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(nom);
        const TenrdevisSAP entete = DecodeEnrDevis(tampon);
        // Record n must carry the code "header" followed by n, for example "header2" for the
        // second record.
        if (entete.CodDevis != QByteArray("header") + QByteArray::number(n))
            return QStringLiteral("Le fichier %1 n'est pas un devis : son enregistrement %2 n'est pas l'en-tête "
                                  "« header%2 » d'un devis.")
                .arg(nom)
                .arg(n);
        if (n == 1)
            version = VersionDevis(entete);
    }
    // Example: 768 + 2048 + 256 = 3072 bytes is a whole number of 256-byte records; 3000 bytes is
    // not and is reported as truncated.
    if (taille % TailleEnr != 0)
        return QStringLiteral("Le fichier %1 n'est pas un devis complet : sa taille (%2 octets) n'est pas un nombre "
                              "entier d'enregistrements de %3 octets ; il a sans doute été tronqué.")
            .arg(nom)
            .arg(taille)
            .arg(TailleEnr);
    // Example: a version 5 file of exactly 768 bytes fails here, because the headers and the block
    // need 2816 bytes.
    if (version >= 5 && taille < tailleEntetes + TailleBlocVersion5)
        return QStringLiteral("Le fichier %1 n'est pas un devis complet : le bloc de %2 octets qui suit les en-têtes "
                              "d'un devis de version 5 ou plus est tronqué.")
            .arg(nom)
            .arg(TailleBlocVersion5);
    return QString();
}

bool OuvertureOldGrumalet(const QString &pFichier, tabdevis &pTable)
{
    // A missing path or a folder is refused before any open, with the table reset just as LitDevis
    // resets it on failure.
    if (!QFileInfo(pFichier).isFile()) {
        pTable.reinitialise();
        return false;
    }
    QFile fichier(pFichier);
    return LitDevis(fichier, pTable); // QFile closes the file when it goes
}
