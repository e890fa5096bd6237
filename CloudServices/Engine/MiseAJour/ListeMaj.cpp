/*
 * Reads the update list and derives addresses from it. LitListeMaj walks the XML as a stream,
 * tracking depth and whether it is inside LOGICIELS and inside the wanted entry, and copies the
 * known fields of the first matching entry into a TEntreeMaj. The size and checksum texts are
 * converted by the local helpers. LectureFichierMaj reads a saved copy under the same size bound
 * and hands its bytes to LitListeMaj. NomFichierNu reduces the list's installer name to a bare
 * file name, which UrlFichierSite then places inside the site's folder.
 */
#include "CloudServices/Engine/MiseAJour/ListeMaj.h"

#include "Platform/Core/ErreursFichier.h"

#include <QXmlStreamReader>

namespace {

// Both the in-memory check and the file check use this text, so they give the same wording; the
// bound is shown in kilobytes, 256 * 1024 / 1024 giving 256.
QString raisonListeTropGrande()
{
    return QStringLiteral("la liste des mises-à-jour dépasse %1 Ko, ce n'est pas une liste valable")
        .arg(kTailleMaxListeMaj / 1024);
}

// Accepts only the characters 0 to 9, so "-5", "1e6" or an empty text give -1. At most 18 digits
// stay below the qint64 maximum, so toLongLong cannot overflow: "1048576" gives 1048576.
qint64 taille(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return -1;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return t.toLongLong();
}

// Exactly 64 characters, each a digit or a letter a to f in either case, give 32 bytes; any other
// text gives an empty array, which counts as no checksum.
QByteArray empreinte(const QString &texte)
{
    const QString t = texte.trimmed();
    if (t.size() != 64)
        return {};
    for (const QChar c : t)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return {};
    return QByteArray::fromHex(t.toLatin1());
}

} // namespace

// refuse writes the reason only when the caller gave somewhere to put it. A wrong root, malformed
// XML or a missing entry return without any reason, so raison is set only when a bound is
// exceeded.
std::optional<TEntreeMaj> LitListeMaj(const QByteArray &xml, const QString &codeLogiciel, QString *raison)
{
    const auto refuse = [raison](const QString &texte) {
        if (raison)
            *raison = texte;
        return std::nullopt;
    };
    // The whole document is bounded before any parsing starts.
    if (xml.size() > kTailleMaxListeMaj)
        return refuse(raisonListeTropGrande());
    QXmlStreamReader lecteur(xml);
    TEntreeMaj entree;
    bool trouvee = false;
    // Path from the root: debut (1), LOGICIELS (2), the entry (3), a field (4).
    int profondeur = 0;
    // Both flags are cleared when their element closes, so an entry of the same name outside
    // LOGICIELS, or a field outside the entry, is never read.
    bool dansLogiciels = false, dansEntree = false;
    // Only the first LOGICIELS is used; trouvee likewise keeps only the first entry named
    // codeLogiciel.
    bool logicielsVus = false;
    // Fields already read, so a repeated field keeps its first value.
    QStringList champsLus;
    while (!lecteur.atEnd()) {
        const auto jeton = lecteur.readNext();
        if (jeton == QXmlStreamReader::StartElement) {
            ++profondeur;
            const QString nom = lecteur.name().toString();
            // A root other than debut fails at once, with no reason.
            if (profondeur == 1 && nom != QLatin1String("debut"))
                return std::nullopt;
            if (profondeur == 2 && nom == QLatin1String("LOGICIELS") && !logicielsVus) {
                logicielsVus = dansLogiciels = true;
            } else if (profondeur == 3 && dansLogiciels && !trouvee && nom == codeLogiciel) {
                trouvee = dansEntree = true;
            } else if (profondeur == 4 && dansEntree && !champsLus.contains(nom)) {
                QString *champ = nullptr;
                QString texte;
                // For an unknown field champ stays null and the element is skipped. The loop then
                // walks its content, each start tag raising profondeur past 4, so nothing inside
                // it is read.
                int longueurMax = kLongueurMaxChampTechnique;
                if (nom == QLatin1String("nom_logiciel")) {
                    champ = &entree.nomLogiciel;
                    longueurMax = kLongueurMaxNomLogiciel;
                } else if (nom == QLatin1String("version")) {
                    champ = &entree.version;
                    longueurMax = kLongueurMaxVersion;
                } else if (nom == QLatin1String("mis_a_jour")) {
                    champ = &entree.date;
                    longueurMax = kLongueurMaxDate;
                } else if (nom == QLatin1String("nom_fichier_a_telecharger")) {
                    champ = &entree.nomTelechargement;
                    longueurMax = kLongueurMaxNomFichier;
                } else if (nom == QLatin1String("taille_fichier") || nom == QLatin1String("sha256")) {
                    // Size and checksum are read into a scratch text, checked against the
                    // technical bound and converted below.
                    champ = &texte;
                }
                if (champ) {
                    champsLus << nom;
                    *champ = lecteur.readElementText(QXmlStreamReader::IncludeChildElements);
                    --profondeur; // readElementText consumed the end element
                    // The bound applies to the trimmed text, so blanks around a value do not
                    // count. For example, a 33-character version refuses the whole list with a
                    // reason naming the field.
                    if (champ->trimmed().size() > longueurMax)
                        return refuse(QStringLiteral("le champ « %1 » de la liste des mises-à-jour compte %2 "
                                                     "caractères, au-delà des %3 admis")
                                          .arg(nom)
                                          .arg(champ->trimmed().size())
                                          .arg(longueurMax));
                    if (nom == QLatin1String("taille_fichier"))
                        entree.taille = taille(texte);
                    else if (nom == QLatin1String("sha256"))
                        entree.sha256 = empreinte(texte);
                }
            }
        } else if (jeton == QXmlStreamReader::EndElement) {
            // At an end tag, profondeur is still the depth of the element being closed: 3 closes
            // an entry and 2 closes LOGICIELS.
            if (profondeur == 3)
                dansEntree = false;
            else if (profondeur == 2)
                dansLogiciels = false;
            --profondeur;
        }
    }
    // A malformed document fails even when the entry was already found, because the reader stops
    // at the error.
    if (lecteur.hasError() || !trouvee)
        return std::nullopt;
    return entree;
}

// litFichierOrdinaire caps the read at the list's bound. An oversize file gets the same reason as
// an oversize download; any other read failure returns nothing and leaves raison untouched.
std::optional<TEntreeMaj> LectureFichierMaj(const QString &chemin, const QString &codeLogiciel, QString *raison)
{
    QByteArray octets;
    const Platform::CauseEchecFichier cause = Platform::litFichierOrdinaire(chemin, kTailleMaxListeMaj, octets);
    if (cause == Platform::CauseEchecFichier::TropVolumineux) {
        if (raison)
            *raison = raisonListeTropGrande();
        return std::nullopt;
    }
    if (cause != Platform::CauseEchecFichier::Aucune)
        return std::nullopt;
    return LitListeMaj(octets, codeLogiciel, raison);
}

// Backslashes become slashes first, so that both separators cut the name: "dir\sub/setup.exe"
// gives "setup.exe". A name ending with a separator gives an empty result.
QString NomFichierNu(const QString &nom)
{
    QString n = nom;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    n = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    // Refused because, as a name inside the folder, "." and ".." would name folders rather than a
    // file.
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return {};
    // A newline, NUL or any other control character makes the whole name unusable.
    for (const QChar c : n)
        if (c.category() == QChar::Other_Control)
            return {};
    return n;
}

// The folder path gets a trailing slash before the name is added, so folder paths /maj and /maj/
// both give /maj/setup.exe. DecodedMode takes the name as literal text, so a "?" or "%" in it is
// encoded instead of starting a query or an escape.
QUrl UrlFichierSite(const QUrl &dossier, const QString &nomNu)
{
    QUrl url(dossier);
    QString chemin = url.path();
    if (!chemin.endsWith(QLatin1Char('/')))
        chemin += QLatin1Char('/');
    url.setPath(chemin + nomNu, QUrl::DecodedMode);
    // Any query or fragment of the folder address is dropped, so none of it follows the file name.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}
